#include "rooms/asset_lists.h"

namespace rooms {

std::vector<rt::Picture> card_pictures() { return {}; }

}  // namespace rooms
