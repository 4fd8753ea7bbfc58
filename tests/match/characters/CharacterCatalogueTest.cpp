/*
 * Exercises the character table and the selector that puts its models on a rig. A row names an
 * avatar entry, which names a visual template and up to two skins. The selector loads these over
 * several host steps, so tests either wait until it settles or look in the middle of a load. The
 * fake assets are registered before the table is loaded, because rows are checked against them.
 * Tests rely on the row order: Char_1 is 0, Zuvev_Girl 1, Cat 2 and Ghost 3.
 */
#include <gmock/gmock.h>

#include "base/JsonRecord.h"
#include "core/save/GameProgress.h"
#include "core/save/GameSettings.h"
#include "engine/world/MeshRenderer.h"
#include "host/TestHost.h"
#include "match/characters/CharacterModelSelector.h"

namespace gabblo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class CharacterCatalogueTest : public testing::Test {
protected:
    CharacterCatalogueTest() {
        Register("Both", normal, halloween);
        Register("NormalOnly", normal, nullptr);
        Register("Bare", nullptr, nullptr);
        // The entry itself resolves, so the table accepts it, but its template is not registered
        // and showing it fails later.
        Assets::Register<CharacterAvatarEntry>("Broken", [] { return CharacterAvatarEntry{.visual = "Nowhere"}; });
        catalogue = std::make_shared<CharacterAvatarDatabase>(Load(R"(,
            {"model": "Cat", "visual": "Bare", "unlock": "Coin", "price": 250},
            {"model": "Ghost", "visual": "Broken", "unlock": "RewardedAds"})"));
        host.Spawn([&](Object& rig) {
            rig.name = "Rig";
            selector = rig.Add<CharacterModelSelector>();
            selector->database = catalogue;
            selector->visualRoot = rig;
        });
    }

    static void Register(std::string key, MaterialRef normalSkin, MaterialRef halloweenSkin) {
        // The factory runs after this function has returned, so it captures by value.
        Assets::Register<CharacterAvatarEntry>(key, [=] {
            return CharacterAvatarEntry{
                .normalMaterial = normalSkin, .halloweenMaterial = halloweenSkin, .visual = key};
        });
        Assets::RegisterTemplate(key, [](Object& root) {
            root.Add<CharacterVisual>();
            // An inactive renderer without a material, so the tests also show that a skin reaches
            // hidden parts.
            root.AddChild("Hat").Add<MeshRenderer>(nullptr).SetActive(false);
        });
    }

    static CharacterAvatarDatabase Load(const std::string& moreRows) {
        const std::string playerRows = R"({"model": "Char_1", "visual": "Both", "unlock": "Free"},
                                          {"model": "Zuvev_Girl", "visual": "NormalOnly", "unlock": "Free"})";
        return CharacterAvatarDatabase::Load(
            JsonRecord::Parse(R"({"characters": [)" + playerRows + moreRows + "]}", "cast.json"));
    }

    // Failure settles too, so this also returns for a model that ends up with no visual.
    void Show(const std::string& model) {
        selector->ApplyModelName(model);
        ASSERT_TRUE(host.RunUntil([&] { return selector->IsVisualSettled(); }));
    }

    // Lists the visible models; cached ones remain as hidden children and are left out.
    std::vector<std::string> Showing() const {
        std::vector<std::string> names;
        for (const auto* visual : selector->Owner().GetAllInChildren<CharacterVisual>())
            names.push_back(visual->Owner().name);
        return names;
    }

    // Call this after a model has been shown, since it needs an active visual.
    MaterialRef Worn() const { return selector->ActiveVisual()->Owner().Find("Hat")->Get<MeshRenderer>()->material; }

    TestHost host;
    MaterialRef normal = std::make_shared<Material>();
    MaterialRef halloween = std::make_shared<Material>();
    std::shared_ptr<CharacterAvatarDatabase> catalogue;
    Handle<CharacterModelSelector> selector;
};

TEST_F(CharacterCatalogueTest, AWrongRowIsReportedWithItsFileAndKey) {
    // Names are compared in a normal form: "CHAR 1" collides with Char_1, and "__" has nothing
    // left. A coin character needs a price above zero.
    const std::pair<const char*, const char*> cases[] = {
        {R"(,{"model": "Cat", "visual": "Nobody", "unlock": "Free"})", "visual"},
        {R"(,{"model": "CHAR 1", "visual": "Bare", "unlock": "Free"})", "used twice"},
        {R"(,{"model": "__", "visual": "Bare", "unlock": "Free"})", "model"},
        {R"(,{"model": "Cat", "visual": "Bare", "unlock": "Gems"})", "unlock"},
        {R"(,{"model": "Cat", "visual": "Bare", "unlock": "Coin", "price": 0})", "price"}};
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { Load(wrong.first); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("cast.json"), HasSubstr(wrong.second))));
    }
}

