#include "kit/room_layout.h"
#include "quizzes/picture/parts.h"
#include "quizzes/picture/quiz_tables.h"

namespace quizzes {

namespace {

constexpr const char* quiz_backdrop = "spr_bg_quiz";

rt::RoomDef quiz_room(const std::string& name) {
    return {.name = name, .placements = {{.type = kit::hide_banner}, kit::backdrop(quiz_backdrop)}};
}

}  // namespace

// One room per item of each three-choice quiz: a controller in every room but the last,
// which holds the last item's question, the one whose right card leads back to the first
// room, so that every pass ends with the last item and starts again at the first room (the
// app adds the close button there, but for the number quiz's last question, which brings
// its own). Then the colour quiz's rooms, each with its controller.
std::vector<rt::RoomDef> QuizParts::rooms() {
    std::vector<rt::RoomDef> all;
    for (const Quiz* quiz : three_choice_quizzes()) {
        const std::vector<std::string> names = quiz_rooms(*quiz);
        for (std::size_t i = 0; i < names.size(); ++i) {
            rt::RoomDef room = quiz_room(names[i]);
            if (i + 1 < names.size()) {
                room.placements.push_back(kit::at(quiz->controller, 0, 0));
            } else {
                room.placements.push_back(
                    kit::at(quiz->items.back().question, question_x, question_y));
            }
            all.push_back(std::move(room));
        }
    }
    for (const ColourRoom& c : colour_rooms()) {
        rt::RoomDef room = quiz_room(c.room);
        room.placements.push_back(kit::at(colour_controller, 0, 0));
        all.push_back(std::move(room));
    }
    return all;
}

}  // namespace quizzes
