#pragma once

// The window's fonts. The layout names the Japanese face "ＭＳ Ｐゴシック"; where it is missing the
// window asks for the Japanese proportional sans-serif faces of a Linux desktop in its place.

#include <QFont>
#include <QStringList>

#include "ui/control_table.h"

namespace ui {

// "ＭＳ Ｐゴシック", then "IPAPGothic" and the other Japanese proportional sans-serif faces.
QStringList JapaneseSansFamilies();

// The font a control of the table asks for; an empty face gives DefaultFont().
QFont FontFor(const FontSpec& spec);

// The window's default font, which every control without a face of its own takes: Japanese, and
// small enough for a column header's three characters to stand one a line in 17 × 41 pixels.
QFont DefaultFont();

}  // namespace ui
