// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// form1_monkey: a seeded, reproducible stream of random user actions against the real window.
//
//   form1_monkey [--seed S] [--actions N] [--questions-first Q] [--size WxH] [--trace]
//
// Creates a Form1 under whatever platform Qt is given (the tests use offscreen), optionally asks
// Q questions through 問題１ first (to reach the count's end within the stream), shows and
// activates the window, and then sends N actions drawn from the seed S: left clicks and double
// clicks at random points of the whole client area, each delivered to the control under the
// point as a real click is; Tab, Shift+Tab, Space, Return, Enter and the arrow keys; typing of
// random text key by key into whichever control has the focus; select-all, delete and the edit
// keys; and input method compositions committed into a box. After every key and every click it
// compares what the window shows with the expectations of a WindowModel kept from the actions
// sent, and stops at the first difference, printing the seed, the action, the difference and the
// actions before it. Each option can also be given in the environment: NUPURA_MONKEY_SEED,
// NUPURA_MONKEY_ACTIONS, NUPURA_MONKEY_QUESTIONS_FIRST. --trace prints every action as it is sent.
// --size gives the shown window a client area of W × H pixels before the stream, so that the
// stream runs against the layout scaled and centred in it (480 × 396 unless given).
//
// Exits 0 when every action left the window as expected, 1 at a fault, 2 on a usage error.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSize>
#include <QTest>
#include <QWindow>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string_view>

#include "tests/monkey/window_model.h"
#include "ui/application.h"
#include "ui/form1.h"

namespace {

using namespace Qt::StringLiterals;
using monkey::Shown;
using monkey::WindowModel;

struct Options {
    quint64 seed = 1;
    qint64 actions = 10000;
    int questionsFirst = 0;
    QSize size{480, 396};
    bool trace = false;
};

struct Fault {
    QString what;
};

// The stream's dice: splitmix64, so that a seed gives the same stream with every compiler and
// standard library.
class Dice {
  public:
    explicit Dice(quint64 seed) : state_(seed) {}

    quint64 Next() {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<quint64>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool OneIn(int n) { return Below(n) == 0; }
    template <typename Items>
    const auto& Pick(const Items& items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(std::size(items))))];
    }

  private:
    quint64 state_;
};

QString Digits(Dice& dice, int count) {
    QString digits;
    for (int n = 0; n < count; ++n)
        digits += QChar(u'0' + dice.Below(10));
    return digits;
}

// One piece of what a child might type: numbers in every notation the boxes may meet, blanks,
// Japanese, emoji, and texts that only look like numbers. With `composed`, also what only an
// input method or a paste delivers: control characters, lone surrogates, very long numbers.
QString RandomPiece(Dice& dice, bool composed) {
    static constexpr auto kSigns = std::to_array<std::u16string_view>({u"+", u"-", u"＋", u"－"});
    static constexpr auto kPoints = std::to_array<std::u16string_view>({u".", u"．"});
    static constexpr auto kBlanks = std::to_array<std::u16string_view>({u" ", u"　", u"  "});
    static constexpr auto kJapanese = std::to_array<std::u16string_view>(
        {u"ご", u"ごう", u"さん", u"九", u"十二", u"いち", u"ぬぷら", u"問題", u"サン", u"答え"});
    static constexpr auto kEmoji = std::to_array<std::u16string_view>(
        {u"😀", u"🍎", u"👍🏽", u"1️⃣", u"👨‍👩‍👧", u"🇯🇵"});
    static constexpr auto kOdd = std::to_array<std::u16string_view>(
        {u"1e5", u"0x1F",   u"NaN",    u"inf",    u"--5", u"5..5", u"١٢", u"²",
         u"½",   u"Ⅻ",      u"1,000",  u"00007",  u"-0",  u"+.5",  u"5.", u".",
         u"-",   u"\u200b", u"\ufeff", u"\u202e", u"7a",  u"abc"});
    static constexpr auto kControl =
        std::to_array<std::u16string_view>({u"\t", u"\n", u"\r", u"\x01", u"\x7f", u"\u2028"});
    // Through QStringView, which keeps a leading U+FEFF as a character where fromUtf16 would
    // drop it as a byte order mark.
    const auto text = [](std::u16string_view piece) { return QStringView(piece).toString(); };
    const auto pick = [&](auto& items) { return text(dice.Pick(items)); };

    switch (dice.Below(composed ? 12 : 10)) {
        case 0:
        case 1:
            return QString::number(dice.Between(1, 9));  // the numbers the questions show
        case 2:
            return Digits(dice, dice.Between(1, 4));
        case 3: {
            QString wide;
            for (const QChar digit : Digits(dice, dice.Between(1, 3)))
                wide += QChar(u'０' + digit.digitValue());
            return wide;
        }
        case 4:
            return pick(kSigns);
        case 5:
            return dice.OneIn(2) ? pick(kPoints) : pick(kBlanks);
        case 6:
            return pick(kJapanese);
        case 7:
            return pick(kEmoji);
        case 8:
            return pick(kOdd);
        case 9:  // a long number, with a sign and a fraction now and then
            return (dice.OneIn(3) ? pick(kSigns) : QString()) + Digits(dice, dice.Between(12, 40)) +
                   (dice.OneIn(3) ? u'.' + Digits(dice, dice.Between(1, 30)) : QString());
        case 10:
            return dice.OneIn(2) ? pick(kControl) : QString(QChar(dice.Between(0xD800, 0xDFFF)));
        default:  // a very long number: up to the box's own limit and past it
            return Digits(dice,
                          dice.OneIn(8) ? dice.Between(20000, 40000) : dice.Between(40, 2000));
    }
}

