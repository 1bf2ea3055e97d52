/*
 * Builds forms and their parts on Qt widgets: a window with a client area, a canvas, controls,
 * menus and timers. Drawing goes into a QImage held by the client widget; the canvas changes that
 * image and asks for an update, and the paint event copies it to the screen, running OnPaint first
 * only when a full redraw is pending. Input flows the other way, from Qt events and signals into
 * callbacks that may be left unset. The form owns its components, made with new, and takes them
 * down before its window.
 */
#include "platform/Forms.h"

#include <QAction>
#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/Application.h"
#include "platform/Fonts.h"

namespace porkar {

namespace {

// The length is passed along, so a text with a zero byte inside is converted whole.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

TMouseButton ToMouseButton(Qt::MouseButton b)
{
    if (b == Qt::RightButton) return TMouseButton::mbRight;
    if (b == Qt::MiddleButton) return TMouseButton::mbMiddle;
    return TMouseButton::mbLeft;
}

QFont UiFont(int pixels)
{
    InstallFontSubstitutes();
    QFont f(QString::fromUtf8(kWindowFontFamily));
    f.setPixelSize(pixels);
    return f;
}

}  // namespace

// ---- the window and its client area

class ClientWidget : public QWidget {
public:
    ClientWidget(TForm& form, QWidget* parent) : QWidget(parent), form_(form)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAutoFillBackground(false);
    }

    QImage image;
    // Starts true, so the first paint runs OnPaint.
    bool needsFullPaint = true;
    // Set while OnPaint runs. TCanvas::Changed then asks for no update, since the paint under way
    // shows the drawing anyway.
    bool painting = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const bool full = needsFullPaint;
        needsFullPaint = false;
        if (full && form_.OnPaint) {
            // Reset even when the handler throws, or no later drawing would show.
            struct Painting {
                bool& flag;
                explicit Painting(bool& f) : flag(f) { flag = true; }
                ~Painting() { flag = false; }
            } scope(painting);
            form_.OnPaint();
        }
        // Opened only after OnPaint is done: the handler draws into image, and this step copies
        // the finished picture to the widget.
        QPainter p(this);
        p.drawImage(0, 0, image);
    }

    void resizeEvent(QResizeEvent*) override
    {
        // The picture is rebuilt only when its size differs, so what was drawn before the first
        // show survives it. The old content is copied to the top left; the rest stays white.
        if (image.size() != size()) {
            QImage next(size(), QImage::Format_RGB32);
            next.fill(Qt::white);
            QPainter p(&next);
            p.drawImage(0, 0, image);
            p.end();
            image = std::move(next);
        }
        form_.clientWidth_ = width();
        form_.clientHeight_ = height();
        needsFullPaint = true;
        if (form_.OnResize) form_.OnResize();
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        if (form_.OnMouseDown) {
            const QPoint pos = e->position().toPoint();
            form_.OnMouseDown(ToMouseButton(e->button()), pos.x(), pos.y());
        }
    }

private:
    TForm& form_;
};

class FormWindow : public QMainWindow {
public:
    explicit FormWindow(TForm& form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent* e) override
    {
        bool canClose = true;
        if (form_.OnCloseQuery) form_.OnCloseQuery(canClose);
        if (canClose)
            e->accept();
        else
            e->ignore();
    }

private:
    TForm& form_;
};

TForm::TForm() : window_(std::make_unique<FormWindow>(*this))
{
    client_ = new ClientWidget(*this, window_.get());
    window_->setCentralWidget(client_);
    window_->setFont(UiFont(12));
    QPalette pal = window_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    window_->setPalette(pal);
    if (Application && !Application->MainForm()) Application->SetMainForm(this);
}

TForm::~TForm()
{
    // The components must go while the window and controls_ still exist: each TControl takes
    // itself out of controls_ and deletes its widget, which a window gone earlier would have
    // deleted already.
    components_.clear();
    if (Application && Application->MainForm() == this) Application->SetMainForm(nullptr);
}

std::string TForm::Caption() const { return S(window_->windowTitle()); }
void TForm::SetCaption(const std::string& text) { window_->setWindowTitle(Q(text)); }
int TForm::Left() const { return window_->x(); }
int TForm::Top() const { return window_->y(); }
void TForm::SetLeft(int v) { window_->move(v, window_->y()); }
void TForm::SetTop(int v) { window_->move(window_->x(), v); }

