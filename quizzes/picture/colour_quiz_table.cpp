#include <stdexcept>

#include "kit/room_kit.h"
#include "kit/things.h"
#include "quizzes/picture/quiz_tables.h"

namespace quizzes {

namespace {

// Each room's right slot and the colours the two other answers show, from left to right.
// The right slot follows no simple cycle and a colour's two rooms put it in different
// slots; a wrong colour is never one that a child might take for the asked one (no red
// beside orange, pink or brown, no grey beside black or white, and so on).
struct RoomRow {
    Slot right;
    std::array<const char*, 2> wrong;
};
constexpr Slot L = Slot::left;
constexpr Slot M = Slot::middle;
constexpr Slot R = Slot::right;
// clang-format off
constexpr std::array<RoomRow, 22> room_rows{{
    // Rooms 01 to 11: bold swatches.
    {L, {"yellow", "pink"}},    // black
    {R, {"yellow", "red"}},     // blue
    {M, {"blue", "pink"}},      // brown
    {M, {"red", "purple"}},     // green
    {L, {"blue", "orange"}},    // grey
    {R, {"blue", "green"}},     // orange
    {R, {"green", "yellow"}},   // pink
    {M, {"yellow", "green"}},   // purple
    {L, {"green", "blue"}},     // red
    {M, {"black", "red"}},      // white
    {R, {"blue", "purple"}},    // yellow
    // Rooms 12 to 22: things of the colour.
    {R, {"green", "orange"}},   // black
    {L, {"pink", "yellow"}},    // blue
    {R, {"green", "blue"}},     // brown
    {L, {"red", "white"}},      // green
    {M, {"orange", "pink"}},    // grey
    {L, {"purple", "blue"}},    // orange
    {M, {"green", "black"}},    // pink
    {R, {"orange", "green"}},   // purple
    {R, {"white", "blue"}},     // red
    {L, {"brown", "green"}},    // white
    {M, {"black", "purple"}},   // yellow: obj_quiz_yellow_5, the wrap card
}};
// clang-format on

const QuizColour& colour_named(const std::string& name) {
    for (const QuizColour& c : quiz_colours()) {
        if (c.name == name) return c;
    }
    throw std::logic_error("no quiz colour " + name);
}

}  // namespace

// The colours in the order the colour quiz knows them.
const std::vector<QuizColour>& quiz_colours() {
    static const std::vector<QuizColour> list = [] {
        std::vector<QuizColour> out;
        for (const kit::things::Colour* colour : kit::things::colours_by_name()) {
            const std::string n = colour->name;
            QuizColour c{n, colour->sound, card_stem + n + "_color", {}};
            for (int i = 0; i < 6; ++i) {
                c.answers[static_cast<std::size_t>(i)] =
                    card_stem + n + "_" + std::to_string(i + 1);
            }
            out.push_back(std::move(c));
        }
        return out;
    }();
    return list;
}

// Room k asks colour (k - 1) mod 11 with its answers 1 to 3, or 4 to 6 from room 12 on.
const std::vector<ColourRoom>& colour_rooms() {
    static const std::vector<ColourRoom> list = [] {
        const auto& colours = quiz_colours();
        std::vector<ColourRoom> out;
        for (std::size_t i = 0; i < room_rows.size(); ++i) {
            const QuizColour& asked = colours[i % colours.size()];
            const std::size_t first = i < colours.size() ? 0 : 3;
            const RoomRow& row = room_rows[i];
            out.push_back(
                {kit::numbered_room("rm_colors_quiz_", static_cast<int>(i)),
                 &asked,
                 {asked.answers[first], asked.answers[first + 1], asked.answers[first + 2]},
                 row.right,
                 {&colour_named(row.wrong[0]), &colour_named(row.wrong[1])},
                 i < colours.size() ? ColourShown::swatch : ColourShown::thing});
        }
        return out;
    }();
    return list;
}

std::array<const QuizColour*, 3> slot_colours(const ColourRoom& room) {
    std::array<const QuizColour*, 3> out{};
    std::size_t wrong = 0;
    for (std::size_t s = 0; s < slots.size(); ++s) {
        out[s] = slots[s] == room.right ? room.asked : room.wrong[wrong++];
    }
    return out;
}

std::string colour_picture(const QuizColour& colour, ColourShown shown) {
    return (shown == ColourShown::swatch ? "spr_quiz_swatch_" : "spr_quiz_thing_") + colour.name;
}

std::string colour_art(const QuizColour& colour, ColourShown shown) {
    const kit::things::Colour& c = *kit::things::colour_named(colour.name);
    return shown == ColourShown::swatch ? std::string("draw:swatch:") + c.paint
                                        : kit::things::example_of(c)->art;
}

}  // namespace quizzes
