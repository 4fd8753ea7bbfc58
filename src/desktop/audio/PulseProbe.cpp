/*
 * Asks the PulseAudio server once for its default devices, turning the library's main loop by hand
 * on the calling thread. The callback writes into an optional of the asking function, which loops
 * until that is filled, the connection fails or the server stays quiet.
 */
#include "desktop/audio/PulseProbe.h"

#include <memory>
#include <optional>

#include <pulse/pulseaudio.h>

namespace gabblo {
namespace {

constexpr int patienceMicroseconds = 1'000'000;

void Disconnect(pa_context* context) {
    pa_context_disconnect(context);
    pa_context_unref(context);
}

// A failed query brings a null info and stores false, which still fills the optional and so ends
// the loop.
void NoteBareness(pa_context*, const pa_server_info* info, void* bare) {
    *static_cast<std::optional<bool>*>(bare) = info && (!info->default_sink_name || !info->default_source_name);
}

// False once the server has been quiet for too long.
bool Dispatch(pa_mainloop* loop) {
    // A poll that times out leaves nothing to dispatch, and the count of 0 ends the caller's loop.
    return pa_mainloop_prepare(loop, patienceMicroseconds) >= 0 && pa_mainloop_poll(loop) >= 0 &&
           pa_mainloop_dispatch(loop) > 0;
}

}  // namespace

bool PulseServerIsBare() {
    std::optional<bool> bare;
    const std::unique_ptr<pa_mainloop, decltype(&pa_mainloop_free)> loop(pa_mainloop_new(), pa_mainloop_free);
    if (!loop) return false;
    // Declared after the loop, so that it is disconnected before the loop it runs on is freed.
    const std::unique_ptr<pa_context, decltype(&Disconnect)> context(
        pa_context_new(pa_mainloop_get_api(loop.get()), "Gabblo"), Disconnect);
    if (!context || pa_context_connect(context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;

    bool asked = false;
    while (!bare && PA_CONTEXT_IS_GOOD(pa_context_get_state(context.get())) && Dispatch(loop.get())) {
        if (asked || pa_context_get_state(context.get()) != PA_CONTEXT_READY) continue;
        if (auto* question = pa_context_get_server_info(context.get(), NoteBareness, &bare))
            pa_operation_unref(question);
        asked = true;
    }
    return bare.value_or(false);
}

}  // namespace gabblo
