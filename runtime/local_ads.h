#pragma once

#include <cstdint>
#include <vector>

#include "runtime/platform.h"

namespace rt {

// Our stand-in for the ad network, on the desktop and in tests: it answers as the network
// would, after fixed delays, and draws its banner and full-screen ad as plainly marked
// placeholders. It loads nothing from anywhere.
class LocalAds final : public AdClient {
public:
    static constexpr int answer_delay = 1;         // frames to "initialize"
    static constexpr int banner_delay = 10;        // frames to "Banner_onAdLoaded"
    static constexpr int interstitial_delay = 30;  // frames to "Interstitial_onAdLoaded"

    void initialize() override;
    void set_banner_unit(const std::string&) override {}
    void set_interstitial_unit(const std::string&) override {}
    void set_child_directed(bool) override {}
    void create_banner(int type, int arg) override;
    void hide_banner() override { banner_visible_ = false; }
    void load_interstitial() override;
    bool interstitial_loaded() override { return loaded_; }
    void show_interstitial() override;

    std::vector<AdAnswer> poll(std::int64_t frame) override;
    void draw(Renderer& renderer, int room_width, int room_height) override;
    // A shown ad stays until a tap closes it, as the network's do.
    bool covers_app() const override { return covering_; }
    void release_on_cover(double x, double y) override;

    bool banner_visible() const { return banner_visible_; }

private:
    struct Pending {
        std::int64_t due;
        AdAnswer answer;
    };
    void answer_after(int frames, const std::string& event);

    std::int64_t now_ = 0;
    std::vector<Pending> pending_;
    bool initialized_ = false;
    bool banner_visible_ = false;
    bool loading_ = false;
    bool loaded_ = false;
    bool covering_ = false;
};

}  // namespace rt
