#include "tools/cook/emoji.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace cook {

namespace {

constexpr std::string_view sprite_file = "sprites/all.svg";
constexpr std::string_view xlink = " xmlns:xlink=\"http://www.w3.org/1999/xlink\"";

// The end of the element opened at `start`: emoji such as flags hold <svg> elements of
// their own, so the closing tags are counted.
std::size_t element_end(const std::string& sprite, std::size_t start) {
    int depth = 0;
    for (std::size_t at = start; at != std::string::npos;) {
        const std::size_t open = sprite.find("<svg", at);
        const std::size_t close = sprite.find("</svg>", at);
        if (close == std::string::npos) break;
        if (open < close) {
            ++depth;
            at = open + 4;
        } else {
            if (--depth == 0) return close + 6;
            at = close + 6;
        }
    }
    throw std::runtime_error("the emoji sprite is cut short");
}

}  // namespace

EmojiSprite::EmojiSprite(const std::filesystem::path& package) {
    const std::filesystem::path path = package / sprite_file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(
            "the Noto emoji artwork is missing (" + path.string() +
            "); install it with tools/setup-debian.sh (npm ci in assets/emoji)");
    }
    sprite_.assign(std::istreambuf_iterator<char>(in), {});
}

std::string EmojiSprite::document(std::string_view codepoints) const {
    std::string id(codepoints);
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::size_t attribute = sprite_.find(" id=\"" + id + "\"");
    const std::size_t start = sprite_.rfind("<svg", attribute);
    if (attribute == std::string::npos || start == std::string::npos ||
        sprite_.find('>', start) < attribute) {
        throw std::runtime_error("emoji " + id + " is not in @svgmoji/noto");
    }
    std::string element = sprite_.substr(start, element_end(sprite_, start) - start);
    // The sprite declares the xlink prefix once at its top; the element alone needs it too.
    const std::size_t tag_end = element.find('>');
    if (element.find("xmlns:xlink", 0) > tag_end) element.insert(4, xlink);
    return element;
}

void draw_svg(cairo_t* cr, const std::string& document, const Box& box) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()),
                                                   document.size(), &error);
    const RsvgRectangle viewport{box.x, box.y, box.width, box.height};
    if (handle != nullptr) rsvg_handle_render_document(handle, cr, &viewport, &error);
    if (handle != nullptr) g_object_unref(handle);
    if (error != nullptr) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error("librsvg: " + message);
    }
}

}  // namespace cook
