#include "app/places.h"

#include <algorithm>
#include <map>
#include <optional>

#include "kit/numbering.h"
#include "quizzes/picture/quiz_tables.h"
#include "runtime/assets.h"
#include "runtime/object_type.h"

namespace rooms {

std::vector<std::string> numbered(const std::string& prefix, int from, int to, bool two_digits) {
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n) {
        names.push_back(prefix + (two_digits ? rooms::two_digits(n) : std::to_string(n)));
    }
    return names;
}

std::vector<std::string> lettered(const std::string& prefix, char from, char to) {
    std::vector<std::string> names;
    for (char c = from; c <= to; ++c) names.push_back(prefix + c);
    return names;
}

// The places that the quizzes and the balloon game pick their types from. The quizzes' runs
// hold their wrong cards in item order and their question pools: every question but the
// last one's, whose right card leads back to the quiz's first room.
const std::vector<PinnedRun>& object_runs() {
    static const std::vector<PinnedRun> runs{
        pinned(194, wrong_cards(quizzes::number_quiz()), "the number quiz's wrong cards"),
        pinned(294, question_pool(quizzes::number_quiz()), "the number quiz's questions"),
        pinned(906, numbered("obj_balloon_numbers_", 1, 100, true), "the number balloons"),
        pinned(1447, wrong_cards(quizzes::alphabet_quiz()), "the alphabet quiz's wrong cards"),
        pinned(1473, question_pool(quizzes::alphabet_quiz()), "the alphabet quiz's questions"),
        pinned(1926, wrong_cards(quizzes::fruit_vegetable_quiz()),
               "the fruit and vegetable quiz's wrong cards"),
        pinned(1959, question_pool(quizzes::fruit_vegetable_quiz()),
               "the fruit and vegetable quiz's questions"),
    };
    return runs;
}

template <class Item>
std::vector<Item> place_items(std::vector<Item> items, const std::vector<PinnedRun>& runs,
                              std::vector<std::string>& problems) {
    std::map<std::string, std::size_t> index;  // item name to its place in `items`
    for (std::size_t i = 0; i < items.size(); ++i) index.emplace(items[i].name, i);

    std::map<int, const PinnedRun*> owner;  // every place a run keeps, to its run
    std::map<std::string, const PinnedRun*> pinned_by;
    std::vector<bool> taken(items.size(), false);
    int end = 0;
    for (const PinnedRun& run : runs) {
        end = std::max(end, run.first + run.count);
        for (int p = run.first; p < run.first + run.count; ++p) {
            if (const auto [it, fresh] = owner.emplace(p, &run); !fresh) {
                problems.push_back("place " + std::to_string(p) + " is kept by " +
                                   it->second->holds + " and by " + run.holds);
            }
        }
        if (!run.names.empty() && static_cast<int>(run.names.size()) != run.count) {
            problems.push_back(std::string(run.holds) + " name " +
                               std::to_string(run.names.size()) + " items for " +
                               std::to_string(run.count) + " places");
        }
        for (const std::string& name : run.names) {
            if (const auto [it, fresh] = pinned_by.emplace(name, &run); !fresh) {
                problems.push_back(name + " is pinned twice, in " + it->second->holds + " and " +
                                   run.holds);
            }
            if (const auto found = index.find(name); found == index.end()) {
                problems.push_back("gap in " + std::string(run.holds) + ": " + name +
                                   " is not in the list");
            } else {
                taken[found->second] = true;
            }
        }
    }

    std::vector<std::optional<std::size_t>> at(
        static_cast<std::size_t>(std::max<std::size_t>(end, 0)));
    for (const PinnedRun& run : runs) {
        for (std::size_t k = 0; k < run.names.size(); ++k) {
            const auto found = index.find(run.names[k]);
            const auto p = static_cast<std::size_t>(run.first) + k;
            if (found != index.end() && p < at.size()) at[p] = found->second;
        }
    }
    std::size_t next_free = 0;
    const auto free_place = [&] {
        while (next_free < at.size() &&
               (at[next_free] || owner.contains(static_cast<int>(next_free)))) {
            ++next_free;
        }
        if (next_free == at.size()) at.emplace_back();
        return next_free;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!taken[i]) at[free_place()] = i;
    }

    std::vector<Item> placed(at.size());
    for (std::size_t p = 0; p < at.size(); ++p) {
        if (at[p]) placed[p] = std::move(items[*at[p]]);
    }
    return placed;
}

template std::vector<rt::ObjectType> place_items(std::vector<rt::ObjectType>,
                                                 const std::vector<PinnedRun>&,
                                                 std::vector<std::string>&);
template std::vector<rt::Sound> place_items(std::vector<rt::Sound>, const std::vector<PinnedRun>&,
                                            std::vector<std::string>&);

}  // namespace rooms
