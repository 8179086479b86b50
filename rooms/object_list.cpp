#include "rooms/object_list.h"

#include "shell/shell_types.h"

namespace rooms {

std::vector<rt::ObjectType> object_list() { return shell::shell_types(); }

}  // namespace rooms
