#include "rooms/asset_lists.h"

namespace rooms {

std::vector<rt::Picture> number_and_word_pictures() { return {}; }

}  // namespace rooms
