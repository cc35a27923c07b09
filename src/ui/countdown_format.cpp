#include "ui/countdown_format.h"

#include <cstdio>

namespace Lumora::CountdownFormat {
namespace {
struct Parts {
  int hours, minutes, seconds;
};
// As a time span's parts: hours of the day, minutes of the hour, seconds of the minute.
Parts Split(int total) {
  if (total < 0) total = 0;
  return {(total / 3600) % 24, (total / 60) % 60, total % 60};
}
std::string Two(int a, int b) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", a, b);
  return text;
}
std::string Three(int a, int b, int c) {
  char text[24];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", a, b, c);
  return text;
}
}  // namespace

std::string HoursMinutesSeconds(int seconds) {
  const Parts p = Split(seconds);
  return Three(p.hours, p.minutes, p.seconds);
}
std::string HoursMinutes(int seconds) {
  const Parts p = Split(seconds);
  return Two(p.hours, p.minutes);
}
std::string MinutesSeconds(int seconds) {
  const Parts p = Split(seconds);
  return Two(p.minutes, p.seconds);
}

}  // namespace Lumora::CountdownFormat
