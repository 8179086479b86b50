#pragma once

#include "runtime/catalogue.h"

namespace rooms {

// The whole app: room list, object list, sound list and picture list.
rt::Catalogue app_catalogue();

}  // namespace rooms
