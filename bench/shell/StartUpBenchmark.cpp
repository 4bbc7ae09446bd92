// Time from process start to the main window shown and enabled with a wheel loaded, next to the
// floors of bare Qt windows (BareWindow.cpp), measured in turn in the same run. All say "shown"
// on their standard output once their window has painted (the program when told so by
// LACEWRIGHT_QUIT_WHEN_SHOWN) and then end; the time runs to that word, not to the end. Each
// round starts every program once; the ratios are medians of the rounds' ratios, so that a
// change of the machine's load between rounds cancels out, and the spread is the interquartile
// range of those ratios. Peak memory is the largest resident size of each run. The same runs
// go offscreen and, when a display is there (DISPLAY, e.g. Xvfb with a window manager), on it.
// LW_BENCH_BASELINE names another build of the program to run alongside as one more contender.
#include "bench/shell/Quantile.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A private home, runtime folder and wheel file for every run of the programs.
struct Scratch {
    fs::path root;
    fs::path wheel;
    std::vector<std::string> environment;

    explicit Scratch(const std::string& platform) {
        std::string pattern = (fs::temp_directory_path() / "lw-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directories(root / "home" / ".config");
        fs::create_directories(root / "runtime");
        fs::permissions(root / "runtime", fs::perms::owner_all);
        wheel = root / "front wheel.lwd";
        std::ofstream(wheel, std::ios::binary)
            << "\"Lacewright 96.05.31\", \"Front wheel\", 38.00, 38.00, 17.50, 17.50, 100.00, "
               "595.00, 597.00, 100.00, 100.00, 2, 2, 2, 2, -1, 0\r\n";
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string text = *variable;
            const std::string name = text.substr(0, text.find('='));
            if (name != "HOME" && name != "XDG_CONFIG_HOME" && name != "XDG_RUNTIME_DIR" &&
                name != "QT_QPA_PLATFORM") {
                environment.push_back(text);
            }
        }
        environment.push_back("HOME=" + (root / "home").string());
        environment.push_back("XDG_CONFIG_HOME=" + (root / "home" / ".config").string());
        environment.push_back("XDG_RUNTIME_DIR=" + (root / "runtime").string());
        environment.push_back("QT_QPA_PLATFORM=" + platform);
        environment.push_back("LACEWRIGHT_QUIT_WHEN_SHOWN=1");
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

struct Run {
    double seconds = -1;  // negative when it failed or did not end cleanly
    double peakMegabytes = 0;
};

// Runs the program until it says "shown"; the time to that, and its peak memory.
Run timedRun(const Scratch& scratch, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : scratch.environment) {
        envp.push_back(const_cast<char*>(variable.c_str()));
    }
    envp.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return {};
    }
    std::string said;
    char buffer[64];
    ssize_t count = 0;
    while (said.find('\n') == std::string::npos &&
           (count = read(output[0], buffer, sizeof buffer)) > 0) {
        said.append(buffer, static_cast<std::size_t>(count));
    }
    const auto shown = std::chrono::steady_clock::now();
    close(output[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        said.rfind("shown\n", 0) != 0) {
        return {};
    }
    return {std::chrono::duration<double>(shown - start).count(), usage.ru_maxrss / 1024.0};
}

struct Contender {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<double> seconds;
    std::vector<double> megabytes;
};

void BM_StartUpAgainstFloors(benchmark::State& state, const std::string& platform) {
    if (platform != "offscreen" && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run bench/shell/run-under-x.sh");
        return;
    }
    const Scratch scratch(platform);
    std::vector<Contender> runs = {
        {"lacewright", {LW_PROGRAM, scratch.wheel.string()}, {}, {}},
        {"bare", {LW_BARE_WINDOW}, {}, {}},
        {"text", {LW_BARE_WINDOW, "--text"}, {}, {}},
        {"fonts", {LW_BARE_WINDOW, "--fonts"}, {}, {}},
        {"widgets", {LW_BARE_WINDOW, "--widgets"}, {}, {}},
    };
    // Another build of the program to compare with, e.g. the one before a change.
    if (const char* baseline = std::getenv("LW_BENCH_BASELINE")) {
        runs.push_back({"baseline", {baseline, scratch.wheel.string()}, {}, {}});
    }
    // One run of the program first, unmeasured: its first run keeps its pictures for later ones.
    if (timedRun(scratch, runs[0].arguments).seconds < 0) {
        state.SkipWithError("the program did not start or did not end cleanly");
        return;
    }
    for (auto _ : state) {
        for (Contender& contender : runs) {
            const Run run = timedRun(scratch, contender.arguments);
            if (run.seconds < 0) {
                state.SkipWithError("a program did not start or did not end cleanly");
                return;
            }
            contender.seconds.push_back(run.seconds);
            contender.megabytes.push_back(run.peakMegabytes);
        }
        state.SetIterationTime(runs[0].seconds.back());
    }
    const Contender& program = runs[0];
    state.counters["lacewright_ms"] = 1000 * quantile(program.seconds, 0.5);
    state.counters["lacewright_MB"] = quantile(program.megabytes, 0.5);
    for (std::size_t floor = 1; floor < runs.size(); ++floor) {
        const Contender& other = runs[floor];
        std::vector<double> ratios;
        for (std::size_t round = 0; round < program.seconds.size(); ++round) {
            ratios.push_back(program.seconds[round] / other.seconds[round]);
        }
        const std::string name = other.name;
        state.counters[name + "_ms"] = 1000 * quantile(other.seconds, 0.5);
        state.counters[name + "_MB"] = quantile(other.megabytes, 0.5);
        state.counters["x_" + name] = quantile(ratios, 0.5);
        state.counters["x_" + name + "_iqr"] = quantile(ratios, 0.75) - quantile(ratios, 0.25);
    }
    const Contender& widgets = runs[4];
    state.counters["x_widgets_MB"] =
        quantile(program.megabytes, 0.5) / quantile(widgets.megabytes, 0.5);
}
BENCHMARK_CAPTURE(BM_StartUpAgainstFloors, offscreen, std::string("offscreen"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_StartUpAgainstFloors, xcb, std::string("xcb"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
