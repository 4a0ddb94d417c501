// The reading record: any bytes read as readchek.dat give three values, and
// writing them back and reading again gives the same three.
#include "campaign/reading_record.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvask;
  fuzz::FuzzGame& f = fuzz::Shared();
  f.Put(campaign::ReadCheckFileName, fuzz::Bytes(data, size));
  campaign::ReadingRecord record = campaign::ReadReadingRecord(f.game());
  fuzz::Require(campaign::WriteReadingRecord(f.game(), record));
  fuzz::Require(campaign::ReadReadingRecord(f.game()) == record);
  return 0;
}
