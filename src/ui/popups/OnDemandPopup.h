#pragma once

#include "ui/popups/ManagerPopup.h"

namespace gabblo {

/// A popup that is asked for and dismissed by static calls, which may cross while its template is still loading.
template <class T>
class OnDemandPopup : public Popup {
public:
    /// The one that is up, or null.
    static T* Instance() { return static_cast<T*>(instance.Get()); }
    static bool IsShowing() { return isLoading || instance; }

    static void Dismiss() {
        isWanted = false;
        if (instance) instance->Hide();
    }

    void Hide() override {
        if (instance == this) instance = nullptr;
        Popup::Hide();
    }

    /// For its own close button: dismisses it, then runs the close action.
    void ButtonClose() {
        const Action action = std::exchange(onClose, {});
        Dismiss();
        Invoke(action);
    }

protected:
    /// False when the scene cannot show popups. While one is showing, that one and its close action stay.
    static bool Want(Action onClose) {
        if (!ManagerPopup::HasInstance()) return false;
        isWanted = true;
        if (IsShowing()) return true;

        isLoading = true;
        ManagerPopup::ShowPopup<T>([onClose](T* popup) {
            isLoading = false;
            if (popup) isWanted ? popup->Open(onClose) : popup->Hide();
        });
        return true;
    }

    void Open(Action closeAction) {
        instance = this;
        onClose = std::move(closeAction);
        Init();
    }

private:
    static inline Handle<Popup> instance;
    static inline bool isWanted = false;
    static inline bool isLoading = false;

    Action onClose;
};

}  // namespace gabblo
