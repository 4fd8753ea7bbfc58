#pragma once

#include <filesystem>

#include "core/config/ConfigurationTypes.h"

namespace gabblo {

/// The asset with the identifiers of the outside services. The game reads only the snapshot of it, `Current`.
struct GameConfiguration {
    static constexpr int ContractVersion = 10;
    static constexpr int DataSchemaVersion = 1;

    // Both are JSON files of these names in the assets' "config" folder.
    static constexpr char AssetName[] = "GameConfiguration";
    static constexpr char CompatibilityResource[] = "QorvKitCompatibility";

    int schemaVersion = DataSchemaVersion;
    FacebookData facebook;
    PlatformData android;
    PlatformData ios;

    /// Raises `DataError`.
    static GameConfiguration Load(const std::filesystem::path& file);

    /// Callable from any thread; what it answers never changes or goes away. Raises `std::logic_error` while nothing
    /// is published, so that no service starts with partial ids.
    static const PlatformSnapshot& Current();

    /// Start-up hook of the registration phase.
    static void Reset();

    /// Start-up hook after the code is loaded: checks the shipped files and publishes their Android block. Raises a
    /// `DataError` that names the file at fault.
    static void Initialize();
    static void InitializeFrom(const std::filesystem::path& folder);

    /// Main thread only.
    static void Publish(PlatformSnapshot snapshot);
};

}  // namespace gabblo
