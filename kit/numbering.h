#pragma once

#include <string>

namespace kit {

// A number in at least two digits, as numbered names write it: "07" for 7, "42", "100".
inline std::string two_digits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace kit
