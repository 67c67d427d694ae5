// SPDX-License-Identifier: GPL-3.0-or-later
// The one thread the tool draws and writes on.
//
// Qt's raster engine hands a large fill (a gradient's above all) to threads of
// Qt's global pool and waits for them; a thread that cannot be started under a
// memory or process limit is waited for forever. Work that runs on a thread of
// that pool is never handed on (Qt runs it in place, so that a pool never
// waits on itself), so the tool's drawing runs on one such thread, started
// before anything else of Qt's, where its failure is one line like any
// shortage. The pixels are the same either way.
#pragma once
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace zelbrin::tool {

class PaintingThread {
public:
    // Starts the thread, while QuietLibraries keeps Qt's messages and before
    // the application object exists (which waits for the pool's threads when
    // it ends, so this one ends first); std::bad_alloc when it cannot start.
    PaintingThread();
    ~PaintingThread();
    PaintingThread(const PaintingThread&) = delete;
    PaintingThread& operator=(const PaintingThread&) = delete;

    // Runs job there and gives back its result, or throws here what it threw.
    template <typename Job>
    std::invoke_result_t<Job&> Run(Job job)
    {
        std::optional<std::invoke_result_t<Job&>> result;
        Hand([&] { result.emplace(job()); });
        return std::move(*result);
    }

private:
    void Hand(const std::function<void()>& job);
    void Serve();

    std::mutex lock_;
    std::condition_variable changed_;
    const std::function<void()>* job_ = nullptr;
    std::exception_ptr failure_;
    bool done_ = false;
    bool stopping_ = false;
    bool stopped_ = false;
};

}  // namespace zelbrin::tool
