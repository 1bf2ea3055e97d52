// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The requests to end the program that come from outside the window: SIGTERM
// (kill, shutdown), SIGINT (Ctrl+C in a terminal), SIGHUP (the terminal went
// away) and the session manager's end of session. Each becomes one call of a
// function on the event loop, so the program ends through its own way out.
#pragma once

#include <functional>
#include <memory>

namespace porkar {

class EndRequests {
public:
    // Takes over the three signals until destroyed; only one instance may
    // live at a time. onRequest runs on the event loop, never inside a
    // signal handler.
    explicit EndRequests(std::function<void()> onRequest);
    ~EndRequests();
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;

    // How many requests reached onRequest; those that came while it was
    // still running (a burst of signals during the save, say) are dropped.
    int Delivered() const { return delivered_; }

private:
    class Notifier;
    void Deliver();

    std::function<void()> onRequest_;
    std::unique_ptr<Notifier> notifier_;
    bool running_ = false;
    int delivered_ = 0;
};

}  // namespace porkar
