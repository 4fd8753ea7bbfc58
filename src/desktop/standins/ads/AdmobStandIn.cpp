/*
 * Wraps the simulated loads and shows in ad objects that the game owns. A full-screen ad is
 * created when its load is filled, while a banner exists first and then loads itself, as often as
 * asked. Notices travel from the network's thread to the object through weak references, so
 * dropping the object silences them.
 */
#include "desktop/standins/ads/AdmobStandIn.h"

#include "desktop/standins/ads/AdView.h"

namespace gabblo {
namespace {

/// A notice that reaches `target` only while the game still holds it.
template <class T, class Notice>
auto WhileHeld(std::weak_ptr<T> target, Notice notice) {
    // The lock keeps the object alive while the notice runs. If the game lets go meanwhile, the
    // object is destroyed here, on the network's thread.
    return [target = std::move(target), notice](auto... args) {
        if (const std::shared_ptr<T> held = target.lock()) notice(*held, args...);
    };
}

}  // namespace

// Good for one show. It must be owned by a `shared_ptr`, since its notices start from
// `weak_from_this`.
class AdmobStandIn::FullscreenAd final : public AdmobFullscreenAd, public std::enable_shared_from_this<FullscreenAd> {
public:
    FullscreenAd(AdmobStandIn& network, AdKind kind, std::string adUnitId)
        : network(network),
          kind(kind),
          adUnitId(std::move(adUnitId)),
          offersHooks(network.ScriptFor(kind).offersHooks) {}

    bool CanShow() const override { return !used; }
    std::string ResponseInfo() const override { return "Test ad"; }
    AdmobFullscreenClient* Client() override { return offersHooks ? &client : nullptr; }

    void Show(std::function<void(double)> onReward) override {
        const auto notice = [this](auto raise) { return WhileHeld(weak_from_this(), raise); };
        const Action failed = notice([](FullscreenAd& ad) { ad.failedToShow.Raise(showError); });
        // The exchange lets one caller through even if two threads show at once. A repeated show
        // skips `SimulateShow`, so it is not logged, puts up no card and fails just once whatever
        // the script says.
        if (used.exchange(true)) return network.thread.Post(0, failed);
        // Read now, so that the close follows the script that held at the show.
        const bool clientHearsClose = !network.ScriptFor(kind).dropsHidden;
        // The reward alone is not bound to the ad: it goes straight to `onReward`, even when the
        // game has dropped the object by then.
        network.SimulateShow(
            kind, adUnitId,
            {.displayed = notice(std::mem_fn(&FullscreenAd::RaiseDisplayed)),
             .failed = failed,
             .paid = notice([](FullscreenAd& ad) { ad.paid.Raise(ad.network.ValueOf(ad.kind)); }),
             .clicked = notice([](FullscreenAd& ad) { ad.clicked.Raise(); }),
             .rewarded = [onReward] { Invoke(onReward, 1.0); },
             .closed = notice([clientHearsClose](FullscreenAd& ad) { ad.RaiseClosed(clientHearsClose); })});
    }

private:
    void RaiseDisplayed() {
        client.presented.Raise();
        opened.Raise();
    }

    // The client is told before the ad's own listeners, and `dropsHidden` leaves out the client
    // alone.
    void RaiseClosed(bool clientHears) {
        if (clientHears) client.dismissed.Raise();
        closed.Raise();
    }

    AdmobStandIn& network;
    const AdKind kind;
    const std::string adUnitId;
    const bool offersHooks;
    AdmobFullscreenClient client;
    std::atomic<bool> used = false;
};

// The card on the screen belongs to `view`, so it goes when the last owner drops the banner.
class AdmobStandIn::BannerView final : public AdmobBannerView, public std::enable_shared_from_this<BannerView> {
public:
    BannerView(AdmobStandIn& network, AdCard card)
        : network(network),
          kind(card.kind),
          adUnitId(card.adUnitId),
          view(network.screen, std::move(card), [this] { Pay(); }) {}

    void Load(const Extras& extras) override {
        std::string line = "extras";
        // A key `a` with value `1` is logged as `extras a=1`, ahead of the line for the load.
        for (const auto& [key, value] : extras) line.append(" ").append(key).append("=").append(value);
        if (!extras.empty()) network.calls.Add(line);
        network.SimulateLoad(kind, adUnitId, WhileHeld(weak_from_this(), std::mem_fn(&BannerView::FinishLoad)));
    }

    void Show() override { view.SetWanted(true); }
    void Hide() override { view.SetWanted(false); }
    void MoveTo(AdPosition position) override { view.MoveTo(position); }

private:
    void FinishLoad(bool filled) {
        if (!filled) return loadFailed.Raise(noFillError);
        // Marked first, so a banner that is wanted is already on screen when the listeners of
        // `loaded` run.
        view.MarkLoaded();
        loaded.Raise();
    }

    // Runs inside the call that made the banner appear. When that is `FinishLoad`, posting puts
    // the revenue after `loaded` instead of before it.
    void Pay() {
        const auto pay = [](BannerView& self) { self.paid.Raise(self.network.ValueOf(self.kind)); };
        network.thread.Post(0, WhileHeld(weak_from_this(), pay));
    }

    AdmobStandIn& network;
    const AdKind kind;
    const std::string adUnitId;
    AdView view;
};

void AdmobStandIn::Load(AdFormat format, const std::string& adUnitId, LoadCallback onLoaded) {
    const AdKind kind = KindOf(format);
    // When the script doubles callbacks, each answer creates an ad of its own, and each of these
    // can be shown.
    SimulateLoad(kind, adUnitId, [this, kind, adUnitId, onLoaded = std::move(onLoaded)](bool filled) {
        if (!filled) return onLoaded(nullptr, noFillError);
        onLoaded(std::make_shared<FullscreenAd>(*this, kind, adUnitId), {});
    });
}

std::shared_ptr<AdmobBannerView> AdmobStandIn::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                                AdPosition position) {
    // The kind follows from the size alone: only an exact `MrecSize` makes an MREC.
    const AdKind kind = size == MrecSize ? AdKind::Mrec : AdKind::Banner;
    return std::make_shared<BannerView>(*this, AdCard{source, kind, adUnitId, AdFrame::At(position, size)});
}

void AdmobStandIn::NotifyAppState(AppState state) {
    thread.Post(0, [this, state] { appStateChanged.Raise(state); });
}

// The script is read when the revenue is raised, not at the show, so a value changed in between
// applies. 12'000 micros are 0.012 of the currency unit.
AdValue AdmobStandIn::ValueOf(AdKind kind) const {
    return {.Value = ScriptFor(kind).valueMicros, .Precision = AdPrecision::Estimated};
}

}  // namespace gabblo
