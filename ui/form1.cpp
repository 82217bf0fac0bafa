// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "ui/control_table.h"
#include "ui/drawn_controls.h"
#include "ui/fonts.h"
#include "ui/push_button.h"
#include "ui/spoken.h"

namespace ui {

using namespace Qt::StringLiterals;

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

// The ordinary light colours of each role, as Fusion's light palette has them: one for an
// enabled control, active or not, and one for a disabled control.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

constexpr std::array kLightColours = {
    RoleColours{QPalette::WindowText, 0xFF000000, 0xFFBEBEBE},
    RoleColours{QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF},
    RoleColours{QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
    RoleColours{QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},
    RoleColours{QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
    RoleColours{QPalette::Text, 0xFF000000, 0xFFBEBEBE},
    RoleColours{QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::ButtonText, 0xFF000000, 0xFFBEBEBE},
    RoleColours{QPalette::Base, 0xFFFFFFFF, 0xFFEFEFEF},
    RoleColours{QPalette::Window, 0xFFEFEFEF, 0xFFEFEFEF},
    RoleColours{QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
    RoleColours{QPalette::Highlight, 0xFF308CC6, 0xFF919191},
    RoleColours{QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::Link, 0xFF0000FF, 0xFF0000FF},
    RoleColours{QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
    RoleColours{QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
    RoleColours{QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
    RoleColours{QPalette::ToolTipText, 0xFF000000, 0xFF000000},
    RoleColours{QPalette::PlaceholderText, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    RoleColours{QPalette::Accent, 0xFF308CC6, 0xFF919191},
#endif
};

// The window's own colours: the ordinary light ones, with the window's pale green. The
// backgrounds are the window's own pale colours, so the text, lines and marks on them must be the
// dark ones of a light scheme whatever the desktop's scheme is: a dark or high-contrast scheme's
// light text would all but vanish on them. None of them comes from the desktop: in Qt 6 the
// application's palette and a style's standard palette both follow the platform theme's scheme.
// With every role set, the window and its controls take nothing from the application's palette,
// now or when it changes.
QPalette WindowPalette() {
    QPalette palette(Qt::white);  // a palette of its own, not a copy of the application's
    for (const RoleColours& colours : kLightColours) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, colours.role, QColor::fromRgba(colours.enabled));
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    palette.setResolveMask(~QPalette::ResolveMask{0});
    palette.setColor(QPalette::Window, ColourOf(kForm1Layout.background));
    return palette;
}

// Whether the window system places the window itself, so that the window asks for a size and no
// position: on Wayland a client cannot place its own windows.
bool PlacedByWindowSystem() {
    return QGuiApplication::platformName().startsWith(u"wayland"_s);
}

// The frame the window expects before it is shown: a title bar and thin edges. On X11 the window
// manager frames the window only as it maps it, so its frame is known once it is shown; the
// window then fits itself to the frame it has (FrameFit).
constexpr QMargins kFrameEstimate(4, 32, 4, 4);

// The client area the window opens with: the layout's own place and size where the screen
// there has room for them, else the largest scale of the layout that fits its available area
// with `frame` round it, moved onto it.
QRect Opening(QMargins frame) {
    const TwipRect& client = kForm1Layout.clientArea;
    const QRect own(TwipsToPixels(client.left), TwipsToPixels(client.top),
                    TwipsToPixels(client.width), TwipsToPixels(client.height));
    QScreen* screen = QGuiApplication::screenAt(own.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return own;
    return OpeningGeometry(screen->availableGeometry(), frame, own.topLeft());
}

// Fits the window, once, to the frame the window system has given it: as soon as the window is
// first shown on the screen, if its frame does not lie wholly in the screen's available area, or
// the estimated frame left the layout smaller than it need be, the window takes the size and
// place the actual frame allows. It is none of the window's children, which are its controls
// alone, and goes when it has done its work or with the window.
class FrameFit final : public QObject {
  public:
    explicit FrameFit(QWidget& form) : form_(form) {
        form.installEventFilter(this);
        connect(&form, &QObject::destroyed, this, [this] { delete this; });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWindow* window = form_.windowHandle();
        if (watched == &form_ && event->type() == QEvent::Show && window) {
            form_.removeEventFilter(this);
            window->installEventFilter(this);
            shown_ = form_.size();
        } else if (watched == window && event->type() == QEvent::Expose && window->isExposed()) {
            window->removeEventFilter(this);
            // After the expose has been handled, with the frame that the window was shown in.
            QMetaObject::invokeMethod(this, &FrameFit::Fit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void Fit() {
        deleteLater();
        // Maximised, full screen, or given another size since it was shown: left as it is.
        if (form_.windowState() != Qt::WindowNoState || form_.size() != shown_)
            return;
        const QRect client = form_.geometry();
        const QRect outer = form_.frameGeometry();
        const QMargins frame(client.left() - outer.left(), client.top() - outer.top(),
                             outer.right() - client.right(), outer.bottom() - client.bottom());
        QScreen* screen = form_.screen();
        if (!screen)
            return;
        const QRect fitted = OpeningGeometry(screen->availableGeometry(), frame, client.topLeft());
        form_.setMinimumSize(MinimumClientArea().boundedTo(fitted.size()));
        if (PlacedByWindowSystem()) {
            if (fitted.size() != client.size())
                form_.resize(fitted.size());
        } else if (fitted != client) {
            form_.setGeometry(fitted);
        }
    }

    QWidget& form_;
    QSize shown_;  // as the window was first shown
};

}  // namespace

Form1::Form1() {
    setWindowTitle(ToQString(kForm1Layout.title));
    setAccessibleName(ToQString(kForm1Layout.accessibleName));
    // Never more than the screen has room for, and down to two thirds of its size.
    const QRect area = Opening(kFrameEstimate);
    if (PlacedByWindowSystem())
        resize(area.size());
    else
        setGeometry(area);
    setMinimumSize(MinimumClientArea().boundedTo(size()));
    new FrameFit(*this);
    setPalette(WindowPalette());
    setAutoFillBackground(true);
    // The application's font, which the set-up made the window's (ui/application.h), set on the
    // window itself as its own: the controls take it over from the window.
    setFont(QApplication::font());

    // Front to back: each control goes behind the ones built before it.
    std::vector<std::pair<int, QWidget*>> tabStops;
    controls_.reserve(ControlTable().size());
    for (const Control& control : ControlTable()) {
        QWidget* widget = CreateControl(control);
        controls_.push_back(widget);
        widget->setObjectName(NameOf(control));
        widget->setGeometry(PixelGeometry(control));
        widget->lower();
        if (!control.shownAtStart)
            widget->hide();
        if (control.tabIndex >= 0 && (widget->focusPolicy() & Qt::TabFocus))
            tabStops.emplace_back(control.tabIndex, widget);
    }
    std::ranges::sort(tabStops, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t n = 1; n < tabStops.size(); ++n)
        setTabOrder(tabStops[n - 1].second, tabStops[n].second);

    connect(findChild<QPushButton*>(u"Command1"_s), &QPushButton::clicked, this,
            &Form1::OnQuestionClicked);
    connect(findChild<QPushButton*>(u"Command3"_s), &QPushButton::clicked, this,
            &Form1::OnAnswerClicked);
    for (const drill::ModeButton button : drill::kModeButtons)
        ConnectModeButton(modeButton(button), button);
    CreateFullScreenKeys();

    // The window's Load.
    drill::StartUp(state_, *this);
    box(drill::Box::Text1)->setFocus();
}

Form1::~Form1() = default;

QWidget* Form1::CreateControl(const Control& control) {
    const QString caption = CaptionOf(control);
    QWidget* widget = nullptr;
    switch (control.kind) {
        case ControlKind::TextBox: {
            auto* edit = new QLineEdit(this);
            edit->setAlignment(AlignmentOf(control.layout));
            // A new box tells assistive technology that its caret moved the first time it places
            // it, which is on taking the focus if nothing has written to it before; a screen
            // reader then takes the box for focused without saying it. Setting the empty text
            // places the caret now, before anyone listens, as start-up does for Text1 to Text3.
            edit->setText(QString());
            boxes_[static_cast<std::size_t>(control.box.value())] = edit;
            widget = edit;
            break;
        }
        case ControlKind::PushButton:
            widget = new PushButtonWidget(caption, this);
            break;
        case ControlKind::ModeButton: {
            auto* radio = new ModeButtonWidget(caption, this);
            modeButtons_[static_cast<std::size_t>(control.modeButton.value())] = radio;
            widget = radio;
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(caption, this);
            label->setAlignment(AlignmentOf(control.layout));
            label->setWordWrap(control.layout == CaptionLayout::WordWrap);
            MakePassive(*label);
            label->setAutoFillBackground(control.background.has_value());
            widget = label;
            break;
        }
        case ControlKind::Line:
            widget = new LineWidget(this);
            break;
        case ControlKind::Shape:
            widget = new ShapeWidget(this, ColourOf(control.background.value_or(0)),
                                     ColourOf(control.foreground.value_or(0)));
            break;
    }

    if (const QPalette colours = ColoursOf(control); colours.resolveMask() != 0)
        widget->setPalette(colours);
    if (!control.font.face.empty()) {
        const QFont font = FontFor(control.font);
        widget->setFont(control.kind == ControlKind::TextBox ? font : CaptionFont(font, caption));
    }
    if (!control.accessibleName.empty())
        widget->setAccessibleName(ToQString(control.accessibleName));
    return widget;
}

void Form1::CreateFullScreenKeys() {
    // Window shortcuts: a box that has the focus lets these keys through, as they type nothing.
    QList<QKeySequence> toggleKeys = QKeySequence::keyBindings(QKeySequence::FullScreen);
    if (!toggleKeys.contains(QKeySequence(Qt::Key_F11)))
        toggleKeys.append(QKeySequence(Qt::Key_F11));
    auto* toggle = new QShortcut(this);
    toggle->setKeys(toggleKeys);
    connect(toggle, &QShortcut::activated, this, &Form1::ToggleFullScreen);
    // Esc is a key of its own only in full screen; otherwise it goes to the focused control.
    leaveFullScreen_ = new QShortcut(this);
    connect(leaveFullScreen_, &QShortcut::activated, this, &Form1::LeaveFullScreen);
}

void Form1::ToggleFullScreen() {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void Form1::LeaveFullScreen() {
    setWindowState(windowState() & ~Qt::WindowFullScreen);
}

void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange)
        leaveFullScreen_->setKey(isFullScreen() ? QKeySequence(Qt::Key_Escape) : QKeySequence());
    QWidget::changeEvent(event);
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const ScaledLayout fitted = ScaledLayout::ForClientArea(size());
    if (fitted == layout_)
        return;
    layout_ = fitted;
    ApplyLayout();
}

// Places every control at the layout's scale and corner, with its point sizes, line widths and
// round marks to match. At scale 1 this is the window as built.
void Form1::ApplyLayout() {
    const LayoutScale scale = layout_.scale;
    QFont windowFont = font();
    windowFont.setPointSizeF(scale.Points(DefaultFont().pointSizeF()));
    setFont(windowFont);
    const auto table = ControlTable();
    for (std::size_t n = 0; n < table.size(); ++n) {
        const Control& control = table[n];
        QWidget* widget = controls_[n];
        widget->setGeometry(layout_.Geometry(control));
        if (!control.font.face.empty()) {
            QFont own = widget->font();
            own.setPointSizeF(scale.Points(control.font.points));
            widget->setFont(own);
        }
        if (control.kind == ControlKind::ModeButton)
            static_cast<ModeButtonWidget*>(widget)->setMarkScale(scale.Factor());
        else if (control.kind == ControlKind::Shape)
            static_cast<ShapeWidget*>(widget)->setBorderWidth(scale.LineWidth(1));
    }
    // Every mark one size: as large as the smallest button lets a mark be. Each edge is rounded
    // on its own, so at most scales the buttons differ by a pixel.
    int markRoom = std::numeric_limits<int>::max();
    for (const drill::ModeButton button : drill::kModeButtons)
        markRoom = std::min({markRoom, modeButton(button)->width(), modeButton(button)->height()});
    for (const drill::ModeButton button : drill::kModeButtons)
        static_cast<ModeButtonWidget*>(modeButton(button))->setMarkRoom(markRoom);
}

void Form1::ConnectModeButton(QRadioButton* widget, drill::ModeButton button) {
    connect(widget, &QRadioButton::clicked, this, [this, button] { OnModeButtonClicked(button); });
}

void Form1::OnQuestionClicked() {
    if (!Announcer::Listening()) {
        drill::NewQuestion(state_, *this, random_);
        return;
    }
    const BoxesShown before = ShownBoxes();
    drill::NewQuestion(state_, *this, random_);
    AnnounceSum(before);
}

void Form1::OnAnswerClicked() {
    if (!Announcer::Listening()) {
        drill::ShowAnswer(state_, *this);
        return;
    }
    const BoxesShown before = ShownBoxes();
    drill::ShowAnswer(state_, *this);
    AnnounceSum(before);
}

Form1::BoxesShown Form1::ShownBoxes() const {
    BoxesShown shown;
    for (const drill::Box which : drill::kBoxes) {
        const auto n = static_cast<std::size_t>(which);
        shown.texts[n] = box(which)->text();
        shown.shown[n] = box(which)->isVisibleTo(this);
    }
    return shown;
}

// Only while a screen reader listens: nothing of the sentence is worked out otherwise. The sum
// line as it stands now, unless the press changed nothing the window shows.
void Form1::AnnounceSum(const BoxesShown& before) {
    const BoxesShown now = ShownBoxes();
    if (now == before)
        return;
    const auto textOf = [&now](drill::Box which) {
        const auto n = static_cast<std::size_t>(which);
        return now.shown[n] ? now.texts[n].toStdString() : std::string();
    };
    const std::string sentence =
        SpokenSum(textOf(drill::Box::Text1), textOf(drill::Box::Text2), textOf(drill::Box::Text3));
    if (!sentence.empty())
        announcer_.Announce(QString::fromStdString(sentence));
}

void Form1::OnModeButtonClicked(drill::ModeButton button) {
    drill::SelectMode(state_, *this, button);
}

void Form1::SetBoxText(drill::Box which, std::string_view text) {
    box(which)->setText(QString::fromUtf8(text.data(), std::ssize(text)));
}

std::string Form1::GetBoxText(drill::Box which) const {
    return box(which)->text().toStdString();
}

void Form1::SetBoxVisible(drill::Box which, bool shown) {
    box(which)->setVisible(shown);
}

bool Form1::IsModeButtonOn(drill::ModeButton button) const {
    return modeButton(button)->isChecked();
}

void Form1::SetModeButtonOn(drill::ModeButton button) {
    modeButton(button)->setChecked(true);
}

}  // namespace ui
