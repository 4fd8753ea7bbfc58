/*
 * Spells the clip names that callers pass to AudioManager, which compares them exactly with the
 * clipName entries of its list; a spelling changed on one side alone makes that sound silent.
 */
#pragma once

/// Clip names of `AudioManager`.
namespace gabblo::KeysAudioClip {

inline constexpr char select_level[] = "select_level";
inline constexpr char game_play[] = "game_play";
inline constexpr char click_button[] = "click_button";
inline constexpr char arrested_animal[] = "arrested_animal";
inline constexpr char jump[] = "jump";
inline constexpr char run[] = "run";
inline constexpr char rescued[] = "rescued";
inline constexpr char win[] = "win";
inline constexpr char lose[] = "lose";
inline constexpr char shoot[] = "shoot";
inline constexpr char dead_1[] = "dead_1";
inline constexpr char dead_2[] = "dead_2";

}  // namespace gabblo::KeysAudioClip
