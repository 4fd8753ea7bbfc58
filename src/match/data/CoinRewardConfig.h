#pragma once

namespace gabblo {

struct CoinRewardConfig {
    int winCoin = 50;  ///< a rewarded ad pays it a second time
    int loseCoin = 15;

    int GetReward(bool isWin) const { return isWin ? winCoin : loseCoin; }
};

}  // namespace gabblo
