#pragma once

namespace gabblo {

class AdsManager;

/// The ads that greet the player at start-up and on a return to the game. Each pauses the game until it has closed,
/// and does nothing when there is nothing to show.
class AppOpenFlows {
public:
    explicit AppOpenFlows(AdsManager& ads) : ads(ads) {}

    void ShowStartupAd();
    void ShowResumeAd();
    void ShowAppOpen();

private:
    /// `tryShow` answers whether it asked for an ad.
    bool ShowPaused(bool (*tryShow)());

    AdsManager& ads;
};

}  // namespace gabblo
