// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu of a form and its items.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Form.h"

namespace porkar {

// An item of the main menu. An item with children opens them as a submenu,
// and its OnClick runs when that submenu is about to open; an item without
// children acts on its click, on the menu bar too.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TForm* owner);
    ~TMenuItem() override;

    std::string Caption() const;
    void SetCaption(const lang::Text& text);  // "&" marks the access key
    void SetCaption(const std::string& text) { SetCaption(lang::Text::Verbatim(text)); }
    void Retranslate() override;
    // A key combination such as "Ctrl+H" that chooses the item from anywhere
    // in its window.
    void SetShortcut(const std::string& keys);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    // A disabled item is greyed out and neither its click nor its shortcut
    // does anything.
    bool Enabled() const;
    void SetEnabled(bool v);
    bool Visible() const;
    void SetVisible(bool v);
    void Add(TMenuItem* child);
    int Count() const { return static_cast<int>(children_.size()); }
    TMenuItem* Items(int index) const { return children_.at(static_cast<size_t>(index)); }

    // Simulates the user choosing the item (or opening its submenu).
    void Click();

    std::function<void()> OnClick;

private:
    friend class TMainMenu;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<TMenuItem*> children_;
    bool checked_ = false;
    lang::Text text_;
};

class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TForm* owner);

    void Add(TMenuItem* item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)); }

private:
    TForm& owner_;
    std::vector<TMenuItem*> items_;
};

}  // namespace porkar
