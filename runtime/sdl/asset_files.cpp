#include "runtime/sdl/asset_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <streambuf>
#include <system_error>
#include <thread>

#include "build_settings.h"
#include "runtime/room_pictures.h"

namespace rt {

namespace fs = std::filesystem;

fs::path asset_dir() {
    const char* chosen = std::getenv("LN_ASSET_DIR");
    // A variable set to an empty string counts as unset; as a path it would mean the current
    // folder.
    return chosen != nullptr && *chosen != '\0' ? fs::path(chosen)
                                                : fs::path(build_settings::asset_dir);
}

fs::path picture_file(const fs::path& dir, const Picture& picture, int frame) {
    return dir / picture_path(picture, frame);
}

fs::path sound_file(const fs::path& dir, const Sound& sound) {
    return dir / sound_path(sound);
}

namespace {

constexpr const char* how_to_mend =
    "; build the assets target, or set LN_ASSET_DIR to the folder that holds them";

// The system's words for an error number (the workers read files too: no shared buffer).
std::string error_text(int number) {
    return std::error_code(number, std::generic_category()).message();
}

// What is wrong with a file system entry where a file should be, "" for a regular file.
std::string kind_problem(mode_t mode) {
    if (S_ISREG(mode)) {
        return "";
    }
    if (S_ISDIR(mode)) {
        return "is a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "is a named pipe, not a file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "is a device, not a file";
    }
    return "is not a regular file";
}

// A file found by stat (through links), "" for a regular one.
std::string stat_problem(const fs::path& file, struct stat& st) {
    if (::stat(file.c_str(), &st) != 0) {
        // check_folder compares this very text, "is missing", to tell an absent manifest from an
        // unreadable one, so the two must change together. A link whose target is gone also gives
        // ENOENT, since stat follows links.
        return errno == ENOENT ? "is missing" : "cannot be read: " + error_text(errno);
    }
    return kind_problem(st.st_mode);
}

// A file opened for reading, closed with it.
class OpenFile {
public:
    // Only a regular file is opened, and without blocking: a named pipe put in its place
    // between the look and the opening would otherwise wait for a writer for ever.
    explicit OpenFile(const fs::path& file) {
        struct stat st {};
        problem_ = stat_problem(file, st);
        if (!problem_.empty()) {
            return;
        }
        // O_NONBLOCK makes opening a pipe for reading return at once, and O_NOCTTY keeps a
        // terminal from becoming the program's controlling one. O_CLOEXEC keeps the descriptor out
        // of programs started by exec.
        fd_ = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd_ < 0) {
            problem_ = "cannot be opened: " + error_text(errno);
            return;
        }
        // The name may have come to mean another entry since the stat, so kind and size are taken
        // again from the descriptor, which stays with one file.
        if (::fstat(fd_, &st) != 0) {
            problem_ = "cannot be read: " + error_text(errno);
            return;
        }
        // A wrong kind leaves the descriptor open but sets the problem, so read returns 0 and the
        // destructor still closes it.
        problem_ = kind_problem(st.st_mode);
        size_ = static_cast<std::uint64_t>(st.st_size);
    }
    ~OpenFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const std::string& problem() const { return problem_; }
    std::uint64_t size() const { return size_; }
    // Reads up to `count` bytes; how many came.
    std::size_t read(void* into, std::size_t count) {
        std::size_t got = 0;
        while (problem_.empty() && got < count) {
            const ssize_t n = ::read(fd_, static_cast<char*>(into) + got, count - got);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        return got;
    }

private:
    int fd_ = -1;
    std::string problem_;
    std::uint64_t size_ = 0;
};

// The open file's bytes as a stream, a block at a time, no further than the size it had
// when it was opened.
class FileStream final : public std::streambuf {
public:
    explicit FileStream(OpenFile& file) : file_(file), left_(file.size()) {}

protected:
    int_type underflow() override {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(block_.size(), left_));
        const std::size_t got = file_.read(block_.data(), want);
        left_ -= got;
        setg(block_.data(), block_.data(), block_.data() + got);
        return got == 0 ? traits_type::eof() : traits_type::to_int_type(block_[0]);
    }

private:
    OpenFile& file_;
    std::uint64_t left_;
    std::array<char, 64 * 1024> block_{};
};

std::string size_problem(std::uint64_t size, const CookedFile& cooked) {
    if (size == cooked.size) {
        return "";
    }
    return "is " + std::to_string(size) + " bytes, not the " + std::to_string(cooked.size) +
           " it was cooked at";
}

// The largest file of a kind that the cooker writes, and why it is no larger.
struct Largest {
    std::uint64_t bytes;
    std::string what;
};

std::string largest_problem(std::uint64_t size, const Largest& largest) {
    if (size <= largest.bytes) {
        return "";
    }
    return "is " + std::to_string(size) + " bytes, more than the cooker writes for " +
           largest.what + " (" + std::to_string(largest.bytes) + " bytes)";
}

// A picture's largest file is that of a frame of the largest texture.
Largest largest_picture() {
    const std::string side = std::to_string(max_texture_side);
    return {largest_picture_file, "a picture, whose frame is at most " + side + "x" + side};
}

// The file's first bytes, "" when there; else what is wrong with the file.
template <std::size_t N>
std::string read_head(const fs::path& file, const CookedFile& cooked, const Largest& largest,
                      std::array<unsigned char, N>& head) {
    OpenFile in(file);
    if (!in.problem().empty()) {
        return in.problem();
    }
    if (std::string problem = size_problem(in.size(), cooked); !problem.empty()) {
        return problem;
    }
    if (std::string problem = largest_problem(in.size(), largest); !problem.empty()) {
        return problem;
    }
    return in.read(head.data(), N) == N ? "" : "is cut short";
}

std::uint32_t big_endian(const unsigned char* p) {
    // The upper bytes are widened before their shifts, as a plain byte would become a signed int
    // that a shift by 24 can overflow. Bytes 00 00 02 80 give 2 × 256 + 128 = 640.
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// "" when the file is a PNG of the size of the picture's frames.
std::string picture_problem(const fs::path& file, const CookedFile& cooked, const Largest& largest,
                            const Picture& picture) {
    std::array<unsigned char, 24> head{};
    if (std::string problem = read_head(file, cooked, largest, head); !problem.empty()) {
        return problem;
    }
    constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head.data(), signature.data(), signature.size()) != 0 ||
        std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
        return "is not a PNG picture";
    }
    const std::uint32_t width = big_endian(head.data() + 16);
    const std::uint32_t height = big_endian(head.data() + 20);
    const auto want_width = static_cast<std::uint32_t>(texture_width(picture));
    const auto want_height = static_cast<std::uint32_t>(texture_height(picture));
    if (width != want_width || height != want_height) {
        return "is " + std::to_string(width) + "x" + std::to_string(height) + ", not " +
               std::to_string(want_width) + "x" + std::to_string(want_height);
    }
    return "";
}

