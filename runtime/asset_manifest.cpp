/*
 * Names the files of cooked pictures and sounds, and writes and reads the manifest that records
 * their sizes and checksums. manifest_text and parse_manifest are two halves of one format: the
 * heading, the order of the fields and the number bases must change in both together.
 */
#include "runtime/asset_manifest.h"

#include <cstdio>
#include <sstream>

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
        // The xor comes before the multiplication, as FNV-1a demands, and the product wraps at 64
        // bits. No bytes at all give the starting value.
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
constexpr const char* heading = "# cooked files: size in bytes, FNV-1a 64 checksum, path";
}  // namespace

std::string manifest_text(const Manifest& manifest) {
    std::string text = std::string(heading) + "\n";
    for (const auto& [path, file] : manifest) {
        char numbers[48];
        // At most 20 digits, a space, 16 hex digits, a space and the final zero: 39 of the 48
        // characters.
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
        // The size is read in decimal, since std::hex comes after it. A path with a space leaves
        // an extra word, and an empty line lacks its fields; either rejects the whole manifest.
        if (!(words >> file.size >> std::hex >> file.checksum >> path) || words >> extra) {
            return std::nullopt;
        }
        manifest[path] = file;
    }
    return manifest;
}

}  // namespace rt
