# Shared set-up for scripts/play and scripts/test: Debian packages, then an incremental build.
# Sourced, not run.

# What building and playing the game use from Debian.
DEVRIYE_PACKAGES=(
    cmake ninja-build g++ pkg-config ccache
    libglm-dev libbullet-dev libsdl2-dev libstb-dev libunistring-dev libfontconfig-dev
    libgl1-mesa-dev libgl1-mesa-dri
    fonts-dejavu-core
)
# What only the tests and benchmarks use besides.
DEVRIYE_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool locales
    desktop-file-utils appstream man-db
    clang-format clang-tidy
)

DEVRIYE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

devriye_say() { echo "$(basename "$0"): $*" >&2; }

# devriye_install_packages PACKAGE...: installs those not installed yet; runs apt-get only when
# one is missing.
devriye_install_packages() {
    local missing=() p
    for p; do
        if [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null) != "install ok installed" ]]; then
            missing+=("$p")
        fi
    done
    ((${#missing[@]} == 0)) && return 0
    local sudo=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            devriye_say "missing packages (${missing[*]}) and no sudo to install them; install them as root"
            return 1
        fi
        sudo=(sudo)
    fi
    devriye_say "installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# devriye_build DIR BUILD_TYPE [-DNAME=VALUE...]: configures DIR once (again only when the
# cache holds another value for one of the options), then builds incrementally.
devriye_build() {
    local dir=$DEVRIYE_ROOT/$1 type=$2 o
    shift 2
    if [[ ! -f $dir/CMakeCache.txt ]]; then
        cmake -S "$DEVRIYE_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
    else
        for o; do
            o=${o#-D}
            if ! grep -q "^${o%%=*}:[A-Z]*=${o#*=}\$" "$dir/CMakeCache.txt"; then
                cmake -S "$DEVRIYE_ROOT" -B "$dir" "$@" >/dev/null
                break
            fi
        done
    fi
    cmake --build "$dir" --parallel "$(nproc)"
}
