/*
 * Loads the game's configuration and the kit's compatibility record from JSON, checks both, and
 * publishes the Android block for the game to read. `InitializeFrom` drives this: `Load` fills a
 * `GameConfiguration` through `Fields`, the kit record restricts its Android block, and `Publish`
 * makes the result current. A failed check raises before `Publish`, so whatever was current stays
 * current. Readers get the snapshot from `Current` through an atomic pointer, without a lock.
 */
#include "core/config/GameConfiguration.h"

#include <atomic>
#include <forward_list>

#include <fmt/core.h>

#include "base/Files.h"
#include "base/JsonRecord.h"
#include "core/config/KitCompatibility.h"

namespace gabblo {
namespace {

// List nodes never move, so adding a snapshot leaves references to older ones valid. Nothing is
// erased: each `Publish` adds one for the life of the process.
std::forward_list<PlatformSnapshot> published;  // all of them, since readers may keep theirs
// Null until the first `Publish`, and again after `Reset`.
std::atomic<const PlatformSnapshot*> current;

// Reads the members of one JSON object into fields. An absent member leaves its field alone.
class Fields {
public:
    // Only a reference is kept, so the record must outlive the chain of calls made on this object.
    explicit Fields(const JsonRecord& record) : record(record) {}

    // Returns itself so that calls can be chained. The type of `field` picks the `Read` overload,
    // and nested blocks come back here through a `Fields` of their own.
    template <class T>
    const Fields& operator()(std::string_view key, T& field) const {
        if (const std::optional<JsonRecord> member = record.Find(key)) Read(*member, field);
        return *this;
    }

private:
    // The fallback for plain values. The overloads for lists and for the named types are more
    // specific and win over it.
    template <class T>
    static void Read(const JsonRecord& json, T& value) {
        value = json.As<T>();
    }

    template <class T>
    static void Read(const JsonRecord& json, std::vector<T>& list) {
        // Items are appended, so entries that the list already holds stay in front of those from
        // the file.
        for (const JsonRecord& item : json.Items()) Read(item, list.emplace_back());
    }

    static void Read(const JsonRecord& json, ProductKind& kind) {
        kind = static_cast<ProductKind>(json.As<int>());
        // The range test relies on `Consumable` being the lowest enumerator and `Subscription` the
        // highest.
        if (kind < ProductKind::Consumable || kind > ProductKind::Subscription) json.Fail("must be 0, 1 or 2");
    }

    // clang-format off
    static void Read(const JsonRecord& json, FacebookData& data) {
        Fields{json}("AppId", data.AppId)("ClientToken", data.ClientToken);
    }

    static void Read(const JsonRecord& json, MaxData& data) {
        Fields{json}("SdkKey", data.SdkKey)("BannerId", data.BannerId)("InterstitialId", data.InterstitialId)
            ("RewardedId", data.RewardedId)("MrecId", data.MrecId)("AppOpenId", data.AppOpenId);
    }

    static void Read(const JsonRecord& json, AdmobData& data) {
        Fields{json}("AppId", data.AppId)("BannerId", data.BannerId)("AppOpenId", data.AppOpenId)
            ("InterNoVideoId", data.InterNoVideoId)("InterNoVideo2Id", data.InterNoVideo2Id)
            ("InterstitialId", data.InterstitialId)("RewardedId", data.RewardedId)("MrecId", data.MrecId)
            ("NativeId", data.NativeId)
            ("RemoteNativeFullIds", data.RemoteNativeFullIds)
            ("RemoteNativeBannerIds", data.RemoteNativeBannerIds)
            ("RemoteNativeCollapse1Ids", data.RemoteNativeCollapse1Ids)
            ("RemoteNativeCollapse2Ids", data.RemoteNativeCollapse2Ids)
            ("RemoteNativeIconIds", data.RemoteNativeIconIds)
            ("RemoteNativeInSceneIds", data.RemoteNativeInSceneIds)
            ("LegacyNativeIds", data.LegacyNativeIds);
    }

    static void Read(const JsonRecord& json, EventData& data) {
        Fields{json}("Enabled", data.Enabled)("Token", data.Token);
    }

