// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's fonts: fixed captions are drawn from one face only where that face holds them, and
// the boxes, which show whatever is typed, keep Qt's font merging.

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include "form1_harness.h"
#include "ui/application.h"
#include "ui/fonts.h"
#include "ui/form1.h"

using namespace Qt::StringLiterals;

namespace {

bool Merges(const QFont& font) {
    return !(font.styleStrategy() & QFont::NoFontMerging);
}

}  // namespace

class TestFonts : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { ui::SetUpApplication(*qApp); }
    void captionFont_data();
    void captionFont();
    void boxesKeepMerging_data();
    void boxesKeepMerging();
};

void TestFonts::captionFont_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("captions");
    QTest::addColumn<bool>("oneFace");

    const QFont title = ui::FontFor({.face = u"ＭＳ Ｐゴシック", .points = 16.2, .weight = 400});
    QTest::newRow("headers, buttons, mode buttons")
        << ui::DefaultFont() << u"一の段十の段混合二桁①二桁②本番練習問題１答えOption27"_s << true;
    QTest::newRow("title") << title << u"ぬぷら練習"_s << true;
    QTest::newRow("no caption") << ui::DefaultFont() << QString() << true;
    // A character that no face holds, after ones that the face does: merging stays on, so that
    // the character is drawn from whatever face has it rather than as a box.
    QTest::newRow("a character the face lacks")
        << ui::DefaultFont() << u"問題"_s + QString::fromUcs4(U"\U0010FFFD", 1) << false;
}

void TestFonts::captionFont() {
    QFETCH(QFont, font);
    QFETCH(QString, captions);
    QFETCH(bool, oneFace);

    const QFont caption = ui::CaptionFont(font, captions);
    QCOMPARE(Merges(caption), !oneFace);
    QCOMPARE(caption.families(), font.families());
    QCOMPARE(caption.pointSizeF(), font.pointSizeF());
    QCOMPARE(caption.weight(), font.weight());
    if (oneFace) {
        QVERIFY2(ui::JapaneseSansFamilies().contains(QFontInfo(caption).family()),
                 qPrintable(QFontInfo(caption).family()));
        const QFontMetrics metrics(caption);
        for (const char32_t c : captions.toUcs4())
            QVERIFY2(metrics.inFontUcs4(c), qPrintable(QString::fromUcs4(&c, 1)));
    }
}

void TestFonts::boxesKeepMerging_data() {
    QTest::addColumn<QString>("name");
    for (const drill::Box box : drill::kBoxes) {
        const QString name = ui::testing::ControlName(box);
        QTest::newRow(qPrintable(name)) << name;
    }
}

void TestFonts::boxesKeepMerging() {
    QFETCH(QString, name);
    const ui::Form1 form;
    QVERIFY(Merges(ui::testing::ControlNamed(form, name)->font()));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
