/*
 * Stores a window placement as a small JSON object and reads it back leniently. Only a missing
 * file or one that holds no JSON object yields the caller's fallback; otherwise each absent or
 * mistyped entry just leaves that field at its default.
 */
#include "desktop/WindowPlacement.h"

#include <algorithm>

#include <fmt/std.h>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"

namespace gabblo {

WindowPlacement WindowPlacement::Load(const std::filesystem::path& file, WindowPlacement otherwise) {
    const std::optional<std::string> text = Files::Read(file);
    const std::optional<Json> saved = text ? ParseJson(*text) : std::nullopt;
    if (!saved || !saved->is_object()) return otherwise;

    WindowPlacement placement;
    const auto number = [&](const char* key) -> std::optional<int> {
        const auto found = saved->find(key);
        if (found == saved->end() || !found->is_number_integer()) return std::nullopt;
        // No desktop reaches so far, and sums of such numbers stay far from overflowing.
        constexpr double farthest = 1 << 24;
        // Clamped while still a double, so a saved 3000000000 becomes 16777216 instead of
        // overflowing the cast to int.
        return static_cast<int>(std::clamp(found->get<double>(), -farthest, farthest));
    };
    const auto flag = [&](const char* key) {
        const auto found = saved->find(key);
        return found != saved->end() && *found == true;
    };
    if (const auto x = number("x"), y = number("y"); x && y) placement.position = Pixels(*x, *y);
    // An empty optional compares less than any number, so a missing width fails like 0 or -5 does,
    // and 1280 by 720 stays.
    if (const auto width = number("width"), height = number("height"); width > 0 && height > 0)
        placement.size = {*width, *height};
    placement.maximised = flag("maximised");
    placement.fullscreen = flag("fullscreen");
    return placement;
}

void WindowPlacement::Save(const std::filesystem::path& file) const {
    Json saved = {{"width", size.x}, {"height", size.y}, {"maximised", maximised}, {"fullscreen", fullscreen}};
    // Without a position both keys are left out, so the next load finds none either and the window
    // is centred again.
    if (position) {
        saved["x"] = position->x;
        saved["y"] = position->y;
    }
    try {
        Files::WriteAtomically(file, DumpJson(saved));
    } catch (const std::exception& error) {
        Log::Warning("Cannot keep the window's size and place in {}: {}", file, error.what());
    }
}

}  // namespace gabblo
