#pragma once

#include <chrono>

namespace gabblo::Tandrex::Framework {

/// One shared stopwatch, for timing code by hand. Both ends answer the time since `StartCode`.
class CodeSpeed {
public:
    using Stopwatch = std::chrono::steady_clock;

    static void StartCode() { started = Stopwatch::now(); }
    static Stopwatch::duration EndCode() { return Stopwatch::now() - started; }
    static std::chrono::milliseconds EndCodeToMilisecond() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(EndCode());
    }

private:
    static inline Stopwatch::time_point started;
};

}  // namespace gabblo::Tandrex::Framework
