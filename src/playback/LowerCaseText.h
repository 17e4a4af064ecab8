#pragma once

#include <string>

// Lower-cases the text in place, by the code page's mapping, and returns a copy of the result.
std::string LowerCaseText(std::string& text);
