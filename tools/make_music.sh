#!/usr/bin/env bash
# Renders the game's music with make_music and encodes each track as a small
# MP3 (mono, 16 kbit/s) into assets/MUS_DAT. Needs lame (scripts/setup.sh).
#   tools/make_music.sh BUILD_FOLDER
set -euo pipefail
build="${1:?usage: make_music.sh BUILD_FOLDER}"
here="$(cd "$(dirname "$0")/.." && pwd)"
cmake --build "$build" --target make_music
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/host/make_music" "$work"
for wav in "$work"/*.wav; do
  name="$(basename "$wav" .wav)"
  lame --quiet -m m -b 16 --resample 11.025 "$wav" "$here/assets/MUS_DAT/$name.MP3"
done
