/*
 * Joins the tool drawings and the page drawings into one list, the tools first.
 */
#include "colouring/drawings/colouring_drawings.h"

#include "colouring/parts.h"

namespace colouring {

std::vector<cook::Drawing> ColouringParts::drawings() {
    std::vector<cook::Drawing> all = cook::tool_drawings();
    for (cook::Drawing& d : cook::page_drawings()) all.push_back(std::move(d));
    return all;
}

}  // namespace colouring
