/*
 * Checks the text, number, byte and path helpers, then the range of the random numbers. The first
 * test brings results of different types into one table as text, mostly through show, and a single
 * loop compares them and names the failing expression. The second counts the values drawn from a
 * seeded generator.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace platform;

template <class Number> std::string show(Number value) {
    std::ostringstream out;
    out << +value; // bytes as numbers, not characters
    return out.str();
}
// The quotes make an empty result visible; the path rows expect them too.
std::string show(std::string_view value) {
    return "'" + std::string(value) + "'";
}

struct TextCase {
    const char* expression;
    std::string actual;
    std::string expected;
};

TEST(TextTest, HelpersGiveWhatTheirCallersRelyOn) {
    // Lowered before the table is built, because the table copies the text. Only the ASCII letters
    // change; the bytes of the Chinese characters stay.
    std::string lowered = "Ab.MP3 顺序Z";
    CharLowerA(lowered);

    // Lengths and positions count bytes: 顺序 is two characters of three bytes, so 6. The last slash
    // of a/b/c is at 4, counted from 1, which leaves 0 for not found. 1e20 is held at INT_MAX, and
    // so is INT_MIN / -1, whose true result 2147483648 does not fit an int; dividing by zero gives
    // 0. intDivide cuts toward zero (-7 / 2 is -3), while floorToInt goes down (-0.5 is -1).
    const std::vector<TextCase> cases = {
        {"toNumber(\"\")", show(toNumber("")), "0"},
        {"toNumber(\"70.9\")", show(toNumber("70.9")), "70.9"},
        {"toNumber(\"12abc\")", show(toNumber("12abc")), "12"},
        {"toNumber(\" 5\")", show(toNumber(" 5")), "5"},
        {"toNumber(\"-3.5\")", show(toNumber("-3.5")), "-3.5"},
        {"toNumber(\".5\")", show(toNumber(".5")), "0.5"},
        {"toNumber(\"abc\")", show(toNumber("abc")), "0"},
        {"toNumber(\"nan\")", show(toNumber("nan")), "0"},
        {"toNumber(\"inf\")", show(toNumber("inf")), "0"},
        {"truncateToInt(70.9)", show(truncateToInt(70.9)), "70"},
        {"truncateToInt(-2.5)", show(truncateToInt(-2.5)), "-2"},
        {"truncateToInt(1e20)", show(truncateToInt(1e20)), show(INT_MAX)},
        {"truncateToInt(toNumber(\"1e999\"))", show(truncateToInt(toNumber("1e999"))), "0"},
        {"toText(-42)", toText(-42), "-42"},
        {"toText(3000000000)", toText(3000000000LL), "3000000000"},
        {"textLength(\"顺序\")", show(textLength("顺序")), "6"},
        {"textLeft(\"abcdef\", 2)", textLeft("abcdef", 2), "ab"},
        {"textLeft(\"ab\", 5)", textLeft("ab", 5), "ab"},
        {"textLeft(\"ab\", -1)", textLeft("ab", -1), ""},
        {"textRight(\"abcdef\", 4)", textRight("abcdef", 4), "cdef"},
        {"textRight(\"ab\", 5)", textRight("ab", 5), "ab"},
        {"findTextReverse(\"a/b/c\", \"/\")", show(findTextReverse("a/b/c", "/")), "4"},
        {"findTextReverse(\"abc\", \"/\")", show(findTextReverse("abc", "/")), "0"},
        {"rgb(1, 2, 3)", show(rgb(1, 2, 3)), show(1 + 256 * 2 + 65536 * 3)},
        {"floorToInt(-0.5)", show(floorToInt(-0.5)), "-1"},
        {"floorToInt(2.9)", show(floorToInt(2.9)), "2"},
        {"intDivide(-7, 2)", show(intDivide(-7, 2)), "-3"},
        {"intDivide(7, 0)", show(intDivide(7, 0)), "0"},
        {"intDivide(INT_MIN, -1)", show(intDivide(INT_MIN, -1)), show(INT_MAX)},
        {"intToBytes(0x04030201)[0]", show(intToBytes(0x04030201)[0]), "1"},
        {"intToBytes(0x04030201)[3]", show(intToBytes(0x04030201)[3]), "4"},
        {"bytesToInt(intToBytes(0xDEADBEEF))", show(bytesToInt(intToBytes(0xDEADBEEF))),
         show(0xDEADBEEFLL)},
        {"CharLowerA", lowered, "ab.mp3 顺序z"},
        {"PathFindFileNameA(\"/m/a.mp3\")", show(PathFindFileNameA("/m/a.mp3")), "'a.mp3'"},
        {"PathFindFileNameA(\"a.mp3\")", show(PathFindFileNameA("a.mp3")), "'a.mp3'"},
        {"PathFindFileNameA(\"/m/\")", show(PathFindFileNameA("/m/")), "''"},
        {"PathFindExtensionA(\"/m/a.b.JPG\")", show(PathFindExtensionA("/m/a.b.JPG")), "'.JPG'"},
        {"PathFindExtensionA(\"/m.d/a\")", show(PathFindExtensionA("/m.d/a")), "''"},
        {"PathFindExtensionA(\"a.\")", show(PathFindExtensionA("a.")), "'.'"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.expression;
}

TEST(TextTest, RandomIntReachesBothEndsAndNothingBeyond) {
    Random random;
    // The fixed seed repeats the same draws on each run, so the counts below do not vary by
    // chance.
    random.seedRandom(7);
    std::vector<int> seen(3);
    for (int i = 0; i < 300; ++i) {
        const int value = random.randomInt(1, 3);
        // ASSERT ends the test here, because a value outside 1 to 3 would index outside seen.
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 3);
        ++seen[value - 1];
    }
    for (int count : seen)
        EXPECT_GT(count, 0);
    // A range of a single value is valid and gives that value.
    EXPECT_EQ(random.randomInt(5, 5), 5);
}

} // namespace
