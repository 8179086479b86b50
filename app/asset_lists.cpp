/*
 * Builds the sound and picture lists at first call and hands out the same lists afterwards. Items
 * gathered from the parts are reduced to one per name, and faults end in a runtime_error. Sounds
 * also pass through place_items, so pinned runs shape their order; pictures keep the parts' order.
 */
#include "app/asset_lists.h"

#include <map>
#include <stdexcept>
#include <string>

#include "app/activity_table.h"
#include "app/places.h"
#include "kit/praise_sounds.h"

namespace rooms {

namespace {

bool same(const rt::Sound& a, const rt::Sound& b) {
    return a.frames == b.frames && a.recipe == b.recipe;
}
bool same(const rt::Picture& a, const rt::Picture& b) {
    return a.width == b.width && a.height == b.height && a.xorig == b.xorig && a.yorig == b.yorig &&
           a.frames == b.frames && a.recipe == b.recipe;
}

// The items in the order the parts give them, each name once; a name given twice with
// another recipe is a fault of a table.
template <class Item>
std::vector<Item> once_each(std::vector<Item> items, const char* what,
                            std::vector<std::string>& problems) {
    std::vector<Item> out;
    // Name to index in `out`, not a pointer, since `out` moves its items as it grows. For names a,
    // b, a the third finds 0 and is compared with out[0]; the first copy stays.
    std::map<std::string, std::size_t> seen;
    for (Item& item : items) {
        if (const auto it = seen.find(item.name); it != seen.end()) {
            if (!same(out[it->second], item)) {
                problems.push_back(std::string(what) + " " + item.name +
                                   " is given twice, with different recipes");
            }
            continue;
        }
        // Done before the move below, which may empty item.name; out.size() is the index the item
        // is about to take.
        seen.emplace(item.name, out.size());
        out.push_back(std::move(item));
    }
    return out;
}

void fail_on(const std::vector<std::string>& problems, const char* list) {
    if (problems.empty()) return;
    std::string text = std::string("the ") + list + " is wrong:";
    for (const std::string& p : problems) text += "\n  " + p;
    throw std::runtime_error(text);
}

}  // namespace

const std::vector<rt::Sound>& sound_list() {
    static const std::vector<rt::Sound> list = [] {
        std::vector<rt::Sound> all = kit::praise_sounds();
        for_each_part([&](auto part) {
            for (rt::Sound& s : part.sounds()) all.push_back(std::move(s));
        });
        std::vector<std::string> problems;
        // Repeats go first: place_items pins just the first item of a name and would give a second
        // copy a free place of its own.
        std::vector<rt::Sound> placed =
            place_items(once_each(std::move(all), "sound", problems), kit::sound_runs(), problems);
        // A throw here leaves the static unset, so the next call builds the list again.
        fail_on(problems, "sound list");
        return placed;
    }();
    return list;
}

const std::vector<rt::Picture>& picture_list() {
    static const std::vector<rt::Picture> list = [] {
        std::vector<rt::Picture> all;
        for_each_part([&](auto part) {
            for (rt::Picture& p : part.pictures()) all.push_back(std::move(p));
        });
        std::vector<std::string> problems;
        std::vector<rt::Picture> once = once_each(std::move(all), "picture", problems);
        fail_on(problems, "picture list");
        return once;
    }();
    return list;
}

}  // namespace rooms
