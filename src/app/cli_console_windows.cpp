#include "cli_console.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace mirelle::cli {

namespace {

std::string utf8Of(const wchar_t* wide) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), size, nullptr, nullptr);
    out.pop_back(); // the terminating zero
    return out;
}

} // namespace

// main()'s argv is in the system's ANSI code page, which cannot hold every file name: the
// words are taken from the wide command line instead.
CommandLine::CommandLine(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide) {
        for (int i = 0; i < count; ++i)
            words_.push_back(utf8Of(wide[i]));
        ::LocalFree(wide);
    } else {
        words_.assign(argv, argv + argc);
    }
    for (std::string& w : words_)
        pointers_.push_back(w.data());
    pointers_.push_back(nullptr);
}

// A text stream would turn "\n" into "\r\n" on the way out and back on the way in, and end
// its input at a Ctrl+Z byte.
void useBinaryStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

} // namespace mirelle::cli
