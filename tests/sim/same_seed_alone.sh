#!/usr/bin/env bash
# A seed plays the same duel alone as inside a run of other duels: nothing a
# duel leaves behind (files in the program folder, caches, the clock)
# changes the course of the next one, so `--replay SEED` reproduces what a
# soak found. Debug and random decks, a dozen seeds each.
# Usage: same_seed_alone.sh MORVASK_SIM
set -euo pipefail
sim="$1"
status=0
for decks in debug random; do
  together="$("$sim" --seed 1 --duels 12 --threads 1 --decks "$decks" --each | grep '^seed ')"
  alone=""
  for seed in $(seq 1 12); do
    alone+="$("$sim" --seed "$seed" --duels 1 --threads 1 --decks "$decks" --each | grep '^seed ')"$'\n'
  done
  if ! diff <(echo "$together" | sort) <(printf '%s' "$alone" | sort); then
    echo "$decks decks: the duels inside one run (<) differ from the same seeds alone (>)"
    status=1
  fi
done
exit "$status"
