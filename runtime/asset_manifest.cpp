/*
 * Names the cooked files, bounds how large they can be, and turns a manifest into text and back.
 * The path functions give paths in the form the manifest is keyed by, and largest_manifest
 * measures those same paths. manifest_text and parse_manifest share one heading and must agree on
 * the order of fields: decimal size, hexadecimal checksum, path.
 */
#include "runtime/asset_manifest.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <sstream>

#include "runtime/game.h"

namespace rt {

std::string picture_file_name(const Picture& picture, int frame) {
    return picture.frames == 1 ? picture.name + ".png"
                               : picture.name + "." + std::to_string(frame) + ".png";
}

std::string picture_path(const Picture& picture, int frame) {
    return "pictures/" + picture_file_name(picture, frame);
}

std::string sound_path(const Sound& sound) {
    return "sounds/" + sound.name + ".wav";
}

std::uint64_t checksum_of(std::span<const unsigned char> bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char b : bytes) {
        // The xor comes before the multiplication, as FNV-1a requires, and the product wraps
        // modulo 2^64. Empty input returns the starting value.
        hash = (hash ^ b) * 0x100000001b3;
    }
    return hash;
}

const CookedFile* cooked_file(const Manifest* manifest, const std::string& path) {
    if (manifest == nullptr) {
        return nullptr;
    }
    const auto it = manifest->find(path);
    return it == manifest->end() ? nullptr : &it->second;
}

namespace {

constexpr std::string_view heading = "# cooked files: size in bytes, FNV-1a 64 checksum, path";

// A line of the manifest but its path: the size, a space, the checksum, a space, and the
// line's end after the path.
constexpr std::uint64_t longest_line_but_path =
    std::numeric_limits<std::uint64_t>::digits10 + 1 + 1 + 16 + 1 + 1;

}  // namespace

std::uint64_t largest_sound_file(const std::vector<Sound>& sounds) {
    int longest = 0;
    for (const Sound& sound : sounds) {
        longest = std::max(longest, sound.frames);
    }
    constexpr std::uint64_t fps = Game::frames_per_second;
    // Adding fps - 1 rounds up, so a last partial sample still counts. With no sounds longest
    // stays 0 and the bound is the 4096 bytes of header room.
    const std::uint64_t samples = (std::uint64_t(longest) * sound_rate + fps - 1) / fps;
    constexpr std::uint64_t bytes_per_sample = 2;
    return samples * bytes_per_sample + 4096;
}

std::uint64_t largest_manifest(const std::vector<Picture>& pictures,
                               const std::vector<Sound>& sounds) {
    std::uint64_t bytes = heading.size() + 1;
    for (const Picture& picture : pictures) {
        for (int k = 0; k < picture.frames; ++k) {
            bytes += longest_line_but_path + picture_path(picture, k).size();
        }
    }
    for (const Sound& sound : sounds) {
        bytes += longest_line_but_path + sound_path(sound).size();
    }
    return bytes;
}

std::string manifest_text(const Manifest& manifest) {
    std::string text = std::string(heading) + "\n";
    for (const auto& [path, file] : manifest) {
        char numbers[48];
        // At most 20 digits, a space, 16 hexadecimal digits, a space and the closing null: 39
        // characters, within the 48.
        std::snprintf(numbers, sizeof numbers, "%llu %016llx ",
                      static_cast<unsigned long long>(file.size),
                      static_cast<unsigned long long>(file.checksum));
        text += numbers + path + "\n";
    }
    return text;
}

std::optional<Manifest> parse_manifest(std::istream& in) {
    std::string line;
    if (!std::getline(in, line) || line != heading) {
        return std::nullopt;
    }
    Manifest manifest;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        CookedFile file;
        std::string path;
        std::string extra;
        // std::hex comes after the size, so the size is still read as decimal. A blank line, or a
        // path with a space in it, rejects the whole manifest and not just its line.
        if (!(words >> file.size >> std::hex >> file.checksum >> path) || words >> extra) {
            return std::nullopt;
        }
        manifest[path] = file;
    }
    return manifest;
}

}  // namespace rt
