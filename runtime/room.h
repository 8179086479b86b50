#pragma once

#include <string>
#include <vector>

namespace rt {

// One instance placed in a room: created, in placement order, when the room starts.
struct Placement {
    std::string type;
    double x = 0;
    double y = 0;
    double xscale = 1;
    double yscale = 1;
    double depth = 0;
    int frame = 0;
    bool persistent = false;  // long-lived: survives room changes
    double angle = 0;
    std::string picture;  // in place of the type's own picture, when given
};

struct RoomDef {
    std::string name;
    int width = 1920;
    int height = 1080;
    std::vector<Placement> placements;
};

}  // namespace rt
