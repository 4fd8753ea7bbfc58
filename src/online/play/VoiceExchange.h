#pragma once

#include "base/AudioClip.h"
#include "base/JsonFwd.h"
#include "engine/flow/Task.h"

/// Takes on their way to the room server and back. A failure is logged, and the round goes on without that voice.
namespace gabblo::VoiceExchange {

/// Sends the take, which may be null, and again while the server holds it back (`RequestForRound`): drop the task once
/// the round's reveal has come, when it no longer counts.
Task<> SubmitRecording(int round, AudioClipPtr take);

/// A seat's voice from the data of a `RoundReveal`, at the loudness of the other voices. Null when there is none.
AudioClipPtr DecodeVoice(const Json& reveal, int seat);

}  // namespace gabblo::VoiceExchange
