#pragma once
// Gives the memory the editor has freed back to the system. The allocator keeps freed memory
// for later use; after a project has been replaced (Open) or a file written through a large
// buffer (Save) that is megabytes the editor would otherwise go on holding.

namespace mirelle {

void returnFreedMemory();

} // namespace mirelle
