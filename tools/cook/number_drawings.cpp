#include "tools/cook/drawings.h"

namespace cook {

std::vector<Drawing> number_drawings() {
    return {};
}

}  // namespace cook
