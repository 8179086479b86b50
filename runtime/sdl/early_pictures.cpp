/*
 * Decodes a list of pictures on a thread of its own and hands the results over by name, each once.
 * The constructor starts the work and returns; the first take waits for the whole list, not just
 * its own picture.
 */
#include "runtime/sdl/early_pictures.h"

#include <SDL_image.h>

#include "runtime/sdl/asset_files.h"

namespace rt {

EarlyPictures::EarlyPictures(const std::filesystem::path& asset_dir, std::vector<Picture> pictures)
    : decoding_(std::async(std::launch::async, [asset_dir, pictures = std::move(pictures)] {
          Decoded decoded;
          for (const Picture& picture : pictures) {
              // One that fails is loaded again when drawn, where the failure is reported.
              if (SDL_Surface* pixels = IMG_Load(picture_file(asset_dir, picture).c_str())) {
                  decoded[picture.name].reset(pixels);
              }
          }
          return decoded;
      })) {}

SdlOwned<SDL_Surface> EarlyPictures::take(const Picture& picture) {
    // A future's result can be got just once, so the map is kept for later calls.
    if (!decoded_) {
        decoded_ = decoding_.get();
    }
    const auto it = decoded_->find(picture.name);
    if (it == decoded_->end()) {
        return nullptr;
    }
    SdlOwned<SDL_Surface> pixels = std::move(it->second);
    decoded_->erase(it);
    return pixels;
}

}  // namespace rt
