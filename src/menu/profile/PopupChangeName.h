#pragma once

#include "menu/profile/NamePopup.h"

namespace gabblo {

class PopupChangeName : public NamePopup {
public:
    Handle<EasyButton> saveButton;

    /// Nothing happens when the popup cannot be shown.
    static void Show(Action onClose);

protected:
    std::string ProposedName() const override;
    void OnCreate() override;

private:
    void OnClickSave() { SaveName(); }
};

}  // namespace gabblo
