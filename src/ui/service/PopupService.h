#pragma once

#include <map>
#include <set>

#include "core/Singleton.h"
#include "engine/ui/Canvas.h"
#include "ui/service/BasePopup.h"
#include "ui/service/PopupServiceConfig.h"
#include "ui/service/PopupTemplates.h"

namespace gabblo {

template <class T>
struct PopupKey {
    static constexpr std::string_view Name = TypeName<T>();
};

/// Shows popups by name on an overlay canvas that outlives scenes. One shared mask covers whichever popup is closing.
class PopupService : public ZELQ::Ads::SingletonDontDestroy<PopupService> {
public:
    /// Must activate the popup's object and call its `Init`.
    using Initialiser = std::function<void(BasePopup&)>;

    /// Told of each popup that opens, and after each close of the top popup if that one ignores the mask, else of none.
    std::function<void(BasePopup*)> OnPopupChanged;

    /// Start-up hook before the first scene.
    static void Bootstrap() { Instance(); }

    const PopupServiceConfig& Config() const { return *config; }

    /// While the template loads, a later call's initialiser replaces this one.
    void Show(const std::string& name, Initialiser initialiser);
    bool IsShowingOrLoading(const std::string& name) const;
    void Dismiss(const std::string& name, bool immediately);

    template <class T>
    void Show(std::function<void(T&)> initialiser) {
        Show(std::string(PopupKey<T>::Name), [initialiser](BasePopup& popup) { initialiser(dynamic_cast<T&>(popup)); });
    }

    template <class T>
    void Dismiss(bool immediately) {
        Dismiss(std::string(PopupKey<T>::Name), immediately);
    }

    void RefreshResolution();

    // What a popup reports.
    void OnPopupEnabled(BasePopup& popup);
    void OnHidePopup();
    void HidePopupComplete(BasePopup& popup);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> Preload(std::string name);
    Task<> ShowWhenLoaded(std::string name);
    Task<> CompleteClose(Handle<BasePopup> popup, std::string name);
    Task<> AttachMaskWhenLoaded();

    void ShowLoaded(const std::string& name, const Initialiser& initialiser);
    void Discard(const std::string& name);
    void AttachMask(BasePopup& popup);
    void ReleaseMaskWhenIdle();

    BasePopup* ActiveInstance(const std::string& name) const;
    BasePopup* TopOpenPopup(bool usingMask) const;
    bool IsOpen(const BasePopup* popup) const;
    bool IsResident(const std::string& name) const;

    std::shared_ptr<const PopupServiceConfig> config;
    Handle<Object> popupRoot;
    Handle<CanvasScaler> scaler;
    PopupTemplates templates;
    std::map<std::string, Handle<BasePopup>> popupsDict;
    std::map<std::string, Initialiser> pendingShows;  // empty once dismissed
    std::vector<Handle<BasePopup>> openPopups;
    std::set<std::string> failedPopups;
    Handle<Object> maskCloseRef;
    bool maskClosing = false;
};

}  // namespace gabblo
