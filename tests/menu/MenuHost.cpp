/*
 * Brings the game to its menu and adds waits and checks for the tests. The waits go through
 * WaitUntil, which throws when its condition is not met, so a test ends there even from inside
 * nested helpers, whereas a failed EXPECT would let it run on.
 */
#include "menu/MenuHost.h"

namespace gabblo {

void MenuHost::Open() {
    Start();
    // The empty scenes keep their names, so a test can still check that a match was started.
    for (const char* match : {"Play", "OnlinePlay"}) Scenes::Register(match, [](Object&) {});
    WaitForScene("Menu");
    Step();
}

void MenuHost::OpenAsVeteran(int levelsWon) {
    // Progress is saved before the menu opens. Levels count from 0: after three wins the last one
    // played is 2 and the highest unlocked is 3.
    LogicAPI::SetPlayerName("Mia");
    LogicAPI::MarkTutorialCompleted("home_challenge");
    LogicAPI::SetLastPlayedLevel(levelsWon - 1);
    LogicAPI::UnlockLevel(levelsWon);
    Open();
}

void MenuHost::Reload() {
    const auto load = Scenes::Load("Menu");
    WaitUntil([&] { return load->isDone; }, "The menu did not load.");
    Step();
}

void MenuHost::WaitUntil(const std::function<bool()>& condition, const std::string& failure) {
    if (!RunUntil(condition)) throw std::runtime_error(failure);
}

void MenuHost::WaitFor(const std::string& path) {
    WaitUntil([&] { return Find(path); }, path + " did not show.");
}

void MenuHost::WaitUntilGone(const std::string& path) {
    WaitUntil([&] { return !Find(path); }, path + " did not go.");
}

void MenuHost::WaitForText(const std::string& text) {
    WaitUntil([&] { return Shows(text); }, '"' + text + "\" did not show.");
}

void MenuHost::Picture(const std::string& name) {
    RunFor(0.7f);
    Snapshot(name);
}

int MenuHost::CountEvents(const std::string& name) const {
    const auto events = Services().analytics.events.All();
    return static_cast<int>(std::ranges::count(events, name, &AnalyticsStandIn::LoggedEvent::name));
}

void MenuHost::ExpectCleanLog() const {
    // Warnings count as failures just as errors do.
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

}  // namespace gabblo
