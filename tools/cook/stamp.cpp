/*
 * Decides whether an output is up to date by comparing a hash of its inputs with the one kept in a
 * small text file beside it.
 */
#include "tools/cook/stamp.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace cook {

namespace {

// 64-bit FNV-1a: a stable hash that needs no library, enough to tell recipes apart.
std::uint64_t fnv1a(std::string_view text, std::uint64_t hash) {
    // Bytes are read as unsigned, since a negative char would widen with its upper bits set and
    // change the hash.
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::filesystem::path stamp_path(const std::filesystem::path& output) {
    std::filesystem::path path = output;
    // Appended to the whole name, extension included: a.wav gets a.wav.stamp.
    path += ".stamp";
    return path;
}

}  // namespace

std::string stamp_of(std::string_view recipe, std::string_view shape) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    hash = fnv1a(recipe, hash);
    // The separator keeps "ab" + "c" apart from "a" + "bc".
    hash = fnv1a("\n", hash);
    hash = fnv1a(shape, hash);
    // Sixteen hex digits, padded with zeros, and the closing null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool is_fresh(const std::filesystem::path& output, const std::string& stamp) {
    if (!std::filesystem::exists(output)) return false;
    std::ifstream in(stamp_path(output));
    std::string stored;
    // A missing or empty stamp file makes the read fail, which counts as stale.
    return in >> stored && stored == stamp;
}

void write_stamp(const std::filesystem::path& output, const std::string& stamp) {
    std::ofstream out(stamp_path(output));
    out << stamp << "\n";
    if (!out) throw std::runtime_error("cannot write " + stamp_path(output).string());
}

}  // namespace cook
