#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run.
# Skips whatever is already installed, so it is cheap to run every time.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache
  qt6-base-dev qt6-multimedia-dev libqt6svg6
  # Qt Multimedia plays the music through GStreamer: its base and good
  # plugins read, decode (mpg123) and play MP3 files (PulseAudio and
  # PipeWire desktops); the ALSA plugin plays on machines with ALSA alone.
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-alsa
  desktop-file-utils appstream  # check the desktop entry and the software-centre entry
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core
  libfontconfig-dev  # the game loads the font configuration itself (src/qt/font_setup.h)
  lame  # encodes the music that tools/make_music.sh renders
  clang libclang-rt-14-dev  # the fuzz targets of tests/fuzz and their runtime (scripts/fuzz.sh)
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
