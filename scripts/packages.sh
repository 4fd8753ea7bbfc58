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
CI_PACKAGES=(clang-format-16 libclang-rt-16-dev llvm-16 git)

# Installs those of the given packages that are missing, saying which first.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Installs the reference Socket.IO server and client that the tests talk to, unless they are there and up to date.
install_test_peers() {
    [[ tests/peers/node_modules/.package-lock.json -nt tests/peers/package-lock.json ]] && type node &>/dev/null && return
    type node npm &>/dev/null || install_packages nodejs npm
    echo "Installing the tests' npm packages"
    (cd tests/peers && npm ci --ignore-scripts --no-audit --no-fund)
}

# build PRESET [TARGET...]: configures on first use, then builds.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
