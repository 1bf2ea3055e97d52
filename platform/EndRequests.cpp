// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EndRequests.h"

#include <QGuiApplication>
#include <QObject>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace porkar {

namespace {

constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};

// The write end of the self-pipe, read by the handler: a plain int written
// before the handlers are installed and cleared after they are removed.
volatile sig_atomic_t writeFd = -1;

// Only async-signal-safe work here: one byte into a non-blocking pipe. A full
// pipe already holds a pending request, so a failed write loses nothing. The
// handler returns, so a save that is running goes on undisturbed (SA_RESTART
// restarts any system call it interrupted).
extern "C" void OnSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    const int fd = writeFd;
    if (fd >= 0 && ::write(fd, &byte, 1) < 0) {
        // Nothing to do: see above.
    }
    errno = saved;
}

}  // namespace

class EndRequests::Notifier {
public:
    explicit Notifier(EndRequests& owner)
    {
        if (::pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0)
            throw std::runtime_error("cannot create the signal pipe");
        writeFd = fds_[1];
        socket_ = std::make_unique<QSocketNotifier>(fds_[0], QSocketNotifier::Read);
        QObject::connect(socket_.get(), &QSocketNotifier::activated, [this, &owner] {
            char bytes[64];
            while (::read(fds_[0], bytes, sizeof bytes) > 0) { }
            owner.Deliver();
        });
        if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            // The session ends: save now, as the window's close box would.
            session_ = QObject::connect(gui, &QGuiApplication::commitDataRequest,
                                        [&owner](QSessionManager&) { owner.Deliver(); });
        }
        struct sigaction action { };
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            ::sigaction(kSignals[i], &action, &previous_[i]);
    }

    ~Notifier()
    {
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            ::sigaction(kSignals[i], &previous_[i], nullptr);
        writeFd = -1;
        QObject::disconnect(session_);
        socket_.reset();
        ::close(fds_[0]);
        ::close(fds_[1]);
    }

    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

private:
    int fds_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> socket_;
    QMetaObject::Connection session_;
    std::array<struct sigaction, kSignals.size()> previous_{};
};

EndRequests::EndRequests(std::function<void()> onRequest)
    : onRequest_(std::move(onRequest)), notifier_(std::make_unique<Notifier>(*this))
{ }

EndRequests::~EndRequests() = default;

void EndRequests::Deliver()
{
    // A box shown on the way out (a failed save) runs a nested event loop;
    // a request arriving there must not start a second way out.
    if (running_)
        return;
    running_ = true;
    ++delivered_;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running_};
    onRequest_();
}

}  // namespace porkar
