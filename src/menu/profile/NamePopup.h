#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/ui/InputField.h"
#include "ui/popups/Popup.h"

namespace gabblo {

/// What naming and renaming share. The native banner stands in for the usual one while it shows.
class NamePopup : public Popup {
public:
    Handle<InputField> nameInput;
    Handle<EasyButton> editButton;  ///< the input is read-only until this is tapped
    Handle<EasyButton> closeButton;

    /// Trimmed, then cut to the limit in whole characters. A blank entry gives the saved name.
    static std::string ResolveName(std::string_view raw);

    void Init() override;
    void Hide() override;

protected:
    virtual std::string ProposedName() const = 0;

    void OnCreate() override;
    void OnDisable() override;
    void SaveName();

    Action onClose;  ///< runs once for each showing, whether or not a name was saved

private:
    void OnClickEdit();
    void OnEndEditName() { nameInput->readOnly = true; }

    Subscription editEnded;
    bool forcesBanner = false;
};

}  // namespace gabblo
