/*
 * Runs the character picker: a grid of slots, a rendered preview and one button whose effect
 * depends on the selected character. ConfigurePreview must come first, since Init reads the
 * camera's texture. selectedIndex is the character being previewed, while the equipped one is
 * looked up afresh each time. Tapping a slot moves the selection and may ask for an ad, and
 * Confirm equips, after a purchase if needed. After a change of ownership, BindSlots and
 * RefreshSelectButton bring the screen up to date.
 */
#include "menu/characters/CharacterSelectPopup.h"

#include "ads/AdsManager.h"
#include "base/Log.h"
#include "core/save/LogicAPI.h"
#include "engine/ui/Layout.h"
#include "menu/Cells.h"
#include "menu/CoinText.h"
#include "menu/profile/PlayerProfileBar.h"
#include "ui/overlays/ToastManager.h"

namespace gabblo {
namespace {

constexpr float toastSeconds = 2.5f;

// Unlocks before equipping, so that whatever is worn is also owned.
void Equip(const std::string& modelName) {
    if (modelName.empty()) return;

    LogicAPI::UnlockCharacter(modelName);
    LogicAPI::SetPlayerCharacter(modelName);
    PlayerProfileBar::RefreshCurrent();
}

}  // namespace

void CharacterSelectPopup::OnCreate() {
    if (!panel) Log::Warning("CharacterSelectPopup: chưa gán Panel (BG).");
    if (!database) {
        Log::Warning("CharacterSelectPopup: chưa gán CharacterAvatarDatabase.");
        // An empty catalogue stands in, so the calls on it elsewhere have an object to work with.
        database = std::make_shared<CharacterAvatarDatabase>();
    }
    selectButton->ActClick = [this] { Confirm(); };
    DismissablePopup::OnCreate();
}

void CharacterSelectPopup::OnDisable() {
    DismissablePopup::OnDisable();
    // The callback lasts for one showing, so an opener has to set it again each time.
    CoinChanged = {};
    // Closing voids the redraw that follows an ad still running, but not its reward.
    ++showVersion;
    if (previewStage) ShowStage(false);
}

void CharacterSelectPopup::ConfigurePreview(Object& stage, Camera& camera, CharacterModelSelector& selector) {
    previewStage = stage;
    previewCamera = camera;
    previewSelector = selector;
    previewRotator->ConfigurePivot(selector.Owner().Parent());
}

void CharacterSelectPopup::Init() {
    DismissablePopup::Init();
    previewRotator->Owner().Get<Image>()->sprite = Sprites::FromTexture(previewCamera->targetTexture);
}

void CharacterSelectPopup::Show() {
    Init();
    ShowStage(true);
    ++showVersion;

    // A character that is owned only by being worn must not be lost by choosing another.
    selectedIndex = std::max(EquippedIndex(), 0);
    if (database->IsUnlocked(selectedIndex)) LogicAPI::UnlockCharacter(database->GetModelName(selectedIndex));

    BuildSlots();
    BindSlots();
    Preview();
    RefreshSelectButton();
    coinText->text = CoinBalanceText();
}

int CharacterSelectPopup::EquippedIndex() const {
    return database->IndexOfModel(CharacterAvatarDatabase::ResolvePlayerModelName());
}

bool CharacterSelectPopup::IsLockedBehind(CharacterUnlockType type, int index) const {
    return !database->IsUnlocked(index) && database->GetUnlockType(index) == type;
}

void CharacterSelectPopup::ShowStage(bool shown) {
    previewStage->SetActive(shown);
    previewCamera->SetEnabled(shown);
}

void CharacterSelectPopup::BuildSlots() {
    // Runs before the check, so that without a template or root the list is empty and BindSlots
    // has nothing to bind.
    DestroyCells(slots);
    if (!slotPrefab || !slotRoot) {
        return Log::Warning("CharacterSelectPopup: thiếu Slot Prefab hoặc Slot Root, lưới sẽ trống.");
    }
    slots = BuildCells<CharacterSlotButton>(*slotRoot, slotPrefab, "CharacterSlot_", database->Count());
    LayoutGroup::Rebuild(*slotRoot);
}

void CharacterSelectPopup::BindSlots() {
    std::vector<int> displayOrder = database->BuildBotModelIndices();
    // Owned characters move to the front and both groups keep their order: 3, 0, 2, 1 with 0 and 1
    // unlocked becomes 0, 1, 3, 2.
    std::ranges::stable_partition(displayOrder, [this](int index) { return database->IsUnlocked(index); });

    const int equipped = EquippedIndex();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A slot can get another character when an unlock changes the order, so each binding hands
        // the press a new index.
        const int index = displayOrder[i];
        slots[i]->Bind({.modelIndex = index,
                        .avatar = database->GetAvatar(index),
                        .selected = index == selectedIndex,
                        .equipped = index == equipped,
                        .unlocked = database->IsUnlocked(index),
                        .unlockType = database->GetUnlockType(index),
                        .unlockAmount = database->GetUnlockAmount(index)},
                       [this, index] { OnSlotPressed(index); });
    }
}

