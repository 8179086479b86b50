/*
 * Turns a list of items into one where the index matters. Runs claim their places first, named
 * items are set there, and the remaining items fill the free places from 0 upwards. Up to the last
 * step only indexes into `items` are handled, then each item is moved once its place is known.
 * Faults are only added to `problems`, so the caller must look there before using the result.
 */
#include "app/places.h"

#include <algorithm>
#include <map>
#include <optional>

#include "app/activity_table.h"
#include "runtime/assets.h"
#include "runtime/object_type.h"

namespace rooms {

// The runs that the parts pin their types to.
const std::vector<kit::PinnedRun>& object_runs() {
    static const std::vector<kit::PinnedRun> runs = [] {
        std::vector<kit::PinnedRun> all;
        // A part without object_runs() is passed over at compile time, so a part need not pin
        // anything.
        for_each_part([&all](auto part) {
            if constexpr (requires { part.object_runs(); }) {
                for (kit::PinnedRun& run : part.object_runs()) all.push_back(std::move(run));
            }
        });
        return all;
    }();
    return runs;
}

template <class Item>
std::vector<Item> place_items(std::vector<Item> items, const std::vector<kit::PinnedRun>& runs,
                              std::vector<std::string>& problems) {
    std::map<std::string, std::size_t> index;  // item name to its place in `items`
    for (std::size_t i = 0; i < items.size(); ++i) index.emplace(items[i].name, i);

    std::map<int, const kit::PinnedRun*> owner;  // every place a run keeps, to its run
    std::map<std::string, const kit::PinnedRun*> pinned_by;
    std::vector<bool> taken(items.size(), false);
    int end = 0;
    for (const kit::PinnedRun& run : runs) {
        // One past the highest place kept: runs 0 to 2 and 10 to 14 give 15.
        end = std::max(end, run.first + run.count);
        for (int p = run.first; p < run.first + run.count; ++p) {
            if (const auto [it, fresh] = owner.emplace(p, &run); !fresh) {
                problems.push_back("place " + std::to_string(p) + " is kept by " +
                                   it->second->holds + " and by " + run.holds);
            }
        }
        // A run with no names reserves its places: nothing is put there, and free items go round
        // it.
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
    for (const kit::PinnedRun& run : runs) {
        for (std::size_t k = 0; k < run.names.size(); ++k) {
            const auto found = index.find(run.names[k]);
            // Name k stands k places after the run's first: first 10 and k 2 give place 12. The
            // bound below keeps a surplus of names from writing past the end.
            const auto p = static_cast<std::size_t>(run.first) + k;
            if (found != index.end() && p < at.size()) at[p] = found->second;
        }
    }
    std::size_t next_free = 0;
    const auto free_place = [&] {
        // Filled and reserved places are both skipped; next_free moves only forward, and a place
        // just filled is passed at the next call.
        while (next_free < at.size() &&
               (at[next_free] || owner.contains(static_cast<int>(next_free)))) {
            ++next_free;
        }
        // With no gap left the list grows by one. With 3 and 4 kept and four free items, these
        // land at 0, 1, 2 and 5.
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

// The template's body is in this file, so an item type used from another file needs its
// instantiation here, or linking fails.
template std::vector<rt::ObjectType> place_items(std::vector<rt::ObjectType>,
                                                 const std::vector<kit::PinnedRun>&,
                                                 std::vector<std::string>&);
template std::vector<rt::Sound> place_items(std::vector<rt::Sound>,
                                            const std::vector<kit::PinnedRun>&,
                                            std::vector<std::string>&);

}  // namespace rooms
