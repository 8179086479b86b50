#include "shell/box_art.h"

namespace shell {

Content row(std::vector<Cell> cells) {
    return {Content::Layout::row, std::move(cells)};
}
Content quarters(std::vector<Cell> cells) {
    return {Content::Layout::quarters, std::move(cells)};
}

Cell emoji(const char* codepoints) {
    return {{std::string("emoji:") + codepoints}};
}
Cell text(const char* line, BoxColour colour) {
    return {{std::string("bold:") + line + ":" + colour.fill}};
}
Cell text(const char* line, const char* colour) {
    return {{std::string("bold:") + line + ":" + colour}};
}
Cell shape(const char* name, const char* colour) {
    return {{std::string("draw:") + name + ":" + colour}};
}
Cell shape(const char* name, BoxColour colour) {
    return shape(name, colour.fill);
}
// A cell on a little card of its own, as the quizzes and games show their answers.
Cell on_tile(const Cell& cell) {
    Cell tiled{{"draw:card:FFF3D6"}, true};
    tiled.layers.insert(tiled.layers.end(), cell.layers.begin(), cell.layers.end());
    return tiled;
}
Cell tile(const char* line, const char* colour) {
    return on_tile(text(line, colour));
}
Cell tile(const char* line, BoxColour colour) {
    return on_tile(text(line, colour));
}
Cell question() {
    return emoji("2753");
}
Cell pencil() {
    return emoji("270f");
}
// A grey character to be traced over, as the tracing rooms' track.
Cell traced(const char* line) {
    return text(line, "78909C");
}

Content one_two_three() {
    return row({text("1", red), text("2", blue), text("3", green)});
}

}  // namespace shell
