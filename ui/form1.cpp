// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "ui/backdrop.h"
#include "ui/control_factory.h"
#include "ui/control_table.h"
#include "ui/drawn_controls.h"
#include "ui/first_frame.h"
#include "ui/fonts.h"
#include "ui/looks/focus_look.h"
#include "ui/looks/grid_looks.h"
#include "ui/mode_button.h"
#include "ui/push_button.h"
#include "ui/spoken.h"
#include "ui/text_box.h"
#include "ui/text_factor.h"
#include "ui/wayland_outputs.h"
#include "ui/window_frame.h"
#include "ui/window_palette.h"

namespace ui {

using namespace Qt::StringLiterals;

namespace {

// Whether the window system places the window itself, so that the window asks for a size and no
// position: on Wayland a client cannot place its own windows.
bool PlacedByWindowSystem() {
    return QGuiApplication::platformName().startsWith(u"wayland"_s);
}

// The frame the window expects before it is shown: a title bar and thin edges. On X11 the window
// manager frames the window only as it maps it, so its frame is known once it is shown; the
// window then fits itself to the frame it has (FitToFrame) once its first frame is shown.
constexpr QMargins kFrameEstimate(4, 32, 4, 4);

// How many times, 50 ms apart, the shown window looks for the frame a window manager names late.
constexpr int kLooksForAFrame = 20;

// The area of the screen free for windows, as far as it can be right (BelievedWorkArea()). On
// Wayland, where the compositor names the screen in its device pixels (ui/wayland_outputs.h), the
// whole screen in logical pixels: a Wayland compositor names no free area to Qt.
QRect WorkArea(const QScreen& screen) {
    const double ratio = screen.devicePixelRatio();
    if (PlacedByWindowSystem() && ratio > 1.1) {
        const QRect logical =
            ScreenInLogicalPixels(screen.geometry(), ratio, DesktopWaylandOutputs());
        if (logical != screen.geometry())
            return logical;
    }
    return BelievedWorkArea(screen.availableGeometry(), screen.geometry(), ratio);
}

// The least size the window lets itself be made on `screen` with `frame` round it
// (LeastClientArea()): where the screen's free area holds 320 × 264 of the window's pixels with
// the frame, that, with no question to the desktop of its scale.
QSize LeastOnScreen(const QScreen& screen, QMargins frame) {
    const QRect area = WorkArea(screen);
    const QSize room = area.marginsRemoved(frame).size();
    if (room.expandedTo(MinimumClientArea()) == room)
        return MinimumClientArea();
    return LeastClientArea(area, frame, DesktopAppliedTextFactor(screen.devicePixelRatio()));
}

// The client area the window opens with and its least size: the layout's own place, at its own
// size times the desktop's text factor (ui/text_factor.h), where the screen there has room for
// them, else the largest scale of the layout that fits its available area with `frame` round
// it, moved onto it.
std::pair<QRect, QSize> OpeningClientArea(QMargins frame) {
    const TwipRect& client = kForm1Layout.clientArea;
    const LayoutScale one;
    const QRect own(one.pixels(client.left), one.pixels(client.top), one.pixels(client.width),
                    one.pixels(client.height));
    QScreen* screen = QGuiApplication::screenAt(own.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {own, MinimumClientArea()};
    const QSize least = LeastOnScreen(*screen, frame);
    return {OpeningGeometry(WorkArea(*screen), frame, own.topLeft(), TextScale(DesktopTextFactor()),
                            least),
            least};
}

// Fits the shown, normal window to the frame the window system has given it: the size and place a
// normal start gives it, at `place` where the frame allows, with that frame round it, and the
// least size that frame leaves it. Gives the client area it fits the window to where the window
// places itself (not on Wayland).
std::optional<QRect> FitToFrame(QWidget& form, QPoint place) {
    const QRect client = form.geometry();
    // The native window's, as the window manager names it now (ui/window_frame.h): the widget
    // keeps the frame it last learnt with a new geometry.
    const QMargins frame = form.windowHandle() ? NamedFrame(*form.windowHandle()) : QMargins();
    QScreen* screen = form.screen();
    if (!screen)
        return std::nullopt;
    const QSize least = LeastOnScreen(*screen, frame);
    const QRect fitted =
        OpeningGeometry(WorkArea(*screen), frame, place, TextScale(DesktopTextFactor()), least);
    if (least != form.minimumSize())
        form.setMinimumSize(least);
    if (PlacedByWindowSystem()) {
        // The compositor places the window, and the frame Qt draws round it there is known only
        // once it is shown: the window keeps the size of its first frame, which is then the size
        // every start has from its first frame on, unless that frame leaves it no room.
        if (fitted.width() < client.width() || fitted.height() < client.height())
            form.resize(fitted.size());
        return std::nullopt;
    }
    if (fitted != client)
        form.setGeometry(fitted);
    return fitted;
}

}  // namespace

Form1::Form1() {
    setWindowTitle(ToQString(kForm1Layout.title));
    setAccessibleName(ToQString(kForm1Layout.accessibleName));
    // Never more than the screen has room for, unless that is less than two thirds of its size at
    // the desktop's scale, the least it can be made.
    const auto [area, least] = OpeningClientArea(kFrameEstimate);
    if (PlacedByWindowSystem())
        resize(area.size());
    else
        setGeometry(area);
    setMinimumSize(least);
    normalPlace_ = area.topLeft();
    // Once shown: the window takes the size and place a normal start gives with the frame it
    // actually has, from the place it asked for, as Esc gives them after --full-screen: the
    // estimated frame may leave the layout smaller than it need be, or its frame off the screen's
    // available area, and a window manager may cut the window down to keep a taller frame on the
    // screen. A window that has been maximised or made full screen, or given another size since
    // its first frame, is left as it is.
    AfterFirstFrame(*this, [this] {
        openedFullScreen_ = isFullScreen();
        fitOnceFramed(kLooksForAFrame);
    });
    setPalette(WindowPalette());
    setAutoFillBackground(true);
    // The application's font, which the set-up made the window's (ui/application.h), set on the
    // window itself as its own: the controls take it over from the window.
    setFont(QApplication::font());

    // Front to back: each control goes behind the ones built before it.
    std::vector<std::pair<int, QWidget*>> tabStops;
    controls_.reserve(ControlTable().size());
    for (const Control& control : ControlTable()) {
        QWidget* widget = CreateControl(control, *this);
        if (control.box)
            boxes_[static_cast<std::size_t>(*control.box)] = static_cast<TextBoxWidget*>(widget);
        if (control.modeButton)
            modeButtons_[static_cast<std::size_t>(*control.modeButton)] =
                static_cast<ModeButtonWidget*>(widget);
        if (control.command)
            commands_[static_cast<std::size_t>(*control.command)] =
                static_cast<PushButtonWidget*>(widget);
        if (control.grid == GridRole::Backdrop)
            backdrop_ = static_cast<BackdropWidget*>(widget);
        controls_.push_back(widget);
        widget->setObjectName(NameOf(control));
        widget->setGeometry(ScaledGeometry(control, LayoutScale{}));
        widget->lower();
        if (!control.shownAtStart)
            widget->hide();
        if (control.tabIndex >= 0 && (widget->focusPolicy() & Qt::TabFocus))
            tabStops.emplace_back(control.tabIndex, widget);
    }
    std::ranges::sort(tabStops, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t n = 1; n < tabStops.size(); ++n)
        setTabOrder(tabStops[n - 1].second, tabStops[n].second);

    connect(command(Command::Command1), &QPushButton::clicked, this, &Form1::onQuestionClicked);
    connect(command(Command::Command3), &QPushButton::clicked, this, &Form1::onAnswerClicked);
    for (const drill::ModeButton button : drill::kModeButtons)
        connectModeButton(modeButton(button), button);
    // A box's or push button's focus look as it takes the focus; not while the window goes, as
    // the focus leaves its controls.
    focusTaken_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget* /*old*/, QWidget* now) { handOutFocusLook(now); });
    createFullScreenKeys();
    // Laid out, and its looks worked out, once, at the size it opens at.
    const ScaledLayout opening = ScaledLayout::forClientArea(size());
    if (opening != layout_) {
        layout_ = opening;
        applyLayout();
    } else {
        placeLines();
        updateLooks();
    }

