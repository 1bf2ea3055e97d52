// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A repeating timer on the form's event loop.
#pragma once

#include <functional>
#include <memory>

#include "platform/Form.h"

namespace porkar {

class TTimer : public TComponent {
public:
    explicit TTimer(TForm* owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    int Interval() const { return interval_; }
    void SetInterval(int ms);

    // Public so that tests can fire a tick without waiting.
    std::function<void()> OnTimer;

private:
    void Restart();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool enabled_ = true;
    int interval_ = 1000;
};

}  // namespace porkar