QString RandomText(Dice& dice, bool composed) {
    QString text;
    for (int n = dice.Between(1, 3); n > 0; --n)
        text += RandomPiece(dice, composed);
    return text;
}

// The text's characters as a keyboard sends them: one key per code point.
QStringList CodePoints(const QString& text) {
    QStringList points;
    for (qsizetype n = 0; n < text.size(); ++n) {
        const bool pair =
            text[n].isHighSurrogate() && n + 1 < text.size() && text[n + 1].isLowSurrogate();
        points << text.mid(n, pair ? 2 : 1);
        if (pair)
            ++n;
    }
    return points;
}

QString Quoted(const QString& text) {
    QString shown = text.size() > 40
                        ? text.left(40) + u"…("_s + QString::number(text.size()) + u" chars)"_s
                        : text;
    shown.replace(u'\n', u"\\n"_s).replace(u'\t', u"\\t"_s).replace(u'\r', u"\\r"_s);
    return u'"' + shown + u'"';
}

QString KeyName(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    static const QHash<int, QString> names = {
        {Qt::Key_Tab, u"Tab"_s},       {Qt::Key_Backtab, u"Shift+Tab"_s},
        {Qt::Key_Space, u"Space"_s},   {Qt::Key_Return, u"Return"_s},
        {Qt::Key_Enter, u"Enter"_s},   {Qt::Key_Left, u"Left"_s},
        {Qt::Key_Right, u"Right"_s},   {Qt::Key_Up, u"Up"_s},
        {Qt::Key_Down, u"Down"_s},     {Qt::Key_Backspace, u"Backspace"_s},
        {Qt::Key_Delete, u"Delete"_s}, {Qt::Key_Home, u"Home"_s},
        {Qt::Key_End, u"End"_s},       {Qt::Key_Escape, u"Escape"_s},
        {Qt::Key_A, u"A"_s},           {Qt::Key_C, u"C"_s},
        {Qt::Key_V, u"V"_s},           {Qt::Key_X, u"X"_s},
        {Qt::Key_Z, u"Z"_s},
    };
    QString name = names.value(key, u"key "_s + QString::number(key, 16));
    if (key != Qt::Key_Backtab && (modifiers & Qt::ShiftModifier))
        name.prepend(u"Shift+"_s);
    if (modifiers & Qt::ControlModifier)
        name.prepend(u"Ctrl+"_s);
    return name;
}

bool IsArrow(Qt::Key key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Keys that move the focus, the cursor or the selection, or do nothing in a box: they leave
// every text as it was.
bool LeavesTextAlone(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Escape:
            return true;
        case Qt::Key_A:
        case Qt::Key_C:
            return (modifiers & Qt::ControlModifier) != 0;
        default:
            return false;
    }
}

