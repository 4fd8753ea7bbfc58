#pragma once

#include <string>
#include <vector>

#include "core/TypeName.h"
#include "engine/scene/Assets.h"
#include "ui/popups/Popup.h"

namespace gabblo {

/// Opens a scene's popups by type, keeps hidden ones for reuse and dims what lies behind them.
class ManagerPopup : public Component {
public:
    Handle<Object> nShadow;  ///< a child; optional
    std::vector<Handle<Popup>> listPopup;

    /// The newest one.
    static ManagerPopup* Instance() { return instance; }
    static bool HasInstance() { return instance; }
    static bool IsShowing();

    /// A hidden T on top of the other popups, made from the template named after its type unless one can be reused.
    /// Empty when there is no manager or no template, or while another load of T is under way.
    template <class T>
    static Task<Handle<T>> ShowPopup() {
        const Handle<Popup> popup =
            co_await Obtain({std::string(TypeName<T>()), [](Object& o) -> Popup* { return o.Get<T>(); }});
        co_return static_cast<T*>(popup.Get());
    }

    /// `ShowPopup` for a caller that is no task. `then` is called exactly once, with null on failure, even when the
    /// scene ends first.
    template <class T>
    static void ShowPopup(std::function<void(T*)> then) {
        RunAcrossScenes(Deliver<T>(std::move(then)));
    }

    /// Puts the shadow behind every popup, and shows it only if an open one wants it.
    void CheckPopup();

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    struct PopupType {
        std::string name;
        Popup* (*findOn)(Object&);
    };

    template <class T>
    static Task<> Deliver(std::function<void(T*)> then) {
        then(co_await ShowPopup<T>());
    }

    static Task<Handle<Popup>> Obtain(PopupType type);
    static void RunAcrossScenes(Task<> task);

    Popup* FindHidden(const PopupType& type) const;
    Popup* Create(const PopupType& type, AssetHandle<Template> asset);
    void BringToFront(Popup& popup);
    bool AnyOpen() const;
    bool IsShadowWanted() const;

    static inline Handle<ManagerPopup> instance;
    std::vector<AssetHandle<Template>> loadedAssets;
};

}  // namespace gabblo
