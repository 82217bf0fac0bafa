// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/control_factory.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/backdrop.h"
#include "ui/drawn_controls.h"
#include "ui/fonts.h"
#include "ui/mode_button.h"
#include "ui/push_button.h"
#include "ui/text_box.h"

namespace ui {

namespace {

// The colours a control sets itself; every other role stays as the control inherits it.
QPalette ColoursOf(const Control& control) {
    QPalette palette;
    // Boxes fill their background in Base, labels in Window. A push button keeps the ordinary
    // button face, so Command1's back colour stays in the table and colours nothing.
    if (control.background && control.kind == ControlKind::TextBox)
        palette.setColor(QPalette::Base, ColourOf(*control.background));
    if (control.background && control.kind == ControlKind::Label)
        palette.setColor(QPalette::Window, ColourOf(*control.background));
    if (control.foreground && control.kind == ControlKind::TextBox)
        palette.setColor(QPalette::Text, ColourOf(*control.foreground));
    return palette;
}

Qt::Alignment AlignmentOf(CaptionLayout layout) {
    switch (layout) {
        case CaptionLayout::Centred:
            return Qt::AlignCenter;
        case CaptionLayout::Plain:
        case CaptionLayout::WordWrap:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

QWidget* CreateControl(const Control& control, QWidget& window) {
    const QString caption = CaptionOf(control);
    QWidget* widget = nullptr;
    switch (control.kind) {
        case ControlKind::TextBox: {
            auto* edit = new TextBoxWidget(&window);
            edit->setAlignment(AlignmentOf(control.layout));
            // A new box tells assistive technology that its caret moved the first time it places
            // it, which is on taking the focus if nothing has written to it before; a screen
            // reader then takes the box for focused without saying it. Setting the empty text
            // places the caret now, before anyone listens, as start-up does for Text1 to Text3.
            edit->setText(QString());
            widget = edit;
            break;
        }
        case ControlKind::PushButton:
            widget = new PushButtonWidget(caption, &window);
            break;
        case ControlKind::ModeButton:
            widget = new ModeButtonWidget(caption, &window);
            break;
        case ControlKind::Label: {
            auto* label = new QLabel(caption, &window);
            label->setAlignment(AlignmentOf(control.layout));
            label->setWordWrap(control.layout == CaptionLayout::WordWrap);
            MakePassive(*label);
            label->setAutoFillBackground(control.background.has_value());
            widget = label;
            break;
        }
        case ControlKind::Line:
            widget = new LineWidget(&window);
            break;
        case ControlKind::Shape:
            if (control.grid == GridRole::Backdrop)
                widget = new BackdropWidget(&window, ColourOf(control.background.value_or(0)),
                                            ColourOf(control.foreground.value_or(0)));
            else
                widget = new ShapeWidget(&window, ColourOf(control.background.value_or(0)),
                                         ColourOf(control.foreground.value_or(0)));
            break;
    }

    if (const QPalette colours = ColoursOf(control); colours.resolveMask() != 0)
        widget->setPalette(colours);
    if (!control.font.face.empty())
        widget->setFont(FontFor(control.font));
    if (!control.accessibleName.empty())
        widget->setAccessibleName(ToQString(control.accessibleName));
    return widget;
}

}  // namespace ui
