/*
 * Encodes a recorded take with Opus and submits it for its round, and turns the Base64 text in a
 * reveal back into a playable clip. Exceptions from encoding or decoding are caught and logged
 * here, so the round task sees only a submission that was skipped or a null clip. Sending goes
 * through RequestForRound, which repeats the request while the server holds it back.
 */
#include "online/play/VoiceExchange.h"

#include <optional>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/flow/Time.h"
#include "online/OnlineMatchContext.h"
#include "online/RoomClient.h"
#include "online/play/RoundRequest.h"
#include "protocol/Base64.h"
#include "protocol/OnlinePayload.h"
#include "voice/OpusVoice.h"
#include "voice/PlaybackLoudness.h"
#include "voice/Resample.h"

namespace gabblo::VoiceExchange {
namespace {

using namespace OpusVoice;
using Bytes = RoomClient::Bytes;

constexpr std::size_t loggedHeadBytes = 16;

// An encoded take with what its request and its log lines need; sentAt is in seconds of
// Time::Real.
struct Submission {
    Bytes clip;
    int durationMs;
    double sentAt;
};

Submission EncodeTake(int round, const AudioClip& take) {
    const std::vector<float> mono = MixToMono(take);
    Bytes bytes = OpusVoice::Encode(mono, take.frequency);
    const double sentAt = Time::Real();
    Log::Info(
        "[OnlinePlay][DBG] SubmitRecording round={0} seat={1} mono={2} frequency={3} bytes={4} {5} hash={6} head={7} "
        "realtime={8:.3f}",
        round, OnlineMatchContext::MySeat(), mono.size(), take.frequency, bytes.size(), DbgScanFrames(bytes),
        DbgHash(bytes), DbgHead(bytes, loggedHeadBytes), sentAt);
    // The factor 1000.0 makes the division a floating-point one, so the length is rounded, not cut
    // off: 72000 frames at 48000 Hz give 1500 ms.
    return {std::move(bytes), RoundToInt(take.Frames() * 1000.0 / take.frequency), sentAt};
}

// None when there is nothing to send, and the log says why.
std::optional<Submission> Prepare(int round, const AudioClipPtr& take) {
    const auto giveUp = [round](std::string_view why) {
        Log::Warning("[OnlinePlay] Không nộp giọng round {}: {}", round, why);
    };
    // Encoding needs a take and is wasted without a connection, so both are tested first.
    // RequestForRound tests the connection again before each sending.
    if (!take) {
        giveUp("không có bản thu");
    } else if (!RoomClient::IsConnected()) {
        giveUp("mất kết nối trước khi gửi");
    } else {
        try {
            return EncodeTake(round, *take);
        } catch (const std::exception& error) {
            giveUp(error.what());
        }
    }
    return std::nullopt;
}

void LogOutcome(int round, RoomError result) {
    using enum RoomError;
    // These three mean that no answer came from the server; what is left besides Ok is a refusal.
    // RateLimited does not get this far, since RequestForRound sends again on it.
    if (result == Timeout || result == ConnectFailed || result == Disconnected) {
        Log::Warning("[OnlinePlay] Nộp giọng round {} không nhận được ack: {}", round, ToString(result));
    } else if (result != Ok) {
        Log::Warning("[OnlinePlay] Nộp giọng round {} bị server từ chối: {}", round, ToString(result));
    }
}

AudioClipPtr BuildVoice(const Bytes& bytes, int seat) {
    Log::Info("[OnlinePlay][DBG] DecodeVoice seat={0} bytes={1} hash={2}", seat, bytes.size(), DbgHash(bytes));
    // Checked before decoding, so an oversized clip costs no decoding. DecodeVoice catches the
    // exception and gives null.
    if (bytes.empty() || bytes.size() > MaxClipBytes) {
        throw std::runtime_error("[OnlinePlay] Giọng nhận vượt giới hạn giao thức.");
    }

    const auto clip = std::make_shared<const AudioClip>(
        AudioClip{.name = fmt::format("OnlineSeat_{}", seat), .frequency = SampleRate, .samples = Decode(bytes)});
    Log::Info("[OnlinePlay][DBG] DecodeVoice seat={0} samples={1} seconds={2:.3f} {3}", seat, clip->samples.size(),
              clip->Length(), DbgLevel(clip->samples));
    return PlaybackLoudness().BuildPlaybackClip(clip);
}

}  // namespace

Task<> SubmitRecording(int round, AudioClipPtr take) {
    std::optional<Submission> submission = Prepare(round, take);
    if (!submission) co_return;

    // Called for every answer, including those that hold the take back, so the elapsed time of a
    // later answer includes the waits between sendings.
    const auto logAnswer = [round, sentAt = submission->sentAt](RoomError result) {
        Log::Info("[OnlinePlay][DBG] SubmitClip ack round={0} error={1} elapsed={2:.3f}s", round, ToString(result),
                  Time::Real() - sentAt);
    };
    const RoomError result =
        co_await RequestForRound(RoomCommand::SubmitClip, {{"round", round}, {"durationMs", submission->durationMs}},
                                 std::move(submission->clip), logAnswer);
    LogOutcome(round, result);
}

AudioClipPtr DecodeVoice(const Json& reveal, int seat) {
    using namespace OnlinePayload;
    const std::string text = GetString(GetDict(reveal, "clips"), SeatKey(seat));
    // No text means that the seat sent no voice, which is not an error and is not logged as one
    // here.
    if (text.empty()) return nullptr;

    // Declared outside the try block so that the handler can tell the stages apart: still empty
    // means that the Base64 was bad, set means that BuildVoice failed.
    std::optional<Bytes> bytes;
    try {
        bytes = Base64::Decode(text);
        return BuildVoice(*bytes, seat);
    } catch (const std::exception& error) {
        Log::Info("[OnlinePlay][DBG] DecodeVoice seat={} {} exception={}", seat,
                  bytes ? DbgScanFrames(*bytes) : "bytes unavailable", bytes ? "runtime_error" : "invalid_argument");
        Log::Warning("[OnlinePlay] Không giải mã được giọng ghế {}: {}", seat, error.what());
        return nullptr;
    }
}

}  // namespace gabblo::VoiceExchange
