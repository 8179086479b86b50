/*
 * Builds the page list on the first call and returns that same vector afterwards.
 */
#include "colouring/page_table.h"

#include <array>

namespace colouring {

const std::vector<ColouringPage>& colouring_pages() {
    static const std::vector<ColouringPage> pages = [] {
        constexpr std::array things{"apple",     "fish", "car", "house", "flower",
                                    "butterfly", "cat",  "sun", "boat",  "duck"};
        std::vector<ColouringPage> out;
        for (std::size_t i = 0; i < things.size(); ++i) {
            // Names count from 1 while i counts from 0: "apple" gets obj_coloring_out_1, so
            // reordering things changes which outline type shows which picture.
            out.push_back({"obj_coloring_out_" + std::to_string(i + 1), things[i]});
        }
        return out;
    }();
    return pages;
}

}  // namespace colouring
