#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quizzes {

// The four operations, in the order their runs stand in the room chain.
enum class Sign { plus, minus, times, divided_by };

// One slot of the answer column: a right answer card or a wrong answer card of a value.
struct Answer {
    bool right;
    int value;
    friend bool operator==(const Answer&, const Answer&) = default;
};
constexpr Answer right(int value) {
    return {true, value};
}
constexpr Answer wrong(int value) {
    return {false, value};
}

// The problem of one room: the first operand, the sign and the second operand in a row, and
// the answer cards of the column from top to bottom.
struct ProblemRow {
    int first;
    Sign sign;
    int second;
    std::array<Answer, 3> answers;
};

// The rooms of the chain are "rmmaths" followed by 1 to 82; each holds the controller.
inline constexpr std::string_view maths_prefix = "rmmaths";
inline constexpr const char* maths_controller_type = "obj_controler";
std::string maths_room(int number);

// One row per room, the row of rmmathsN at index N - 1: 20 additions, 20 subtractions, the
// 22 multiplications and 20 divisions.
const std::vector<ProblemRow>& problem_table();

// The row of a room of the chain, or nullptr for a room that has none.
const ProblemRow* problem_of_room(std::string_view room);

}  // namespace quizzes
