// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under a platform theme whose colour scheme is dark, handed to Qt as Qt's GTK theme
// under a dark GTK theme and KDE's platform theme under Breeze Dark hand theirs: the theme's
// system palette, which becomes the application's palette, and a dark colour scheme, which in
// Qt 6 makes Fusion's standard palette its dark one. The theme is built into this test and chosen
// by QT_QPA_PLATFORMTHEME, as a desktop's theme is. The window is still its reference images pixel
// for pixel, made under that scheme or after the scheme changes while it is shown.

#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemeplugin.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QtPlugin>
#include <optional>

#include "tests/ui/reference_images.h"
#include "tests/ui/screen_measures.h"
#include "ui/application.h"

using namespace Qt::StringLiterals;

namespace {

// The scheme the theme gives Qt now.
QPalette scheme = ui::testing::DarkScheme();
bool themeMade = false;

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

class SchemeTheme final : public QPlatformTheme {
  public:
    const QPalette* palette(Palette type) const override {
        return type == SystemPalette ? &scheme : nullptr;
    }
    // Qt's own styles take the dark or light look of their standard palette from this.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    Qt::ColorScheme colorScheme() const override {
        return IsDark(scheme) ? Qt::ColorScheme::Dark : Qt::ColorScheme::Light;
    }
#else
    Appearance appearance() const override {
        return IsDark(scheme) ? Appearance::Dark : Appearance::Light;
    }
#endif
    QVariant themeHint(ThemeHint hint) const override {
        if (hint == StyleNames)
            return QStringList{u"Fusion"_s};
        return QPlatformTheme::themeHint(hint);
    }
};

// Tells Qt that the desktop's scheme has changed, as a platform theme does, and waits until the
// application has the new palette.
void ChangeScheme(const QPalette& to) {
    scheme = to;
    QWindowSystemInterface::handleThemeChange<QWindowSystemInterface::SynchronousDelivery>();
    QCoreApplication::processEvents();
}

}  // namespace

class SchemeThemePlugin final : public QPlatformThemePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "scheme_theme.json")

  public:
    QPlatformTheme* create(const QString& key, const QStringList& /*parameters*/) override {
        if (key != u"nupura-scheme"_s)
            return nullptr;
        themeMade = true;
        return new SchemeTheme;
    }
};

Q_IMPORT_PLUGIN(SchemeThemePlugin)

class TestForm1PlatformTheme : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void madeUnderDarkScheme_data();
    void madeUnderDarkScheme();
    void schemeChangesWhileShown_data();
    void schemeChangesWhileShown();
};

void TestForm1PlatformTheme::initTestCase() {
    ui::SetUpApplication(*qApp);
    QApplication::setCursorFlashTime(0);
    QVERIFY2(themeMade, "the test's platform theme was not loaded");
    // The scheme has reached the application and the style; it is the window that keeps it out.
    QCOMPARE(QApplication::palette().color(QPalette::Window), scheme.color(QPalette::Window));
    QCOMPARE(QApplication::palette().color(QPalette::WindowText),
             scheme.color(QPalette::WindowText));
    QVERIFY(IsDark(QApplication::style()->standardPalette()));
}

void TestForm1PlatformTheme::cleanup() {
    if (QApplication::palette().color(QPalette::Window) !=
        ui::testing::DarkScheme().color(QPalette::Window))
        ChangeScheme(ui::testing::DarkScheme());
}

void TestForm1PlatformTheme::madeUnderDarkScheme_data() {
    ui::testing::AddReferenceRows();
}

void TestForm1PlatformTheme::madeUnderDarkScheme() {
    ui::testing::CheckReferenceRow();
}

void TestForm1PlatformTheme::schemeChangesWhileShown_data() {
    QTest::addColumn<QPalette>("to");
    QTest::newRow("high contrast, light on black") << ui::testing::HighContrastLightOnBlack();
    QTest::newRow("high contrast, black on white") << ui::testing::HighContrastBlackOnWhite();
}

// Made under the dark scheme, then the desktop's scheme changes while the window is shown, and
// changes back to the dark one.
void TestForm1PlatformTheme::schemeChangesWhileShown() {
    QFETCH(QPalette, to);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndActivate(form));
    ChangeScheme(to);
    QCOMPARE(QApplication::palette().color(QPalette::Window), to.color(QPalette::Window));
    ui::testing::CheckAgainstReference(form, u"start_up"_s);
    if (QTest::currentTestFailed())
        return;
    ChangeScheme(ui::testing::DarkScheme());
    ui::testing::CheckAgainstReference(form, u"start_up"_s);
}

int main(int argc, char* argv[]) {
    // The desktop's platform theme, as the desktop sets it for every Qt program.
    qputenv("QT_QPA_PLATFORMTHEME", "nupura-scheme");
    QApplication app(argc, argv);
    TestForm1PlatformTheme test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form1_platform_theme.moc"
