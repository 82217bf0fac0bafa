// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRadioButton>
#include <QRect>
#include <QStyleOptionButton>

#include "ui/looks/mark_look.h"

namespace ui {

// A mode button of the grid. Its caption never shows, so all of its small rectangle is the
// button: a click anywhere on it turns it on, not only a click on the round mark.
//
// The round mark is drawn alone as the look the window hands it says (ui/looks/mark_look.h),
// focused or not: the style's own mark, at the side the look gives and scaled down to the mark
// where that is wider, or the program's own. The focus shows in the cell round it, drawn by the
// grid's backdrop (ui/backdrop.h). Until it is given a look, the button is drawn as any radio
// button.
class ModeButtonWidget final : public QRadioButton {
    Q_OBJECT

  public:
    ModeButtonWidget(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {}

    void setMarkLook(const MarkLook& look);
    const MarkLook& markLook() const { return look_; }
    // Where the round mark is drawn, in the button's own coordinates.
    QRect markRect() const;
    // The style's options for this button, as it stands.
    QStyleOptionButton styleOption() const;

  Q_SIGNALS:
    // The button took the focus (true) or lost it, for its cell to show it.
    void focusShown(bool focused);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The whole rectangle: the style's own hit area, the mark and the caption's text, leaves out
    // the rows above and below the mark and, in the Windows styles, the right edge.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent* event) override;

  private:
    MarkLook look_;
};

}  // namespace ui
