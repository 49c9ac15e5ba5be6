# Clicks and held keys in a real window, as the desktop delivers them: a run of clicks on Próximo opens one
# screen, also when it begins while the program works, and a held Enter moves on through the boxes but types
# or presses nothing in them.
source ./entrega.sh
start_display 500

press() { xdotool key "$@"; }
write() { xdotool type "$1"; }
shows() {
    press ctrl+c
    [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}
query() { sqlite3 -cmd ".timeout 5000" "$database" "$1"; }
# Whether a query gives this result, which it may give only after a while.
gives() { [ "$(query "$1" 2>/dev/null)" = "$2" ]; }

# Clicks Próximo, which lies in the bottom right corner of every step, as many times as asked and that many
# milliseconds apart. The first click begins a run of its own: it comes later than the double-click interval
# after the click before, which lay at the same place.
click_next() {
    local WIDTH HEIGHT X Y
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$(windows)")"
    xdotool mousemove $((X + WIDTH - 59)) $((Y + HEIGHT - 23)) click --repeat "${1:-1}" --delay "${2:-1}" 1
}

start_program
press Tab Tab Tab Return # NOVO PROJETO
write x && press ctrl+a && await shows x
write Casa

# Held, Enter walks from the description through the date to the address, where it would break a line,
# and stops there.
hold() { xdotool keydown "$1" && sleep 1.5 && xdotool keyup "$1"; }
hold Return
write "Rua A"
press ctrl+a && await shows "Rua A"
# From the designer, the last box, a held Enter comes to Próximo, which it does not press: the next Enter is
# the user's.
press Tab Tab Tab Tab && write Ana
hold Return
sleep 0.5
expect "records saved by a held Enter" 0 "$(query "SELECT count(*) FROM SEL_PROJETO")"
press Return
await gives "SELECT count(*) FROM SEL_PROJETO" 1
expect "the project record" "Casa|Rua A||Ana" \
    "$(query "SELECT dsc_projeto, end_projeto, end_cliente, nom_projetista FROM SEL_PROJETO")"

# The first model, cooling, three rows: three clicks lead to the hub alone, where the keys choose
# Selecionamento of three rooms.
press Return Return && write 3 && press Return Return
click_next 3 40
await gives "SELECT cod_fila IS NOT NULL FROM SEL_PROJETO" 1
press Down space Tab && write 3

# Three slower clicks lead to the default conditions, with the focus on their first box: their own Próximo
# would have led on to the rooms.
click_next 3 250
await shows 26
expect "rooms" 4 "$(query "SELECT count(*) FROM SEL_PROJETO_ITEM")"

# Another program holds the database while Próximo of the rooms saves them, so that a run of clicks begins
# while the program works, and goes on after the results have come through their loading box. The run was
# aimed at the rooms: the results keep it from their own Próximo, at the same place. A click after it acts.
click_next
await shows 26 # The first box of the rooms, which the program shows once they have loaded.
mkfifo "$work/commands"
sqlite3 "$database" <"$work/commands" >"$work/other" 2>&1 &
exec 4>"$work/commands"
echo "BEGIN IMMEDIATE; SELECT 'locked';" >&4
await grep -q locked "$work/other"
click_next
click_next 3 120
echo "COMMIT;" >&4
exec 4>&-
xdotool click --repeat 9 --delay 120 1 # The same run, at the same place.
click_next
await shows DIREITA # The first option of the first room.
expect "options saved" 0 "$(query "SELECT count(*) FROM SEL_PROJETO_ITEM_OPCIONAL")"