    // The window's Load.
    drill::StartUp(state_, *this);
    box(drill::Box::Text1)->setFocus();
}

Form1::~Form1() {
    disconnect(focusTaken_);
}

// The normal window, still at the size of its first frame, fitted to the frame the window system
// has given it, once it has told of one: a window manager may name its frame only a moment after
// the first frame (KWin does for Xwayland's windows), and a frame not yet known is none. Until
// then, and while the window manager has it iconic, the window looks again every 50 ms,
// `looksLeft` times, and then fits itself with the frame it knows (unless it is still iconic).
void Form1::fitOnceFramed(int looksLeft) {
    // A window manager may have the window iconic for a moment as it maps it, before it shows it
    // (GNOME Shell on Xwayland, on a busy machine): a normal start still, looked at again until it
    // is shown.
    const bool iconic = windowState() == Qt::WindowMinimized;
    if ((windowState() != Qt::WindowNoState && !iconic) || size() != firstFrameSize_ ||
        (iconic && looksLeft == 0))
        return;
    const QWindow* native = windowHandle();
    if ((iconic || (!PlacedByWindowSystem() && native && NamedFrame(*native).isNull())) &&
        looksLeft > 0) {
        QTimer::singleShot(50, this, [this, looksLeft] { fitOnceFramed(looksLeft - 1); });
        return;
    }
    fitAndHold();
}