int TForm::ClientWidth() const { return clientWidth_; }
int TForm::ClientHeight() const { return clientHeight_; }
void TForm::SetClientWidth(int v) { SetClientSize(v, clientHeight_); }
void TForm::SetClientHeight(int v) { SetClientSize(clientWidth_, v); }

void TForm::SetClientSize(int width, int height)
{
    clientWidth_ = std::max(0, width);
    clientHeight_ = std::max(0, height);
    if (!window_->isVisible()) {
        // Until the first show the client widget has no geometry; keep the
        // picture the right size so drawing before the show is not lost.
        QImage next(clientWidth_, clientHeight_, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it is filled before use.
        next.fill(Qt::white);
        client_->image = std::move(next);
    }
    ApplyClientSize();
}

void TForm::ApplyClientSize()
{
    int menuHeight = 0;
    // menuWidget() only looks; menuBar() would create an empty bar on a form without a menu.
    if (window_->menuWidget()) menuHeight = window_->menuWidget()->sizeHint().height();
    window_->resize(clientWidth_, clientHeight_ + menuHeight);
}

bool TForm::SetIcon(const std::string& path)
{
    const QImage image(Q(path));
    if (image.isNull()) return false;
    window_->setWindowIcon(QIcon(QPixmap::fromImage(image)));
    return true;
}

void TForm::SetFontHeight(int pixels) { window_->setFont(UiFont(pixels)); }

void TForm::Show()
{
    if (!window_->isVisible()) ApplyClientSize();
    window_->show();
    // If several usable controls have tab order 0, the last in controls_ ends up with the focus.
    for (TControl* c : controls_)
        if (c->TabOrder() == 0 && c->Visible() && c->Enabled()) c->Widget()->setFocus();
}

bool TForm::Visible() const { return window_->isVisible(); }

void TForm::Invalidate()
{
    client_->needsFullPaint = true;
    client_->update();
}

void TForm::Repaint()
{
    // repaint() goes through paintEvent before it returns. A hidden client is passed over, and its
    // pending redraw waits for the show.
    if (client_->isVisible()) client_->repaint();
}

void TForm::Close() { window_->close(); }

const QImage& TForm::Picture() const { return client_->image; }
QImage& TForm::Image() { return client_->image; }
QWidget* TForm::Window() const { return window_.get(); }
QWidget* TForm::Client() const { return client_; }

void TForm::Adopt(TComponent* component) { components_.emplace_back(component); }

void TForm::ApplyTabOrder()
{
    // Negative orders take no part; equal ones keep the order of controls_ because the sort is
    // stable.
    std::vector<TControl*> ordered;
    for (TControl* c : controls_)
        if (c->TabOrder() >= 0) ordered.push_back(c);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->Widget(), ordered[i]->Widget());
}

// ---- canvas

namespace {

// Normalises a box to left < right, top < bottom; false when it is empty.
bool NormalBox(int& l, int& t, int& r, int& b)
{
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    // Right and bottom are exclusive, so equal edges mean an empty box. (30, 5, 10, 25) becomes
    // (10, 5, 30, 25) and passes.
    return r > l && b > t;
}

void SetPixel(QImage& img, int x, int y, QRgb rgb)
{
    // QImage::setPixel must not be given a point outside the image, so shapes that run over the
    // edge are clipped here.
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) img.setPixel(x, y, rgb);
}

// Screen angle of the ray from the centre to (x, y) in degrees, counted
// counter-clockwise from three o'clock as Qt's arc angles are.
double RayAngle(double cx, double cy, int x, int y)
{
    if (x == cx && y == cy) return 0.0;
    // cy - y turns the axis round, since y grows downwards on the screen. From the centre (50, 50)
    // the point (50, 20) gives atan2(30, 0), 90 degrees; (50, 80) gives -90.
    return std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
}

}  // namespace

