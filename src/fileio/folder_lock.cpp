/*
 * Repeats a non-blocking lock attempt until it succeeds, fails for good, is told to stop or runs
 * out of time, and sorts the errno values into a LockOutcome.
 */
#include "folder_lock.h"

#include <cerrno>
#include <thread>

namespace mirelle {

FolderLock waitForFolderLock(const WriteOptions& options, const std::function<int()>& tryLock) {
    using Clock = std::chrono::steady_clock;
    constexpr auto Retry = std::chrono::milliseconds(10);
    const auto deadline = Clock::now() + options.lockWait;
    for (int attempt = 0;; ++attempt) {
        int err = options.fault ? options.fault({WriteStage::Lock, {}, attempt}) : 0;
        if (err == 0 && (err = tryLock()) == 0)
            return {LockOutcome::Held};
        if (err == EINTR)
            continue;
        if (err == ENOLCK || err == EOPNOTSUPP || err == EINVAL || err == EBADF)
            return {LockOutcome::Unsupported, err};
        if (err != EWOULDBLOCK)
            return {LockOutcome::Failed, err};
        if (options.stopRequested && options.stopRequested())
            return {LockOutcome::Stopped};
        // The deadline is checked after a try, so a zero lockWait still gets one. With 25 ms the
        // pauses are about 10, 10 and 5 ms, then a last try.
        const auto now = Clock::now();
        if (now >= deadline)
            return {LockOutcome::Busy};
        std::this_thread::sleep_for(std::min<Clock::duration>(Retry, deadline - now));
    }
}

} // namespace mirelle
