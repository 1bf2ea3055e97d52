// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A box with a progress bar and a cancel button over a form, for work that
// runs elsewhere: the form stays painted but takes no input meanwhile.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Form.h"

namespace porkar {

class TProgressBox : public TComponent {
public:
    explicit TProgressBox(TForm* owner);
    ~TProgressBox() override;

    void Open(const std::string& caption, const std::string& text, int maximum);
    void SetValue(int value);
    bool Visible() const;
    void Close();
    // Presses the cancel button, as a test or the window system would.
    void Cancel();

    // The cancel button or the box's close button; the box stays open until
    // Close.
    std::function<void()> OnCancel;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    TForm* owner_;
};

// Modal box asking for one of choices and a number in least..most, showing
// choice startChoice and the number start at first: the chosen index and the
// number, or nothing when cancelled.
struct ChoiceAndNumber {
    int choice = 0;
    int number = 0;
};
std::optional<ChoiceAndNumber> AskChoiceAndNumber(TForm* owner, const std::string& caption,
                                                  const std::string& choiceLabel,
                                                  const std::vector<std::string>& choices,
                                                  const std::string& numberLabel, int least, int most, int start,
                                                  int startChoice);

}  // namespace porkar
