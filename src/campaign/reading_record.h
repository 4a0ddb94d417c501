#pragma once
// The reading record readchek.dat: which of the three documents README.TXT,
// HISTORY.TXT and QELPCFAQ.TXT were read, and for which revision. Twelve
// bytes: three signed 32-bit little-endian numbers, one per document, each
// the revision it was read for (20041025 this one) or 0 when not read.

#include <array>
#include <cstdint>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::campaign {

inline constexpr const char* ReadCheckFileName = "readchek.dat";

using ReadingRecord = std::array<int32_t, 3>;  // README, HISTORY, FAQ

// The record's three values; a missing or short record reads as unread
// documents (zeros).
ReadingRecord ReadReadingRecord(Game& g);
// A record that cannot be written says so and is held for the run
// (WriteOwnFile), so the documents read still count until the program ends.
bool WriteReadingRecord(Game& g, const ReadingRecord& record);

// The gate's notice for the first unread document (0 README, 1 HISTORY,
// 2 FAQ): five minutes for a returning reader, ten otherwise.
std::string ReadingGateNotice(int document, bool returningReader);

}  // namespace morvask::campaign
