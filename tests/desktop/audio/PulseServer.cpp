/*
 * Starts a private PulseAudio process and points the environment of this process at it, so that
 * SDL and the pactl commands run from here reach that server and not the user's. The constructor
 * returns only once pactl gets an answer, so Control can be used straight away. The environment
 * stays changed after the server is gone.
 */
#include "desktop/audio/PulseServer.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace gabblo {

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    for (const auto limit = steady_clock::now() + 30s; !condition(); std::this_thread::sleep_for(5ms)) {
        if (steady_clock::now() > limit) return false;
    }
    return true;
}

PulseServer::PulseServer() {
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"}) {
        setenv(name, home.Path().c_str(), 1);
    }
    // Inherited values of these could still steer a client to other devices or another server.
    for (const char* name : {"PULSE_SINK", "PULSE_SOURCE", "DISPLAY"}) unsetenv(name);
    const std::string socket = home / "socket";
    setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);

    process.emplace(std::vector<std::string>{"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                             "--disable-shm", "--realtime=no", "--high-priority=no",
                                             "--log-level=error", "-L",
                                             "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    if (!Eventually([] { return std::system("pactl info >/dev/null 2>&1") == 0; })) {
        // Killed first, because reading to the end would otherwise wait for as long as the server
        // runs.
        process->Signal(SIGKILL);
        throw std::runtime_error("pulseaudio did not start: " + process->ReadToEnd());
    }
}

void PulseServer::Control(const std::string& arguments) const {
    if (std::system(("pactl " + arguments + " >/dev/null").c_str()) != 0) {
        throw std::runtime_error("pactl " + arguments + " failed");
    }
}

}  // namespace gabblo
