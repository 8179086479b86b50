#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/platform.h"

namespace rt {

// Passes every operation to the platform's ad client and reports it, so that tests and
// the replay tool see each call the app makes.
class TracedAds final : public AdClient {
public:
    using Report = std::function<void(const std::string&)>;

    TracedAds(AdClient& client, Report report) : client_(client), report_(std::move(report)) {}

    void initialize() override;
    void set_banner_unit(const std::string& unit) override;
    void set_interstitial_unit(const std::string& unit) override;
    void set_child_directed(bool on) override;
    void create_banner(int type, int arg) override;
    void hide_banner() override;
    void load_interstitial() override;
    bool interstitial_loaded() override;
    void show_interstitial() override;

    std::vector<AdAnswer> poll(std::int64_t frame) override { return client_.poll(frame); }
    void draw(Renderer& renderer, int w, int h) override { client_.draw(renderer, w, h); }
    bool covers_app() const override { return client_.covers_app(); }
    void release_on_cover(double x, double y) override { client_.release_on_cover(x, y); }

private:
    AdClient& client_;
    Report report_;
};

}  // namespace rt
