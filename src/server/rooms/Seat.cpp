/*
 * Turns the profile in a request into a bounded one, makes up seats for bots and writes a seat as
 * JSON for the players.
 */
#include "server/rooms/Seat.h"

#include <algorithm>

#include "base/Json.h"
#include "base/Random.h"
#include "base/Text.h"
#include "protocol/OnlinePayload.h"

namespace gabblo {
namespace {

constexpr std::size_t maxFieldBytes = 256;
constexpr std::size_t maxNameCharacters = 20;

std::string PickUnused(std::vector<std::string> choices, std::span<const Seat> seats, std::string Profile::*field) {
    Random::Shuffle(choices);
    const auto unused = std::find_if(choices.begin(), choices.end(), [&](const std::string& choice) {
        return std::none_of(seats.begin(), seats.end(),
                            [&](const Seat& seat) { return seat.profile.*field == choice; });
    });
    // When every choice is taken, one is used twice. The list must not be empty, or there is no
    // front to return.
    return unused == choices.end() ? choices.front() : *unused;
}

}  // namespace

std::optional<Profile> Profile::Read(const Json& requestData) {
    using namespace OnlinePayload;
    const Json& profile = GetDict(requestData, "profile");
    std::string name = GetString(profile, "name");
    const std::string characterId = GetString(profile, "characterId");
    const std::string version = GetString(profile, "appVersion");
    // A field over the limit refuses the whole profile, whereas a name within it is only shortened
    // below.
    if (profile.is_null() || std::max({name.size(), characterId.size(), version.size()}) > maxFieldBytes) {
        return std::nullopt;
    }

    // Unsigned, so that the bytes of UTF-8 letters, from 0x80 up, are not taken for negative
    // values and removed.
    std::erase_if(name, [](unsigned char c) { return c < ' ' || c == 0x7f; });
    name = Text::Truncate(Text::Trim(name), maxNameCharacters);
    // Keeps the version up to its first dot: "2.14.1" becomes "2", and "3" stays whole.
    return Profile{name.empty() ? "Player" : name, characterId, version.substr(0, version.find('.'))};
}

Seat Seat::ForBot(int number, std::span<const Seat> others, const RoomContent& content) {
    return {.number = number,
            .profile = {PickUnused(content.botNames, others, &Profile::name),
                        PickUnused(content.botCharacters, others, &Profile::characterId)},
            .isBot = true,
            .ready = true};
}

Json Seat::ToJson() const {
    // A bot has no connection but is shown as connected.
    return {{"seat", number},
            {"ready", ready},
            {"connected", isBot || connection.has_value()},
            {"profile", {{"name", profile.name}, {"characterId", profile.characterId}, {"coins", 0}}}};
}

}  // namespace gabblo
