# The set-up shared by ./run, ./check and .ci/run. Sourced from the root of the project.

# Installs whatever is missing of packages.txt; with the argument "ci", also the lines marked so.
install_packages() {
    local wanted missing=() sudo=() package
    wanted=$(awk -v group="${1:-}" '!/^#/ && NF && ($2 == "" || $2 == group) { print $1 }' packages.txt)

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        if [ ! -f build/release/build.ninja ]; then
            echo "This system has no apt. If the build fails, install its equivalents of these Debian packages:" >&2
            printf '  %s\n' $wanted >&2
        fi
        return
    fi

    for package in $wanted; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Builds one target of a CMake preset.
build() {
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
    cmake --build "build/$1" --target "$2"
}

# Builds the program and lays out dist/. A database that is already there is left alone.
set_up() {
    install_packages
    build release delivery
    cmake --install build/release --prefix "$PWD/dist" >/dev/null
}
