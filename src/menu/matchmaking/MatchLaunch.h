#pragma once

#include <string>

/// The last step of every single-player start. The loading overlay stays up until the match takes it down.
namespace gabblo::MatchLaunch {

void WithoutAd(const std::string& sceneName);

/// After the play-button ad, whatever becomes of that.
void AfterAd(const std::string& sceneName);

}  // namespace gabblo::MatchLaunch
