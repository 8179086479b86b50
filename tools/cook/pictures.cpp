#include "tools/cook/pictures.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "cook_sources.h"
#include "runtime/asset_manifest.h"
#include "tools/cook/canvas.h"
#include "tools/cook/drawings.h"
#include "tools/cook/recipe.h"
#include "tools/cook/stamp.h"
#include "tools/cook/studio.h"

namespace cook {

namespace {

// Room left around an emoji and a text, as a part of the frame's smaller side.
constexpr double emoji_margin = 0.08;
constexpr double text_margin = 0.10;

void check_arguments(const Layer& layer, std::size_t least, std::string_view form) {
    if (layer.args.size() < least) {
        throw std::runtime_error("\"" + layer.kind + "\" needs " + std::string(form));
    }
}

// "emoji:CODEPOINTS" and "emoji:CODEPOINTS:FROM=TO...", its colours FROM painted TO.
void draw_emoji(const Frame& frame, const Layer& layer, Studio& studio) {
    check_arguments(layer, 1, "emoji:CODEPOINTS");
    std::vector<Repaint> repaints;
    for (std::size_t i = 1; i < layer.args.size(); ++i) {
        const std::string& pair = layer.args[i];
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) {
            throw std::runtime_error("\"" + pair + "\" is not a repaint FROM=TO");
        }
        repaints.push_back({pair.substr(0, equals), pair.substr(equals + 1)});
        // Called only for the error: a malformed colour is refused here, before the artwork is
        // touched.
        parse_colour(repaints.back().from);
        parse_colour(repaints.back().to);
    }
    draw_svg(frame.cr, repainted(studio.emoji().document(layer.args[0]), repaints),
             frame.box().inset(frame.size() * emoji_margin));
}

// A line of text of a layer: "text:STRING:RRGGBB" and "bold:STRING:RRGGBB", and
// "sized:WIDEST:STRING:RRGGBB", the string in Andika Bold at the size at which WIDEST, the
// widest text of its set of cards, fits the box, so that every card of the set shows its
// text at one size. The string may hold colons, the colour is the last field.
struct Line {
    const Typeface& typeface;
    std::string text;
    std::string widest;
    rt::Colour colour;
    Box box;
};

bool is_line(const Layer& layer) {
    return layer.kind == "text" || layer.kind == "bold" || layer.kind == "sized";
}

Line line_of(const Frame& frame, const Layer& layer, Studio& studio) {
    const bool sized = layer.kind == "sized";
    check_arguments(layer, sized ? 3 : 2,
                    sized ? "sized:WIDEST:STRING:RRGGBB" : layer.kind + ":STRING:RRGGBB");
    const std::size_t first = sized ? 1 : 0;
    std::string text = layer.args[first];
    for (std::size_t i = first + 1; i + 1 < layer.args.size(); ++i) text += ":" + layer.args[i];
    return {layer.kind == "text" ? studio.regular() : studio.bold(), text,
            sized ? layer.args[0] : std::string(), parse_colour(layer.args.back()),
            frame.box().inset(frame.size() * text_margin)};
}

void draw_line(const Frame& frame, const Layer& layer, Studio& studio) {
    const Line line = line_of(frame, layer, studio);
    set_text(frame.cr, line.typeface, line.text, line.box, line.colour, line.widest);
}

// "label:BAND:STRING:RRGGBB": a name in Andika Bold, its lines BAND high, set on one line or
// broken onto two within the layer's box (text.h), never smaller.
void draw_label(const Frame& frame, const Layer& layer, Studio& studio) {
    check_arguments(layer, 3, "label:BAND:STRING:RRGGBB");
    double band = 0;
    const std::string& size = layer.args[0];
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), band);
    // The whole field must be the number, so "40px" is refused as well as 0.
    if (error != std::errc{} || end != size.data() + size.size() || band <= 0) {
        throw std::runtime_error("\"" + size + "\" is not the band of a label");
    }
    std::string text = layer.args[1];
    for (std::size_t i = 2; i + 1 < layer.args.size(); ++i) text += ":" + layer.args[i];
    cairo_new_path(frame.cr);
    label_path(frame.cr, studio.bold(), text, band, frame.box());
    set_colour(frame.cr, parse_colour(layer.args.back()));
    cairo_fill(frame.cr);
}

// "draw:NAME:RRGGBB..."
void draw_drawing(const Frame& frame, const Layer& layer, Studio& studio) {
    check_arguments(layer, 1, "draw:NAME");
    std::vector<rt::Colour> colours;
    for (std::size_t i = 1; i < layer.args.size(); ++i)
        colours.push_back(parse_colour(layer.args[i]));
    draw_named(frame, layer.args[0], colours, studio);
}

// The frame passed to draw has its origin at the corner of the layer's box and that box's size.
struct LayerKind {
    std::string_view name;
    void (*draw)(const Frame&, const Layer&, Studio&);
};

