// A second reference for the startup benchmark: the bare window with the least text a window of
// ours can show, one caption ("問題１") in the face and size the main window draws its captions
// in. What it costs over the bare window is what drawing any text costs: reading the desktop's
// font configuration, building Qt's font database, opening one face and rasterising its glyphs.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "ui/fonts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(480, 396);
    const QString caption = QStringLiteral("問題１");
    QLabel label(caption, &window);
    label.setFont(ui::CaptionFont(ui::DefaultFont(), caption));
    label.setGeometry(336, 176, 49, 33);
    label.setAlignment(Qt::AlignCenter);
    window.show();
    return QApplication::exec();
}
