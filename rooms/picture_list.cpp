#include "rooms/asset_lists.h"

namespace rooms {

// Recipes (assets/README.md): frames joined by '|', each frame one or more layers joined by
// '&', each layer "emoji:CODEPOINTS", "text:STRING:RRGGBB" or "draw:NAME:ARGS...".
const std::vector<rt::Picture>& picture_list() {
    static const std::vector<rt::Picture> list = [] {
        std::vector<rt::Picture> all;
        for (auto part : {shell_pictures, card_pictures, number_and_word_pictures}) {
            for (rt::Picture& p : part()) all.push_back(std::move(p));
        }
        return all;
    }();
    return list;
}

}  // namespace rooms
