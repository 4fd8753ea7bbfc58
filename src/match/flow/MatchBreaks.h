#pragma once

#include "engine/flow/Task.h"

namespace gabblo {

/// When a single-player match stops for an ad or a rating, and those stops. Each ends at once when it is not due.
struct MatchBreaks {
    int levelNumber = 1;  ///< in one-versus-one, of the last normal level
    bool isOneVsOne = false;

    bool IsTeaBreakLevel() const;
    bool IsResultAdLevel() const;

    /// 0 for a length of match that has none.
    static int GetTeaBreakAfterRound(int sampleCount);
    static int ResolveTeaBreakAdsMode(int sampleCount);

    Task<> RunTeaBreak(int finishedRounds, int sampleCount) const;
    Task<> AskForRating() const;
    Task<> RunResultAd(bool isWin) const;
};

}  // namespace gabblo
