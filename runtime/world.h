#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/assets.h"
#include "runtime/colour.h"
#include "runtime/platform.h"
#include "runtime/random.h"

namespace rt {

class Instance;
struct ObjectType;

using TypeId = int;

// The one finger, in room coordinates. The frame of a press counts as held, the frame of
// a release does not; the position stays where the finger left.
struct Pointer {
    bool held = false;
    bool pressed = false;
    bool released = false;
    double x = 0;
    double y = 0;
};

// Counts and searches by type: the exact type only, or the type and its children.
enum class Match { exact, with_children };

// What an instance's handlers reach of the game, one view per concern; the game implements
// them all (game.h). A helper takes the one view it uses.

// The room order and the room being played. A request is carried out at the end of the
// frame; the first of a frame wins.
class Rooms {
public:
    virtual void goto_room(std::string_view name) = 0;
    virtual void goto_next_room() = 0;
    virtual void goto_previous_room() = 0;
    virtual const std::string& room_name() const = 0;
    virtual int room_index() const = 0;
    virtual int last_room_index() const = 0;
    virtual int room_width() const = 0;
    virtual int room_height() const = 0;

protected:
    ~Rooms() = default;
};

// The live instances: making, destroying, counting and finding them, and their hit areas
// against those of a type (geometry.h has those of one instance).
class Instances {
public:
    virtual Instance* create(std::string_view type, double x, double y, double depth) = 0;
    virtual Instance* create_at_place(int place, double x, double y, double depth) = 0;
    virtual void destroy(Instance& instance) = 0;
    virtual void destroy_all(std::string_view type, Match match = Match::with_children) = 0;
    virtual bool exists(std::string_view type, Match match = Match::with_children) const = 0;
    virtual int count(std::string_view type, Match match = Match::with_children) const = 0;
    virtual int count(TypeId type, Match match = Match::with_children) const = 0;
    // The n-th (from 0) live instance of the type in instance order, or nullptr.
    virtual Instance* nth(std::string_view type, int n,
                          Match match = Match::with_children) const = 0;
    virtual Instance* nearest(std::string_view type, double x, double y,
                              Match match = Match::with_children) const = 0;
    virtual Instance* find(int id) const = 0;
    virtual const ObjectType& object_type(TypeId type) const = 0;
    // Whether the instance's hit area, moved to (x, y), overlaps any other of the type.
    virtual bool place_meeting(const Instance& instance, double x, double y,
                               std::string_view type) const = 0;
    // Whether the point lies in the hit area of any instance of the type but `except`.
    virtual bool point_on_type(double px, double py, std::string_view type,
                               const Instance* except = nullptr) const = 0;

protected:
    ~Instances() = default;
};

// Sounds by name, or by place in the sound list.
class Audio {
public:
    virtual void play(std::string_view sound, int priority) = 0;
    virtual void stop(std::string_view sound) = 0;
    virtual void stop_all() = 0;
    virtual const Sound* sound_at(int place) const = 0;

protected:
    ~Audio() = default;
};

// Drawing for a type with a draw handler. A picture drawn must be one that the room can
// draw (room_pictures.h): one it cannot is reported, once in the room, as a programming
// error, and drawn all the same.
class Drawing {
public:
    virtual Renderer& renderer() = 0;
    virtual const Picture* picture(std::string_view name) const = 0;
    virtual void draw_picture(const Picture& picture, int frame, double x, double y, double xscale,
                              double yscale, double angle, Colour tint, double alpha) = 0;

protected:
    ~Drawing() = default;
};

// The finger, the clock, random numbers, the ad client and the system services.
class Services {
public:
    virtual const Pointer& pointer() const = 0;
    virtual std::int64_t frame() const = 0;
    virtual std::int64_t micros() const = 0;
    virtual Random& random() = 0;
    virtual void randomize() = 0;
    virtual AdClient& ads() = 0;
    virtual void open_url(const std::string& address) = 0;
    virtual void share(const std::string& text) = 0;
    virtual void end_app() = 0;
    virtual void debug(const std::string& line) = 0;

protected:
    ~Services() = default;
};

// Every view at once: what Instance::game() hands out.
class World : public Rooms, public Instances, public Audio, public Drawing, public Services {
protected:
    ~World() = default;
};

}  // namespace rt
