/*
 * Writes a number of seconds as a 12-hour clock text; zero, negative and non-finite input gives
 * midnight, and 86400 wraps round to it.
 */
#include "campaign/time_of_day.h"

#include <cmath>
#include <cstdio>

namespace morvask::campaign {

std::string TimeOfDayText(double secondsSinceMidnight) {
  long total = 0;
  if (std::isfinite(secondsSinceMidnight) && secondsSinceMidnight > 0)
    total = static_cast<long>(std::floor(secondsSinceMidnight)) % 86400;
  int hours = static_cast<int>(total / 3600);
  int minutes = static_cast<int>(total / 60 % 60);
  int seconds = static_cast<int>(total % 60);
  const char* mark = hours < 12 ? "AM" : "PM";
  // Hours 0 and 12 both leave 0 and are shown as 12.
  int shown = hours % 12 == 0 ? 12 : hours % 12;
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d:%02d %s", shown, minutes, seconds, mark);
  return text;
}

}  // namespace morvask::campaign
