/*
 * Stamps each drawing with the caller's file name, whose static storage outlives the views.
 */
#include "tools/cook/drawing.h"

namespace cook {

std::vector<Drawing> from_here(std::vector<Drawing> drawings, std::source_location here) {
    for (Drawing& drawing : drawings) drawing.source = here.file_name();
    return drawings;
}

}  // namespace cook
