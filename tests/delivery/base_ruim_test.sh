# Without a usable database the program shows one message, ends with a failure and changes no file.
source ./entrega.sh
start_display

expect_refusal() {
    local before
    before=$(cksum "$folder"/*)
    start_program
    xdotool key Return
    expect_exit 1
    expect "messages with the path" 1 "$(grep -cF "$database" "$work/log")"
    grep -qF "$1" "$work/log" || fail "the message does not say: $1"
    expect "files" "$before" "$(cksum "$folder"/*)"
}

rm "$database"
expect_refusal "O arquivo não existe."

seq 1000 >"$database"
expect_refusal "O arquivo do banco de dados não é um banco de dados"
