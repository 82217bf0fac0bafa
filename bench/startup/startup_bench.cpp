// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// startup_bench: how long a program takes from process start to its first painted frame, and how
// much memory it has used by then, measured from outside on the X display in $DISPLAY.
//
//   startup_bench [--runs N] [--timeout-ms T] [--settle-ms S] [--show-output] REFERENCE PROGRAM...
//
// The programs are started in turn, N rounds of one run each, every other round in the opposite
// order (AB BA AB ..., ABC CBA ABC ...) so that none is always first; one run of each before them
// warms the caches and is not counted. For each run:
//
//  - t0 is CLOCK_MONOTONIC taken right before fork(); the child execs the program.
//  - Every window created as a child of the root window gets an XDamage object (report
//    non-empty) as soon as its CreateNotify arrives, before the program can map it. A top-level
//    window is a direct child of the root window because no window manager runs.
//  - The first DamageNotify on such a window whose _NET_WM_PID is the child's (or that has no
//    _NET_WM_PID) is the first frame. Qt creates its windows with no background, so the server
//    paints nothing into them on mapping: the first damage is the program's own first paint.
//    The MapNotify of the same window is noted too.
//  - VmHWM (peak resident set) is read from /proc/PID/status the moment the first frame arrives,
//    and once more --settle-ms later (default 200), so that work the program puts off until just
//    after its first frame still counts. The program is then ended with SIGTERM.
//
// It prints the medians of each program and each PROGRAM's ratios to REFERENCE, and asserts
// nothing: it exits 0 when every run reached a frame, 1 when some did not, 2 on a usage or setup
// error.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace {

struct Options {
    int runs = 30;
    int timeout_ms = 10000;
    int settle_ms = 200;
    bool show_output = false;
};

// One start of one program. Times are milliseconds since t0, memory is KiB.
struct Sample {
    double mapped_ms = -1;
    double frame_ms = -1;
    long hwm_frame_kib = -1;
    long hwm_settled_kib = -1;
};

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The peak resident set of a live process, or -1 when it cannot be read.
long ReadVmHwmKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// Errors are expected for windows that vanish while being looked at; they must not end the run.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

class XConnection final {
  public:
    XConnection() : dpy_(XOpenDisplay(nullptr)) {}
    ~XConnection() {
        if (dpy_ != nullptr) {
            XCloseDisplay(dpy_);
        }
    }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    Display* get() const { return dpy_; }

  private:
    Display* dpy_;
};

class StartupMeter final {
  public:
    StartupMeter(Display* dpy, int damage_event_base, const Options& options)
        : dpy_(dpy),
          root_(DefaultRootWindow(dpy)),
          damage_notify_(damage_event_base + XDamageNotify),
          net_wm_pid_(XInternAtom(dpy, "_NET_WM_PID", False)),
          options_(options) {
        XSelectInput(dpy_, root_, SubstructureNotifyMask);
        XSync(dpy_, False);
    }

    // Starts `path`, waits for its first frame, ends it. Empty with `error` set on failure.
    std::optional<Sample> Measure(const std::string& path, std::string& error) {
        DropPendingEvents();
        Sample sample;
        const double t0 = NowMs();
        const pid_t pid = fork();
        if (pid < 0) {
            error = std::string("fork: ") + std::strerror(errno);
            return std::nullopt;
        }
        if (pid == 0) {
            if (!options_.show_output) {
                const int null = open("/dev/null", O_WRONLY);
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }

        const bool painted = WaitForFirstFrame(pid, t0, sample, error);
        if (painted) {
            sample.hwm_frame_kib = ReadVmHwmKib(pid);
            std::this_thread::sleep_for(std::chrono::milliseconds(options_.settle_ms));
            sample.hwm_settled_kib = ReadVmHwmKib(pid);
        }
        ForgetWindows();
        if (!End(pid) && painted) {
            error = "the program ended by itself before it was stopped";
            return std::nullopt;
        }
        if (!painted) {
            return std::nullopt;
        }
        return sample;
    }

  private:
    struct Watched {
        Window window;
        Damage damage;
    };

    void DropPendingEvents() {
        XSync(dpy_, False);
        XEvent event;
        while (XPending(dpy_) > 0) {
            XNextEvent(dpy_, &event);
        }
    }

    void Watch(Window window) {
        const bool known = std::any_of(watched_.begin(), watched_.end(),
                                       [window](const Watched& w) { return w.window == window; });
        if (!known) {
            watched_.push_back({window, XDamageCreate(dpy_, window, XDamageReportNonEmpty)});
            XFlush(dpy_);
        }
    }

    void ForgetWindows() {
        for (const Watched& w : watched_) {
            XDamageDestroy(dpy_, w.damage);
        }
        watched_.clear();
        XSync(dpy_, False);
    }

    // Whether `window` is the child's: its _NET_WM_PID is `pid`, or it has none.
    bool Belongs(Window window, pid_t pid) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(dpy_, window, net_wm_pid_, 0, 1, False, XA_CARDINAL,
                                              &type, &format, &count, &after, &data);
        bool belongs = true;
        if (status == Success && data != nullptr && format == 32 && count == 1) {
            belongs = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
        }
        if (data != nullptr) {
            XFree(data);
        }
        return belongs;
    }

