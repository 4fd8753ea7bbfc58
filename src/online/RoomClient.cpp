/*
 * Keeps one socket connection to the room server, with the requests awaiting an answer on it and
 * the room it is in. `Request` moves to the main thread and queues there, opening a connection if
 * there is none; the queue is sent once the socket connects. Each request leaves the queue through
 * `Complete`, by answer or timeout, or through `Fail` when the connection is lost. Pushes update
 * the room before listeners hear of them. All this state belongs to the main thread, and callbacks
 * from elsewhere are checked against the session number.
 */
#include "online/RoomClient.h"

#include <algorithm>
#include <memory>

#include "base/Json.h"
#include "base/Log.h"
#include "core/MainThreadQueue.h"
#include "engine/flow/Time.h"
#include "net/Network.h"
#include "net/Url.h"
#include "protocol/OnlinePayload.h"
#include "protocol/RoomAnswers.h"

namespace gabblo {
namespace {

using namespace OnlinePayload;

constexpr std::chrono::duration<double> timeout{10};

// A request from the moment it is queued until its callback is due. `deadline` is a point on the
// `Time::Real` clock, in seconds, and `id` is what answers and timers use to find it again, since
// its place in the list can change.
struct Pending {
    RoomCommand command;
    Json data;
    std::optional<RoomClient::Bytes> bytes;
    RoomClient::OnAck onAck;
    double deadline;
    int id = 0;
    bool sent = false;
    Subscription timer;

