/*
 * Simulates a network that names ads by format and unit id and reports through JSON events instead
 * of objects. `Emitter` prepares an event's text, `Emit` gives it to the background receiver or,
 * without one, to `DispatchEvent`, which parses it and raises the matching C++ event. One mutex
 * guards the loaded units, the views, the wanted units and the receiver. It is not recursive, so
 * no event may be emitted while it is held.
 */
#include "desktop/standins/ads/MaxStandIn.h"

#include <fmt/core.h>

#include "base/Json.h"
#include "desktop/standins/ads/AdView.h"

namespace gabblo {
namespace {

constexpr AdSize bannerSize{320, 50};
constexpr double bannerRetrySeconds = 15;

// `inEvent` is the format's part of an event's name, and `inInfo` is the `adFormat` sent with it.
struct FormatNames {
    AdFormat format;
    std::string_view inEvent;
    std::string_view inInfo;
};

// In the order of `AdFormat`.
constexpr FormatNames formats[] = {{AdFormat::AppOpen, "AppOpenAd", "APPOPEN"},
                                   {AdFormat::Interstitial, "Interstitial", "INTER"},
                                   {AdFormat::Rewarded, "RewardedAd", "REWARDED"},
                                   {AdFormat::Banner, "BannerAd", "BANNER"},
                                   {AdFormat::Mrec, "MRecAd", "MREC"}};

// An app-open ad that has loaded gives `OnAppOpenAdLoadedEvent`.
std::string EventName(const FormatNames& names, std::string_view what) {
    return fmt::format("On{}{}Event", names.inEvent, what);
}

}  // namespace

void MaxStandIn::Initialize() {
    SimulateStartUp([this] {
        // Set before the event, so that its listeners already find the network started.
        started = true;
        initialized.Raise();
    });
}

void MaxStandIn::Load(AdFormat format, const std::string& adUnitId) {
    SimulateLoad(KindOf(format), adUnitId, [this, unit = Unit(format, adUnitId)](bool filled) {
        if (!filled) return Emitter(unit, "LoadFailed", noFillError)();
        {
            // The unit is ready before `Loaded` goes out, so a listener can show it at once. The
            // block ends the lock first, as `Emit` and `Show` both take it.
            const std::lock_guard lock(mutex);
            ready.insert(unit);
        }
        Emitter(unit, "Loaded")();
    });
}

bool MaxStandIn::IsReady(AdFormat format, const std::string& adUnitId) const {
    const std::lock_guard lock(mutex);
    return ready.contains({format, adUnitId});
}

void MaxStandIn::Show(AdFormat format, const std::string& adUnitId) {
    const Unit unit(format, adUnitId);
    const Action failed = Emitter(unit, "DisplayFailed", showError);
    const std::lock_guard lock(mutex);
    // Showing uses up the load: a second show without another load fails, and is not logged as a
    // show. Holding the lock through `SimulateShow` works because that only posts, leaving the
    // notices for later.
    if (ready.erase(unit) == 0) return thread.Post(0, failed);
    SimulateShow(KindOf(format), adUnitId,
                 {.displayed = Emitter(unit, "Displayed"),
                  .failed = failed,
                  .paid = Emitter(unit, "RevenuePaid"),
                  .clicked = Emitter(unit, "Clicked"),
                  .rewarded = Emitter(unit, "ReceivedReward"),
                  .closed = Emitter(unit, "Hidden")});
}

void MaxStandIn::CreateView(AdFormat format, const std::string& adUnitId, AdPosition position) {
    const Unit unit(format, adUnitId);
    const AdCard card{.source = source,
                      .kind = KindOf(format),
                      .adUnitId = adUnitId,
                      .frame = AdFrame::At(position, format == AdFormat::Mrec ? MrecSize : bannerSize),
                      .onClick = OnOwnThread(Emitter(unit, "Clicked"))};
    // The impression can run inside `SetWanted` while this class holds its mutex. Posting it keeps
    // `Emit` from locking that mutex a second time on the same thread.
    const auto view = std::make_shared<AdView>(screen, card, OnOwnThread(Emitter(unit, "RevenuePaid")));
    const std::lock_guard lock(mutex);
    // A view starts out wanted, so this hides it unless its unit was asked for, which may have
    // happened before the view existed.
    view->SetWanted(wantedViews.contains(unit));
    views[unit] = view;
    LoadView(unit, view);
}

// Does not lock, since `CreateView` calls it with the mutex held and a retry calls it without.
void MaxStandIn::LoadView(const Unit& unit, const std::weak_ptr<AdView>& view) {
    // Built outside the answer because a script that doubles callbacks runs the answer twice, and
    // both runs must share one retry.
    const Action retry = Once([this, unit, view] { LoadView(unit, view); });
    SimulateLoad(KindOf(unit.first), unit.second, [this, unit, view, retry](bool filled) {
        const std::shared_ptr<AdView> alive = view.lock();
        // A destroyed view ends the chain here: no event and no further retry.
        if (!alive) return;
        if (filled) alive->MarkLoaded();
        // Only banners try again, 15 seconds after each failure; an MREC just reports it.
        if (!filled && unit.first == AdFormat::Banner) thread.Post(bannerRetrySeconds, retry);
        (filled ? Emitter(unit, "Loaded") : Emitter(unit, "LoadFailed", noFillError))();
    });
}

// The wish is kept even without a view, for `CreateView` to pick up.
void MaxStandIn::SetWanted(const Unit& unit, bool wanted) {
    const std::lock_guard lock(mutex);
    wantedViews.erase(unit);
    if (wanted) wantedViews.insert(unit);
    if (const auto view = views.find(unit); view != views.end()) view->second->SetWanted(wanted);
}

void MaxStandIn::MoveView(AdFormat format, const std::string& adUnitId, AdPosition position) {
    const std::lock_guard lock(mutex);
    if (const auto view = views.find({format, adUnitId}); view != views.end()) view->second->MoveTo(position);
}

void MaxStandIn::DestroyView(AdFormat format, const std::string& adUnitId) {
    const std::lock_guard lock(mutex);
    // Forgets the wish as well, so a view created later for the same unit starts hidden.
    wantedViews.erase({format, adUnitId});
    views.erase({format, adUnitId});
}

void MaxStandIn::SetBannerExtraParameter(const std::string&, const std::string& key, const std::string& value) {
    calls.Add(fmt::format("parameter {}={}", key, value));
}

void MaxStandIn::SetBackgroundReceiver(BackgroundReceiver value) {
    const std::lock_guard lock(mutex);
    receiver = std::move(value);
}

// The text is complete when this returns, so the event carries the revenue from the script of that
// moment: 12'000 micros become 0.012. The table is indexed by format and has to keep the order of
// `AdFormat`.
Action MaxStandIn::Emitter(const Unit& unit, std::string_view what, std::string_view error) {
    const FormatNames& names = formats[static_cast<int>(unit.first)];
    const Json event{{"name", EventName(names, what)},
                     {"adUnitId", unit.second},
                     {"adFormat", names.inInfo},
                     {"networkName", "Test network"},
                     {"revenue", static_cast<double>(ScriptFor(KindOf(unit.first)).valueMicros) / 1e6},
                     {"errorMessage", error}};
    return [this, text = DumpJson(event)] { Emit(text); };
}

void MaxStandIn::Emit(const std::string& propsStr) {
    std::unique_lock lock(mutex);
    // Copied so that it runs unlocked and may call back into this class. While a receiver is set,
    // no C++ event is raised from here.
    const BackgroundReceiver current = receiver;
    lock.unlock();
    if (current) return current(propsStr);
    DispatchEvent(propsStr);
}

void MaxStandIn::DispatchEvent(const std::string& propsStr) {
    // Text that does not parse is treated as an empty value.
    const Json event = ParseJson(propsStr).value_or(Json());
    const std::string name = TextMember(event, "name");
    const std::string error = TextMember(event, "errorMessage");
    const MaxAdInfo info = MaxAdInfo::FromEvent(event);
    const std::string& id = info.AdUnitIdentifier;
    for (const FormatNames& names : formats) {
        // Compares whole names, and no two pairs of format and happening share one, so a text
        // raises at most one event.
        const auto is = [&](std::string_view what) { return name == EventName(names, what); };
        MaxAdEvents& events = Events(names.format);
        if (is("Loaded")) events.loaded.Raise(id, info);
        if (is("LoadFailed")) events.loadFailed.Raise(id, error);
        if (is("Displayed")) events.displayed.Raise(id, info);
        if (is("DisplayFailed")) events.displayFailed.Raise(id, error);
        if (is("Clicked")) events.clicked.Raise(id, info);
        if (is("ReceivedReward")) events.rewardReceived.Raise(id, info);
        if (is("Hidden")) events.hidden.Raise(id, info);
        if (is("RevenuePaid")) events.revenuePaid.Raise(id, info);
    }
}

}  // namespace gabblo
