// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Controls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "platform/Strings.h"
#include "platform/Widgets.h"

namespace porkar {

// Wraps Qt widgets as the child controls of a form. Each concrete class creates its widget on the
// form's client area and hands it to TControl, which enters the control in the form's list and
// deletes the widget at the end. Geometry, visibility and shown text are read back from the
// widget, while labels, buttons and list boxes also keep their lang::Text so that Retranslate can
// set the words again. User input travels from Qt signals and overridden event handlers to the
// callbacks, which may be left empty.
TControl::TControl(TForm* owner, QWidget* widget) : TComponent(owner), owner_(*owner), widget_(widget)
{
    owner->controls_.push_back(this);
    // Qt keeps a child hidden when it is added to a parent already on the screen, so it is shown
    // explicitly; raising it puts the newest control on top.
    widget_->show();
    widget_->raise();
}

TControl::~TControl()
{
    // The form must still exist here, because its list is edited through owner_. The erase shifts
    // that list, so a loop over it must not delete controls as it goes.
    auto& list = owner_.controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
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
    // Goes through the virtual setters, so a subclass keeps its own rules: on a label the width is
    // ignored and the height is taken.
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

// Tells the control's own setting, not whether it can be seen: a control on a form not yet shown
// still counts as visible. Enabled differs, being false also when a parent widget is disabled.
bool TControl::Visible() const { return !widget_->isHidden(); }
void TControl::SetVisible(bool v) { widget_->setVisible(v); }
bool TControl::Enabled() const { return widget_->isEnabled(); }
bool TControl::Focused() const { return widget_->hasFocus(); }

void TControl::SetEnabled(bool v)
{
    widget_->setEnabled(v);
    // A press on a disabled control goes to the form under it, as a press on
    // no control would.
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
    // Otherwise Qt guesses the format and would render a caption that looks like HTML as markup.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMargin(0);
    // A label leaves its background unpainted by default; the white Window colour set below shows
    // only with this on.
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

void TLabel::SetCaption(const lang::Text& text)
{
    text_ = text;
    static_cast<QLabel*>(widget_)->setText(Q(text.Str()));
    Fit();
}

// Passes a copy, because SetCaption takes a reference and assigns it to text_. Calling Str() again
// is what fetches the words anew.
void TLabel::Retranslate() { SetCaption(lang::Text(text_)); }

void TLabel::SetFontHeight(int pixels)
{
    widget_->setFont(UiFont(pixels));
    Fit();
}

void TLabel::SetWidth(int) { Fit(); }

void TLabel::SetHeight(int v)
{
    // Remembered in height_, since each later Fit sets the height from there.
    height_ = std::max(0, v);
    Fit();
}

// The width follows caption and font, but the height does not: a larger font widens the label
// without making it taller.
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
        // Runs before Qt handles the press, so it comes ahead of the OnClick that the release may
        // bring. The widget is still used afterwards, so the handler must not delete the button.
        if (owner_.OnMouseDown)
            owner_.OnMouseDown(ToMouseButton(e->button()));
        QPushButton::mousePressEvent(e);
    }

private:
    TButton& owner_;
};

}  // namespace

// The widget gets a reference to a button whose own members are not yet constructed. It may only
// store it here; OnMouseDown is first read when a press arrives.
TButton::TButton(TForm* owner) : TControl(owner, new ButtonWidget(*this, owner->Client()))
{
    QObject::connect(static_cast<QPushButton*>(widget_), &QPushButton::clicked, [this] {
        if (OnClick)
            OnClick();
    });
}

std::string TButton::Caption() const { return S(static_cast<QPushButton*>(widget_)->text()); }
void TButton::SetCaption(const lang::Text& text)
{
    text_ = text;
    static_cast<QPushButton*>(widget_)->setText(Q(text.Str()));
}

void TButton::Retranslate() { SetCaption(lang::Text(text_)); }

// Image

namespace {

class ImageWidget : public QWidget {
public:
    using QWidget::QWidget;
    QImage picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Until a picture is loaded nothing is painted, and what lies beneath shows through.
        if (picture.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(rect(), picture);
    }
};

}  // namespace

TImage::TImage(TForm* owner) : TControl(owner, new ImageWidget(owner->Client())) { }

bool TImage::LoadFromFile(const std::string& path)
{
    QImage img(Q(path));
    // A failed load returns before the assignment, so the previous picture stays.
    if (img.isNull())
        return false;
    // This format has no alpha channel, so the picture is drawn opaque.
    static_cast<ImageWidget*>(widget_)->picture = img.convertToFormat(QImage::Format_RGB32);
    widget_->update();
    return true;
}

