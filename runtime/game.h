#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/catalogue.h"
#include "runtime/creation_check.h"
#include "runtime/game_tables.h"
#include "runtime/geometry.h"
#include "runtime/instance.h"
#include "runtime/mixer.h"
#include "runtime/platform.h"
#include "runtime/random.h"
#include "runtime/trace.h"
#include "runtime/traced_ads.h"
#include "runtime/world.h"

namespace rt {

// The world: the room list, the live instances and the frame loop that drives them. Its
// instances reach it through the views of world.h; the app and the tools drive it.
class Game final : public World {
public:
    static constexpr int frames_per_second = 60;

    Game(Catalogue catalogue, Platform& platform, std::uint64_t seed, Trace* trace = nullptr);
    // With the tables made beforehand (and aside) from the catalogue.
    Game(std::unique_ptr<const GameTables> tables, Platform& platform, std::uint64_t seed,
         Trace* trace = nullptr);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Starts the first room: frame 0.
    void start();
    // Runs one loop frame with the pointer events that arrived since the last one, which the
    // platform gathered before the frame began.
    void step_frame(std::span<const PointerEvent> input = {});
    bool ended() const { return ended_; }
    // Called after the step phase of every frame (the replay tool's dumps).
    void set_after_step(std::function<void()> hook) { after_step_ = std::move(hook); }
    // Every live instance of the type, in instance order (the replay tool's dumps).
    std::vector<Instance*> all(std::string_view type, Match match = Match::with_children) const;

    // Rooms.
    void goto_room(std::string_view name) override;
    void goto_next_room() override { goto_room_index(room_ + 1); }
    void goto_previous_room() override { goto_room_index(room_ - 1); }
    const std::string& room_name() const override { return catalogue_.rooms[room_].name; }
    int room_index() const override { return room_; }
    int last_room_index() const override { return static_cast<int>(catalogue_.rooms.size()) - 1; }
    int room_width() const override { return catalogue_.rooms[room_].width; }
    int room_height() const override { return catalogue_.rooms[room_].height; }

    // Instances.
    Instance* create(std::string_view type, double x, double y, double depth) override;
    Instance* create_at_place(int place, double x, double y, double depth) override;
    void destroy(Instance& instance) override;
    void destroy_all(std::string_view type, Match match = Match::with_children) override;
    bool exists(std::string_view type, Match match = Match::with_children) const override;
    int count(std::string_view type, Match match = Match::with_children) const override;
    int count(TypeId type, Match match = Match::with_children) const override;
    Instance* nth(std::string_view type, int n, Match match = Match::with_children) const override;
    Instance* nearest(std::string_view type, double x, double y,
                      Match match = Match::with_children) const override;
    Instance* find(int id) const override;
    const ObjectType& object_type(TypeId type) const override { return catalogue_.objects[type]; }
    bool place_meeting(const Instance& instance, double x, double y,
                       std::string_view type) const override;
    bool point_on_type(double px, double py, std::string_view type,
                       const Instance* except = nullptr) const override;

    // Sound.
    void play(std::string_view sound, int priority) override;
    void stop(std::string_view sound) override;
    void stop_all() override;
    const Sound* sound_at(int place) const override;

    // Drawing.
    Renderer& renderer() override { return platform_.renderer(); }
    const Picture* picture(std::string_view name) const override;
    void draw_picture(const Picture& picture, int frame, double x, double y, double xscale,
                      double yscale, double angle, Colour tint, double alpha) override;

    // The finger, the clock, random numbers, ads and system services.
    const Pointer& pointer() const override { return pointer_; }
    std::int64_t frame() const override { return frame_; }
    std::int64_t micros() const override { return platform_.micros(frame_); }
    Random& random() override { return random_; }
    void randomize() override { random_.reseed_from_clock(micros()); }
    AdClient& ads() override { return ads_; }
    void open_url(const std::string& address) override;
    void share(const std::string& text) override;
    void end_app() override;
    void debug(const std::string& line) override;

private:
    // What tests read of the game beyond the views (tests/harness/game_probe.h).
    friend struct GameProbe;

    void goto_room_index(int index);
    int room_index_of(std::string_view name) const;
    Instance* create(TypeId type, double x, double y, double depth);
    TypeId type_id(std::string_view name) const;  // -1 when unknown
    bool is_a(TypeId type, TypeId base) const;
    const Sound* sound(std::string_view name) const;
    void report_error(const std::string& text);
    void record(const std::string& kind, const std::string& text, int priority = 0);
    Instance* spawn(TypeId type, double x, double y, double depth, const Placement* placement);
    void start_room(int index);
    void hold_room_pictures();
    void hold_made_by_hand(const Instance& instance);
    // Adds the pictures at these places to the room's and tells the renderer.
    void hold(const std::vector<int>& places);
    // The picture's place in the picture list, or -1 when it is not from the list.
    int picture_place(const Picture& picture) const;
    void change_room();
    void deliver_ad_answers();
    void run_countdowns();
    void run_pointer(std::span<const PointerEvent> input);
    void run_steps();
    void run_motion_and_collisions();
    void run_drawing();
    void compact();
    bool matches(const Instance& instance, TypeId type, Match match) const;
    // Runs one of the instance's handlers with the instance as the one whose handler runs,
    // for the creation check.
    template <class... Params, class... Args>
    void handle(Instance& instance, void (Instance::*handler)(Params...), Args&&... args) {
        Instance* const outer = std::exchange(handling_, &instance);
        (instance.*handler)(std::forward<Args>(args)...);
        handling_ = outer;
    }

    std::unique_ptr<const GameTables> tables_;
    const Catalogue& catalogue_;  // the tables'
    CreationCheck creations_;
    Platform& platform_;
    Trace* trace_;
    TracedAds ads_;
    Mixer mixer_;
    Random random_;
    std::vector<int> live_count_;  // by type
    // By place in the picture list: whether the room can draw it, and whether a drawing of
    // it that the room could not was reported in this room.
    std::vector<char> held_;
    std::vector<char> reported_;

    std::vector<std::unique_ptr<Instance>> instances_;
    int next_id_ = 100001;
    int room_ = 0;
    int pending_room_ = -1;
    std::int64_t frame_ = 0;
    bool ended_ = false;
    bool in_frame_ = false;  // a room's start or a loop frame is running
    // The instance whose handler runs, the innermost when one creates another; nullptr while
    // the room places its instances or a caller outside the loop acts.
    Instance* handling_ = nullptr;
    Pointer pointer_;
    std::function<void()> after_step_;
};

}  // namespace rt
