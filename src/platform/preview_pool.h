#pragma once
// The threads the previews decode files on. A pool of their own, never Qt's global one:
// painting uses that, so a slow decode there holds up every window. Nothing waits for it at
// exit, so a decode that cannot finish never keeps the editor from ending.

class QThreadPool;

namespace mirelle {

QThreadPool* previewPool();

} // namespace mirelle
