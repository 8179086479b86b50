/*
 * Turns the quiz tables into the flat lists that cards, questions and controllers work from. Names
 * are gathered first (rooms, wrong cards, question pools), then combined with each quiz's first
 * place in the object list. The object runs and the random picks rely on the same item order, so
 * reordering a table shifts both. The card, question and controller lists are built on first use
 * and kept, because the objects hold references into them.
 */
#include <algorithm>

#include "kit/room_kit.h"
#include "quizzes/picture/parts.h"
#include "quizzes/picture/quiz_tables.h"

namespace quizzes {

std::vector<const Quiz*> three_choice_quizzes() {
    return {&number_quiz(), &alphabet_quiz(), &fruit_vegetable_quiz()};
}

std::vector<std::string> quiz_rooms(const Quiz& quiz) {
    std::vector<std::string> names;
    for (int i = 0; i < static_cast<int>(quiz.items.size()); ++i) {
        // numbered_room takes the index from 0, while the plain form adds the 1 itself: the
        // alphabet's index 0 gives rm_quiz_alpha_1.
        names.push_back(quiz.two_digit_rooms ? kit::numbered_room(quiz.room_prefix, i)
                                             : quiz.room_prefix + std::to_string(i + 1));
    }
    return names;
}

std::vector<std::string> wrong_cards(const Quiz& quiz) {
    std::vector<std::string> names;
    for (const QuizItem& item : quiz.items) {
        // Skipping an item closes the gap, so a name's index here equals its item's index only
        // while the item without a wrong card comes last. The number quiz keeps to this: 100 has
        // none, and the other 99 take places 194 to 292.
        if (!item.wrong_card.empty()) names.push_back(item.wrong_card);
    }
    return names;
}

std::vector<std::string> question_pool(const Quiz& quiz) {
    std::vector<std::string> names;
    // Comparing k + 1 with the size, not k with the size less 1, keeps an empty quiz from wrapping
    // round below zero.
    for (std::size_t k = 0; k + 1 < quiz.items.size(); ++k) names.push_back(quiz.items[k].question);
    return names;
}

namespace {

// The right and the wrong cards of every quiz, by kind: the three-choice quizzes' in item
// order, then the colour quiz's answers room by room.
std::vector<std::vector<QuizCard>> cards_by_kind() {
    // One list per CardKind, indexed by the kind's value without a bounds check, so a further kind
    // needs a larger count here.
    std::vector<std::vector<QuizCard>> by_kind(5);
    const auto of = [&](CardKind kind) -> std::vector<QuizCard>& {
        return by_kind[static_cast<std::size_t>(kind)];
    };
    for (const Quiz* quiz : three_choice_quizzes()) {
        const std::string first_room = quiz_rooms(*quiz).front();
        for (const QuizItem& item : quiz->items) {
            // Compares addresses, so item must stay a reference into the table; a copy would never
            // match and the last right card would lose its way back to the first room.
            const bool wraps = &item == &quiz->items.back();
            of(quiz->right_kind)
                .push_back({item.right_card, item.picture, wraps ? first_room : ""});
            if (!item.wrong_card.empty()) {
                of(quiz->wrong_kind).push_back({item.wrong_card, item.picture, ""});
            }
        }
    }
    const std::string first_room = colour_rooms().front().room;
    for (const ColourRoom& room : colour_rooms()) {
        const auto colours = slot_colours(room);
        for (std::size_t s = 0; s < slots.size(); ++s) {
            const bool right = slots[s] == room.right;
            // A wrong answer leads nowhere, so the last room's right card alone gets a room name:
            // obj_quiz_yellow_5, in the middle slot.
            const bool wraps = right && &room == &colour_rooms().back();
            const QuizCard card{room.answers[s], colour_picture(*colours[s], room.shown),
                                wraps ? first_room : ""};
            of(right ? CardKind::spin_right : CardKind::shake_wrong).push_back(card);
        }
    }
    return by_kind;
}

}  // namespace

const std::vector<QuizCard>& cards_of_kind(CardKind kind) {
    static const std::vector<std::vector<QuizCard>> by_kind = cards_by_kind();
    return by_kind[static_cast<std::size_t>(kind)];
}

// Every question of the three-choice quizzes in item order, then the colour prompts, which
// say their word at priority 0 and lay out nothing (the colour quiz's controller does).
const std::vector<QuestionMember>& question_members() {
    static const std::vector<QuestionMember> members = [] {
        std::vector<QuestionMember> out;
        for (const Quiz* quiz : three_choice_quizzes()) {
            const std::vector<std::string> wrong = wrong_cards(*quiz);
            const int count = static_cast<int>(wrong.size());
            for (std::size_t k = 0; k < quiz->items.size(); ++k) {
                const QuizItem& item = quiz->items[k];
                const bool brings_close = quiz->last_brings_close && k + 1 == quiz->items.size();
                // own_wrong is the item's index, which pick_wrong steps over. For number 5 it is
                // 4: a draw of 4 becomes 5, place 199, the wrong card of 6. For 100 it is unset,
                // and all 99 wrong cards can be drawn.
                QuestionMember m{.name = item.question,
                                 .voice = item.voice,
                                 .priority = 1,
                                 .voice_delay = quiz->voice_delay,
                                 .reseeds = true,
                                 .close = brings_close ? quiz->close : "",
                                 .right_card = item.right_card,
                                 .right_slot = item.slot,
                                 .wrong_first = quiz->wrong_first,
                                 .wrong_count = count,
                                 .own_wrong = item.wrong_card.empty()
                                                  ? std::nullopt
                                                  : std::optional<int>(static_cast<int>(k))};
                // Names what the question may create: its right card, each wrong card but its own,
                // and the close button if it brings one. Keep this in step with Question's
                // on_create and lay_out.
                m.creates.push_back(item.right_card);
                for (const std::string& w : wrong) {
                    if (w != item.wrong_card) m.creates.push_back(w);
                }
                if (brings_close) m.creates.push_back(quiz->close);
                out.push_back(std::move(m));
            }
        }
        for (const QuizColour& c : quiz_colours()) {
            out.push_back({.name = c.prompt,
                           .voice = c.word,
                           .priority = 0,
                           .voice_delay = 30,
                           .reseeds = false});
        }
        return out;
    }();
    return members;
}

const std::vector<ControllerMember>& controller_members() {
    static const std::vector<ControllerMember> members = [] {
        std::vector<ControllerMember> out;
        for (const Quiz* quiz : three_choice_quizzes()) {
            std::vector<std::string> creates = question_pool(*quiz);
            creates.push_back(quiz->close);
            // The count comes from a fresh pool because creates already includes the close button:
            // for the number quiz 99 questions, not 100 names.
            out.push_back({quiz->controller, quiz->close, quiz->pool_first,
                           static_cast<int>(question_pool(*quiz).size()), std::move(creates)});
        }
        return out;
    }();
    return members;
}

// The quizzes' runs hold their wrong cards in item order and their question pools: every
// question but the last one's, whose right card leads back to the quiz's first room.
std::vector<kit::PinnedRun> QuizParts::object_runs() {
    // Places are computed as first place plus index, so each run must keep its start and order.
    // The alphabet's 26 wrong cards fill 1447 to 1472 and its pool follows at 1473; one more wrong
    // card would run into the pool.
    return {
        kit::pinned(number_quiz().wrong_first, wrong_cards(number_quiz()),
                    "the number quiz's wrong cards"),
        kit::pinned(number_quiz().pool_first, question_pool(number_quiz()),
                    "the number quiz's questions"),
        kit::pinned(alphabet_quiz().wrong_first, wrong_cards(alphabet_quiz()),
                    "the alphabet quiz's wrong cards"),
        kit::pinned(alphabet_quiz().pool_first, question_pool(alphabet_quiz()),
                    "the alphabet quiz's questions"),
        kit::pinned(fruit_vegetable_quiz().wrong_first, wrong_cards(fruit_vegetable_quiz()),
                    "the fruit and vegetable quiz's wrong cards"),
        kit::pinned(fruit_vegetable_quiz().pool_first, question_pool(fruit_vegetable_quiz()),
                    "the fruit and vegetable quiz's questions"),
    };
}

}  // namespace quizzes
