/*
 * Passes one-shot requests to the menu through static flags, which do not depend on any scene
 * object. A Request call sets its flag, and the matching Consume call reads and resets it in one
 * step. The flags are independent: consuming one leaves the others set, so the reader decides
 * which comes first when several are waiting.
 */
#pragma once

#include <utility>

namespace gabblo {

/// What a match leaves for the menu to do when it next starts. Consuming a request clears it. Main thread only.
class MenuFlow {
public:
    // The flag is not a counter, so two requests before the menu looks are the same as one.
    static void RequestAutoStartMatch() { autoStartMatch = true; }
    // After a request the first call gives true and the next false, so the match does not start
    // again on a later visit.
    static bool ConsumeAutoStartMatch() { return std::exchange(autoStartMatch, false); }

    static void RequestAutoStartOneVsOne() { autoStartOneVsOne = true; }
    static bool ConsumeAutoStartOneVsOne() { return std::exchange(autoStartOneVsOne, false); }

    static void RequestOpenLevelSelect() { openLevelSelect = true; }
    static bool ConsumeOpenLevelSelect() { return std::exchange(openLevelSelect, false); }

    static void RequestShowOneVsOneUnlock() { showOneVsOneUnlock = true; }
    static bool ConsumeShowOneVsOneUnlock() { return std::exchange(showOneVsOneUnlock, false); }

    static void RequestOpenCustomRoom() { openCustomRoom = true; }
    static bool ConsumeOpenCustomRoom() { return std::exchange(openCustomRoom, false); }

    static void RequestOpenOnlineVersus() { openOnlineVersus = true; }
    static bool ConsumeOpenOnlineVersus() { return std::exchange(openOnlineVersus, false); }

private:
    static inline bool autoStartMatch = false;
    static inline bool autoStartOneVsOne = false;
    static inline bool openLevelSelect = false;
    static inline bool showOneVsOneUnlock = false;
    static inline bool openCustomRoom = false;
    static inline bool openOnlineVersus = false;
};

}  // namespace gabblo
