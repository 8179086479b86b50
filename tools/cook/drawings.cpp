/*
 * Collects the drawings of the app's parts into one list, finds them by name and runs them. The
 * list is built on first use, and draw_named goes through drawing_named, which searches it in
 * order.
 */
#include "tools/cook/drawings.h"

#include <stdexcept>
#include <string>

#include "app/activity_table.h"

namespace cook {

namespace {
std::vector<Drawing> gather_drawings() {
    std::vector<Drawing> all;
    rooms::for_each_part([&](auto part) {
        for (Drawing& drawing : part.drawings()) {
            for (const Drawing& earlier : all) {
                // The lookup returns the first match, so a second drawing of the same name could
                // never be reached.
                if (earlier.name == drawing.name) {
                    throw std::runtime_error("two drawings are named \"" +
                                             std::string(drawing.name) + "\"");
                }
            }
            all.push_back(std::move(drawing));
        }
    });
    return all;
}
}  // namespace

const std::vector<Drawing>& all_drawings() {
    // Built once and kept until the program ends, so references into it stay valid. If gathering
    // throws, the next call tries again.
    static const std::vector<Drawing> all = gather_drawings();
    return all;
}

const Drawing& drawing_named(std::string_view name) {
    std::string known;
    for (const Drawing& drawing : all_drawings()) {
        if (drawing.name == name) return drawing;
        // Gathers the names passed over, so a failed search has them all for its message.
        known += (known.empty() ? "" : ", ") + std::string(drawing.name);
    }
    throw std::runtime_error("no drawing named \"" + std::string(name) + "\" (known: " + known +
                             ")");
}

void draw_named(const Frame& frame, std::string_view name, const std::vector<rt::Colour>& colours,
                Studio& studio) {
    const Drawing& drawing = drawing_named(name);
    if (static_cast<int>(colours.size()) != drawing.colours) {
        throw std::runtime_error("draw:" + std::string(name) + " takes " +
                                 std::to_string(drawing.colours) + " colour(s), not " +
                                 std::to_string(colours.size()));
    }
    drawing.draw(frame, colours, studio);
}

}  // namespace cook
