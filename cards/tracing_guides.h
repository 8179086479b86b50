#pragma once

#include <string>

namespace cards {

// The dotted guide a number tracing room shows: a frame of spr_trace_digits for a number of
// one digit, a picture of its own for more, whose start dots run in one order across all
// its digits.
struct TracingGuide {
    std::string picture;
    int frame = 0;
};

inline TracingGuide tracing_guide(int n) {
    if (n < 10) return {"spr_trace_digits", n};
    return {"spr_trace_number_" + std::to_string(n), 0};
}

}  // namespace cards
