#pragma once

#include <filesystem>
#include <vector>

#include "runtime/assets.h"
#include "tools/cook/studio.h"
#include "tools/cook/tally.h"

namespace cook {

// Cooks every picture whose stamp does not match into `dir`: NAME.png, or for a picture of
// several frames one file a frame, NAME.0.png, NAME.1.png and on
// (rt::picture_file_name). `emoji_package` is the folder of @svgmoji/noto.
Tally cook_pictures(const std::vector<rt::Picture>& pictures, const std::filesystem::path& dir,
                    const std::filesystem::path& emoji_package);

// The font size of each line of text of the picture ("text", "bold" and "sized" layers),
// frame by frame in the order drawn: how large its letters come out.
std::vector<double> text_sizes(const rt::Picture& picture, Studio& studio);

}  // namespace cook
