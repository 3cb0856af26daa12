#!/usr/bin/env bash
# Installs the game into a new prefix and starts it from there, with no display and far from the build: it must find
# its assets through its own place, draw its first screen, serve its remote configuration from them through its own
# service host, and quit in order. Also checks what the desktop's menus need.
# Usage: InstalledGame.sh CMAKE BUILD_FOLDER
set -euo pipefail
cmake=$1
build=$2
scratch=$(mktemp -d)
game=
trap '[[ -n $game ]] && kill "$game" 2> /dev/null; rm -rf "$scratch"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# A player's own prefix, where the data folder is a neighbour of the installed assets.
home=$scratch/home
prefix=$home/.local
"$cmake" --install "$build" --prefix "$prefix" > /dev/null

for file in bin/velmora bin/velmora-host share/games/velmora/assets/DefaultAsset.tgz share/applications/velmora.desktop \
    share/icons/hicolor/256x256/apps/velmora.png share/icons/hicolor/scalable/apps/velmora.svg; do
    [[ -s $prefix/$file ]] || fail "$file is not installed"
done
entry=$prefix/share/applications/velmora.desktop
grep -qx 'Exec=velmora' "$entry" && grep -qx 'Icon=velmora' "$entry" || fail "the desktop entry names another program or icon"
[[ $(head -c 4 "$prefix/share/icons/hicolor/256x256/apps/velmora.png" | tail -c 3) == PNG ]] || fail "the icon is not a PNG"

version=$("$prefix/bin/velmora" --version)
[[ $version == "Velmora "[0-9]* ]] || fail "--version printed \"$version\""

# Nothing of the user's or of the build may stand in: a home of its own, and a working folder elsewhere.
export HOME=$home XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_STATE_HOME=
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
printf '[adverts]\nnetwork = "none"\n' > "$scratch/settings.toml"
log=$scratch/log
: > "$log"
cd "$scratch"
"$prefix/bin/velmora" --settings "$scratch/settings.toml" --size 270x480 2> "$log" &
game=$!
started() { grep -q 'The first picture is on the screen' "$log" && grep -q 'Remote data loaded and ready' "$log"; }
for ((tick = 0; tick < 600; ++tick)); do
    started && break
    kill -0 "$game" 2> /dev/null || break
    sleep 0.1
done
started || { cat "$log" >&2; fail "the installed game did not show its first screen with its remote configuration"; }
sleep 0.5
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || { cat "$log" >&2; fail "the installed game ended with $status when told to quit"; }
if grep -E '^[0-9:.]+ E ' "$log" > /dev/null; then
    cat "$log" >&2
    fail "the installed game logged an error"
fi
[[ -f $prefix/share/velmora/preferences.db ]] || fail "the game kept its progress elsewhere than in its data folder"
echo "The game installed into a prefix of its own runs from there"
