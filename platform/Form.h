// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window with a menu bar and a client area that carries the
// canvas and the controls, and the base of everything a form owns. Texts
// cross this interface as UTF-8; no Qt type appears here, so the window code
// that uses it stays free of Qt includes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lang/Text.h"
#include "platform/Canvas.h"

class QWidget;
class QImage;

namespace porkar {

class ClientWidget;
class FormWindow;
class TControl;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
enum class TKey { Left, Right, Up, Down, Enter, Space, PageUp, PageDown, F1, Escape, W, Delete };

// Base of every component a form owns: the form deletes them when it goes.
class TComponent {
public:
    virtual ~TComponent() = default;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    // Shows its texts again in the language chosen now.
    virtual void Retranslate() { }

protected:
    // Registers the component with its owner, which takes ownership. Create
    // components with new.
    explicit TComponent(TForm* owner);
};

// A top-level window with a menu bar and a client area that carries the
// canvas and the controls. The first form created becomes the main form.
class TForm {
public:
    TForm();
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    std::string Caption() const;
    void SetCaption(const lang::Text& text);
    void SetCaption(const std::string& text) { SetCaption(lang::Text::Verbatim(text)); }
    int Left() const;
    int Top() const;
    void SetLeft(int v);
    void SetTop(int v);
    // The client area excludes the menu bar and the frame.
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int v);
    void SetClientHeight(int v);
    void SetClientSize(int width, int height);
    bool SetIcon(const std::string& path);
    void SetFontHeight(int pixels);

    void Show();
    bool Visible() const;
    // Asks for a full redraw: OnPaint runs at the next paint.
    void Invalidate();
    // Puts the current picture on the screen now, running a pending full
    // redraw first; used before work that blocks the event loop.
    void Repaint();
    // Sends a close request, as the window's close box does.
    void Close();
    // The caption and every component's texts again, in the language chosen
    // now; RetranslateAll does it for every form there is.
    void Retranslate();
    static void RetranslateAll();

    TCanvas* Canvas() { return &canvas_; }
    const QImage& Picture() const;
    QWidget* Window() const;
    QWidget* Client() const;

    // OnPaint runs only when the window needs painting from scratch: the
    // first show, a resize, Invalidate. Canvas drawing does not raise it.
    std::function<void()> OnPaint;
    std::function<void()> OnResize;
    std::function<void(TMouseButton, int x, int y)> OnMouseDown;
    // A close request; the window closes only when the handler sets the flag.
    std::function<void(bool& canClose)> OnCloseQuery;
    // A key of TKey pressed anywhere in the window, before the control with
    // the focus sees it; the control gets it only when handled stays false.
    std::function<void(TKey key, bool& handled)> OnKeyDown;

private:
    friend class TComponent;
    friend class TControl;
    friend class TCanvas;
    friend class TMainMenu;
    friend class ClientWidget;
    friend class FormWindow;

    void Adopt(TComponent* component);
    void ApplyClientSize();
    void ApplyTabOrder();
    QImage& Image();

    // The window goes after the components: they delete their own widgets.
    std::unique_ptr<FormWindow> window_;
    ClientWidget* client_ = nullptr;
    std::vector<std::unique_ptr<TComponent>> components_;
    std::vector<TControl*> controls_;
    TCanvas canvas_{*this};
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    lang::Text caption_;
};

}  // namespace porkar
