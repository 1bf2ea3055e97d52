// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A line chart of values in order, such as a rating over the attempts that
// moved it, with its lowest and highest value written at the left.
#pragma once

#include <vector>

#include "platform/Controls.h"

namespace porkar {

class TPlot : public TControl {
public:
    explicit TPlot(TForm* owner);

    void SetValues(std::vector<double> values);
    const std::vector<double>& Values() const { return values_; }
    // The pixel of value i in the control, for the tests.
    int XOf(int i) const;
    int YOf(double value) const;

private:
    friend class PlotWidget;
    std::vector<double> values_;
    double low_ = 0, high_ = 1;
};

}  // namespace porkar