    static void Read(const JsonRecord& json, AdjustData& data) {
        Fields{json}("AppToken", data.AppToken)("StoreName", data.StoreName)("StoreAppId", data.StoreAppId)
            ("IapEventToken", data.IapEventToken)("IapCustom", data.IapCustom)("IapCustom2", data.IapCustom2)
            ("IaaRevenue", data.IaaRevenue)("IaaRevenue2", data.IaaRevenue2);
    }

    static void Read(const JsonRecord& json, AppsFlyerData& data) {
        Fields{json}("DevKey", data.DevKey)("AppId", data.AppId);
    }

    static void Read(const JsonRecord& json, ProductData& data) {
        Fields{json}("Enabled", data.Enabled)("Role", data.Role)("ProductId", data.ProductId)("Kind", data.Kind);
    }

    // `Products` goes through the list overload, which reads each item as a `ProductData`; the
    // other blocks go straight to their own overloads.
    static void Read(const JsonRecord& json, PlatformData& data) {
        Fields{json}("Enabled", data.Enabled)("Max", data.Max)("Admob", data.Admob)("Adjust", data.Adjust)
            ("AppsFlyer", data.AppsFlyer)("Products", data.Products);
    }
    // clang-format on

    const JsonRecord& record;
};

// Puts the file's path before the problem. Being `noreturn`, it lets `LoadCompatibility` end in a
// handler without returning a value.
[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view problem) {
    throw DataError(fmt::format("{}: {}", file.string(), problem));
}

// A missing record is reported as a kit that is too old, not as a plain read error.
KitCompatibility LoadCompatibility(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) Fail(file, "Qorv kit predates the compatible configuration baseline.");
    try {
        return KitCompatibility::Parse(*text);
    } catch (const DataError& error) {
        Fail(file, error.what());
    }
}

// Kept apart from loading because `InitializeFrom` tests the asset's schema between the two steps.
void RequireCompatible(const KitCompatibility& record, const std::filesystem::path& file) {
    try {
        record.RequireCompatible();
    } catch (const DataError& error) {
        Fail(file, error.what());
    }
}

}  // namespace

GameConfiguration GameConfiguration::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) Fail(file, "Exactly one preloaded GameConfiguration is required.");
    const JsonRecord json = JsonRecord::Parse(*text, file.string());

    GameConfiguration asset;
    // A file without a version counts as the current schema, 1. With version 2, the three blocks
    // below keep their defaults and `InitializeFrom` rejects the asset.
    asset.schemaVersion = json.Get("schemaVersion", asset.schemaVersion);
    // Another schema's layout is unknown, so its fields are left alone.
    if (asset.schemaVersion == DataSchemaVersion) {
        Fields{json}("facebook", asset.facebook)("android", asset.android)("ios", asset.ios);
    }
    return asset;
}

const PlatformSnapshot& GameConfiguration::Current() {
    // The pointer is loaded once, so a `Reset` on another thread cannot make it null between the
    // test and the use.
    const PlatformSnapshot* snapshot = current;
    if (!snapshot) throw std::logic_error("GameConfiguration has not been initialized before SDK startup.");
    return *snapshot;
}

// Only withdraws the snapshot. It stays in `published`, so references taken earlier still work.
void GameConfiguration::Reset() {
    current = nullptr;
}

void GameConfiguration::Initialize() {
    InitializeFrom(Files::AssetDirectory() / "config");
}

void GameConfiguration::InitializeFrom(const std::filesystem::path& folder) {
    const std::filesystem::path assetFile = (folder / AssetName).concat(".json");
    // Both files are read before either is judged, so a missing kit record is reported ahead of an
    // unsupported schema.
    const GameConfiguration asset = Load(assetFile);
    const std::filesystem::path kitFile = (folder / CompatibilityResource).concat(".json");
    const KitCompatibility kit = LoadCompatibility(kitFile);
    if (asset.schemaVersion != DataSchemaVersion) Fail(assetFile, "Unsupported game-config schema.");
    RequireCompatible(kit, kitFile);
    if (!asset.android.Enabled) Fail(assetFile, "This platform is disabled in GameConfiguration.");
    // Only the Android block goes on from here; the iOS block is read by `Load` but not published.
    Publish(kit.Restrict(asset.android));
}

void GameConfiguration::Publish(PlatformSnapshot snapshot) {
    // The snapshot is complete in the list before the atomic store shows it to readers. The list
    // itself has no lock, hence the single writing thread.
    current = &published.emplace_front(std::move(snapshot));
}

}  // namespace gabblo