bool TImage::Empty() const { return static_cast<ImageWidget*>(widget_)->picture.isNull(); }

// List box

namespace {

class ListWidget : public QListWidget {
public:
    ListWidget(TListBox& owner, QWidget* parent) : QListWidget(parent), owner_(owner) { }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Compares the row before and after Qt handles the key: Down from row 2 to 3 raises
        // OnClick, while Up on row 0 changes nothing and stays silent.
        const int before = currentRow();
        QListWidget::keyPressEvent(e);
        if (currentRow() != before && currentRow() >= 0 && owner_.OnClick)
            owner_.OnClick();
    }

private:
    TListBox& owner_;
};

}  // namespace

TListBox::TListBox(TForm* owner) : TControl(owner, new ListWidget(*this, owner->Client()))
{
    auto* list = static_cast<QListWidget*>(widget_);
    list->setUniformItemSizes(true);
    // Covers the mouse only, and also fires for a click on the entry already selected; keys come
    // through ListWidget::keyPressEvent.
    QObject::connect(list, &QListWidget::itemClicked, [this] {
        if (OnClick)
            OnClick();
    });
}

void TListBox::SetOnHover(std::function<void(int index)> onHover)
{
    auto* list = static_cast<QListWidget*>(widget_);
    if (!onHover_) {
        // Without tracking, Qt reports entered items only while a mouse button is held down.
        list->setMouseTracking(true);
        QObject::connect(list, &QListWidget::itemEntered, [this, list](QListWidgetItem* it) {
            if (onHover_)
                onHover_(list->row(it));
        });
    }
    onHover_ = std::move(onHover);
}

void TListBox::Clear()
{
    static_cast<QListWidget*>(widget_)->clear();
    // Rows and items_ run in parallel, entry i of one belonging to row i of the other, so both are
    // emptied together.
    items_.clear();
}

void TListBox::Add(const lang::Text& item)
{
    auto* list = static_cast<QListWidget*>(widget_);
    // Giving the list as parent appends the row and makes the list its owner.
    auto* it = new QListWidgetItem(Q(item.Str()), list);
    // The width is measured from the text, so Retranslate must set the hint again: text 50 pixels
    // wide gives a hint of 54 by itemHeight_.
    it->setSizeHint(QSize(list->fontMetrics().horizontalAdvance(it->text()) + 4, itemHeight_));
    items_.push_back(item);
}

void TListBox::Retranslate()
{
    auto* list = static_cast<QListWidget*>(widget_);
    for (int i = 0; i < list->count() && i < static_cast<int>(items_.size()); ++i) {
        QListWidgetItem* it = list->item(i);
        it->setText(Q(items_[static_cast<size_t>(i)].Str()));
        it->setSizeHint(QSize(list->fontMetrics().horizontalAdvance(it->text()) + 4, itemHeight_));
    }
}

int TListBox::WidestItem() const
{
    auto* list = static_cast<QListWidget*>(widget_);
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
    // The frame on both sides and the item's own margins.
    return widest + 2 * list->frameWidth() + 12;
}

int TListBox::Count() const { return static_cast<QListWidget*>(widget_)->count(); }

std::string TListBox::Item(int index) const
{
    const QListWidgetItem* it = static_cast<QListWidget*>(widget_)->item(index);
    // Qt returns null for an index outside the list, which becomes an empty string.
    return it ? S(it->text()) : std::string();
}

int TListBox::ItemIndex() const
{
    auto* list = static_cast<QListWidget*>(widget_);
    const QListWidgetItem* it = list->currentItem();
    // Qt can have a current item that is not selected, so both are checked.
    return it && it->isSelected() ? list->row(it) : -1;
}

void TListBox::SetItemIndex(int index)
{
    auto* list = static_cast<QListWidget*>(widget_);
    // An index out of range, -1 included, clears the selection.
    if (index < 0 || index >= list->count()) {
        list->setCurrentRow(-1);
        list->clearSelection();
        return;
    }
    list->setCurrentRow(index);
    list->scrollToItem(list->item(index));
}

void TListBox::SetItemHeight(int pixels)
{
    // Kept for rows added later; the loop changes the height of those already there and leaves
    // their widths alone.
    itemHeight_ = std::max(1, pixels);
    auto* list = static_cast<QListWidget*>(widget_);
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* it = list->item(i);
        it->setSizeHint(QSize(it->sizeHint().width(), itemHeight_));
    }
}

}  // namespace porkar
