// A small form library over Qt Widgets: a window with a menu bar, a canvas on
// its client area, labels, buttons, pictures, a list box, menu items and a
// timer. Texts cross this interface as UTF-8; no Qt type appears here, so the
// window code that uses it stays free of Qt includes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class QImage;

namespace porkar {

class ClientWidget;
class FormWindow;

// 0x00BBGGRR, as the colour constants of the original class library.
using TColor = uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clGreen = 0x008000;

constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr TColor RGBColor(int r, int g, int b)
{
    return static_cast<TColor>(r & 0xFF) | (static_cast<TColor>(g & 0xFF) << 8) |
           (static_cast<TColor>(b & 0xFF) << 16);
}

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
enum class TPenStyle { psSolid, psClear };

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = TPenStyle::psSolid;
};

struct TBrush {
    TColor Color = clWhite;
};

class TForm;

// Draws into the form's off-screen picture; every operation shows on the
// screen at the next event-loop turn, without a full redraw by the form.
// Figures follow the original library's conventions: a rectangle or ellipse
// (l, t)-(r, b) covers the pixels l..r-1 and t..b-1, outline included; a line
// leaves out its end point; pens are one pixel wide; nothing is antialiased.
class TCanvas {
public:
    explicit TCanvas(TForm& form) : form_(form) {}

    TPen Pen;
    TBrush Brush;

    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // Arc of the ellipse inscribed in (x1, y1)-(x2, y2), drawn counter-clockwise
    // on the screen from the ray towards (x3, y3) to the ray towards (x4, y4).
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    TColor Pixel(int x, int y) const;

private:
    void Changed();

    TForm& form_;
    int penX_ = 0;
    int penY_ = 0;
};

// Base of every component a form owns: the form deletes them when it goes.
class TComponent {
public:
    virtual ~TComponent() = default;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

protected:
    // Registers the component with its owner, which takes ownership. Create
    // components with new.
    explicit TComponent(TForm* owner);
};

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
    void SetCaption(const std::string& text);
    void SetFontHeight(int pixels);
    void SetWidth(int v) override;
    void SetHeight(int v) override;

private:
    void Fit();
    int height_ = 13;
};

class TButton : public TControl {
public:
    explicit TButton(TForm* owner);

    std::string Caption() const;
    void SetCaption(const std::string& text);

    // Mouse click, or Space/Enter while the button has the focus.
    std::function<void()> OnClick;
    // Press of any mouse button; the keyboard never raises it.
    std::function<void(TMouseButton)> OnMouseDown;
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
    void Add(const std::string& item);
    int Count() const;
    std::string Item(int index) const;
    // -1 when nothing is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);
    void SetItemHeight(int pixels);

    // The user picked an entry with the mouse or the keyboard; setting
    // ItemIndex from code does not raise it.
    std::function<void()> OnClick;

private:
    int itemHeight_ = 12;
};

// An item of the main menu. An item with children opens them as a submenu,
// and its OnClick runs when that submenu is about to open; an item without
// children acts on its click, on the menu bar too.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TForm* owner);
    ~TMenuItem() override;

    std::string Caption() const;
    void SetCaption(const std::string& text);  // "&" marks the access key
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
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

// A top-level window with a menu bar and a client area that carries the
// canvas and the controls. The first form created becomes the main form.
class TForm {
public:
    TForm();
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    std::string Caption() const;
    void SetCaption(const std::string& text);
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
};

}  // namespace porkar
