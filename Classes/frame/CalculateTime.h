#pragma once
/// The text every countdown shows: hours, minutes and seconds, each of two digits at least.

#include <string>

/// "hh:mm:ss" of a count of seconds; a count below 0 reads as 0, and the hours run past 99.
std::string calculateTime(int seconds);
