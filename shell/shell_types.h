#pragma once

#include <vector>

#include "runtime/object_type.h"

namespace shell {

// Every object type of the app shell.
std::vector<rt::ObjectType> shell_types();

}  // namespace shell
