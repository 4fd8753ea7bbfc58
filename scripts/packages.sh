# Sourced by ./run, ./test and .ci/run: the Debian packages each of them needs.

GAME_PACKAGES=(
    clang-16 lld-16 cmake ninja-build ccache pkg-config
    libsdl2-dev libharfbuzz-dev libfreetype-dev libfontconfig-dev
    libpulse-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev libstb-dev
    fonts-quicksand fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji fontconfig
    libbullet-dev libsndfile1-dev libsoundtouch-dev libopus-dev libsamplerate0-dev flite1-dev
    libcurl4-openssl-dev libboost1.81-dev libssl-dev ca-certificates
    nlohmann-json3-dev libfmt-dev libicu-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)
TEST_PACKAGES=(openssl pulseaudio pulseaudio-utils xvfb openbox xdotool xclip python3-xlib
    dpkg-dev file desktop-file-utils appstream lintian)
# The tests' Socket.IO peers run on the node and npm that are on the PATH, and on Debian's where there are none.
type node npm &>/dev/null || TEST_PACKAGES+=(nodejs npm)
CI_PACKAGES=(clang-format-16 libclang-rt-16-dev llvm-16 git)

# The package managers' own words, which a failure points to.
packages_log=$PWD/build/packages.log

# Installs those of the given packages that are missing, saying which first, and one line for each step. Without root
# or sudo, it prints the command that installs them and fails: so a command gives it all that it will need at once.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local count="${#missing[@]} missing Debian packages"
    ((${#missing[@]} > 1)) || count="1 missing Debian package"
    if ((EUID != 0)); then
        if ! type sudo &>/dev/null; then
            echo "Gabblo needs $count; as root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing $count: ${missing[*]}"
    if [[ -z ${package_lists_updated:-} ]]; then
        packages_step "Updating the package lists" "${as_root[@]}" apt-get update
        package_lists_updated=1
    fi
    packages_step "Installing them and what they need" "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# Installs the reference Socket.IO server and client that the tests talk to, unless they are there and up to date. Node
# and npm come with TEST_PACKAGES.
install_test_peers() {
    [[ tests/peers/node_modules/.package-lock.json -nt tests/peers/package-lock.json ]] && type node &>/dev/null && return
    packages_step "Installing the tests' npm packages" env -C tests/peers npm ci --ignore-scripts --no-audit --no-fund
}

# packages_step WHAT COMMAND...: runs a package manager with its output in the log, and says how long it took, or
# where it failed.
packages_step() {
    local what=$1 started=$SECONDS status=0
    shift
    mkdir -p "$(dirname "$packages_log")"
    echo "== $(date -u '+%F %T') $*" >>"$packages_log"
    printf '%s... ' "$what"
    "$@" </dev/null >>"$packages_log" 2>&1 || status=$?
    if ((status == 0)); then
        echo "$((SECONDS - started)) s"
        return
    fi
    echo "failed (exit $status); the end of $packages_log, which has the rest:"
    tail -n 20 "$packages_log" | sed 's/^/    /'
    return "$status"
}

# build PRESET [TARGET...]: configures on first use, then builds.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