constexpr std::array layer_kinds{
    LayerKind{"emoji", draw_emoji}, LayerKind{"text", draw_line},   LayerKind{"bold", draw_line},
    LayerKind{"sized", draw_line},  LayerKind{"label", draw_label}, LayerKind{"draw", draw_drawing},
};

// The part of the frame a layer is drawn into: its area, which must lie within the frame,
// or the whole frame.
Box layer_box(const Frame& frame, const Layer& layer) {
    if (!layer.area) return frame.box();
    const Box& area = *layer.area;
    // Touching the edge is allowed: in a frame 200 wide, x 150 with width 50 ends at 200 and
    // passes, x 160 ends at 210 and throws.
    if (area.x < 0 || area.y < 0 || area.x + area.width > frame.width ||
        area.y + area.height > frame.height) {
        throw std::runtime_error("the area of a " + layer.kind + " layer reaches out of the " +
                                 std::to_string(static_cast<int>(frame.width)) + " x " +
                                 std::to_string(static_cast<int>(frame.height)) + " frame");
    }
    return area;
}

void draw_layer(const Frame& frame, const Layer& layer, Studio& studio) {
    std::string known;
    for (const LayerKind& kind : layer_kinds) {
        known += (known.empty() ? "" : ", ") + std::string(kind.name);
        if (kind.name != layer.kind) continue;
        const Box box = layer_box(frame, layer);
        // The move and the clip last for this layer alone; without the restore the next layer
        // would start from this one's corner and be cut to its box.
        cairo_save(frame.cr);
        cairo_translate(frame.cr, box.x, box.y);
        cairo_new_path(frame.cr);
        cairo_rectangle(frame.cr, 0, 0, box.width, box.height);
        cairo_clip(frame.cr);
        kind.draw({frame.cr, box.width, box.height}, layer, studio);
        cairo_restore(frame.cr);
        return;
    }
    throw std::runtime_error("no picture kind \"" + layer.kind + "\" (known: " + known + ")");
}

// Whether any pixel of the frame's column of the image is not fully transparent.
bool has_ink(cairo_surface_t* surface, int left, int width) {
    // Cairo asks for a flush before its pixels are read directly, so that pending drawing is in
    // memory.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int height = cairo_image_surface_get_height(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = left; x < left + width; ++x) {
            // The top 8 bits of an ARGB32 pixel are its alpha; 1 of 255 already counts as ink.
            if (row[x] >> 24 != 0) return true;
        }
    }
    return false;
}

// Draws the picture; a frame that comes out wholly transparent is an error, never an
// empty box in the app. A picture cooked smaller than its size is drawn in its own size's
// units, scaled down.
Surface draw_picture(const rt::Picture& picture, Studio& studio) {
    const std::vector<FrameRecipe> frames = parse_picture_recipe(picture.recipe);
    // The surface and the output files are sized by picture.frames, and the loop below indexes the
    // parsed frames with it, so the counts must agree.
    if (static_cast<int>(frames.size()) != picture.frames) {
        throw std::runtime_error("the recipe has " + std::to_string(frames.size()) +
                                 " frame(s), the picture " + std::to_string(picture.frames));
    }
    const int texture_width = rt::texture_width(picture);
    // The frames lie side by side: with 3 frames of 100 pixels the surface is 300 wide and the
    // last starts at 200.
    Surface surface = make_surface(texture_width * picture.frames, rt::texture_height(picture));
    const Context cr = make_context(surface.get());
    for (int k = 0; k < picture.frames; ++k) {
        cairo_save(cr.get());
        // Moved before scaling, so the offset is in texture pixels while the layers draw in the
        // picture's units.
        cairo_translate(cr.get(), k * texture_width, 0);
        cairo_scale(cr.get(), picture.texture_scale, picture.texture_scale);
        // The clip keeps a frame out of its neighbours; otherwise spilled ink could make an empty
        // frame pass has_ink.
        cairo_rectangle(cr.get(), 0, 0, picture.width, picture.height);
        cairo_clip(cr.get());
        const Frame frame{cr.get(), static_cast<double>(picture.width),
                          static_cast<double>(picture.height)};
        for (const Layer& layer : frames[static_cast<std::size_t>(k)])
            draw_layer(frame, layer, studio);
        cairo_restore(cr.get());
        if (!has_ink(surface.get(), k * texture_width, texture_width)) {
            throw std::runtime_error("frame " + std::to_string(k) + " came out empty");
        }
    }
    // A cairo context keeps its first error, so one check at the end covers the calls on it
    // before.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("cairo: ") +
                                 cairo_status_to_string(cairo_status(cr.get())));
    }
    return surface;
}

