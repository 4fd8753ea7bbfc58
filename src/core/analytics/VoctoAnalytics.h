#pragma once

namespace gabblo {

/// The game's own analytics events. Those that come before the first attempt at remote configuration has ended are
/// dropped, and no failure reaches the caller. Main thread only.
class VoctoAnalytics {
public:
    /// Start-up hook after the first scene: makes sure that the attempt gets under way.
    static void Subscribe();

    // `result` is 1 for a win and 0 for a loss.
    static void LogStartLevel(int level);
    static void LogEndLevel(int level, int result);
    static void LogEndLevelOneVsOne(int level, int result);

    static void LogClickChallenge() { LogPlain("click_challenge"); }
    static void LogClickOneVsOne() { LogPlain("click_1vs1"); }
    static void LogClickCustomRoom() { LogPlain("click_custom_room"); }
    static void LogClickCharacter() { LogPlain("click_character"); }
    static void LogClickVsResultPopup() { LogPlain("click_vs_resultpopup"); }
    static void LogClickCustomResultPopup() { LogPlain("click_custom_resultpopup"); }
    static void LogCountPlayerEnd() { LogPlain("count_player_end"); }
    static void LogClickOneVsOneUnlockClose() { LogPlain("click_1vs1_unlock_close"); }
    static void LogClickOneVsOneUnlockTryNow() { LogPlain("click_1vs1_unlock_try_now"); }

private:
    static void LogPlain(const char* event);
};

}  // namespace gabblo
