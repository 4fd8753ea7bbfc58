#pragma once

namespace gabblo {

/// Whether the first-run match is under way. Never saved. Main thread only.
class FtueSessionFlow {
public:
    static bool IsFirstMatch() { return isFirstMatch; }
    static void BeginFirstMatch() { isFirstMatch = true; }
    static void EndFirstMatch() { isFirstMatch = false; }

private:
    static inline bool isFirstMatch = false;
};

}  // namespace gabblo
