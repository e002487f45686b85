#!/usr/bin/env bash
# Starts and stops a Firebird server for the tests that go through a server. It listens on
# 127.0.0.1 only and runs from a root folder of its own below STATE_DIR (configuration,
# security database, lock files), so the system's Firebird files stay as they are and a
# server the machine runs itself is left alone. Needs root (it runs the server as user
# firebird). Usage:
#   test-server.sh start STATE_DIR   -> writes STATE_DIR/env (TEZVAN_TEST_SERVER, TEZVAN_TEST_PASSWORD)
#   test-server.sh stop STATE_DIR
# TEZVAN_TEST_PORT chooses another port than 3050.
set -euo pipefail
cmd=${1:?start or stop}
state=${2:?state folder}
port=${TEZVAN_TEST_PORT:-3050}
fbroot=/usr/lib/x86_64-linux-gnu/firebird/3.0
[[ -d $fbroot ]] || fbroot=$(dirname "$(readlink -f /usr/sbin/firebird)")/../lib/firebird/3.0
system_secdb=/var/lib/firebird/3.0/system/security3.fdb

port_taken() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }

case $cmd in
start)
  if port_taken; then
    echo "port $port on 127.0.0.1 is already taken; stop what listens there" \
      "(ss -ltnp 'sport = :$port' shows it) or choose another port with TEZVAN_TEST_PORT" >&2
    exit 1
  fi
  if [[ ! -f $system_secdb ]]; then
    echo "no Firebird server installed ($system_secdb is missing): bash scripts/install-deps.sh --server" >&2
    exit 1
  fi
  mkdir -p "$state"
  state=$(cd "$state" && pwd)
  root="$state/root"
  rm -rf "$root"
  mkdir -p "$root" "$state/lock" "$state/tmp"
  # What the server reads below its root folder: our configuration, the installed rest.
  for item in firebird.msg plugins lib UDF plugins.conf fbtrace.conf; do
    [[ -e $fbroot/$item ]] && ln -s "$(readlink -f "$fbroot/$item")" "$root/$item"
  done
  # The character sets are not found through a linked folder: a copy (1 MB).
  cp -rL "$fbroot/intl" "$root/intl"
  cp "$system_secdb" "$state/security3.fdb"
  cat >"$root/firebird.conf" <<EOF
RemoteBindAddress = 127.0.0.1
RemoteServicePort = $port
SecurityDatabase = $state/security3.fdb
TempDirectories = $state/tmp
EOF
  cat >"$root/databases.conf" <<EOF
security.db = $state/security3.fdb
EOF
  password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 16)
  # The private security database is opened directly (embedded) to set the password.
  echo "create or alter user SYSDBA password '$password' using plugin Srp; commit;" |
    FIREBIRD="$root" FIREBIRD_LOCK="$state/lock" isql-fb -q -user SYSDBA "$state/security3.fdb" >/dev/null
  chown -R firebird:firebird "$state/security3.fdb" "$state/lock" "$state/tmp"
  chown firebird:firebird "$state"
  setsid runuser -u firebird -- env FIREBIRD="$root" FIREBIRD_LOCK="$state/lock" /usr/sbin/firebird \
    >"$state/server.log" 2>&1 </dev/null &
  echo $! >"$state/pid"
  for _ in $(seq 1 50); do
    if port_taken; then
      printf 'export TEZVAN_TEST_SERVER=127.0.0.1/%s\nexport TEZVAN_TEST_PASSWORD=%s\n' "$port" "$password" \
        >"$state/env"
      chmod 600 "$state/env"
      echo "Firebird server on 127.0.0.1:$port (pid $(cat "$state/pid"), root $root)"
      exit 0
    fi
    if ! kill -0 "$(cat "$state/pid")" 2>/dev/null; then
      break
    fi
    sleep 0.2
  done
  echo "the Firebird server did not answer on 127.0.0.1:$port" >&2
  cat "$state/server.log" >&2 || true
  exit 1
  ;;
stop)
  if [[ -f $state/pid ]]; then
    pid=$(cat "$state/pid")
    kill -TERM -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 -- "-$pid" 2>/dev/null || true
    rm -f "$state/pid"
  fi
  ;;
*)
  echo "usage: $0 start|stop STATE_DIR" >&2
  exit 2
  ;;
esac
