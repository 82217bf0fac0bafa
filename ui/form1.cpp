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

#include "ui/contrast.h"
#include "ui/control_factory.h"
#include "ui/control_table.h"
#include "ui/drawn_controls.h"
#include "ui/first_frame.h"
#include "ui/focus_frame.h"
#include "ui/fonts.h"
#include "ui/grid_cells.h"
#include "ui/mark_palette.h"
#include "ui/mode_button.h"
#include "ui/push_button.h"
#include "ui/spoken.h"
#include "ui/text_box.h"
#include "ui/text_factor.h"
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

// The area of the screen free for windows, as far as it can be right (BelievedWorkArea()).
QRect WorkArea(const QScreen& screen) {
    return BelievedWorkArea(screen.availableGeometry(), screen.geometry(),
                            screen.devicePixelRatio());
}

// The client area the window opens with: the layout's own place, at its own size times the
// desktop's text factor (ui/text_factor.h), where the screen there has room for them, else the
// largest scale of the layout that fits its available area with `frame` round it, moved onto it.
QRect Opening(QMargins frame) {
    const TwipRect& client = kForm1Layout.clientArea;
    const LayoutScale one;
    const QRect own(one.pixels(client.left), one.pixels(client.top), one.pixels(client.width),
                    one.pixels(client.height));
    QScreen* screen = QGuiApplication::screenAt(own.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return own;
    return OpeningGeometry(WorkArea(*screen), frame, own.topLeft(), TextScale(DesktopTextFactor()));
}

// Fits the shown, normal window to the frame the window system has given it: the size and place a
// normal start gives it, at `place` where the frame allows, with that frame round it.
void FitToFrame(QWidget& form, QPoint place) {
    const QRect client = form.geometry();
    // The native window's, as the window system names it now: the widget keeps the frame it
    // last learnt with a new geometry.
    const QMargins frame = form.windowHandle() ? form.windowHandle()->frameMargins() : QMargins();
    QScreen* screen = form.screen();
    if (!screen)
        return;
    const QRect fitted =
        OpeningGeometry(WorkArea(*screen), frame, place, TextScale(DesktopTextFactor()));
    if (PlacedByWindowSystem()) {
        // The compositor places the window, and the frame Qt draws round it there is known only
        // once it is shown: the window keeps the size of its first frame, which is then the size
        // every start has from its first frame on, unless that frame leaves it no room.
        if (fitted.width() < client.width() || fitted.height() < client.height())
            form.resize(fitted.size());
    } else if (fitted != client) {
        form.setGeometry(fitted);
    }
}

}  // namespace

Form1::Form1() {
    setWindowTitle(ToQString(kForm1Layout.title));
    setAccessibleName(ToQString(kForm1Layout.accessibleName));
    // Never more than the screen has room for, unless that is less than two thirds of its size,
    // the least it can be made.
    const QRect area = Opening(kFrameEstimate);
    if (PlacedByWindowSystem())
        resize(area.size());
    else
        setGeometry(area);
    setMinimumSize(MinimumClientArea());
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
            boxes_[static_cast<std::size_t>(*control.box)] = static_cast<QLineEdit*>(widget);
        if (control.modeButton)
            modeButtons_[static_cast<std::size_t>(*control.modeButton)] =
                static_cast<QRadioButton*>(widget);
        if (control.command)
            commands_[static_cast<std::size_t>(*control.command)] =
                static_cast<QPushButton*>(widget);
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
    createFullScreenKeys();
    placeLines();
    fitLooks();

    // The window's Load.
    drill::StartUp(state_, *this);
    box(drill::Box::Text1)->setFocus();
}

Form1::~Form1() = default;

// The normal window, still at the size of its first frame, fitted to the frame the window system
// has given it, once it has told of one: a window manager may name its frame only a moment after
// the first frame (KWin does for Xwayland's windows), and a frame not yet known is none. Until
// then the window looks again every 50 ms, `looksLeft` times, and then fits itself with the frame
// it knows.
void Form1::fitOnceFramed(int looksLeft) {
    if (windowState() != Qt::WindowNoState || size() != firstFrameSize_)
        return;
    const QWindow* native = windowHandle();
    if (!PlacedByWindowSystem() && native && native->frameMargins().isNull() && looksLeft > 0) {
        QTimer::singleShot(50, this, [this, looksLeft] { fitOnceFramed(looksLeft - 1); });
        return;
    }
    FitToFrame(*this, normalPlace_);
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
                    FitToFrame(*this, normalPlace_);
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
        fitLooks();
    }
    return handled;
}

