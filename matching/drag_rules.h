#pragma once

#include <string>
#include <vector>

#include "runtime/assets.h"

namespace matching {

// How the drag pieces of one activity differ: the number cards of number matching and the
// shapes of shape shadows are dragged by one behaviour (draggable.h).
struct DragRules {
    // A card grows by 0.3 while held and takes its remembered scales back at every release;
    // a shape grows in from nothing toward scale 1 all its life and is never resized.
    enum class Size { grows_while_held, grows_in };
    // A card hits when its hit area overlaps its target's; a shape when its origin lies in
    // its target's box.
    enum class Hit { overlap, origin_in_box };

    Size size;
    Hit hit;
    bool release_stops_sounds;
    std::string appear_sound;          // played once when the piece comes; "" for none
    std::vector<std::string> targets;  // every target type of the activity
    std::string timer;                 // created when no target of the activity is left
};

// One drag piece type: its name, its own target type, its activity's rules and its picture.
struct DragMember {
    std::string name;
    std::string target;
    const DragRules* rules;
    rt::Picture picture;
};

}  // namespace matching
