/*
 * Builds each card set's drawing list by running the given list functions in turn, so results keep
 * the order written.
 */
#include "cards/drawings/card_drawings.h"
#include "cards/parts.h"

namespace cards {

namespace {
std::vector<cook::Drawing> joined(std::initializer_list<std::vector<cook::Drawing> (*)()> parts) {
    std::vector<cook::Drawing> all;
    for (const auto part : parts) {
        // The returned vector lives until the inner loop ends, so its drawings can be moved out.
        for (cook::Drawing& d : part()) all.push_back(std::move(d));
    }
    return all;
}
}  // namespace

std::vector<cook::Drawing> CardSetParts::drawings() {
    return joined({cook::card_drawings, cook::fruit_drawings, cook::vegetable_drawings,
                   cook::animal_drawings});
}

std::vector<cook::Drawing> NumberParts::drawings() {
    return joined({cook::number_drawings, cook::number_thing_drawings});
}

}  // namespace cards
