/*
 * Objects that act on the ad client as they are created; AdMob also listens for its answers, so
 * the first interstitial is requested only once "initialize" has come back.
 */
#include "shell/ad_objects.h"

#include "build_settings.h"
#include "runtime/json.h"
#include "runtime/world.h"

namespace shell {

void AdMob::on_create() {
    // The unit ids are settings of the build on every platform, Android included.
    rt::AdClient& ads = game().ads();
    ads.initialize();
    ads.set_banner_unit(build_settings::banner_id);
    ads.set_interstitial_unit(build_settings::interstitial_id);
    ads.set_child_directed(true);
}

void AdMob::on_ad_answer(const rt::AdAnswer& answer) {
    const auto type = answer.find("type");
    // An answer without a type, or of another type, is dropped before it reaches the debug line.
    if (type == answer.end() || type->second != "AdMob") {
        return;
    }
    game().debug("Admob: " + rt::json_encode(answer));
    const auto event = answer.find("event");
    if (event != answer.end() && event->second == "initialize") {
        game().ads().load_interstitial();
    }
}

void ShowInterstitial::on_create() {
    rt::AdClient& ads = game().ads();
    if (ads.interstitial_loaded()) {
        ads.show_interstitial();
    } else {
        // Nothing is shown this time: the load only serves an instance created later, once the
        // interstitial is there.
        ads.load_interstitial();
    }
}

void HideBanner::on_create() {
    game().ads().hide_banner();
}

void LoadBanner::on_create() {
    game().ads().create_banner(banner_type, 1);
}

}  // namespace shell
