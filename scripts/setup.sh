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
        [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" == *"ok installed" ]] || missing+=("$package")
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

# Builds one target of a CMake preset. The presets make warnings errors when CI is set, but CMake reads
# that only when it configures, so a folder configured under another CI is configured again.
build() {
    local strict
    strict=$(sed -n 's/^CMAKE_COMPILE_WARNING_AS_ERROR:[A-Z]*=//p' "build/$1/CMakeCache.txt" 2>/dev/null || true)
    if [ ! -f "build/$1/build.ninja" ] || [ "$strict" != "$(printenv CI || true)" ]; then
        cmake --preset "$1"
    fi
    cmake --build "build/$1" --target "$2"
}

# Builds the program and lays out dist/. A database that is already there is left alone.
set_up() {
    install_packages
    build release delivery
    cmake --install build/release --prefix "$PWD/dist" >/dev/null
}
