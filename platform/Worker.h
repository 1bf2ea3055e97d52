// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Work that takes too long for the event loop, on a thread of its own: the
// job runs there, and what it returns runs back on the event loop, so that
// the window keeps answering and only the event loop touches the window.
#pragma once

#include <functional>
#include <memory>

#include "platform/Form.h"

namespace porkar {

class TWorker : public TComponent {
public:
    // A job must not touch the window: it works on what it captured and
    // returns the step that shows the result.
    using Job = std::function<std::function<void()>()>;

    explicit TWorker(TForm* owner);
    // Waits for the running job; a result not shown yet is dropped.
    ~TWorker() override;

    // Runs job after the one running now. A job still waiting is replaced:
    // only the newest request matters.
    void Post(Job job);
    // No job runs or waits and every result has been shown.
    bool Idle() const;
    // Drops a waiting job and waits for the running one; posts after it are
    // never run. For the way out, which must not end the process under a
    // running job.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace porkar
