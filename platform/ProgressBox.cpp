// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgressBox.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QProgressDialog>
#include <QSpinBox>

#include "platform/Strings.h"

namespace porkar {

// Wraps a Qt progress dialog that exists only between Open and Close, and also asks for a choice
// and a number in a separate modal box. Impl owns the dialog, and its null pointer is the closed
// state: SetValue, Cancel and Close then do nothing and Visible is false. A press of cancel
// travels from the dialog's canceled signal to OnCancel, which is looked up at that moment and so
// may be set after Open.
struct TProgressBox::Impl {
    std::unique_ptr<QProgressDialog> dialog;
};

TProgressBox::TProgressBox(TForm* owner) : TComponent(owner), impl_(std::make_unique<Impl>()), owner_(owner) { }

TProgressBox::~TProgressBox() = default;

void TProgressBox::Open(const std::string& caption, const std::string& text, int maximum)
{
    auto dialog = std::make_unique<QProgressDialog>(Q(text), Q(lang::Tr("ProgressBox", "キャンセル").Str()), 0, maximum,
                                                    owner_->Window());
    dialog->setWindowTitle(Q(caption));
    dialog->setWindowModality(Qt::WindowModal);
    // Without this Qt holds the dialog back for a while and may not show it for short work.
    dialog->setMinimumDuration(0);
    // The box closes only when the work has stopped, never by itself.
    dialog->setAutoClose(false);
    // Otherwise reaching maximum would reset the dialog by itself.
    dialog->setAutoReset(false);
    QObject::connect(dialog.get(), &QProgressDialog::canceled, [this] {
        if (OnCancel)
            OnCancel();
    });
    dialog->setValue(0);
    dialog->show();
    // Stored last: SetValue, Visible and Cancel reach the new dialog only from here on. A dialog
    // from an earlier Open is destroyed by this assignment.
    impl_->dialog = std::move(dialog);
}

void TProgressBox::SetValue(int value)
{
    // Setting the value of a modal progress dialog can make Qt process pending events, so other
    // handlers may run before this returns.
    if (impl_->dialog)
        impl_->dialog->setValue(value);
}

bool TProgressBox::Visible() const { return impl_->dialog && impl_->dialog->isVisible(); }

void TProgressBox::Close() { impl_->dialog.reset(); }

void TProgressBox::Cancel()
{
    // What the cancel button does: the signal, not the bare slot.
    if (impl_->dialog)
        Q_EMIT impl_->dialog->canceled();
}

std::optional<ChoiceAndNumber> AskChoiceAndNumber(TForm* owner, const std::string& caption,
                                                  const std::string& choiceLabel,
                                                  const std::vector<std::string>& choices,
                                                  const std::string& numberLabel, int least, int most, int start,
                                                  int startChoice)
{
    // The dialog lives on the stack and is the parent of the widgets made below, so they go with
    // it on either return.
    QDialog dialog(owner ? owner->Window() : nullptr);
    dialog.setWindowTitle(Q(caption));
    auto* layout = new QFormLayout(&dialog);
    auto* choice = new QComboBox(&dialog);
    for (const std::string& c : choices)
        choice->addItem(Q(c));
    choice->setCurrentIndex(startChoice);
    auto* number = new QSpinBox(&dialog);
    // The range comes before the value: a spin box starts at 0..99, and a start of 500 set first
    // would be cut to 99.
    number->setRange(least, most);
    number->setValue(start);
    layout->addRow(Q(choiceLabel), choice);
    layout->addRow(Q(numberLabel), number);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // With an empty list of choices the index is -1.
    return ChoiceAndNumber{choice->currentIndex(), number->value()};
}

}  // namespace porkar
