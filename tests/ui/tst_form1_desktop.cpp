// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 on a desktop: Qt's own texts in Japanese (the boxes' context menu) and in English where
// the catalogue is missing, the window as assistive technology reads and works it, and what the
// window tells a screen reader after a question or an answer. The Menu key, the focus events and
// what a real screen reader says need a real window system; the end-to-end tests try them.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <optional>

#include "tests/ui/form1_harness.h"
#include "ui/application.h"
#include "ui/drawn_controls.h"
#include "ui/form1.h"

using namespace Qt::StringLiterals;
using ui::testing::ClickOn;
using ui::testing::ControlNamed;
using ui::testing::FocusName;
using ui::testing::Shown;

namespace {

// The items of a box's context menu, in the catalogue's words and in Qt's own.
const QStringList kJapaneseItems{u"元に戻す"_s, u"やり直す"_s, u"切り取り"_s,    u"コピー"_s,
                                 u"貼り付け"_s, u"削除"_s,     u"すべてを選択"_s};
const QStringList kEnglishItems{u"Undo"_s,  u"Redo"_s,   u"Cut"_s,       u"Copy"_s,
                                u"Paste"_s, u"Delete"_s, u"Select All"_s};

// A menu's items as a user reads them: without separators, access keys ("(&U)" or "&") and
// shortcuts.
QStringList ItemsOf(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        QString item = action->text().section(u'\t', 0, 0);
        if (const qsizetype key = item.indexOf(u"(&"_s); key >= 0)
            item.remove(key, 4);
        items << item.remove(u'&');
    }
    return items;
}

// Every message the program writes while it lives.
QStringList messages;
void RecordMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
    messages << text;
}

// Runs `open`, which may open a popup menu and wait in it, and returns the items of the menu that
// opened, closing it; empty when none opened.
QStringList ItemsOfMenuOpenedBy(const std::function<void()>& open) {
    QStringList items;
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            items = ItemsOf(*menu);
            opened = true;
            menu->close();
        }
    });
    poll.start(10);
    open();
    if (!QTest::qWaitFor([&] { return opened; }))
        return {};
    return items;
}

QList<QTranslator*> Translators() {
    return QCoreApplication::instance()->findChildren<QTranslator*>();
}

QAccessibleInterface* AccessibleNamed(QWidget& form, const QString& name) {
    return QAccessible::queryAccessibleInterface(ControlNamed(form, name));
}

}  // namespace

class TestForm1Desktop : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init();
    void cleanup();

    void contextMenuInJapanese_data();
    void contextMenuInJapanese();
    void missingCatalogue_data();
    void missingCatalogue();
    void oneCataloguePerApplication();

    void accessibleChildren();
    void accessibleActions_data();
    void accessibleActions();
    void silentWithoutListener();

  private:
    // The update handler a test replaced, put back in cleanup() whether or not the test passed.
    std::optional<QAccessible::UpdateHandler> replacedUpdateHandler_;
};

// Every test starts from an application without Qt's catalogue, as the program starts; each that
// builds a window sets the application up first, as the program does.
void TestForm1Desktop::init() {
    qDeleteAll(Translators());
}

void TestForm1Desktop::cleanup() {
    if (replacedUpdateHandler_) {
        QAccessible::installUpdateHandler(*replacedUpdateHandler_);
        replacedUpdateHandler_.reset();
    }
    qDeleteAll(Translators());
}

void TestForm1Desktop::contextMenuInJapanese_data() {
    QTest::addColumn<QString>("box");
    for (const drill::Box box : drill::kBoxes) {
        const QString name = ui::testing::ControlName(box);
        QTest::newRow(qPrintable(name)) << name;
    }
}

