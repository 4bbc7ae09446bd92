// Time from process start to the main window shown and enabled with a wheel loaded, next to a
// bare Qt window that shows and ends, measured alternately in the same run. All say "shown" on
// their standard output once their window has painted (the program when told so by
// LACEWRIGHT_QUIT_WHEN_SHOWN) and then end; the time runs to that word, not to the end. A third
// run, the bare window with one line of text, shows how much of the difference any window with
// text pays for reading the font database.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

    Scratch() {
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
        environment.push_back("QT_QPA_PLATFORM=offscreen");
        environment.push_back("LACEWRIGHT_QUIT_WHEN_SHOWN=1");
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

// Runs the program until it says "shown"; the time to that in seconds, or a negative value when
// it failed or did not end cleanly afterwards.
double timedRun(const Scratch& scratch, const std::vector<std::string>& arguments) {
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
        return -1;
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
        return -1;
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
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        said.rfind("shown\n", 0) != 0) {
        return -1;
    }
    return std::chrono::duration<double>(shown - start).count();
}

void BM_StartUpAgainstBareWindow(benchmark::State& state) {
    const Scratch scratch;
    const std::vector<std::string> program = {LW_PROGRAM, scratch.wheel.string()};
    const std::vector<std::string> bare = {LW_BARE_WINDOW};
    const std::vector<std::string> bareText = {LW_BARE_WINDOW, "--text"};
    double programTotal = 0;
    double bareTotal = 0;
    double bareTextTotal = 0;
    for (auto _ : state) {
        const double bareTime = timedRun(scratch, bare);
        const double programTime = timedRun(scratch, program);
        const double bareTextTime = timedRun(scratch, bareText);
        if (bareTime < 0 || programTime < 0 || bareTextTime < 0) {
            state.SkipWithError("a program did not start or did not end cleanly");
            return;
        }
        bareTotal += bareTime;
        programTotal += programTime;
        bareTextTotal += bareTextTime;
        state.SetIterationTime(programTime);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["lacewright_ms"] = 1000.0 * programTotal / runs;
    state.counters["bare_window_ms"] = 1000.0 * bareTotal / runs;
    state.counters["bare_text_ms"] = 1000.0 * bareTextTotal / runs;
    state.counters["ratio"] = programTotal / bareTotal;
    state.counters["text_ratio"] = bareTextTotal / bareTotal;
}
BENCHMARK(BM_StartUpAgainstBareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
