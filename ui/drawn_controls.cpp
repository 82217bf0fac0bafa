#include "ui/drawn_controls.h"

#include <QPainter>

namespace ui {

void MakePassive(QWidget& widget) {
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    MakePassive(*this);
}

void LineWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

ShapeWidget::ShapeWidget(QWidget* parent, QColor fill, QColor border)
    : QWidget(parent), fill_(fill), border_(border) {
    MakePassive(*this);
}

void ShapeWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), border_);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), fill_);
}

}  // namespace ui
