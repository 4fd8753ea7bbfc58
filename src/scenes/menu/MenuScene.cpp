/*
 * Puts the menu scene together and registers it with the popups and tutorials it uses. One
 * director object carries matchmaking, level selection and the menu manager, which are linked by
 * handles and share one session. The canvas is then filled from back to front: backdrop, home
 * screen, popup layer. The characters stand on stages of their own, outside the canvas.
 */
#include "scenes/menu/MenuScene.h"

#include "engine/scene/Scenes.h"
#include "match/data/MatchTables.h"
#include "menu/levels/LevelSelectController.h"
#include "menu/matchmaking/MatchmakingController.h"
#include "scenes/characters/Podium.h"
#include "scenes/menu/HomeScreen.h"
#include "scenes/menu/MenuPopups.h"
#include "ui/tutorial/TutorialDatabase.h"
#include "ui/tutorial/TutorialHand.h"
#include "ui/tutorial/TutorialManager.h"

namespace gabblo {
namespace {

MatchmakingController& AddMatchmaking(Object& director) {
    const MatchTables& tables = MatchTables::Shared();
    auto& matchmaking = director.Add<MatchmakingController>();
    matchmaking.session = tables.session;
    matchmaking.nameDatabase = tables.botNames;
    matchmaking.topicDatabase = tables.topics;
    matchmaking.matchDatabase = tables.versusMatches;
    matchmaking.ftueLevelRef = tables.ftueLevelRef;
    matchmaking.avatarDatabase = CharacterAvatarDatabase::Shared();
    // Reads the database assigned just above, so these two lines have to keep their order.
    matchmaking.playerAvatarFallback = matchmaking.avatarDatabase->FallbackAvatar();
    return matchmaking;
}

void AddPreviewStage(Object& scene, UIMenuManager& manager) {
    const Podium preview = BuildPodium(scene, "PreviewStage");
    // A second podium, apart from the one on the home screen. It starts switched off, and the
    // manager receives its stage to switch it on.
    preview.stage->SetActive(false);
    manager.characterPreviewStage = preview.stage;
    manager.characterPreviewCamera = preview.camera;
    manager.characterPreviewSelector = preview.selector;
}

void BuildHand(Object& hand) {
    hand.rect = Place::Centre({}, {150, 150});
    hand.Add<TutorialHand>();
    // A half-transparent copy, 4 to the right and 8 lower, drawn first so that it serves as the
    // shadow of the hand.
    Kit::Icon(hand, Place::Centre({4, -14}, {150, 150}), "👆").color = Palette::ink.WithAlpha(0.5f);
    Kit::Icon(hand, Place::Centre({0, -6}, {150, 150}), "👆");
}

void RegisterTutorials() {
    Assets::RegisterTemplate(TutorialManager::HandResourcePath, BuildHand);
    Assets::Register<TutorialDatabase>(TutorialManager::DatabaseResourcePath, [] {
        return TutorialDatabase{{{TutorialManager::HomeChallenge}, {TutorialManager::HomeOneVsOne}}};
    });
}

void BuildMenu(Object& scene, bool debug) {
    Object& director = scene.AddChild("Director");
    MatchmakingController& matchmaking = AddMatchmaking(director);

    auto& levelSelect = director.Add<LevelSelectController>();
    // Takes the session from matchmaking rather than looking it up again, so both work on the same
    // one. Matchmaking therefore has to be set up first.
    levelSelect.session = matchmaking.session;
    levelSelect.matchmaking = matchmaking;

    auto& manager = director.Add<UIMenuManager>();
    manager.levelSelect = levelSelect;
    manager.matchmaking = matchmaking;
    AddPreviewStage(scene, manager);

    Object& canvas = Kit::ScreenCanvas(scene, "Canvas");
    Kit::Backdrop(canvas);
    const Podium podium = BuildPodium(scene, "HomeStage");
    // The stage is a child of the scene, not of the canvas, so hiding the home screen would not
    // hide it; both are listed. The podium has to exist before the screen that shows it.
    matchmaking.hideWhileMatching = {BuildHomeScreen(canvas, manager, podium, debug), podium.stage};
    // Comes last, so that popups lie over the home screen.
    Kit::PopupLayer(canvas);
}

}  // namespace

void RegisterMenu(bool debug) {
    RegisterTutorials();
    RegisterProfilePopups();
    RegisterSettingsPopup();
    RegisterLevelPopups();
    RegisterCharacterPicker();
    RegisterMatchmakingPopups();
    // The flag is captured by value because the builder runs after this function has returned.
    Scenes::Register("Menu", [debug](Object& scene) { BuildMenu(scene, debug); });
}

}  // namespace gabblo