// Fits the normal window to its frame at a normal start's place (FitToFrame) and, where it places
// itself, looks every 50 ms, kLooksForAFrame times, whether the window manager has framed it
// since at the client area it had, the frame inside it: a window manager may name the frame a
// moment before it frames the window, when the window has nothing to fit yet, and then frame it
// there, its title bar inside (GNOME Shell on X11, bringing a window back from full screen). Found
// so, the window is fitted once more; given any other geometry or state, it is left as it is.
void Form1::fitAndHold() {
    if (const std::optional<QRect> fitted = FitToFrame(*this, normalPlace_))
        holdFitted(*fitted, kLooksForAFrame);
}

void Form1::holdFitted(QRect fitted, int looksLeft) {
    const QWindow* native = windowHandle();
    if (windowState() != Qt::WindowNoState || !native)
        return;
    if (geometry() == fitted.marginsRemoved(NamedFrame(*native)) && geometry() != fitted) {
        FitToFrame(*this, normalPlace_);
        return;
    }
    if (looksLeft > 0)
        QTimer::singleShot(50, this,
                           [this, fitted, looksLeft] { holdFitted(fitted, looksLeft - 1); });
}

void Form1::createFullScreenKeys() {
    // Window shortcuts: a box that has the focus lets these keys through, as they type nothing.
    QList<QKeySequence> toggleKeys = QKeySequence::keyBindings(QKeySequence::FullScreen);
    if (!toggleKeys.contains(QKeySequence(Qt::Key_F11)))
        toggleKeys.append(QKeySequence(Qt::Key_F11));
    auto* toggle = new QShortcut(this);
    toggle->setKeys(toggleKeys);
    connect(toggle, &QShortcut::activated, this, &Form1::toggleFullScreen);
    // Esc is a key of its own only in full screen; otherwise it goes to the focused control.
    leaveFullScreen_ = new QShortcut(this);
    connect(leaveFullScreen_, &QShortcut::activated, this, &Form1::leaveFullScreen);
}

void Form1::toggleFullScreen() {
    if (isFullScreen()) {
        leaveFullScreen();
        return;
    }
    stateBeforeFullScreen_ = windowState() & Qt::WindowMaximized;
    setWindowState(windowState() | Qt::WindowFullScreen);
}

