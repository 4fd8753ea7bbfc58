/*
 * Checks how the game configuration and the kit compatibility file are read, validated and
 * published as one snapshot. The Initialize helper writes chosen texts into a temporary folder,
 * loads from it and returns the published snapshot, so a test case is simply a pair of texts.
 * Failures must arrive as a DataError that names both the file and the problem. The remaining
 * tests fix the order of the checks and which optional values depend on the kit's capabilities.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/JsonRecord.h"
#include "core/config/GameConfiguration.h"
#include "support/TempDirectory.h"

namespace gabblo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char enabledAsset[] = R"({"android": {"Enabled": true}})";
// Just enough to be accepted: 10 passes while 11 is refused below, and the capabilities may come
// in any order.
constexpr char baselineKit[] = R"({"minimumContract": 10, "capabilities": [1, 2, 4, 5, 3]})";

/// A null text leaves its file out.
const PlatformSnapshot& Initialize(const char* asset, const char* kit) {
    // The folder lives only for this call, so the files have to be read completely before the
    // helper returns; the snapshot itself belongs to GameConfiguration.
    const TempDirectory folder;
    if (asset) Files::WriteAtomically(folder / "GameConfiguration.json", asset);
    if (kit) Files::WriteAtomically(folder / "QorvKitCompatibility.json", kit);
    GameConfiguration::InitializeFrom(folder.Path());
    return GameConfiguration::Current();
}

TEST(GameConfigurationTest, TheShippedFilesPass) {
    GameConfiguration::Initialize();
    const PlatformSnapshot& shipped = GameConfiguration::Current();
    EXPECT_EQ(shipped.Admob.InterNoVideo2Id, "admob-resume");
    ASSERT_EQ(shipped.Products.size(), 1u);
    EXPECT_EQ(shipped.Products[0].Kind, ProductKind::NonConsumable);

    // Reset withdraws the snapshot from Current but does not destroy it, so a reference taken
    // earlier stays readable.
    GameConfiguration::Reset();
    EXPECT_THROW(GameConfiguration::Current(), std::logic_error);
    EXPECT_EQ(shipped.Products[0].ProductId, "remove_ads") << "a reader may keep what it read";
}

TEST(GameConfigurationTest, ABrokenFileIsNamedAndPublishesNothing) {
    // The kit is valid in all these cases, so the complaint can only concern the asset. A missing
    // schemaVersion is accepted, a different one is not, and "{}" counts as disabled because it
    // has no android section.
    const std::pair<const char*, const char*> assets[] = {
        {nullptr, "Exactly one preloaded GameConfiguration is required."},
        {"{oops", "JSON"},
        {R"({"schemaVersion": 2})", "Unsupported game-config schema."},
        {"{}", "This platform is disabled in GameConfiguration."},
        {R"({"android": {"Enabled": true, "Max": {"SdkKey": 5}}})", "SdkKey"},
        {R"({"android": {"Enabled": true, "Products": [{"Kind": 3}]}})", "Kind"},
    };
    for (const auto& asset : assets) {
        EXPECT_THAT([&] { Initialize(asset.first, baselineKit); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("GameConfiguration.json"), HasSubstr(asset.second))));
    }

    constexpr char contract[] = "Qorv kit requires an incompatible game-config contract.";
    // Unreadable text, a wrong protocol and a contract outside the range share one message. With
    // several capabilities absent, the lowest is named: [1, 2, 5] lacks both 3 and 4, and 3 is
    // reported.
    const std::pair<const char*, const char*> kits[] = {
        {nullptr, "Qorv kit predates the compatible configuration baseline."},
        {"{oops", contract},
        {R"({"protocol": 2})", contract},
        {R"({"minimumContract": 0})", contract},
        {R"({"minimumContract": 11})", contract},
        {"{}", "Qorv kit is missing a baseline capability: 1"},
        {R"({"capabilities": [1, 2, 5]})", "Qorv kit is missing a baseline capability: 3"},
    };
    for (const auto& kit : kits) {
        EXPECT_THAT([&] { Initialize(enabledAsset, kit.first); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("QorvKitCompatibility.json"), HasSubstr(kit.second))));
    }
    // After all the failed attempts there is still no snapshot to hand out.
    EXPECT_THROW(GameConfiguration::Current(), std::logic_error);
}

TEST(GameConfigurationTest, WithTwoFaultsTheEarlierCheckSpeaks) {
    struct Case {
        const char* asset;
        const char* kit;
        const char* file;
        const char* problem;
    };
    // Each pair breaks both files, and the expected message shows which check comes first. A
    // missing asset comes before a missing kit, and a missing or unparsable kit before the asset's
    // schema. A kit that parses but has the wrong protocol is reported only after the schema, and
    // a missing capability comes before the disabled platform.
    const Case cases[] = {
        {nullptr, nullptr, "GameConfiguration.json", "Exactly one preloaded GameConfiguration is required."},
        {R"({"schemaVersion": 2})", nullptr, "QorvKitCompatibility.json",
         "Qorv kit predates the compatible configuration baseline."},
        {R"({"schemaVersion": 2})", "{oops", "QorvKitCompatibility.json",
         "Qorv kit requires an incompatible game-config contract."},
        {R"({"schemaVersion": 2})", R"({"protocol": 2})", "GameConfiguration.json", "Unsupported game-config schema."},
        {"{}", "{}", "QorvKitCompatibility.json", "Qorv kit is missing a baseline capability: 1"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT([&] { Initialize(c.asset, c.kit); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(c.file), HasSubstr(c.problem))));
    }
}

TEST(GameConfigurationTest, OptionalValuesNeedTheirCapability) {
    constexpr char asset[] = R"({"android": {"Enabled": true,
        "Admob": {"RemoteNativeIconIds": "not json", "RemoteNativeInSceneIds": "   "},
        "Adjust": {"IaaRevenue": {"Enabled": true, "Token": "on"}, "IapCustom": {"Token": "off"}}}})";

    // With only the baseline capabilities the optional values are replaced by their empty forms,
    // although the asset sets them.
    const PlatformSnapshot& bare = Initialize(asset, baselineKit);
    EXPECT_EQ(bare.Admob.RemoteNativeIconIds, EmptyNativeIds);
    EXPECT_FALSE(bare.Adjust.IaaRevenue.Enabled);
    EXPECT_EQ(bare.Adjust.IaaRevenue.Token, "");

    // The added capabilities let the optional values through. The icon text is passed on
    // unchecked, even though it is not JSON, while a text of blanks still becomes the empty slots.
    // IapCustom has a token but no Enabled, and its token stays empty.
    const PlatformSnapshot& full = Initialize(asset, R"({"capabilities": [1, 2, 3, 4, 5, 101, 103, 105]})");
    EXPECT_EQ(full.Admob.RemoteNativeIconIds, "not json");
    EXPECT_EQ(full.Admob.RemoteNativeInSceneIds, EmptyNativeSlots);
    EXPECT_EQ(full.Adjust.IaaRevenue.Token, "on");
    EXPECT_EQ(full.Adjust.IapCustom.Token, "");
}

}  // namespace
}  // namespace gabblo
