// The day of the daily run: a UTC date as a day number (days since 1970-01-01), its text, and the
// track seed every player shares that day.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The days the daily run knows: 2000-01-01 to 9999-12-31.
inline constexpr int kFirstDay = 10957;
inline constexpr int kLastDay = 2932896;

// "YYYY-MM-DD", a real date in the range above; false for anything else.
bool parseDate(std::string_view text, int& day);
std::string dateText(int day);
// The UTC day of a moment in seconds since 1970-01-01, kept within the range above.
int utcDay(int64_t unixSeconds);
uint64_t dailySeed(int day);
