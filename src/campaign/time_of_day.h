#pragma once
// The time of day as the clock shows it to the player: hours on the 12-hour
// clock without a leading zero, minutes and seconds, and the AM or PM mark
// ("3:04:05 PM", "12:00:00 AM" at midnight).

#include <string>

namespace morvask::campaign {

std::string TimeOfDayText(double secondsSinceMidnight);

}  // namespace morvask::campaign