std::string sound_problem(const fs::path& file, const CookedFile& cooked, const Largest& largest) {
    std::array<unsigned char, 12> head{};
    if (std::string problem = read_head(file, cooked, largest, head); !problem.empty()) {
        return problem;
    }
    if (std::memcmp(head.data(), "RIFF", 4) != 0 || std::memcmp(head.data() + 8, "WAVE", 4) != 0) {
        return "is not a WAV recording";
    }
    // The size its header gives, of all that follows the first eight bytes.
    const std::uint64_t told = std::uint64_t{head[4]} | std::uint64_t{head[5]} << 8 |
                               std::uint64_t{head[6]} << 16 | std::uint64_t{head[7]} << 24;
    if (told + 8 != cooked.size) {
        return "is cut short or padded: its header says " + std::to_string(told + 8) + " bytes";
    }
    return "";
}

// The folder and its manifest, or the one line that says what is wrong with them. The
// manifest is read a line at a time, and not at all when it is larger than the cooker
// writes for the catalogue's files.
AssetCheck check_folder(const Catalogue& catalogue, const fs::path& dir) {
    AssetCheck check;
    std::error_code error;
    const fs::file_status status = fs::status(dir, error);
    const std::string folder = "the asset folder " + dir.string();
    if (!fs::exists(status)) {
        check.problems.push_back(folder + " does not exist" + how_to_mend);
    } else if (!fs::is_directory(status)) {
        check.problems.push_back(folder + " is not a folder" + how_to_mend);
    } else if (fs::is_empty(dir, error)) {
        check.problems.push_back(folder + " is empty" + how_to_mend);
    } else {
        const fs::path file = dir / manifest_file;
        OpenFile in(file);
        const Largest largest{largest_manifest(catalogue.pictures, catalogue.sounds),
                              "the manifest of the catalogue's files"};
        std::string problem = in.problem();
        if (problem.empty()) {
            problem = largest_problem(in.size(), largest);
        }
        if (problem == "is missing") {
            check.problems.push_back(folder + " has no " + manifest_file +
                                     ": it was cooked by an older cooker" + how_to_mend);
        } else if (!problem.empty()) {
            check.problems.push_back(file.string() + " " + problem);
        } else {
            FileStream bytes(in);
            std::istream text(&bytes);
            if (!(check.manifest = parse_manifest(text))) {
                check.problems.push_back(file.string() + " is not a manifest" + how_to_mend);
            }
        }
    }
    return check;
}

}  // namespace

