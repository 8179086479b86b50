// contact_sheet OUT.png COLUMNS TILE_WIDTH IN.png...: tiles pictures (snapshots of rooms, say)
// into one PNG, COLUMNS to a row, each scaled to TILE_WIDTH pixels wide with its file name
// under it, so that many rooms can be looked at side by side.
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Space for the caption under each tile. The text is 0.6 of this high, 16.8 pixels, with its
// baseline at 0.75 of it, 21 pixels down, which leaves 7 for descenders.
constexpr double caption_height = 28;
constexpr double gap = 8;

// Cairo hands back an error surface rather than null when a read fails, so the status has to be
// asked; the owner releases that surface when this throws.
Surface load(const std::string& path) {
    Surface s(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot read " + path);
    }
    return s;
}

// A file's name without its folder and extension, and without a leading "NNN_" that only
// keeps the files in order.
std::string caption(const std::string& path) {
    const std::string stem = std::filesystem::path(path).stem().string();
    const std::size_t digits = stem.find_first_not_of("0123456789");
    // "012_hall.png" becomes "hall". A stem of digits alone gives npos and stays whole, as does
    // one with no digits in front.
    return digits > 0 && digits < stem.size() && stem[digits] == '_' ? stem.substr(digits + 1)
                                                                     : stem;
}

int run(const std::string& out, int columns, double tile_width,
        const std::vector<std::string>& inputs) {
    std::vector<Surface> pictures;
    double tile_height = 0;
    for (const std::string& in : inputs) {
        pictures.push_back(load(in));
        cairo_surface_t* s = pictures.back().get();
        // The tallest scaled picture sets the height of every row: at a tile width of 200, a 400 x
        // 300 picture asks for 150.
        tile_height = std::max(tile_height, tile_width * cairo_image_surface_get_height(s) /
                                                cairo_image_surface_get_width(s));
    }
    // Division rounded up: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    const double cell_w = tile_width + gap;
    const double cell_h = tile_height + caption_height + gap;
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                             static_cast<int>(std::ceil(columns * cell_w + gap)),
                                             static_cast<int>(std::ceil(rows * cell_h + gap))),
                  cairo_surface_destroy);
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, caption_height * 0.6);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        cairo_surface_t* s = pictures[i].get();
        const double x = gap + static_cast<double>(i % columns) * cell_w;
        const double y = gap + static_cast<double>(i / columns) * cell_h;
        const double scale = tile_width / cairo_image_surface_get_width(s);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        // Set after the scaling, so that the picture's corner lands on the tile's corner; the
        // caption is drawn once the matrix is restored, in plain sheet pixels.
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // Placed by tile_height rather than the picture's own height, so captions in a row share
        // one baseline.
        cairo_move_to(cr, x + 4, y + tile_height + caption_height * 0.75);
        cairo_show_text(cr, caption(inputs[i]).c_str());
    }
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(sheet.get(), out.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + out);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // atoi and atof give 0 for text that is not a number, so such arguments fail here too, and run
    // can divide by columns.
    if (argc < 5 || std::atoi(argv[2]) < 1 || std::atof(argv[3]) < 16) {
        std::cerr << "usage: contact_sheet OUT.png COLUMNS TILE_WIDTH IN.png...\n";
        return 2;
    }
    try {
        return run(argv[1], std::atoi(argv[2]), std::atof(argv[3]),
                   std::vector<std::string>(argv + 4, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "contact_sheet: " << e.what() << "\n";
        return 1;
    }
}
