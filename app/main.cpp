// ぬぷら練習: creates the one window and runs its event loop until the window is closed.

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <thread>

#include "ui/fonts.h"
#include "ui/form1.h"

int main(int argc, char* argv[]) {
    // Reading the system's font configuration is the longest single step before the first frame
    // and needs nothing of Qt, so it runs beside QApplication's connection to the display and is
    // over before the window resolves its first font. Qt's own font set-up then finds it done.
    std::thread fontConfiguration([] { FcInit(); });
    QApplication app(argc, argv);
    fontConfiguration.join();
    // The program's default font is the window's. A box lays out its text in the application's
    // font before its own reaches it, and Qt's desktop default would be one more face to look up
    // and open at start-up for text that is never drawn in it.
    QApplication::setFont(ui::WindowFont());
    ui::Form1 form;
    form.show();
    return QApplication::exec();
}
