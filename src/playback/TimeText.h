#pragma once

#include <string>

// A second count as mm:ss from 1 to 3600, as the bare number above 86400, else as hh:mm:ss;
// each part below 10 gets a leading zero (so 3600 reads 60:00 and 86400 reads 24:00:00).
std::string FormatSeconds(int seconds);
