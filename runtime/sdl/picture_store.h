#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/asset_manifest.h"
#include "runtime/platform.h"
#include "runtime/sdl/sdl_handle.h"

namespace rt {

// The pictures that the room can draw, held while it can. At a room change the frames it
// lacks are decoded aside, each from its own file, on worker threads, and the others are
// freed, pixels and textures both, so that memory follows the room and not the rooms
// visited; they are decoded and made textures in the order the room wants them. Each
// frame is a texture of its own, none larger
// than 4096 (catalogue.h). A frame's texture is made between frames, while the frame loop
// would wait (`prepare`), or when it is first drawn, waiting for its decoding if need be. A file
// that is damaged or will not decode is named once in the log and its picture is left out: it draws
// nothing.
class PictureStore {
public:
    // Begins with the first pictures held (decoded while the window opens). Without a
    // manifest, files are taken as they are.
    PictureStore(std::filesystem::path asset_dir, const Manifest* manifest, System& log,
                 const std::vector<Picture>& first = {});
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // From now on only these are held: the frames not yet held are decoded aside.
    void hold(const std::vector<const Picture*>& pictures);
    // The frame's texture (a frame past the last wraps around), or nullptr when the picture
    // cannot be shown.
    SDL_Texture* texture(SDL_Renderer& renderer, const Picture& picture, int frame);
    // The frame's pixels, for drawing into an off-screen surface; kept while the picture is.
    SDL_Surface* pixels(const Picture& picture, int frame);
    // Makes textures of decoded frames, freeing their pixels, and waits for the frames on
    // their way, until all are done or the time comes.
    void prepare(SDL_Renderer& renderer, std::chrono::steady_clock::time_point until);
    // The GPU dropped every texture: the held frames are decoded again.
    void forget_textures();

    // What is held now: pictures, and bytes of pixels and of textures.
    struct Usage {
        int pictures = 0;
        std::size_t pixel_bytes = 0;
        std::size_t texture_bytes = 0;
    };
    Usage usage() const;

private:
    using Key = std::pair<std::string, int>;  // a picture's name and frame
    struct Frame {
        bool decoded = false;
        SdlOwned<SDL_Surface> pixels;  // until its texture is made, unless for surfaces
        SdlOwned<SDL_Texture> texture;
    };
    struct Entry {
        Picture picture;
        bool failed = false;
        bool for_surfaces = false;  // its pixels are drawn into off-screen surfaces
        std::vector<Frame> frames;
    };
    struct Job {
        Key key;
        Picture picture;
        std::filesystem::path file;
        const CookedFile* cooked;  // in the manifest, when there is one
    };
    struct Done {
        Key key;
        SdlOwned<SDL_Surface> pixels;
        std::string problem;  // "" when decoded
    };

    Entry& entry_of(const Picture& picture);
    void queue(const Entry& entry, int frame);
    void work();
    static Done decode(const Job& job);
    // Takes in what the workers have finished.
    void collect();
    // Until the frame is decoded (or its picture failed): at once, here, if no worker has
    // begun it.
    void await(Entry& entry, int frame);
    Frame* ready_frame(const Picture& picture, int frame);
    void make_texture(SDL_Renderer& renderer, Entry& entry, Frame& frame);
    // Names the picture once, with what went wrong, and leaves it out.
    void fail(Entry& entry, const std::string& what);

    std::filesystem::path asset_dir_;
    const Manifest* manifest_;
    System& log_;
    std::unordered_map<std::string, Entry> entries_;
    std::vector<std::string> order_;  // the held pictures, in the order they are wanted
    std::set<std::string> failed_;    // named once for the whole run

    std::mutex mutex_;  // guards what the workers share, below
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::set<Key> busy_;  // queued, being decoded, or decoded and not yet collected
    std::vector<Done> done_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace rt
