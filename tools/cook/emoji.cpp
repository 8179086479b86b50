#include "tools/cook/emoji.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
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

std::string repainted(std::string document, const std::vector<Repaint>& repaints) {
    const auto upper = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return text;
    };
    const std::string folded = upper(document);
    for (const Repaint& r : repaints) {
        const std::string from = "#" + upper(r.from);
        std::size_t count = 0;
        for (std::size_t at = folded.find(from); at != std::string::npos;
             at = folded.find(from, at + 1)) {
            const std::size_t end = at + from.size();
            if (end < folded.size() && std::isxdigit(static_cast<unsigned char>(folded[end]))) {
                continue;  // a longer colour that starts alike
            }
            document.replace(at + 1, r.to.size(), r.to);
            ++count;
        }
        if (count == 0) throw std::runtime_error("the emoji has no colour " + from);
    }
    return document;
}

namespace {

// The side of the square the artwork is drawn into to find its ink.
constexpr int ink_probe = 256;

RsvgHandle* load_svg(const std::string& document) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()),
                                                   document.size(), &error);
    if (error != nullptr) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error("librsvg: " + message);
    }
    return handle;
}

void render(RsvgHandle* handle, cairo_t* cr, const RsvgRectangle& canvas) {
    GError* error = nullptr;
    rsvg_handle_render_document(handle, cr, &canvas, &error);
    if (error != nullptr) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error("librsvg: " + message);
    }
}

// What the artwork draws, as a part of its canvas (0 to 1 across and down): found by
// drawing it small and looking at its pixels, since its shapes' own extents count what
// their clips hide.
Box ink_of(RsvgHandle* handle) {
    const Surface probe = make_surface(ink_probe, ink_probe);
    const Context cr = make_context(probe.get());
    render(handle, cr.get(), {0, 0, double(ink_probe), double(ink_probe)});
    cairo_surface_flush(probe.get());
    const unsigned char* data = cairo_image_surface_get_data(probe.get());
    const int stride = cairo_image_surface_get_stride(probe.get());
    int left = ink_probe, top = ink_probe, right = -1, bottom = -1;
    for (int y = 0; y < ink_probe; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{y} * stride);
        for (int x = 0; x < ink_probe; ++x) {
            if ((row[x] >> 24) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) return {0, 0, 1, 1};
    return {double(left) / ink_probe, double(top) / ink_probe, double(right + 1 - left) / ink_probe,
            double(bottom + 1 - top) / ink_probe};
}

}  // namespace

void draw_svg(cairo_t* cr, const std::string& document, const Box& box) {
    RsvgHandle* handle = load_svg(document);
    try {
        // The canvas is scaled and moved so that the ink fills the box, centred: a slim or
        // small emoji is drawn as large as a square one, not with its canvas's empty edges.
        const Box ink = ink_of(handle);
        const double side = std::min(box.width / ink.width, box.height / ink.height);
        render(handle, cr,
               {box.centre_x() - (ink.x + ink.width / 2) * side,
                box.centre_y() - (ink.y + ink.height / 2) * side, side, side});
    } catch (...) {
        g_object_unref(handle);
        throw;
    }
    g_object_unref(handle);
}

}  // namespace cook
