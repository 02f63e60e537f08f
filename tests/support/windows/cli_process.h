#pragma once
// Runs mirelle-cli (MIRELLE_CLI_PATH) as a Windows process and captures what it says, or
// starts it in the background to be ended. There is no shell between: the words are quoted
// as the C runtime splits a command line, the streams go to files.

#include "support/cli_result.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace mirelle::testsupport {

inline std::wstring wideOf(const std::string& utf8) {
    if (utf8.empty())
        return {};
    const int n =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

// The word in double quotes, as CommandLineToArgvW and the C runtime read it back: a run of
// backslashes is doubled before a quote, and a quote is escaped.
inline std::wstring commandLineWord(const std::wstring& word) {
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, L'\\');
    return out + L"\"";
}

inline std::wstring cliCommandLine(const std::vector<std::string>& args) {
    std::wstring line = commandLineWord(wideOf(MIRELLE_CLI_PATH));
    for (const std::string& a : args)
        line += L" " + commandLineWord(wideOf(a));
    return line;
}

// A file the child writes its stream to (or reads it from), inherited by it.
inline HANDLE inheritedFile(const std::string& path, bool forWriting) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    return ::CreateFileW(wideOf(path).c_str(), forWriting ? GENERIC_WRITE : GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &sa,
                         forWriting ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
}

// The tool started with its standard streams on the files named.
class CliProcess {
public:
    CliProcess(const std::vector<std::string>& args, const std::string& outPath,
               const std::string& errPath, const std::string& inFolder = "",
               const std::string& inPath = "NUL") {
        HANDLE in = inheritedFile(inPath, false);
        HANDLE out = inheritedFile(outPath, true);
        HANDLE err = inheritedFile(errPath, true);
        STARTUPINFOW si{};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdInput = in;
        si.hStdOutput = out;
        si.hStdError = err;
        std::wstring line = cliCommandLine(args);
        const std::wstring folder = wideOf(inFolder);
        PROCESS_INFORMATION pi{};
        if (in == INVALID_HANDLE_VALUE || out == INVALID_HANDLE_VALUE ||
            err == INVALID_HANDLE_VALUE)
            error_ = "cannot open its streams' files (" + std::to_string(::GetLastError()) + ")";
        else if (::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                  folder.empty() ? nullptr : folder.c_str(), &si, &pi)) {
            process_ = pi.hProcess;
            ::CloseHandle(pi.hThread);
        } else
            error_ = "CreateProcessW failed (" + std::to_string(::GetLastError()) + ")";
        for (HANDLE h : {in, out, err})
            if (h != INVALID_HANDLE_VALUE)
                ::CloseHandle(h);
    }
    ~CliProcess() {
        if (process_)
            ::CloseHandle(process_);
    }
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    bool started() const { return process_ != nullptr; }
    // Why it did not start: the step and Windows' error code.
    const std::string& error() const { return error_; }

    // Ends it at once, as a task manager's End Task does: it gets no chance to clean up.
    void kill() { ::TerminateProcess(process_, 9); }

    // Its exit status, once it has ended.
    DWORD wait() {
        ::WaitForSingleObject(process_, INFINITE);
        DWORD code = 0;
        ::GetExitCodeProcess(process_, &code);
        return code;
    }

private:
    HANDLE process_ = nullptr;
    std::string error_;
};

// Runs the tool with args, in inFolder when given; its output goes through scratch. There
// is no shell to run the words in before with.
inline CliRun runCli(const TempFolder& scratch, const std::vector<std::string>& args,
                     const std::string& inFolder = "", const std::string& before = "") {
    CliRun r;
    if (!before.empty()) {
        ADD_FAILURE() << "no shell to run \"" << before << "\" with on Windows";
        return r;
    }
    const std::string out = scratch.file(".stdout"), err = scratch.file(".stderr");
    {
        CliProcess cli(args, out, err, inFolder);
        if (!cli.started()) {
            ADD_FAILURE() << "cannot start " << MIRELLE_CLI_PATH << ": " << cli.error();
            return r;
        }
        r.exitCode = static_cast<int>(cli.wait());
    }
    r.out = readBytes(out);
    r.err = readBytes(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return r;
}

} // namespace mirelle::testsupport
