/*
 * Decides whether a match pauses for an ad or a rating request, and holds the caller until that
 * pause is over. The conditions combine the first-match state, the level number, the mode and, for
 * the tea break, the length of the match. Both ad breaks set game time back to normal speed once
 * the ad has ended.
 */
#include "match/flow/MatchBreaks.h"

#include "ads/AdsManager.h"
#include "ads/VoctoAdsConfig.h"
#include "base/Log.h"
#include "core/save/FtueSessionFlow.h"
#include "core/save/GameProgress.h"
#include "engine/flow/Time.h"
#include "match/popups/PopupRateUs.h"

namespace gabblo {

bool MatchBreaks::IsTeaBreakLevel() const {
    // The tea break needs a level above the threshold, the result ad one at or above it: were it
    // 4, level 4 would get only the result ad. One-versus-one passes here at any level.
    return !FtueSessionFlow::IsFirstMatch() && (isOneVsOne || levelNumber > VoctoAdsConfig::level_start_show_ads);
}

bool MatchBreaks::IsResultAdLevel() const {
    return levelNumber >= VoctoAdsConfig::level_start_show_ads;
}

int MatchBreaks::GetTeaBreakAfterRound(int sampleCount) {
    // A match of 3 rounds breaks after the first, one of 5 after the second. For other lengths 0
    // matches no finished round, since RunRounds counts from 1.
    return sampleCount == 3 ? 1 : sampleCount == 5 ? 2 : 0;
}

int MatchBreaks::ResolveTeaBreakAdsMode(int sampleCount) {
    if (sampleCount == 3) return VoctoAdsConfig::tea_break_3_round_ads_mode;
    return sampleCount == 5 ? VoctoAdsConfig::tea_break_5_round_ads_mode : 0;
}

Task<> MatchBreaks::RunTeaBreak(int finishedRounds, int sampleCount) const {
    if (!IsTeaBreakLevel() || finishedRounds != GetTeaBreakAfterRound(sampleCount)) co_return;

    const int mode = ResolveTeaBreakAdsMode(sampleCount);
    Log::Info("GameManager: tea break sau round {0}/{1}, level {2}, mode={3}", finishedRounds, sampleCount, levelNumber,
              mode);
    AdsManager* ads = AdsManager::Instance();
    if (!ads) co_return;  // the game is quitting
    const Signal over;
    ads->ShowTeaBreakAd(mode, over);
    co_await over;
    Time::SetScale(1);
}

Task<> MatchBreaks::AskForRating() const {
    if (isOneVsOne || !GameProgress::ShouldShowRatePopup(levelNumber)) co_return;

    const Signal closed;
    PopupRateUs::Show(closed);
    co_await closed;
}

Task<> MatchBreaks::RunResultAd(bool isWin) const {
    if (FtueSessionFlow::IsFirstMatch() || !IsResultAdLevel()) {
        Log::Info("GameManager: bỏ qua quảng cáo trước màn kết quả vì level {0} < level_start_show_ads {1}",
                  levelNumber, VoctoAdsConfig::level_start_show_ads);
        co_return;
    }
    Log::Info("GameManager: hiện quảng cáo trước màn kết quả, level {0}, thắng={1}", levelNumber, isWin);
    AdsManager* ads = AdsManager::Instance();
    if (!ads) co_return;
    const Signal over;
    ads->ShowInterVocto(over, true);
    co_await over;
    Time::SetScale(1);
}

}  // namespace gabblo
