#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/press_growth.h"
#include "kit/things.h"
#include "runtime/assets.h"
#include "runtime/instance.h"
#include "runtime/object_type.h"

namespace kit::cards {

// What a press on a card does.
enum class PressReaction { grow, stop_all_sounds, none };
// What a release over a card and the end of its room silence.
enum class StopScope { own_sound, all_sounds, nothing };

// The timing and reactions of a talking card; every card type is one preset plus one sound.
struct Preset {
    std::optional<int> first_voice;  // frames from creation to the first voice; none: silent
    int priority;                    // of every voice
    PressReaction press;
    StopScope stops;
    int replay;  // frames from a release over the card to its voice
    bool bob;
};

// The eight presets. A preset that grows on a press goes back to its rest scales on a
// release over it and when the pointer leaves it.
namespace presets {
using enum PressReaction;
using enum StopScope;
// clang-format off
// Each row: first voice, priority, press, stops, replay, bob.
inline constexpr Preset growing_card    {8,            1,  grow,            own_sound,  4,  false};
inline constexpr Preset tap_only_card   {std::nullopt, 1,  grow,            own_sound,  4,  false};
inline constexpr Preset still_card      {8,            1,  none,            own_sound,  4,  false};
inline constexpr Preset bobbing_card    {8,            1,  none,            own_sound,  4,  true};
inline constexpr Preset name_label      {std::nullopt, 1,  grow,            all_sounds, 10, false};
inline constexpr Preset body_part_card  {10,           1,  grow,            all_sounds, 10, false};
inline constexpr Preset season_picture  {10,           1,  none,            all_sounds, 10, false};
inline constexpr Preset vehicle_picture {15,           0,  stop_all_sounds, nothing,    15, false};
// clang-format on
}  // namespace presets

// One card type: its name, its one sound with the words the voice says and how long they
// may last, its preset, its picture (name, size and recipe), the depth it takes at creation
// where it has one, its art alone (its row's, without card or name), and the thing it
// shows where it shows one, for other pictures of the same thing.
struct CardMember {
    std::string name;
    std::string sound;
    std::string words;
    int voice_frames;
    const Preset* preset;
    rt::Picture picture;
    std::optional<double> depth = std::nullopt;
    std::string art = {};
    const things::Thing* thing = nullptr;
};

// A picture or label that says its one sound when it appears or when tapped.
class TalkingCard final : public rt::Instance {
public:
    explicit TalkingCard(const CardMember& member) : member_(member) {}

    void on_create() override;
    void on_countdown(int index) override;
    void on_press() override;
    void on_release() override;
    void on_leave() override;
    void on_room_end() override;
    void on_step() override;

    const CardMember& member() const { return member_; }

private:
    const Preset& preset() const { return *member_.preset; }
    bool grows() const { return preset().press == PressReaction::grow; }
    void rest();
    void silence();

    const CardMember& member_;
    PressGrowth growth_;
};

// The object types of a card set's members; the members must outlive the game (members live
// in tables).
std::vector<rt::ObjectType> card_types(const std::vector<CardMember>& members);

}  // namespace kit::cards
