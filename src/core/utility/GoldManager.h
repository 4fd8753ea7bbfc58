#pragma once

#include <deque>

#include "core/Singleton.h"
#include "engine/flow/Ease.h"

namespace gabblo::Tandrex::Framework {

class GoldManager;

/// A flying coin.
class GoldFly : public Component {
public:
    void Init(GoldManager& manager);

    /// Goes back under its manager, without moving on screen.
    void Push();

private:
    void OnDisable() override { Push(); }

    Handle<Object> home;
};

/// Flies coins from a pool that is filled once: no more than `maxCoins` ever fly.
class GoldManager : public SingletonNormal<GoldManager> {
public:
    Template animatedCoinTemplate;  ///< puts a `GoldFly` on its root
    int maxCoins = 20;
    float minAnimDuration = 0.5f;
    float maxAnimDuration = 0.9f;
    Ease easeType = Ease::OutQuad;
    float spread = 0;  ///< how far to either side of the start a coin may appear

    void SpawnGold(Vec3 destination, const Object& start, float scale, int amount);

    /// The coins are children of `parent` while they fly.
    void SpawnGoldUI(Vec3 destination, const Object& start, Object& parent, float scale, int amount);

    /// Empties the pool.
    void HideGold() { coinsQueue.clear(); }

private:
    void OnCreate() override;

    std::deque<Handle<GoldFly>> coinsQueue;  // all inactive
};

}  // namespace gabblo::Tandrex::Framework
