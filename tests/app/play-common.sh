# Sourced by the play tests, which run the real game as a person would: each player in a window on a display of its
# own, with a sound server of its own whose microphone plays what `speak` is given.
# The test sets `gabblo` to the program and may add to `tools` before sourcing it.

gabblo=$(readlink -f "$gabblo")
if [[ -n ${GABBLO_SANITIZE:-} ]]; then
    echo "Skipped under -fsanitize=$GABBLO_SANITIZE: the display's and sound server's libraries are not built with it."
    exit 77
fi
share=$(dirname "$gabblo")/../share/gabblo
python=/usr/bin/python3
for tool in Xvfb xdotool pulseaudio pactl paplay $python "${tools[@]}"; do
    type "$tool" &>/dev/null || { echo "$tool is missing: scripts/packages.sh installs it"; exit 1; }
done

work=$(mktemp -d)
pids=()
declare -A games windows
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    local log
    echo "FAILED: $*"
    for log in "$work"/*.log "$work"/*/game.log; do
        [[ -f $log ]] && echo "--- ${log#"$work/"}" && cat "$log"
    done
    exit 1
}

# Polls until the command succeeds, for at most the given seconds.
await() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.02
    done
}

# use NAME: the player that the functions below act for, with its display, sound server and folders.
use() {
    player=$1
    local dir=$work/$player
    export HOME=$dir/home XDG_RUNTIME_DIR=$dir/run XDG_CONFIG_HOME=$dir/home PULSE_RUNTIME_PATH=$dir/run
    export PULSE_SERVER=unix:$dir/run/pulse.socket SDL_AUDIODRIVER=pulseaudio
    [[ -s $dir/display ]] && export DISPLAY=:$(cat "$dir/display")
    log=$dir/game.log data=$dir/data window=${windows[$player]:-}
}

# Nothing of the person's own: a display, a sound server and folders of this player's own.
start_desk() {
    use "$1"
    local dir=$work/$player
    unset PULSE_SINK PULSE_SOURCE WAYLAND_DISPLAY SDL_VIDEODRIVER
    mkdir -p "$dir/home" "$dir/run"
    chmod 700 "$dir/run"

    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    pids+=($!)
    await 30 grep -q . "$dir/display" || fail "Xvfb did not start: $(cat "$dir/xvfb.log")"
    use "$player"

    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm --realtime=no --high-priority=no \
        --log-level=error -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/run/pulse.socket" \
        -L "module-null-sink sink_name=speaker" -L "module-null-sink sink_name=mouth" \
        -L "module-remap-source master=mouth.monitor source_name=mic" >"$dir/pulse.log" 2>&1 &
    pids+=($!)
    await 30 pactl info &>/dev/null || fail "pulseaudio did not start: $(cat "$dir/pulse.log")"
    pactl set-default-sink speaker
    pactl set-default-source mic
}

find_window() { window=$(xdotool search --name '^Gabblo$' 2>/dev/null | head -1) && [[ -n $window ]]; }

# launch OPTION...: starts the game for the player, without ads, whose timing is their networks' to choose.
launch() {
    "$gabblo" --data-dir "$data" --mode gameplay-test "$@" >"$log" 2>&1 &
    games[$player]=$!
    pids+=($!)
    await 60 find_window || fail "$player: no window appeared"
    windows[$player]=$window
}

logged() { grep -q -- "$1" "$log"; }

# Taps at a point of the 1920x1080 layout, in a window that keeps its 16:9.
tap() {
    xdotool mousemove --window "$window" $(($1 * 2 / 3)) $(($2 * 2 / 3)) sleep 0.05 mousedown 1 sleep 0.05 mouseup 1
}

# The welcome asks for a name as soon as the menu shows. Should a tap come too early and confirm the name that it
# suggests, the name on the home screen opens the same form again. Taps that land while neither shows hit nothing.
name_saved() { grep -qs "\"Vocto.PlayerName\":\"$name\"" "$data/prefs.json"; }
try_name() {
    tap 285 81
    sleep 0.4
    tap 960 483
    xdotool key --repeat 12 --delay 5 BackSpace type --delay 20 "$name"
    tap 960 698
    await 2 name_saved
}
give_name() {
    name=$1
    await 90 try_name || fail "$player: the name was not taken"
}

# The sample of the given round, from 1, as the log names it.
round_sample() { sed -n 's/^Round sample: .* (\(.*\))$/\1/p' "$log" | sed -n "$1p"; }

# Plays a shipped sample into the player's microphone, and goes on meanwhile.
speak() {
    [[ -f $share/sounds/samples/$1.wav ]] || fail "$player: the round's sample \"$1\" is not among the shipped ones"
    paplay -d mouth "$share/sounds/samples/$1.wav" &
    pids+=($!)
}

# A picture of the window, for a person to look at, when GABBLO_SHOTS names a folder.
shot() {
    [[ -n ${GABBLO_SHOTS:-} ]] || return 0
    type import &>/dev/null || { echo "No picture of $1: ImageMagick's import is missing"; return 0; }
    mkdir -p "$GABBLO_SHOTS"
    sleep 1 # for what is showing to settle
    import -window "$window" "$GABBLO_SHOTS/$1.png"
}

# As a window manager closes it, then waits for the game to exit, and says how long that took in `milliseconds`.
close_window() {
    local game=${games[$player]}
    $python - "$window" <<'EOF'
import sys
from Xlib import X, display, protocol
screen = display.Display()
window = screen.create_resource_object("window", int(sys.argv[1]))
delete = screen.intern_atom("WM_DELETE_WINDOW")
window.send_event(protocol.event.ClientMessage(window=window, client_type=screen.intern_atom("WM_PROTOCOLS"),
                                               data=(32, [delete, X.CurrentTime, 0, 0, 0])))
# A round trip, not a flush: on a busy machine, a message only flushed before this client hung up was at times never
# delivered, and the game waited for a close that had not come.
screen.sync()
EOF
    local closed
    closed=$(date +%s%N)
    await 10 eval '! running $game' || fail "$player: the game was still running 10 s after its window was closed"
    wait "$game" || fail "$player: the game exited with $? after its window was closed"
    milliseconds=$((($(date +%s%N) - closed) / 1000000))
}

running() { [[ -e /proc/$1 ]] && [[ $(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) != Z ]]; }
