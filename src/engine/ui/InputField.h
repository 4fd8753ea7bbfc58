#pragma once

#include <string>

#include "base/Event.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

namespace gabblo {

/// One line of editable text. It needs a graphic that stops the pointer, on its object or below.
class InputField : public Component, public PointerHandler, public KeyboardHandler {
public:
    Handle<Label> label;
    Handle<Object> placeholder;      ///< shown while the text is empty, beside the caret while typing; optional
    Handle<Object> highlight;        ///< shown, as wide as the text, while that is selected; optional
    std::size_t characterLimit = 0;  ///< in whole characters; 0 is no limit
    bool readOnly = false;

    /// Optional: turns what is typed, pasted or set into what is entered.
    std::function<std::string(std::string_view)> filter;

    Event<const std::string&> ValueChanged;

    /// Enter was pressed or the focus went elsewhere.
    Event<const std::string&> EditEnded;

    /// Enter was pressed. It follows `EditEnded`.
    Event<> Submitted;

    const std::string& Text() const { return text; }

    /// Cut to the limit. Raises `ValueChanged` when that changes the text.
    void SetText(std::string_view value);

    void Focus();
    bool IsFocused() const;

    /// Focuses it, so that what is typed or erased next takes the place of the whole text.
    void SelectAll();

    void OnPointerClick(const PointerEvent& event) override;
    void OnText(const std::string& typed) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;

protected:
    void OnCreate() override { Refresh(); }
    void OnUpdate() override { Refresh(); }
    void OnDisable() override;

private:
    std::string Admit(std::string_view entered) const;
    void Change(std::string value, std::size_t caretOffset);
    void Erase(std::size_t character);
    void MoveCaret(std::size_t character);
    void Refresh();

    std::string text;
    std::size_t caret = 0;  // the number of characters before it
    bool allSelected = false;
    double blinkStart = 0;
};

}  // namespace gabblo
