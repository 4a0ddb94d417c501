#pragma once
// Every routine of the duel core, for callers that use many of them.

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/card_names.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/duel_end.h"
#include "core/duel_setup.h"
#include "core/duel_state.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/turn_flow.h"
#include "core/zone_searches.h"
#include "core/zones.h"
