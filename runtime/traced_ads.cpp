/*
 * Wraps an ad client so that each command writes a line with its name and arguments to the report,
 * then goes on to the client unchanged. The line is out before the client acts; the query for a
 * loaded interstitial is the exception, as its line carries the answer.
 */
#include "runtime/traced_ads.h"

namespace rt {

void TracedAds::initialize() {
    report_("initialize");
    client_.initialize();
}

void TracedAds::set_banner_unit(const std::string& unit) {
    report_("banner_unit " + unit);
    client_.set_banner_unit(unit);
}

void TracedAds::set_interstitial_unit(const std::string& unit) {
    report_("interstitial_unit " + unit);
    client_.set_interstitial_unit(unit);
}

void TracedAds::set_child_directed(bool on) {
    report_(std::string("child_directed ") + (on ? "1" : "0"));
    client_.set_child_directed(on);
}

void TracedAds::create_banner(int type, int arg) {
    // Type 0 with argument 1 is reported as "create_banner 0 1".
    report_("create_banner " + std::to_string(type) + " " + std::to_string(arg));
    client_.create_banner(type, arg);
}

void TracedAds::hide_banner() {
    report_("hide_banner");
    client_.hide_banner();
}

void TracedAds::load_interstitial() {
    report_("load_interstitial");
    client_.load_interstitial();
}

bool TracedAds::interstitial_loaded() {
    // The client is asked once, and the same value is reported and returned, so the trace cannot
    // differ from what the caller saw.
    const bool loaded = client_.interstitial_loaded();
    report_(std::string("interstitial_loaded ") + (loaded ? "1" : "0"));
    return loaded;
}

void TracedAds::show_interstitial() {
    report_("show_interstitial");
    client_.show_interstitial();
}

}  // namespace rt
