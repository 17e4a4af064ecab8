/*
 * Leaves the lower-casing to the platform layer's CharLowerA.
 */
#include "playback/LowerCaseText.h"

#include "platform/Text.h"

std::string LowerCaseText(std::string& text) {
    platform::CharLowerA(text);
    return text;
}
