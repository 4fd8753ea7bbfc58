/*
 * Places the other seats' characters and gives each its voice, name and model. Position follows
 * the seat number, while the returned list follows the order of the input, which callers rely on
 * to match the two.
 */
#include "online/play/OnlineBotSpawner.h"

#include <fmt/core.h>

#include "match/data/ItemAt.h"
#include "match/data/Shuffles.h"
#include "online/OnlineMatchContext.h"
#include "online/OnlineProfile.h"
#include "protocol/RoomConfig.h"

namespace gabblo {

Object& OnlineBotSpawner::GetSeatPoint(int seat) const {
    // A quick match has its own two points; if one is not set, the seat falls back to the common
    // list.
    if (OnlineMatchContext::IsQuickMatch()) {
        if (seat == 0 && playerSpawnVS) return *playerSpawnVS;
        if (seat == 1 && spawnPointVS) return *spawnPointVS;
    }
    if (const auto* point = ItemAt(spawnPoints, seat); point && *point) return **point;
    throw std::runtime_error(fmt::format("[OnlinePlay] Thiếu ô đứng cho ghế {}", seat));
}

std::vector<Handle<OnlineBotController>> OnlineBotSpawner::Spawn(std::span<const OnlineSeat> others,
                                                                 const CharacterAvatarDatabase& avatarDatabase) {
    Clear();
    const int count = static_cast<int>(others.size());
    // The player's own seat is not among them, so a room of four leaves at most three.
    if (count >= maxRoomSeats) throw std::runtime_error("[OnlinePlay] Số đối thủ vượt ba ô đứng.");

    // Voice and speed are shuffled separately, so neither follows the seat order or the other.
    const std::vector<int> voiceSlots = BuildShuffledIndices(count);
    const std::vector<int> speedSlots = BuildShuffledIndices(count);
    std::vector<Handle<OnlineBotController>> bots;
    for (int i = 0; i < count; ++i) {
        const OnlineSeat& seat = others[i];
        Opponent& bot = SpawnAt(GetSpawnPose(seat.seat), fmt::format("OnlineSeat_{}", seat.seat));
        bot.Voice().InitVoiceProfile(voiceSlots[i], speedSlots[i], count);
        bot.SetDisplayName(seat.name);
        bot.ApplyModel(OnlinePayload::ResolveModelIndex(avatarDatabase, seat.characterId));
        bot.ApplySkin(false);
        // A template without the right controller raises `std::bad_cast` here.
        bots.emplace_back(dynamic_cast<OnlineBotController&>(bot));
    }
    return bots;
}

}  // namespace gabblo
