/*
 * Assembles the common base of a match scene, on which a director and a spawner are then put. The
 * constructor builds the stage first, then the player and the audience at places the stage
 * supplies, then the canvas with the HUD, the intros and the popup layer, and gathers the handles
 * a director needs in RoundSteps. SetUpSpawner and PlaceRoundPopups work from those handles, so
 * both rely on a finished constructor. No bot is built here: the spawner gets a template that
 * builds one on demand.
 */
#include "scenes/match/MatchScene.h"

#include "engine/ui/KeepsClearOf.h"
#include "match/effects/ScoreSfxManager.h"
#include "match/effects/ScoreVfxManager.h"
#include "scenes/characters/CharacterRig.h"
#include "scenes/match/Hud.h"
#include "scenes/match/Intros.h"
#include "scenes/match/Sfx.h"
#include "scenes/stage/Effects.h"
#include "scenes/theme/Kit.h"

namespace gabblo {
namespace {

// The source goes on first, so that it is already on the object when T is added.
template <class T>
T& AddWithSound(Object& scene, std::string name) {
    Object& object = scene.AddChild(std::move(name));
    object.Add<AudioSource>();
    return object.Add<T>();
}

template <class T>
T& AddThrower(Object& audience, const Stage& stage) {
    auto& thrower = audience.Add<T>();
    thrower.sourceCamera = stage.camera;
    thrower.aimAtTarget = true;
    thrower.target = stage.throwTarget;
    return thrower;
}

void BuildAudience(Object& scene, const Stage& stage) {
    auto& sounds = AddWithSound<ScoreSfxManager>(scene, "ScoreSounds");
    sounds.disasterClip = Sfx("score_disaster");
    sounds.niceClip = Sfx("score_nice");
    sounds.greatClip = Sfx("score_great");
    sounds.perfectClip = Sfx("score_perfect");

    Object& audience = scene.AddChild("Audience");
    auto& effects = audience.Add<ScoreVfxManager>();
    effects.confettiParticles = stage.confetti;
    effects.tomatoThrower = AddThrower<TomatoThrower>(audience, stage);
    // These templates are the builder functions themselves, so no tomato, splat or rose is in the
    // scene yet.
    effects.tomatoThrower->tomatoTemplate = BuildTomato;
    effects.tomatoThrower->splatVfxTemplate = BuildTomatoSplat;
    effects.roseThrower = AddThrower<RoseThrower>(audience, stage);
    effects.roseThrower->roseTemplate = BuildRose;
}

/// A name over the stage gives way to the scores, as any label gives way to its neighbours.
void KeepClearOfScores(const CharacterRig& rig, Handle<Object> scoreArea) {
    rig.nameplate->Owner().Add<KeepsClearOf>().obstacles = {std::move(scoreArea)};
}

CharacterRig BuildPlayer(Object& scene, const Stage& stage) {
    Object& player = scene.AddChild("Player");
    player.SetPosition(stage.playerPoint->Position());
    player.SetRotation(stage.playerPoint->Rotation());
    CharacterRig rig = BuildCharacterRig(player, Nameplate::Player);
    rig.movement->fixedPoint = stage.speakPoint;
    return rig;
}

}  // namespace

// In the initialisers and the body, scene means the Object& parameter and not the Handle member of
// that name, so the stage can be built before that member is set.
MatchScene::MatchScene(Object& scene, MatchHud& (*addHud)(Object&)) : stage(BuildStage(scene)), scene(scene) {
    const CharacterRig player = BuildPlayer(scene, stage);
    BuildAudience(scene, stage);

    Object& canvas = Kit::ScreenCanvas(scene, "Canvas");
    MatchHud& hud = addHud(canvas.AddChild("Hud"));
    BuildHud(hud);
    hud.playerNameplateText = player.nameplate;
    KeepClearOfScores(player, hud.scoreArea);

    steps = scene.AddChild("Director").Add<RoundSteps>();
    steps->roomHalloween = stage.roomHalloween;
    steps->roomNormal = stage.roomNormal;
    steps->camera = stage.camera->Owner().Add<MatchCamera>();
    steps->camera->pointCamZoom = stage.pointCamZoom;
    steps->playerMovement = player.movement;
    steps->playerModel = player.selector;
    steps->voiceManager = AddWithSound<VoiceManager>(scene, "Recorder");
    steps->hud = hud;
    steps->versusIntro = BuildVersusIntro(canvas);

    resultIntroFx = BuildResultIntro(canvas);
    // Added last, so that popups lie over the HUD and both intros.
    popups = Kit::PopupLayer(canvas);
}

void MatchScene::SetUpSpawner(OpponentSpawner& spawner, Opponent& (*addOpponent)(Object&)) const {
    spawner.speakPoint = stage.speakPoint;
    spawner.spawnPointVS = stage.spawnPointVS;
    spawner.playerSpawnVS = stage.playerSpawnVS;
    // Runs once for each bot, when this MatchScene may be long gone, so everything is captured by
    // value. The voice tiers are fetched once here and handed to each bot.
    spawner.botTemplate = [addOpponent, tiers = ShippedVoiceTiers(), scoreArea = steps->hud->scoreArea](Object& bot) {
        const CharacterRig rig = BuildCharacterRig(bot, Nameplate::Opponent);
        KeepClearOfScores(rig, scoreArea);
        bot.Add<AudioSource>();
        bot.Add<BotVoice>().voiceTiers = tiers;
        addOpponent(bot).nameText = rig.nameplate;
    };
}

// The order is the stacking: the score lies over the recorder, and the recorder over the sample.
void MatchScene::PlaceRoundPopups() const {
    steps->popupSoundSample = PlacePopup<PopupSoundSample>();
    steps->popupSoundSample->playOnShow = false;
    steps->popupPlayerRecord = PlacePopup<PopupPlayerRecord>();
    steps->popupScore = PlacePopup<PopupScore>();
}

}  // namespace gabblo
