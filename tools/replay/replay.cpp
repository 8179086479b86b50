// replay SCRIPT: runs the app headless from its first room and prints one line per event.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>

#include "rooms/app_catalogue.h"
#include "runtime/game.h"
#include "runtime/headless/headless_platform.h"
#include "tools/script/script.h"

namespace {

// A number with at most four decimals and no trailing zeros.
std::string number(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", value);
    std::string s = buf;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') {
        s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

class PrintTrace final : public rt::Trace {
public:
    void record(rt::TraceEvent e) override {
        std::cout << e.frame << ' ' << e.kind;
        if (e.kind == "play") {
            std::cout << ' ' << e.text << ' ' << e.priority;
        } else if (!e.text.empty()) {
            std::cout << ' ' << e.text;
        }
        std::cout << '\n';
    }
};

void dump(const rt::Game& game, const std::string& type) {
    for (const rt::Instance* inst : game.all(type)) {
        std::cout << game.frame() << " inst " << inst->type().name << ' ' << inst->id() << ' '
                  << number(inst->x) << ' ' << number(inst->y) << ' ' << number(inst->xscale) << ' '
                  << number(inst->yscale) << ' ' << number(inst->angle) << ' '
                  << number(inst->depth) << ' ' << inst->frame << '\n';
    }
}

int run(const script::Script& s) {
    rt::HeadlessPlatform platform;
    PrintTrace trace;
    rt::Game game(rooms::app_catalogue(), platform, s.seed.value_or(std::random_device{}()),
                  &trace);
    std::size_t next = 0;
    double x = 0;  // a release lifts the finger where it last was
    double y = 0;
    game.set_after_step([&] {
        for (const script::Action& a : s.actions) {
            if (a.frame != game.frame()) {
                continue;
            }
            if (a.kind == script::Action::Kind::go_to) {
                game.goto_room(a.name);
            } else if (a.kind == script::Action::Kind::dump) {
                dump(game, a.name);
            }
        }
    });
    game.start();
    while (game.frame() < s.run_to && !game.ended()) {
        const std::int64_t frame = game.frame() + 1;
        std::vector<rt::PointerEvent> input;
        for (; next < s.actions.size() && s.actions[next].frame <= frame; ++next) {
            const script::Action& a = s.actions[next];
            using Kind = script::Action::Kind;
            if (a.kind == Kind::press || a.kind == Kind::move || a.kind == Kind::release) {
                const auto kind = a.kind == Kind::press  ? rt::PointerEvent::Kind::press
                                  : a.kind == Kind::move ? rt::PointerEvent::Kind::move
                                                         : rt::PointerEvent::Kind::release;
                if (a.kind != Kind::release) {
                    x = a.x;
                    y = a.y;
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
