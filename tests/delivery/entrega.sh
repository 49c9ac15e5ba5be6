# Sourced by the tests of this folder, whose arguments are cmake and the build folder.
# It leaves a new program folder in $folder, under a path with blanks and accents.
set -euo pipefail
export LC_ALL=C.UTF-8
cmake=$1
build=$2
work=$(realpath "$(mktemp -d)")
folder="$work/Área de trabalho/seleção de máquinas"
database="$folder/BaseSelecionamento.mdb"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    [ ! -s "$work/log" ] || cat "$work/log"
    exit 1
}

# expect WHAT EXPECTED ACTUAL
expect() { [ "$2" = "$3" ] || fail "$1"$'\nexpected:\n'"$2"$'\nactual:\n'"$3"; }

# Repeats a command until it succeeds.
await() {
    local limit=$((SECONDS + 90))
    until "$@"; do
        ((SECONDS < limit)) || fail "timed out on: $*"
        sleep 0.05
    done
}

lay_out() { "$cmake" --install "$build" --prefix "$1" >/dev/null; }

# An X server of our own, with a Brazilian keyboard whose keys do not repeat when the machine stalls. With
# an argument, a key held down repeats after that many milliseconds.
start_display() {
    for tool in Xvfb setxkbmap xdotool xclip; do
        command -v $tool >/dev/null || { echo "Skipped: $tool is not on PATH." && exit 77; }
    done
    local repeat=(-r)
    [ -z "${1:-}" ] || repeat=(-ardelay "$1" -arinterval 30)
    Xvfb -displayfd 3 -screen 0 1024x768x24 "${repeat[@]}" -noreset 3>"$work/display" 2>/dev/null &
    await grep -qs . "$work/display"
    export DISPLAY=":$(<"$work/display")"
    setxkbmap br
}

# Starts the program for a Brazilian user with an empty home and no desktop. A sanitizer's finding gets
# a status of its own. With no window manager, we give the focus.
start_program() {
    mkdir -p -m 700 "$work/home"
    env -i -C / DISPLAY="$DISPLAY" PATH="$work/bin:$PATH" LANG=pt_BR.UTF-8 \
        DBUS_SESSION_BUS_ADDRESS=disabled: ASAN_OPTIONS=exitcode=99 \
        HOME="$work/home" XDG_RUNTIME_DIR="$work/home" "$folder/velmora" >"$work/log" 2>&1 &
    program=$!
    await window_shown
    xdotool windowfocus "$(windows)"
}

windows() { xdotool search --onlyvisible --pid $program --all --name . || true; }
ended() { ! kill -0 $program 2>/dev/null; }
window_shown() { ended && fail "the program has ended" || [ -n "$(windows)" ]; }

expect_exit() {
    local status=0
    await ended
    wait $program || status=$?
    expect "exit status" "$1" $status
}

lay_out "$work/dist"
mkdir -p "$folder"
cp "$work"/dist/* "$folder"
# ./check names the real dist/. Its files are tried, except for the user's database and settings.
if [ -n "${VELMORA_DIST:-}" ]; then
    for file in "$folder"/*; do
        [ "$file" = "$database" ] || cp "$VELMORA_DIST/${file##*/}" "$file"
    done
fi
rm -r "$work/dist"
