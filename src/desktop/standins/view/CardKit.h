#pragma once

#include <string>

#include "base/Action.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

/// The few widgets that the stand-ins draw with. They are the platform's, so they do not share the game's theme.
namespace gabblo::CardKit {

inline constexpr Color ink = Color::Hex(0x232640);
inline constexpr Color softInk = Color::Hex(0x666B87);
inline constexpr Color white{};

/// A place in the parent: its point `anchor` (shares from the bottom left) lies `offset` from the parent's same point.
RectTransform At(Vec2 anchor, Vec2 offset, Vec2 size);

/// Fills the parent but for these margins: left and bottom, right and top.
RectTransform Fill(Vec2 before = {}, Vec2 after = {});

Object& AddGroup(Object& parent, std::string name, const RectTransform& place);
Image& AddImage(Object& parent, std::string name, const RectTransform& place, Sprite sprite);
Image& AddBox(Object& parent, std::string name, const RectTransform& place, const BoxStyle& style);
Label& AddText(Object& parent, std::string text, const RectTransform& place, const TextStyle& style);

/// A rounded box with a caption, which it returns.
Label& AddPill(Object& parent, std::string name, const RectTransform& place, std::string text, Color fill,
               Color textColor);

/// Makes the object, which needs a graphic, answer taps.
void MakeButton(Object& object, Action onTap);

}  // namespace gabblo::CardKit
