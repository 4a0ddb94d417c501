#!/usr/bin/env bash
# The rule rooms of the duel open its dialogs one way, through the services
# of core/duel_services.h (ShowDuelDialog): a window shown from the rules by
# hand would bypass what the screen room does around it.
# Usage: rule_rooms_windows_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if grep -rn 'forms::Show(' src/duel/effects src/duel/removal src/duel/battle src/duel/reactions src/core; then
  echo "a rule room shows a window itself (above); open it with g.Services.ShowDuelDialog instead" >&2
  exit 1
fi
echo "the rule rooms show no window themselves"
