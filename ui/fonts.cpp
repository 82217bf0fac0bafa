#include "ui/fonts.h"

#include <iterator>

namespace ui {

using namespace Qt::StringLiterals;

namespace {

constexpr double kDefaultPoints = 9;

QFont JapaneseSans(double points) {
    QFont font;
    font.setFamilies(JapaneseSansFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

QStringList JapaneseSansFamilies() {
    return {u"ＭＳ Ｐゴシック"_s,    u"IPAPGothic"_s, u"IPAexGothic"_s, u"Noto Sans CJK JP"_s,
            u"Source Han Sans JP"_s, u"VL PGothic"_s, u"TakaoPGothic"_s};
}

QFont FontFor(const ControlFont& wanted) {
    if (wanted.face.empty())
        return DefaultFont();
    QFont font = JapaneseSans(wanted.points);
    QStringList families = JapaneseSansFamilies();
    const QString face = QString::fromUtf16(wanted.face.data(), std::ssize(wanted.face));
    families.removeAll(face);
    families.prepend(face);
    font.setFamilies(families);
    font.setWeight(static_cast<QFont::Weight>(wanted.weight));
    return font;
}

QFont DefaultFont() {
    return JapaneseSans(kDefaultPoints);
}

}  // namespace ui
