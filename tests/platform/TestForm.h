// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A shown form of a known client size, and helpers to press the mouse through
// the window the way the window system does (hit-testing included).
#pragma once

#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include "platform/Form.h"

struct TestForm {
    explicit TestForm(int width = 200, int height = 150)
    {
        form.SetClientSize(width, height);
        form.Show();
        QApplication::processEvents();
    }
    porkar::TForm form;
};

// Presses at a point of `target` through the top-level window.
inline void PressThroughWindow(QWidget* target, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* top = target->window();
    QTest::mousePress(top->windowHandle(), button, {}, target->mapTo(top, pos));
    QTest::mouseRelease(top->windowHandle(), button, {}, target->mapTo(top, pos));
}
