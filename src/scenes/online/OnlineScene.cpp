/*
 * Puts together the scene for online matches and registers it with its dialogs, screens and sound
 * catalogue. The stage and the steps of a match come from the shared match scene; the online parts
 * are added to the object that holds those steps. The cast supplies the players, the rounds use
 * the cast, and the manager holds both. The manager also receives a builder for a status message,
 * which watches two of the popups so as not to cover them.
 */
#include "scenes/online/OnlineScene.h"

#include "engine/scene/Scenes.h"
#include "match/data/MatchTables.h"
#include "online/play/OnlineGameManager.h"
#include "scenes/match/MatchScene.h"
#include "scenes/online/RoomDialogs.h"
#include "scenes/online/RoomScreens.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Pop.h"
#include "scenes/theme/Widgets.h"
#include "ui/overlays/PopupNoConnect.h"

namespace gabblo {
namespace {

constexpr char sampleCatalogKey[] = "OnlineSampleCatalog";
constexpr int statusSortingOrder = 30000;

// The status lies over everything, and so over the title and the close button of a dialog: it steps aside while the
// leave dialog or the offline notice is up, and drops below the result panel, whose title sits where it would.
class GivesWayToDialogs : public Component {
public:
    Handle<Object> plate;
    Handle<Popup> leaveDialog;
    Handle<Popup> result;

protected:
    void OnLateUpdate() override {
        // Handles that are not set count as closed dialogs.
        const bool covered = (leaveDialog && leaveDialog->IsOpen()) || PopupNoConnect::IsShowing();
        // Switches the plate only when its state has to change, not in each frame.
        if (plate->IsActiveSelf() == covered) plate->SetActive(!covered);

        const bool low = result && result->IsOpen();
        RectTransform& band = Owner().rect;
        // Anchors are fractions of the canvas height: normally the band covers 78 to 90 percent,
        // and 2 to 15 while the result is open.
        band.anchorMin.y = low ? 0.02f : 0.78f;
        band.anchorMax.y = low ? 0.15f : 0.9f;
    }
};

// It takes no input, so the home button and its dialog stay within reach.
void BuildStatus(Object& root, Handle<Popup> leaveDialog, Handle<Popup> result) {
    Object& canvas = Kit::ScreenCanvas(root, "Canvas", statusSortingOrder);
    Object& band = Kit::Node(canvas, "Band", {.anchorMin{0.1f, 0.78f}, .anchorMax{0.9f, 0.9f}});
    Object& plate =
        Kit::Picture(band, "Plate", Place::Centre({0, -16}, {1080, 136}), Looks::Chunky(Palette::blue, 56)).Owner();
    plate.Add<Pop>(Pop::Look{});
    Kit::Icon(plate, Place::Left({40, 6}, {88, 88}), "📡")
        .Owner()
        .Add<Motion>(Motion::Look{.sway = 12, .period = 1.2f});
    // The text starts empty and no handle to it is kept here, so the node's name is what is left
    // to find it by.
    Kit::Heading(plate, Place::Fill({.left = 140, .right = 100, .bottom = 12}), {}, 64).Owner().name = "Message";
    // Belongs on the band and not on the plate: a component on the plate would stop updating once
    // it had hidden it, and could never show it again.
    auto& givesWay = band.Add<GivesWayToDialogs>();
    givesWay.plate = plate;
    givesWay.leaveDialog = std::move(leaveDialog);
    givesWay.result = std::move(result);
}

void BuildOnlineScene(Object& scene) {
    const MatchScene match = MatchScene::Build<OnlineGameUIManager>(scene);
    match.PlaceRoundPopups();
    Object& object = match.steps->Owner();

    auto& cast = object.Add<OnlineCast>();
    cast.avatarDatabase = CharacterAvatarDatabase::Shared();
    cast.steps = match.steps;
    // Finds the interface that MatchScene::Build created for the type given above, so the two
    // types have to agree.
    cast.gameUIManager = match.steps->hud->Owner().Get<OnlineGameUIManager>();
    cast.botSpawner = match.AddSpawner<OnlineBotSpawner, OnlineBotController>();
    cast.botSpawner->spawnPoints = match.stage.seatPoints;

    auto& rounds = object.Add<OnlineRounds>();
    // Looked up under the key that RegisterOnline uses, so the catalogue has to be registered
    // before the scene is built.
    rounds.sampleCatalog = Assets::Resource<SampleCatalog>(sampleCatalogKey);
    rounds.soundDatabase = MatchTables::Shared().sounds;
    rounds.steps = match.steps;
    rounds.cast = cast;
    rounds.gameUIManager = cast.gameUIManager;

    auto& director = object.Add<OnlineGameManager>();
    director.steps = match.steps;
    director.cast = cast;
    director.rounds = rounds;
    director.seatKeeper = object.Add<SeatKeeper>();
    director.resultIntroFx = match.resultIntroFx;
    director.popupResult = match.PlacePopup<PopupResult>();
    director.popupBackHome = match.PlacePopup<PopupBackHome>();
    // Both popups have to be placed by now, since their handles are captured here. The builder
    // passes on copies, so it can run more than once.
    director.statusTemplate = [leaveDialog = Handle<Popup>(director.popupBackHome),
                               result = Handle<Popup>(director.popupResult)](Object& root) {
        BuildStatus(root, leaveDialog, result);
    };
}

}  // namespace

void RegisterOnline() {
    Assets::Register<SampleCatalog>(sampleCatalogKey, [] { return SampleCatalog::Load(); });
    RegisterRoomDialogs();
    RegisterRoomScreens();
    Scenes::Register(OnlineGameManager::SceneName, BuildOnlineScene);
}

}  // namespace gabblo
