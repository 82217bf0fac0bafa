// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/monkey/window_model.h"

#include <QRegularExpression>
#include <optional>

namespace monkey {

using namespace Qt::StringLiterals;

namespace {

constexpr int kText3 = 2;
constexpr int kText4 = 3;
constexpr int kFixedAddendColumns = 10;

// Where a mode button sits in the grid: the test row holds Option1 to Option12 and then Option14
// (the names skip 13), the practice row Option15 to Option27, each in columns 1 to 13.
struct Place {
    bool practice = false;
    int column = 0;
};

Place PlaceOf(int number) {
    if (number <= 12)
        return {false, number};
    if (number == 14)
        return {false, 13};
    return {true, number - 14};
}

struct Range {
    int low;
    int high;
    bool Holds(int value) const { return value >= low && value <= high; }
    QString Describe() const {
        return low == high ? QString::number(low)
                           : QString::number(low) + u" to "_s + QString::number(high);
    }
};

// A whole number as the window writes one: decimal digits without a sign, blank or leading zero.
std::optional<int> WholeNumber(const QString& text) {
    static const QRegularExpression whole(u"^(0|[1-9][0-9]{0,4})$"_s);
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

QString Elided(const QString& text) {
    return ui::CutShort(text, kReportedText);
}

}  // namespace

QString ModeButtonName(int number) {
    return u"Option"_s + QString::number(number);
}

bool IsModeButtonNumber(int number) {
    return number >= 1 && number <= 27 && number != 13;
}

WindowModel::WindowModel() {
    expected_.visible = {true, true, false, true};
    expected_.on = {ModeButtonName(on_)};
}

void WindowModel::SelectMode(int number) {
    on_ = number;
    expected_.on = {ModeButtonName(number)};
    const Place place = PlaceOf(number);
    if (place.practice)
        step_ = 0;
    else if (place.column <= kFixedAddendColumns)
        b_ = place.column;
    // Every mode button empties the boxes, Option14 too; Text3 stays shown or hidden.
    for (int box = 0; box <= kText3; ++box)
        expected_.texts[box].clear();
}

void WindowModel::ShowAnswer() {
    expected_.texts[kText3] = QString::number(a_ + b_);
    expected_.visible[kText3] = true;
}

QString WindowModel::NewQuestion(const Shown& after) {
    if (atCountLimit())
        return {};  // the count cannot go on, and nothing else of the question runs
    ++count_;
    expected_.texts[kText4] = QString::number(count_);

    // The practice step runs 1, 2, …, 10 and then from 1 again, in every mode.
    if (step_ > 9)
        step_ = 0;
    const Place place = PlaceOf(on_);
    Range first{1, 9};
    Range second{place.column, place.column};
    if (place.practice && place.column <= kFixedAddendColumns) {
        ++step_;
        first = {step_, step_};
    } else {
        if (place.column >= 12)
            first = {10, 99};
        if (place.column == 11 || place.column == 12)
            second = {1, 10};
        else if (place.column == 13)
            second = {10, 99};
    }

    QString fault;
    const auto a = WholeNumber(after.texts[0]);
    const auto b = WholeNumber(after.texts[1]);
    if (!a || !first.Holds(*a)) {
        fault += u"Text1 must show a first addend of "_s + first.Describe() + u" in "_s +
                 ModeButtonName(on_) + u"; "_s;
    }
    if (!b || !second.Holds(*b)) {
        fault += u"Text2 must show a second addend of "_s + second.Describe() + u" in "_s +
                 ModeButtonName(on_) + u"; "_s;
    }
    a_ = a.value_or(first.low);
    b_ = b.value_or(second.low);

    expected_.texts[0] = QString::number(a_);
    expected_.texts[1] = QString::number(b_);
    expected_.visible[0] = true;
    expected_.visible[1] = true;
    // The test row hides the sum and keeps its old text; the practice row shows it.
    expected_.visible[kText3] = place.practice;
    if (place.practice)
        expected_.texts[kText3] = QString::number(a_ + b_);
    return fault;
}

void WindowModel::Typed(int box, const QString& text) {
    expected_.texts[box] = text;
}

QString WindowModel::Difference(const Shown& shown) const {
    QStringList faults;
    for (std::size_t n = 0; n < expected_.texts.size(); ++n) {
        const QString name = u"Text"_s + QString::number(n + 1);
        if (shown.texts[n] != expected_.texts[n]) {
            faults << name + u" shows \""_s + Elided(shown.texts[n]) + u"\", expected \""_s +
                          Elided(expected_.texts[n]) + u'"';
        }
        if (shown.visible[n] != expected_.visible[n])
            faults << name + (expected_.visible[n] ? u" is hidden"_s : u" is shown"_s);
    }
    if (shown.on != expected_.on) {
        faults << u"mode buttons on: "_s + (shown.on.isEmpty() ? u"none"_s : shown.on.join(u',')) +
                      u", expected "_s + expected_.on.join(u',');
    }
    return faults.join(u"; "_s);
}

}  // namespace monkey
