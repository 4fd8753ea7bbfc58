/*
 * Sends resume requests until one settles the matter or the window closes, then reports the
 * outcome once. A loop that wakes each frame sends a request when retryAt is due, and OnAnswer
 * either sets a new retryAt or goes to End. Stop changes the session number, which ends the loop
 * and voids answers still on their way.
 */
#include "online/play/SeatKeeper.h"

#include "base/Json.h"
#include "engine/flow/Time.h"
#include "online/OnlineMatchContext.h"
#include "online/RoomClient.h"

namespace gabblo {

void SeatKeeper::Begin(std::function<void(const Json*)> onDone) {
    onOutcome = std::move(onDone);
    startedAt = Time::WallClock();
    // Due at once, so the loop's first pass sends a request without the retry delay.
    retryAt = Time::Real();
    reconnectRoutine = Run(ReconnectLoop());
}

void SeatKeeper::Stop() {
    ++reconnectSession;
    reconnectRoutine.Stop();
    onOutcome = nullptr;
}

Task<> SeatKeeper::ReconnectLoop() {
    for (const int session = reconnectSession; session == reconnectSession; co_await NextFrame()) {
        if (IsOverdue()) {
            End(nullptr);
        } else if (retryAt && Time::Real() >= *retryAt) {
            SendResume();
        }
    }
}

void SeatKeeper::SendResume() {
    using Context = OnlineMatchContext;
    retryAt.reset();
    RoomClient::Request(RoomCommand::Resume,
                        {{"code", Context::Code()}, {"seat", Context::MySeat()}, {"token", Context::ResumeToken()}},
                        Guard([this, session = reconnectSession](RoomError result, const Json& snapshot) {
                            if (session == reconnectSession) OnAnswer(result, snapshot);
                        }));
}

// Acted on at once: a push or a drop that follows within the same frame must find the match resumed.
void SeatKeeper::OnAnswer(RoomError result, const Json& snapshot) {
    // An answer after the window counts as a failure, even if it is Ok.
    if (IsOverdue()) return End(nullptr);

    switch (result) {
        case RoomError::Ok: return End(&snapshot);
        // The connection is dropped so that the next try opens a new one instead of waiting on one
        // that gave no answer.
        case RoomError::Timeout: RoomClient::Disconnect(); [[fallthrough]];
        case RoomError::ConnectFailed:
        case RoomError::Disconnected:
        // Whoever else shares the player's address may have spent its requests or guesses: that passes.
        case RoomError::RateLimited: retryAt = Time::Real() + retrySeconds; return;
        default: return End(nullptr);
    }
}

bool SeatKeeper::IsOverdue() const {
    return Time::WallClock() - startedAt >= std::chrono::duration<double>(reconnectWindowSeconds);
}

void SeatKeeper::End(const Json* snapshot) {
    // Taken out first because Stop clears onOutcome. The callback runs last, when IsReconnecting
    // is already false, so it may call Begin again.
    const auto report = std::move(onOutcome);
    Stop();
    report(snapshot);
}

}  // namespace gabblo
