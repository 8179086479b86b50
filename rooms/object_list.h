#pragma once

#include <vector>

#include "runtime/object_type.h"

namespace rooms {

// Every object type at its place.
std::vector<rt::ObjectType> object_list();

}  // namespace rooms
