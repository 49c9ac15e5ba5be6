# The program folder stands on its own, and laying it out again keeps the user's projects.
source ./entrega.sh

expect "library search paths" "" "$(readelf -d "$folder/velmora" "$folder"/*.so | grep -E 'R(UN)?PATH')"

# The workbook library is loaded by name at the first import, and must be found then.
expect "libraries needed at start-up" "" "$(readelf -d "$folder/velmora" | grep -E 'NEEDED.*(gsf|gobject|xml2)')"
# Under pipefail, a reader that stops early (head, grep -q) kills its writer with SIGPIPE now and then, and
# the test would fail for that. So every reader here takes all of its input.
workbooks=$(grep -aoE 'libgsf-1\.so\.[0-9]+' "$folder/velmora" | sed -n 1p)
[ -n "$workbooks" ] && [[ "$(/sbin/ldconfig -p)" == *"$workbooks"* ]] || fail "no $workbooks for the import"

sqlite3 "$database" "INSERT INTO SEL_PROJETO (cod_projeto, dsc_projeto) VALUES (1, 'Hotel')"
touch -d 2001-01-01 "$database" # Older than the build's, as after an update of the sources.
cp "$database" "$work/before"
rm "$folder/brisaval.css"

lay_out "$folder"
[ -f "$folder/brisaval.css" ] || fail "the folder was not laid out again"
cmp "$work/before" "$database"
