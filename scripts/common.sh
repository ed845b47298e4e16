# What the scripts share. Everything here writes to stderr, which leaves stdout to the program that is run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# A folder of real documents, which need not exist.
corpus=$(realpath -m "${KVDOCX_CORPUS:-$root/../shared/corpus}")

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
    command -v dpkg-query >/dev/null || return 0
    local package missing=()
    for package; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} = 0 ] && return
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [OPTION...]: configures build/PRESET, if it is not yet configured or options are given.
configure() {
    need g++ cmake ninja-build zlib1g-dev libpng-dev libexpat1-dev libgtest-dev libgmock-dev
    if [ $# != 1 ] || [ ! -f "$root/build/$1/build.ninja" ]; then
        (cd "$root" && cmake --preset "$@") >&2
    fi
}

# build PRESET [TARGET]
build() {
    configure "$1"
    (cd "$root" && cmake --build --preset "$1" --target "${2:-all}") >&2
}
