#include <benchmark/benchmark.h>

#include "base/Json.h"
#include "protocol/RoomCommand.h"
#include "server/rooms/RoomContent.h"
#include "server/rooms/RoomService.h"

namespace gabblo {
namespace {

/// A clock that moves only when told to, and players who hear nothing.
class StillHost : public RoomHost {
public:
    double Now() override { return now; }
    void Push(ConnectionId, const Json&) override {}
    void Drop(ConnectionId) override {}
    bool Score(const std::string&, const AudioClip&, std::vector<std::uint8_t>,
               std::function<void(std::optional<TakeScore>)> onScored) override {
        onScored(std::nullopt);
        return true;
    }

    double now = 0;
};

Json FindMatch(int connection) {
    const Json profile{{"name", "P" + std::to_string(connection)}, {"characterId", "c"}, {"appVersion", "1.0"}};
    return Json::array({{{"cmd", static_cast<int>(RoomCommand::FindMatch)}, {"data", {{"profile", profile}}}}});
}

/// The rooms' thread with every room taken by a quick match whose two players hung up, each from an address of its
/// own: one tick every 50 ms of the clock, over 200 s in which the matches play out with bots and then wait to be
/// forgotten.
void RoomsTickWhenFull(benchmark::State& state) {
    static const RoomContent content = RoomContent::Load();
    const RoomRules rules{.maxRooms = static_cast<int>(state.range(0)), .idleRoom = 1e6, .resumeWindow = 1e6};
    StillHost host;
    RoomService rooms(host, content, rules);
    for (ConnectionId connection = 1; rooms.RoomCount() < rules.maxRooms; ++connection) {
        rooms.Admit(connection, "10.0." + std::to_string(connection / 250) + "." + std::to_string(connection % 250));
        rooms.Request(connection, FindMatch(static_cast<int>(connection)), [](const Json&) {});
        if (connection % 2 == 0) {
            rooms.Disconnect(connection - 1);
            rooms.Disconnect(connection);
        }
    }
    for (auto _ : state) {
        host.now += 0.05;
        rooms.Tick();
    }
    state.counters["rooms"] = rooms.RoomCount();
}
BENCHMARK(RoomsTickWhenFull)->ArgName("rooms")->Arg(10000)->Iterations(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gabblo
