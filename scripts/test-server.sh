#!/usr/bin/env bash
# Starts and stops a Firebird server that listens on 127.0.0.1:3050 only, for
# the tests that go through a server. Needs root (it runs the server as user
# firebird). Usage:
#   test-server.sh start STATE_DIR   -> writes STATE_DIR/env (TEZVAN_TEST_SERVER, TEZVAN_TEST_PASSWORD)
#   test-server.sh stop STATE_DIR
set -euo pipefail
cmd=${1:?start or stop}
state=${2:?state folder}
conf=/etc/firebird/3.0/firebird.conf
secdb=/var/lib/firebird/3.0/system/security3.fdb

case $cmd in
start)
  mkdir -p "$state"
  # Loopback only.
  sed -i -E 's/^#?\s*RemoteBindAddress\s*=.*/RemoteBindAddress = 127.0.0.1/' "$conf"
  grep -q '^RemoteBindAddress = 127.0.0.1' "$conf" || echo 'RemoteBindAddress = 127.0.0.1' >>"$conf"
  password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 16)
  # The security database is opened directly (embedded) to set the password.
  echo "create or alter user SYSDBA password '$password' using plugin Srp; commit;" |
    isql-fb -q -user SYSDBA "$secdb" >/dev/null
  chown firebird:firebird "$secdb"
  lock="$state/lock"
  mkdir -p "$lock"
  chown firebird:firebird "$state" "$lock"
  setsid runuser -u firebird -- env FIREBIRD_LOCK="$lock" /usr/sbin/firebird \
    >"$state/server.log" 2>&1 </dev/null &
  echo $! >"$state/pid"
  for _ in $(seq 1 50); do
    if (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; then
      printf 'export TEZVAN_TEST_SERVER=127.0.0.1/3050\nexport TEZVAN_TEST_PASSWORD=%s\n' "$password" >"$state/env"
      chmod 600 "$state/env"
      echo "Firebird server on 127.0.0.1:3050 (pid $(cat "$state/pid"))"
      exit 0
    fi
    sleep 0.2
  done
  echo "the Firebird server did not answer on 127.0.0.1:3050" >&2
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
