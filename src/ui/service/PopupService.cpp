/*
 * Shows popups by name, loading their templates on demand and reusing one instance per name.
 * `Show` either opens the popup directly or leaves a pending entry that a single `ShowWhenLoaded`
 * task picks up. Popups report back as they open, start to hide and disappear, whereupon
 * `CompleteClose` passes the shared mask on and discards what is not resident. `openPopups` and
 * `pendingShows` together decide when the mask can be released.
 */
#include "ui/service/PopupService.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/platform/Screen.h"

namespace gabblo {

void PopupService::OnCreate() {
    SingletonDontDestroy::OnCreate();
    config = Assets::Resource<PopupServiceConfig>(PopupServiceConfig::key);
    if (!config) {
        SetEnabled(false);
        throw std::logic_error("Cần đúng một PopupServiceConfig được nạp sẵn. Hãy gọi RegisterContent trước.");
    }

    popupRoot = Owner().AddChild("PopupCanvas");
    scaler = popupRoot->Add<CanvasScaler>();
    scaler->matchWidthOrHeight = config->MatchWidthOrHeight;
    RefreshResolution();
    popupRoot->Add<Canvas>().sortingOrder = config->SortingOrder;
}

void PopupService::OnEnable() {
    // Only the templates are loaded ahead; an instance is made at the first showing.
    for (const std::string& name : config->ResidentPopups) RunWhileActive(Preload(name));
}

// Every wait ended with the disabling, so nothing that was begun earlier can come back.
void PopupService::OnDisable() {
    // Both lists must be empty before the rest: `ReleaseMaskWhenIdle` checks them, and the popups
    // switched off by `Discard` report back, which starts no close once they are off the open
    // list.
    pendingShows.clear();
    openPopups.clear();
    maskClosing = false;
    ReleaseMaskWhenIdle();
    while (!popupsDict.empty()) Discard(std::string(popupsDict.begin()->first));
    templates.ReleaseAll();
}

void PopupService::RefreshResolution() {
    const Vec2 portrait = config->ReferenceResolution;
    // A reference of 1080 by 1920 becomes 1920 by 1080 on a screen wider than it is tall. `Show`
    // repeats this, so a rotated screen is picked up.
    scaler->referenceResolution = Screen::Size().x > Screen::Size().y ? Vec2(portrait.y, portrait.x) : portrait;
}

Task<> PopupService::Preload(std::string name) {
    const std::string error = co_await templates.Load(name);
    if (!error.empty()) Log::Error("Không nạp được popup giữ sẵn {0}: {1}", name, error);
}

void PopupService::Show(const std::string& name, Initialiser initialiser) {
    RefreshResolution();
    if (!pendingShows.contains(name) && templates.Loaded(name)) return ShowLoaded(name, initialiser);

    // While a load is pending, a further call only replaces the initialiser: two quick calls for
    // one name give one popup, set up by the second.
    const bool isNew = pendingShows.insert_or_assign(name, std::move(initialiser)).second;
    if (isNew) RunWhileActive(ShowWhenLoaded(name));
}

Task<> PopupService::ShowWhenLoaded(std::string name) {
    Task<std::string> maskLoad = templates.Load(config->MaskPopup);
    std::string error = co_await templates.Load(name);
    if (error.empty()) {
        failedPopups.erase(name);
        // The mask is awaited as well, so `AttachMask` finds its template ready; if it cannot be
        // loaded, the popup is not shown.
        error = co_await maskLoad;
    }

    // Taken out only after the waits, so that the latest initialiser counts, or the null that
    // `Dismiss` left.
    auto pending = pendingShows.extract(name);
    const Initialiser initialiser = pending ? std::move(pending.mapped()) : nullptr;
    if (!error.empty()) {
        templates.Release(name);
        // `insert` succeeds only for a name not yet in the set, so a template that keeps failing
        // to load is logged once until it loads.
        if (failedPopups.insert(name).second) Log::Error("Không mở được popup {0}: {1}", name, error);
    } else if (initialiser) {
        // Catching here lets the task go on to `ReleaseMaskWhenIdle` when an initialiser throws.
        try {
            ShowLoaded(name, initialiser);
        } catch (const std::exception& failure) {
            Log::Error("Lỗi khi khởi tạo popup {0}: {1}", name, failure.what());
        }
    } else if (!IsResident(name)) {
        templates.Release(name);
    }
    ReleaseMaskWhenIdle();
}

void PopupService::ShowLoaded(const std::string& name, const Initialiser& initialiser) {
    // Indexing adds an empty entry for a new name, and the same test also replaces an instance
    // that has since been destroyed.
    Handle<BasePopup> popup = popupsDict[name];
    if (!popup) popup = popupsDict[name] = popupRoot->Instantiate(*templates.Loaded(name), name).Get<BasePopup>();

    popup->Owner().SetAsLastSibling();
    // An earlier popup may still be hiding, and its flag would bring the mask up over this one.
    maskClosing = false;
    initialiser(*popup);
    AttachMask(*popup);
}

bool PopupService::IsShowingOrLoading(const std::string& name) const {
    const auto pending = pendingShows.find(name);
    // A pending entry without an initialiser has been dismissed and no longer counts as loading.
    return (pending != pendingShows.end() && pending->second) || ActiveInstance(name);
}

void PopupService::Dismiss(const std::string& name, bool immediately) {
    // The entry is emptied but kept: with it gone, another `Show` would start a second task beside
    // the one still waiting.
    if (pendingShows.contains(name)) pendingShows[name] = nullptr;
    if (BasePopup* popup = ActiveInstance(name)) immediately ? popup->FinishHiding() : popup->Hide();
}

void PopupService::OnPopupEnabled(BasePopup& popup) {
    if (!IsOpen(&popup)) openPopups.emplace_back(popup);
    maskClosing = false;
    AttachMask(popup);
}

void PopupService::OnHidePopup() {
    // For the length of the hiding the mask is active and in front of its siblings;
    // `CompleteClose` or a newly enabled popup ends that.
    maskClosing = true;
    if (!maskCloseRef) return;
    maskCloseRef->SetAsLastSibling();
    maskCloseRef->SetActive(true);
}

void PopupService::HidePopupComplete(BasePopup& popup) {
    // Only the report that really removes the popup starts the close, so hiding and then disabling
    // it completes once.
    if (std::erase(openPopups, &popup) > 0 && IsActiveAndEnabled()) {
        RunWhileActive(CompleteClose(popup, popup.Owner().name));
    }
}

Task<> PopupService::CompleteClose(Handle<BasePopup> popup, std::string name) {
    // The report came from inside the popup's deactivation, which must end first.
    if (!popup->Owner().IsActiveInHierarchy()) co_await NextFrame();
    // The popup was opened again during the wait, so it must not be cleaned up.
    if (IsOpen(popup)) co_return;

    maskClosing = false;
    if (maskCloseRef) {
        // The mask may be a child of the closing popup and would be destroyed with it by `Discard`
        // below.
        maskCloseRef->SetParent(*popupRoot);
        maskCloseRef->SetActive(false);
    }
    if (popup) popup->Owner().SetAsFirstSibling();
    if (BasePopup* masked = TopOpenPopup(true); masked && maskCloseRef) AttachMask(*masked);

    BasePopup* top = TopOpenPopup(false);
    if (top && !top->ignoreMaskClose) top = nullptr;
    if (top) top->OnActiveInHierarchy();
    Invoke(OnPopupChanged, top && top->Owner().IsActiveInHierarchy() ? top : nullptr);

    if (!IsResident(name)) Discard(name);
    ReleaseMaskWhenIdle();
}

void PopupService::Discard(const std::string& name) {
    // The entry leaves the map before the popup is switched off. `name` must not refer to the
    // map's own key, because the extracted entry is gone by the time `Release` reads it.
    if (const auto entry = popupsDict.extract(name); entry && entry.mapped()) {
        entry.mapped()->SetActive(false);
        entry.mapped()->Owner().Destroy();
    }
    templates.Release(name);
}

void PopupService::AttachMask(BasePopup& popup) {
    if (popup.ignoreMaskClose) return;
    if (!maskCloseRef) {
        const auto mask = templates.Loaded(config->MaskPopup);
        // The popup goes without a mask for now; the task attaches one when the template arrives.
        if (!mask) return void(RunWhileActive(AttachMaskWhenLoaded()));
        maskCloseRef = popup.Owner().Instantiate(*mask, config->MaskPopup);
    }

    maskCloseRef->SetParent(popup.Owner());
    // Behind the popup's content and inactive in normal use; during a hiding it keeps its place in
    // front and is active.
    if (!maskClosing) maskCloseRef->SetAsFirstSibling();
    maskCloseRef->SetActive(maskClosing);
}

Task<> PopupService::AttachMaskWhenLoaded() {
    const std::string error = co_await templates.Load(config->MaskPopup);
    if (!error.empty()) co_return Log::Error("Không nạp được lớp chặn đóng popup: {0}", error);

    // The popup that asked may have closed during the load, so the topmost one is looked up
    // afresh.
    if (BasePopup* popup = TopOpenPopup(true)) AttachMask(*popup);
    ReleaseMaskWhenIdle();
}

void PopupService::ReleaseMaskWhenIdle() {
    // Pending shows count too, since they will need the mask as soon as they open.
    if (!openPopups.empty() || !pendingShows.empty()) return;
    if (maskCloseRef) std::exchange(maskCloseRef, nullptr)->Destroy();
    // A load in progress still has a task waiting for it; that task calls this method again when
    // it ends.
    if (!templates.IsLoading(config->MaskPopup)) templates.Release(config->MaskPopup);
}

BasePopup* PopupService::ActiveInstance(const std::string& name) const {
    const auto entry = popupsDict.find(name);
    BasePopup* popup = entry == popupsDict.end() ? nullptr : entry->second.Get();
    return popup && popup->Owner().IsActiveSelf() ? popup : nullptr;
}

BasePopup* PopupService::TopOpenPopup(bool usingMask) const {
    BasePopup* top = nullptr;
    popupRoot->ForEachChild([&](const Object& child) {
        auto* popup = child.Get<BasePopup>();
        // The last match wins, because later siblings lie on top. Children without a `BasePopup`,
        // such as the mask, give null, which `IsOpen` rejects.
        if (IsOpen(popup) && !(usingMask && popup->ignoreMaskClose)) top = popup;
    });
    return top;
}

bool PopupService::IsOpen(const BasePopup* popup) const {
    return popup && std::ranges::find(openPopups, popup, &Handle<BasePopup>::Get) != openPopups.end();
}

bool PopupService::IsResident(const std::string& name) const {
    return std::ranges::find(config->ResidentPopups, name) != config->ResidentPopups.end();
}

}  // namespace gabblo
