/*
 * Creates, destroys and looks up instances in one list kept in creation order, in which dead ones
 * linger until the frame loop erases them. Creation by name or by place ends in the private
 * create(), which makes the creation check, and then in spawn(), which also serves room placements
 * directly. live_count_ must change together with alive_, because count() reads it instead of
 * walking the list. Queries treat an unknown type as one without instances, while creating one
 * reports an error.
 */
#include <algorithm>

#include "runtime/game.h"
#include "runtime/name_index.h"

// The world's instances: creating, destroying, counting and finding them, and where they
// are.
namespace rt {

TypeId Game::type_id(std::string_view name) const {
    return lookup(tables_->type_ids, name);
}

bool Game::is_a(TypeId type, TypeId base) const {
    if (type == base) {
        return true;
    }
    // `base` must be a known type here; callers turn away -1 first.
    const auto& family = tables_->descendants[static_cast<std::size_t>(base)];
    return std::find(family.begin(), family.end(), type) != family.end();
}

bool Game::matches(const Instance& instance, TypeId type, Match match) const {
    return instance.alive_ &&
           (match == Match::exact ? instance.type_id_ == type : is_a(instance.type_id_, type));
}

Instance* Game::spawn(TypeId type, double x, double y, double depth, const Placement* placement) {
    const ObjectType& def = catalogue_.objects[static_cast<std::size_t>(type)];
    std::unique_ptr<Instance> made = def.make();
    Instance* inst = made.get();
    // The constructor has already run without any of these fields, so work that needs the world,
    // the id or the position belongs in on_create.
    inst->world_ = this;
    inst->id_ = next_id_++;
    inst->type_id_ = type;
    inst->x = inst->xstart = x;
    inst->y = inst->ystart = y;
    inst->depth = depth;
    inst->picture = tables_->type_pictures[static_cast<std::size_t>(type)];
    if (placement != nullptr) {
        inst->xscale = placement->xscale;
        inst->yscale = placement->yscale;
        inst->angle = placement->angle;
        inst->frame = placement->frame;
        inst->persistent_ = placement->persistent;
        if (!placement->picture.empty()) {
            // A name that is not in the picture list leaves the instance with no picture.
            inst->picture = picture(placement->picture);
        }
    }
    // A type's own depth beats the caller's: with 5 in the type, asking for 0 still gives 5.
    if (def.depth) {
        inst->depth = *def.depth;
    }
    // Listed and counted before on_create runs, so the handler finds itself in count() and find(),
    // and whatever it creates comes after it in the list.
    instances_.push_back(std::move(made));
    ++live_count_[static_cast<std::size_t>(type)];
    if (!in_frame_) {
        hold_made_by_hand(*inst);
    }
    // The handler may destroy its own instance, so the pointer returned can be to a dead one; it
    // can be read until the next compact().
    handle(*inst, &Instance::on_create);
    return inst;
}

Instance* Game::create(std::string_view type, double x, double y, double depth) {
    const TypeId id = type_id(type);
    if (id < 0) {
        report_error("no object type named " + std::string(type));
        return nullptr;
    }
    return create(id, x, y, depth);
}

Instance* Game::create(TypeId type, double x, double y, double depth) {
    // What the room places is not a creation by a type.
    if (handling_ != nullptr) {
        // A creation the lists do not name is reported but still carried out.
        if (const std::string drift = creations_.check(handling_->type_id_, type, room_);
            !drift.empty()) {
            report_error(drift);
        }
    }
    return spawn(type, x, y, depth, nullptr);
}

Instance* Game::create_at_place(int place, double x, double y, double depth) {
    // The place is the type's index in the catalogue and becomes its TypeId unchanged. An entry
    // without a `make` cannot be built, so it is refused like a place out of range.
    if (place < 0 || place >= static_cast<int>(catalogue_.objects.size()) ||
        !catalogue_.objects[static_cast<std::size_t>(place)].make) {
        report_error("no object type at place " + std::to_string(place));
        return nullptr;
    }
    return create(static_cast<TypeId>(place), x, y, depth);
}

void Game::destroy(Instance& instance) {
    if (!instance.alive_) {
        return;
    }
    // Marked dead before on_destroy, so a second destroy(), even from that handler, does nothing,
    // and the searches no longer return the instance. Its memory stays until compact(), which
    // keeps the caller's reference good.
    instance.alive_ = false;
    --live_count_[static_cast<std::size_t>(instance.type_id_)];
    handle(instance, &Instance::on_destroy);
}

void Game::destroy_all(std::string_view type, Match match) {
    // all() returns a list of its own, so handlers may create or destroy meanwhile. An instance
    // they add is left alive, and one they have already destroyed is passed over by destroy().
    for (Instance* inst : all(type, match)) {
        destroy(*inst);
    }
}

int Game::count(TypeId type, Match match) const {
    if (type < 0) {
        return 0;
    }
    if (match == Match::exact) {
        return live_count_[static_cast<std::size_t>(type)];
    }
    int total = 0;
    // Relies on the descendants list naming the type itself too, since its own count is not added
    // separately.
    for (const TypeId t : tables_->descendants[static_cast<std::size_t>(type)]) {
        total += live_count_[static_cast<std::size_t>(t)];
    }
    return total;
}

int Game::count(std::string_view type, Match match) const {
    return count(type_id(type), match);
}

bool Game::exists(std::string_view type, Match match) const {
    return count(type, match) > 0;
}

Instance* Game::nth(std::string_view type, int n, Match match) const {
    const TypeId id = type_id(type);
    if (id < 0) {
        return nullptr;
    }
    for (const auto& inst : instances_) {
        // n goes down only on a match, as && stops before it otherwise. With matches at list
        // positions 0, 3 and 5, n = 1 returns the one at 3. A negative n finds nothing.
        if (matches(*inst, id, match) && n-- == 0) {
            return inst.get();
        }
    }
    return nullptr;
}

std::vector<Instance*> Game::all(std::string_view type, Match match) const {
    std::vector<Instance*> found;
    const TypeId id = type_id(type);
    if (id < 0) {
        return found;
    }
    for (const auto& inst : instances_) {
        if (matches(*inst, id, match)) {
            found.push_back(inst.get());
        }
    }
    return found;
}

Instance* Game::nearest(std::string_view type, double x, double y, Match match) const {
    Instance* best = nullptr;
    double best_d2 = 0;
    for (Instance* inst : all(type, match)) {
        // Squared distances order the same way as distances, so no root is needed. They are
        // measured between positions, not hit boxes, and an equal distance keeps the earlier
        // instance.
        const double d2 = (inst->x - x) * (inst->x - x) + (inst->y - y) * (inst->y - y);
        if (best == nullptr || d2 < best_d2) {
            best = inst;
            best_d2 = d2;
        }
    }
    return best;
}

Instance* Game::find(int id) const {
    for (const auto& inst : instances_) {
        // An id belongs to one instance, so the search can stop here even if that one is dead.
        if (inst->id_ == id) {
            return inst->alive_ ? inst.get() : nullptr;
        }
    }
    return nullptr;
}

// Geometry --------------------------------------------------------------------------------

bool Game::place_meeting(const Instance& instance, double x, double y,
                         std::string_view type) const {
    // Tests the instance as if it stood at x, y without moving it; the others are tested where
    // they are now.
    const auto box = hit_box_at(instance, x, y);
    if (!box) {
        return false;
    }
    for (Instance* other : all(type)) {
        const auto ob = hit_box(*other);
        // The instance may be of the searched type itself and must not meet its own box. Those
        // without a hit box never meet anything.
        if (other != &instance && ob && boxes_overlap(*box, *ob)) {
            return true;
        }
    }
    return false;
}

bool Game::point_on_type(double px, double py, std::string_view type,
                         const Instance* except) const {
    for (Instance* other : all(type)) {
        if (other != except && point_in_instance(*other, px, py)) {
            return true;
        }
    }
    return false;
}

}  // namespace rt
