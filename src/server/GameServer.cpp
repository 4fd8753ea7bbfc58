#include "server/GameServer.h"

#include "base/Files.h"
#include "base/JsonRecord.h"
#include "net/Url.h"
#include "net/transport/Listener.h"
#include "server/Endpoints.h"
#include "server/SocketRooms.h"

namespace gabblo {
namespace {

RemoteConfigSource OpenRemoteConfig(std::filesystem::path file) {
    if (file.empty()) file = Files::AssetDirectory() / "config/remote-config.json";
    if (const JsonRecord config = JsonRecord::Load(file); !config.Raw().is_object()) config.Fail("expected an object");
    return [file] { return Files::Read(file); };
}

}  // namespace

struct GameServer::Parts {
    explicit Parts(const Options& options)
        : remoteConfig(OpenRemoteConfig(options.remoteConfigFile)),
          rooms(loop, RoomContent::Load(), options.rules, options.connectionRules),
          listener(loop, {.host = options.host,
                          .port = options.port,
                          .maxConnections = options.connectionRules.maxConnections,
                          .maxConnectionsPerAddress = options.connectionRules.maxConnectionsPerAddress,
                          .maxFrameBytes = options.connectionRules.maxFrameBytes,
                          .onGet = [this](std::string_view target) { return AnswerGet(target, remoteConfig); },
                          .acceptsWebSocket = ServerSession::IsHandshake,
                          .onWebSocket = [this](std::shared_ptr<Link> link) { rooms.Accept(std::move(link)); }}),
          url("http://" + gabblo::Url{.host = options.host, .port = listener.Port()}.Authority()) {
        loop.Post([this] { rooms.Tick(); });
    }

    ~Parts() {
        loop.Post([this] {
            listener.Close();
            rooms.ShutDown();
        });
        loop.Stop(std::chrono::milliseconds(250));
    }

    EventLoop loop;
    const RemoteConfigSource remoteConfig;
    SocketRooms rooms;
    Listener listener;
    const std::string url;
};

GameServer::GameServer(const Options& options) : parts(std::make_unique<Parts>(options)) {}

GameServer::~GameServer() = default;

const std::string& GameServer::Url() const {
    return parts->url;
}

}  // namespace gabblo
