/*
 * Calls the bridge's static entry points with handles and event names and checks who hears what.
 * Void callbacks and listener sets draw their handles from one sequence, and what ends a set
 * depends on how it was registered.
 */
#include <gtest/gtest.h>

#include "ads/bridge/IosSdkBridge.h"
#include "ads/bridge/ListenerTrace.h"

namespace gabblo {
namespace {

void Send(int handle, const char* event, std::int64_t value = 0) {
    IosSdkBridge::OnNativeCallback(handle, event, "admob", nullptr, "unit", value, "USD");
}

TEST(IosSdkBridge, VoidCallbacksRunOnceAndShareTheHandlesWithSets) {
    int calls = 0;
    EXPECT_EQ(IosSdkBridge::RegisterVoidCallback({}), 0);
    const int handle = IosSdkBridge::RegisterVoidCallback([&] { ++calls; });
    EXPECT_EQ(IosSdkBridge::RegisterNativeCallbacks({}), handle + 1);
    // Neither 0 nor a set's handle reaches a void callback, and the second use of the real handle
    // finds it spent.
    for (const int sent : {0, handle + 1, handle, handle}) IosSdkBridge::OnVoidCallback(sent);
    EXPECT_EQ(calls, 1);
}

TEST(IosSdkBridge, DeliversEventsByNameUntilTheSetEnds) {
    ListenerTrace trace;
    const int kept = IosSdkBridge::RegisterNativeCallbacks(trace.Listener(), true);
    for (const char* event : {"failed", "loaded", "Loaded", "clicked", "impression", "opened"}) Send(kept, event);
    // Of the 64-bit value only the low 32 bits arrive, so this is heard as 3. For the next event,
    // -1 counts as true.
    Send(kept, "showing", (1LL << 32) + 3);
    Send(kept, "hasAds", -1);
    Send(kept, "revenue", 5'000'000'000);
    Send(kept, "closed");
    Send(kept, "loaded");
    EXPECT_EQ(
        trace.Take(),
        "failed loaded clicked impression opened showing:3 hasAds:true revenue:admob//unit/5000000000/USD closed");

    const int dropped = IosSdkBridge::RegisterNativeCallbacks(trace.Listener());
    Send(dropped, "failed");
    Send(dropped, "loaded");
    EXPECT_EQ(trace.Take(), "failed");
}

TEST(IosSdkBridge, OperationsEndAtOnceWithoutAnAd) {
    ListenerTrace trace;
    IosSdkBridge& bridge = IosSdkBridge::Instance();
    const int before = IosSdkBridge::RegisterNativeCallbacks({});

    bridge.LoadNative(std::string("one"), trace.Listener());
    bridge.LoadNativeCollapseStyle2({"a"}, {"b"}, trace.Listener());
    EXPECT_EQ(trace.Take(), "failed failed failed");
    // The first load took one handle and the collapse load two, one for each list. The first set
    // ended with its failure; the second hears both events, the third only the load.
    for (int handle = before + 1; handle <= before + 3; ++handle) {
        Send(handle, "loaded");
        Send(handle, "opened");
    }
    EXPECT_EQ(trace.Take(), "loaded opened loaded") << "only the lists' sets stay, and the second hears less";

    bridge.ShowLoadedNativeFull(trace.Listener());
    EXPECT_EQ(trace.Take(), "hasAds:false closed");
    EXPECT_THROW(bridge.ShowNativeIcon("id", {.sizeDp = 0}, trace.Listener()), std::out_of_range);
    bridge.ShowNativeIcon("id", {.sizeDp = 64}, trace.Listener());
    EXPECT_EQ(trace.Take(), "closed");
}

}  // namespace
}  // namespace gabblo