    bool WaitForFirstFrame(pid_t pid, double t0, Sample& sample, std::string& error) {
        const double deadline = t0 + options_.timeout_ms;
        const int fd = ConnectionNumber(dpy_);
        while (true) {
            while (XPending(dpy_) > 0) {
                XEvent event;
                XNextEvent(dpy_, &event);
                const double now = NowMs();
                if (event.type == CreateNotify && event.xcreatewindow.parent == root_) {
                    Watch(event.xcreatewindow.window);
                } else if (event.type == MapNotify && event.xmap.event == root_) {
                    Watch(event.xmap.window);
                    if (sample.mapped_ms < 0 && Belongs(event.xmap.window, pid)) {
                        sample.mapped_ms = now - t0;
                    }
                } else if (event.type == damage_notify_) {
                    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                    if (Belongs(damage.drawable, pid)) {
                        sample.frame_ms = now - t0;
                        return true;
                    }
                }
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                error = WIFEXITED(status)
                            ? "exited with status " + std::to_string(WEXITSTATUS(status))
                            : "killed by signal " + std::to_string(WTERMSIG(status));
                error += " before painting (--show-output shows what it printed)";
                reaped_ = true;
                return false;
            }
            const double left = deadline - NowMs();
            if (left <= 0) {
                error = "no frame within " + std::to_string(options_.timeout_ms) + " ms";
                return false;
            }
            pollfd poll_fd{fd, POLLIN, 0};
            // Wake up now and then to notice a child that died without a window.
            poll(&poll_fd, 1, static_cast<int>(std::min(left, 50.0)) + 1);
        }
    }

    // Stops the child; false when it had already ended by itself.
    bool End(pid_t pid) {
        if (reaped_) {
            reaped_ = false;
            return false;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return false;
        }
        kill(pid, SIGTERM);
        for (int i = 0; i < 200; ++i) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return true;
    }

    Display* dpy_;
    Window root_;
    int damage_notify_;
    Atom net_wm_pid_;
    const Options& options_;
    std::vector<Watched> watched_;
    bool reaped_ = false;
};

template <typename T>
double Median(std::vector<T> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1
               ? static_cast<double>(values[mid])
               : (static_cast<double>(values[mid - 1]) + static_cast<double>(values[mid])) / 2;
}

struct Summary {
    double frame_ms = 0;
    double frame_min_ms = 0;
    double frame_max_ms = 0;
    double mapped_ms = 0;
    double hwm_frame_mib = 0;
    double hwm_settled_mib = 0;
};

Summary Summarise(const std::vector<Sample>& samples) {
    std::vector<double> frame;
    std::vector<double> mapped;
    std::vector<long> hwm_frame;
    std::vector<long> hwm_settled;
    for (const Sample& s : samples) {
        frame.push_back(s.frame_ms);
        if (s.mapped_ms >= 0) {
            mapped.push_back(s.mapped_ms);
        }
        hwm_frame.push_back(s.hwm_frame_kib);
        hwm_settled.push_back(s.hwm_settled_kib);
    }
    Summary summary;
    if (!frame.empty()) {
        summary.frame_min_ms = *std::min_element(frame.begin(), frame.end());
        summary.frame_max_ms = *std::max_element(frame.begin(), frame.end());
    }
    summary.frame_ms = Median(frame);
    summary.mapped_ms = Median(mapped);
    summary.hwm_frame_mib = Median(hwm_frame) / 1024;
    summary.hwm_settled_mib = Median(hwm_settled) / 1024;
    return summary;
}

