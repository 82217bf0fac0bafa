// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include <QByteArray>

#include "app/console.h"

namespace app {
namespace {

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// A file or a pipe (or a device other than a console) that the stream was redirected to.
bool IsRedirected(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN && !IsConsole(handle);
}

// The console of the process that started the program, joined the first time it is asked for;
// INVALID_HANDLE_VALUE where there is none.
HANDLE ParentConsole() {
    static const HANDLE console = [] {
        if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
            return INVALID_HANDLE_VALUE;
        // ERROR_ACCESS_DENIED: the program has a console already.
        return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    }();
    return console;
}

void Write(DWORD stream, const QString& text) {
    HANDLE handle = GetStdHandle(stream);
    if (IsRedirected(handle)) {
        const QByteArray utf8 = text.toUtf8();
        DWORD written = 0;
        WriteFile(handle, utf8.constData(), static_cast<DWORD>(utf8.size()), &written, nullptr);
        return;
    }
    if (!IsConsole(handle))
        handle = ParentConsole();
    if (handle == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteConsoleW(handle, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace

void WriteOut(const QString& text) {
    Write(STD_OUTPUT_HANDLE, text);
}

void WriteError(const QString& text) {
    Write(STD_ERROR_HANDLE, text);
}

void LeaveConsole() {
    bool left = false;
    for (const DWORD stream : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
        if (IsConsole(GetStdHandle(stream))) {
            SetStdHandle(stream, nullptr);
            left = true;
        }
    }
    if (left || GetConsoleWindow() != nullptr)
        FreeConsole();
}

}  // namespace app