// Counts of what the stream did, printed at its end.
struct Tally {
    qint64 questions = 0;
    qint64 refused = 0;  // questions asked at the count's end
    qint64 answers = 0;
    qint64 selections = 0;
    qint64 selectionsByKey = 0;  // Space or an arrow key
    qint64 missedClicks = 0;     // on a mode button's edge, outside its click area
    qint64 keys = 0;
    qint64 compositions = 0;
    qint64 longestText = 0;
};

class Monkey {
  public:
    explicit Monkey(const Options& options) : options_(options), dice_(options.seed) {}

    // Runs the whole stream; returns the process's exit code.
    int Run();

  private:
    enum class Via { Widget, Window };

    void Setup();
    void Show();
    void Act();
    void ClickSomewhere();
    QPoint PointIn(const QWidget& widget);
    void Click(QPoint point, bool twice, Via via);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void Type(const QString& text);
    void Compose();
    void Pressed(QAbstractButton* button, bool byKey);
    void Check(const QString& context);
    void Note(const QString& action);
    Shown Observe() const;
    int BoxIndex(const QWidget* widget) const;
    int ModeNumber(const QWidget* widget) const { return modeNumbers_.value(widget, 0); }
    QString NameOf(const QWidget* widget) const;
    void Report(const Fault& fault) const;
    void Summary(double seconds) const;

    Options options_;
    Dice dice_;
    ui::Form1 form_;
    WindowModel model_;
    QWindow* window_ = nullptr;
    std::array<QLineEdit*, 4> boxes_{};
    QPushButton* question_ = nullptr;
    QPushButton* answer_ = nullptr;
    QHash<const QWidget*, int> modeNumbers_;
    std::array<QRadioButton*, 28> modeButtons_{};  // by number; 0 and 13 unused
    QList<QWidget*> controls_;
    qint64 step_ = 0;
    qint64 warmUpQuestions_ = 0;
    bool controlsFound_ = false;
    bool typing_ = false;  // inside Type: the keys are noted as the one text
    std::deque<QString> recent_;
    Tally tally_;
};

void Monkey::Setup() {
    for (int n = 0; n < 4; ++n)
        boxes_[n] = form_.findChild<QLineEdit*>(u"Text"_s + QString::number(n + 1));
    question_ = form_.findChild<QPushButton*>(u"Command1"_s);
    answer_ = form_.findChild<QPushButton*>(u"Command3"_s);
    for (int number = 1; number <= 27; ++number) {
        if (!monkey::IsModeButtonNumber(number))
            continue;
        auto* radio = form_.findChild<QRadioButton*>(monkey::ModeButtonName(number),
                                                     Qt::FindDirectChildrenOnly);
        modeButtons_[static_cast<std::size_t>(number)] = radio;
        modeNumbers_.insert(radio, number);
    }
    controls_ = form_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (std::ranges::count(boxes_, nullptr) != 0 || !question_ || !answer_ ||
        modeNumbers_.contains(nullptr) || modeNumbers_.size() != 26 || controls_.size() != 72) {
        throw Fault{u"the window lacks some of its controls"_s};
    }
    controlsFound_ = true;
}

void Monkey::Show() {
    form_.show();
    form_.activateWindow();
    if (!QTest::qWaitForWindowActive(&form_))
        throw Fault{u"the window could not be activated"_s};
    window_ = form_.windowHandle();
    if (form_.size() != QSize(480, 396))
        throw Fault{u"the client area is not 480 × 396"_s};
    if (options_.size != form_.size()) {
        form_.resize(options_.size);
        if (!QTest::qWaitFor([this] { return form_.size() == options_.size; }))
            throw Fault{u"the window did not take the size %1 × %2"_s.arg(options_.size.width())
                            .arg(options_.size.height())};
    }
}

int Monkey::Run() {
    QElapsedTimer timer;
    timer.start();
    try {
        Setup();
        Check(u"start-up"_s);
        // The questions before the stream are asked before the window is shown, where a click
        // repaints nothing and so takes a tenth of the time.
        for (int n = 0; n < options_.questionsFirst; ++n) {
            Note(u"click 問題１ (before the stream)"_s);
            Click(question_->geometry().center(), false, Via::Widget);
        }
        warmUpQuestions_ = tally_.questions;
        tally_.questions = 0;
        Show();
        Check(u"showing the window"_s);
        for (step_ = 1; step_ <= options_.actions; ++step_)
            Act();
    } catch (const Fault& fault) {
        Report(fault);
        return 1;
    }
    Summary(static_cast<double>(timer.elapsed()) / 1000.0);
    return 0;
}

