# The program folder stands on its own, and laying it out again keeps the user's projects.
source ./entrega.sh

expect "library search paths" "" "$(readelf -d "$folder/velmora" "$folder"/*.so | grep -E 'R(UN)?PATH')"

sqlite3 "$database" "INSERT INTO SEL_PROJETO (cod_projeto, dsc_projeto) VALUES (1, 'Hotel')"
touch -d 2001-01-01 "$database" # Older than the build's, as after an update of the sources.
cp "$database" "$work/before"
rm "$folder/brisaval.css"

lay_out "$folder"
[ -f "$folder/brisaval.css" ] || fail "the folder was not laid out again"
cmp "$work/before" "$database"
