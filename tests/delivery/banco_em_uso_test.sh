# While another program keeps the database from being read, the start says so in a window of its own,
# and goes on to the main window once the file is free.
source ./entrega.sh
start_display

# The other program holds the exclusive lock for as long as we keep its input open.
mkfifo "$work/comandos"
sqlite3 "$database" <"$work/comandos" >"$work/outro" 2>&1 &
exec 4>"$work/comandos"
echo "BEGIN EXCLUSIVE; SELECT 'travado';" >&4
await grep -q travado "$work/outro"

caption="SOLVERA - Selecionamento de Máquinas"
start_program
notice=$(windows)
expect "windows while the file is in use" 1 "$(wc -w <<<"$notice")"
expect "caption of the notice" "$caption" "$(xdotool getwindowname "$notice")"
width=$(xdotool getwindowgeometry --shell "$notice" | sed -n 's/^WIDTH=//p')
((width < 1024)) || fail "the window shown is $width pixels wide, which is no notice"

echo "COMMIT;" >&4
exec 4>&-
# A listing taken while the notice goes may be short of a window, or hold both: the main window counts
# once it is listed alone.
main_alone() {
    main=$(windows)
    [ -n "$main" ] && [ "$main" != "$notice" ] && [ "$(wc -w <<<"$main")" = 1 ]
}
await main_alone
expect "caption once the file is free" "$caption" "$(xdotool getwindowname "$main")"
xdotool windowfocus "$main"
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Return # SAIR
expect_exit 0
