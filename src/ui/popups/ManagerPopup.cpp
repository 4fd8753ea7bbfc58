/*
 * Finds or loads a popup of the requested type, hands it out hidden and keeps one shadow object in
 * its place among the popups. `Obtain` looks for a hidden popup first, then loads a template and
 * instantiates it, and either result goes through `BringToFront`. The caller opens the popup later
 * by itself, so the shadow is corrected on the close event and again in the late update.
 */
#include "ui/popups/ManagerPopup.h"

#include <algorithm>
#include <set>

#include "engine/scene/World.h"
#include "ui/popups/ManagerAsset.h"
#include "ui/popups/ManagerEvent.h"

namespace gabblo {
namespace {

// Shared by successive managers, since a load can outlast the scene that asked for it.
std::set<std::string> loading;

// Clears the mark even when the task that set it is cancelled.
struct LoadingMark {
    explicit LoadingMark(const std::string& name) : entry(loading.insert(name).first) {}
    LoadingMark(const LoadingMark&) = delete;
    ~LoadingMark() { loading.erase(entry); }

    // Stays valid while other names come and go, because a set's iterators survive changes to
    // other elements.
    std::set<std::string>::iterator entry;
};

Task<AssetHandle<Template>> LoadTemplate(std::string name) {
    // Lives in the coroutine's frame, so the name stays marked until the load ends or the frame is
    // destroyed.
    const LoadingMark mark(name);
    co_return co_await ManagerAsset::LoadAssetAsync<Template>(name);
}

struct PopupRequests : Component {};

}  // namespace

bool ManagerPopup::IsShowing() {
    return instance && instance->AnyOpen();
}

Task<Handle<Popup>> ManagerPopup::Obtain(PopupType type) {
    // A handle of its own, to tell after the wait whether this manager still exists and is still
    // the current one.
    const Handle<ManagerPopup> manager = instance;
    if (!manager) {
        Log::Error("[ManagerPopup] Scene hiện tại chưa có ManagerPopup, không mở được {}.", type.name);
        co_return nullptr;
    }
    if (manager->nShadow) manager->nShadow->SetAsLastSibling();
    ManagerEvent::RaiseEvent(EventCMD::EVENT_POPUP_SHOW, type.name);

    Popup* popup = manager->FindHidden(type);
    // A second request during a load gets null instead of a second copy.
    if (!popup && !loading.contains(type.name)) {
        AssetHandle<Template> asset = co_await LoadTemplate(type.name);
        if (asset.IsValid() && manager && manager == instance) popup = manager->Create(type, std::move(asset));
    }
    if (popup) manager->BringToFront(*popup);
    co_return popup;
}

void ManagerPopup::RunAcrossScenes(Task<> task) {
    // Tasks run on an object under the persistent root, so a scene change does not cancel them and
    // the caller still gets its answer.
    static Handle<PopupRequests> requests;
    if (!requests) requests = World::PersistentRoot().AddChild("PopupRequests").Add<PopupRequests>();
    requests->Run(std::move(task));
}

Popup* ManagerPopup::FindHidden(const PopupType& type) const {
    for (Popup* popup : listPopup) {
        // Matches by component and not by name: the object is asked for the requested type, and
        // the answer must be this very entry.
        if (popup && !popup->IsOpen() && type.findOn(popup->Owner()) == popup) return popup;
    }
    return nullptr;
}

Popup* ManagerPopup::Create(const PopupType& type, AssetHandle<Template> asset) {
    Object& object = Owner().Instantiate(*asset.Result(), type.name);
    // The manager holds the asset handle for as long as it lives, alongside the popups made from
    // it.
    loadedAssets.push_back(std::move(asset));

    Popup* popup = type.findOn(object);
    if (popup) {
        listPopup.emplace_back(popup);
    } else {
        Log::Error("[ManagerPopup] The template {0} has no {0} component.", type.name);
        object.Destroy();
    }
    return popup;
}

void ManagerPopup::BringToFront(Popup& popup) {
    // A fresh instance may be active, but the caller must get it hidden. Moving the shadow last
    // and then the popup leaves the shadow directly behind it.
    popup.SetActive(false);
    if (nShadow) {
        nShadow->SetAsLastSibling();
        nShadow->SetActive(true);
    }
    popup.Owner().SetAsLastSibling();
}

bool ManagerPopup::AnyOpen() const {
    return std::ranges::any_of(listPopup, [](const Popup* popup) { return popup && popup->IsOpen(); });
}

bool ManagerPopup::IsShadowWanted() const {
    return std::ranges::any_of(listPopup, [](const Popup* p) { return p && p->IsOpen() && p->wantsShadow; });
}

void ManagerPopup::CheckPopup() {
    if (!nShadow) return;
    nShadow->SetAsFirstSibling();
    nShadow->SetActive(IsShadowWanted());
}

void ManagerPopup::OnCreate() {
    instance = this;
    ManagerEvent::RegEvent(EventCMD::EVENT_POPUP_CLOSE, this, [this](const std::any&) { CheckPopup(); });
    if (nShadow) nShadow->SetActive(false);
}

void ManagerPopup::OnLateUpdate() {
    if (!nShadow) return;

    // A popup may be obtained long before it is shown, or fail to load: its shadow must not lie on top meanwhile,
    // and must be back when it opens.
    const Object* top = nullptr;
    Owner().ForEachChild([&top](const Object& child) { top = child.IsActiveSelf() ? &child : top; });
    // `top` is the last active child. With an open A, the active shadow and a hidden B, in that
    // order, it is the shadow, which would cover A, so `CheckPopup` moves it to the back.
    if (top == nShadow || nShadow->IsActiveSelf() != IsShadowWanted()) CheckPopup();
}

void ManagerPopup::OnDestroy() {
    ManagerEvent::RemoveEvent(EventCMD::EVENT_POPUP_CLOSE, this);
    // The next scene's manager may already have taken the place, which must then stay as it is.
    if (instance == this) instance = nullptr;
}

}  // namespace gabblo
