# A first selection in a real window, by keyboard alone: from a new project to the report, and out.
source ./entrega.sh
start_display

mkdir "$work/bin"
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$work/opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

press() { xdotool key "$@"; }
write() { xdotool type "$1"; }

# Keys wait their turn, except behind a loading box, which drops them. The screens that have one are
# awaited by copying from them, which may be tried any number of times.
shows() {
    press ctrl+c
    [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}
takes() { press ctrl+a && write "$1" && press ctrl+a && shows "$1"; }

start_program
press Tab Tab Tab Return # NOVO PROJETO

# In Qt a letter made with a dead key overtakes the keys that are still waiting, so none may be.
write x && press ctrl+a && await shows x
press dead_acute && write 'Area de servi' && press ccedilla o
press Tab Tab Tab Tab Tab Tab Tab Return

press Return Return && write 3 && press Return Return Return # The first model, cooling, three rows.
press Down space Tab && write 3 && press Tab Return          # Selecionamento of three rooms.
press Tab Tab Tab Tab Tab Tab Tab Return                     # Air 26/19, water 7/12, high speed.

await takes 2268,5
press Next && write 7000
press Next && write 4000 && press Return Return && write 26,5
press ctrl+Tab Return

await shows "12000 "
press Down
await shows 3024,00
press Tab Return

# The first unit has its pipes on the left. Its list stays shut: keys sent ahead to it would be lost.
write esq && press ctrl+Tab Return

await shows "Modelo 1"
press Tab Return
await test -s "$work/opened"
expect "control libraries" "$folder/libDorvik20.so"$'\n'"$folder/libTavik.so" \
    "$(grep -oE '/.*/lib(Tavik|Dorvik20).so' /proc/$program/maps | sort -u)"
press shift+Tab shift+Tab Return # SAIR
expect_exit 0

# At these conditions a size gives 252 kcal/h per thousand BTU/h, 72 % of it sensible, so size 9 misses
# the first room by half a kcal/h. The third lies a quarter of the way from 26 to 28 degrees, where size
# 18 gives 4536 and 4642.7 in total, and 3265.9 and 3650.1 sensible. The flow is the total over 3600 x 5.
expect "rooms" "\
Área de serviço|AMA-12R3E1K-G1|3024.0|2177.3
Área de serviço|AMA-30R3D2K-G1|7560.0|5443.2
Área de serviço|AMA-18R3D1K-G1|4562.675|3361.95" "$(sqlite3 "$database" "
    SELECT dsc_projeto, trim(cod_montado), CT, CS
    FROM SEL_PROJETO JOIN SEL_PROJETO_ITEM I USING (cod_projeto) JOIN SEL_PROJETO_ITEM_TIPO USING (cod_item)
    WHERE I.nroquarto > 0 AND cod_tipo = 1 ORDER BY I.nroquarto")"

report="$work/home/.cache/velmora/TEMP/relselecionamento.html"
expect "opened files" "file://$report" "$(<"$work/opened")"
text=$(sed 's/<[^>]*>/ /g; s/&nbsp;/ /g' "$report" | tr -s '[:space:]' ' ')
for words in "Área de serviço" AMA-12R3E1K-G1 "BTU/h 12000 30000 18000" "kcal/h 3024 7560 4562,68" \
    "kcal/h 2177,3 5443,2 3361,95" "26 26 26,5" "0,17 0,42 0,25"; do
    [[ $text == *"$words"* ]] || fail "the report lacks \"$words\": $text"
done