// One action, drawn from the dice. The weights keep about one action in twelve a question, so
// that the practice step wraps often and a long stream reaches the count's end.
void Monkey::Act() {
    const int roll = dice_.Below(100);
    if (roll < 44) {
        ClickSomewhere();
    } else if (roll < 50) {
        Key(Qt::Key_Tab);
    } else if (roll < 54) {
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (roll < 61) {
        Key(Qt::Key_Space, {}, u" "_s);
    } else if (roll < 64) {
        if (dice_.OneIn(2))
            Key(Qt::Key_Return, {}, u"\r"_s);
        else
            Key(Qt::Key_Enter, Qt::KeypadModifier, u"\r"_s);
    } else if (roll < 75) {
        static constexpr std::array kArrows = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                               Qt::Key_Down};
        Key(dice_.Pick(kArrows));
    } else if (roll < 87) {
        Type(RandomText(dice_, false));
    } else if (roll < 91) {
        Key(Qt::Key_A, Qt::ControlModifier);
        if (dice_.OneIn(3))
            Type(RandomText(dice_, false));
        else
            Key(dice_.OneIn(2) ? Qt::Key_Delete : Qt::Key_Backspace);
    } else if (roll < 94) {
        struct Edit {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const std::array kEdits = {
            Edit{Qt::Key_Backspace, {}},
            Edit{Qt::Key_Delete, {}},
            Edit{Qt::Key_Home, {}},
            Edit{Qt::Key_End, Qt::ShiftModifier},
            Edit{Qt::Key_Escape, {}},
            Edit{Qt::Key_Z, Qt::ControlModifier},
            Edit{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
            Edit{Qt::Key_C, Qt::ControlModifier},
            Edit{Qt::Key_X, Qt::ControlModifier},
            Edit{Qt::Key_V, Qt::ControlModifier},
        };
        const Edit& edit = dice_.Pick(kEdits);
        Key(edit.key, edit.modifiers);
    } else {
        Compose();
    }
}

void Monkey::ClickSomewhere() {
    QPoint point;
    const int roll = dice_.Below(100);
    if (roll < 45) {  // anywhere in the client area
        point = {dice_.Below(form_.width()), dice_.Below(form_.height())};
    } else if (roll < 80) {  // somewhere on one of the 72 controls
        point = PointIn(*controls_[dice_.Below(static_cast<int>(controls_.size()))]);
    } else {  // on one of the push buttons, which are small and matter most
        point = PointIn(dice_.Below(4) == 0 ? *answer_ : *question_);
    }
    if (point.isNull())
        point = {1, 1};  // QTest takes (0, 0) for "the middle"
    const bool twice = dice_.OneIn(12);
    Click(point, twice, !twice && dice_.OneIn(4) ? Via::Window : Via::Widget);
}

QPoint Monkey::PointIn(const QWidget& widget) {
    const QRect area = widget.geometry() & form_.rect();
    return {area.left() + dice_.Below(area.width()), area.top() + dice_.Below(area.height())};
}

// A left click at a point of the client area. With Via::Widget it goes to the control that
// QWidget::childAt finds there (the window's background where none takes clicks), at the point
// mapped into it, as the window system delivers a real click; with Via::Window it goes through
// the window system itself. Twice is a double click: the second press arrives as a double-click
// event, as Qt delivers it.
void Monkey::Click(QPoint point, bool twice, Via via) {
    QWidget* target = form_.childAt(point);
    if (!target)
        target = &form_;
    const QPoint local = target->mapFrom(&form_, point);
    if (local.isNull())
        via = Via::Window;  // the window's point is not (0, 0): QTest would take the middle
    Note(u"%1 at (%2,%3) on %4 at (%5,%6)%7"_s.arg(twice ? u"double click"_s : u"click"_s)
             .arg(point.x())
             .arg(point.y())
             .arg(NameOf(target))
             .arg(local.x())
             .arg(local.y())
             .arg(via == Via::Window ? u" through the window"_s : QString()));

    auto* button = qobject_cast<QAbstractButton*>(target);
    for (int press = 0; press < (twice ? 2 : 1); ++press) {
        if (via == Via::Window)
            QTest::mousePress(window_, Qt::LeftButton, {}, point);
        else if (press == 0)
            QTest::mousePress(target, Qt::LeftButton, {}, local);
        else
            QTest::mouseDClick(target, Qt::LeftButton, {}, local);
        // Whether the press landed on the button's click area is Qt's geometry, which the model
        // takes as it is. All of a push button is its click area; a mode button's is only its
        // round mark (tst_mode_button_clicks), so a press on its edge presses nothing.
        const bool hit = button && button->isDown();
        if (qobject_cast<QPushButton*>(button) && !hit)
            throw Fault{u"a press inside "_s + NameOf(button) + u" did not press it"_s};
        if (button && !hit)
            ++tally_.missedClicks;
        if (via == Via::Window)
            QTest::mouseRelease(window_, Qt::LeftButton, {}, point);
        else
            QTest::mouseRelease(target, Qt::LeftButton, {}, local);
        if (hit)
            Pressed(button, false);
        QCoreApplication::processEvents();
        Check(press == 0 ? u"the click"_s : u"the second click"_s);
    }
}

// A click on a button, by the mouse or by a key: what it runs in the window.
void Monkey::Pressed(QAbstractButton* button, bool byKey) {
    if (button == question_) {
        if (model_.atCountLimit())
            ++tally_.refused;
        else
            ++tally_.questions;
        if (const QString fault = model_.NewQuestion(Observe()); !fault.isEmpty())
            throw Fault{u"question "_s + QString::number(model_.questions()) + u": "_s + fault};
    } else if (button == answer_) {
        ++tally_.answers;
        model_.ShowAnswer();
    } else if (const int number = ModeNumber(button)) {
        ++tally_.selections;
        if (byKey)
            ++tally_.selectionsByKey;
        model_.SelectMode(number);
    }
}

// One key pressed and released through the window, as the keyboard delivers it: to the control
// that has the focus.
void Monkey::Key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    const int wasOn = model_.selected();
    ++tally_.keys;
    if (!typing_ || options_.trace)
        Note(KeyName(key, modifiers) + u" on "_s + NameOf(focus));
    QTest::sendKeyEvent(QTest::Click, window_, key, text, modifiers);
    QWidget* now = QApplication::focusWidget();

    // Space presses the button that has the focus; Return and Enter press the push button that
    // has it, and no mode button.
    const bool presses = key == Qt::Key_Space || ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
                                                  qobject_cast<QPushButton*>(focus));
    if (auto* button = qobject_cast<QAbstractButton*>(focus); button && presses) {
        Pressed(button, true);
    } else if (const int from = ModeNumber(focus); from && IsArrow(key)) {
        // In Qt's group of radio buttons an arrow key moves the focus to the neighbouring button
        // in its direction, which Qt alone places; when the button it leaves was on, the arrow
        // clicks the new one as well.
        if (const int to = ModeNumber(now); to && to != from) {
            if (wasOn == from)
                Pressed(qobject_cast<QAbstractButton*>(now), true);
        } else if (now != focus) {
            throw Fault{u"an arrow key took the focus out of the mode grid to "_s + NameOf(now)};
        }
    } else if (const int box = BoxIndex(focus); box >= 0 && !LeavesTextAlone(key, modifiers)) {
        model_.Typed(box, boxes_[box]->text());
        tally_.longestText = std::max(tally_.longestText, boxes_[box]->text().size());
    }
    Check(u"the key"_s);
}

