/*
 * Kills a copy of this test program at random moments while it changes and saves the player's
 * data, then checks what the disk holds. The child runs the same test, but environment variables
 * send it into `KeepSaving`, which prints a "next" line ahead of a change and a "saved" line after
 * a successful save. From these lines the parent knows the last state on disk and the one that may
 * be under way. After each kill it loads a copy of the folder and compares. Most folders serve
 * several rounds, so later children start from what a kill left behind.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <thread>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "base/Text.h"
#include "core/save/DataManager.h"
#include "core/save/LogicAPI.h"
#include "desktop/standins/StandIns.h"
#include "engine/platform/Prefs.h"
#include "game/GameHost.h"
#include "store/IAPManager.h"
#include "support/ChildProcess.h"

namespace gabblo {
namespace {

constexpr int kills = 200;

// Set in the copy of this test that keeps saving until it is killed.
constexpr char childDataVariable[] = "GABBLO_SAVING_CHILD_DATA";
constexpr char childSeedVariable[] = "GABBLO_SAVING_CHILD_SEED";

// The part of the player's data that the test follows. It crosses from child to parent as one line
// of text, so `ToText` and `FromText` have to change together.
struct Saved {
    int coins = 0;
    bool removeAds = false;
    std::vector<std::string> unlocked;  ///< sorted

    static Saved Current() {
        std::vector<std::string> unlocked = LogicAPI::ReadUnlockedCharacters();
        // Both `==` and `std::ranges::includes` depend on this order.
        std::ranges::sort(unlocked);
        return {LogicAPI::Coin(), DataManager::Instance()->IAPPref().IsRemoveAds(), unlocked};
    }

    // For example, 170 coins, ads removed and the models a and b give "170 1 a,b". Blanks part the
    // fields and commas the models, so a model's name may contain neither.
    std::string ToText() const { return fmt::format("{} {} {}", coins, removeAds ? 1 : 0, fmt::join(unlocked, ",")); }

    static Saved FromText(const std::string& text) {
        Saved saved;
        std::istringstream fields(text);
        int removeAds = 0;
        std::string unlocked;
        fields >> saved.coins >> removeAds >> unlocked;
        saved.removeAds = removeAds != 0;
        saved.unlocked = Text::Split(unlocked, ',');
        return saved;
    }

    /// Nothing of `earlier` is missing, and coins went only on what was unlocked since.
    bool Keeps(const Saved& earlier, int spent) const {
        // With 500 coins earlier and a model for 150 unlocked since, 350 coins are enough, as 350
        // + 150 >= 500, but 349 are not. More coins than expected are accepted.
        return (removeAds || !earlier.removeAds) && std::ranges::includes(unlocked, earlier.unlocked) &&
               coins + spent >= earlier.coins;
    }

    bool operator==(const Saved&) const = default;
};

struct Unlock {
    const char* model;
    int price;  // 0 for those that an ad pays for
};
constexpr Unlock unlocks[] = {{"Frog", 150}, {"Bunny", 400}, {"Robot", 600}, {"Dino", 900},
                              {"Cat", 0},    {"Chick", 0},   {"Panda", 0}};

// "next" names the state that the change under way leads to, "saved" one that is on disk.
void Report(const char* what, const Saved& state) {
    std::printf("%s %s\n", what, state.ToText().c_str());
    // Output to a pipe is buffered in blocks, and SIGKILL leaves no chance to flush. Without this,
    // lines would reach the parent late or be lost.
    std::fflush(stdout);
}

// Success and failure both end the wait. The result can be dropped because the caller reports the
// state it then finds, not the one it hoped for.
void BuyRemoveAds(GameHost& game) {
    bool answered = false;
    IAPManager::instance->BuyProduct(
        IAPProductRole::RemoveAds, [&] { answered = true; }, [&] { answered = true; });
    (void)game.RunUntil([&] { return answered; }, 10);
}

// Changes the player's data through the game's own calls, between frames, and says what has reached the disk.
[[noreturn]] void KeepSaving(const std::filesystem::path& data, std::uint64_t seed) {
    GameHost game({.host{.seed = seed, .dataDirectory = data}});
    // Purchases go through without a prompt, as nobody is there to answer one.
    game.Services().store.script.purchase = StoreStandIn::Script::Purchase::Approve;
    game.Boot();
    std::mt19937_64 random(seed);
    // Tells the parent that the boot is over and from which state the changes start.
    Report("saved", Saved::Current());
    for (;;) {
        Saved next = Saved::Current();
        // Of ten rolls, 0 to 5 claim coins, 6 to 8 try to unlock a character and 9 buys the
        // removal of ads, unless that is already done.
        const int choice = static_cast<int>(random() % 10);
        if (choice < 6) {
            const int amount = static_cast<int>(random() % 200) + 1;
            next.coins += amount;
            // Reported before the call, since from then on the new state may reach the disk at any
            // moment and the parent has to know it by then.
            Report("next", next);
            LogicAPI::ClaimCoin(amount);
        } else if (choice < 9) {
            const Unlock& unlock = unlocks[random() % std::size(unlocks)];
            // Works out the outcome apart from the game's own code. With 380 coins, a locked Frog
            // leaves 230, while Bunny at 400 changes nothing; "next" then repeats the current
            // state and the game has to refuse too.
            if (!LogicAPI::IsCharacterUnlocked(unlock.model) && next.coins >= unlock.price) {
                next.coins -= unlock.price;
                next.unlocked.push_back(Text::NormalizeModelName(unlock.model));
                std::ranges::sort(next.unlocked);
            }
            Report("next", next);
            if (unlock.price == 0) {
                LogicAPI::UnlockCharacter(unlock.model);
            } else {
                LogicAPI::TryUnlockCharacterWithCoin(unlock.model, unlock.price);
            }
        } else if (!next.removeAds) {
            next.removeAds = true;
            Report("next", next);
            BuyRemoveAds(game);
        }
        // Only a save that succeeded is reported, because the parent holds the child to each
        // "saved" line.
        if (Prefs::Save()) Report("saved", Saved::Current());
        game.Step();
    }
}

// Adds the price of each model that `later` has and `earlier` lacks. If Frog and Cat are new, that
// is 150 + 0 = 150.
int PriceOfUnlocksSince(const Saved& earlier, const Saved& later) {
    int spent = 0;
    for (const Unlock& unlock : unlocks) {
        const std::string model = Text::NormalizeModelName(unlock.model);
        spent +=
            std::ranges::count(later.unlocked, model) > std::ranges::count(earlier.unlocked, model) ? unlock.price : 0;
    }
    return spent;
}

std::uint64_t SeedFromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoull(text) : fallback;
}

TEST(KillWhileSaving, NothingReportedSavedIsLostAndTheDataAlwaysLoads) {
    // `KeepSaving` never returns, so nothing below runs in the child.
    if (const char* data = std::getenv(childDataVariable)) KeepSaving(data, SeedFromEnvironment(childSeedVariable, 1));

    // The seed fixes the folders, the child's seeds and the delays, but the exact instant of a
    // kill still varies with the machine.
    std::mt19937_64 random(SeedFromEnvironment("GABBLO_KILL_SEED", 7));
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // On Linux this link names the running program, so the child is the same build as the parent.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());

    std::optional<TempDirectory> data;
    std::optional<Saved> onDisk;  // none until a first report from a new folder
    int caughtInFlight = 0;
    for (int round = 0; round < kills; ++round) {
        // About one round in four gets a new folder. What was reported for the old one says
        // nothing about it, so `onDisk` is reset along with it.
        if (!data || random() % 4 == 0) {
            data.emplace();
            onDisk.reset();
        }
        ChildProcess child({"env", fmt::format("{}={}", childDataVariable, data->Path().string()),
                            fmt::format("{}={}", childSeedVariable, random()), self, filter});

        // Anywhere from boot to a few dozen saves in, and anywhere within a save.
        std::optional<Saved> next;
        bool reported = false;
        const auto take = [&](const std::string& line) {
            // A "saved" line settles the change under way, so `next` is emptied. The 6 and 5 cut
            // off the prefix with its blank.
            if (line.starts_with("saved ")) {
                onDisk = Saved::FromText(line.substr(6));
                next.reset();
                reported = true;
            } else if (line.starts_with("next ")) {
                next = Saved::FromText(line.substr(5));
            }
        };
        // From 0 to 39 reports. With 0, the kill may well hit the boot.
        const int reportsBeforeKill = static_cast<int>(random() % 40);
        for (int reports = 0; reports < reportsBeforeKill;) {
            const std::string line = child.ReadLine();
            if (line.empty()) break;
            take(line);
            reports += line.starts_with("saved ");
        }
        // Up to 2,999 microseconds more, so that the kill falls at different points of a change or
        // a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        child.Signal(SIGKILL);
        // Lines printed before the kill may still be in the pipe. Left unread, they would make the
        // disk look further along than the reports.
        const std::string rest = child.ReadToEnd();
        for (const std::string& line : Text::Split(rest, '\n')) take(line);
        // -1 stands for an end by signal; any other value means the child stopped before the kill.
        ASSERT_EQ(child.Wait(), -1) << "It ended by itself in round " << round << ":\n" << rest;

        // A copy, so that this load's own saves leave the next start as the kill left it.
        const Saved before = onDisk.value_or(Saved{});
        const TempDirectory copy;
        std::filesystem::copy(data->Path(), copy.Path(), std::filesystem::copy_options::recursive);
        const TestHost loaded({.dataDirectory = copy.Path()});
        const Saved found = Saved::Current();
        EXPECT_THAT(loaded.log.Errors(), testing::IsEmpty()) << "round " << round;
        EXPECT_THAT(loaded.log.Warnings(), testing::IsEmpty()) << "round " << round;
        // Without a report in this round there is no exact state to compare with, only the one
        // found after an earlier round. In a new folder `before` is the empty state, which any
        // other keeps.
        if (reported) {
            // Saves come one at a time, so the disk holds the last reported state or the one after it.
            const bool wasInFlight = next && found == *next;
            caughtInFlight += wasInFlight;
            ASSERT_TRUE(found == before || wasInFlight)
                << "round " << round << ": found " << found.ToText() << ", reported " << before.ToText();
        } else {
            // Killed while booting, which may also save.
            ASSERT_TRUE(found.Keeps(before, PriceOfUnlocksSince(before, found)))
                << "round " << round << ": found " << found.ToText() << ", reported " << before.ToText();
        }
        // The next round starts from what was really found, since a change under way may have
        // reached the disk without its report.
        if (onDisk) onDisk = found;
    }
    // Shows how often the kills hit the narrow moment the test is after. The number is not
    // checked, as it depends on timing.
    std::printf("%d kills, %d of them between a change and its report\n", kills, caughtInFlight);
}

}  // namespace
}  // namespace gabblo
