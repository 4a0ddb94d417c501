#!/usr/bin/env bash
# The desktop install: lays out the tree, passes the desktop's validators,
# and the installed game starts in a fresh per-user folder whose saved games
# survive a newer install.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"
id=invalid.morvask.Morvask
for f in bin/morvask share/morvask/QELVOSK.INI share/morvask/README.TXT share/morvask/CARD_PIC/NP_NOR.JPG \
         "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         share/icons/hicolor/scalable/apps/morvask.svg; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
for size in 16 24 32 48 64 128 256; do
  [ -s "$share/icons/hicolor/${size}x${size}/apps/morvask.png" ] || fail "missing the ${size} pixel icon"
done
pictures=$(find "$share/morvask/CARD_PIC" -name '*.JPG' | wc -l)
[ "$pictures" -gt 2000 ] || fail "only $pictures card pictures installed"
# Nothing a game started from the build tree writes is shipped.
for f in CARDPIC.DAT CHARPIC.DAT SAVELIST.DAT readchek.dat; do
  [ ! -e "$share/morvask/$f" ] || fail "$f is installed"
done

desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >/dev/null

# Starts the installed game until it waits on its first window.
start() {
  local status=0
  XDG_DATA_HOME="$tmp/data" HOME="$tmp/home" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
    timeout 20 "$prefix/bin/morvask" >/dev/null 2>&1 || status=$?
  [ "$status" -eq 124 ] || fail "the installed game ended with status $status"
}
start
user="$tmp/data/morvask"
[ -s "$user/QELVOSK.INI" ] || fail "the per-user folder was not laid out"
[ -s "$user/CARD_PIC/NP_NOR.JPG" ] || fail "the card pictures were not copied"
[ ! -e "$tmp/home/.local/share/morvask" ] || fail "XDG_DATA_HOME was not followed"

# A save, then a newer install that changes a shipped document.
printf 'career' > "$user/SAVE0001.DAT"
printf 'slots' > "$user/SAVELIST.DAT"
printf 'my settings' > "$user/QELVOSK.INI"
cmake --install "$build" --prefix "$prefix" >/dev/null
printf 'a newer readme\r\n' >> "$share/morvask/README.TXT"
start
[ "$(cat "$user/SAVE0001.DAT")" = career ] || fail "the saved game changed"
[ "$(cat "$user/SAVELIST.DAT")" = slots ] || fail "the slot list changed"
[ "$(cat "$user/QELVOSK.INI")" = "my settings" ] || fail "the settings changed"
cmp -s "$user/README.TXT" "$share/morvask/README.TXT" || fail "the newer readme was not copied"
echo "install ok"
