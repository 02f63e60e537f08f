/*
 * Turns an errno value into fixed English text through one switch, so the wording of the listed
 * codes does not depend on the C library at run time.
 */
#include "file_error.h"

#include <cerrno>
#include <cstring>

namespace mirelle {

// The Windows C library words some of these otherwise ("Resource device", "Filename too
// long") or not at all.
std::string reasonOf(int err) {
    switch (err) {
    case EPERM:
        return "Operation not permitted";
    case ENOENT:
        return "No such file or directory";
    case EINTR:
        return "Interrupted system call";
    case EIO:
        return "Input/output error";
    case EBADF:
        return "Bad file descriptor";
    case ENOMEM:
        return "Cannot allocate memory";
    case EACCES:
        return "Permission denied";
    case EBUSY:
        return "Device or resource busy";
    case EEXIST:
        return "File exists";
    case EXDEV:
        return "Invalid cross-device link";
    case ENOTDIR:
        return "Not a directory";
    // FileSetWriter's check() passes this code itself when a target is a folder, so the text can
    // reach the user without any system call having failed.
    case EISDIR:
        return "Is a directory";
    case EINVAL:
        return "Invalid argument";
    case EMFILE:
        return "Too many open files";
    case EFBIG:
        return "File too large";
    case ENOSPC:
        return "No space left on device";
    case EROFS:
        return "Read-only file system";
    case EMLINK:
        return "Too many links";
    case ENAMETOOLONG:
        return "File name too long";
    case ENOLCK:
        return "No locks available";
    case ENOTEMPTY:
        return "Directory not empty";
    case EILSEQ:
        return "Invalid or incomplete multibyte or wide character";
    case ELOOP:
        return "Too many levels of symbolic links";
    case EOPNOTSUPP:
        return "Operation not supported";
    // On Windows this number differs from EAGAIN, so EAGAIN does not match here and goes to the
    // default.
    case EWOULDBLOCK:
        return "Resource temporarily unavailable";
    // Any code without a case, 0 included, gets the C library's own words; fixing its wording
    // takes a new case above.
    default:
        return std::strerror(err);
    }
}

} // namespace mirelle
