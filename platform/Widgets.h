// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt widgets behind a form, shared by the platform's own sources only.
#pragma once

#include <QFont>
#include <QImage>
#include <QMainWindow>
#include <QWidget>

#include "platform/Form.h"

namespace porkar {

TMouseButton ToMouseButton(Qt::MouseButton b);
// The window font at a pixel height.
QFont UiFont(int pixels);

// The client area: shows the form's picture and turns paints, resizes and
// presses into the form's events.
class ClientWidget : public QWidget {
public:
    ClientWidget(TForm& form, QWidget* parent);

    QImage image;
    bool needsFullPaint = true;
    bool painting = false;
    // Whether the window's last press went to the client area: the second
    // press of a double click counts only then, so the click that follows a
    // pick in a list on top of the board never lands on the board.
    bool lastPressHere = false;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    TForm& form_;
};

class FormWindow : public QMainWindow {
public:
    explicit FormWindow(TForm& form);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TForm& form_;
};

}  // namespace porkar
