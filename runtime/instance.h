#pragma once

#include <array>
#include <cstdint>

#include "runtime/platform.h"
#include "runtime/world.h"

namespace rt {

class Game;

// One instance of an object type. A behaviour derives from this and overrides only the
// handlers it has; the runtime calls them in the frame order of the game loop.
class Instance {
public:
    virtual ~Instance() = default;
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    virtual void on_create() {}
    virtual void on_step() {}
    virtual void on_countdown(int /*index*/) {}
    // The default draws the instance's picture; a type with a draw handler draws itself.
    virtual void on_draw() { draw_self(); }
    virtual void on_destroy() {}
    virtual void on_press() {}
    virtual void on_release() {}
    virtual void on_leave() {}
    virtual void on_release_anywhere() {}
    virtual void on_collision(Instance& /*other*/) {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_outside_room() {}
    virtual void on_ad_answer(const AdAnswer& /*answer*/) {}

    // Set countdown `index` (0 to 3) to fire `frames` frames from now; 0 or less turns it off.
    void set_countdown(int index, int frames);
    // Frames left before countdown `index` fires, or 0 when it is off.
    int countdown(int index) const;
    void destroy();
    void draw_self();

    // What the handlers reach of the game: every view at once, or the one a helper takes.
    World& game() const { return *world_; }
    Rooms& rooms() const { return *world_; }
    Instances& instances() const { return *world_; }
    Audio& audio() const { return *world_; }
    Drawing& drawing() const { return *world_; }
    Services& services() const { return *world_; }
    int id() const { return id_; }
    TypeId type_id() const { return type_id_; }
    const ObjectType& type() const;
    bool alive() const { return alive_; }
    bool persistent() const { return persistent_; }

    double x = 0;
    double y = 0;
    double xstart = 0;
    double ystart = 0;
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    double depth = 0;
    double vspeed = 0;
    const Picture* picture = nullptr;
    int frame = 0;

private:
    friend class Game;
    World* world_ = nullptr;
    int id_ = 0;
    TypeId type_id_ = -1;
    bool alive_ = true;
    bool persistent_ = false;
    bool under_pointer_ = false;
    bool was_outside_ = false;
    // The frame at which each countdown fires; -1 when off.
    std::array<std::int64_t, 4> fires_at_{-1, -1, -1, -1};
};

}  // namespace rt
