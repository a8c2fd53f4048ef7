# Starts a Firebird server of its own on the loopback, for the trials by hand. Source it after setting `work` (an
# empty folder that the caller removes) and `password`; it sets `port` and `server` (the server's process, which the
# caller kills).
engine=$(dirname "$(ls -d /usr/lib/*-linux-*/firebird/3.0/plugins | head -1)")
for name in plugins plugins.conf intl lib firebird.msg; do ln -s "$engine/$name" "$work/$name"; done
: >"$work/databases.conf"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
printf 'RemoteServicePort = %s\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %s\n' "$port" "$work/security.fdb" \
    >"$work/firebird.conf"
export FIREBIRD=$work FIREBIRD_LOCK=$work
echo "create database '$work/security.fdb'; create user SYSDBA password '$password'; commit;" \
    | isql-fb -quiet -bail -user SYSDBA >/dev/null
setsid /usr/sbin/firebird </dev/null >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 1 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done
unset FIREBIRD_LOCK
