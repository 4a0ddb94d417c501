#!/usr/bin/env bash
# The measuring switch (docs/performance.md): the game, started for real in a
# program folder of its own past its first start, quits by itself once its
# title screen waits idle.
# Usage: quit_when_idle.sh PROGRAM_DIR
set -euo pipefail
from="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
for f in "$from"/*; do
  case "$(basename "$f")" in
    morvask | libmorvask_music.so | CARD_PIC | CHAR_DAT | CHAR_PIC | MUS_DAT | *.TXT | *.INI)
      cp -al "$f" "$dir/" 2>/dev/null || cp -a "$f" "$dir/" ;;
  esac
done
export MORVASK_QUIT_WHEN_IDLE=1
# Past the first start: the picture index files say there are no pictures.
{ printf '0\r\n'; for _ in $(seq 1434); do printf '0\r\n'; done; } > "$dir/CARDPIC.DAT"
{ printf '0\r\n'; for _ in $(seq 64); do printf '0\r\n'; done; } > "$dir/CHARPIC.DAT"
timeout 60 "$dir/morvask"
