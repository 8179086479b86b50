// replay SCRIPT: runs the app headless from its first room and prints one line per event.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <unordered_map>
#include <vector>

#include "app/app_catalogue.h"
#include "runtime/game.h"
#include "runtime/headless/headless_platform.h"
#include "tools/script/script.h"

namespace {

// A number with at most four decimals and no trailing zeros, whole however large.
std::string number(double value) {
    std::string s(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.4f", value)), '\0');
    std::snprintf(s.data(), s.size() + 1, "%.4f", value);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') {
        s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

// Each line is flushed as it is written, so that a reader at the other end of a pipe sees
// every event when it happens.
class PrintTrace final : public rt::Trace {
public:
    void record(rt::TraceEvent e) override {
        std::cout << e.frame << ' ' << e.kind;
        if (e.kind == "play") {
            std::cout << ' ' << e.text << ' ' << e.priority;
        } else if (!e.text.empty()) {
            std::cout << ' ' << e.text;
        }
        std::cout << std::endl;
    }
};

void dump(const rt::Game& game, const std::string& type) {
    for (const rt::Instance* inst : game.all(type)) {
        std::cout << game.frame() << " inst " << inst->type().name << ' ' << inst->id() << ' '
                  << number(inst->x) << ' ' << number(inst->y) << ' ' << number(inst->xscale) << ' '
                  << number(inst->yscale) << ' ' << number(inst->angle) << ' '
                  << number(inst->depth) << ' ' << inst->frame << std::endl;
    }
}

// The script's lines of each frame, looked up once per frame however long the script.
using Buckets = std::unordered_map<std::int64_t, std::vector<const script::Action*>>;

Buckets by_frame(const script::Script& s) {
    Buckets buckets;
    for (const script::Action& a : s.actions) {
        buckets[a.frame].push_back(&a);
    }
    return buckets;
}

const std::vector<const script::Action*>& lines_of(const Buckets& buckets, std::int64_t frame) {
    static const std::vector<const script::Action*> none;
    const auto it = buckets.find(frame);
    return it == buckets.end() ? none : it->second;
}

int run(const script::Script& s) {
    rt::HeadlessPlatform platform;
    PrintTrace trace;
    rt::Game game(rooms::app_catalogue(), platform, s.seed.value_or(std::random_device{}()),
                  &trace);
    const Buckets buckets = by_frame(s);
    double x = 0;  // a release lifts the finger where it last was
    double y = 0;
    game.set_after_step([&] {
        for (const script::Action* a : lines_of(buckets, game.frame())) {
            if (a->kind == script::Action::Kind::go_to) {
                game.goto_room(a->name);
            } else if (a->kind == script::Action::Kind::dump) {
                dump(game, a->name);
            }
        }
    });
    game.start();
    while (game.frame() < s.run_to && !game.ended()) {
        std::vector<rt::PointerEvent> input;
        for (const script::Action* a : lines_of(buckets, game.frame() + 1)) {
            using Kind = script::Action::Kind;
            if (a->kind == Kind::press || a->kind == Kind::move || a->kind == Kind::release) {
                const auto kind = a->kind == Kind::press  ? rt::PointerEvent::Kind::press
                                  : a->kind == Kind::move ? rt::PointerEvent::Kind::move
                                                          : rt::PointerEvent::Kind::release;
                if (a->kind != Kind::release) {
                    x = a->x;
                    y = a->y;
                }
                input.push_back({kind, x, y});
            }
        }
        game.step_frame(input);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: replay SCRIPT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "replay: cannot read " << argv[1] << "\n";
        return 2;
    }
    try {
        return run(script::parse(in));
    } catch (const script::ScriptError& e) {
        std::cerr << "replay: " << argv[1] << ": " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "replay: " << e.what() << "\n";
        return 1;
    }
}