void TCanvas::Changed()
{
    ClientWidget* client = form_.client_;
    if (!client->painting) client->update();
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (!NormalBox(left, top, right, bottom)) return;
    QImage& img = form_.Image();
    QPainter p(&img);
    // Right and bottom stay outside: Rectangle(10, 10, 20, 15) fills columns 10 to 19 and rows 10
    // to 14.
    p.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(Brush.Color));
    // The outline writes straight into the image, so the painter on it has to be closed first.
    p.end();
    if (Pen.Style == TPenStyle::psSolid) {
        const QRgb pen = ToQColor(Pen.Color).rgb();
        for (int x = left; x < right; ++x) {
            SetPixel(img, x, top, pen);
            SetPixel(img, x, bottom - 1, pen);
        }
        for (int y = top; y < bottom; ++y) {
            SetPixel(img, left, y, pen);
            SetPixel(img, right - 1, y, pen);
        }
    }
    Changed();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom)
{
    if (!NormalBox(left, top, right, bottom)) return;
    QPainter p(&form_.Image());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(ToQColor(Brush.Color));
    if (Pen.Style == TPenStyle::psSolid) {
        // Width 0 is a cosmetic pen, one pixel wide. For the box 0, 0, 10, 10 the stroked QRect is
        // 9 by 9 and covers the same 10 by 10 pixels as the unstroked one below.
        p.setPen(QPen(ToQColor(Pen.Color), 0));
        // A stroked QRect covers one pixel more than its size in each axis.
        p.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    } else {
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(left, top, right - left, bottom - top));
    }
    p.end();
    Changed();
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (Pen.Style != TPenStyle::psSolid || !NormalBox(x1, y1, x2, y2)) return;
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    const double start = RayAngle(cx, cy, x3, y3);
    // Qt draws counter-clockwise for a positive span, so the difference is brought above 0 and up
    // to 360. A start of 90 and an end of 0 give -90, which becomes 270; equal rays give 360, the
    // whole ellipse.
    double span = RayAngle(cx, cy, x4, y4) - start;
    while (span <= 0) span += 360.0;
    QPainter p(&form_.Image());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(ToQColor(Pen.Color), 0));
    // Qt takes arc angles in sixteenths of a degree: 90 degrees is passed as 1440.
    p.drawArc(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), static_cast<int>(std::lround(start * 16)),
              static_cast<int>(std::lround(span * 16)));
    p.end();
    Changed();
}

void TCanvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y)
{
    if (Pen.Style == TPenStyle::psSolid) {
        QImage& img = form_.Image();
        const QRgb pen = ToQColor(Pen.Color).rgb();
        // Bresenham, stopping one pixel short of the end point.
        int cx = penX_, cy = penY_;
        const int dx = std::abs(x - cx), sx = cx < x ? 1 : -1;
        const int dy = -std::abs(y - cy), sy = cy < y ? 1 : -1;
        // From (0, 0) to (3, 1), dx is 3, dy is -1 and err starts at 2; the loop sets (0, 0), (1,
        // 0) and (2, 1). The end point (3, 1) is left for the next LineTo, which starts there.
        int err = dx + dy;
        while (cx != x || cy != y) {
            SetPixel(img, cx, cy, pen);
            // Taken once, so both tests judge the same error; when both hold, the step is
            // diagonal.
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                cx += sx;
            }
            if (e2 <= dx) {
                err += dx;
                cy += sy;
            }
        }
        Changed();
    }
    // The position moves even when the pen draws nothing, so the next LineTo starts from here.
    penX_ = x;
    penY_ = y;
}

TColor TCanvas::Pixel(int x, int y) const
{
    const QImage& img = form_.client_->image;
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return clWhite;
    const QRgb c = img.pixel(x, y);
    return RGBColor(qRed(c), qGreen(c), qBlue(c));
}

// ---- components and controls

TComponent::TComponent(TForm* owner) { owner->Adopt(this); }

TControl::TControl(TForm* owner, QWidget* widget) : TComponent(owner), owner_(*owner), widget_(widget)
{
    owner->controls_.push_back(this);
    // A child added to a window already on the screen stays hidden until it is shown itself;
    // raise() then puts the newest control on top.
    widget_->show();
    widget_->raise();
}

TControl::~TControl()
{
    auto& list = owner_.controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Deleting a widget also takes it from its Qt parent, so the window does not delete it a
    // second time.
    delete widget_;
}

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }
void TControl::SetLeft(int v) { widget_->move(v, widget_->y()); }
void TControl::SetTop(int v) { widget_->move(widget_->x(), v); }
void TControl::SetWidth(int v) { widget_->resize(std::max(0, v), widget_->height()); }
void TControl::SetHeight(int v) { widget_->resize(widget_->width(), std::max(0, v)); }