void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        fitLooks();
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
    fitLooks();
}

// Each line on the whole device pixels it covers at the window's pixel ratio, its widget round
// them: on a screen of a fractional ratio (125 %, 150 %) every line of one width is as thick as
// the others and wholly in its colour. At a whole ratio each line's widget is its band.
void Form1::placeLines() {
    // The window's own ratio, exactly: the widget's is rounded to a 65536th.
    const QWindow* native = windowHandle();
    const double ratio = native     ? native->devicePixelRatio()
                         : screen() ? screen()->devicePixelRatio()
                                    : devicePixelRatioF();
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

// What the window's looks are worked out from: each is worked out again only when one of these
// has changed since.
void Form1::fitLooks() {
    if (controls_.size() != ControlTable().size())
        return;  // still being built
    LooksFor now{layout_, style(), style()->name(), palette(), devicePixelRatioF()};
    if (looksFor_ == now)
        return;
    looksFor_ = std::move(now);
    fitGridCells();
    fitFocusFrames();
}

// The row headers and the round marks inside their cells, clear of the grid lines, and the marks'
// colours for their size and the style: worked out here for the whole grid and handed to each
// label and button, whenever the layout, the style or the colours change.
void Form1::fitGridCells() {
    const auto table = ControlTable();
    const LayoutScale scale = layout_.scale;
    const int gap = scale.lineWidth(1);
    std::vector<QRect> lines;
    std::optional<QRect> backdrop;
    QColor cell = palette().color(QPalette::Window);
    for (std::size_t n = 0; n < table.size(); ++n) {
        if (table[n].kind == ControlKind::Line)  // its band, which its device pixels keep to
            lines.push_back(layout_.geometry(table[n]));
        else if (table[n].kind == ControlKind::Shape && !backdrop) {
            backdrop = controls_[n]->geometry();
            cell = ColourOf(table[n].background.value_or(kForm1Layout.background));
        }
    }
    const auto clearIn = [&](const QWidget& widget) {
        return ClearOfLines(widget.geometry(), lines, gap).translated(-widget.pos());
    };

    // A caption written from the top left corner of a label on the grid starts on the lines there.
    for (std::size_t n = 0; n < table.size(); ++n) {
        const Control& control = table[n];
        if (control.kind != ControlKind::Label || control.layout != CaptionLayout::Plain ||
            !backdrop || !backdrop->contains(controls_[n]->geometry()))
            continue;
        auto* label = static_cast<QLabel*>(controls_[n]);
        QFont own = control.font.face.empty() ? font() : label->font();
        if (control.font.face.empty())
            own.setPointSizeF(scale.points(DefaultFont().pointSizeF()));
        else
            own.setPointSizeF(scale.points(control.font.points));
        const FittedCaption fitted =
            FitCaption(label->text(), own, clearIn(*label), label->devicePixelRatioF());
        const bool changed = fitted.font != own;
        label->setFont(changed || !control.font.face.empty() ? fitted.font : QFont());
        label->setContentsMargins(fitted.margins);
    }

    // Every mark one size: as large as the style's mark at this scale, and as the smallest room
    // clear of the lines in any button lets it be.
    ModeButtonWidget* first = nullptr;
    int room = std::numeric_limits<int>::max();
    for (const drill::ModeButton button : drill::kModeButtons) {
        auto* widget = static_cast<ModeButtonWidget*>(modeButton(button));
        first = first ? first : widget;
        const QRect clear = clearIn(*widget);
        room = std::min({room, clear.width(), clear.height()});
    }
    const int styled = first->styledMarkRect().width();
    const int side =
        std::max(1, std::min(static_cast<int>(std::lround(styled * scale.factor())), room));
    // The style draws its mark to the size it is given. Where its mark at the window's own size
    // is wider, it is drawn at that size and scaled down, so that it keeps the style's proportions
    // (Breeze's dot vanishes from a mark drawn much smaller), unless its ring, drawn thinner, then
    // cannot stand out enough: then at the largest size between at which it can, down to its own
    // size. A mark that grew with the layout is drawn at its own size: scaled by a fraction, its
    // edges would blur.
    const QStyle& style = *first->style();
    MarkLook look;
    MarkContrast reached;
    for (int drawn = std::max(side, styled); drawn >= side; --drawn) {
        const MarkColours colours =
            MarkPalette(first->palette(), cell, side, first->devicePixelRatioF(),
                        [&](QPainter& painter, const QPalette& palette, bool on) {
                            QStyleOptionButton option = first->markOption(on);
                            option.palette = palette;
                            ModeButtonWidget::DrawMark(painter, style, option,
                                                       QRect(0, 0, side, side), drawn, nullptr);
                        });
        if (look.drawnSide == 0 || colours.contrast.weakest() > reached.weakest()) {
            look.drawnSide = drawn;
            look.palette = colours.palette;
            reached = colours.contrast;
        }
        if (reached.weakest() >= kMarkContrast)
            break;
    }
    // A style that draws its mark from the system's theme takes no colours from the palette: the
    // mark of the program's own then, in whichever of black and white stands out more from the
    // cell, on a face of the other, where it comes nearer the target than the style's.
    const QColor ink(StarkestAgainst(cell.rgb()));
    const QColor face(StarkestAgainst(ink.rgb()));
    if (reached.weakest() < kMarkContrast) {
        const OwnMark own{ink, face, ink};
        const MarkContrast ownReaches = MarkContrastWith(
            look.palette, cell, side, first->devicePixelRatioF(),
            [&](QPainter& painter, const QPalette&, bool on) {
                ModeButtonWidget::DrawOwnMark(painter, own, QRect(0, 0, side, side), on);
            });
        if (ownReaches.weakest() > reached.weakest())
            look.own = own;
    }
    look.focusColour = FocusColour(first->palette().color(QPalette::Highlight), cell);
    // The marks were moved towards the ink, whichever of black and white stands out more from the
    // cell: on the focus colour they are drawn in the other.
    look.focusPalette = MarkDrawnIn(look.palette, face);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        look.focusPalette.setColor(group, QPalette::Base, look.focusColour);
    for (const drill::ModeButton button : drill::kModeButtons) {
        auto* widget = static_cast<ModeButtonWidget*>(modeButton(button));
        look.focusRect = ClearOfLines(widget->geometry(), lines, 0).translated(-widget->pos());
        const QRect clear = clearIn(*widget);
        look.rect = QRect(clear.left() + (clear.width() - side) / 2,
                          clear.top() + (clear.height() - side) / 2, side, side);
        widget->setMarkLook(look);
    }
}

// The focus frames of the boxes and the push buttons, where the style's own focus on them cannot
// be seen well enough at this size (ui/focus_frame.h).
void Form1::fitFocusFrames() {
    const int thickness = layout_.scale.lineWidth(2);
    const auto lookFor = [thickness](const auto& widget, QPalette::ColorRole under) {
        const int pixels = static_cast<int>(std::lround(thickness * widget.devicePixelRatioF()));
        const QImage unfocused = widget.styleDrawing(false);
        if (FocusSeen(unfocused, widget.styleDrawing(true), pixels))
            return FocusLook{};
        // The frame thicker where some of its pixels change too little, on the style's edges
        // (Breeze's rounded corners).
        FocusLook look{thickness, FocusColour(widget.palette().color(QPalette::Highlight),
                                              widget.palette().color(under))};
        for (const int most = 3 * thickness; look.width < most; ++look.width) {
            if (FocusSeen(unfocused, widget.styleDrawing(true, look), pixels))
                break;
        }
        return look;
    };
    for (QWidget* widget : controls_) {
        if (auto* edit = qobject_cast<TextBoxWidget*>(widget))
            edit->setFocusLook(lookFor(*edit, QPalette::Base));
        else if (auto* button = qobject_cast<PushButtonWidget*>(widget))
            button->setFocusLook(lookFor(*button, QPalette::Button));
    }
}

void Form1::connectModeButton(QRadioButton* widget, drill::ModeButton button) {
    connect(widget, &QRadioButton::clicked, this, [this, button] { onModeButtonClicked(button); });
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
