#pragma once

#include <utility>
#include <vector>

namespace kit {

// Moves every item of `more` onto the end of `list`, in order: how a part joins the lists
// of its pieces into one.
template <class T>
void append(std::vector<T>& list, std::vector<T> more) {
    for (T& item : more) list.push_back(std::move(item));
}

}  // namespace kit
