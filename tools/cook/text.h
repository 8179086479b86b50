#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

#include "tools/cook/canvas.h"

namespace cook {

// A face of the Andika font, found through fontconfig. A machine without Andika is an
// error naming the package, never a picture set in some other font.
class Typeface {
public:
    enum class Weight { regular, bold };

    explicit Typeface(Weight weight);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    cairo_font_face_t* face() const { return face_; }

private:
    cairo_font_face_t* face_ = nullptr;
};

// The font size of a line of text in the box: the size where the band from the top of the
// capitals to the bottom of the descenders fills the box's height, smaller where the ink
// of `widest` (the text itself when empty) would pass the box's width. The texts of a set
// of cards, each sized by the set's widest text, come out at one size.
double text_size(cairo_t* cr, const Typeface& typeface, std::string_view text, const Box& box,
                 std::string_view widest = {});

// Adds the outline of a line of text to the path, at its `text_size` in the box; a text
// wider than the box at that size (wider than its `widest`) is an error. The ink is
// centred across, and down what the text shows (capitals' top or higher ink to baseline
// or lower ink), so that a digit sits in the middle of its card.
void text_path(cairo_t* cr, const Typeface& typeface, std::string_view text, const Box& box,
               std::string_view widest = {});

// Adds the outline of a label to the path: its lines set at the size where the band from
// the top of the capitals to the bottom of the descenders is `band` high, on one line where
// that fits the box's width, else broken at the space that makes its longer line shortest
// onto two lines; the lines centred across and together centred down the box, each line's
// baseline where that of any other label of the same band would be. A label that fits
// neither way is an error: a label is never set smaller than the others of its set.
void label_path(cairo_t* cr, const Typeface& typeface, std::string_view text, double band,
                const Box& box);

// The text, filled in one colour.
void set_text(cairo_t* cr, const Typeface& typeface, std::string_view text, const Box& box,
              rt::Colour colour, std::string_view widest = {});

}  // namespace cook