// Typing, one key per character, into whatever has the focus at each key.
void Monkey::Type(const QString& text) {
    Note(u"type "_s + Quoted(text) + u" starting on "_s + NameOf(QApplication::focusWidget()));
    typing_ = true;
    const auto done = qScopeGuard([this] { typing_ = false; });
    for (const QString& point : CodePoints(text)) {
        const char16_t unit = point.size() == 1 ? point[0].unicode() : 0;
        if (unit == u' ')
            Key(Qt::Key_Space, {}, point);
        else if (unit >= u'0' && unit <= u'9')
            Key(static_cast<Qt::Key>(Qt::Key_0 + (unit - u'0')), {}, point);
        else if (unit >= u'a' && unit <= u'z')
            Key(static_cast<Qt::Key>(Qt::Key_A + (unit - u'a')), {}, point);
        else if (unit == u'+')
            Key(Qt::Key_Plus, {}, point);
        else if (unit == u'-')
            Key(Qt::Key_Minus, {}, point);
        else if (unit == u'.')
            Key(Qt::Key_Period, {}, point);
        else
            Key(Qt::Key_unknown, {}, point);  // what a keyboard layout or an input method sends
    }
}

// An input method at work in the box that has the focus: a preedit text or two, then the commit
// (now and then replacing characters around the cursor, as when a word is converted again, or
// abandoned). Anywhere else some text is typed instead, since no input method talks to a button.
void Monkey::Compose() {
    QWidget* focus = QApplication::focusWidget();
    const int box = BoxIndex(focus);
    if (box < 0 || !focus->testAttribute(Qt::WA_InputMethodEnabled)) {
        Type(RandomText(dice_, false));
        return;
    }
    const QString text = RandomText(dice_, true);
    ++tally_.compositions;
    const bool abandoned = dice_.OneIn(10);
    const int from = dice_.OneIn(5) ? dice_.Between(-3, 2) : 0;
    const int length = from != 0 ? dice_.Between(0, 3) : 0;
    Note(u"input method: "_s + (abandoned ? u"preedit "_s : u"commit "_s) + Quoted(text) +
         (from || length ? u" replacing %1,%2"_s.arg(from).arg(length) : QString()) + u" into "_s +
         NameOf(focus));
    for (int n = dice_.Between(0, 2); n > 0; --n) {
        const QString preedit = text.left(dice_.Between(1, static_cast<int>(text.size())));
        QInputMethodEvent event(
            preedit, {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor,
                                                   static_cast<int>(preedit.size()), 1)});
        QApplication::sendEvent(focus, &event);
        // A preedit text is not yet the box's text, but it replaces the selection.
        model_.Typed(box, boxes_[box]->text());
        Check(u"the preedit"_s);
    }
    if (!abandoned) {
        QInputMethodEvent commit;
        commit.setCommitString(text, from, length);
        QApplication::sendEvent(focus, &commit);
    }
    model_.Typed(box, boxes_[box]->text());
    tally_.longestText = std::max(tally_.longestText, boxes_[box]->text().size());
    QCoreApplication::processEvents();
    Check(u"the commit"_s);
}

