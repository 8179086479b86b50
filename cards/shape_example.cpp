/*
 * Runs a shape example room as a chain of countdowns over the rows of shape_example_members(). The
 * controller matches the room's name against the table and creates the shape card, which speaks
 * and then creates its things one after another. The type list states the same links from the same
 * table, so a new row reaches both the behaviour and the declarations.
 */
#include "cards/shape_example.h"

#include <memory>

#include "cards/card_names.h"
#include "kit/append.h"
#include "kit/cards/card_sets.h"
#include "runtime/family.h"
#include "runtime/world.h"

namespace cards {

namespace {
constexpr int priority = 1;
}  // namespace

void ShapeExampleController::on_create() {
    set_countdown(0, delay);
}

void ShapeExampleController::on_countdown(int index) {
    if (index != 0) {
        return;
    }
    for (const ShapeExampleMember& m : shape_example_members()) {
        if (m.room == game().room_name()) {
            game().create(m.name, card_x, card_y, 0);
        }
    }
}

void ShapeExampleCard::created() {
    set_countdown(0, first_voice);
}

// Countdown 0 says the shape; countdown k (1 to 3) brings thing k and arms the next, if
// there is one.
void ShapeExampleCard::on_countdown(int index) {
    if (index == 0) {
        game().play(member_.sound, priority);
    } else {
        // Things count from 0 but their countdowns from 1, because countdown 0 belongs to the
        // voice.
        const ExampleThing& thing = member_.things[static_cast<std::size_t>(index - 1)];
        game().create(thing.card->name, thing.x, thing_y, 0);
    }
    // With three things, countdowns 0, 1 and 2 each arm the next and 3 does not, so the things
    // come 108, 208 and 308 frames after the card; the rhombus, with two, ends at 208.
    if (static_cast<std::size_t>(index) < member_.things.size()) {
        set_countdown(index + 1, thing_delay);
    }
}

// Stopping first keeps a quick second release from laying the word over itself.
void ShapeExampleCard::released() {
    game().stop(member_.sound);
    game().play(member_.sound, priority);
}

// Cuts the word off if the room ends while it is still being said.
void ShapeExampleCard::on_room_end() {
    game().stop(member_.sound);
}

std::vector<rt::ObjectType> shape_example_types() {
    // The controller makes its own room's shape card only.
    const auto card_of_room = [](std::string_view room) {
        std::vector<std::string> cards;
        for (const ShapeExampleMember& m : shape_example_members()) {
            if (m.room == room) cards.push_back(m.name);
        }
        return cards;
    };
    std::vector<rt::ObjectType> types{
        rt::plain_type<ShapeExampleController>(obj_shapes_example_ctrl,
                                               {.creates_in = card_of_room}),
        rt::plain_type<ShapeExamplePanel>(obj_shapes_example_bg_front,
                                          {.picture = "spr_shapes_example_bg_front"}),
    };
    for (rt::ObjectType& type : rt::family_types<ShapeExampleCard>(
             shape_example_members(), [](const ShapeExampleMember& m) {
                 std::vector<std::string> things;
                 for (const ExampleThing& thing : m.things) things.push_back(thing.card->name);
                 return rt::ObjectType{
                     .picture = m.picture.name, .sounds = {m.sound}, .creates = things};
             })) {
        types.push_back(std::move(type));
    }
    kit::append(types, kit::cards::card_types(example_things()));
    return types;
}

}  // namespace cards
