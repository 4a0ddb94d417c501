#!/usr/bin/env bash
# The soak test: a few hundred seeded duels, half with the debug test decks
# and half with random decks, every invariant checked after every action.
# Usage: soak.sh MORVASK_SIM [DUELS] [THREADS]
set -euo pipefail
sim="$1"
duels="${2:-600}"
threads="${3:-4}"
exec "$sim" --seed 1 --duels "$duels" --threads "$threads" --decks mixed
