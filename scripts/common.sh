# What ./run, ./test and ./bench share. Sourced, with $root set to the checkout.

fail() {
    echo "$*" >&2
    exit 1
}

# install_packages [test|bench]
install_packages() {
    command -v dpkg-query >/dev/null || fail "Zentrav is built on Debian 12; see scripts/packages.txt for what it needs."

    local name use missing=() as_root=()
    while read -r name use; do
        if [ -z "$use" ] || [ "$use" = "${1:-}" ]; then
            [ "$(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null)" = installed ] || missing+=("$name")
        fi
    done < <(grep -v '^#' "$root/scripts/packages.txt")
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "There is no sudo here. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -q || echo "The package lists could not be refreshed; trying the old ones." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" ||
        fail "These packages could not be installed: ${missing[*]}"
}

# build DEFAULT_PRESET TARGET...; sets $build to the build folder. ZENTRAV_PRESET chooses another preset.
build() {
    local preset=${ZENTRAV_PRESET:-$1}
    shift
    build=$root/build/$preset
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING >&2 || fail "The build could not be configured; see above."
    fi
    cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "$@" >&2 ||
        fail "The build failed; see above."
}
