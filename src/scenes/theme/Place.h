#pragma once

#include "engine/scene/Object.h"

/// Where a piece of UI goes in its parent, in the units of a 1920x1080 screen. Each takes an offset (x right, y up)
/// from the named point of the parent to the same point of the piece, and a size.
namespace gabblo::Place {

inline RectTransform At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
}

// clang-format off
inline RectTransform TopLeft(Vec2 offset, Vec2 size)     { return At({0, 1}, offset, size); }
inline RectTransform Top(Vec2 offset, Vec2 size)         { return At({0.5f, 1}, offset, size); }
inline RectTransform TopRight(Vec2 offset, Vec2 size)    { return At({1, 1}, offset, size); }
inline RectTransform Left(Vec2 offset, Vec2 size)        { return At({0, 0.5f}, offset, size); }
inline RectTransform Centre(Vec2 offset, Vec2 size)      { return At({0.5f, 0.5f}, offset, size); }
inline RectTransform Right(Vec2 offset, Vec2 size)       { return At({1, 0.5f}, offset, size); }
inline RectTransform BottomLeft(Vec2 offset, Vec2 size)  { return At({0, 0}, offset, size); }
inline RectTransform Bottom(Vec2 offset, Vec2 size)      { return At({0.5f, 0}, offset, size); }
inline RectTransform BottomRight(Vec2 offset, Vec2 size) { return At({1, 0}, offset, size); }
// clang-format on

/// For a child of a layout group, which decides the rest.
inline RectTransform Sized(Vec2 size) {
    return {.sizeDelta = size};
}

struct Margins {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Covers the parent but for the margins.
inline RectTransform Fill(Margins m) {
    return {.anchorMin{0, 0},
            .anchorMax{1, 1},
            .anchoredPosition{(m.left - m.right) / 2, (m.bottom - m.top) / 2},
            .sizeDelta{-m.left - m.right, -m.top - m.bottom}};
}

inline RectTransform Fill(float margin = 0) {
    return Fill({margin, margin, margin, margin});
}

}  // namespace gabblo::Place
