#include <memory>

#include "kit/room_jump.h"
#include "kit/shared_names.h"
#include "runtime/family.h"
#include "tapgames/patterns/answer_button.h"
#include "tapgames/patterns/parts.h"
#include "tapgames/patterns/pattern_controller.h"
#include "tapgames/patterns/question_mark.h"

namespace tapgames {

namespace {

// What a controller lays out in one room of its chain: the cards of its row's top row (the
// missing one comes with its button) and the row's answer buttons; none outside the chain.
std::vector<std::string> laid_out(const PatternVariant& variant, std::string_view room) {
    std::vector<std::string> types;
    if (const PatternRow* row = row_of(variant, room)) {
        for (int k = 0; k < 3; ++k) types.push_back(variant.card(row->first + k));
        for (const int item : row->buttons) types.push_back(variant.button(item));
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
    std::vector<rt::ObjectType> types = kit::cards::card_types(number_tiles());
    for (auto& t :
         rt::family_types<AnswerButton>(answer_buttons(), [](const AnswerButtonMember& m) {
             return rt::ObjectType{.picture = m.picture.name,
                                   .collides_with = {m.variant->wall},
                                   .sounds = {m.voice, kit::snd_no},
                                   .creates = {m.card, m.variant->next_room.name}};
         })) {
        types.push_back(std::move(t));
    }
    for (const PatternVariant& v : pattern_variants()) {
        types.push_back(variant_type<PatternController>(
            v.controller, v,
            {.sounds = {prompt_sound},
             .creates = {v.close_button, v.question_mark},
             .creates_in = [&v](std::string_view room) { return laid_out(v, room); }}));
        types.push_back(variant_type<QuestionMark>(
            v.question_mark, v, {.picture = v.question_mark_picture, .creates = {v.wall}}));
        types.push_back(rt::plain_type<BounceWall>(v.wall, {.picture = wall_picture}));
        types.push_back(kit::room_jump_type(v.next_room));
    }
    return types;
}

}  // namespace tapgames
