#pragma once

#include <string>
#include <string_view>

/// A room code on its way from one player to another.
namespace gabblo::RoomCodeText {

/// The line that the lobby copies.
std::string Invitation(std::string_view code);

/// The letters and digits of typed or pasted text, in upper case. Of an invitation, only what follows its wording.
std::string Extract(std::string_view text);

}  // namespace gabblo::RoomCodeText
