#pragma once

#include "runtime/instance.h"

namespace kit {

// obj_picture: room content that only shows its picture (a title, an activity's picture).
class PictureObject final : public rt::Instance {};

}  // namespace kit
