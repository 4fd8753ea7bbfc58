/*
 * Drives the ad manager through seeded random runs and checks that each request's callback comes
 * exactly once and that the game is running afterwards. A run boots, then repeats: draw new
 * scripts and switches, wait, make a request, step frames with random interference until no
 * callback is owed, and step on until the game is quiet. The counters in one deque are shared by
 * the planned requests and those made as interference, and the last check reads them all.
 */
#include <deque>
#include <thread>

#include "ads/AdsTest.h"
#include "base/Random.h"

namespace gabblo {
namespace {

constexpr int requestsPerRun = 25;
constexpr double frameSeconds = 0.1;

bool Chance(float share) {
    return Random::Value() < share;
}

// The second draw is made only when the first fails, so the odds are 0.7 for success, 0.3 * 0.6 =
// 0.18 for failure and 0.12 for silence.
Outcome AnyOutcome() {
    return Chance(0.7f) ? Outcome::Succeed : Chance(0.6f) ? Outcome::Fail : Outcome::Silent;
}

AdScript AnyScript() {
    return {.load = Chance(0.5f) ? Outcome::Succeed : AnyOutcome(),
            .loadSeconds = Random::Range(0.0f, Chance(0.8f) ? 0.5f : 8.0f),
            .show = AnyOutcome(),
            .showSeconds = Random::Range(0.0f, Chance(0.8f) ? 0.2f : 12.0f),
            .closeAfter = Random::Range(0.0f, 6.0f),
            .dropsDisplayed = Chance(0.15f),
            .dropsClosed = Chance(0.15f),
            .rewardsAfterClose = Chance(0.2f),
            .offersHooks = Chance(0.8f),
            .doublesCallbacks = Chance(0.3f)};
}

/// By seed, and by whether the services' threads race the frame loop.
struct CompletionPromise : GuardedAdsTest, testing::WithParamInterface<std::tuple<int, bool>> {
    // GetParam() is static in GoogleTest, so it can be read here, before the base that offers it
    // is built.
    CompletionPromise()
        : GuardedAdsTest({.seed = static_cast<std::uint64_t>(std::get<0>(GetParam())),
                          .servicesRunFree = std::get<1>(GetParam())}) {}

    void Rescript() {
        services.admob.SetScript(AnyScript());
        services.max.SetScript(AnyScript());
        services.nativeAds.SetScript(AnyScript());
        for (RemoteSetting<bool>* setting :
             {&RemoteConfig::enable_inter_admob_or_max, &RemoteConfig::enable_reward_admob_or_max,
              &RemoteConfig::native_full_before_inter, &RemoteConfig::enable_inter_or_appopen_resume})
            *setting = Chance(0.5f);
        RemoteConfig::enable_kovi_native_full_after_inter = Chance(0.8f);
        RemoteConfig::enable_kovi_native_full_after_reward = Chance(0.8f);
        VoctoAdsConfig::enable_inter_after_btn_play = Chance(0.8f);
        VoctoAdsConfig::enable_native_after_btn_play = Chance(0.8f);
        VoctoAdsConfig::ads_native_full_alone_id = Chance(0.5f) ? "alone" : "";
    }

    // A deque keeps references to its elements valid as it grows at the end, so each callback can
    // hold its own counter, which starts at 0. The rewarded request passes the same callback for
    // both of its endings: one must come, and both together would count 2.
    void Request() {
        const Action done = [&count = completions.emplace_back()] {
            EXPECT_TRUE(MainThreadQueue::IsMainThread());
            ++count;
        };
        const Action requests[] = {[&] { Ads().ShowInterVocto(done, Chance(0.7f)); },
                                   [&] { Ads().ShowRewardVocto(done, done); },
                                   [&] { Ads().ShowTeaBreakAd(Random::Range(0, 4), done); },
                                   [&] { Ads().ShowPlayButtonAds(done); },
                                   [&] { Ads().ShowInter(done); },
                                   [&] { Ads().ShowInterWithPopup(done, true); }};
        Random::Pick(requests)();
    }

    // What only the running game can do.
    void Interfere(bool mayRemoveAds) {
        // A request made here is owed its callback too, so the wait in progress goes on until that
        // one has completed as well.
        if (Chance(0.002f)) Request();
        if (Chance(0.002f)) Ads().ShowResumeAd();
        if (Chance(0.001f)) Ads().ShowReward({});
        if (Chance(0.003f)) network.SetOffline(Chance(0.4f));
        if (mayRemoveAds && Chance(0.02f)) RemoveAds();
    }

    // Long frames, since a run covers many minutes.
    void Frame() {
        host.clock.seconds += frameSeconds - TestHost::frameSeconds;
        host.Step();
        std::this_thread::yield();
    }

    bool AllCompleted() const { return std::ranges::count(completions, 0) == 0; }
    bool IsQuiet() {
        return AllCompleted() && !Engine::IsSuspended() && !Ads().IsAnyFullscreenAdShowing() &&
               !PopupRelax::IsShowing() && IsRunning();
    }

    // Threads that run free may be any number of frames behind, so only real time can tell that something is stuck.
    bool RunUntil(const std::function<bool()>& condition, const Action& eachFrame = {}) {
        // The wait fails only when both deadlines have passed. Without free threads the real one
        // passes at once, leaving 600 seconds of the game's clock; with them, 60 real seconds must
        // pass too.
        const double gameDeadline = Time::Real() + 600;
        const auto realDeadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(std::get<1>(GetParam()) ? 60 : 0);
        while (!condition()) {
            if (Time::Real() > gameDeadline && std::chrono::steady_clock::now() > realDeadline) return false;
            if (!Engine::IsSuspended()) Invoke(eachFrame);
            Frame();
        }
        return true;
    }

    void Wait(double seconds) {
        for (; seconds > 0; seconds -= frameSeconds) Frame();
    }

    std::deque<int> completions;
};

TEST_P(CompletionPromise, EveryRequestCompletesOnceAndTheGameRunsOn) {
    RemoteConfig::camp_time_inter = 1;
    RemoteConfig::enable_show_debug = false;
    services.SetAdScript({.closeAfter = 1});
    Boot();
    Ads().ShowStartupAd();

    for (int request = 0; request < requestsPerRun; ++request) {
        Rescript();
        Wait(Random::Range(0.0f, 10.0f));
        ASSERT_TRUE(RunUntil([] { return !Engine::IsSuspended(); }));
        Request();
        const bool mayRemoveAds = request >= requestsPerRun - 4;
        ASSERT_TRUE(RunUntil([&] { return AllCompleted(); }, [&] { Interfere(mayRemoveAds); }))
            << "request " << request;
        // Interference may have left the network off, and nothing in the next wait would turn it
        // on again.
        network.SetOffline(false);
        ASSERT_TRUE(RunUntil([&] { return IsQuiet(); })) << "request " << request << ", time scale " << Time::Scale();
    }
    // AllCompleted() looks only for counters still at 0, so a second callback would not hold up
    // the loop. This wait gives late ones time to arrive before every counter must be exactly 1.
    Wait(140);
    EXPECT_TRUE(RunUntil([&] { return IsQuiet(); }));
    EXPECT_THAT(completions, testing::Each(1));
}

// The range leaves out its end: seeds 1 to 6, each with and without free threads, make 12 runs.
INSTANTIATE_TEST_SUITE_P(Seeds, CompletionPromise, testing::Combine(testing::Range(1, 7), testing::Bool()));

}  // namespace
}  // namespace gabblo
