#include "duel/battle/battle_helpers.h"

#include <cctype>

#include "base/numbers.h"
#include "core/activation_locks.h"

namespace morvask::duel {

namespace {

std::string Lower(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

bool ContainsNoCase(const std::string& text, const std::string& part) {
  return Lower(text).find(Lower(part)) != std::string::npos;
}

bool EqualNoCase(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

int16_t HalfRounded(int64_t value) {
  return core::StoreClamped(base::RoundHalfEven(static_cast<double>(value) / 2.0));
}

bool InForceWithCode(Game& g, int16_t side, int16_t slot, int16_t code) {
  const core::MagicTrapSlot& t = core::MagicTrap(g, side, slot);
  return t.CardNumber > 0 && t.EffectCode == code && core::CheckActivationLocks(g, side, slot);
}

bool FaceUpMagicTrapWithCode(Game& g, int16_t side, int16_t code) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == code) return true;
  }
  return false;
}

}  // namespace morvask::duel
