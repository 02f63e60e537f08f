#include "preview_pool.h"

#include <QThreadPool>

namespace mirelle {

QThreadPool* previewPool() {
    // Never deleted: deleting a pool waits for its threads, and the end of the program must
    // not wait for a decode.
    static QThreadPool* const pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(2);
        threads->setExpiryTimeout(10000);
        return threads;
    }();
    return pool;
}

} // namespace mirelle
