#include "tapgames/tap_games/balloon_table.h"

#include "kit/cards/number_words.h"
#include "kit/numbering.h"
#include "kit/room_layout.h"
#include "tapgames/tap_games/parts.h"

namespace tapgames {

namespace {

// A balloon picture: the body's middle is the origin, so that the number stands where the
// balloon is placed; its string hangs below.
constexpr int balloon_width = 300;
constexpr int balloon_height = 420;
constexpr double body_middle_y = 180;

// The number across the body, clear of its outline and its shine, in the ink that stands
// out from the balloon's colour.
std::string balloon_recipe(int n) {
    return std::string("draw:balloon:") + kit::letter_colour(n) + "&@55,85,190,190:" +
           kit::sized_text(kit::widest_number_to_100, std::to_string(n), kit::letter_ink(n));
}

}  // namespace

const std::vector<BalloonMember>& balloon_members() {
    static const std::vector<BalloonMember> members = [] {
        std::vector<BalloonMember> out;
        for (int n = 1; n <= 100; ++n) {
            const std::string two_digits = kit::two_digits(n);
            out.push_back({"obj_balloon_numbers_" + two_digits,
                           n,
                           kit::cards::number_sound(n),
                           {"spr_balloon_numbers_" + two_digits, balloon_width, balloon_height,
                            balloon_width / 2.0, body_middle_y, 1, balloon_recipe(n)}});
        }
        return out;
    }();
    return members;
}

std::vector<kit::PinnedRun> TapGameParts::object_runs() {
    std::vector<std::string> names;
    for (const BalloonMember& m : balloon_members()) names.push_back(m.name);
    return {kit::pinned(first_balloon_place, std::move(names), "the number balloons")};
}

}  // namespace tapgames
