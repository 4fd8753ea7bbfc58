#pragma once

#include "engine/Math.h"

namespace gabblo {

/// One hue in the three shades that a chunky shape needs.
struct Tone {
    Color light;
    Color base;
    Color dark;
};

namespace Palette {

inline constexpr Color ink = Color::Hex(0x2B1655);  ///< outlines, and text on paper
inline constexpr Color softInk = Color::Hex(0x76619E);
inline constexpr Color white = Color::Hex(0xFFFFFF);
inline constexpr Color paper = Color::Hex(0xFFF9EE);
inline constexpr Color well = Color::Hex(0xEEE3F7);  ///< sunk into paper
inline constexpr Color shade = Color::Hex(0x190B38, 0.66f);

inline constexpr Tone green{Color::Hex(0x8BEF5A), Color::Hex(0x3CC643), Color::Hex(0x1F8C3B)};   ///< go on, confirm
inline constexpr Tone yellow{Color::Hex(0xFFE55C), Color::Hex(0xFFB51F), Color::Hex(0xD47A0C)};  ///< coins, rewards
inline constexpr Tone orange{Color::Hex(0xFFB054), Color::Hex(0xFF7F2A), Color::Hex(0xC84E14)};
inline constexpr Tone red{Color::Hex(0xFF8078), Color::Hex(0xF5424E), Color::Hex(0xB01F3F)};  ///< close, leave
inline constexpr Tone pink{Color::Hex(0xFF8FD0), Color::Hex(0xFA4FA6), Color::Hex(0xB92878)};
inline constexpr Tone purple{Color::Hex(0xB388FF), Color::Hex(0x8450F0), Color::Hex(0x562BB5)};
inline constexpr Tone blue{Color::Hex(0x6CDAFF), Color::Hex(0x22A2F7), Color::Hex(0x1767C4)};
inline constexpr Tone grey{Color::Hex(0xCFC9DE), Color::Hex(0xA9A1C0), Color::Hex(0x776E96)};  ///< disabled, locked

}  // namespace Palette
}  // namespace gabblo
