#pragma once

#include <filesystem>
#include <optional>

#include "tools/cook/emoji.h"
#include "tools/cook/text.h"

namespace cook {

// What the picture recipes draw with: the two faces of Andika and the emoji artwork,
// the latter read at its first use (it is large, and most cooks need none of it).
class Studio {
public:
    explicit Studio(std::filesystem::path emoji_package)
        : emoji_package_(std::move(emoji_package)) {}

    const Typeface& regular() const { return regular_; }
    const Typeface& bold() const { return bold_; }
    const EmojiSprite& emoji() {
        if (!emoji_) emoji_.emplace(emoji_package_);
        return *emoji_;
    }

private:
    Typeface regular_{Typeface::Weight::regular};
    Typeface bold_{Typeface::Weight::bold};
    std::filesystem::path emoji_package_;
    std::optional<EmojiSprite> emoji_;
};

}  // namespace cook
