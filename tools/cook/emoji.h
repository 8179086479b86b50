#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/cook/canvas.h"

namespace cook {

// The Noto emoji artwork of the npm package @svgmoji/noto: one sprite file holding every
// emoji as an <svg> element whose id is its code points in capitals ("1F34E",
// "1F468-200D-1F4BB").
class EmojiSprite {
public:
    // Reads the sprite from the package folder; a missing package is an error saying how
    // to install it.
    explicit EmojiSprite(const std::filesystem::path& package);

    // The emoji as an SVG document of its own, by its code points in hexadecimal joined by
    // '-', in either case.
    std::string document(std::string_view codepoints) const;

private:
    std::string sprite_;
};

// The document with each colour of the artwork "#FROM" (six hexadecimal digits, either
// case) painted "#TO" instead: the emoji's thing in another colour (a green chilli from the
// red one). A colour the artwork does not use is an error.
struct Repaint {
    std::string from;
    std::string to;
};
std::string repainted(std::string document, const std::vector<Repaint>& repaints);

// Rasterises an SVG document into the box: its ink (what it draws, not its canvas) as large
// as fits the box, centred, its aspect kept.
void draw_svg(cairo_t* cr, const std::string& document, const Box& box);

}  // namespace cook
