#pragma once

#include <filesystem>
#include <vector>

#include "runtime/assets.h"

namespace cook {

// Writes the asset folder's manifest: the size and checksum of every cooked picture and
// sound of the lists that lies in the folder (one that failed to cook is left out).
void write_manifest(const std::filesystem::path& dir, const std::vector<rt::Picture>& pictures,
                    const std::vector<rt::Sound>& sounds);

}  // namespace cook