// Back to the state it left, normal or maximised: a window manager may drop the maximised state
// while the window is full screen, and Qt's state with it.
void Form1::leaveFullScreen() {
    const Qt::WindowStates state =
        (windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized)) | stateBeforeFullScreen_;
    if (!openedFullScreen_) {
#ifdef Q_OS_WIN
        // Windows' platform asks for the maximised state again as it takes the full screen's
        // style away, and under Wine the window comes back normal all the same: from full
        // screen to normal first, then maximised, as a user would.
        if (state & Qt::WindowMaximized)
            setWindowState(state & ~Qt::WindowMaximized);
#endif
        setWindowState(state);
        return;
    }
    openedFullScreen_ = false;
    if (!PlacedByWindowSystem()) {
        // A window manager that has never framed the window as a normal one may give it back with
        // a frame of the size and place it asked for as a client area (GNOME Shell on X11 does),
        // its title bar inside them. Once it has framed it again, the window fits itself to that
        // frame at a normal start's place, as a normal start does.
        setWindowState(state);
        if (state == Qt::WindowNoState)
            AfterFramedAgain(*this, [this] {
                if (windowState() == Qt::WindowNoState)
                    fitAndHold();
            });
        return;
    }
    // A compositor that has never had the window as a normal one has no place of its own for it,
    // and GNOME and KWin put it in the screen's top left corner, under a top panel. Shown anew,
    // it is placed as at a normal start.
    const QSize normal = normalGeometry().size();
    hide();
    setWindowState(state);
    resize(normal);
    show();
    activateWindow();
}

bool Form1::event(QEvent* event) {
    // The first paint comes as the first frame is drawn, with the size the window system gave the
    // window as it mapped it.
    if (event->type() == QEvent::Paint && !firstFrameSize_.isValid())
        firstFrameSize_ = size();
    const bool handled = QWidget::event(event);
    // On a screen with another pixel ratio the marks and frames show at another size in pixels.
    bool ratioChanged = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    ratioChanged = ratioChanged || event->type() == QEvent::DevicePixelRatioChange;
#endif
    if (ratioChanged) {
        placeLines();
        updateLooks();
    }
    return handled;
}

void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange)
        updateLooks();
    // The window hears of new colours before its controls take them over: the looks are worked
    // out from the controls once they have.
    if (event->type() == QEvent::PaletteChange)
        QMetaObject::invokeMethod(this, &Form1::updateLooks, Qt::QueuedConnection);
    if (event->type() == QEvent::WindowStateChange)
        leaveFullScreen_->setKey(isFullScreen() ? QKeySequence(Qt::Key_Escape) : QKeySequence());
    QWidget::changeEvent(event);
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const ScaledLayout fitted = ScaledLayout::forClientArea(size());
    if (fitted == layout_)
        return;
    layout_ = fitted;
    applyLayout();
}

// Places every control at the layout's scale and corner, with its point sizes, line widths and
// round marks to match. At scale 1 this is the window as built.
void Form1::applyLayout() {
    const LayoutScale scale = layout_.scale;
    QFont windowFont = font();
    windowFont.setPointSizeF(scale.points(DefaultFont().pointSizeF()));
    setFont(windowFont);
    const auto table = ControlTable();
    for (std::size_t n = 0; n < table.size(); ++n) {
        const Control& control = table[n];
        QWidget* widget = controls_[n];
        widget->setGeometry(layout_.geometry(control));
        if (!control.font.face.empty()) {
            QFont own = widget->font();
            own.setPointSizeF(scale.points(control.font.points));
            widget->setFont(own);
        }
        if (control.kind == ControlKind::Shape)
            static_cast<ShapeWidget*>(widget)->setBorderWidth(scale.lineWidth(1));
    }
    placeLines();
    updateLooks();
}

// Each line on the whole device pixels it covers at the window's pixel ratio, its widget round
// them: on a screen of a fractional ratio (125 %, 150 %) every line of one width is as thick as
// the others and wholly in its colour. At a whole ratio each line's widget is its band.
void Form1::placeLines() {
    const double ratio = screenRatio();
    const auto table = ControlTable();
    for (std::size_t n = 0; n < table.size(); ++n) {
        const Control& control = table[n];
        if (control.kind != ControlKind::Line)
            continue;
        const Qt::Orientation orientation =
            control.from.y == control.to.y ? Qt::Horizontal : Qt::Vertical;
        const QRect pixels = DeviceLine(layout_.geometry(control), orientation, ratio);
        auto* line = static_cast<LineWidget*>(controls_[n]);
        line->setGeometry(HoldingRect(pixels, ratio));
        line->setDevicePixels(pixels, ratio);
    }
}

