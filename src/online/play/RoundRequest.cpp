#include "online/play/RoundRequest.h"

#include <memory>

#include "base/Action.h"
#include "base/Json.h"
#include "base/Log.h"
#include "protocol/OnlinePayload.h"

namespace gabblo {

Task<RoomError> RequestForRound(RoomCommand command, Json data, std::optional<RoomClient::Bytes> bytes,
                                std::function<void(RoomError)> onAnswer) {
    for (;;) {
        // Else the request would open a connection of its own, beside the resume that a lost one brings.
        if (!RoomClient::IsConnected()) co_return RoomError::Disconnected;

        // Shared, for the answer may come after the task has been dropped.
        const auto answer = std::make_shared<std::optional<RoomError>>();
        RoomClient::Request(command, data, bytes, [answer](RoomError result, const Json&) { *answer = result; });
        co_await Until([answer] { return answer->has_value(); });

        Invoke(onAnswer, **answer);
        if (**answer != RoomError::RateLimited) co_return **answer;
        Log::Info("[OnlinePlay] The server held back {} of round {}; sending it again in {} s", ToString(command),
                  OnlinePayload::GetInt(data, "round", 0), RoundRequestRetrySeconds);
        co_await RealSeconds(RoundRequestRetrySeconds);
    }
}

}  // namespace gabblo
