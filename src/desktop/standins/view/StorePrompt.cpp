/*
 * Lays out a purchase sheet from the store's present prompt and passes the choice back through
 * AnswerPrompt. Nothing here removes the sheet; StandInLayer destroys the root once it finds no
 * prompt.
 */
#include "desktop/standins/view/StorePrompt.h"

#include "base/Text.h"
#include "desktop/standins/services/StoreStandIn.h"
#include "desktop/standins/view/CardKit.h"

namespace gabblo {

using namespace CardKit;

namespace {

/// "com.game.remove_ads" is listed as "Remove ads".
std::string TitleOf(const std::string& productId) {
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole id is kept.
    std::string words = productId.substr(productId.rfind('.') + 1);
    std::ranges::replace(words, '_', ' ');
    const std::string initial = Text::Truncate(words, 1);
    return Text::ToUpper(initial) + words.substr(initial.size());
}

}  // namespace

// A prompt must be present, which StandInLayer checks before the call. The button actions keep a
// reference to the store, so it must outlive them.
void BuildStorePrompt(Object& root, StoreStandIn& store) {
    constexpr Color green = Color::Hex(0x12935F);
    constexpr Color pale = Color::Hex(0xEEF0F7);
    const StoreProduct& product = *store.Prompt();

    root.rect = Fill();
    // Takes the taps that miss the sheet, so that they do not reach what lies below.
    AddBox(root, "Dim", Fill(), {.fill = Color::Hex(0x10122A, 0.72f)}).raycastTarget = true;
    Object& sheet =
        AddBox(root, "Sheet", At(Vec2(0.5f), {}, {960, 640}), {.fill = white, .radius = 44, .shadow = 40}).Owner();
    AddImage(sheet, "Icon", At({0, 1}, {60, -52}, Vec2(88)), Sprites::Emoji("🛍️"));
    AddText(sheet, "Test store", At({0, 1}, {172, -52}, {700, 88}), {.size = 60, .color = ink, .align = Align::Start});

    Object& item = AddBox(sheet, "Item", At({0.5f, 1}, {0, -180}, {840, 130}), {.fill = pale, .radius = 28}).Owner();
    // In the row, 840 wide, the title's area spans 36 to 600 and the price's 620 to 804, which
    // keeps them 20 apart.
    AddText(item, TitleOf(product.definition.id), Fill({36, 0}, {240, 0}),
            {.size = 48, .color = ink, .align = Align::Start});
    AddText(item, product.metadata.value_or(ProductMetadata()).localizedPriceString, Fill({620, 0}, {36, 0}),
            {.size = 48, .color = green, .align = Align::End});
    AddText(sheet, "This is a test purchase. No money is taken.", At({0.5f, 1}, {0, -344}, {840, 70}),
            {.size = 36, .color = softInk});

    Label& cancel = AddPill(sheet, "Cancel", At({0, 0}, {60, 60}, {400, 112}), "Cancel", pale, ink);
    Label& buy = AddPill(sheet, "Buy", At({1, 0}, {-60, 60}, {400, 112}), "Buy", green, white);
    // The returned labels are only the captions; the boxes to tap are their parents.
    MakeButton(*cancel.Owner().Parent(), [&store] { store.AnswerPrompt(false); });
    MakeButton(*buy.Owner().Parent(), [&store] { store.AnswerPrompt(true); });
}

}  // namespace gabblo
