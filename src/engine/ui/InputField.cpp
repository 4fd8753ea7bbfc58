/*
 * Edits a line of text by whole characters and mirrors it into a label, a placeholder and a
 * highlight. Typing, pasting, erasing and setting all end in `Change`, which stores the text,
 * moves the caret and then tells the listeners. The caret counts characters while the string is
 * cut by bytes, so each edit converts between the two. The shown objects are rewritten on every
 * update, so what others write to the label's text or caret does not last.
 */
#include "engine/ui/InputField.h"

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/flow/Time.h"
#include "engine/ui/UiInput.h"

namespace gabblo {
namespace {

constexpr double blinkSeconds = 1.1;

std::size_t Length(std::string_view text) {
    return Text::Characters(text).size();
}

}  // namespace

void InputField::SetText(std::string_view value) {
    std::string line = Admit(value);
    if (characterLimit > 0) line = Text::Truncate(line, characterLimit);
    if (line != text) Change(line, line.size());
}

void InputField::Focus() {
    UiInput::SetFocus(this);
    MoveCaret(Length(text));
}

void InputField::SelectAll() {
    Focus();
    // Set after `Focus`, which moves the caret and so clears the selection.
    allSelected = !text.empty();
}

bool InputField::IsFocused() const {
    return UiInput::Focus() == this;
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (readOnly || event.button != PointerButton::Primary) return;

    // The first click is to start typing, and a later one to place the caret.
    IsFocused() && label ? MoveCaret(label->CaretAt(event.position)) : Focus();
}

void InputField::OnText(const std::string& typed) {
    if (readOnly) return;

    std::string before = allSelected ? "" : Text::Truncate(text, caret);
    // What `Truncate` kept tells in bytes where the rest begins.
    const std::string after = allSelected ? "" : text.substr(before.size());

    // Cut after joining: an accent typed on its own adds no character.
    before += Admit(typed);
    if (characterLimit > 0) {
        // New text gives way, not what stands behind the caret: with a limit of 10, 3 characters
        // before and 4 after, typing 5 leaves 6 in front. The inner minimum keeps the unsigned
        // difference from wrapping, and the caret as lower bound saves what stood before it.
        before = Text::Truncate(before, std::max(characterLimit - std::min(Length(after), characterLimit), caret));
    }
    Change(before + after, before.size());
}

void InputField::OnKey(Key key) {
    if (allSelected && !readOnly && (key == Key::Backspace || key == Key::Delete)) return Change({}, 0);

    switch (key) {
        case Key::Backspace:
            if (caret > 0) Erase(caret - 1);
            break;
        case Key::Delete: Erase(caret); break;
        case Key::Left: MoveCaret(caret > 0 ? caret - 1 : 0); break;
        case Key::Right: MoveCaret(caret + 1); break;
        case Key::Home: MoveCaret(0); break;
        case Key::End: MoveCaret(Length(text)); break;
        case Key::Enter:
            // Focus is given up before the event, so a listener may focus a field again without
            // this undoing it.
            UiInput::SetFocus(nullptr);
            if (!readOnly) Submitted.Raise();
            break;
        case Key::Escape: UiInput::SetFocus(nullptr); break;
        // Pasted text takes the path of typed text, so the filter and the limit apply to it too.
        case Key::Paste: OnText(Engine::GetPlatform().Clipboard()); break;
    }
}

void InputField::OnFocusLost() {
    allSelected = false;
    Refresh();
    // Passes a copy, since a listener may set the text while the event is raised.
    EditEnded.Raise(std::string(text));
}

void InputField::OnDisable() {
    if (IsFocused()) UiInput::SetFocus(nullptr);
}

std::string InputField::Admit(std::string_view entered) const {
    // The filter goes first, so line breaks that it adds are dealt with too.
    return Text::SingleLine(filter ? filter(entered) : entered);
}

void InputField::Change(std::string value, std::size_t caretOffset) {
    const bool changes = std::exchange(text, value) != value;
    // Turns bytes into characters: an offset of 2 behind "é" in UTF-8 is a caret of 1. It comes
    // before the event, so that listeners find the field up to date.
    MoveCaret(Length(value.substr(0, caretOffset)));
    if (changes) ValueChanged.Raise(value);
}

void InputField::Erase(std::size_t character) {
    if (readOnly) return;

    const std::string before = Text::Truncate(text, character);
    // Erasing 1 in "abc" joins "a" and "c". Past the last character both cuts are equal, so
    // nothing changes and no event is raised.
    Change(before + text.substr(Text::Truncate(text, character + 1).size()), before.size());
}

void InputField::MoveCaret(std::size_t character) {
    caret = std::min(character, Length(text));
    allSelected = false;
    // Restarts the blinking, so the caret is lit right after each move.
    blinkStart = Time::Unscaled();
    Refresh();
}

void InputField::Refresh() {
    if (placeholder) {
        placeholder->SetActive(text.empty());
        // The caret stands where the first letter will, so the placeholder moves aside rather than be cut by it.
        if (Label* hint = placeholder->GetInChildren<Label>())
            hint->caretOf = IsFocused() && !readOnly ? label : nullptr;
    }
    if (!label) return;

    // Lit for the first 0.66 of every 1.1 seconds.
    const bool isLit = std::fmod(Time::Unscaled() - blinkStart, blinkSeconds) < blinkSeconds * 0.6;
    label->text = text;
    label->caret = IsFocused() && !readOnly && isLit ? std::optional(caret) : std::nullopt;
    if (!highlight) return;

    highlight->SetActive(allSelected);
    if (allSelected) highlight->rect.sizeDelta.x = std::min(label->PreferredSize().x, label->Owner().Size().x);
}

}  // namespace gabblo