void TControl::SetBounds(int left, int top, int width, int height)
{
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

// isVisible() would be false for each control until the window is shown; isHidden() tells whether
// the control itself is hidden.
bool TControl::Visible() const { return !widget_->isHidden(); }
void TControl::SetVisible(bool v) { widget_->setVisible(v); }
bool TControl::Enabled() const { return widget_->isEnabled(); }

void TControl::SetEnabled(bool v)
{
    widget_->setEnabled(v);
    // As in the original library, presses on a disabled control go to the form.
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents, !v);
}

void TControl::SetTabOrder(int order)
{
    tabOrder_ = order;
    owner_.ApplyTabOrder();
}

// Label

namespace {

QLabel* NewLabel(QWidget* parent)
{
    auto* l = new QLabel(parent);
    // Without this Qt guesses the format, and a caption that looks like markup would be shown as
    // rich text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMargin(0);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    l->setPalette(pal);
    l->setFont(UiFont(13));
    return l;
}

}  // namespace

TLabel::TLabel(TForm* owner) : TControl(owner, NewLabel(owner->Client())) { Fit(); }

std::string TLabel::Caption() const { return S(static_cast<QLabel*>(widget_)->text()); }

void TLabel::SetCaption(const std::string& text)
{
    static_cast<QLabel*>(widget_)->setText(Q(text));
    Fit();
}

void TLabel::SetFontHeight(int pixels)
{
    widget_->setFont(UiFont(pixels));
    Fit();
}

// The argument is passed over: the width comes from the text, and only the height is the caller's.
void TLabel::SetWidth(int) { Fit(); }

void TLabel::SetHeight(int v)
{
    height_ = std::max(0, v);
    Fit();
}

void TLabel::Fit() { widget_->resize(widget_->sizeHint().width(), height_); }

// Button

namespace {

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(TButton& owner, QWidget* parent) : QPushButton(parent), owner_(owner)
    {
        // Enter clicks the focused button, as in a dialog.
        setAutoDefault(true);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (owner_.OnMouseDown) owner_.OnMouseDown(ToMouseButton(e->button()));
        QPushButton::mousePressEvent(e);
    }

private:
    TButton& owner_;
};

}  // namespace

// *this is not built yet here; the widget may keep the reference but not use it in its
// constructor.
TButton::TButton(TForm* owner) : TControl(owner, new ButtonWidget(*this, owner->Client()))
{
    QObject::connect(static_cast<QPushButton*>(widget_), &QPushButton::clicked, [this] {
        if (OnClick) OnClick();
    });
}

std::string TButton::Caption() const { return S(static_cast<QPushButton*>(widget_)->text()); }
void TButton::SetCaption(const std::string& text) { static_cast<QPushButton*>(widget_)->setText(Q(text)); }

// Image

namespace {

class ImageWidget : public QWidget {
public:
    using QWidget::QWidget;
    QImage picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture.isNull()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(rect(), picture);
    }
};

}  // namespace

TImage::TImage(TForm* owner) : TControl(owner, new ImageWidget(owner->Client())) {}

bool TImage::LoadFromFile(const std::string& path)
{
    QImage img(Q(path));
    if (img.isNull()) return false;
    static_cast<ImageWidget*>(widget_)->picture = img.convertToFormat(QImage::Format_RGB32);
    widget_->update();
    return true;
}

bool TImage::Empty() const { return static_cast<ImageWidget*>(widget_)->picture.isNull(); }

// List box

namespace {

class ListWidget : public QListWidget {
public:
    ListWidget(TListBox& owner, QWidget* parent) : QListWidget(parent), owner_(owner) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // itemClicked reports only the mouse, so a row changed by keyboard is told here. Down on
        // the last row changes nothing and raises no OnClick.
        const int before = currentRow();
        QListWidget::keyPressEvent(e);
        if (currentRow() != before && currentRow() >= 0 && owner_.OnClick) owner_.OnClick();
    }

private:
    TListBox& owner_;
};

}  // namespace

TListBox::TListBox(TForm* owner) : TControl(owner, new ListWidget(*this, owner->Client()))
{
    auto* list = static_cast<QListWidget*>(widget_);
    list->setUniformItemSizes(true);
    QObject::connect(list, &QListWidget::itemClicked, [this] {
        if (OnClick) OnClick();
    });
}

void TListBox::Clear() { static_cast<QListWidget*>(widget_)->clear(); }

void TListBox::Add(const std::string& item)
{
    auto* list = static_cast<QListWidget*>(widget_);
    // With the list as parent the item is appended at once and belongs to the list, which deletes
    // it.
    auto* it = new QListWidgetItem(Q(item), list);
    it->setSizeHint(QSize(list->fontMetrics().horizontalAdvance(it->text()) + 4, itemHeight_));
}

