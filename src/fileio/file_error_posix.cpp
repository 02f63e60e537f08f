/*
 * Turns an errno value into text with strerror, copied into a string.
 */
#include "file_error.h"

#include <cstring>

namespace mirelle {

std::string reasonOf(int err) {
    return std::strerror(err);
}

} // namespace mirelle
