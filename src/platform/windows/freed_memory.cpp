#include "platform/freed_memory.h"

namespace mirelle {

// The Windows heap gives large freed blocks back to the system by itself; there is nothing to
// ask for.
void returnFreedMemory() {}

} // namespace mirelle
