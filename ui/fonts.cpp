#include "ui/fonts.h"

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

QFont FontFor(const FontSpec& spec) {
    if (spec.face.empty())
        return DefaultFont();
    QFont font = JapaneseSans(spec.points);
    QStringList families = JapaneseSansFamilies();
    const QString face = QString::fromUtf16(spec.face.data(), std::ssize(spec.face));
    families.removeAll(face);
    families.prepend(face);
    font.setFamilies(families);
    font.setWeight(static_cast<QFont::Weight>(spec.weight));
    return font;
}

QFont DefaultFont() {
    return JapaneseSans(kDefaultPoints);
}

}  // namespace ui
