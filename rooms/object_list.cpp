#include "rooms/object_list.h"

#include "cards/card_types.h"
#include "shell/shell_types.h"

namespace rooms {

namespace {
void append(std::vector<rt::ObjectType>& list, std::vector<rt::ObjectType> more) {
    for (auto& type : more) {
        list.push_back(std::move(type));
    }
}
}  // namespace

// The places that activities pick by number are filled as those activities come; the
// other types stand in any order.
std::vector<rt::ObjectType> object_list() {
    std::vector<rt::ObjectType> list = shell::shell_types();
    append(list, cards::card_set_types());
    append(list, cards::number_and_word_types());
    return list;
}

}  // namespace rooms
