/*
 * Writes a string map as a JSON object on one line. Keys and values go through the same quoting,
 * so a value that reads as a number still comes out as a string.
 */
#include "runtime/json.h"

#include <cstdio>

namespace rt {

std::string json_quote(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

std::string json_encode(const std::map<std::string, std::string>& map) {
    std::string out = "{";
    for (const auto& [key, value] : map) {
        // A size of 1 means only the brace is there, so the first pair gets no comma.
        if (out.size() > 1) {
            out += ',';
        }
        out += json_quote(key) + ':' + json_quote(value);
    }
    return out + "}";
}

}  // namespace rt
