# Sourced by the scripts that try writers on a server by hand.
#
# start_private_server FOLDER PASSWORD starts a server of its own on the loopback, with its files in FOLDER and SYSDBA
# under PASSWORD, and waits until it listens. It sets $port and $server and leaves FIREBIRD pointing at FOLDER.
start_private_server() {
    local folder=$1 password=$2 engine name
    engine=$(dirname "$(ls -d /usr/lib/*-linux-*/firebird/3.0/plugins | head -1)")
    for name in plugins plugins.conf intl lib firebird.msg; do ln -s "$engine/$name" "$folder/$name"; done
    : >"$folder/databases.conf"
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    printf 'RemoteServicePort = %s\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %s\n' "$port" \
        "$folder/security.fdb" >"$folder/firebird.conf"
    export FIREBIRD=$folder FIREBIRD_LOCK=$folder
    echo "create database '$folder/security.fdb'; create user SYSDBA password '$password'; commit;" \
        | isql-fb -quiet -bail -user SYSDBA >/dev/null
    setsid /usr/sbin/firebird </dev/null >"$folder/server.log" 2>&1 &
    server=$!
    for _ in $(seq 1 100); do
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
        sleep 0.1
    done
    unset FIREBIRD_LOCK
}
