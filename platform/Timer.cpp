// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Timer.h"

#include <QTimer>

namespace porkar {

// Calls OnTimer repeatedly from a QTimer while the timer is enabled and its interval is above
// zero. Changes to either setting go through Restart, which begins a full new interval.
struct TTimer::Impl {
    QTimer timer;
};

TTimer::TTimer(TForm* owner) : TComponent(owner), impl_(std::make_unique<Impl>())
{
    QObject::connect(&impl_->timer, &QTimer::timeout, [this] {
        if (OnTimer)
            OnTimer();
    });
    Restart();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool v)
{
    // An unchanged value must not restart the timer, or the next tick would be put off.
    if (v == enabled_)
        return;
    enabled_ = v;
    Restart();
}

void TTimer::SetInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    Restart();
}

void TTimer::Restart()
{
    if (enabled_ && interval_ > 0)
        impl_->timer.start(interval_);
    else
        impl_->timer.stop();
}

}  // namespace porkar
