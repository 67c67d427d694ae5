// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintingThread.h"

#include <QThreadPool>
#include <pthread.h>

#include <csignal>
#include <new>

#include "Headroom.h"

namespace zelbrin::tool {

namespace {

// As much as a program's main thread gets by default (ulimit -s), which the
// drawing had before it moved here.
constexpr unsigned StackBytes = 8u << 20;

// While the caller waits, every signal it would take goes to the painting
// thread instead, as it would to a program with one thread: a write's
// blocked windows and the handler that removes a temporary file act there.
class SignalsElsewhere {
public:
    SignalsElsewhere()
    {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &old_);
    }
    ~SignalsElsewhere() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
    SignalsElsewhere(const SignalsElsewhere&) = delete;
    SignalsElsewhere& operator=(const SignalsElsewhere&) = delete;

private:
    sigset_t old_;
};

}  // namespace

PaintingThread::PaintingThread()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool)
        throw std::bad_alloc();
    pool->setStackSize(StackBytes);
    // Qt says a thread it could not create only in a message; its task is
    // then never run, and nothing waits for it as long as no application
    // object exists.
    QuietLibraries::ForgetNotes();
    pool->start([this] { Serve(); });
    if (QuietLibraries::LastNoteIsThreadRefused())
        throw std::bad_alloc();
}

PaintingThread::~PaintingThread()
{
    std::unique_lock lock(lock_);
    stopping_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return stopped_; });
}

void PaintingThread::Hand(const std::function<void()>& job)
{
    {
        const SignalsElsewhere elsewhere;
        std::unique_lock lock(lock_);
        job_ = &job;
        done_ = false;
        changed_.notify_all();
        changed_.wait(lock, [this] { return done_; });
    }
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void PaintingThread::Serve()
{
    std::unique_lock lock(lock_);
    for (;;) {
        changed_.wait(lock, [this] { return job_ || stopping_; });
        if (!job_)
            break;
        const std::function<void()>* job = std::exchange(job_, nullptr);
        lock.unlock();
        std::exception_ptr failure;
        try {
            (*job)();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        failure_ = failure;
        done_ = true;
        changed_.notify_all();
    }
    // Told under the lock, after which nothing here is touched again.
    stopped_ = true;
    changed_.notify_all();
}

}  // namespace zelbrin::tool
