# shellcheck shell=bash
# What the scripts share. They source it, and so start in the root of the repository.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Installs those of the named Debian packages that are missing.
need_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Make sure you have what Debian calls: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# Builds a CMake preset; further arguments go to the build.
build_preset() {
    need_packages g++ cmake ninja-build
    mkdir -p build
    # Two builds at once, as from two windows, would spoil each other's directory.
    flock "build/$1.lock" cmake --preset "$1" >/dev/null
    flock "build/$1.lock" cmake --build --preset "$@"
}
