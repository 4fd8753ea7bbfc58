#pragma once

#include <gmock/gmock.h>

#include "core/config/GameConfiguration.h"
#include "core/events/EventDispatcher.h"
#include "core/save/DataManager.h"
#include "desktop/standins/StandIns.h"
#include "game/GameHost.h"
#include "store/IAPManager.h"

namespace gabblo {

/// A purchase manager alone with the stand-in store, in a game that can be started again on the same data.
class StoreTest : public testing::Test, public WithNetwork {
protected:
    using Outcome = StoreStandIn::Script::Purchase;
    static constexpr IAPProductRole removeAds = IAPProductRole::RemoveAds;

    StoreTest() { GameConfiguration::Initialize(); }

    void Start(const StoreStandIn::Script& script = {.purchase = Outcome::Approve}) {
        host.emplace(TestHost::Options{.dataDirectory = data.Path()});
        // The script goes in before the manager is added, so the manager's first requests already
        // follow it.
        Store().script = script;
        host->Spawn([](Object& object) { object.Add<IAPManager>(); });
        host->RunFor(1);
    }

    /// The callbacks that came within a second.
    std::string Buy(IAPProductRole role = removeAds) {
        // Answers are joined, so an empty result means none came in time, and a callback run twice
        // shows as "successsuccess".
        answers.clear();
        Manager().BuyProduct(
            role, [this] { answers += "success"; }, [this] { answers += "failure"; });
        host->RunFor(1);
        return answers;
    }

    static IAPManager& Manager() { return *IAPManager::instance; }
    static bool AdsRemoved() { return DataManager::Instance()->IAPPref().IsRemoveAds(); }
    StoreStandIn& Store() { return host->Services().store; }
    bool IsConfirmed() { return Store().ledger.Find("remove_ads") && Store().ledger.Find("remove_ads")->confirmed; }
    std::filesystem::path SaveFile() const { return data.Path() / "prefs.json"; }

    // Declared before the host, so the host is destroyed first and the folder outlives it.
    TempDirectory data;
    std::optional<TestHost> host;
    std::string answers;
    int removals = 0;
    Subscription counting = EventDispatcher::AddListener<EventDefine::OnRemovedAds>([this] { ++removals; });
};

}  // namespace gabblo
