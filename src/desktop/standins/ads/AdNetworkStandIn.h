#pragma once

#include <atomic>
#include <map>
#include <mutex>

#include "desktop/standins/Recorded.h"
#include "desktop/standins/ads/AdScreen.h"
#include "desktop/standins/ads/AdScript.h"
#include "desktop/standins/threads/ServiceThread.h"

namespace gabblo {

/// What the three ad stand-ins share: a script, and the life of an ad that follows it. Callable from any thread.
class AdNetworkStandIn {
public:
    /// For every kind of ad, or for one.
    void SetScript(const AdScript& script);
    void SetScript(AdKind kind, const AdScript& script);

    /// Whether a request to initialise is ever answered.
    std::atomic<bool> startsUp = true;

    /// "initialize", "load KIND UNIT", "show KIND UNIT", and what each network adds.
    CallLog calls;

protected:
    /// Each may be empty. They run on the network's thread.
    struct ShowNotices {
        Action displayed;
        Action failed;
        Action paid;
        Action clicked;
        Action rewarded;
        Action closed;
    };

    static constexpr char noFillError[] = "No fill.";
    static constexpr char showError[] = "The ad could not be shown.";

    AdNetworkStandIn(AdSource source, AdScreen& screen, ServiceThread& thread)
        : source(source), screen(screen), thread(thread) {}

    AdScript ScriptFor(AdKind kind) const;
    void SimulateStartUp(Action onStarted);
    void SimulateLoad(AdKind kind, const std::string& adUnitId, std::function<void(bool filled)> answer);

    /// Shows a full-screen ad, and returns the id that its card will have.
    int SimulateShow(AdKind kind, const std::string& adUnitId, ShowNotices notices);

    /// The same action, run later on the network's thread.
    Action OnOwnThread(Action action);

    const AdSource source;
    AdScreen& screen;
    ServiceThread& thread;

private:
    void FinishShow(int id, const AdScript& script, const ShowNotices& notices);

    mutable std::mutex scriptMutex;
    AdScript commonScript;
    std::map<AdKind, AdScript> scripts;
};

}  // namespace gabblo
