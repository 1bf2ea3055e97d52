// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The child controls of a form: labels, buttons, pictures and a list box.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Form.h"

class QWidget;

namespace porkar {

// A child control on the form's client area. Controls stack in creation order.
class TControl : public TComponent {
public:
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    virtual void SetLeft(int v);
    virtual void SetTop(int v);
    virtual void SetWidth(int v);
    virtual void SetHeight(int v);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const;
    void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool Enabled() const;
    bool Focused() const;
    void SetEnabled(bool v);

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);

    QWidget* Widget() const { return widget_; }

protected:
    TControl(TForm* owner, QWidget* widget);
    ~TControl() override;

    TForm& owner_;
    QWidget* widget_;
    int tabOrder_ = -1;
};

// A text label that sizes its width to its caption; white background.
class TLabel : public TControl {
public:
    explicit TLabel(TForm* owner);

    std::string Caption() const;
    const lang::Text& Text() const { return text_; }
    void SetCaption(const lang::Text& text);
    void SetCaption(const std::string& text) { SetCaption(lang::Text::Verbatim(text)); }
    void SetFontHeight(int pixels);
    void SetWidth(int v) override;
    void SetHeight(int v) override;
    void Retranslate() override;

private:
    void Fit();
    int height_ = 13;
    lang::Text text_;
};

class TButton : public TControl {
public:
    explicit TButton(TForm* owner);

    std::string Caption() const;
    void SetCaption(const lang::Text& text);
    void SetCaption(const std::string& text) { SetCaption(lang::Text::Verbatim(text)); }
    void Retranslate() override;

    // Mouse click, or Space/Enter while the button has the focus.
    std::function<void()> OnClick;
    // Press of any mouse button; the keyboard never raises it.
    std::function<void(TMouseButton)> OnMouseDown;

private:
    lang::Text text_;
};

// Shows a picture stretched to the control, nearest neighbour. Mouse presses
// on a disabled picture reach the form's OnMouseDown as presses on the form.
class TImage : public TControl {
public:
    explicit TImage(TForm* owner);

    // Any format Qt reads (BMP included), also ":/" resource paths.
    bool LoadFromFile(const std::string& path);
    bool Empty() const;
};

class TListBox : public TControl {
public:
    explicit TListBox(TForm* owner);

    void Clear();
    void Add(const lang::Text& item);
    void Add(const std::string& item) { Add(lang::Text::Verbatim(item)); }
    void Retranslate() override;
    int Count() const;
    std::string Item(int index) const;
    // -1 when nothing is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);
    void SetItemHeight(int pixels);
    // The width in pixels the widest entry needs to show whole.
    int WidestItem() const;

    // The user picked an entry with the mouse or the keyboard; setting
    // ItemIndex from code does not raise it.
    std::function<void()> OnClick;
    // The entry the mouse rests on, as it moves; only once set.
    void SetOnHover(std::function<void(int index)> onHover);

private:
    std::function<void(int index)> onHover_;
    int itemHeight_ = 12;
    std::vector<lang::Text> items_;
};

}  // namespace porkar
