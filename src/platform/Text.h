#pragma once

#include "platform/Types.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace platform {

// Texts are UTF-8; the counting operations count bytes, the same unit for all of them.
std::string toText(long long number);
double toNumber(std::string_view text); // the leading decimal number; "" and junk give 0
int truncateToInt(double value);        // toward zero, clamped to int; NaN gives 0
int textLength(std::string_view text);
std::string textLeft(std::string_view text, int count);
std::string textRight(std::string_view text, int count);
int findTextReverse(std::string_view text, std::string_view part); // 1-based; 0 when absent

Colour rgb(int r, int g, int b); // r + 256 g + 65536 b

int floorToInt(double value);             // clamped like truncateToInt
int intDivide(int dividend, int divisor); // truncated quotient; 0 for a divisor of 0
std::array<std::uint8_t, 4> intToBytes(std::uint32_t value); // low byte first
std::uint32_t bytesToInt(const std::array<std::uint8_t, 4>& bytes);

// Lower-cases ASCII letters in place (the Win32 CharLowerA on this platform's code page).
void CharLowerA(std::string& text);

// Path parts: after the last separator, and the extension from the last dot of the file name.
std::string_view PathFindFileNameA(std::string_view path);
std::string_view PathFindExtensionA(std::string_view path); // "" when there is none

// The program's one random generator.
class Random {
  public:
    void seedRandom(std::uint32_t seed) { engine_.seed(seed); }
    int randomInt(int low, int high); // both ends reachable

  private:
    std::mt19937 engine_{std::random_device{}()};
};

} // namespace platform