Shown Monkey::Observe() const {
    Shown shown;
    for (std::size_t n = 0; n < boxes_.size(); ++n) {
        shown.texts[n] = boxes_[n]->text();
        shown.visible[n] = boxes_[n]->isVisibleTo(&form_);
    }
    for (int number = 1; number <= 27; ++number) {
        if (!monkey::IsModeButtonNumber(number))
            continue;
        if (modeButtons_[static_cast<std::size_t>(number)]->isChecked())
            shown.on << monkey::ModeButtonName(number);
    }
    return shown;
}

void Monkey::Check(const QString& context) {
    if (const QString difference = model_.Difference(Observe()); !difference.isEmpty())
        throw Fault{u"after "_s + context + u": "_s + difference};
}

void Monkey::Note(const QString& action) {
    const QString line = u"%1: %2"_s.arg(step_).arg(action);
    if (options_.trace)
        std::printf("%s\n", qPrintable(line)), std::fflush(stdout);
    recent_.push_back(line);
    if (recent_.size() > 40)
        recent_.pop_front();
}

int Monkey::BoxIndex(const QWidget* widget) const {
    for (std::size_t n = 0; n < boxes_.size(); ++n) {
        if (boxes_[n] == widget)
            return static_cast<int>(n);
    }
    return -1;
}

QString Monkey::NameOf(const QWidget* widget) const {
    if (!widget)
        return u"nothing"_s;
    if (widget == &form_)
        return u"the background"_s;
    return widget->objectName();
}

