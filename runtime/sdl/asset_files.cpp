#include "runtime/sdl/asset_files.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "build_settings.h"

namespace rt {

namespace fs = std::filesystem;

fs::path asset_dir() {
    const char* chosen = std::getenv("LN_ASSET_DIR");
    return chosen != nullptr && *chosen != '\0' ? fs::path(chosen)
                                                : fs::path(build_settings::asset_dir);
}

fs::path picture_file(const fs::path& dir, const Picture& picture) {
    return dir / "pictures" / (picture.name + ".png");
}

fs::path sound_file(const fs::path& dir, const Sound& sound) {
    return dir / "sounds" / (sound.name + ".wav");
}

namespace {

// Reads the first bytes of a file: "" when there, else what is wrong with it.
template <std::size_t N>
std::string read_head(const fs::path& file, std::array<unsigned char, N>& head) {
    if (!fs::exists(file)) {
        return "is missing";
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return "cannot be read";
    }
    if (!in.read(reinterpret_cast<char*>(head.data()), N)) {
        return "is cut short";
    }
    return "";
}

std::uint32_t big_endian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// "" when the file is a PNG of the picture's size (its frames side by side).
std::string picture_problem(const fs::path& file, const Picture& picture) {
    std::array<unsigned char, 24> head{};
    if (std::string problem = read_head(file, head); !problem.empty()) {
        return problem;
    }
    constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head.data(), signature.data(), signature.size()) != 0 ||
        std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
        return "is not a PNG picture";
    }
    const std::uint32_t width = big_endian(head.data() + 16);
    const std::uint32_t height = big_endian(head.data() + 20);
    const auto want_width = static_cast<std::uint32_t>(picture.width * picture.frames);
    const auto want_height = static_cast<std::uint32_t>(picture.height);
    if (width != want_width || height != want_height) {
        return "is " + std::to_string(width) + "x" + std::to_string(height) + ", not " +
               std::to_string(want_width) + "x" + std::to_string(want_height);
    }
    return "";
}

std::string sound_problem(const fs::path& file) {
    std::array<unsigned char, 12> head{};
    if (std::string problem = read_head(file, head); !problem.empty()) {
        return problem;
    }
    if (std::memcmp(head.data(), "RIFF", 4) != 0 || std::memcmp(head.data() + 8, "WAVE", 4) != 0) {
        return "is not a WAV recording";
    }
    return "";
}

}  // namespace

std::vector<std::string> check_asset_files(const Catalogue& catalogue, const fs::path& dir) {
    std::vector<std::string> problems;
    for (const Picture& picture : catalogue.pictures) {
        const fs::path file = picture_file(dir, picture);
        if (const std::string problem = picture_problem(file, picture); !problem.empty()) {
            problems.push_back("picture " + picture.name + ": " + file.string() + " " + problem);
        }
    }
    for (const Sound& sound : catalogue.sounds) {
        const fs::path file = sound_file(dir, sound);
        if (const std::string problem = sound_problem(file); !problem.empty()) {
            problems.push_back("sound " + sound.name + ": " + file.string() + " " + problem);
        }
    }
    return problems;
}

std::vector<Picture> first_room_pictures(const Catalogue& catalogue) {
    std::vector<Picture> shown;
    if (catalogue.rooms.empty()) {
        return shown;
    }
    for (const Placement& placement : catalogue.rooms.front().placements) {
        std::string name = placement.picture;
        for (const ObjectType& type : catalogue.objects) {
            if (name.empty() && type.name == placement.type) {
                name = type.picture;
            }
        }
        for (const Picture& picture : catalogue.pictures) {
            if (!name.empty() && picture.name == name) {
                shown.push_back(picture);
            }
        }
    }
    return shown;
}

bool asset_files_ready(const Catalogue& catalogue, const fs::path& dir, System& log) {
    const std::vector<std::string> problems = check_asset_files(catalogue, dir);
    for (const std::string& problem : problems) {
        log.debug("error: " + problem);
    }
    if (!problems.empty()) {
        log.debug("error: " + std::to_string(problems.size()) +
                  " cooked file(s) missing or unreadable in " + dir.string() +
                  "; build the assets target, or set LN_ASSET_DIR to the folder that holds them");
    }
    return problems.empty();
}

}  // namespace rt
