// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Worker.h"

#include <QObject>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace porkar {

struct TWorker::Impl {
    QObject receiver;  // lives on the event loop's thread; its death drops queued results
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Job> waiting;
    bool stopping = false;
    int unshown = 0;  // jobs posted whose result has not run yet (event loop only)
    std::thread thread;

    void Loop()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || waiting; });
            if (stopping)
                return;
            Job job = std::move(*waiting);
            waiting.reset();
            lock.unlock();
            std::function<void()> show = job();
            QMetaObject::invokeMethod(
                &receiver,
                [this, show = std::move(show)] {
                    --unshown;
                    if (show)
                        show();
                },
                Qt::QueuedConnection);
            lock.lock();
        }
    }
};

// The thread starts with the first job: most runs never need one.
TWorker::TWorker(TForm* owner) : TComponent(owner), impl_(std::make_unique<Impl>()) { }

TWorker::~TWorker() { Stop(); }

void TWorker::Stop()
{
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
        impl_->waiting.reset();
    }
    impl_->wake.notify_one();
    if (impl_->thread.joinable())
        impl_->thread.join();
}

void TWorker::Post(Job job)
{
    {
        std::lock_guard lock(impl_->mutex);
        // A replaced job's result will never come.
        if (impl_->waiting)
            --impl_->unshown;
        impl_->waiting = std::move(job);
        ++impl_->unshown;
        if (!impl_->thread.joinable() && !impl_->stopping)
            impl_->thread = std::thread([this] { impl_->Loop(); });
    }
    impl_->wake.notify_one();
}

bool TWorker::Idle() const { return impl_->unshown == 0; }

}  // namespace porkar
