#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/AudioClip.h"
#include "base/Files.h"

namespace gabblo {

/// What rooms are played with. No list is empty, and nothing changes once loaded.
struct RoomContent {
    struct Sound {
        std::string id;
        AudioClip clip;
        int botClipCount = 0;  ///< recorded imitations that the clients hold, the best first
    };

    struct Topic {
        std::string id;
        std::vector<int> sounds;  ///< indices into `sounds`
    };

    std::vector<Sound> sounds;
    std::vector<Topic> topics;
    std::vector<std::string> botNames;
    std::vector<std::string> botCharacters;

    /// Raises `std::runtime_error` with a text that names the file.
    static RoomContent Load(const std::filesystem::path& assetDirectory = Files::AssetDirectory());
};

}  // namespace gabblo
