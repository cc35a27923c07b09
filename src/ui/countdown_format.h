#pragma once
// Seconds shown as a clock: "hh:mm:ss" (hours of the day) or "mm:ss", each part two digits.
#include <string>

namespace Lumora::CountdownFormat {
std::string HoursMinutesSeconds(int seconds);
std::string HoursMinutes(int seconds);
std::string MinutesSeconds(int seconds);
}  // namespace Lumora::CountdownFormat