// The set-up loads Qt's catalogue as the program starts, so the menu that a right click opens in
// a box reads in Japanese.
void TestForm1Desktop::contextMenuInJapanese() {
    QFETCH(QString, box);
    ui::SetUpApplication(*qApp);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndActivate(form));
    ClickOn(form, u"Command3"_s);  // shows Text3
    QWidget* edit = ControlNamed(form, box);
    QVERIFY(edit->isVisible());
    ClickOn(form, box);
    QTRY_COMPARE(FocusName(), box);

    const QStringList items = ItemsOfMenuOpenedBy([&] {
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, edit->geometry().center());
    });
    QCOMPARE(items, kJapaneseItems);
}

void TestForm1Desktop::missingCatalogue_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("catalogue");  // what qtbase_ja.qm holds; null: no such file
    QTest::newRow("no such folder") << u"/nonexistent/translations"_s << QByteArray();
    QTest::newRow("folder without it") << QString() << QByteArray();
    QTest::newRow("empty file") << QString() << QByteArray("");
    QTest::newRow("not a catalogue") << QString() << QByteArray("<TS version=\"2.1\"></TS>\n");
}

// Without a readable catalogue the application keeps Qt's English texts, and nothing is said.
void TestForm1Desktop::missingCatalogue() {
    QFETCH(QString, folder);
    QFETCH(QByteArray, catalogue);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    if (folder.isEmpty())
        folder = scratch.path();
    if (!catalogue.isNull()) {
        QFile file(scratch.filePath(u"qtbase_ja.qm"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(catalogue), catalogue.size());
    }
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordMessage);
    const bool loaded = ui::LoadToolkitJapanese(folder);
    qInstallMessageHandler(previous);

    QVERIFY(!loaded);
    QCOMPARE(messages, QStringList());
    QVERIFY(Translators().isEmpty());
    QLineEdit edit;
    edit.setText(u"5"_s);
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QCOMPARE(ItemsOf(*menu), kEnglishItems);
}

// Set up again, and with two windows, the application holds Qt's catalogue once.
void TestForm1Desktop::oneCataloguePerApplication() {
    ui::SetUpApplication(*qApp);
    const ui::Form1 first;
    ui::SetUpApplication(*qApp);
    const ui::Form1 second;
    QCOMPARE(Translators().size(), 1);
    QVERIFY(ui::LoadToolkitJapanese(ui::ToolkitTranslationsFolder()));
    QCOMPARE(Translators().size(), 1);
}

// The window is known by the program's name, whatever its title bar says. Its children in the
// tree are the 48 controls a user works with, each with a name of its own, and none of the drawn
// lines or the backdrop; the indexes agree both ways.
void TestForm1Desktop::accessibleChildren() {
    ui::SetUpApplication(*qApp);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndWait(form));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), u"ぬぷら練習"_s);
    QCOMPARE(form.windowTitle(), u"Form1"_s);

    QMap<QAccessible::Role, int> roles;
    QSet<QString> names;
    QStringList objects;
    for (int n = 0; n < window->childCount(); ++n) {
        QAccessibleInterface* child = window->child(n);
        QVERIFY(child);
        QCOMPARE(window->indexOfChild(child), n);
        QCOMPARE(child->parent(), window);
        const QString name = child->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(child->object()->objectName()));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
        objects << child->object()->objectName();
        ++roles[child->role()];
    }
    const QMap<QAccessible::Role, int> expected{{QAccessible::EditableText, 4},
                                                {QAccessible::PushButton, 2},
                                                {QAccessible::RadioButton, 26},
                                                {QAccessible::StaticText, 16}};
    QCOMPARE(roles, expected);
    QCOMPARE(window->childCount(), 48);
    QVERIFY(!window->child(48));
    QVERIFY(!window->child(-1));
    for (const QString& drawn : {u"Line1"_s, u"Line23"_s, u"Shape1"_s}) {
        QVERIFY(!objects.contains(drawn));
        QCOMPARE(window->indexOfChild(AccessibleNamed(form, drawn)), -1);
    }
    QVERIFY(objects.contains(u"Text3"_s));  // hidden, but in the tree
    const QPoint option17 =
        form.mapToGlobal(ControlNamed(form, u"Option17"_s)->geometry().center());
    QCOMPARE(window->childAt(option17.x(), option17.y()), AccessibleNamed(form, u"Option17"_s));
}

