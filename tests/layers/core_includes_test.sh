#!/usr/bin/env bash
# The duel core is the base the duel rooms build on: it calls the rules above
# it only through core/duel_services.h, so it must include nothing of theirs.
# Usage: core_includes_test.sh SOURCE_DIR
set -euo pipefail
if grep -rnE '#include "(duel|campaign|collection)/' "$1/src/core"; then
  echo "src/core includes a room above it (above); call it through core/duel_services.h instead" >&2
  exit 1
fi
echo "src/core includes nothing from duel/, campaign/ or collection/"
