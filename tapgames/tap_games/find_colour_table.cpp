/*
 * Builds the prompt and target tables on first use and keeps them for later calls. Both follow the
 * order of `colours_by_name()`, from which `find_colours` is filled too, so equal indices mean the
 * same colour.
 */
#include "tapgames/tap_games/find_colour_table.h"

#include <stdexcept>

#include "kit/cards/card_sets.h"

namespace tapgames {

namespace {

// The colour's name card of the colour learning activity: the word on a card of the colour.
std::string name_card(const std::string& word) {
    for (const kit::cards::CardMember& m : kit::cards::colour_names()) {
        if (m.sound == word) return m.picture.name;
    }
    // A throw here leaves the static prompt table unbuilt, and the next call to `prompt_members()`
    // tries again.
    throw std::logic_error("no colour name card says " + word);
}

}  // namespace

const std::vector<PromptMember>& prompt_members() {
    static const std::vector<PromptMember> members = [] {
        std::vector<PromptMember> out;
        for (const kit::things::Colour* colour : kit::things::colours_by_name()) {
            out.push_back({prompt_type(colour->name), colour->sound, name_card(colour->sound)});
        }
        return out;
    }();
    return members;
}

const std::vector<TargetMember>& target_members() {
    static const std::vector<TargetMember> members = [] {
        std::vector<TargetMember> out;
        for (const std::string colour : find_colours) out.push_back({target_type(colour)});
        return out;
    }();
    return members;
}

}  // namespace tapgames
