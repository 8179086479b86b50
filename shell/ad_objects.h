#pragma once

#include "runtime/instance.h"

namespace shell {

// admob: sets the ad client up once and writes each of its answers to the debug line;
// the answer "initialize" asks for the first interstitial.
class AdMob final : public rt::Instance {
public:
    void on_create() override;
    void on_ad_answer(const rt::AdAnswer& answer) override;
};

// obj_show_int_ad: shows an interstitial if one is loaded, else asks for one.
class ShowInterstitial final : public rt::Instance {
public:
    void on_create() override;
};

// hide_banner: hides the banner.
class HideBanner final : public rt::Instance {
public:
    void on_create() override;
};

// load_banner: creates the banner.
class LoadBanner final : public rt::Instance {
public:
    static constexpr int banner_type = 0;

    void on_create() override;
};

}  // namespace shell
