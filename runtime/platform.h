#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/colour.h"

namespace rt {

// The platform interface: everything the runtime needs of the machine it runs on, small
// enough to implement twice (headless for tests, SDL for people).

enum class BlendMode { normal, subtract };

// An off-screen surface; 0 is "none".
using SurfaceId = int;

class Renderer {
public:
    virtual ~Renderer() = default;

    // The pictures that the room can draw, given at every room change before the room's
    // first frame: the renderer readies those it lacks and frees the others. They come in
    // the order they are wanted: first those that the room's placed instances show.
    virtual void hold_pictures(const std::vector<const Picture*>& pictures) = 0;

    virtual void begin_frame() = 0;
    virtual void draw_picture(const Picture& picture, int frame, double x, double y, double xscale,
                              double yscale, double angle, Colour tint, double alpha) = 0;
    virtual void fill_rect(double x1, double y1, double x2, double y2, Colour colour,
                           double alpha) = 0;
    virtual void fill_circle(double x, double y, double radius, Colour colour, double alpha) = 0;
    virtual void set_blend(BlendMode mode) = 0;

    // 0 (none) when the surface cannot be made: a side is 0 or less, or more than
    // max_texture_side.
    virtual SurfaceId surface_create(int width, int height) = 0;
    // A surface may be lost by the platform at any time (as GPU memory can be).
    virtual bool surface_exists(SurfaceId surface) const = 0;
    virtual void surface_free(SurfaceId surface) = 0;
    virtual void surface_clear(SurfaceId surface) = 0;
    // Drawing calls go to the surface until the target is reset to the screen.
    virtual void surface_set_target(SurfaceId surface) = 0;
    virtual void surface_reset_target() = 0;
    virtual void draw_surface(SurfaceId surface, double x, double y) = 0;

    // Shows the frame; the room is width × height units.
    virtual void end_frame(int room_width, int room_height) = 0;
};

class AudioOut {
public:
    virtual ~AudioOut() = default;
    virtual void start(int voice, const Sound& sound) = 0;
    virtual void halt(int voice) = 0;
    // How many frames the sound lasts once started.
    virtual int length_frames(const Sound& sound) const = 0;
};

using AdAnswer = std::map<std::string, std::string>;

// The ad network's client: the nine operations the app uses, and its answers, which the
// runtime collects once a frame and delivers as asynchronous events.
class AdClient {
public:
    virtual ~AdClient() = default;
    virtual void initialize() = 0;
    virtual void set_banner_unit(const std::string& unit) = 0;
    virtual void set_interstitial_unit(const std::string& unit) = 0;
    virtual void set_child_directed(bool on) = 0;
    virtual void create_banner(int type, int arg) = 0;
    virtual void hide_banner() = 0;
    virtual void load_interstitial() = 0;
    virtual bool interstitial_loaded() = 0;
    virtual void show_interstitial() = 0;

    // Answers that have arrived by this frame, in arrival order.
    virtual std::vector<AdAnswer> poll(std::int64_t frame) = 0;
    // The client's own drawing over the room (a banner, a full-screen ad).
    virtual void draw(Renderer& renderer, int room_width, int room_height) = 0;
    // True while a full-screen ad covers the app and takes the pointer.
    virtual bool covers_app() const = 0;
    // A pointer release while the app is covered.
    virtual void release_on_cover(double x, double y) = 0;
};

class System {
public:
    virtual ~System() = default;
    virtual void open_url(const std::string& address) = 0;
    virtual void share(const std::string& text) = 0;
    virtual void end_app() = 0;
    virtual void debug(const std::string& line) = 0;
    virtual bool is_android() const = 0;
};

// One event of the finger, in room coordinates. The platform gathers them between frames
// and hands them to the frame that runs next.
struct PointerEvent {
    enum class Kind { press, move, release };
    Kind kind = Kind::move;
    double x = 0;
    double y = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual Renderer& renderer() = 0;
    virtual AudioOut& audio() = 0;
    virtual AdClient& ads() = 0;
    virtual System& system() = 0;
    // Microseconds since the app started; the frame number lets a platform without a
    // clock answer reproducibly.
    virtual std::int64_t micros(std::int64_t frame) const = 0;
};

}  // namespace rt
