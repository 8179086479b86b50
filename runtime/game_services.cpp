#include "runtime/game.h"
#include "runtime/name_index.h"

// What handlers reach of the platform through the world: sound, system services, drawing.
namespace rt {

const Sound* Game::sound(std::string_view name) const {
    const int index = lookup(sound_ids_, name);
    return index < 0 ? nullptr : &catalogue_.sounds[static_cast<std::size_t>(index)];
}

const Sound* Game::sound_at(int place) const {
    if (place < 0 || place >= static_cast<int>(catalogue_.sounds.size())) {
        return nullptr;
    }
    return &catalogue_.sounds[static_cast<std::size_t>(place)];
}

void Game::play(std::string_view name, int priority) {
    const Sound* s = sound(name);
    if (s == nullptr) {
        report_error("no sound named " + std::string(name));
        return;
    }
    record("play", s->name, priority);
    mixer_.play(*s, priority);
}

void Game::stop(std::string_view name) {
    const Sound* s = sound(name);
    if (s == nullptr) {
        report_error("no sound named " + std::string(name));
        return;
    }
    record("stop", s->name);
    mixer_.stop(*s);
}

void Game::stop_all() {
    record("stopall", "");
    mixer_.stop_all();
}

// System ----------------------------------------------------------------------------------

void Game::open_url(const std::string& address) {
    record("open", address);
    platform_.system().open_url(address);
}

void Game::share(const std::string& text) {
    record("share", text);
    platform_.system().share(text);
}

void Game::end_app() {
    if (!ended_) {
        ended_ = true;
        record("end", "");
        platform_.system().end_app();
    }
}

void Game::debug(const std::string& line) {
    record("debug", line);
    platform_.system().debug(line);
}

// Drawing ---------------------------------------------------------------------------------

const Picture* Game::picture(std::string_view name) const {
    const int index = lookup(picture_ids_, name);
    return index < 0 ? nullptr : &catalogue_.pictures[static_cast<std::size_t>(index)];
}

void Game::draw_picture(const Picture& pic, int frame, double x, double y, double xscale,
                        double yscale, double angle, Colour tint, double alpha) {
    platform_.renderer().draw_picture(pic, frame, x, y, xscale, yscale, angle, tint, alpha);
}

}  // namespace rt
