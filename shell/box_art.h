#pragma once

#include <string>
#include <vector>

namespace shell {

// What a menu box shows: cells side by side in the picture part of its panel, or one cell
// in each quarter of a square in its middle. A cell is layers drawn into the same area,
// back to front: all of its part of the pictures, or the largest square in the middle of
// it.
struct Cell {
    std::vector<std::string> layers;
    bool square = false;
};
struct Content {
    enum class Layout { row, quarters };
    Layout layout;
    std::vector<Cell> cells;
};

Content row(std::vector<Cell> cells);
Content quarters(std::vector<Cell> cells);

// A box's colour and the ink of its word on it: white where that stands out at least 4.5 to
// 1, else a near black.
struct BoxColour {
    const char* fill;
    const char* ink;
};

// The card colours: bright; deep enough for the white word, but orange, which takes a dark
// one.
inline constexpr const char* white = "FFFFFF";
inline constexpr const char* dark = "212121";
inline constexpr BoxColour red{"C62828", white};
inline constexpr BoxColour orange{"EF6C00", dark};
inline constexpr BoxColour green{"2E7D32", white};
inline constexpr BoxColour teal{"00796B", white};
inline constexpr BoxColour blue{"1976D2", white};
inline constexpr BoxColour indigo{"3949AB", white};
inline constexpr BoxColour purple{"8E24AA", white};
inline constexpr BoxColour pink{"D81B60", white};
// Dark ink for signs and letters that are not told apart by colour.
inline constexpr const char* ink = "37474F";

// The cells of the pictures.
Cell emoji(const char* codepoints);
Cell text(const char* line, BoxColour colour);
Cell text(const char* line, const char* colour);
Cell shape(const char* name, const char* colour);
Cell shape(const char* name, BoxColour colour);
// A cell on a little card of its own, as the quizzes and games show their answers.
Cell on_tile(const Cell& cell);
Cell tile(const char* line, const char* colour);
Cell tile(const char* line, BoxColour colour);
Cell question();
Cell pencil();
// A grey character to be traced over, as the tracing rooms' track.
Cell traced(const char* line);

Content one_two_three();

}  // namespace shell
