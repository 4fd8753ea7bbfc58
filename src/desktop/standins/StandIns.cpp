/*
 * Drives the local services from the game's frame: each update advances the ad screen, steps the
 * service threads and, while the game runs, hands out the answers due on the main thread. Stopping
 * halts the threads and drops what is still queued.
 */
#include "desktop/standins/StandIns.h"

#include "desktop/standins/view/StandInLayer.h"
#include "engine/platform/Devices.h"
#include "engine/scene/World.h"

namespace gabblo {
namespace {

std::filesystem::path FileOf(const StandIns::Options& options, std::string_view name) {
    return options.dataDirectory / "services" / name;
}

}  // namespace

// `java` gets only the address of `nativeMethods`, a member constructed after it, so nothing may
// be called through it during construction.
StandIns::StandIns(const Clock& clock, const Options& options)
    : clock(clock),
      lastUpdate(clock.Seconds()),
      mainThread(clock),
      admobThread(clock, options.pace),
      maxThread(clock, options.pace),
      uiThread(clock, options.pace),
      nativeThread(clock, options.pace),
      backgroundThread(clock, options.pace),
      java(uiThread, std::bind_front(&NativeSdkMethods::Call, &nativeMethods)),
      store(FileOf(options, "store.json"), mainThread),
      remoteConfig(FileOf(options, "remote-config.json"), options.serverUrl, mainThread),
      analytics(FileOf(options, "analytics.jsonl")),
      adjust(FileOf(options, "adjust.jsonl"), backgroundThread),
      appsFlyer(FileOf(options, "appsflyer.jsonl")) {}

void StandIns::AttachToEngine() {
    World::PlatformRoot().AddChild("StandIns").Add<StandInLayer>(*this);
}

void StandIns::Update(bool gameRuns) {
    const double now = clock.Seconds();
    // The exchange returns the previous time while storing the new one: from 10.0 to 10.5 the
    // screen advances by 0.5.
    screen.Advance(now - std::exchange(lastUpdate, now));
    for (ServiceThread* thread : Threads()) thread->Step();
    if (gameRuns) mainThread.RunDue();
}

void StandIns::Stop() {
    // Threads stop before the queue is cleared, so nothing they add can outlast the clearing.
    for (ServiceThread* thread : Threads()) thread->Stop();
    mainThread.Clear();
}

void StandIns::SetAdScript(const AdScript& script) {
    admob.SetScript(script);
    max.SetScript(script);
    nativeAds.SetScript(script);
}

}  // namespace gabblo
