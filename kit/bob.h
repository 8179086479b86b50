#pragma once

#include <cmath>
#include <cstdint>

namespace kit {

// The bob: every bobbing item swings 15 units about its start y on the app's clock, so all
// of them move in one phase whenever each was created; one swing takes about 2.51 seconds.
inline double bob_y(double start_y, std::int64_t micros) {
    return start_y + 15 * std::sin(static_cast<double>(micros) / 400000.0);
}

}  // namespace kit
