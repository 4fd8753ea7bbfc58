/*
 * Plays the part of a microphone from a clip. Start asks the player what is said and converts it
 * to mono at the take's rate, Advance lets recorded time grow, and Read hands over the samples due
 * since the last Read.
 */
#include "host/VirtualMicrophone.h"

#include <algorithm>
#include <utility>

#include "voice/Resample.h"

namespace gabblo {

void VirtualMicrophone::Say(AudioClipPtr clip) {
    player = [clip] { return clip; };
}

void VirtualMicrophone::Unplug() {
    devices.clear();
    running = false;
}

void VirtualMicrophone::Deny(PermissionAnswer answer) {
    permitted = false;
    answers = {answer};
}

void VirtualMicrophone::Advance(double seconds) {
    if (running && !stalled) capturedSeconds += seconds;
    // The list is taken out first, so a request made from within an answer waits for the next
    // frame. Each asker gets all the answers in order, and the permission is set before each call,
    // so the last answer stands.
    for (const auto& asker : std::exchange(askers, {})) {
        for (const PermissionAnswer answer : answers) {
            permitted = answer == PermissionAnswer::Granted;
            asker(answer);
        }
    }
}

void VirtualMicrophone::RequestPermission(std::function<void(PermissionAnswer)> onAnswer) {
    ++permissionRequests;
    askers.push_back(std::move(onAnswer));
}

bool VirtualMicrophone::Start(const std::string& device, int rate) {
    // A refused start also ends a take that was running, and is not counted in `takes`.
    running = starts && permitted && std::ranges::count(devices, device) > 0;
    if (!running) return false;

    ++takes;
    const AudioClipPtr said = player ? player() : nullptr;
    speech = said ? ToMono(*said, rate).samples : std::vector<float>();
    frequency = rate;
    capturedSeconds = 0;
    delivered = 0;
    return true;
}

std::vector<float> VirtualMicrophone::Read() {
    std::vector<float> samples;
    // The total is cut to whole samples, not each frame's share, so no fraction is lost: at 16000
    // a second, two frames give 266 and then 267. After the end of the speech come zeros.
    for (const auto captured = static_cast<std::size_t>(capturedSeconds * frequency); delivered < captured;
         ++delivered) {
        samples.push_back(delivered < speech.size() ? speech[delivered] : 0);
    }
    return samples;
}

}  // namespace gabblo