// The window's own ratio, exactly: the widget's is rounded to a 65536th.
double Form1::screenRatio() const {
    const QWindow* native = windowHandle();
    return native     ? native->devicePixelRatio()
           : screen() ? screen()->devicePixelRatio()
                      : devicePixelRatioF();
}

// What the window's looks are worked out from: each is worked out again only when one of these
// has changed since.
void Form1::updateLooks() {
    if (controls_.size() != ControlTable().size())
        return;  // still being built
    LooksInputs now{layout_, style(), style()->name(), palette(), devicePixelRatioF()};
    if (looksWorkedOutFrom_ == now)
        return;
    looksWorkedOutFrom_ = std::move(now);
    updateGridLooks();
    updateFocusLooks();
}

// The row headers and the round marks inside their cells, clear of the grid lines, the marks'
// colours for their size and the style, and each mode button's focus band: gathered from the
// controls as they stand, worked out for the whole grid at once, and handed out.
void Form1::updateGridLooks() {
    const auto table = ControlTable();
    const LayoutScale scale = layout_.scale;
    GridInputs inputs;
    inputs.style = style();
    inputs.cell = ColourOf(kForm1Layout.background);
    inputs.scale = scale.factor();
    inputs.gap = scale.lineWidth(1);
    inputs.focusWidth = scale.lineWidth(2);
    // The ratio the lines were placed at, on whose device pixels the marks are placed too.
    inputs.pixelRatio = screenRatio();
    std::vector<std::pair<QLabel*, bool>> headers;  // each with whether it has a face of its own
    for (std::size_t n = 0; n < table.size(); ++n) {
        const Control& control = table[n];
        if (control.grid == GridRole::Line) {  // its band, which its device pixels keep to
            inputs.lines.push_back(layout_.geometry(control));
            inputs.deviceLines.push_back(static_cast<LineWidget*>(controls_[n])->devicePixels());
        } else if (control.grid == GridRole::Backdrop) {
            inputs.cell = ColourOf(control.background.value_or(kForm1Layout.background));
        } else if (control.grid == GridRole::RowHeader) {
            auto* label = static_cast<QLabel*>(controls_[n]);
            QFont own = control.font.face.empty() ? font() : label->font();
            own.setPointSizeF(scale.points(control.font.face.empty() ? DefaultFont().pointSizeF()
                                                                     : control.font.points));
            inputs.rowHeaders.push_back({label->text(), own, label->geometry()});
            headers.emplace_back(label, !control.font.face.empty());
        }
    }
    for (const drill::ModeButton button : drill::kModeButtons)
        inputs.modeButtons.push_back(modeButton(button)->geometry());
    const ModeButtonWidget& first = *modeButton(drill::kModeButtons.front());
    inputs.markOption = first.styleOption();

    const GridLooks looks = WorkOutGridLooks(inputs);

    // A header in the window's default font keeps inheriting it while its caption fits.
    for (std::size_t n = 0; n < headers.size(); ++n) {
        const auto [label, ownFace] = headers[n];
        const FittedCaption& fitted = looks.rowHeaders[n];
        label->setFont(ownFace || fitted.font != inputs.rowHeaders[n].font ? fitted.font : QFont());
        label->setContentsMargins(fitted.margins);
    }
    for (std::size_t n = 0; n < drill::kModeButtons.size(); ++n) {
        MarkLook mark = looks.mark;
        mark.rect = looks.markRects[n];
        mark.devicePixels = looks.markPixels[n];
        modeButton(drill::kModeButtons[n])->setMarkLook(mark);
    }
    backdrop_->setFocusBands(looks.focusBands, looks.focusColour);
}

