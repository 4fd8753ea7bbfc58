/*
 * Gives the engine a clock, input, display and platform made of plain fields, which a test writes
 * to set the scene and reads to see what was asked for. The clock stands still until `seconds` is
 * changed, and events wait in the queue until the next Poll.
 */
#pragma once

#include <atomic>
#include <utility>

#include "engine/platform/Devices.h"
#include "engine/platform/Screen.h"

namespace gabblo {

class VirtualClock : public Clock {
public:
    // Atomic because services that run free may read the time from their own threads.
    std::atomic<double> seconds = 0;
    // A fixed noon in UTC, so that dates in a test do not depend on the day it runs.
    std::chrono::system_clock::time_point wallStart =
        std::chrono::sys_days(std::chrono::year(2026) / 3 / 4) + std::chrono::hours(12);

    double Seconds() const override { return seconds; }
    std::chrono::system_clock::time_point WallTime() const override {
        // Cut to whole milliseconds: after one frame, 16.67 becomes 16.
        return wallStart + std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
    }
};

class VirtualInput : public Input {
public:
    std::vector<InputEvent> queued;

    // Leaves the queue empty, so each event is delivered once.
    std::vector<InputEvent> Poll() override { return std::exchange(queued, {}); }
};

class VirtualDisplay : public Display {
public:
    Vec2 size;
    std::optional<Rect> safeArea;

    Vec2 Size() const override { return size; }
    Rect SafeArea() const override { return safeArea.value_or(Display::SafeArea()); }
    float Dpi() const override { return Screen::HandheldDpi(size); }
    void Draw() override {}
};

class VirtualPlatform : public Platform {
public:
    std::string clipboard;
    std::vector<std::string> openedUrls;
    int vibrations = 0;

    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Vibrate() override { ++vibrations; }
    void KeepScreenAwake() override {}
    DeviceInfo Describe() const override { return {.graphicsApi = "None", .model = "Test host"}; }
};

}  // namespace gabblo
