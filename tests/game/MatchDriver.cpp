/*
 * Starts a match without the menus and plays it through the microphone's player hook. Both starts
 * write their choice into the shared session first, because EnterPlay then loads the match scene,
 * and they return once the loading overlay is down. PlayToResult advances in half-second steps and
 * clears away whatever a player would have to close.
 */
#include "game/MatchDriver.h"

#include "desktop/standins/StandIns.h"
#include "engine/scene/Scenes.h"
#include "match/data/MatchTables.h"
#include "match/flow/GameManager.h"
#include "ui/overlays/LoadingManager.h"

namespace gabblo::MatchDriver {
namespace {

constexpr float longestMatch = 900;

void EnterPlay(GameHost& host) {
    LoadingManager::Instance()->ShowLoading([] { Scenes::Load(GameManager::SceneName); }, false);
    if (!host.RunUntil([] { return !LoadingManager::Instance()->IsShowing(); })) {
        throw std::runtime_error("The match did not take the loading overlay down.");
    }
}

}  // namespace

void StartLevel(GameHost& host, int levelIndex) {
    GameSession& session = *MatchTables::Shared().session;
    session.ClearTopic();
    session.SelectLevel(levelIndex);
    EnterPlay(host);
}

void StartVersus(GameHost& host, int matchIndex) {
    const MatchTables& tables = MatchTables::Shared();
    const auto& match = tables.versusMatches->matches.at(matchIndex);
    const auto& topic = tables.topics->entries.at(tables.topics->IndexOfTopic(match.topicId));
    tables.session->SelectVersusMatch(match.levelRef, matchIndex, tables.versusMatches->Count(), topic.displayName);
    EnterPlay(host);
}

AudioClipPtr Imitate(const AudioClipPtr& sample, Voice voice) {
    if (!sample || voice == Voice::Silent) return nullptr;
    if (voice == Voice::Good) return sample;
    // A copy, because the clip is shared with the match: scaling it in place would make the sample
    // itself quieter.
    auto quiet = std::make_shared<AudioClip>(*sample);
    for (float& value : quiet->samples) value /= 25;
    return quiet;
}

void Speak(TestHost& host, Voice voice) {
    // The match is looked up when a take starts, not here, so each take answers the sample current
    // at that moment. Without a match the take is silent.
    host.microphone.player = [voice] {
        const GameManager* match = GameManager::Instance();
        return Imitate(match ? match->CurrentSample() : nullptr, voice);
    };
}

void PlayToResult(TestHost& host, Voice voice) {
    Speak(host, voice);
    AdScreen& ads = host.Services().screen;
    for (float played = 0; !host.Find("PopupResult"); played += 0.5f) {
        // Time is counted in virtual seconds, so this raises after 1801 rounds of half a second,
        // whatever the speed of the machine.
        if (played > longestMatch) throw std::runtime_error("The match did not reach its result screen.");
        if (ads.Fullscreen()) ads.CloseFullscreen();
        if (host.CanTap("PopupRateUs/Later")) host.Tap(*host.Find("PopupRateUs/Later"));
        host.RunFor(0.5f);
    }
}

}  // namespace gabblo::MatchDriver