// The focus frames of the boxes and the push buttons, where the style's own focus on them cannot
// be seen well enough at this size. A control shows its look only while it has the focus, so each
// is worked out as a control takes it, once for each kind and size of control: the looks worked
// out before go, and the control that has the focus now gets its look anew.
void Form1::updateFocusLooks() {
    focusLooks_.clear();
    handOutFocusLook(QApplication::focusWidget());
}

void Form1::handOutFocusLook(QWidget* focused) {
    if (!looksWorkedOutFrom_ || !focused)
        return;
    const int thickness = layout_.scale.lineWidth(2);
    const auto handOut = [&](const auto& widgets, bool boxes) {
        const auto widget = std::ranges::find(widgets, focused);
        if (widget == widgets.end())
            return false;
        const WorkedOutFocusLook key{boxes, (*widget)->size(), {}};
        auto same = std::ranges::find_if(focusLooks_, [&key](const WorkedOutFocusLook& worked) {
            return worked.boxes == key.boxes && worked.size == key.size;
        });
        if (same == focusLooks_.end()) {
            const auto& control = **widget;
            focusLooks_.push_back({key.boxes, key.size,
                                   WorkOutFocusLook(control.controlDrawing(),
                                                    {thickness, control.focusFrameInset(),
                                                     control.palette().color(QPalette::Highlight),
                                                     control.underFocusFrame()})});
            same = std::prev(focusLooks_.end());
        }
        (*widget)->setFocusLook(same->look);
        return true;
    };
    if (!handOut(boxes_, true))
        handOut(commands_, false);
}

void Form1::connectModeButton(ModeButtonWidget* widget, drill::ModeButton button) {
    connect(widget, &QRadioButton::clicked, this, [this, button] { onModeButtonClicked(button); });
    // Its focus shows in its cell, which the grid's backdrop draws.
    const auto index = static_cast<int>(std::ranges::find(drill::kModeButtons, button) -
                                        drill::kModeButtons.begin());
    // Tied to the backdrop, which may go before the button as the window closes.
    BackdropWidget* backdrop = backdrop_;
    connect(widget, &ModeButtonWidget::focusShown, backdrop, [backdrop, index](bool focused) {
        if (focused)
            backdrop->showFocusBand(index);
        else if (backdrop->focusBandShown() == index)
            backdrop->showFocusBand(-1);
    });
}

void Form1::onQuestionClicked() {
    runAndAnnounce([this] { drill::NewQuestion(state_, *this, random_); }, Heard::WhenChanged);
}

void Form1::onAnswerClicked() {
    runAndAnnounce([this] { drill::ShowAnswer(state_, *this); }, Heard::Always);
}

WindowShown Form1::shown() const {
    WindowShown shown;
    for (const drill::Box which : drill::kBoxes) {
        const auto n = static_cast<std::size_t>(which);
        shown.texts[n] = box(which)->text();
        shown.visible[n] = box(which)->isVisibleTo(this);
    }
    for (const drill::ModeButton button : drill::kModeButtons) {
        if (modeButton(button)->isChecked())
            shown.on << QString::fromStdString(drill::NameOf(button));
    }
    return shown;
}

// Only while a screen reader listens is anything of the sentence worked out: the sum line as it
// stands after the operation.
template <typename Operation>
void Form1::runAndAnnounce(Operation operation, Heard heard) {
    if (!Announcer::listening()) {
        operation();
        return;
    }
    const WindowShown before = heard == Heard::WhenChanged ? shown() : WindowShown{};
    operation();
    const WindowShown now = shown();
    if (heard == Heard::WhenChanged && now == before)
        return;
    const auto textOf = [&now](drill::Box which) {
        const auto n = static_cast<std::size_t>(which);
        return now.visible[n] ? now.texts[n].toStdString() : std::string();
    };
    const std::string sentence =
        SpokenSum(textOf(drill::Box::Text1), textOf(drill::Box::Text2), textOf(drill::Box::Text3));
    if (!sentence.empty())
        announcer_.announce(QString::fromStdString(sentence));
}

void Form1::onModeButtonClicked(drill::ModeButton button) {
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