    bool IsLate() const { return Time::Real() >= deadline; }
};

struct Room {
    std::optional<std::string> code;
    int mySeat = -1;
    Json lastState;
};

// One connection, and all that ends with it.
struct Attempt {
    std::unique_ptr<SocketClient> socket;
    bool isConnected = false;
    std::vector<Pending> pending;
    Room room;
};

// Other threads hold only these numbers, so a late callback finds nothing and keeps nothing alive.
int sessionId = 0;
int lastRequestId = 0;
std::optional<Attempt> currentAttempt;

bool IsCurrent(int session) {
    return currentAttempt && session == sessionId;
}

// Runs the action at once when already on the main thread, so a caller there may see its effects
// before this returns.
void RunOnMainThread(const Action& action) {
    if (!MainThreadQueue::DeferIfNotMainThread(action)) action();
}

// A socket handler that runs on the main thread, unless the present attempt has ended by then.
template <class Handler>
auto ForThisAttempt(Handler handler) {
    // The arguments are copied into the deferred action, since the references may be gone by the
    // time it runs. The session is compared only then: a handler of session 4 does nothing once
    // session 5 has begun.
    return [handler, session = sessionId](const auto&... args) {
        RunOnMainThread([=] {
            if (IsCurrent(session)) handler(args...);
        });
    };
}

void EnterRoom(RoomCommand command, const Json& data) {
    using enum RoomCommand;
    if (command != CreateRoom && command != JoinRoom && command != Resume) return;

    Room& room = currentAttempt->room;
    room.code = FindString(data, "code");
    // The answer to `Resume` names the seat by another key than the answers to the other two.
    room.mySeat = GetInt(data, command == Resume ? "mySeat" : "seat", -1);

    // A state that overtook the acknowledgement is the newer word, if it is of this room.
    if (FindString(room.lastState, "code") != room.code) {
        room.lastState = nullptr;
    } else if (command != Resume) {
        // If the answer says seat 2 but a state of the same room has already said 1, the seat
        // stays 1.
        room.mySeat = GetInt(room.lastState, "mySeat", room.mySeat);
    }
}

// Ends the request with this id. An unknown id is ignored, so of an answer and a timeout only the
// first counts.
void Complete(int id, RoomError result, const Json& data = nullptr) {
    std::vector<Pending>& pending = currentAttempt->pending;
    const auto found = std::ranges::find(pending, id, &Pending::id);
    if (found == pending.end()) return;

    // Taken out of the list before its callback runs, because the callback may add requests or
    // disconnect, which would invalidate `found` and `pending`.
    const Pending request = std::move(*found);
    pending.erase(found);
    // An answer past the deadline counts as a timeout even if it says Ok, so a late join does not
    // enter the room.
    if (request.IsLate()) return Invoke(request.onAck, RoomError::Timeout, Json());

    if (result == RoomError::Ok && !RoomAnswers::IsUsableAnswer(request.command, request.data, data)) {
        Log::Warning("[RoomClient] Refused an answer to {} that the game cannot go on with", ToString(request.command));
        return Invoke(request.onAck, RoomError::BadRequest, Json());
    }
    // The room is set first, so that the callback can already read its code and seat.
    if (result == RoomError::Ok) EnterRoom(request.command, data);
    Invoke(request.onAck, result, data);
}

// Ends the attempt from the server's side: requests get `ConnectFailed` if it never connected,
// else `Disconnected`.
void Fail() {
    const RoomError result = currentAttempt->isConnected ? RoomError::Disconnected : RoomError::ConnectFailed;
    // The attempt is gone before any callback runs, so a callback that makes a new request opens a
    // new connection instead of joining the dead one.
    const std::vector<Pending> unanswered = std::move(currentAttempt->pending);
    currentAttempt.reset();

    for (const Pending& request : unanswered) Log::Guarded([&] { Invoke(request.onAck, result, Json()); });
    Log::Warning("[RoomClient] Mất kết nối online");
    RoomClient::Disconnected.Raise();
}

void Send(Pending& request) {
    request.sent = true;
    // `Complete` erases the request, so the reference must not be used after this.
    if (request.IsLate()) return Complete(request.id, RoomError::Timeout);

    // Holds the id and not the request, which may have moved within the list before the answer
    // comes.
    const auto onAck = [id = request.id](const Json& ack) {
        Complete(id, RoomAnswers::ReadResult(ack), GetDict(ack, "data"));
    };
    // The data stays, for the answer is read against it.
    currentAttempt->socket->Emit(roomRequestEvent, BuildEnvelope(request.command, request.data),
                                 std::move(request.bytes), ForThisAttempt(onAck));
}

void OnConnected() {
    currentAttempt->isConnected = true;

    // Sought afresh each time: the callback of an overdue request may make others, or disconnect.
    for (const int session = sessionId; IsCurrent(session);) {
        // Requests go out in the order they were made; `sent` passes over those that are still
        // waiting for an answer.
        const auto next = std::ranges::find(currentAttempt->pending, false, &Pending::sent);
        if (next == currentAttempt->pending.end()) return;
        Send(*next);
    }
}

void OnCommand(const Json& envelope) {
    const int number = GetInt(envelope, "cmd", -1);
    if (number == -1) return Log::Warning("[RoomClient] Lệnh phòng thiếu hoặc sai cmd");

    const auto command = RoomCommand(number);
    const Json& data = GetDict(envelope, "data");
    Room& room = currentAttempt->room;
    if (command == RoomCommand::RoomState) {
        const std::optional<std::string> code = FindString(data, "code");
        // A state without a code is taken to be of the present room, and one that comes before any
        // code is known sets it.
        if (room.code && code && code != room.code) {
            return Log::Warning("[RoomClient] Ignored the state of room {} in room {}", *code, *room.code);
        }
        room.lastState = data;
        room.mySeat = GetInt(data, "mySeat", room.mySeat);
        if (code) room.code = code;
    }
    Log::Info("[RoomClient] Nhận {0} phòng {1}", ToString(command), room.code.value_or(""));

    // A listener may disconnect or start another connection, so `room` must not be used after the
    // event, and only the same session has its room cleared.
    const int session = sessionId;
    RoomClient::CommandReceived.Raise(command, data);
    if (command == RoomCommand::RoomClosed && IsCurrent(session)) currentAttempt->room = {};
}

SocketClient::Handlers BindHandlers() {
    return {.onConnect = ForThisAttempt(OnConnected),
            .onEvent = ForThisAttempt([](const std::string& event, const Json& envelope) {
                if (event == roomPushEvent) OnCommand(envelope);
            }),
            .onConnectError = ForThisAttempt([](const std::string&) { Fail(); }),
            .onError = ForThisAttempt([](const std::string& message) {
                Log::Warning("[RoomClient] Lỗi socket: {}", message);
                Fail();
            }),
            .onDisconnect = ForThisAttempt(Fail)};
}

RoomError BeginAttempt() {
    const std::string& url = RoomClient::ServerUrl;
    if (!Url::Parse(url)) return RoomError::BadUrl;

    Log::Info("[RoomClient] Mở kết nối {}", url);
    // A socket that cannot be created leaves `currentAttempt` empty, which the next line turns
    // into `ConnectFailed`.
    Log::Guarded([&] { currentAttempt = Attempt{Network::Current().CreateSocket({url, timeout})}; });
    if (!currentAttempt) return RoomError::ConnectFailed;

    // Must go up before the handlers are bound, for each of them captures the number.
    ++sessionId;
    currentAttempt->socket->Open(BindHandlers());
    return RoomError::Ok;
}

void Enqueue(Pending request) {
    const RoomError opened = currentAttempt ? RoomError::Ok : BeginAttempt();
    if (opened != RoomError::Ok) return Invoke(request.onAck, opened, Json());

    request.id = ++lastRequestId;
    // The timer gets only the time that is left: a request that waited 0.2 s for the main thread
    // has 9.8 s.
    request.timer =
        Network::Current().StartTimer(std::chrono::duration<double>(request.deadline - Time::Real()),
                                      ForThisAttempt([id = request.id] { Complete(id, RoomError::Timeout); }));
    // Must be in the list before it is sent, since `Complete` looks it up there.
    currentAttempt->pending.push_back(std::move(request));
    if (currentAttempt->isConnected) Send(currentAttempt->pending.back());
}

}  // namespace

void RoomClient::Request(RoomCommand command, const Json& data, std::optional<Bytes> bytes, OnAck onAck) {
    // Taken on the calling thread, so that waiting for the main thread counts towards the timeout.
    const double deadline = Time::Real() + timeout.count();
    RunOnMainThread([=] { Enqueue({command, data, bytes, onAck, deadline}); });
}

void RoomClient::Request(RoomCommand command, const Json& data, OnAck onAck) {
    Request(command, data, std::nullopt, std::move(onAck));
}

void RoomClient::Request(RoomCommand command, OnAck onAck) {
    Request(command, Json(), std::move(onAck));
}

void RoomClient::Disconnect() {
    RunOnMainThread([] { currentAttempt.reset(); });
}

void RoomClient::Leave(RoomCommand farewell) {
    // On the main thread the farewell is handed to the socket within this call, before the
    // connection closes. Its answer is not awaited.
    if (IsConnected()) Request(farewell);
    Disconnect();
}

bool RoomClient::IsConnected() {
    return currentAttempt && currentAttempt->isConnected;
}

bool RoomClient::HasSession() {
    return currentAttempt.has_value();
}

int RoomClient::SessionId() {
    return sessionId;
}

std::optional<std::string> RoomClient::RoomCode() {
    return currentAttempt ? currentAttempt->room.code : std::nullopt;
}

int RoomClient::MySeat() {
    return currentAttempt ? currentAttempt->room.mySeat : -1;
}

Json RoomClient::LastRoomState() {
    return currentAttempt ? currentAttempt->room.lastState : Json();
}

}  // namespace gabblo
