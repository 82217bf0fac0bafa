// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/looks/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace ui {

// Luminances become contrast ratios, and StandingOut steps a colour towards black or white by Mix
// until its ratio is enough; the table of linear light is all that is kept between calls.
double Luminance(QRgb rgb) {
    // Each channel's linear light, worked out once for all 256 values.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (std::size_t channel = 0; channel < table.size(); ++channel) {
            const double c = static_cast<double>(channel) / 255.0;
            // Channels 0 to 10 take the straight part: 10 / 255 is 0.0392, 11 / 255 is 0.0431.
            table[channel] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[qRed(rgb)] + 0.7152 * linear[qGreen(rgb)] + 0.0722 * linear[qBlue(rgb)];
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Sorting the two makes the order of the arguments irrelevant.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb StarkestAgainst(QRgb rgb) {
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    return Contrast(rgb, black) >= Contrast(rgb, white) ? black : white;
}

QColor Mix(QColor from, QColor to, double amount) {
    const auto mix = [amount](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * amount));
    };
    // The result is opaque: neither colour's alpha is carried over.
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

QColor StandingOut(QColor preferred, QColor under, double contrast) {
    const QColor towards(StarkestAgainst(under.rgb()));
    // Step 0 tries `preferred` unmixed; step 10 is `towards` itself.
    for (int tenths = 0; tenths <= 10; ++tenths) {
        const QColor colour = Mix(preferred, towards, tenths / 10.0);
        if (Contrast(colour.rgb(), under.rgb()) >= contrast)
            return colour;
    }
    // Reached only where `contrast` asks too much: black or white gives at least about 4.58 over
    // any colour.
    return towards;
}

}  // namespace ui
