#include "tools/cook/drawings.h"

namespace cook {

std::vector<Drawing> card_drawings() {
    return {};
}

}  // namespace cook
