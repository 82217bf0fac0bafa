// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace app {

// A TCP port on the loopback address, bound for as long as this lives and not listening, so that
// a connection to it is refused.
class RefusingPort {
  public:
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // X's display N is TCP port 6000 + N.
        for (int port = 65000; port > 60000 && fd_ >= 0; --port) {
            address.sin_port = htons(static_cast<uint16_t>(port));
            if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                display_ = port - 6000;
                break;
            }
        }
    }
    ~RefusingPort() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int display() const { return display_; }

  private:
    int fd_ = -1;
    int display_ = -1;
};

}  // namespace app
