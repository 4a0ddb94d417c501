// The restricted list: any text gives at most the list's number of rows.
#include "collection/deck_rules.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvask;
  std::vector<collection::LimitEntry> rows = collection::ParseRestrictedList(std::string(fuzz::Bytes(data, size)));
  fuzz::Require(rows.size() <= collection::RestrictedListMaxRows);
  return 0;
}
