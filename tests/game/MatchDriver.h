#pragma once

#include "game/GameHost.h"

/// Plays the single-player match as a player would. Whatever does not come about in time raises.
namespace gabblo::MatchDriver {

/// `Quiet` is a perfect copy at a 25th of the sample's level, as from a microphone turned down: too quiet to count as a
/// voice, whatever the sample.
enum class Voice { Good, Quiet, Silent };

// These skip the menus: they select the match, load its scene and run until it is set up.
void StartLevel(GameHost& host, int levelIndex);
void StartVersus(GameHost& host, int matchIndex);

/// What the player says for `sample`: null for silence or without a sample.
AudioClipPtr Imitate(const AudioClipPtr& sample, Voice voice);

/// From now on every take is what `voice` says.
void Speak(TestHost& host, Voice voice);

/// Runs until the result screen is open, closing ads and putting off the rating on the way. The match may still be on
/// its way in.
void PlayToResult(TestHost& host, Voice voice);

}  // namespace gabblo::MatchDriver
