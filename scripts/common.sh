# shellcheck shell=bash disable=SC2034
# Shared by ./play and ./test: the Debian 12 packages that they need, and the build.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

PACKAGES=(
    # Compiling
    clang-16 lld-16 cmake ninja-build ccache pkgconf
    # Libraries
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libgles-dev libopenal-dev libvorbis-dev libbox2d-dev
    libcurl4-openssl-dev libyaml-cpp-dev nlohmann-json3-dev libpugixml-dev libglm-dev libspdlog-dev libfmt-dev
    libcli11-dev libgtest-dev libgmock-dev libcpp-httplib-dev
    # Baking pictures, text, voices, music and effects
    librsvg2-dev libpng-dev fonts-nanum festival festvox-us-slt-hts espeak-ng abcmidi fluidsynth
    musescore-general-soundfont-small sox vorbis-tools libebur128-dev
    # Running: graphics drivers, certificates, and the way to the browser
    libegl1 libegl-mesa0 libgl1-mesa-dri ca-certificates xdg-utils
)

# What ./test needs on top: the formatter, the sanitizers and their symbolizer, the benchmark library, and a display
# of its own with a way to type and click into it, for the tests that play a tool in a real window.
TEST_PACKAGES=(clang-format-16 libclang-rt-16-dev llvm-16 libbenchmark-dev xvfb xdotool)

fail() {
    echo "$*" >&2
    exit 1
}

# install_packages NAME...: installs those that are missing, through sudo when not root.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: going on as if the packages listed in scripts/common.sh were installed." >&2
        return
    fi
    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    for package in "$@"; do
        [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing Debian packages: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || echo "Could not refresh the package lists; trying with the old ones." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "Could not install the packages."
}

# preset_stamp PRESET: what the folder of a preset was last configured from.
preset_stamp() {
    cat "$ROOT/CMakePresets.json" "$ROOT/CMakeUserPresets.json" 2>/dev/null | sha256sum | cut -d' ' -f1
    echo "$1"
}

# build PRESET FOLDER [TARGET...]: configures the folder afresh when it is new or the presets have changed since,
# then builds what changed, with progress.
build() {
    local preset=$1 folder=$ROOT/$2 stamp
    shift 2
    stamp=$(preset_stamp "$preset")
    if [[ ! -f $folder/build.ninja || $(cat "$folder/preset.stamp" 2>/dev/null) != "$stamp" ]]; then
        cmake -S "$ROOT" --preset "$preset" --fresh --log-level=WARNING
        echo "$stamp" >"$folder/preset.stamp"
    fi
    ninja -C "$folder" "$@"
}
