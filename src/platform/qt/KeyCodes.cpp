/*
 * Translates Qt keys and modifiers into Windows codes. virtualKeyCode() goes from the special to
 * the general: number pad, letters and digits, function keys, the asterisk, then the table.
 * KeyInput uses both functions for its key events, and MouseInput takes the modifier state for
 * mouse events.
 */
#include "platform/qt/KeyCodes.h"

#include <array>
#include <utility>

namespace platform::qt {

namespace {

// Keys whose Qt code differs from the Windows one. Shifted symbols of a US keyboard map to
// the key that carries them, as Windows reports the key and not the character.
constexpr std::array<std::pair<int, int>, 58> kKeyTable{{
    {Qt::Key_Backspace, 8},      {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},
    {Qt::Key_Return, 13},        {Qt::Key_Enter, 13},       {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},       {Qt::Key_Alt, 18},         {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},      {Qt::Key_Escape, 27},      {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},        {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},          {Qt::Key_Left, 37},        {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},         {Qt::Key_Down, 40},        {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},        {Qt::Key_Delete, 46},      {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},          {Qt::Key_NumLock, 144},    {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},    {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},         {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},      {Qt::Key_Slash, 191},      {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},    {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},    {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},     {Qt::Key_Exclam, '1'},     {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},   {Qt::Key_Dollar, '4'},     {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},  {Qt::Key_Ampersand, '7'},  {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
}};

// The number pad has codes of its own on Windows.
int keypadCode(int key) {
    // The digit codes are consecutive in Qt and on Windows: 7 on the pad gives 96 + 7 = 103.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return 110;
    case Qt::Key_Slash:
        return 111;
    case Qt::Key_Enter:
        return 13;
    default:
        // Sends the caller on to the general lookup: Home on the pad, with Num Lock off, gets 36
        // from the table like the other Home key.
        return -1;
    }
}

} // namespace

int virtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    // Must come before the digit test, as Qt gives both 5 keys the same code: the pad's 5 is 101,
    // the other one 53.
    if (event.modifiers() & Qt::KeypadModifier) {
        if (const int code = keypadCode(key); code >= 0)
            return code;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key; // Qt and Windows share the ASCII codes of letters and digits
    // F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    // The pad's asterisk has already returned 106, so this is the one above the 8 on a US
    // keyboard.
    if (key == Qt::Key_Asterisk)
        return '8';
    for (const auto& [qtKey, code] : kKeyTable) {
        if (qtKey == key)
            return code;
    }
    return 0;
}

// Shift with Alt gives 1 + 4 = 5; other modifiers, such as Meta or the keypad flag, leave no
// trace.
int modifierState(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= 1;
    if (modifiers & Qt::ControlModifier)
        state |= 2;
    if (modifiers & Qt::AltModifier)
        state |= 4;
    return state;
}

} // namespace platform::qt
