// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/text_box.h"

namespace ui {

int TextBoxWidget::focusFrameInset() const {
    QStyleOptionFrame option;
    QLineEdit::initStyleOption(&option);
    return style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
}

}  // namespace ui
