#include "rooms/asset_lists.h"

namespace rooms {

std::vector<rt::Sound> card_sounds() { return {}; }

}  // namespace rooms
