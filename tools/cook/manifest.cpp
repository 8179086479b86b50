/*
 * Records the size and checksum of each listed picture frame and sound found in the asset folder,
 * then swaps the finished text in for the old manifest.
 */
#include "tools/cook/manifest.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "runtime/asset_manifest.h"

namespace cook {

namespace {

namespace fs = std::filesystem;

void add(rt::Manifest& manifest, const fs::path& dir, const std::string& path) {
    std::ifstream in(dir / path, std::ios::binary);
    // A file that cannot be opened is passed over without an error, so a failed item simply has no
    // entry.
    if (!in) {
        return;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    manifest[path] = {bytes.size(), rt::checksum_of(bytes)};
}

}  // namespace

void write_manifest(const fs::path& dir, const std::vector<rt::Picture>& pictures,
                    const std::vector<rt::Sound>& sounds) {
    rt::Manifest manifest;
    for (const rt::Picture& picture : pictures) {
        for (int k = 0; k < picture.frames; ++k) {
            add(manifest, dir, rt::picture_path(picture, k));
        }
    }
    for (const rt::Sound& sound : sounds) {
        add(manifest, dir, rt::sound_path(sound));
    }
    // Written aside and put in place at once, so that the folder never holds half a manifest.
    const fs::path file = dir / rt::manifest_file;
    const fs::path fresh = dir / (std::string(rt::manifest_file) + ".new");
    // The stream is a temporary, closed at the end of this statement, so the text has left its
    // buffer before the rename.
    std::ofstream(fresh, std::ios::binary) << rt::manifest_text(manifest);
    fs::rename(fresh, file);
    if (!fs::exists(file)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace cook
