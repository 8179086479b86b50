#include "runtime/local_ads.h"

#include <algorithm>
#include <array>

namespace rt {

void LocalAds::answer_after(int frames, const std::string& event) {
    pending_.push_back({now_ + frames, AdAnswer{{"type", "AdMob"}, {"event", event}}});
}

void LocalAds::initialize() {
    if (!initialized_) {
        initialized_ = true;
        answer_after(answer_delay, "initialize");
    }
}

void LocalAds::create_banner(int, int) {
    banner_visible_ = true;
    answer_after(banner_delay, "Banner_onAdLoaded");
}

void LocalAds::load_interstitial() {
    if (!loading_ && !loaded_) {
        loading_ = true;
        answer_after(interstitial_delay, "Interstitial_onAdLoaded");
    }
}

void LocalAds::show_interstitial() {
    if (loaded_) {
        loaded_ = false;
        covering_ = true;
    }
}

void LocalAds::release_on_cover(double, double) {
    covering_ = false;
}

std::vector<AdAnswer> LocalAds::poll(std::int64_t frame) {
    now_ = frame;
    std::vector<AdAnswer> due;
    std::erase_if(pending_, [&](const Pending& p) {
        if (p.due > frame) {
            return false;
        }
        if (p.answer.at("event") == "Interstitial_onAdLoaded") {
            loading_ = false;
            loaded_ = true;
        }
        due.push_back(p.answer);
        return true;
    });
    return due;
}

namespace {
// "AD" in blocks of an 11 × 5 grid, so that a placeholder is plain to see without a font.
constexpr std::array<const char*, 5> ad_mark{{
    " ###  #### ",
    "#   # #   #",
    "##### #   #",
    "#   # #   #",
    "#   # #### ",
}};

void draw_mark(Renderer& r, double cx, double cy, double cell, Colour colour) {
    const double left = cx - 5.5 * cell;
    const double top = cy - 2.5 * cell;
    for (std::size_t row = 0; row < ad_mark.size(); ++row) {
        for (std::size_t col = 0; ad_mark[row][col] != '\0'; ++col) {
            if (ad_mark[row][col] == '#') {
                const double x = left + static_cast<double>(col) * cell;
                const double y = top + static_cast<double>(row) * cell;
                r.fill_rect(x, y, x + cell, y + cell, colour, 1.0);
            }
        }
    }
}

// The full-screen ad's close button stands in its top right corner, as the network's
// full-screen ads have one; a tap anywhere closes the ad all the same.
constexpr double close_inset = 96;  // from the top and the right edge to its centre
constexpr double close_radius = 52;

// A round dark button with a white cross, the cross drawn as a run of dots along each
// diagonal.
void draw_close(Renderer& r, double cx, double cy, double radius) {
    r.fill_circle(cx, cy, radius, rgb(0x303030), 1.0);
    const double arm = radius * 0.42;
    const double dot = radius * 0.09;
    for (double t = -arm; t <= arm; t += dot / 2) {
        r.fill_circle(cx + t, cy + t, dot, white, 1.0);
        r.fill_circle(cx + t, cy - t, dot, white, 1.0);
    }
}
}  // namespace

void LocalAds::draw(Renderer& r, int w, int h) {
    const Colour frame_colour = rgb(0x5a5a5a);
    const Colour face = rgb(0xe8e8e8);
    if (banner_visible_) {
        const double bw = 728;
        const double bh = 90;
        const double left = (w - bw) / 2;
        r.fill_rect(left, h - bh, left + bw, h, frame_colour, 1.0);
        r.fill_rect(left + 4, h - bh + 4, left + bw - 4, h - 4, face, 1.0);
        draw_mark(r, w / 2.0, h - bh / 2, 12, frame_colour);
    }
    if (covers_app()) {
        r.fill_rect(0, 0, w, h, frame_colour, 1.0);
        r.fill_rect(80, 80, w - 80, h - 80, face, 1.0);
        draw_mark(r, w / 2.0, h / 2.0, 60, frame_colour);
        draw_close(r, w - close_inset, close_inset, close_radius);
    }
}

}  // namespace rt