TEST_F(CharacterCatalogueTest, NamesAreNormalisedAndIndicesWrap) {
    EXPECT_EQ(catalogue->IndexOfModel("ZUVEV girl"), 1);
    EXPECT_EQ(catalogue->IndexOfModel("   "), -1);
    // Indices wrap over the four rows: -1 + 4 = 3, 6 - 4 = 2, and -8 is two full turns back from
    // 0. The empty name applied afterwards must leave the choice alone.
    for (const auto& [asked, shown] : {std::pair{-1, 3}, {6, 2}, {-8, 0}}) {
        selector->Apply(asked);
        selector->ApplyModelName("");
        EXPECT_EQ(selector->ActiveIndex(), shown);
    }
}

TEST_F(CharacterCatalogueTest, ThePlayerOwnsWhatIsFreeBoughtOrInUse) {
    EXPECT_EQ(CharacterAvatarDatabase::ResolvePlayerModelName(), "Char_1");
    GameSettings::SetPlayerGender(1);
    EXPECT_EQ(CharacterAvatarDatabase::ResolvePlayerModelName(), "Zuvev_Girl");
    EXPECT_TRUE(catalogue->IsUnlocked(0));
    EXPECT_FALSE(catalogue->IsUnlocked(2));
    EXPECT_FALSE(catalogue->IsUnlocked(3));
    EXPECT_EQ(catalogue->GetUnlockAmount(2), 250);

    // Being in use is enough to own Cat although it was not bought, and the name matches whatever
    // its case.
    GameSettings::SetPlayerCharacter("CAT");
    GameProgress::UnlockCharacter("Ghost");
    EXPECT_TRUE(catalogue->IsUnlocked(2));
    EXPECT_TRUE(catalogue->IsUnlocked(3));
}

TEST_F(CharacterCatalogueTest, OnlyTheLastRequestShowsAndEarlierOnesStayCached) {
    Show("Cat");
    selector->ApplyModelName("Char_1");
    // The same model in another spelling while it is still loading; the count of two children
    // further down shows that no second copy was made.
    selector->ApplyModelName("char 1");
    EXPECT_FALSE(selector->IsVisualSettled());
    // Cat is hidden as soon as another model is requested, not when that one is ready.
    EXPECT_THAT(Showing(), testing::IsEmpty());

    selector->ApplyModelName("Cat");
    // Gives the Char_1 load time to finish: it is kept, but must not replace Cat.
    host.Step(3);
    EXPECT_THAT(Showing(), testing::ElementsAre("cat"));
    selector->ApplyModelName("Char_1");
    // There was no host step in between, so a cached model appears at once.
    EXPECT_THAT(Showing(), testing::ElementsAre("char1"));
    EXPECT_EQ(selector->Owner().Children().size(), 2u);

    selector->ApplyModelName("Zuvev_Girl");
    // Destroyed in the middle of a load, the selector has to release all its assets, and the late
    // result must not raise an error.
    selector->Owner().Destroy();
    host.Step(3);
    EXPECT_THAT(Assets::LoadedKeys(), testing::IsEmpty());
    EXPECT_THAT(host.log.Errors(), testing::IsEmpty());
}

TEST_F(CharacterCatalogueTest, TheSkinFollowsEveryLaterModel) {
    // Set before there is any model to wear it, so the choice must be remembered.
    selector->ApplySkin(true);
    Show("Char_1");
    EXPECT_EQ(Worn(), halloween);
    Show("Zuvev_Girl");
    // This model has no Halloween skin, so the normal one stands in; Cat has neither and gets the
    // plain lit material.
    EXPECT_EQ(Worn(), normal);
    Show("Cat");
    selector->ApplySkin(false);
    EXPECT_EQ(Worn(), Material::Plain(Material::Kind::Lit));
    EXPECT_EQ(host.log.Count("Model \"Cat\" của Rig thiếu material bản"), 1);
    // Char_1 was cached in its Halloween skin, so showing it again has to apply the current
    // choice.
    Show("Char_1");
    EXPECT_EQ(Worn(), normal);
}

TEST_F(CharacterCatalogueTest, AModelThatCannotBeShownSettlesOnNothing) {
    catalogue->fallbackAvatar = Sprites::Box({});
    Show("Char_1");
    Show("Stranger");
    EXPECT_TRUE(host.log.Has("Model \"Stranger\" của Rig không có visual hợp lệ."));
    // Both calls return the fallback, but it is logged once.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(selector->Avatar(), catalogue->fallbackAvatar);
    EXPECT_EQ(host.log.Count("dùng avatar dự phòng"), 1);

    for (int i = 0; i < 2; ++i) Show("Ghost");
    EXPECT_EQ(host.log.Count("Không tải được visual \"ghost\" của Rig"), 1);
    EXPECT_THAT(Showing(), testing::IsEmpty());
}

}  // namespace
}  // namespace gabblo
