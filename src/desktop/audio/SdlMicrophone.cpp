/*
 * Keeps the microphone stream in step with what the game wants. Calls from the game change only
 * the state under the mutex, and `Maintain` later compares that wish with the open device. Blocks
 * go from SDL's thread through `Capture` into the cutter, and `Read` drains them and converts
 * their rate outside the lock.
 */
#include "desktop/audio/SdlMicrophone.h"

#include <algorithm>

namespace gabblo {
namespace {

constexpr SdlAudioStream::Format format{SdlAudioStream::Direction::Input, 48000, 512};
constexpr std::chrono::seconds retryDelay{3};

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SdlMicrophone::SdlMicrophone(Action askToMaintain)
    : askToMaintain(std::move(askToMaintain)),
      cutter(format.rate),
      stream(format, [this](std::span<float> block) { Capture(block); }) {
    // `Start` accepts only listed names, so the list must be there before the first `Maintain`.
    RefreshDevices();
}

void SdlMicrophone::RequestPermission(std::function<void(PermissionAnswer)> onAnswer) {
    onAnswer(PermissionAnswer::Granted);
}

std::vector<std::string> SdlMicrophone::DeviceNames() const {
    const std::scoped_lock lock(mutex);
    return devices;
}

RateRange SdlMicrophone::SupportedRates(const std::string&) const {
    return {8000, format.rate};
}

void SdlMicrophone::SetStandby(bool value) {
    const std::scoped_lock lock(mutex);
    standby = value;
    // Called with the mutex held, here and in `Start`, so the action must not call back into this
    // class.
    askToMaintain();
}

bool SdlMicrophone::Start(const std::string& device, int rate) {
    // Taken before the resampler is built and the lock is awaited, so neither delays the moment at
    // which the take begins.
    const double now = Now();
    // A fresh one for each take, or the tail held back from the last take would open this one.
    resampler.emplace(format.rate, rate);

    const std::scoped_lock lock(mutex);
    if (std::ranges::count(devices, device) == 0) return false;
    takeDevice = device;
    cutter.Begin(now);
    askToMaintain();
    return true;
}

void SdlMicrophone::Stop() {
    const std::scoped_lock lock(mutex);
    EndTake();
}

void SdlMicrophone::EndTake() {
    takeDevice.clear();
    cutter.End();
}

bool SdlMicrophone::IsRunning() const {
    const std::scoped_lock lock(mutex);
    return !takeDevice.empty();
}

std::vector<float> SdlMicrophone::Read() {
    std::unique_lock lock(mutex);
    const std::vector<float> captured = cutter.Drain();
    lock.unlock();
    return resampler ? resampler->Convert(captured) : captured;
}

void SdlMicrophone::Maintain() {
    // Comes before the wish is formed, which would otherwise still name the lost take and reopen
    // its device.
    if (stream.IsLost()) EndTakeOn(openDevice);

    const Wish wish = RefreshDevices();
    if (stream.IsLost() || wish.device != openDevice) {
        // Closing waits for a running callback, and `Capture` needs the mutex, so holding it here
        // could deadlock.
        stream.Close();
        const std::scoped_lock lock(mutex);
        openDevice.clear();
    }
    if (stream.IsOpen() || wish.device.empty()) return;
    // A take is tried at once, while standby waits out the three seconds after a failure.
    if (wish.forTake || std::chrono::steady_clock::now() >= nextStandbyAttempt) Open(wish);
}

// When the last microphone goes, the sound server hands the stream a copy of the speaker instead of ending it. So it is
// the list that tells of an unplugging.
SdlMicrophone::Wish SdlMicrophone::RefreshDevices() {
    std::vector<std::string> found = SdlAudioStream::DeviceNames(format.direction);
    if (!found.empty()) found.insert(found.begin(), defaultDevice);

    const std::scoped_lock lock(mutex);
    devices = std::move(found);
    if (std::ranges::count(devices, takeDevice) > 0) return {.device = takeDevice, .forTake = true};
    EndTake();
    return {.device = standby && !devices.empty() ? defaultDevice : ""};
}

void SdlMicrophone::Open(const Wish& wish) {
    {
        const std::scoped_lock lock(mutex);
        // Done before opening, as blocks can arrive before `Open` returns and must be counted from
        // the new stream's beginning.
        cutter.ForgetStream();
        openDevice = wish.device;
    }
    if (stream.Open(wish.device == defaultDevice ? "" : wish.device)) return;
    nextStandbyAttempt = std::chrono::steady_clock::now() + retryDelay;
    EndTakeOn(wish.device);
}

void SdlMicrophone::EndTakeOn(const std::string& device) {
    const std::scoped_lock lock(mutex);
    // The game may have started a take on another device meanwhile, and that one goes on.
    if (takeDevice == device) EndTake();
}

void SdlMicrophone::Capture(std::span<const float> block) {
    const double now = Now();
    const std::scoped_lock lock(mutex);

    // A take on another device waits for its own stream.
    if (takeDevice.empty() || takeDevice == openDevice) cutter.Push(block, now);
}

}  // namespace gabblo
