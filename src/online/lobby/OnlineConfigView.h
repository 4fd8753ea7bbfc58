#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "protocol/RoomConfig.h"
#include "ui/widgets/EasyButton.h"

namespace gabblo {

/// A room's settings, as rows of choices.
class OnlineConfigView : public Component {
public:
    std::vector<Handle<EasyButton>> slotButtons;   ///< for rooms of 2, 3 and 4
    std::vector<Handle<EasyButton>> roundButtons;  ///< for 3 and 5 rounds
    Handle<EasyButton> fillYes, fillNo;
    Handle<EasyButton> packButton;
    Handle<Object> packList;
    std::vector<Handle<EasyButton>> packOptions;  ///< one for each of `OnlinePayload::PackIds`
    Handle<Label> packText;
    Sprite selectedSprite, normalSprite;
    Handle<Object> lockedSign;  ///< shown while it is not editable

    /// The player changed one setting: its key in the settings object, and its new value.
    Event<const std::string&, const Json&> Changed;

    /// An unknown pack is the first one.
    void Show(RoomConfig settings);
    void SetEditable(bool editable);
    Json ToConfig() const;

    /// Nothing happens when the setting has that value already.
    void Change(const std::string& setting, const Json& value);

protected:
    void OnCreate() override;
    void OnDisable() override { ShowPackList(false); }

private:
    void Bind(EasyButton& button, std::string setting, const Json& value);
    void Mark(EasyButton& button, bool selected) const;
    void ShowPackList(bool shown);

    RoomConfig config;
};

}  // namespace gabblo
