#pragma once

#include <string>

#include "ui/popups/AnimatedPopup.h"

namespace gabblo {

/// The one notice of the room screens. Callers say what it should show, and it catches up with them whether it is
/// loading, open or fading out.
class PopupNotification : public AnimatedPopup {
public:
    Handle<Label> messageText;
    Handle<EasyButton> okButton;
    Handle<Object> busySign;  ///< shown while the player cannot close it

    static void SetDesiredState(std::string message, bool canClose);
    static void Show(std::string message) { SetDesiredState(std::move(message), true); }
    static void ShowLoading(std::string message) { SetDesiredState(std::move(message), false); }
    static void Close();

    void Init() override;
    void Hide() override;

private:
    static void LoadPopup();
    void Apply();

    static inline Handle<PopupNotification> instance;
    static inline std::string desiredMessage;
    static inline bool desiredCanClose = false;
    static inline bool desiredOpen = false;
    static inline bool loading = false;

    bool closing = false;
};

}  // namespace gabblo