int TListBox::Count() const { return static_cast<QListWidget*>(widget_)->count(); }

std::string TListBox::Item(int index) const
{
    const QListWidgetItem* it = static_cast<QListWidget*>(widget_)->item(index);
    return it ? S(it->text()) : std::string();
}

int TListBox::ItemIndex() const
{
    auto* list = static_cast<QListWidget*>(widget_);
    const QListWidgetItem* it = list->currentItem();
    // In Qt an item can be current without being selected; that counts as no choice, -1.
    return it && it->isSelected() ? list->row(it) : -1;
}

void TListBox::SetItemIndex(int index)
{
    auto* list = static_cast<QListWidget*>(widget_);
    if (index < 0 || index >= list->count()) {
        list->setCurrentRow(-1);
        list->clearSelection();
        return;
    }
    // Raises no OnClick: that comes from mouse clicks and from keyPressEvent only.
    list->setCurrentRow(index);
    list->scrollToItem(list->item(index));
}

void TListBox::SetItemHeight(int pixels)
{
    itemHeight_ = std::max(1, pixels);
    auto* list = static_cast<QListWidget*>(widget_);
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* it = list->item(i);
        it->setSizeHint(QSize(it->sizeHint().width(), itemHeight_));
    }
}

// Menus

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
        if (OnClick) OnClick();
    });
}

TMenuItem::~TMenuItem()
{
    // The menu was made without a parent, so nothing else deletes it; it stays null for an item
    // without children.
    delete impl_->menu;
    delete impl_->action;
}

std::string TMenuItem::Caption() const { return S(impl_->action->text()); }

void TMenuItem::SetCaption(const std::string& text)
{
    impl_->action->setText(Q(text));
    if (impl_->menu) impl_->menu->setTitle(Q(text));
}

void TMenuItem::SetChecked(bool v)
{
    checked_ = v;
    // Checkable only while checked, so Qt has nothing to toggle on an unchecked item.
    impl_->action->setCheckable(v);
    impl_->action->setChecked(v);
}

void TMenuItem::Add(TMenuItem* child)
{
    if (!impl_->menu) {
        impl_->menu = new QMenu(impl_->action->text());
        impl_->action->setMenu(impl_->menu);
        // An action with a submenu opens it instead of being triggered, so OnClick runs just
        // before the menu shows and can still adjust the items.
        QObject::connect(impl_->menu, &QMenu::aboutToShow, [this] {
            if (OnClick) OnClick();
        });
    }
    impl_->menu->addAction(child->impl_->action);
    children_.push_back(child);
}

void TMenuItem::Click()
{
    if (impl_->menu) {
        // Runs the same handler as opening the submenu, without showing it.
        emit impl_->menu->aboutToShow();
        return;
    }
    impl_->action->trigger();
}

TMainMenu::TMainMenu(TForm* owner) : TComponent(owner), owner_(*owner)
{
    static_cast<QMainWindow*>(owner->Window())->menuBar();
}

void TMainMenu::Add(TMenuItem* item)
{
    static_cast<QMainWindow*>(owner_.Window())->menuBar()->addAction(item->impl_->action);
    items_.push_back(item);
    // New items can change the bar's height, so the window is resized to keep the client area as
    // asked; a visible window keeps its size.
    if (!owner_.Visible()) owner_.ApplyClientSize();
}

// Timer

struct TTimer::Impl {
    QTimer timer;
};

TTimer::TTimer(TForm* owner) : TComponent(owner), impl_(std::make_unique<Impl>())
{
    QObject::connect(&impl_->timer, &QTimer::timeout, [this] {
        if (OnTimer) OnTimer();
    });
    Restart();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool v)
{
    // An unchanged value leaves a running period alone; Restart would begin it anew.
    if (v == enabled_) return;
    enabled_ = v;
    Restart();
}

void TTimer::SetInterval(int ms)
{
    if (ms == interval_) return;
    interval_ = ms;
    Restart();
}

void TTimer::Restart()
{
    // Qt would fire a zero interval on each pass of the event loop; here 0 or less stops the
    // timer.
    if (enabled_ && interval_ > 0)
        impl_->timer.start(interval_);
    else
        impl_->timer.stop();
}

}  // namespace porkar
