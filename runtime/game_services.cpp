/*
 * Passes sound, system and drawing requests on to the mixer and the platform, noting sound and
 * system calls in the trace first. It also keeps held_, the pictures the current room can draw:
 * rebuilt when a room starts, added to when an instance is made between frames, and sent to the
 * renderer by hold(). draw_picture() compares each drawing with held_, which has no size until a
 * room has started, so start() must come before any drawing.
 */
#include <algorithm>
#include <functional>

#include "runtime/game.h"
#include "runtime/name_index.h"

// What handlers reach of the platform through the world: sound, system services, drawing.
namespace rt {

const Sound* Game::sound(std::string_view name) const {
    const int index = lookup(tables_->sound_ids, name);
    return index < 0 ? nullptr : &catalogue_.sounds[static_cast<std::size_t>(index)];
}

const Sound* Game::sound_at(int place) const {
    // Unlike play() and stop(), a place out of range is answered with null and not reported.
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
    // The trace keeps what was asked for, whatever the mixer then does with it.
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
    // The flag lets only the first call through, so the end is recorded and passed on once; it is
    // also what stops step_frame().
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
    const int index = lookup(tables_->picture_ids, name);
    return index < 0 ? nullptr : &catalogue_.pictures[static_cast<std::size_t>(index)];
}

// What the room can draw, and what the long-lived instances that it keeps can draw in it
// (their pictures of the moment included), told to the renderer before the room starts.
void Game::hold_room_pictures() {
    std::vector<int> shown = tables_->room_pictures.of_room(room_);
    for (const auto& inst : instances_) {
        // When a room change gets here, only persistent instances are left from the last room, and
        // the new room's placements are not made yet.
        if (inst->alive_ && inst->persistent_) {
            const std::vector<int> kept = tables_->room_pictures.of_type(inst->type_id_, room_);
            shown.insert(shown.end(), kept.begin(), kept.end());
            // A handler may have given the instance a picture its type's list does not name.
            // Repeats do no harm, as hold() only sets marks, and it skips a place of -1.
            if (inst->picture != nullptr) {
                shown.push_back(picture_place(*inst->picture));
            }
        }
    }
    // Starting from zero drops the last room's pictures and lets a drawing reported there be
    // reported again in this room.
    held_.assign(catalogue_.pictures.size(), 0);
    reported_.assign(catalogue_.pictures.size(), 0);
    hold(shown);
}

// An instance made by hand between frames (by a test or a tool, not by the app's handlers)
// brings what it can draw into the room's pictures.
void Game::hold_made_by_hand(const Instance& inst) {
    std::vector<int> more = tables_->room_pictures.of_type(inst.type_id_, room_);
    if (inst.picture != nullptr) {
        more.push_back(picture_place(*inst.picture));
    }
    // The renderer is told only if something is new, so making many instances of one type by hand
    // sends the list once. held_ must already have its size from a room start.
    if (std::any_of(more.begin(), more.end(), [&](int place) {
            return place >= 0 && held_[static_cast<std::size_t>(place)] == 0;
        })) {
        hold(more);
    }
}

void Game::hold(const std::vector<int>& places) {
    for (const int place : places) {
        if (place >= 0) {
            held_[static_cast<std::size_t>(place)] = 1;
        }
    }
    // What the room shows as it starts first, then the rest.
    std::vector<char> listed(held_.size(), 0);
    std::vector<const Picture*> pictures;
    // Takes a picture only if it is held and not yet listed, so the two passes below cannot send
    // it twice. With 2, 5 and 7 held and 7, 2, 7 placed, the renderer gets 7, 2, 5.
    const auto add = [&](std::size_t place) {
        if (held_[place] != 0 && listed[place] == 0) {
            listed[place] = 1;
            pictures.push_back(&catalogue_.pictures[place]);
        }
    };
    for (const int place : tables_->room_pictures.placed_in(room_)) {
        add(static_cast<std::size_t>(place));
    }
    for (std::size_t place = 0; place < held_.size(); ++place) {
        add(place);
    }
    // This is the whole list, earlier pictures included, not just the ones added now. The pointers
    // lead into the catalogue, which lives as long as the game's tables.
    platform_.renderer().hold_pictures(pictures);
}

int Game::picture_place(const Picture& pic) const {
    const Picture* first = catalogue_.pictures.data();
    const Picture* end = first + catalogue_.pictures.size();
    // The picture is known by its address, so a copy of a listed one gives -1. std::less orders
    // pointers even when they belong to different arrays, where a plain < has no specified result.
    return std::less_equal<>{}(first, &pic) && std::less<>{}(&pic, end)
               ? static_cast<int>(&pic - first)
               : -1;
}

void Game::draw_picture(const Picture& pic, int frame, double x, double y, double xscale,
                        double yscale, double angle, Colour tint, double alpha) {
    const int place = picture_place(pic);
    if (place < 0) {
        // Reported at every such drawing, since a picture outside the list has no place in
        // reported_ to mark.
        report_error("picture " + pic.name + " drawn in " + room_name() +
                     " is not in the picture list");
    } else if (held_[static_cast<std::size_t>(place)] == 0 &&
               reported_[static_cast<std::size_t>(place)] == 0) {
        // Marked so that a drawing repeated each frame is reported once per room and does not
        // flood the trace.
        reported_[static_cast<std::size_t>(place)] = 1;
        report_error("picture " + pic.name + " drawn in " + room_name() +
                     " is not among the pictures the room can draw: name it in the drawing "
                     "type's draws, or the type that makes it in a creates");
    }
    // The drawing goes ahead in each case; the checks above only report.
    platform_.renderer().draw_picture(pic, frame, x, y, xscale, yscale, angle, tint, alpha);
}

}  // namespace rt
