#pragma once

#include <filesystem>
#include <mutex>
#include <optional>

#include "tools/cook/emoji.h"
#include "tools/cook/text.h"

namespace cook {

// The emoji artwork, read at its first use (it is large, and most cooks need none of it)
// and then shared by every thread that draws.
class EmojiShelf {
public:
    explicit EmojiShelf(std::filesystem::path package) : package_(std::move(package)) {}

    const EmojiSprite& sprite() {
        std::call_once(read_, [this] { sprite_.emplace(package_); });
        return *sprite_;
    }

private:
    std::filesystem::path package_;
    std::once_flag read_;
    std::optional<EmojiSprite> sprite_;
};

// What the picture recipes draw with: the two faces of Andika and the emoji artwork. One
// studio serves one drawing thread.
class Studio {
public:
    explicit Studio(EmojiShelf& emoji) : emoji_(emoji) {}

    const Typeface& regular() const { return regular_; }
    const Typeface& bold() const { return bold_; }
    const EmojiSprite& emoji() { return emoji_.sprite(); }

private:
    Typeface regular_{Typeface::Weight::regular};
    Typeface bold_{Typeface::Weight::bold};
    EmojiShelf& emoji_;
};

}  // namespace cook
