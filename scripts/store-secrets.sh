# shellcheck shell=bash
# The passwords the store server's set-up makes, kept in files of root's alone so that a second
# run gives the server and every till the same ones. Sourced by store-server.sh (and its test).

# keep_password FILE NEW: prints the password kept in FILE; where there is none, or NEW is 1,
# makes a new one, keeps it in FILE (mode 0600) and prints it. FILE's folder must exist.
keep_password() {
  local file=$1 new=${2:-0} password=""
  if [[ $new != 1 && -s $file ]]; then
    IFS= read -r password <"$file" || true
  fi
  if [[ -z $password ]]; then
    password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
    # Written whole under another name first: a run stopped half-way leaves the old file.
    (umask 077 && printf '%s\n' "$password" >"$file.new") && mv -f "$file.new" "$file"
  fi
  chmod 600 "$file"
  printf '%s\n' "$password"
}

# make_store_user TOOL DATA_PATH NAME FILE NEW: the store user NAME, with the password kept in
# FILE (see keep_password), gets its rights on the store database at DATA_PATH; the user is made
# where the server lacks it. TEZVAN_DB_PASSWORD holds the administrator's password.
make_store_user() {
  local tool=$1 data_path=$2 name=$3 file=$4 new=$5 password
  password=$(keep_password "$file" "$new")
  printf '%s\n' "$password" | TEZVAN_DB_USER=SYSDBA "$tool" store-user "$data_path" "$name"
}
