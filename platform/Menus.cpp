// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/Strings.h"

namespace porkar {

// Wraps each menu item around one Qt action and gives it a QMenu only when its first child is
// added. Parent menus and the menu bar are handed the child's action, while the item keeps
// ownership of it. OnClick is reached through the action's triggered signal, or through
// aboutToShow once a submenu exists.
struct TMenuItem::Impl {
    QAction* action = nullptr;
    QMenu* menu = nullptr;
};

TMenuItem::TMenuItem(TForm* owner) : TComponent(owner), impl_(std::make_unique<Impl>())
{
    impl_->action = new QAction(owner->Window());
    QObject::connect(impl_->action, &QAction::triggered, [this] {
        // Qt toggles a checkable action by itself; the handler decides instead.
        impl_->action->setChecked(checked_);
        if (OnClick)
            OnClick();
    });
}

TMenuItem::~TMenuItem()
{
    // The menu was created without a parent, so nothing else frees it. Deleting the action also
    // detaches it from the window, its parent, which therefore will not delete it again.
    delete impl_->menu;
    delete impl_->action;
}

std::string TMenuItem::Caption() const { return S(impl_->action->text()); }

void TMenuItem::SetCaption(const lang::Text& text)
{
    text_ = text;
    impl_->action->setText(Q(text.Str()));
    if (impl_->menu)
        impl_->menu->setTitle(Q(text.Str()));
}

// Passes a copy because SetCaption assigns its argument to text_; passing text_ itself would make
// that a self-assignment.
void TMenuItem::Retranslate() { SetCaption(lang::Text(text_)); }

void TMenuItem::SetShortcut(const std::string& keys)
{
    impl_->action->setShortcut(QKeySequence(Q(keys)));
    impl_->action->setShortcutContext(Qt::WindowShortcut);
}

void TMenuItem::SetChecked(bool v)
{
    checked_ = v;
    // An unchecked item is not checkable at all, so Qt has no state to toggle when it is clicked.
    impl_->action->setCheckable(v);
    impl_->action->setChecked(v);
}

bool TMenuItem::Enabled() const { return impl_->action->isEnabled(); }
void TMenuItem::SetEnabled(bool v) { impl_->action->setEnabled(v); }
bool TMenuItem::Visible() const { return impl_->action->isVisible(); }
void TMenuItem::SetVisible(bool v) { impl_->action->setVisible(v); }

void TMenuItem::Add(TMenuItem* child)
{
    // Runs for the first child only, so the handler is connected once and OnClick fires once per
    // opening.
    if (!impl_->menu) {
        impl_->menu = new QMenu(impl_->action->text());
        impl_->action->setMenu(impl_->menu);
        QObject::connect(impl_->menu, &QMenu::aboutToShow, [this] {
            if (OnClick)
                OnClick();
        });
    }
    impl_->menu->addAction(child->impl_->action);
    children_.push_back(child);
}

void TMenuItem::Click()
{
    if (impl_->menu) {
        // Emitting the signal runs the handler as an opening would, without putting the submenu on
        // the screen.
        emit impl_->menu->aboutToShow();
        return;
    }
    impl_->action->trigger();
}

TMainMenu::TMainMenu(TForm* owner) : TComponent(owner), owner_(*owner)
{
    // QMainWindow creates its menu bar on the first call, so the bar exists before any item is
    // added.
    static_cast<QMainWindow*>(owner->Window())->menuBar();
}

void TMainMenu::Add(TMenuItem* item)
{
    static_cast<QMainWindow*>(owner_.Window())->menuBar()->addAction(item->impl_->action);
    items_.push_back(item);
    // The client area excludes the menu bar, whose height may change with a new item, so a form
    // not yet visible has its size applied again.
    if (!owner_.Visible())
        owner_.ApplyClientSize();
}

}  // namespace porkar
