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

// How the bytes of a text for a message are to be read.
enum class TextBytes {
    Utf8,   // file names and paths as the system gives them, the tool's arguments, JSON
    Stored, // the 8-bit texts of a project
};

// A name, path or value made safe for a line of a message, a terminal or a message box: every
// control character (a line break, an escape, any of C0, DEL and C1) stands as \xHH for each
// of its bytes, and so does a byte that is not valid UTF-8 where UTF-8 is read. Everything else,
// a backslash too, stays as it is, so a text already escaped comes out the same.
std::string escapedForMessage(std::string_view text, TextBytes bytes = TextBytes::Utf8);

// A stored text between double quotes for a line of a report, escaped as above.
std::string quotedOnOneLine(std::string_view bytes);

} // namespace mirelle
