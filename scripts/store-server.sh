#!/usr/bin/env bash
# Sets this machine up as the Firebird server of a store with several tills:
#   sudo bash scripts/store-server.sh --listen ADDRESS [--port 3050] [--folder /srv/tezvan]
#                                     [--admin-user NAME] [--demo] [--password-file FILE]
# Installs the Debian Firebird server, lets it listen on ADDRESS:PORT only, gives the database
# user SYSDBA a new generated password (written to /etc/tezvan/sysdba.password, readable by root
# only), creates the store database in FOLDER (owned by the server's user, forced writes on) unless
# it is there already, and prints the data path and the password setting each till needs. The first
# user's and the manager's passwords are asked for on the terminal, or read from FILE (two lines).
# Run it again to change the address or the port; an existing store database is kept.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
listen="" port=3050 folder=/srv/tezvan admin="" demo=() passwords=()
while [[ $# -gt 0 ]]; do
  case $1 in
  --listen) listen=${2:?--listen needs an address}; shift 2 ;;
  --port) port=${2:?--port needs a number}; shift 2 ;;
  --folder) folder=${2:?--folder needs a path}; shift 2 ;;
  --admin-user) admin=${2:?--admin-user needs a name}; shift 2 ;;
  --demo) demo=(--demo); shift ;;
  --password-file) passwords=(--password-file "${2:?--password-file needs a file}"); shift 2 ;;
  *) echo "unknown option: $1 (see the head of $0)" >&2; exit 2 ;;
  esac
done
if [[ -z $listen ]]; then
  echo "say where the server listens: --listen ADDRESS (this machine's address on the store's network)" >&2
  exit 2
fi
[[ $port =~ ^[0-9]+$ ]] || { echo "--port must be a number" >&2; exit 2; }
[[ $folder == /* ]] || { echo "--folder must be an absolute path" >&2; exit 2; }
if [[ $(id -u) -ne 0 ]]; then
  echo "run it as root (sudo): it installs and configures the server" >&2
  exit 1
fi

conf=/etc/firebird/3.0/firebird.conf
secdb=/var/lib/firebird/3.0/system/security3.fdb
secret_dir=/etc/tezvan
secret=$secret_dir/sysdba.password
database=$folder/TezvanPro.gdb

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
password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
(umask 077 && printf '%s\n' "$password" >"$secret")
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
if [[ -e $database ]]; then
  echo "The store database is there already and is kept: $database"
else
  tool=$(command -v tezvan-db || true)
  if [[ -z $tool ]]; then
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$root/build" --target tezvan-db >/dev/null
    tool=$root/build/bin/tezvan-db
  fi
  [[ -n $admin ]] || read -r -p "The store's first user name: " admin
  # Created through the server, so the file belongs to the server's user.
  TEZVAN_DB_PASSWORD=$password "$tool" create "$data_path" --admin-user "$admin" "${demo[@]}" "${passwords[@]}"
fi
# Forced writes: every commit is on the disk before the till is told it landed.
ISC_USER=SYSDBA ISC_PASSWORD=$password gfix -write sync "$data_path"

cat <<EOF

The store's server is ready.
  Data path for every till (main menu, "Veri yolu"):  $data_path
  Database password for every till: the one in $secret (readable by root only).
    Put it in each till's settings file (~/.config/Tezvan/Tezvan.ini):
      [Database]
      Password=<the password>
    or in the environment variable TEZVAN_DB_PASSWORD of the user who runs Tezvan.
  Open port $port on this machine's firewall for the tills, and only for them.
EOF
