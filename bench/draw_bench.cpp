// Drawing 60 pictures into a 1920 × 1080 window through our Renderer, against drawing the
// same textures with bare SDL calls, in the same run and on the same SDL renderer driver
// (argument 0: opengl, 1: software). SDL's offscreen video driver; no display needed.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/sdl/sdl_platform.h"

namespace {

namespace fs = std::filesystem;

constexpr int picture_count = 60;
constexpr int picture_size = 200;
constexpr const char* drivers[] = {"opengl", "software"};

// Sixty cooked-like pictures, each in its own colour with a see-through corner.
const std::vector<rt::Picture>& pictures() {
    static const std::vector<rt::Picture> list = [] {
        std::vector<rt::Picture> out;
        for (int k = 0; k < picture_count; ++k) {
            out.push_back({"spr_bench_" + std::to_string(k), picture_size, picture_size,
                           picture_size / 2.0, picture_size / 2.0, 1, ""});
        }
        return out;
    }();
    return list;
}

fs::path asset_dir() {
    const fs::path dir = fs::temp_directory_path() / "ln_draw_bench";
    fs::create_directories(dir / "pictures");
    for (int k = 0; k < picture_count; ++k) {
        const rt::SdlOwned<SDL_Surface> pixels(SDL_CreateRGBSurfaceWithFormat(
            0, picture_size, picture_size, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(pixels.get(), nullptr, 0xff000000u | static_cast<Uint32>(k * 0x040a1f));
        const SDL_Rect corner{0, 0, picture_size / 4, picture_size / 4};
        SDL_FillRect(pixels.get(), &corner, 0);
        IMG_SavePNG(pixels.get(), (dir / "pictures" / (pictures()[k].name + ".png")).c_str());
    }
    return dir;
}

// Where picture k stands in frame i: a grid that moves a little every frame, so that no
// frame equals the one before and every frame is drawn.
SDL_FPoint place(int k, std::int64_t i) {
    return {static_cast<float>(150 + k % 10 * 170 + i % 7), static_cast<float>(150 + k / 10 * 150)};
}

void use_driver(const benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", drivers[state.range(0)], 1);
}

void BM_OurRenderer(benchmark::State& state) {
    use_driver(state);
    const fs::path dir = asset_dir();
    rt::SdlPlatform platform({.assets = dir, .width = 1920, .height = 1080});
    rt::SdlRenderer& r = platform.sdl_renderer();
    state.SetLabel(r.driver());
    std::int64_t i = 0;
    for (auto _ : state) {
        r.begin_frame();
        for (int k = 0; k < picture_count; ++k) {
            const SDL_FPoint at = place(k, i);
            r.draw_picture(pictures()[k], 0, at.x, at.y, 1, 1, 0, rt::white, 1);
        }
        r.end_frame(1920, 1080);
        ++i;
    }
    state.SetItemsProcessed(state.iterations() * picture_count);
}

void BM_BareSdl(benchmark::State& state) {
    use_driver(state);
    const fs::path dir = asset_dir();
    SDL_Init(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1920, 1080, 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0);
    SDL_RenderSetLogicalSize(r, 1920, 1080);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    state.SetLabel(info.name);
    std::vector<SDL_Texture*> textures;
    for (const rt::Picture& p : pictures()) {
        textures.push_back(IMG_LoadTexture(r, (dir / "pictures" / (p.name + ".png")).c_str()));
    }
    std::int64_t i = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        SDL_RenderClear(r);
        for (int k = 0; k < picture_count; ++k) {
            const SDL_FPoint at = place(k, i);
            const SDL_FRect to{at.x - picture_size / 2.0f, at.y - picture_size / 2.0f, picture_size,
                               picture_size};
            SDL_RenderCopyF(r, textures[k], nullptr, &to);
        }
        SDL_RenderPresent(r);
        ++i;
    }
    state.SetItemsProcessed(state.iterations() * picture_count);
    for (SDL_Texture* t : textures) {
        SDL_DestroyTexture(t);
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

BENCHMARK(BM_OurRenderer)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSdl)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
