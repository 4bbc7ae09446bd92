// The commands without a window, as a script runs them: the program started as a process on
// one wheel file until it ends, for the JSON results and for the PDF report.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A private folder for the wheel, the report and the settings; no display in the environment.
struct Scratch {
    fs::path root;
    std::vector<std::string> environment;

    Scratch() {
        // mkdtemp writes the final name over the six X's, so it needs a writable string of its
        // own.
        std::string pattern = (fs::temp_directory_path() / "lw-bench-cli-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directories(root / "config");
        fs::create_directories(root / "runtime");
        // The XDG rules want the runtime folder open to its owner alone.
        fs::permissions(root / "runtime", fs::perms::owner_all);
        std::ofstream(root / "rear.lwd", std::ios::binary)
            << "\"Lacewright 96.05.31\", \"Rear wheel\", 44, 44, 19.5, 35, 100, 600, 602, 100, "
               "110, 2, 2, 2, 2, -1, 0\r\n";
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string text = *variable;
            const std::string name = text.substr(0, text.find('='));
            // The two XDG names are left out because they are added again below, and a name listed
            // twice would leave it to the reader which value counts.
            if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" &&
                name != "XDG_CONFIG_HOME" && name != "XDG_RUNTIME_DIR") {
                environment.push_back(text);
            }
        }
        environment.push_back("XDG_CONFIG_HOME=" + (root / "config").string());
        environment.push_back("XDG_RUNTIME_DIR=" + (root / "runtime").string());
    }
    ~Scratch() {
        std::error_code ignored;
        // The overload with an error code does not throw when the removal fails, as a destructor
        // must not.
        fs::remove_all(root, ignored);
    }
};

// Seconds from the start to the end of the program, negative when it failed.
double timedRun(const Scratch& scratch, std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : scratch.environment) {
        envp.push_back(const_cast<char*>(variable.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The JSON goes to the null device, so it cannot mix with the benchmark's own output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The clock starts once the lists are built, so only the spawn, the run and the wait are
    // counted.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order matters: waitpid needs a pid from a successful spawn, and the exit code means
    // something only after a normal exit. An end by signal counts as failure too.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void run(benchmark::State& state, const std::vector<std::string>& options) {
    const Scratch scratch;
    std::vector<std::string> arguments{LW_PROGRAM};
    for (const std::string& option : options) {
        // The report's path is known only once the scratch folder exists, so the word REPORT
        // stands in for it: "--pdf REPORT" becomes --pdf, then rear.pdf in the folder, and the
        // wheel follows last.
        arguments.push_back(option == "REPORT" ? (scratch.root / "rear.pdf").string() : option);
    }
    arguments.push_back((scratch.root / "rear.lwd").string());
    for (auto _ : state) {
        const double seconds = timedRun(scratch, arguments);
        if (seconds < 0) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_JsonResults(benchmark::State& state) {
    run(state, {"--json"});
}
// The child's work is not in this process's CPU time, so the time comes from SetIterationTime,
// over a fixed 20 runs.
BENCHMARK(BM_JsonResults)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PdfReport(benchmark::State& state) {
    run(state, {"--pdf", "REPORT"});
}
BENCHMARK(BM_PdfReport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
