#pragma once

#include <cstdint>
#include <string>

namespace rt {

// What the runtime and platform report as it happens, for the replay tool and the tests.
// Kinds: room, play, stop, stopall, open, share, ad, debug, end, error.
struct TraceEvent {
    std::int64_t frame = 0;
    std::string kind;
    std::string text;
    int priority = 0;  // for play
};

class Trace {
public:
    virtual ~Trace() = default;
    virtual void record(TraceEvent event) = 0;
};

}  // namespace rt
