#include "match/bots/OpponentSpawner.h"

#include "match/bots/BotVoiceMixerRuntime.h"

namespace gabblo {

void OpponentSpawner::Clear() {
    BotVoiceMixerRuntime::ClearAll();
    for (Opponent* bot : std::exchange(spawnedBots, {})) {
        if (bot) bot->Owner().Destroy();
    }
}

Opponent& OpponentSpawner::SpawnAt(const SpawnPose& pose, std::string name) {
    // Placed within the template, because a character takes the place where it is created for its home.
    const auto build = [&](Object& object) {
        botTemplate(object);
        object.SetPosition(pose.position);
        object.SetRotation(pose.rotation);
    };
    const Handle<Opponent> bot = BotsParent().Instantiate(build, std::move(name)).Get<Opponent>();
    if (speakPoint && bot->movement) bot->movement->fixedPoint = speakPoint;
    return *spawnedBots.emplace_back(bot);
}

}  // namespace gabblo