void Monkey::Report(const Fault& fault) const {
    const QString where =
        step_ == 0 ? u"before the stream"_s : u"at action "_s + QString::number(step_);
    std::fprintf(stderr, "form1_monkey: FAULT %s of seed %llu: %s\n", qPrintable(where),
                 static_cast<unsigned long long>(options_.seed), qPrintable(fault.what));
    if (controlsFound_) {
        std::fprintf(stderr, "  expected: %s\n  shown:    %s\n  focus:    %s\n",
                     qPrintable(model_.expected().Describe(monkey::kReportedText)),
                     qPrintable(Observe().Describe(monkey::kReportedText)),
                     qPrintable(NameOf(QApplication::focusWidget())));
    }
    std::fprintf(stderr, "  the last actions, oldest first:\n");
    for (const QString& line : recent_)
        std::fprintf(stderr, "    %s\n", qPrintable(line));
    QString more;
    if (options_.questionsFirst)
        more += u" --questions-first "_s + QString::number(options_.questionsFirst);
    if (options_.size != Options{}.size)
        more += u" --size %1x%2"_s.arg(options_.size.width()).arg(options_.size.height());
    std::fprintf(stderr, "  replay: form1_monkey --seed %llu --actions %lld%s --trace\n",
                 static_cast<unsigned long long>(options_.seed), static_cast<long long>(step_),
                 qPrintable(more));
}

void Monkey::Summary(double seconds) const {
    std::printf(
        "form1_monkey: seed %llu: %lld actions passed in %.1f s: %lld questions asked in the "
        "stream (Text4 at %d, %lld asked before it), %lld refused at the count's end, %lld "
        "answers, %lld mode selections (%lld by key), %lld clicks beside a mode button's mark, "
        "%lld keys, %lld input method commits, longest text %lld characters\n",
        static_cast<unsigned long long>(options_.seed), static_cast<long long>(options_.actions),
        seconds, static_cast<long long>(tally_.questions), model_.questions(),
        static_cast<long long>(warmUpQuestions_), static_cast<long long>(tally_.refused),
        static_cast<long long>(tally_.answers), static_cast<long long>(tally_.selections),
        static_cast<long long>(tally_.selectionsByKey), static_cast<long long>(tally_.missedClicks),
        static_cast<long long>(tally_.keys), static_cast<long long>(tally_.compositions),
        static_cast<long long>(tally_.longestText));
}

// QTest warns of every click that no control accepts, which is what a click on a label, a line
// or the background is; everything else Qt says is passed on.
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.contains(u"not accepted by receiving widget"_s))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (type == QtFatalMsg)
        std::abort();
}

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// W×H as "960x792", no smaller than the window's own 480 × 396.
bool ParseSize(std::string_view text, QSize& size) {
    const auto x = text.find('x');
    int width = 0;
    int height = 0;
    if (x == std::string_view::npos || !ParseNumber(text.substr(0, x), width) ||
        !ParseNumber(text.substr(x + 1), height) || width < 480 || height < 396) {
        return false;
    }
    size = {width, height};
    return true;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    const auto fromEnvironment = [](const char* name, auto& value) {
        const char* text = std::getenv(name);
        return !text || ParseNumber(text, value);
    };
    if (!fromEnvironment("NUPURA_MONKEY_SEED", options.seed) ||
        !fromEnvironment("NUPURA_MONKEY_ACTIONS", options.actions) ||
        !fromEnvironment("NUPURA_MONKEY_QUESTIONS_FIRST", options.questionsFirst)) {
        return std::nullopt;
    }
    for (int n = 1; n < argc; ++n) {
        const std::string_view arg = argv[n];
        const bool hasValue = n + 1 < argc;
        bool ok = true;
        if (arg == "--trace")
            options.trace = true;
        else if (arg == "--seed" && hasValue)
            ok = ParseNumber(argv[++n], options.seed);
        else if (arg == "--actions" && hasValue)
            ok = ParseNumber(argv[++n], options.actions);
        else if (arg == "--questions-first" && hasValue)
            ok = ParseNumber(argv[++n], options.questionsFirst);
        else if (arg == "--size" && hasValue)
            ok = ParseSize(argv[++n], options.size);
        else
            ok = false;
        if (!ok)
            return std::nullopt;
    }
    if (options.actions < 0 || options.questionsFirst < 0)
        return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);  // takes Qt's own options (-platform …) out of argv
    ui::SetUpApplication(app);
    qInstallMessageHandler(FilterMessages);
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: form1_monkey [--seed S] [--actions N] [--questions-first Q] "
                     "[--size WxH] [--trace]\n");
        return 2;
    }
    Monkey monkey(*options);
    return monkey.Run();
}
