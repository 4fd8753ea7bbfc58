#pragma once

#include <gmock/gmock.h>

#include "ads/networks/AdmobAdsManager.h"
#include "ads/networks/MaxAdsManager.h"
#include "core/MainThreadQueue.h"
#include "core/config/GameConfiguration.h"
#include "core/events/EventDispatcher.h"
#include "core/save/DataManager.h"
#include "desktop/standins/StandIns.h"
#include "engine/flow/Time.h"
#include "host/TestHost.h"
#include "support/Trace.h"

namespace gabblo {

inline constexpr AdScript noFill{.load = AdScript::Outcome::Fail, .loadSeconds = 0};

/// Both adapters over the stand-ins, not yet started.
struct AdapterTest : testing::Test {
    explicit AdapterTest(const TestHost::Options& options = {}) : host(options) {
        GameConfiguration::Initialize();
        MainThreadQueue::Initialize();
    }

    static AdmobAdsManager& Admob() { return *AdmobAdsManager::Instance(); }
    static MaxAdsManager& Max() { return *MaxAdsManager::Instance(); }

    /// As after the boot scene.
    void StartAds(float seconds = 1) {
        Admob().LoadRemainingAdsAfterLoading();
        Max().InitMax();
        host.RunFor(seconds);
    }

    static void RemoveAds() {
        DataManager::Instance()->IAPPref().MarkRemovedAd();
        EventDispatcher::Dispatch<EventDefine::OnRemovedAds>();
    }

    /// Notes every callback by name; the two hooks only if they come on another thread.
    FullscreenAdCallbacks Callbacks() {
        const auto hook = [this](std::string word) {
            return [this, word] { trace.Add(MainThreadQueue::IsMainThread() ? "late" : word); };
        };
        return {.onComplete = trace.Note("complete"),
                .onFail = trace.Note("fail"),
                .onDisplay = trace.Note("display"),
                .onHidden = trace.Note("hidden"),
                .onBackgroundDisplay = hook("up"),
                .onBackgroundHidden = hook("down"),
                .onBackgroundHookFailed = trace.Note("no-hooks"),
                .onClosed = trace.Note("closed")};
    }

    /// Whole seconds between each of the next calls that start with `prefix` and the one before it.
    std::vector<int> Waits(const CallLog& calls, std::string_view prefix, int count) {
        std::vector<int> waits;
        for (double last = Time::Now(); count > 0; --count) {
            const int before = calls.Count(prefix);
            if (!host.RunUntil([&] { return calls.Count(prefix) > before; }, 70)) break;
            waits.push_back(RoundToInt(Time::Now() - std::exchange(last, Time::Now())));
        }
        return waits;
    }

    Trace trace;
    TestHost host;
    StandIns& services = host.Services();
};

}  // namespace gabblo
