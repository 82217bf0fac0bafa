// ぬぷら練習: creates the one window and runs its event loop until the window is closed.

#include <QApplication>

#include "ui/fonts.h"
#include "ui/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The program's default font is the window's. A box lays out its text in the application's
    // font before its own reaches it, and Qt's desktop default would be one more face to look up
    // and open at start-up for text that is never drawn in it.
    QApplication::setFont(ui::WindowFont());
    ui::Form1 form;
    form.show();
    return QApplication::exec();
}
