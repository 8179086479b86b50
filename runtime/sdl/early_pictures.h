#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/assets.h"
#include "runtime/sdl/sdl_handle.h"

namespace rt {

// Pictures decoded from their files aside while the window opens, so that the first room
// does not wait for them when it is first drawn.
class EarlyPictures {
public:
    EarlyPictures(const std::filesystem::path& asset_dir, std::vector<Picture> pictures);

    // The decoded pixels, once, if the picture was among them and decoded well; else none.
    SdlOwned<SDL_Surface> take(const Picture& picture);

private:
    using Decoded = std::unordered_map<std::string, SdlOwned<SDL_Surface>>;
    std::future<Decoded> decoding_;
    std::optional<Decoded> decoded_;
};

}  // namespace rt
