/*
 * Wraps a room code in a line to share, and gets it back from typed or pasted text.
 */
#include "online/lobby/RoomCodeText.h"

#include "base/Text.h"

namespace gabblo::RoomCodeText {
namespace {

constexpr std::string_view wording = "Gabblo room code: ";

}  // namespace

std::string Invitation(std::string_view code) {
    return std::string(wording).append(code);
}

std::string Extract(std::string_view text) {
    // Drops any greeting before the wording too.
    if (const auto start = text.find(wording); start != text.npos) text.remove_prefix(start + wording.size());
    return Text::ToUpper(Text::NormalizeModelName(text));
}

}  // namespace gabblo::RoomCodeText
