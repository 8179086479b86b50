#include "shell/shell_types.h"

#include "shell/title_timer.h"

namespace shell {

std::vector<rt::ObjectType> shell_types() {
    return {
        {.name = "obj_title_next_room",
         .make = [] { return std::make_unique<TitleTimer>(); },
         .sounds = {"snd_hi_kids"}},
    };
}

}  // namespace shell
