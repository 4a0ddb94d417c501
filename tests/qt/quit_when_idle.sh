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
#               the real media backend where the machine has sound.
# Usage: quit_when_idle.sh PROGRAM_DIR [title|first-start|new-game]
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
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac
if [ "$mode" != first-start ]; then
  # Past the first start: the picture index files say there are no pictures.
  { printf '0\r\n'; for _ in $(seq 1434); do printf '0\r\n'; done; } > "$dir/CARDPIC.DAT"
  { printf '0\r\n'; for _ in $(seq 64); do printf '0\r\n'; done; } > "$dir/CHARPIC.DAT"
fi
start=$(date +%s)
status=0
timeout "$limit" "$dir/morvask" || status=$?
echo "$mode: status $status after $(( $(date +%s) - start )) s"
exit "$status"