std::string_view BaseName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool ParseInt(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: startup_bench [--runs N] [--timeout-ms T] [--settle-ms S] "
                 "[--show-output] REFERENCE PROGRAM...\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    Options options;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--runs" && has_value) {
            if (!ParseInt(argv[++i], options.runs) || options.runs == 0) {
                return Usage();
            }
        } else if (arg == "--timeout-ms" && has_value) {
            if (!ParseInt(argv[++i], options.timeout_ms)) {
                return Usage();
            }
        } else if (arg == "--settle-ms" && has_value) {
            if (!ParseInt(argv[++i], options.settle_ms)) {
                return Usage();
            }
        } else if (arg == "--show-output") {
            options.show_output = true;
        } else if (arg.starts_with("-")) {
            return Usage();
        } else {
            programs.emplace_back(arg);
        }
    }
    if (programs.size() < 2) {
        return Usage();
    }
    for (const std::string& path : programs) {
        if (access(path.c_str(), X_OK) != 0) {
            std::fprintf(stderr, "startup_bench: %s is not an executable\n", path.c_str());
            return 2;
        }
    }

    XConnection display;
    Display* dpy = display.get();
    if (dpy == nullptr) {
        std::fprintf(stderr, "startup_bench: cannot open the X display\n");
        return 2;
    }
    int damage_event_base = 0;
    int damage_error_base = 0;
    if (XDamageQueryExtension(dpy, &damage_event_base, &damage_error_base) == 0) {
        std::fprintf(stderr, "startup_bench: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXError);
    // The programs get the display but not this connection, and draw with the xcb platform.
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);
    unsetenv("QT_QPA_PLATFORM");

    StartupMeter meter(dpy, damage_event_base, options);
    int failures = 0;
    const auto run = [&](std::size_t which, int number) {
        std::string error;
        auto sample = meter.Measure(programs[which], error);
        if (!sample) {
            ++failures;
            std::fprintf(stderr, "startup_bench: %s, run %d: %s\n",
                         std::string(BaseName(programs[which])).c_str(), number, error.c_str());
        }
        // Let the server tear the last window down before the next program starts.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return sample;
    };
    const std::size_t count = programs.size();
    for (std::size_t which = 0; which < count; ++which) {
        run(which, 0);
    }
    std::vector<std::vector<Sample>> samples(count);
    // Paired ratios: each program's run over the reference's run of the same round.
    std::vector<std::vector<double>> frame_ratios(count);
    std::vector<std::vector<double>> hwm_ratios(count);
    for (int round = 1; round <= options.runs; ++round) {
        std::vector<std::optional<Sample>> got(count);
        for (std::size_t step = 0; step < count; ++step) {
            const std::size_t which = round % 2 == 1 ? step : count - 1 - step;
            got[which] = run(which, round);
            if (got[which]) {
                samples[which].push_back(*got[which]);
            }
        }
        for (std::size_t which = 1; which < count; ++which) {
            if (got[0] && got[which]) {
                frame_ratios[which].push_back(got[which]->frame_ms / got[0]->frame_ms);
                hwm_ratios[which].push_back(static_cast<double>(got[which]->hwm_settled_kib) /
                                            static_cast<double>(got[0]->hwm_settled_kib));
            }
        }
    }
    std::vector<Summary> summaries;
    for (const std::vector<Sample>& of : samples) {
        summaries.push_back(Summarise(of));
    }

    std::printf(
        "startup to first painted frame, %d runs each (order reversed every other round, "
        "1 warm-up each)\n",
        options.runs);
    std::printf("X server: %s %d, VmHWM read at the first frame and %d ms later\n",
                ServerVendor(dpy), VendorRelease(dpy), options.settle_ms);
    std::printf("  reference: %s\n", programs[0].c_str());
    for (std::size_t which = 1; which < count; ++which) {
        std::printf("  program:   %s\n", programs[which].c_str());
    }
    std::printf("\n%-14s %5s %12s %8s %8s %10s %15s %15s\n", "", "runs", "first frame", "min",
                "max", "mapped", "VmHWM at frame", "VmHWM settled");
    for (std::size_t which = 0; which < count; ++which) {
        const std::string name(BaseName(programs[which]));
        const Summary& s = summaries[which];
        if (samples[which].empty()) {
            std::printf("%-14.14s %5d   no run reached a frame\n", name.c_str(), 0);
            continue;
        }
        std::printf("%-14.14s %5zu %9.1f ms %5.1f ms %5.1f ms %7.1f ms %11.1f MiB %11.1f MiB\n",
                    name.c_str(), samples[which].size(), s.frame_ms, s.frame_min_ms, s.frame_max_ms,
                    s.mapped_ms, s.hwm_frame_mib, s.hwm_settled_mib);
    }
    const Summary& ref = summaries[0];
    for (std::size_t which = 1; which < count; ++which) {
        if (frame_ratios[which].empty()) {
            continue;
        }
        const Summary& prog = summaries[which];
        std::printf("\nratio %s / %s:\n", std::string(BaseName(programs[which])).c_str(),
                    std::string(BaseName(programs[0])).c_str());
        std::printf("  first frame    %.3f  (median of paired ratios %.3f)\n",
                    prog.frame_ms / ref.frame_ms, Median(frame_ratios[which]));
        std::printf("  peak resident  %.3f  (median of paired ratios %.3f)\n",
                    prog.hwm_settled_mib / ref.hwm_settled_mib, Median(hwm_ratios[which]));
    }
    if (failures > 0) {
        std::printf("\n%d run(s) failed, see above\n", failures);
        return 1;
    }
    return 0;
}
