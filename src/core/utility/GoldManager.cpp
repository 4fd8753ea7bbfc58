/*
 * Creates a fixed set of inactive coins, then sends them from a start object to a destination with
 * tweens. A coin is taken off the queue when it flies, and reaching the end or being disabled puts
 * it back under the manager's object.
 */
#include "core/utility/GoldManager.h"

#include "base/Random.h"
#include "engine/flow/Tween.h"

namespace gabblo::Tandrex::Framework {

void GoldFly::Init(GoldManager& manager) {
    home = manager.Owner();
}

void GoldFly::Push() {
    // Coins flown by `SpawnGold` are already under the manager, so they stop here.
    if (!home || Owner().Parent() == home) return;
    // Read before the parent changes and set again afterwards, which keeps the coin in place.
    const Vec3 position = Owner().Position();
    Owner().SetParent(*home);
    Owner().SetPosition(position);
}

void GoldManager::OnCreate() {
    SingletonNormal::OnCreate();
    for (int i = 0; i < maxCoins; ++i) {
        const Handle<GoldFly> coin = Owner().Instantiate(animatedCoinTemplate, "Coin").Get<GoldFly>();
        coin->Init(*this);
        coin->SetActive(false);
        coinsQueue.push_back(coin);
    }
}

void GoldManager::SpawnGold(Vec3 destination, const Object& start, float scale, int amount) {
    SpawnGoldUI(destination, start, Owner(), scale, amount);
}

void GoldManager::SpawnGoldUI(Vec3 destination, const Object& start, Object& parent, float scale, int amount) {
    // An empty queue ends the loop early: with 20 coins, a request for 15 and then one for 10 fly
    // 15 and 5.
    for (; amount > 0 && !coinsQueue.empty(); --amount) {
        GoldFly& coin = *coinsQueue.front();
        coinsQueue.pop_front();

        Object& object = coin.Owner();
        object.SetParent(parent);
        object.SetActive(true);
        // Set after the new parent, so the start position holds whatever parent was given. A
        // spread of 3 shifts it by up to 3 either way.
        object.SetPosition(start.Position() + worldRight * Random::Range(-spread, spread));
        object.SetScale(scale);
        Tweens::Move(object, destination, Random::Range(minAnimDuration, maxAnimDuration))
            .SetEase(easeType)
            .OnComplete([&coin] { coin.Push(); });
    }
}

}  // namespace gabblo::Tandrex::Framework
