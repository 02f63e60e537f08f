#pragma once
// The files hold 8-bit text. The editor shows it as Windows-1252, with Latin-1 for the five
// bytes that code page leaves undefined, so every byte survives the trip to the screen and back.

#include <optional>
#include <string>
#include <string_view>

namespace mirelle {

// The character a stored byte stands for.
char32_t codepointOfByte(unsigned char byte);

// The byte that stores a character, or nullopt when the files cannot hold it.
std::optional<unsigned char> byteOfCodepoint(char32_t cp);

// Stored bytes as UTF-8 for display.
std::string bytesToUtf8(std::string_view bytes);

// One stored byte as UTF-8, appended.
void appendByteAsUtf8(std::string& out, unsigned char byte);

// Typed UTF-8 as stored bytes; nullopt when a character cannot be held or the UTF-8 is invalid.
std::optional<std::string> utf8ToBytes(std::string_view utf8);

// A stored text between double quotes for a line of a report: control bytes show as "?".
std::string quotedOnOneLine(std::string_view bytes);

} // namespace mirelle
