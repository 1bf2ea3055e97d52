// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <utility>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Strings.h"
#include "platform/Widgets.h"

namespace porkar {

TMouseButton ToMouseButton(Qt::MouseButton b)
{
    if (b == Qt::RightButton)
        return TMouseButton::mbRight;
    if (b == Qt::MiddleButton)
        return TMouseButton::mbMiddle;
    // Buttons other than the right and middle ones, such as the side buttons, count as left.
    return TMouseButton::mbLeft;
}

QFont UiFont(int pixels)
{
    InstallFontSubstitutes();
    QFont f(QString::fromUtf8(kWindowFontFamily));
    f.setPixelSize(pixels);
    return f;
}

ClientWidget::ClientWidget(TForm& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void ClientWidget::paintEvent(QPaintEvent*)
{
    const bool full = needsFullPaint;
    // Cleared before the handler runs, so an Invalidate made inside OnPaint stays pending for the
    // next paint instead of being wiped out afterwards.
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
    QPainter p(this);
    p.drawImage(0, 0, image);
}

void ClientWidget::resizeEvent(QResizeEvent*)
{
    // The old picture stays at the top left and new area is white: going from 100x80 to 120x60
    // adds 20 white columns at the right and cuts the lowest 20 rows. An image that SetClientSize
    // has already made the right size is left alone, with what was drawn on it.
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
    // Runs last, when the picture and the client size are already the new ones, so the handler can
    // lay out controls and draw by them.
    if (form_.OnResize)
        form_.OnResize();
}

void ClientWidget::mousePressEvent(QMouseEvent* e)
{
    lastPressHere = true;
    if (form_.OnMouseDown) {
        const QPoint pos = e->position().toPoint();
        form_.OnMouseDown(ToMouseButton(e->button()), pos.x(), pos.y());
    }
}

void ClientWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt sends a double click in place of the second press. It counts as another press here only
    // while lastPressHere is set; eventFilter clears that when the press goes to another widget of
    // the window.
    if (lastPressHere)
        mousePressEvent(e);
}

// The filter sits on the application because mouse and key events go straight to the child
// widgets, where a filter on the window alone would not see them.
FormWindow::FormWindow(TForm& form) : form_(form) { QApplication::instance()->installEventFilter(this); }

namespace {

// Writes key only when it returns true, so test the result before reading it. Return and the
// keypad's Enter share one value, as do Delete and Backspace.
bool ToKey(int qtKey, TKey& key)
{
    switch (qtKey) {
    case Qt::Key_Left: key = TKey::Left; return true;
    case Qt::Key_Right: key = TKey::Right; return true;
    case Qt::Key_Up: key = TKey::Up; return true;
    case Qt::Key_Down: key = TKey::Down; return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: key = TKey::Enter; return true;
    case Qt::Key_Space: key = TKey::Space; return true;
    case Qt::Key_PageUp: key = TKey::PageUp; return true;
    case Qt::Key_PageDown: key = TKey::PageDown; return true;
    case Qt::Key_F1: key = TKey::F1; return true;
    case Qt::Key_Escape: key = TKey::Escape; return true;
    case Qt::Key_W: key = TKey::W; return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: key = TKey::Delete; return true;
    default: return false;
    }
}

}  // namespace

// Keys reach the form first, once per press: only the press delivered to the
// focus widget (or to the window when nothing has the focus) is looked at,
// not its propagation to the parents.
bool FormWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        auto* pressed = qobject_cast<QWidget*>(watched);
        auto* client = static_cast<ClientWidget*>(form_.Client());
        if (pressed && pressed != client && pressed->window() == this)
            client->lastPressHere = false;
        return false;
    }
    if (e->type() != QEvent::KeyPress || !form_.OnKeyDown)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus ? widget != focus : widget != this)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    TKey key;
    // Combinations with Ctrl, Alt or Meta are left to Qt. Shift is not tested, so Shift+W still
    // arrives as W.
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || !ToKey(k->key(), key))
        return false;
    bool handled = false;
    form_.OnKeyDown(key, handled);
    return handled;
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // Starts true, so a form without a handler closes, and a handler has to clear it to keep the
    // window open.
    bool canClose = true;
    if (form_.OnCloseQuery)
        form_.OnCloseQuery(canClose);
    if (canClose)
        e->accept();
    else
        e->ignore();
}

