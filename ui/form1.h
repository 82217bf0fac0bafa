// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Form1, the program's one window, and the drill's view of it.
//
// The application is set up for it first (SetUpApplication(), ui/application.h). The constructor
// builds the 72 controls from ControlTable() (CreateControl(), ui/control_factory.h) and then runs
// StartUp, the window's Load: a Form1 is in its start-up state from the moment it exists, shown
// or not. After that only the user's clicks run drill operations, each slot forwarding one event
// to one operation:
//
//   Command1 clicked            NewQuestion
//   Command3 clicked            ShowAnswer
//   a mode button clicked       SelectMode for that button (again when it is already on)
//
// After NewQuestion and ShowAnswer the window tells a listening screen reader the sum it now
// shows, read from the boxes (ui/spoken.h, ui/announcer.h): the boxes that change do not have the
// focus, so a screen reader would say nothing of them. 答え always tells it, also when it changes
// nothing, so that a child who asks for the answer hears it; 問題１ past the count's end, which
// changes nothing the window shows, tells it nothing. A mode button needs nothing more: the keys
// that choose it move the focus onto it, and a screen reader says the focused button.
//
// The drill reads and writes the window only through the DrillView operations below, which act
// on the four boxes and the 26 mode buttons. The window owns the drill's values and the run's one
// random generator.
//
// The window opens at the layout's own size, times the desktop's text factor (ui/text_factor.h),
// where its screen has room for that and the frame, else at the largest scale of it that fits the
// screen's available area, never below two thirds of its own size, its floor; a free area that is
// the screen divided by its scale once more is not believed. Once its first frame is on the screen
// it fits itself to the frame it was given (ui/first_frame.h), and again should the window
// manager frame it a moment after at the client area it had (Form1::holdFitted); on Wayland, where
// the compositor places it, it keeps the size of its first frame unless its frame leaves it no
// room. It can grow, and shrink to its floor: resized, maximised or full screen (toggled by the
// platform's full-screen key and by F11, left by Esc for the state it left, normal or maximised),
// it draws the whole layout scaled to fit and centred (ui/scaled_layout.h), each line on whole
// device pixels at the screen's pixel ratio, however fractional. Changing its size runs no drill
// operation and leaves every text, selection and the focus as they were.
//
// Whenever its layout, style, colours or pixel ratio change, the window gathers what its looks
// depend on and has them worked out (ui/looks/): for the whole grid, where each round mark goes,
// clear of the grid lines, at what size and in what colours it stands out from its cell, how the
// row headers fit inside theirs and where each mode button's focus shows in its cell; for the
// boxes and push buttons, whether the style's own focus is seen or a frame of the window's is
// drawn instead, for each box and push button as it takes the focus, the only time it shows. It
// hands each control what it draws, and the controls only paint it.

#include <QPalette>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "drill/drill.h"
#include "drill/drill_view.h"
#include "drill/numbers.h"
#include "ui/announcer.h"
#include "ui/control_table.h"
#include "ui/looks/focus_look.h"
#include "ui/scaled_layout.h"
#include "ui/window_shown.h"

class QShortcut;

namespace ui {

class BackdropWidget;
class ModeButtonWidget;
class PushButtonWidget;
class TextBoxWidget;

class Form1 final : public QWidget, public drill::DrillView {
    Q_OBJECT

  public:
    Form1();
    ~Form1() override;

    void SetBoxText(drill::Box box, std::string_view text) override;
    std::string GetBoxText(drill::Box box) const override;
    void SetBoxVisible(drill::Box box, bool shown) override;
    bool IsModeButtonOn(drill::ModeButton button) const override;
    void SetModeButtonOn(drill::ModeButton button) override;

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void createFullScreenKeys();
    void toggleFullScreen();
    void leaveFullScreen();
    void applyLayout();
    // The screen's device pixels to a pixel of the window, exactly.
    double screenRatio() const;
    void placeLines();
    void fitOnceFramed(int looksLeft);
    void fitAndHold();
    void holdFitted(QRect fitted, int looksLeft);
    void updateLooks();
    void updateGridLooks();
    void updateFocusLooks();
    void handOutFocusLook(QWidget* focused);
    void connectModeButton(ModeButtonWidget* widget, drill::ModeButton button);
    void onQuestionClicked();
    void onAnswerClicked();
    void onModeButtonClicked(drill::ModeButton button);

    WindowShown shown() const;
    // Whether a press tells a listening screen reader the sum line when it changed nothing.
    enum class Heard : std::uint8_t { WhenChanged, Always };
    // Runs one drill operation and, while a screen reader listens, tells it the sum line the
    // operation leaves: always, or only where the operation changed what the window shows.
    template <typename Operation>
    void runAndAnnounce(Operation operation, Heard heard);

    TextBoxWidget* box(drill::Box box) const { return boxes_[static_cast<std::size_t>(box)]; }
    PushButtonWidget* command(Command command) const {
        return commands_[static_cast<std::size_t>(command)];
    }
    ModeButtonWidget* modeButton(drill::ModeButton button) const {
        return modeButtons_[static_cast<std::size_t>(button)];
    }

    drill::DrillState state_;
    drill::RandomSource random_;
    std::array<TextBoxWidget*, drill::kBoxes.size()> boxes_{};
    std::array<PushButtonWidget*, kCommands.size()> commands_{};
    std::array<ModeButtonWidget*, 28> modeButtons_{};  // by the button's number, 13 and 0 unused
    BackdropWidget* backdrop_ = nullptr;               // the grid's, which shows a button's focus

    std::vector<QWidget*> controls_;  // in the order of ControlTable()
    ScaledLayout layout_{};           // as the controls are placed now
    // What the marks, the row headers and the focus frames were last worked out from
    // (updateLooks).
    struct LooksInputs {
        ScaledLayout layout;
        // A style made anew may take the address of one deleted: its name tells them apart.
        const QStyle* style = nullptr;
        QString styleName;
        QPalette palette;
        double pixelRatio = 0;
        friend bool operator==(const LooksInputs&, const LooksInputs&) = default;
    };
    std::optional<LooksInputs> looksWorkedOutFrom_;
    // The focus looks worked out since, by kind (boxes or push buttons) and size of control.
    struct WorkedOutFocusLook {
        bool boxes = false;
        QSize size;
        FocusLook look;
    };
    std::vector<WorkedOutFocusLook> focusLooks_;
    QMetaObject::Connection focusTaken_;  // the application's focus changes, to hand the looks out
    QShortcut* leaveFullScreen_ = nullptr;    // Esc, while the window is full screen
    Qt::WindowStates stateBeforeFullScreen_;  // normal or maximised, to go back to
    bool openedFullScreen_ = false;           // its first frame full screen, not left since
    QPoint normalPlace_;                      // where a normal start asks for its client area
    QSize firstFrameSize_;                    // as the first frame was painted
    Announcer announcer_{*this};
};

}  // namespace ui
