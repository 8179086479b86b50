/*
 * Drives the game frame by frame and moves it from room to room. start() enters room 0; after that
 * step_frame() runs its phases in a fixed order, and handlers run inside them through handle().
 * Handlers may add to the instance list while a phase walks it, and a destroyed instance is only
 * marked dead, so references stay good until compact() erases the dead between phases. A handler's
 * request for another room waits in pending_room_ until the frame has been drawn.
 */
#include "runtime/game.h"

#include <algorithm>

#include "runtime/name_index.h"

namespace rt {

Game::Game(Catalogue catalogue, Platform& platform, std::uint64_t seed, Trace* trace)
    : Game(std::make_unique<const GameTables>(
               std::make_shared<const Catalogue>(std::move(catalogue))),
           platform, seed, trace) {}

// tables_ is declared first in the class, so it is built before catalogue_ and creations_, which
// refer into it, and is destroyed after them. Keep that order of fields.
Game::Game(std::unique_ptr<const GameTables> tables, Platform& platform, std::uint64_t seed,
           Trace* trace)
    : tables_(std::move(tables)),
      catalogue_(tables_->catalogue),
      creations_(catalogue_, tables_->type_ids, tables_->creations),
      platform_(platform),
      trace_(trace),
      ads_(platform.ads(), [this](const std::string& op) { record("ad", op); }),
      mixer_(platform.audio()),
      random_(seed),
      live_count_(catalogue_.objects.size(), 0) {}

Game::~Game() = default;

void Game::record(const std::string& kind, const std::string& text, int priority) {
    if (trace_ != nullptr) {
        trace_->record(TraceEvent{frame_, kind, text, priority});
    }
}

void Game::report_error(const std::string& text) {
    record("error", text);
    platform_.system().debug("error: " + text);
}

void Game::start() {
    // Tells spawn() that these instances belong to the room, whose pictures are held already, so
    // it need not add theirs one by one.
    in_frame_ = true;
    start_room(0);
    in_frame_ = false;
}

void Game::step_frame(std::span<const PointerEvent> input) {
    // end_app() only sets the flag, so the frame in which a handler calls it still runs to its
    // end; from the next call on, frame_ stands still.
    if (ended_) {
        return;
    }
    in_frame_ = true;
    ++frame_;
    deliver_ad_answers();
    run_countdowns();
    run_pointer(input);
    run_steps();
    if (after_step_) {
        after_step_();
    }
    run_motion_and_collisions();
    run_drawing();
    // Changing here lets the old room finish its steps and drawing. The new room's instances take
    // their first step and are first drawn in the next frame.
    if (pending_room_ >= 0) {
        change_room();
    }
    mixer_.end_frame(frame_);
    compact();
    in_frame_ = false;
}

void Game::deliver_ad_answers() {
    for (const AdAnswer& answer : ads_.poll(frame_)) {
        // The size is read again on each pass, so an instance made by one of these handlers gets
        // the same answer too.
        for (std::size_t i = 0; i < instances_.size(); ++i) {
            if (instances_[i]->alive_) {
                handle(*instances_[i], &Instance::on_ad_answer, answer);
            }
        }
    }
}

void Game::run_countdowns() {
    for (std::size_t i = 0; i < instances_.size(); ++i) {
        // Refers to the instance, not to its slot in the list, so it stays good when a handler's
        // creation makes the vector grow.
        Instance& inst = *instances_[i];
        for (std::size_t k = 0; k < inst.fires_at_.size() && inst.alive_; ++k) {
            if (inst.fires_at_[k] == frame_) {
                // Cleared before the handler runs, so that the handler can set the same countdown
                // again; clearing afterwards would wipe the new value.
                inst.fires_at_[k] = -1;
                handle(inst, &Instance::on_countdown, static_cast<int>(k));
            }
        }
    }
}

void Game::run_steps() {
    // A parent's handler runs before the child's own inside on_step; one created here steps
    // later in this same phase.
    for (std::size_t i = 0; i < instances_.size(); ++i) {
        if (instances_[i]->alive_) {
            handle(*instances_[i], &Instance::on_step);
        }
    }
}

void Game::run_motion_and_collisions() {
    // Everything moves before any collision is tested, so no test sees one instance moved and
    // another not yet.
    for (const auto& inst : instances_) {
        if (inst->alive_) {
            inst->y += inst->vspeed;
        }
    }
    for (std::size_t i = 0; i < instances_.size(); ++i) {
        for (const TypeId target :
             tables_->collision_types[static_cast<std::size_t>(instances_[i]->type_id_)]) {
            // Aliveness is tested again for every pair because a handler may destroy either side.
            // Each instance looks only for its own type's targets: if two types name each other,
            // both instances get a call, each in its own turn.
            for (std::size_t j = 0; j < instances_.size() && instances_[i]->alive_; ++j) {
                Instance& other = *instances_[j];
                if (i != j && other.alive_ && is_a(other.type_id_, target) &&
                    overlap(*instances_[i], other)) {
                    handle(*instances_[i], &Instance::on_collision, other);
                }
            }
        }
    }
    const Box room{0, 0, static_cast<double>(room_width()), static_cast<double>(room_height())};
    for (std::size_t i = 0; i < instances_.size(); ++i) {
        Instance& inst = *instances_[i];
        if (!inst.alive_) {
            continue;
        }
        // An instance without a hit box counts as the single point at its position.
        const auto box = hit_box(inst).value_or(Box{inst.x, inst.y, inst.x, inst.y});
        const bool outside = !boxes_overlap(box, room);
        // The handler runs on the way out only. Inside at frame 9, outside from 10 to 12, inside
        // at 13 and outside at 14 gives calls at 10 and 14.
        if (outside && !inst.was_outside_) {
            inst.was_outside_ = true;
            handle(inst, &Instance::on_outside_room);
        } else {
            inst.was_outside_ = outside;
        }
    }
}

void Game::run_drawing() {
    Renderer& out = platform_.renderer();
    out.begin_frame();
    // A separate list, so that sorting leaves the instance order alone. An instance created by a
    // draw handler is first drawn in the next frame, and a depth changed while drawing counts from
    // then too.
    std::vector<Instance*> order;
    order.reserve(instances_.size());
    for (const auto& inst : instances_) {
        if (inst->alive_) {
            order.push_back(inst.get());
        }
    }
    // Back to front: higher depth first, ties in instance order.
    std::stable_sort(order.begin(), order.end(),
                     [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    for (Instance* inst : order) {
        if (inst->alive_) {
            handle(*inst, &Instance::on_draw);
        }
    }
    // A draw handler may have left another blend mode set, and the ads are drawn after all of
    // them.
    out.set_blend(BlendMode::normal);
    ads_.draw(out, room_width(), room_height());
    out.end_frame(room_width(), room_height());
}

void Game::compact() {
    // Erasing keeps the rest in order, which stepping, nth() and ties in depth depend on.
    std::erase_if(instances_, [](const std::unique_ptr<Instance>& inst) { return !inst->alive_; });
}

// Rooms -----------------------------------------------------------------------------------

int Game::room_index_of(std::string_view name) const {
    return lookup(tables_->room_ids, name);
}

void Game::goto_room(std::string_view name) {
    const int index = room_index_of(name);
    if (index < 0) {
        report_error("no room named " + std::string(name));
        return;
    }
    goto_room_index(index);
}

void Game::goto_room_index(int index) {
    if (index < 0 || index > last_room_index()) {
        report_error("no room at index " + std::to_string(index) + " (from " + room_name() + ")");
        return;
    }
    // The first request wins until change_room() takes it. From room 3, goto_next_room() and then
    // goto_previous_room() in one frame lead to room 4.
    if (pending_room_ < 0) {
        pending_room_ = index;
    }
}

void Game::change_room() {
    const int next = pending_room_;
    // Cleared before any handler runs, so a request made while one room ends or the next starts is
    // kept and carried out at the end of the following frame.
    pending_room_ = -1;
    // Fixed beforehand: what a room-end handler creates gets no room-end call itself.
    const std::size_t existing = instances_.size();
    for (std::size_t i = 0; i < existing; ++i) {
        if (instances_[i]->alive_) {
            handle(*instances_[i], &Instance::on_room_end);
        }
    }
    // The room's instances go without their destruction handlers.
    for (const auto& inst : instances_) {
        if (inst->alive_ && !inst->persistent_) {
            inst->alive_ = false;
            // destroy() is bypassed here, so the count must be lowered by hand, or count() would
            // go on including the old room's instances.
            --live_count_[static_cast<std::size_t>(inst->type_id_)];
        }
    }
    compact();
    start_room(next);
}

void Game::start_room(int index) {
    // Set before the rest, since the room's name, its pictures and the creation check all read
    // room_.
    room_ = index;
    record("room", room_name());
    hold_room_pictures();
    const RoomDef& room = catalogue_.rooms[static_cast<std::size_t>(index)];
    for (const Placement& placement : room.placements) {
        // A long-lived instance is made once: coming back to its room must not double it.
        const TypeId type = type_id(placement.type);
        // The match is exact, so a live child type does not stand in for the placed one. Two
        // persistent placements of one type give a single instance, as the first already counts
        // when the second is looked at.
        if (!placement.persistent || count(type, Match::exact) == 0) {
            spawn(type, placement.x, placement.y, placement.depth, &placement);
        }
    }
    // Room-start handlers wait until every placement is made, so they can find one another.
    // Persistent instances from the last room are called as well; those created by these handlers
    // are not.
    const std::size_t existing = instances_.size();
    for (std::size_t i = 0; i < existing; ++i) {
        if (instances_[i]->alive_) {
            handle(*instances_[i], &Instance::on_room_start);
        }
    }
}

}  // namespace rt
