#pragma once

#include <string>

namespace gabblo {

/// Reports every impression, and their sum each time it reaches the threshold. The sum is kept across runs.
struct RavizuRevenueTracker {
    static constexpr char CacheKey[] = "RavizuTroasCache";
    static constexpr double Threshold = 0.065;  ///< US dollars

    /// Texts that are empty are left out of the reports.
    struct Impression {
        double revenue = 0;
        std::string adPlatform;
        std::string adSource;
        std::string adFormat;
        std::string adUnitName;
        std::string currency = "USD";
        std::string precisionType;
    };

    /// Callable from any thread; the work is done on the main one.
    static void Track(Impression impression);
};

}  // namespace gabblo
