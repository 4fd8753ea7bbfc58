#pragma once

#include "menu/profile/NamePopup.h"

namespace gabblo {

/// Asks a new player for a name, and proposes one.
class PopupPlayerName : public NamePopup {
public:
    Handle<EasyButton> selectButton;

    /// A mandatory one has no close button. `onFailed` runs instead of `onClose` when the popup cannot be shown.
    static void Show(Action onClose, bool mandatory, Action onFailed = {});

protected:
    std::string ProposedName() const override;
    void OnCreate() override;

private:
    void OnClickSelect() { SaveName(); }
};

}  // namespace gabblo
