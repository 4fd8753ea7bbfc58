#include "desktop/standins/view/StandInLayer.h"

#include "desktop/standins/StandIns.h"
#include "desktop/standins/view/AdCardView.h"
#include "desktop/standins/view/StorePrompt.h"
#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace gabblo {
namespace {

constexpr float dpPerInch = 160;

CanvasScaler& AddCanvas(Object& parent, std::string name, int sortingOrder) {
    Object& object = parent.AddChild(std::move(name));
    CanvasScaler& scaler = object.Add<CanvasScaler>();
    object.Add<Canvas>().sortingOrder = sortingOrder;
    return scaler;
}

}  // namespace

void StandInLayer::OnCreate() {
    viewCanvas = AddCanvas(Owner(), "AdViews", 0);
    fullscreenCanvas = AddCanvas(Owner(), "Fullscreen", 1).Owner();
    MeasureScreen();
}

void StandInLayer::OnUpdate() {
    MeasureScreen();
    standIns.Update(!covering);
    ShowCards();
    ShowStorePrompt();
}

// At 480 dpi the density is 3, so a screen 1080 pixels wide, all of it in the safe area, is 360 dp
// and 720 canvas units across.
void StandInLayer::MeasureScreen() {
    const float density = Screen::Dpi() / dpPerInch;
    standIns.screen.density = density;
    standIns.screen.widthDp = RoundToInt(Screen::SafeArea().Width() / density);
    viewCanvas->referenceResolution = Screen::Size() / density * AdCardView::unitsPerDp;
}

void StandInLayer::ShowCards() {
    // Views whose cards are still present move back from `stale`. Whatever is left there at the
    // end has no card to show and is destroyed.
    std::map<int, Handle<AdCardView>> stale = std::exchange(cards, {});
    bool covered = false;
    for (const AdCard& card : standIns.screen.Cards()) {
        const bool fullscreen = IsFullscreen(card.kind);
        // The first full-screen card wins. Later ones are skipped before `extract`, so a view they
        // already had is destroyed.
        if (fullscreen && std::exchange(covered, true)) continue;
        if (auto shown = stale.extract(card.id)) {
            cards.insert(std::move(shown));
        } else {
            Object& object =
                fullscreen ? fullscreenCanvas->AddChild("TestAd") : viewCanvas->Owner().AddChild("TestAdView");
            cards[card.id] = object.Add<AdCardView>(standIns.screen, card);
        }
        cards[card.id]->Follow(card);
    }
    for (const auto& [id, view] : stale) view->Owner().Destroy();
    SetCovering(covered);
}

void StandInLayer::ShowStorePrompt() {
    const bool asking = standIns.store.Prompt().has_value();
    if (asking && !storePrompt) {
        storePrompt = fullscreenCanvas->AddChild("TestStore");
        BuildStorePrompt(*storePrompt, standIns.store);
    }
    if (!asking && storePrompt) storePrompt->Destroy();
}

// Suspensions are counted, so one is added only on a change; one per frame would outlast the
// single Resume. This layer must sit under the platform root, or its updates would stop with the
// game and that Resume would never come.
void StandInLayer::SetCovering(bool value) {
    if (std::exchange(covering, value) == value) return;
    covering ? Engine::Suspend() : Engine::Resume();
}

void StandInLayer::OnApplicationPause(bool paused) {
    // The pause under an ad is no trip to the background.
    const bool minimised = paused && Engine::Get().IsPaused();
    // When an ad ends both values are false, so no Foreground is reported without a Background
    // before it.
    if (std::exchange(inBackground, minimised) == minimised) return;
    standIns.admob.NotifyAppState(minimised ? AppState::Background : AppState::Foreground);
}

void StandInLayer::OnApplicationQuit() {
    standIns.Stop();
}

}  // namespace gabblo