CookedBytes read_cooked(const fs::path& file, const CookedFile* cooked) {
    CookedBytes out;
    OpenFile in(file);
    out.problem = in.problem();
    if (!out.problem.empty()) {
        return out;
    }
    if (cooked != nullptr && !(out.problem = size_problem(in.size(), *cooked)).empty()) {
        return out;
    }
    // The size was seen at opening. A file that shrinks after that is caught by the short read,
    // and one that changes in place by the checksum, when there is an entry.
    out.bytes.resize(in.size());
    if (in.read(out.bytes.data(), out.bytes.size()) != out.bytes.size()) {
        out.problem = "is cut short";
    } else if (cooked != nullptr && checksum_of(out.bytes) != cooked->checksum) {
        out.problem = "is damaged: its bytes differ from those it was cooked with";
    }
    if (!out.problem.empty()) {
        out.bytes.clear();
    }
    return out;
}

AssetCheck check_asset_files(const Catalogue& catalogue, const fs::path& dir) {
    AssetCheck check = check_folder(catalogue, dir);
    if (!check.manifest) {
        return check;
    }
    // Every file to look at: what it is, where, and what is wrong with it once looked at.
    struct Look {
        std::string what;
        std::string path;
        const Picture* picture;  // nullptr for a sound
        std::string problem;
    };
    std::vector<Look> looks;
    for (const Picture& picture : catalogue.pictures) {
        for (int k = 0; k < picture.frames; ++k) {
            looks.push_back({"picture " + picture.name, picture_path(picture, k), &picture, ""});
        }
    }
    for (const Sound& sound : catalogue.sounds) {
        looks.push_back({"sound " + sound.name, sound_path(sound), nullptr, ""});
    }
    const Largest picture_limit = largest_picture();
    const Largest sound_limit{largest_sound_file(catalogue.sounds),
                              "a sound, which lasts at most the longest limit of the sound list"};
    const auto look_at = [&](Look& look) {
        const CookedFile* file = cooked_file(&*check.manifest, look.path);
        look.problem = file == nullptr ? "is not in the manifest"
                       : look.picture != nullptr
                           ? picture_problem(dir / look.path, *file, picture_limit, *look.picture)
                           : sound_problem(dir / look.path, *file, sound_limit);
    };
    // Nearly all the time goes to the file system's calls, which run side by side: a few
    // threads take every few'th file each, and the first frame comes that much sooner.
    const auto lookers = static_cast<std::size_t>(
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4));
    const auto share = [&](std::size_t first) {
        for (std::size_t i = first; i < looks.size(); i += lookers) {
            look_at(looks[i]);
        }
    };
    {
        std::vector<std::jthread> others;
        for (std::size_t first = 1; first < lookers; ++first) {
            others.emplace_back(share, first);
        }
        share(0);
    }
    for (const Look& look : looks) {
        if (!look.problem.empty()) {
            check.problems.push_back(look.what + ": " + (dir / look.path).string() + " " +
                                     look.problem);
        }
    }
    return check;
}

std::vector<Picture> first_room_pictures(const GameTables& tables) {
    std::vector<Picture> first;
    if (!tables.catalogue.rooms.empty()) {
        for (const int place : tables.room_pictures.of_room(0)) {
            first.push_back(tables.catalogue.pictures[static_cast<std::size_t>(place)]);
        }
    }
    return first;
}

std::unique_ptr<const Manifest> asset_files_ready(const Catalogue& catalogue, const fs::path& dir,
                                                  System& log) {
    AssetCheck check = check_asset_files(catalogue, dir);
    for (const std::string& problem : check.problems) {
        log.debug("error: " + problem);
    }
    if (check.problems.empty()) {
        return std::make_unique<const Manifest>(std::move(*check.manifest));
    }
    if (check.manifest) {
        log.debug("error: " + std::to_string(check.problems.size()) +
                  " cooked file(s) missing or broken in " + dir.string() + how_to_mend);
    }
    return nullptr;
}

}  // namespace rt
