// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_palette.h"

#include <array>

#include "ui/control_table.h"

namespace ui {

namespace {

// The ordinary light colours of each role, as Fusion's light palette has them but for the
// selection's: one for an enabled control, active or not, and one for a disabled control.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

constexpr std::array kLightColours = {
    RoleColours{QPalette::WindowText, 0xFF000000, 0xFFBEBEBE},
    RoleColours{QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF},
    RoleColours{QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
    RoleColours{QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},
    RoleColours{QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
    RoleColours{QPalette::Text, 0xFF000000, 0xFFBEBEBE},
    RoleColours{QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::ButtonText, 0xFF000000, 0xFFBEBEBE},
    RoleColours{QPalette::Base, 0xFFFFFFFF, 0xFFEFEFEF},
    RoleColours{QPalette::Window, 0xFFEFEFEF, 0xFFEFEFEF},
    RoleColours{QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
    // Fusion's blue a little darker, so that selected text in white reads on it as text must
    // (4.5:1, where Fusion's own gives 3.7).
    RoleColours{QPalette::Highlight, 0xFF2876A6, 0xFF919191},
    RoleColours{QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::Link, 0xFF0000FF, 0xFF0000FF},
    RoleColours{QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
    RoleColours{QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
    RoleColours{QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
    RoleColours{QPalette::ToolTipText, 0xFF000000, 0xFF000000},
    RoleColours{QPalette::PlaceholderText, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    RoleColours{QPalette::Accent, 0xFF308CC6, 0xFF919191},
#endif
};

}  // namespace

QPalette WindowPalette() {
    QPalette palette(Qt::white);  // a palette of its own, not a copy of the application's
    for (const RoleColours& colours : kLightColours) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, colours.role, QColor::fromRgba(colours.enabled));
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    palette.setResolveMask(~QPalette::ResolveMask{0});
    palette.setColor(QPalette::Window, ColourOf(kForm1Layout.background));
    return palette;
}

}  // namespace ui
