#include "tapgames/patterns/parts.h"
#include "tapgames/patterns/pattern_tables.h"

namespace tapgames {

// The prompt of every room; the voices of the numbers and the letters and the spoken no
// are the card sets' and the shell's.
std::vector<rt::Sound> PatternParts::sounds() {
    return {{prompt_sound, 120, "say:Complete the pattern!"}};
}

}  // namespace tapgames