void TestForm1Desktop::accessibleActions_data() {
    QTest::addColumn<QStringList>("actions");  // "control action", done in turn
    QTest::addColumn<QString>("countText");    // Text4's text read through the tree
    QTest::addColumn<QString>("shown");
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    QTest::newRow("Press 問題１") << QStringList{u"Command1 "_s + press} << u"1"_s
                                  << u"Text1=8 Text2=1 Text3=() Text4=1 on=Option1"_s;
    QTest::newRow("Press 問題１, Press 答え")
        << QStringList{u"Command1 "_s + press, u"Command3 "_s + press} << u"1"_s
        << u"Text1=8 Text2=1 Text3=9 Text4=1 on=Option1"_s;
    QTest::newRow("Press 問題１, Toggle 練習 三の段")
        << QStringList{u"Command1 "_s + press, u"Option17 "_s + toggle} << u"1"_s
        << u"Text1= Text2= Text3=() Text4=1 on=Option17"_s;
    QTest::newRow("Toggle 練習 三の段, Press 問題１ twice")
        << QStringList{u"Option17 "_s + toggle, u"Command1 "_s + press, u"Command1 "_s + press}
        << u"2"_s << u"Text1=2 Text2=3 Text3=5 Text4=2 on=Option17"_s;
}

// A screen reader's actions run the drill as clicks do, and it reads the outcome back.
void TestForm1Desktop::accessibleActions() {
    QFETCH(QStringList, actions);
    QFETCH(QString, countText);
    QFETCH(QString, shown);
    ui::SetUpApplication(*qApp);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndWait(form));
    for (const QString& step : actions) {
        const QString control = step.section(u' ', 0, 0);
        const QString action = step.section(u' ', 1);
        QAccessibleActionInterface* actionable = AccessibleNamed(form, control)->actionInterface();
        QVERIFY(actionable);
        QVERIFY2(actionable->actionNames().contains(action), qPrintable(step));
        actionable->doAction(action);
        // A press is an animated click: the button comes up and clicks a moment later.
        const auto* button = qobject_cast<const QAbstractButton*>(ControlNamed(form, control));
        QTRY_VERIFY(!button->isDown());
        // A push button pressed takes the focus as a click gives it, so that a box that was
        // composing has committed before the drill reads it.
        if (qobject_cast<const QPushButton*>(button))
            QCOMPARE(form.focusWidget(), button);
    }
    QAccessibleTextInterface* count = AccessibleNamed(form, u"Text4"_s)->textInterface();
    QVERIFY(count);
    QCOMPARE(count->text(0, count->characterCount()), countText);
    QCOMPARE(Shown(form), shown);
}

// While no assistive technology listens (as here, on the offscreen platform), questions and
// answers announce nothing, and the window holds its controls and nothing more.
// tst_form1_announcements listens. (Qt 6.8 hands its update handler every event, listened to or
// not; Qt 6.4 only those that someone listens to.)
QStringList announced;
void RecordAnnouncement(QAccessibleEvent* event) {
    if (const QString said = ui::testing::AnnouncementIn(event); !said.isNull())
        announced << said;
}

void TestForm1Desktop::silentWithoutListener() {
    ui::SetUpApplication(*qApp);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndWait(form));
    const QObjectList children = form.children();
    announced.clear();
    replacedUpdateHandler_ = QAccessible::installUpdateHandler(RecordAnnouncement);
    QVERIFY(!QAccessible::isActive());
    for (const QString& click : {u"Command1"_s, u"Command3"_s, u"Option17"_s, u"Command1"_s})
        ClickOn(form, click);
    QCOMPARE(Shown(form), u"Text1=1 Text2=3 Text3=4 Text4=2 on=Option17"_s);
    QCOMPARE(announced, QStringList());
    QCOMPARE(form.children(), children);
}

QTEST_MAIN(TestForm1Desktop)
#include "tst_form1_desktop.moc"
