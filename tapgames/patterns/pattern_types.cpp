#include <memory>

#include "runtime/family.h"
#include "shell/room_jump.h"
#include "tapgames/patterns/answer_button.h"
#include "tapgames/patterns/parts.h"
#include "tapgames/patterns/pattern_controller.h"
#include "tapgames/patterns/question_mark.h"

namespace tapgames {

namespace {

// Everything a controller may lay out in a room of its chain, and its close button.
std::vector<std::string> laid_out(const PatternVariant& variant) {
    std::vector<std::string> types{variant.close_button, variant.question_mark};
    for (int item = variant.first_item; item <= variant.last_item; ++item) {
        types.push_back(variant.card(item));
        types.push_back(variant.button(item));
    }
    return types;
}

// A type of one behaviour over its variant.
template <class Behaviour>
rt::ObjectType variant_type(const std::string& name, const PatternVariant& variant,
                            rt::ObjectType type = {}) {
    type.name = name;
    type.make = [&variant] { return std::make_unique<Behaviour>(variant); };
    return type;
}

}  // namespace

std::vector<rt::ObjectType> PatternParts::types() {
    std::vector<rt::ObjectType> types;
    for (const cards::CardMember& tile : number_tiles()) types.push_back(cards::card_type(tile));
    for (auto& t :
         rt::family_types<AnswerButton>(answer_buttons(), [](const AnswerButtonMember& m) {
             return rt::ObjectType{.picture = m.picture.name,
                                   .collides_with = {m.variant->wall},
                                   .sounds = {m.voice, "snd_no"},
                                   .creates = {m.card, m.variant->next_room.name}};
         })) {
        types.push_back(std::move(t));
    }
    for (const PatternVariant& v : pattern_variants()) {
        types.push_back(variant_type<PatternController>(
            v.controller, v, {.sounds = {prompt_sound}, .creates = laid_out(v)}));
        types.push_back(variant_type<QuestionMark>(
            v.question_mark, v, {.picture = v.question_mark_picture, .creates = {v.wall}}));
        types.push_back(rt::plain_type<BounceWall>(v.wall, {.picture = wall_picture}));
        types.push_back({.name = v.next_room.name,
                         .make = [&v] { return std::make_unique<shell::RoomJump>(v.next_room); }});
    }
    return types;
}

}  // namespace tapgames
