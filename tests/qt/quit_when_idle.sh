#!/usr/bin/env bash
# The game itself, started for real in a program folder of its own under the
# quit-when-idle switch (docs/performance.md), must end by itself, promptly
# and with status 0:
#   title       past its first start: it quits once its title screen waits;
#   first-start a folder fresh from the build: the "Initialize" box and the
#               picture set-up window of a first start close as the program
#               ends, within seconds;
#   new-game    past the first start and the reading check, with the shipped
#               settings (music on): New Game through the introduction to the
#               map, clicked through the real widgets, music playing through
#               the real media backend where the machine has sound;
#   second-copy while one copy runs at its title, a second one started on
#               the same folder says the game is already running and ends
#               with status 1, writing nothing; once the first copy is
#               killed, a new one starts as usual (no lock is left behind).
#               An unreadable MORVASK.LCK (an older game's lock file) is
#               left alone and changes nothing, nor does its removal while
#               the first copy runs.
#   unlockable-folder
#               a folder the game can write but not read, so not lock (run
#               as another account, which only root can start): the start
#               is refused with status 1 before anything is written.
# Usage: quit_when_idle.sh PROGRAM_DIR [title|first-start|new-game|second-copy|unlockable-folder]
set -euo pipefail
from="$1"
mode="${2:-title}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
for f in "$from"/*; do
  case "$(basename "$f")" in
    morvask | libmorvask_music.so | CARD_PIC | CHAR_DAT | CHAR_PIC | MUS_DAT | *.TXT | *.INI)
      cp -al "$f" "$dir/" 2>/dev/null || cp -a "$f" "$dir/" ;;
  esac
done
export MORVASK_QUIT_WHEN_IDLE=1
limit=60
case "$mode" in
  title) ;;
  first-start) limit=20 ;;
  new-game)
    # The reading record says all three documents were read for this revision.
    printf '\x41\xcd\x31\x01\x41\xcd\x31\x01\x41\xcd\x31\x01' > "$dir/readchek.dat"
    export MORVASK_CLICKS_WHEN_IDLE="TitleForm.NewGameButton;NewGameForm.DialogueBox;NewGameForm.ReferenceBox=Tester;\
NewGameForm.YesButton;NewGameForm.DialogueBox;NewGameForm.NoButton;NewGameForm.DialogueBox;GameMapForm"
    ;;
  second-copy) ;;
  unlockable-folder)
    if [ "$(id -u)" != 0 ]; then
      echo "unlockable-folder: skipped, only root can start the game as another account"
      exit 0
    fi
    ;;
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac
if [ "$mode" != first-start ]; then
  # Past the first start: the picture index files say there are no pictures.
  { printf '0\r\n'; for _ in $(seq 1434); do printf '0\r\n'; done; } > "$dir/CARDPIC.DAT"
  { printf '0\r\n'; for _ in $(seq 64); do printf '0\r\n'; done; } > "$dir/CHARPIC.DAT"
fi
if [ "$mode" = second-copy ]; then
  : > "$dir/MORVASK.LCK"
  chmod 000 "$dir/MORVASK.LCK"
  env -u MORVASK_QUIT_WHEN_IDLE "$dir/morvask" &
  first=$!
  trap 'kill -9 "$first" 2>/dev/null || true; rm -rf "$dir"' EXIT
  # Until the first copy holds the folder (the game locks the folder itself).
  # A loaded machine can take many seconds to start it: wait up to a minute,
  # and say so if it never takes the lock rather than blaming the second copy.
  locked=0
  for _ in $(seq 600); do
    if ! flock -n "$dir" true; then locked=1; break; fi
    sleep 0.1
  done
  if [ "$locked" != 1 ]; then echo "the first copy never locked the folder" >&2; exit 1; fi
  if [ ! -e "$dir/MORVASK.LCK" ] || [ "$(stat -c %a "$dir/MORVASK.LCK")" != 0 ]; then
    echo "the first copy touched MORVASK.LCK" >&2
    exit 1
  fi
  rm "$dir/MORVASK.LCK"
  listing() { find "$dir" -printf '%P %s %T@\n' | sort; }
  before="$(listing)"
  status=0
  timeout 20 "$dir/morvask" || status=$?
  if [ "$status" != 1 ]; then echo "second copy: status $status, expected 1" >&2; exit 1; fi
  if [ "$(listing)" != "$before" ]; then
    echo "second copy changed the folder:" >&2
    diff <(echo "$before") <(listing) >&2 || true
    exit 1
  fi
  kill -9 "$first"
  wait "$first" 2>/dev/null || true
  status=0
  timeout "$limit" "$dir/morvask" || status=$?
  echo "$mode: a later copy ends with status $status"
  exit "$status"
fi
if [ "$mode" = unlockable-folder ]; then
  listing() { find "$dir" -printf '%P %s %T@\n' | sort; }
  before="$(listing)"
  chmod 0333 "$dir"
  status=0
  timeout "$limit" setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent "$dir/morvask" || status=$?
  chmod 0755 "$dir"
  if [ "$status" != 1 ]; then echo "unlockable folder: status $status, expected 1" >&2; exit 1; fi
  if [ "$(listing)" != "$before" ]; then echo "the refused start changed the folder" >&2; exit 1; fi
  echo "$mode: refused with status 1, nothing written"
  exit 0
fi
start=$(date +%s)
status=0
timeout "$limit" "$dir/morvask" || status=$?
echo "$mode: status $status after $(( $(date +%s) - start )) s"
exit "$status"
