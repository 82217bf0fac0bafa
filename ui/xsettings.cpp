// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/xsettings.h"

#include <cstdint>

namespace ui {

namespace {

// The kinds of setting, and what each holds after its name and serial.
enum class SettingKind : std::uint8_t { Integer = 0, String = 1, Colour = 2 };

// The property's bytes, read in its own byte order, each read within them or not at all.
class Reader {
  public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {
        // The first byte names the order: 0 least significant byte first, 1 most.
        mostFirst_ = !bytes.isEmpty() && bytes[0] == 1;
    }

    bool skip(qsizetype count) {
        if (count < 0 || bytes_.size() - at_ < count)
            return false;
        at_ += count;
        return true;
    }
    // Skips to the next multiple of four bytes from the start.
    bool pad() { return skip((4 - at_ % 4) % 4); }
    std::optional<std::uint32_t> number(int size) {
        if (bytes_.size() - at_ < size)
            return std::nullopt;
        std::uint32_t value = 0;
        for (int n = 0; n < size; ++n) {
            const auto byte =
                static_cast<std::uint8_t>(bytes_[at_ + (mostFirst_ ? n : size - 1 - n)]);
            value = (value << 8) | byte;
        }
        at_ += size;
        return value;
    }
    std::optional<QByteArrayView> text(qsizetype size) {
        if (size < 0 || bytes_.size() - at_ < size)
            return std::nullopt;
        const QByteArrayView taken = bytes_.sliced(at_, size);
        at_ += size;
        return taken;
    }

  private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
    bool mostFirst_ = false;
};

}  // namespace

std::optional<int> XSettingsInteger(QByteArrayView settings, QByteArrayView name) {
    Reader reader(settings);
    // The byte order and three unused bytes, then the serial.
    if (!reader.skip(8))
        return std::nullopt;
    const std::optional<std::uint32_t> count = reader.number(4);
    if (!count)
        return std::nullopt;
    for (std::uint32_t n = 0; n < *count; ++n) {
        const std::optional<std::uint32_t> kind = reader.number(1);
        if (!kind || !reader.skip(1))
            return std::nullopt;
        const std::optional<std::uint32_t> nameLength = reader.number(2);
        if (!nameLength)
            return std::nullopt;
        const std::optional<QByteArrayView> settingName = reader.text(*nameLength);
        // The name, padded, then the serial of its last change.
        if (!settingName || !reader.pad() || !reader.skip(4))
            return std::nullopt;
        switch (static_cast<SettingKind>(*kind)) {
            case SettingKind::Integer: {
                const std::optional<std::uint32_t> value = reader.number(4);
                if (!value)
                    return std::nullopt;
                if (*settingName == name)
                    return static_cast<std::int32_t>(*value);
                break;
            }
            case SettingKind::String: {
                const std::optional<std::uint32_t> length = reader.number(4);
                if (!length || !reader.skip(*length) || !reader.pad())
                    return std::nullopt;
                if (*settingName == name)
                    return std::nullopt;
                break;
            }
            case SettingKind::Colour:
                // Red, green, blue and alpha, two bytes each.
                if (!reader.skip(8))
                    return std::nullopt;
                if (*settingName == name)
                    return std::nullopt;
                break;
            default:
                // A kind this reader does not know: where it ends cannot be told.
                return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace ui
