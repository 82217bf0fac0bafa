#include "ui/desktop.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include "ui/drawn_controls.h"
#include "ui/form1.h"

namespace ui {

using namespace Qt::StringLiterals;

namespace {

// The object name of the catalogue's translator among the application's children.
constexpr auto kToolkitJapanese = "nupura_qtbase_ja"_L1;

// The lines and the backdrop only draw the sum's signs and the grid: a screen reader has nothing
// to say about them.
bool IsDrawing(const QObject* object) {
    return qobject_cast<const LineWidget*>(object) || qobject_cast<const ShapeWidget*>(object);
}

// Form1 as assistive technology sees it: Qt's ordinary view of a window, whose children are the
// boxes, the buttons, the mode buttons and the labels, in the window's stacking order, without
// the drawn controls.
class Form1Accessible final : public QAccessibleWidget {
  public:
    explicit Form1Accessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override {
        int count = 0;
        for (int n = 0; n < QAccessibleWidget::childCount(); ++n)
            count += IsDrawing(QAccessibleWidget::child(n)->object()) ? 0 : 1;
        return count;
    }

    QAccessibleInterface* child(int index) const override {
        if (index < 0)
            return nullptr;
        for (int n = 0; n < QAccessibleWidget::childCount(); ++n) {
            QAccessibleInterface* control = QAccessibleWidget::child(n);
            if (IsDrawing(control->object()))
                continue;
            if (index-- == 0)
                return control;
        }
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || IsDrawing(child->object()))
            return -1;
        int index = 0;
        for (int n = 0; n < QAccessibleWidget::childCount(); ++n) {
            const QAccessibleInterface* control = QAccessibleWidget::child(n);
            if (control == child)
                return index;
            index += IsDrawing(control->object()) ? 0 : 1;
        }
        return -1;
    }
};

QAccessibleInterface* AccessibleForm1(const QString& /*key*/, QObject* object) {
    if (auto* form = qobject_cast<Form1*>(object))
        return new Form1Accessible(form);
    return nullptr;
}

}  // namespace

void JoinDesktop() {
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessibleForm1);
        return true;
    }();
    LoadToolkitJapanese(ToolkitTranslationsFolder());
}

QString ToolkitTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool LoadToolkitJapanese(const QString& folder) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application->findChild<QTranslator*>(kToolkitJapanese, Qt::FindDirectChildrenOnly))
        return true;
    auto* translator = new QTranslator(application);
    translator->setObjectName(kToolkitJapanese);
    if (!translator->load(u"qtbase_ja"_s, folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

bool PlacedByWindowSystem() {
    return QGuiApplication::platformName().startsWith(u"wayland"_s);
}

}  // namespace ui
