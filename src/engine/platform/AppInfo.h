/*
 * Supplies compile-time name, identifier and version strings for the application.
 */
#pragma once

namespace gabblo::AppInfo {

inline constexpr const char* name = "Gabblo";
inline constexpr const char* identifier = "com.zelq.gabblo";
inline constexpr const char* version = "1.0.0";

}  // namespace gabblo::AppInfo
