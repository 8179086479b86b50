#pragma once

#include <string>
#include <vector>

#include "kit/cards/talking_card.h"
#include "kit/press_growth.h"
#include "runtime/object_type.h"

namespace cards {

// A thing that a shape example card brings, and where it stands.
struct ExampleThing {
    const kit::cards::CardMember* card;  // a growing card
    double x;
};

// One shape example room: its shape card with the card's sound, the words the voice says
// and its picture, and its things in the order they come.
struct ShapeExampleMember {
    std::string room;
    std::string name;
    std::string sound;
    std::string words;
    rt::Picture picture;
    std::vector<ExampleThing> things;
};

const std::vector<ShapeExampleMember>& shape_example_members();
// The example things, growing cards, in table order.
const std::vector<kit::cards::CardMember>& example_things();

// obj_shapes_example_ctrl: 5 frames after its room starts it creates that room's shape
// example card; in a room outside the table it creates nothing.
class ShapeExampleController final : public rt::Instance {
public:
    static constexpr int delay = 5;
    static constexpr double card_x = 960;
    static constexpr double card_y = 250;

    void on_create() override;
    void on_countdown(int index) override;
};

// A shape example card says its shape 8 frames after it comes, then brings its things
// 100 frames apart; a release over it says the shape again at once.
class ShapeExampleCard final : public kit::GrowsWhilePressed {
public:
    static constexpr int first_voice = 8;
    static constexpr int thing_delay = 100;
    static constexpr double thing_y = 700;

    explicit ShapeExampleCard(const ShapeExampleMember& member) : member_(member) {}

    void on_countdown(int index) override;
    void on_room_end() override;

private:
    void created() override;
    void released() override;

    const ShapeExampleMember& member_;
};

// obj_shapes_example_bg_front: the panel behind the shape and its things.
class ShapeExamplePanel final : public rt::Instance {
public:
    void on_create() override { depth = 1; }
};

// The controller, the panel, the eight shape example cards and their things.
std::vector<rt::ObjectType> shape_example_types();

}  // namespace cards
