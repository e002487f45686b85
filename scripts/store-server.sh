#!/usr/bin/env bash
# Sets this machine up as the Firebird server of a store with several tills:
#   sudo bash scripts/store-server.sh --listen ADDRESS [--port 3050] [--folder /srv/tezvan]
#                                     [--admin-user NAME] [--demo] [--password-file FILE]
#                                     [--store-user TEZVAN] [--new-passwords]
# Installs the Debian Firebird server, lets it listen on ADDRESS:PORT only, gives the server's
# administrator SYSDBA a generated password (kept in /etc/tezvan/sysdba.password, readable by root
# only), creates the store database in FOLDER (owned by the server's user, forced writes on) unless
# it is there already, makes the store user the tills sign in as (rights on the store's rows only,
# its password kept in /etc/tezvan/store-user.password) and prints what each till needs. The first
# user's and the manager's passwords are asked for on the terminal, or read from FILE (two lines).
# Run it again to change the address or the port: an existing store database and both passwords
# are kept, so the tills stay in; --new-passwords makes new ones (every till then needs the new
# store user's password).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
listen="" port=3050 folder=/srv/tezvan admin="" demo=() passwords=() store_user=TEZVAN new_passwords=0
while [[ $# -gt 0 ]]; do
  case $1 in
  --listen) listen=${2:?--listen needs an address}; shift 2 ;;
  --port) port=${2:?--port needs a number}; shift 2 ;;
  --folder) folder=${2:?--folder needs a path}; shift 2 ;;
  --admin-user) admin=${2:?--admin-user needs a name}; shift 2 ;;
  --demo) demo=(--demo); shift ;;
  --password-file) passwords=(--password-file "${2:?--password-file needs a file}"); shift 2 ;;
  --store-user) store_user=${2:?--store-user needs a name}; shift 2 ;;
  --new-passwords) new_passwords=1; shift ;;
  *) echo "unknown option: $1 (see the head of $0)" >&2; exit 2 ;;
  esac
done
if [[ -z $listen ]]; then
  echo "say where the server listens: --listen ADDRESS (this machine's address on the store's network)" >&2
  exit 2
fi
[[ $port =~ ^[0-9]+$ ]] || { echo "--port must be a number" >&2; exit 2; }
[[ $folder == /* ]] || { echo "--folder must be an absolute path" >&2; exit 2; }
if [[ ! $store_user =~ ^[A-Za-z][A-Za-z0-9_]{0,30}$ || ${store_user^^} == SYSDBA ]]; then
  echo "--store-user: a letter, then letters A-Z, digits or _, 31 at most; not SYSDBA" >&2
  exit 2
fi
if [[ $(id -u) -ne 0 ]]; then
  echo "run it as root (sudo): it installs and configures the server" >&2
  exit 1
fi

conf=/etc/firebird/3.0/firebird.conf
secdb=/var/lib/firebird/3.0/system/security3.fdb
secret_dir=/etc/tezvan
secret=$secret_dir/sysdba.password
store_secret=$secret_dir/store-user.password
database=$folder/TezvanPro.gdb
# shellcheck source=SCRIPTDIR/store-secrets.sh
source "$root/scripts/store-secrets.sh"

bash "$root/scripts/install-deps.sh" --server

service_do() {
  if [[ -d /run/systemd/system ]]; then
    systemctl "$1" firebird3.0
  else
    service firebird3.0 "$1"
  fi
}

# The security database is changed by the embedded engine, so the server must not hold it.
service_do stop || true

[[ -f $conf.before-tezvan ]] || cp -p "$conf" "$conf.before-tezvan"
set_conf() {
  if grep -Eq "^#?\s*$1\s*=" "$conf"; then
    sed -i -E "s|^#?\s*$1\s*=.*|$1 = $2|" "$conf"
  else
    echo "$1 = $2" >>"$conf"
  fi
}
set_conf RemoteBindAddress "$listen"
set_conf RemoteServicePort "$port"

install -d -m 0700 -o root -g root "$secret_dir"
had_passwords=0
[[ -s $secret && -s $store_secret ]] && had_passwords=1
# The kept password is set again: a reinstalled server package gets it back.
password=$(keep_password "$secret" "$new_passwords")
echo "create or alter user SYSDBA password '$password' using plugin Srp; commit;" |
  isql-fb -q -user SYSDBA "$secdb" >/dev/null
chown firebird:firebird "$secdb"

install -d -m 0770 -o firebird -g firebird "$folder"
service_do start
for _ in $(seq 1 50); do
  (exec 3<>"/dev/tcp/$listen/$port") 2>/dev/null && break
  sleep 0.2
done
if ! (exec 3<>"/dev/tcp/$listen/$port") 2>/dev/null; then
  echo "the Firebird server does not answer on $listen:$port; see /var/log/firebird/firebird3.0.log" >&2
  exit 1
fi

data_path="$listen/$port:$database"
tool=$(command -v tezvan-db || true)
if [[ -z $tool ]]; then
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$root/build" --target tezvan-db >/dev/null
  tool=$root/build/bin/tezvan-db
fi
if [[ -e $database ]]; then
  echo "The store database is there already and is kept: $database"
  # What a newer program expects, and the store user's rights on it.
  TEZVAN_DB_USER=SYSDBA TEZVAN_DB_PASSWORD=$password "$tool" upgrade "$data_path"
else
  [[ -n $admin ]] || read -r -p "The store's first user name: " admin
  # Created through the server, so the file belongs to the server's user.
  TEZVAN_DB_USER=SYSDBA TEZVAN_DB_PASSWORD=$password "$tool" create "$data_path" --admin-user "$admin" \
    "${demo[@]}" "${passwords[@]}"
fi
# Forced writes: every commit is on the disk before the till is told it landed.
ISC_USER=SYSDBA ISC_PASSWORD=$password gfix -write sync "$data_path"
TEZVAN_DB_PASSWORD=$password make_store_user "$tool" "$data_path" "$store_user" "$store_secret" "$new_passwords"

store_user=${store_user^^}
cat <<EOF

The store's server is ready.
  Data path for every till (main menu, "Veri yolu"):  $data_path
  Database user for every till: $store_user, its password the one in $store_secret
  (readable by root only: sudo cat $store_secret). Put both in each till's settings file
  (~/.config/Tezvan/Tezvan.ini of the user who runs Tezvan):
      [Database]
      User=$store_user
      Password=<the password>
    or in the environment variables TEZVAN_DB_USER and TEZVAN_DB_PASSWORD of that user.
  The administrator's password ($secret) stays on this machine: the tills never need it.
  Open port $port on this machine's firewall for the tills, and only for them.
EOF
if ((new_passwords)); then
  echo "New passwords were made: every till needs the new one of $store_user before it can sell."
elif ((had_passwords)); then
  echo "The passwords of the last run are kept: the tills need no change."
fi
