#pragma once
// The whole career of the player, saved and loaded as one record.

#include <array>
#include <cstdint>
#include <string>

#include "cards/card_record.h"

namespace morvask::collection {

struct CampaignState {
  // Copies of each card owned, by card number (entry 0 is never a card).
  std::array<int16_t, cards::CardCount + 1> OwnedCount{};
  // How often each card was bought in the password shop, by card number.
  std::array<int16_t, cards::CardCount + 1> PasswordBuyCount{};
};

}  // namespace morvask::collection
