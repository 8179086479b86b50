#include "rooms/asset_lists.h"

namespace rooms {

const std::vector<rt::Picture>& picture_list() {
    static const std::vector<rt::Picture> list{
        {"spr_title", 1920, 1080, 0, 0, 1, "draw:title"},
    };
    return list;
}

}  // namespace rooms