void CharacterSelectPopup::Preview() {
    previewSelector->ApplyModelName(database->GetModelName(selectedIndex));
    previewSelector->ApplySkin(false);
    previewRotator->ResetRotation();
    // Comes last, so that the picture has the new model in its rest pose.
    previewCamera->Render();
}

void CharacterSelectPopup::RefreshSelectButton() {
    // A coin character with a price of zero or less is not given away: the button is disabled
    // instead.
    const bool hasNoPrice =
        IsLockedBehind(CharacterUnlockType::Coin, selectedIndex) && database->GetUnlockAmount(selectedIndex) <= 0;
    selectButton->normalSprite = database->IsUnlocked(selectedIndex) ? selectSprite : adsSprite;
    selectButton->SetDisable(hasNoPrice || selectedIndex == EquippedIndex());
    selectButton->SetText(hasNoPrice ? "UNAVAILABLE" : SelectButtonText());
}

std::string CharacterSelectPopup::SelectButtonText() const {
    if (selectedIndex == EquippedIndex()) return equippedLabel;
    if (database->IsUnlocked(selectedIndex)) return selectLabel;
    return IsLockedBehind(CharacterUnlockType::Coin, selectedIndex) ? buyLabel : adsLabel;
}

void CharacterSelectPopup::OnSlotPressed(int index) {
    // The exchange stores the new index and returns the old one, so a second tap on the same slot
    // redraws nothing.
    if (std::exchange(selectedIndex, index) != index) {
        for (CharacterSlotButton* slot : slots) slot->SetSelected(slot->ModelIndex() == index);
        Preview();
        RefreshSelectButton();
    }
    // Outside the test above, so tapping the selected character again can ask for its ad again.
    if (IsLockedBehind(CharacterUnlockType::RewardedAds, index)) WatchAdFor(index);
}

void CharacterSelectPopup::Confirm() {
    if (IsLockedBehind(CharacterUnlockType::RewardedAds, selectedIndex)) return WatchAdFor(selectedIndex);
    if (IsLockedBehind(CharacterUnlockType::Coin, selectedIndex) && !TryBuy()) return;

    Equip(database->GetModelName(selectedIndex));
    // The tick moves to another slot, and a new purchase joins the owned group at the front.
    BindSlots();
    RefreshSelectButton();
    Confirmed.Raise();
}

bool CharacterSelectPopup::TryBuy() {
    const int price = database->GetUnlockAmount(selectedIndex);
    if (!LogicAPI::TryUnlockCharacterWithCoin(database->GetModelName(selectedIndex), price)) {
        // A refusal with enough coins shows no toast, as the message would be untrue.
        if (LogicAPI::Coin() < price) ToastManager::ShowFloating("NOT ENOUGH COINS", toastSeconds);
        return false;
    }
    coinText->text = CoinBalanceText();
    Invoke(CoinChanged);
    return true;
}

void CharacterSelectPopup::WatchAdFor(int index) {
    // An entry without a name has nothing for the reward to unlock.
    std::string modelName = database ? database->GetModelName(index) : std::string();
    AdsManager* ads = AdsManager::Instance();
    // One request at a time: a tap while an ad is pending is dropped.
    if (rewardRequestPending || modelName.empty() || !ads) return;

    rewardRequestPending = true;
    const auto showReward = Guard([this, index, version = showVersion] {
        // Cleared before the version test, or an ad that outlasts its showing would block later
        // requests.
        rewardRequestPending = false;
        if (version != showVersion) return;
        BindSlots();
        // The player may have selected another character meanwhile, whose preview then stays as it
        // is.
        if (index == selectedIndex) Preview();
        RefreshSelectButton();
    });

    // The reward is the player's even if the picker has gone by then.
    const auto reward = [modelName = std::move(modelName), showReward] {
        Equip(modelName);
        showReward();
    };
    ads->ShowRewardVocto(reward, Guard([this] { rewardRequestPending = false; }));
}

}  // namespace gabblo
