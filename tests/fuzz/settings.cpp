// The settings file: any bytes read as QELVOSK.INI give a music setting and a
// debug mode from the known values.
#include "campaign/settings.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvask;
  fuzz::FuzzGame& f = fuzz::Shared();
  f.Put(campaign::SettingsFileName, fuzz::Bytes(data, size));
  f.game().Session.DebugMode = 0;
  campaign::ReadSettingsFile(f.game());
  int16_t mode = f.game().Session.DebugMode;
  fuzz::Require(mode == 0 || mode == 1 || mode == 2);
  return 0;
}