namespace {

// The forms that exist, for a change of language; all live on the GUI thread.
std::vector<TForm*>& LiveForms()
{
    static std::vector<TForm*> forms;
    return forms;
}

}  // namespace

TForm::TForm() : window_(std::make_unique<FormWindow>(*this))
{
    LiveForms().push_back(this);
    // The window owns this widget once it is the central one and deletes it; client_ must not be
    // used after window_ is gone.
    client_ = new ClientWidget(*this, window_.get());
    window_->setCentralWidget(client_);
    window_->setFont(UiFont(12));
    QPalette pal = window_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    window_->setPalette(pal);
    if (Application && !Application->MainForm())
        Application->SetMainForm(this);
}

TForm::~TForm()
{
    // Leaves the list first, so RetranslateAll cannot reach a half-destroyed form. The components
    // go next, explicitly, because controls_ is declared after components_ and would otherwise be
    // destroyed before the controls that take themselves out of it.
    std::erase(LiveForms(), this);
    components_.clear();
    if (Application && Application->MainForm() == this)
        Application->SetMainForm(nullptr);
}

std::string TForm::Caption() const { return S(window_->windowTitle()); }

void TForm::SetCaption(const lang::Text& text)
{
    // The Text itself is kept, not its string, so Retranslate can ask for the words again after a
    // change of language.
    caption_ = text;
    window_->setWindowTitle(Q(text.Str()));
}

void TForm::Retranslate()
{
    window_->setWindowTitle(Q(caption_.Str()));
    for (const auto& component : components_)
        component->Retranslate();
}

void TForm::RetranslateAll()
{
    for (TForm* form : LiveForms())
        form->Retranslate();
}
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
        next.fill(Qt::white);
        client_->image = std::move(next);
    }
    ApplyClientSize();
}

void TForm::ApplyClientSize()
{
    // resize() counts the menu bar in, so its height is added: a client of 400 by 300 under a 22
    // pixel bar needs a window of 400 by 322.
    int menuHeight = 0;
    if (window_->menuWidget())
        menuHeight = window_->menuWidget()->sizeHint().height();
    window_->resize(clientWidth_, clientHeight_ + menuHeight);
}

bool TForm::SetIcon(const std::string& path)
{
    const QImage image(Q(path));
    if (image.isNull())
        return false;
    window_->setWindowIcon(QIcon(QPixmap::fromImage(image)));
    return true;
}

void TForm::SetFontHeight(int pixels) { window_->setFont(UiFont(pixels)); }

void TForm::Show()
{
    if (!window_->isVisible())
        ApplyClientSize();
    window_->show();
    for (TControl* c : controls_)
        if (c->TabOrder() == 0 && c->Visible() && c->Enabled())
            c->Widget()->setFocus();
}

bool TForm::Visible() const { return window_->isVisible(); }

void TForm::Invalidate()
{
    client_->needsFullPaint = true;
    client_->update();
}

void TForm::Repaint()
{
    if (client_->isVisible())
        client_->repaint();
}

void TForm::Close() { window_->close(); }

const QImage& TForm::Picture() const { return client_->image; }
QImage& TForm::Image() { return client_->image; }
QWidget* TForm::Window() const { return window_.get(); }
QWidget* TForm::Client() const { return client_; }

void TForm::Adopt(TComponent* component) { components_.emplace_back(component); }

void TForm::ApplyTabOrder()
{
    // Negative orders stay out of the chain, and the stable sort keeps equal ones in the order of
    // controls_. Orders 2, 0, -1, 1 for A, B, C, D give the links B to D and D to A.
    std::vector<TControl*> ordered;
    for (TControl* c : controls_)
        if (c->TabOrder() >= 0)
            ordered.push_back(c);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->Widget(), ordered[i]->Widget());
}

// Runs before the derived class is built, so Adopt may only store the pointer and must not call a
// virtual method on it.
TComponent::TComponent(TForm* owner) { owner->Adopt(this); }

}  // namespace porkar
