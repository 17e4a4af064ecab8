#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// GBK (read as its superset GB18030) to UTF-8; nothing when the bytes are not valid GBK either.
std::optional<std::string> gbkToUtf8(std::string_view bytes);

// The text of a file that may come from Windows: a UTF-8 byte-order mark is dropped, and each
// line that is not UTF-8 is taken as GBK. Bytes that decode as neither are kept as they are.
std::string decodeFileText(std::string bytes);

} // namespace platform
