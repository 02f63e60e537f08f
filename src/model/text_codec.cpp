/*
 * Converts between the 8-bit text of the files and UTF-8, and escapes text for messages. Both
 * directions share one table for bytes 0x80 to 0x9F, while the other bytes equal their code
 * points, so a byte turned into UTF-8 comes back as the same byte. Escaping walks the text one
 * character at a time, either as stored bytes or as UTF-8 sequences, and uses the same byte
 * mapping to decide what is a control character.
 */
#include "text_codec.h"

#include <algorithm>
#include <array>

namespace mirelle {

namespace {

// Windows-1252 for 0x80..0x9F; 0 marks the bytes it leaves undefined (kept as Latin-1).
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Three bytes are enough here, since the largest code point a byte maps to is 0x2122. For example,
// 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

char32_t codepointOfByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        const char32_t cp = HighControls[byte - 0x80];
        // Byte 0x80 gives 0x20AC, but 0x81 has a 0 in the table and stays 0x81.
        return cp != 0 ? cp : byte;
    }
    return byte;
}

std::optional<unsigned char> byteOfCodepoint(char32_t cp) {
    // Code points 0x80 to 0x9F must go through the table instead: U+0081 is held as byte 0x81, but
    // U+0080 has no byte, because 0x80 already stands for U+20AC.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (unsigned i = 0; i < HighControls.size(); ++i) {
        const char32_t mapped = HighControls[i];
        if (mapped == cp || (mapped == 0 && cp == 0x80 + i))
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string bytesToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes)
        appendByteAsUtf8(out, static_cast<unsigned char>(c));
    return out;
}

void appendByteAsUtf8(std::string& out, unsigned char byte) {
    appendUtf8(out, codepointOfByte(byte));
}

std::optional<std::string> utf8ToBytes(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        int extra = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0F;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07;
            extra = 3;
        } else {
            return std::nullopt;
        }
        // The last continuation byte sits at i + extra, so that index must lie inside the text
        // before the loop below reads it.
        if (i + static_cast<std::size_t>(extra) >= utf8.size() && extra > 0)
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC,
            // which is stored as byte 0x80.
            cp = (cp << 6) | (cont & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
        const auto byte = byteOfCodepoint(cp);
        // One character without a byte fails the whole text, so a caller never gets a shortened
        // result.
        if (!byte)
            return std::nullopt;
        out.push_back(static_cast<char>(*byte));
    }
    return out;
}

namespace {

// Takes a code point, not a stored byte: byte 0x80 is shown as U+20AC and is no control, while
// byte 0x81 stays U+0081 and is one.
bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

// The length of the valid UTF-8 sequence at the start of s that encodes cp; 0 when there is
// none (a stray byte, a cut, an overlong form, a surrogate or beyond U+10FFFF).
std::size_t utf8Sequence(std::string_view s, char32_t& cp) {
    // The caller must pass at least one byte, as the first is read unchecked.
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t n = lead < 0x80             ? 1
                    : (lead & 0xE0) == 0xC0 ? 2
                    : (lead & 0xF0) == 0xE0 ? 3
                    : (lead & 0xF8) == 0xF0 ? 4
                                            : 0;
    if (n == 0 || n > s.size())
        return 0;
    // The shift leaves just the payload bits of the lead byte: mask 0x1F for two bytes, 0x0F for
    // three, 0x07 for four.
    cp = n == 1 ? lead : lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto cont = static_cast<unsigned char>(s[k]);
        if ((cont & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (cont & 0x3F);
    }
    // Indexed by length, the smallest code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, and is refused as overlong.
    static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < Least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

void appendEscaped(std::string& out, std::string_view bytes) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        // Without the unsigned cast, a byte from 0x80 up could give a negative index into Hex.
        const auto b = static_cast<unsigned char>(c);
        out += "\\x";
        out += Hex[b >> 4];
        out += Hex[b & 15];
    }
}

} // namespace

std::string escapedForMessage(std::string_view text, TextBytes bytes) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        std::size_t n = 1;
        bool escape = false;
        if (bytes == TextBytes::Stored) {
            escape = isControl(codepointOfByte(static_cast<unsigned char>(text[i])));
        } else {
            n = utf8Sequence(text.substr(i), cp);
            escape = n == 0 || isControl(cp);
            // An invalid sequence counts as one byte, so the loop moves on and the next byte is
            // tested afresh. A valid control keeps its full length: U+0085 comes out as \xC2\x85.
            n = std::max<std::size_t>(n, 1);
        }
        if (escape)
            appendEscaped(out, text.substr(i, n));
        else
            out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string quotedOnOneLine(std::string_view bytes) {
    // Stored has to be named, since the default reading is UTF-8 and would escape a lone accented
    // byte such as 0xE9.
    return "\"" + escapedForMessage(bytes, TextBytes::Stored) + "\"";
}

} // namespace mirelle