// The code that draws this picture: what every picture shares, and the file of each drawing
// its recipe names. A recipe that cannot be read gets the shared code alone; cooking it
// names the fault.
std::string picture_code(const rt::Picture& picture) {
    // The set is sorted and free of duplicates, so the order of layers or a repeated drawing does
    // not change the code string.
    std::set<std::string_view> files;
    try {
        for (const FrameRecipe& frame : parse_picture_recipe(picture.recipe)) {
            for (const Layer& layer : frame) {
                if (layer.kind == "draw" && !layer.args.empty()) {
                    files.insert(drawing_named(layer.args[0]).source);
                }
            }
        }
    } catch (const std::exception&) {
        files.clear();
    }
    std::string code = picture_sources;
    for (const std::string_view file : files) {
        const auto found = std::find_if(drawing_sources.begin(), drawing_sources.end(),
                                        [&](const SourceHash& s) { return s.file == file; });
        code += " ";
        code += found == drawing_sources.end() ? file : found->hash;
    }
    return code;
}

}  // namespace

std::vector<double> text_sizes(const rt::Picture& picture, Studio& studio) {
    const Surface surface = make_surface(1, 1);
    const Context cr = make_context(surface.get());
    const Frame whole{cr.get(), static_cast<double>(picture.width),
                      static_cast<double>(picture.height)};
    std::vector<double> sizes;
    for (const FrameRecipe& frame : parse_picture_recipe(picture.recipe)) {
        for (const Layer& layer : frame) {
            if (!is_line(layer)) continue;
            const Box box = layer_box(whole, layer);
            const Line line = line_of({cr.get(), box.width, box.height}, layer, studio);
            sizes.push_back(text_size(cr.get(), line.typeface, line.text, line.box, line.widest));
        }
    }
    return sizes;
}

Tally cook_pictures(const std::vector<rt::Picture>& pictures, const std::filesystem::path& dir,
                    const std::filesystem::path& emoji_package) {
    std::filesystem::create_directories(dir);
    Tally tally;
    // Points into the caller's list; an empty failure after the workers end means the picture was
    // cooked.
    struct Job {
        const rt::Picture* picture;
        std::vector<std::filesystem::path> outputs;  // one a frame; the stamp is by the first
        std::string stamp;
        std::string failure;
    };
    std::vector<Job> jobs;
    for (const rt::Picture& picture : pictures) {
        Job job{
            &picture,
            {},
            stamp_of(picture.recipe, picture_code(picture) + " " + std::to_string(picture.width) +
                                         "x" + std::to_string(picture.height) + " frames " +
                                         std::to_string(picture.frames) + " scale " +
                                         std::to_string(picture.texture_scale)),
            {}};
        for (int k = 0; k < picture.frames; ++k) {
            job.outputs.push_back(dir / rt::picture_file_name(picture, k));
        }
        // Each frame's file must exist, so deleting one frame of several has the whole picture
        // drawn again.
        if (std::all_of(job.outputs.begin(), job.outputs.end(),
                        [](const auto& file) { return std::filesystem::exists(file); }) &&
            is_fresh(job.outputs.front(), job.stamp)) {
            ++tally.fresh;
        } else {
            jobs.push_back(std::move(job));
        }
    }
    // The pictures are drawn on every core, each thread with a studio of its own, taking
    // the next picture as it finishes one.
    EmojiShelf emoji(emoji_package);
    // Each next++ hands out a different index, so a job belongs to one thread and its fields need
    // no lock; an index past the end stops the worker.
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        std::optional<Studio> studio;
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            Job& job = jobs[i];
            try {
                // Built inside the try, since an exception that left the thread would end the
                // program; if building fails, this job gets the error and the next one tries
                // again.
                if (!studio) studio.emplace(emoji);
                const Surface surface = for_item(
                    job.picture->name, [&] { return draw_picture(*job.picture, *studio); });
                for (std::size_t k = 0; k < job.outputs.size(); ++k) {
                    const int width = rt::texture_width(*job.picture);
                    write_png(surface.get(), static_cast<int>(k) * width, width, job.outputs[k]);
                }
                // Written after the last frame, so a throw on the way records no new stamp.
                write_stamp(job.outputs.front(), job.stamp);
            } catch (const std::exception& error) {
                job.failure = error.what();
            }
        }
    };
    // hardware_concurrency may return 0, hence at least 1; 3 jobs on 8 cores start 3 threads, no
    // jobs start none.
    const auto threads =
        std::min<std::size_t>(jobs.size(), std::max(1U, std::thread::hardware_concurrency()));
    std::vector<std::jthread> workers;
    for (std::size_t t = 0; t < threads; ++t) workers.emplace_back(work);
    // Destroying a jthread joins it, so the jobs are read below only when no worker writes to
    // them.
    workers.clear();
    for (const Job& job : jobs) {
        if (job.failure.empty()) {
            ++tally.cooked;
        } else {
            tally.failures.push_back(job.failure);
        }
    }
    return tally;
}

}  // namespace cook
