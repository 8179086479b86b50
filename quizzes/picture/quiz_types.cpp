/*
 * Builds the object types of the picture quizzes, one for each row of the member tables, by
 * handing a table to rt::family_types with the behaviour class its rows share. A lambda turns each
 * row into the type's picture, sounds, depth and the types it may create. The colour quiz's
 * controller is the exception: a single plain type stands in all its rooms, so its prompt and
 * answers are looked up by room name.
 */
#include "kit/pinned_places.h"
#include "quizzes/picture/parts.h"
#include "quizzes/picture/quiz_cards.h"
#include "quizzes/picture/quiz_objects.h"
#include "runtime/family.h"

namespace quizzes {

namespace {

// The sounds belong to the kind, not to the card, so each type gets its own copy of the same list.
// Behaviour must be the class that suits `kind`; nothing here checks the pair.
template <class Behaviour>
void add_cards(std::vector<rt::ObjectType>& types, CardKind kind, std::vector<std::string> sounds) {
    for (rt::ObjectType& t :
         rt::family_types<Behaviour>(cards_of_kind(kind), [&](const QuizCard& c) {
             return rt::ObjectType{.picture = c.picture, .sounds = sounds, .depth = 0.0};
         })) {
        types.push_back(std::move(t));
    }
}

}  // namespace

std::vector<rt::ObjectType> QuizParts::types() {
    std::vector<rt::ObjectType> types;
    for (rt::ObjectType& t :
         rt::family_types<QuizController>(controller_members(), [](const ControllerMember& m) {
             return rt::ObjectType{.depth = 0.0, .creates = m.creates};
         })) {
        types.push_back(std::move(t));
    }
    // The colour quiz's controller lays out its own room's prompt and answers only.
    const auto colour_room_types = [](std::string_view room) {
        std::vector<std::string> names;
        for (const ColourRoom& r : colour_rooms()) {
            // A room with one row gives four names, its prompt and three answers; a name that
            // matches no row gives an empty list.
            if (r.room != room) continue;
            names.push_back(r.asked->prompt);
            for (const std::string& answer : r.answers) names.push_back(answer);
        }
        return names;
    };
    types.push_back(rt::plain_type<ColourQuizController>(
        colour_controller,
        {.depth = 0.0, .creates = {colour_close}, .creates_in = colour_room_types}));
    for (rt::ObjectType& t :
         rt::family_types<Question>(question_members(), [](const QuestionMember& m) {
             return rt::ObjectType{.picture = listen_picture,
                                   .sounds = {prompt_sound, m.voice},
                                   .depth = 0.0,
                                   .creates = m.creates};
         })) {
        types.push_back(std::move(t));
    }
    add_cards<SpinRightCard>(types, CardKind::spin_right, kit::sounds_at(spin_praise));
    add_cards<BobRightCard>(types, CardKind::bob_right, kit::sounds_at(bob_praise));
    add_cards<ShakeWrongCard>(types, CardKind::shake_wrong, {no_sound});
    add_cards<BobWrongCard>(types, CardKind::bob_wrong, kit::sounds_at(bob_try_again));
    add_cards<TiltWrongCard>(types, CardKind::tilt_wrong, {no_sound});
    return types;
}

}  // namespace quizzes
