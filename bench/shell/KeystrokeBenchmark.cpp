// A keystroke from end to end, as a user meets it on an X display: from an XTest key press sent
// to the server to the first damage (XDamage) of the window that has the keyboard, the program's
// window against a bare QLineEdit (BareWindow --line-edit) in the same run. The program's
// keystrokes go to a numeric input (the rim's second measurement, two Shift+Tab back from the
// description), alternately a digit and Backspace, so that each one changes the input and
// recalculates the wheel. The keys go in
// rounds of ten to each window in turn; the ratio is the median of the rounds' ratios of their
// medians, the spread its interquartile range.
#include "bench/shell/Quantile.h"

#include <benchmark/benchmark.h>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 6;
// Keep this even: digits and Backspaces then cancel out, and each full round leaves the text as it
// found it.
constexpr int kKeysPerRound = 10;

// A program started in the background and ended when the benchmark is done with it.
struct Child {
    // Stays 0 when the spawn failed. The destructor must skip that value, because kill with pid 0
    // signals the caller's whole process group.
    pid_t pid = 0;
    explicit Child(const std::vector<std::string>& arguments) {
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            // posix_spawn takes pointers to non-const characters but does not write through them.
            // They need to last only for the call.
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            pid = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            // Reaps the child so that no zombie remains; this blocks until the program has acted
            // on SIGTERM.
            waitpid(pid, nullptr, 0);
        }
    }
};

// Owns one connection to the X server and does the searching, activating, typing and waiting over
// it. Call usable() first and go on only if it returns true: it fills in the root window, the
// event number and the atoms that the other methods rely on.
class Display {
public:
    // xcb_connect returns an object even when it fails, so the error is asked for in usable() and
    // the disconnect is right in both cases.
    Display() : mConnection(xcb_connect(nullptr, nullptr)) {}
    ~Display() { xcb_disconnect(mConnection); }

    bool usable() {
        if (xcb_connection_has_error(mConnection) != 0) {
            return false;
        }
        // The root of the first screen; window searches and activation requests work on that
        // screen alone.
        mRoot = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data->root;
        const auto* damage = xcb_get_extension_data(mConnection, &xcb_damage_id);
        const auto* test = xcb_get_extension_data(mConnection, &xcb_test_id);
        if (damage == nullptr || !damage->present || test == nullptr || !test->present) {
            return false;
        }
        // The server hands out extension event numbers at run time, so the number to compare with
        // is the extension's base plus the notify offset.
        mDamageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The Damage extension expects the client to state its version before other requests. Only
        // the exchange matters, so the reply is freed unread.
        free(xcb_damage_query_version_reply(mConnection,
                                            xcb_damage_query_version(mConnection, 1, 1), nullptr));
        mPidAtom = atom("_NET_WM_PID");
        mActiveAtom = atom("_NET_ACTIVE_WINDOW");
        return true;
    }

    // The shown window of a process, larger than Qt's 1 × 1 helper window; 0 if none yet.
    xcb_window_t windowOf(pid_t pid) { return search(mRoot, static_cast<uint32_t>(pid)); }

    // Returns the first key that carries the symbol in any of its columns, or 0 when there is
    // none; 0 is free for this because X keycodes start at 8.
    xcb_keycode_t keycode(xcb_keysym_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(mConnection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto* reply = xcb_get_keyboard_mapping_reply(
            mConnection,
            xcb_get_keyboard_mapping(mConnection, setup->min_keycode, static_cast<uint8_t>(count)),
            nullptr);
        xcb_keycode_t found = 0;
        if (reply != nullptr) {
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
            for (int i = 0; i < count * reply->keysyms_per_keycode && found == 0; ++i) {
                if (syms[i] == keysym) {
                    // The table holds a fixed number of symbols per key, one key after another.
                    // With 7 per key and a lowest keycode of 8, index 15 belongs to key 8 + 15 / 7
                    // = 10.
                    found = static_cast<xcb_keycode_t>(setup->min_keycode +
                                                       i / reply->keysyms_per_keycode);
                }
            }
            free(reply);
        }
        return found;
    }

    // Asks the window manager to activate the window, as a click on it would, and waits until
    // it has (at most two seconds).
    bool activate(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = mActiveAtom;
        message.data.data32[0] = 2;  // from a pager: the window manager obeys at once
        message.data.data32[1] = XCB_CURRENT_TIME;
        // The message names the window but goes to the root with the substructure masks, which is
        // how a window manager receives such requests.
        xcb_send_event(mConnection, 0, mRoot,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(mConnection);
        for (int tries = 0; tries < 100; ++tries) {
            if (activeWindow() == window) {
                // And the keyboard with it, whatever the window manager thinks of the request.
                xcb_set_input_focus(mConnection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
                xcb_flush(mConnection);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Held keys must not repeat while the benchmark waits for a window to draw.
    void stopKeyRepeat() {
        const uint32_t off = XCB_AUTO_REPEAT_MODE_OFF;
        xcb_change_keyboard_control(mConnection, XCB_KB_AUTO_REPEAT_MODE, &off);
        xcb_flush(mConnection);
    }

    void key(uint8_t type, xcb_keycode_t code) {
        // The server treats this as real input, so the key goes to whichever window has the focus:
        // activate the target first. Each press needs its release, or the key stays down.
        xcb_test_fake_input(mConnection, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        // xcb only queues requests. Without the flush the key could sit in the buffer while the
        // clock runs.
        xcb_flush(mConnection);
    }

    xcb_damage_damage_t watch(xcb_window_t window) {
        const xcb_damage_damage_t damage = xcb_generate_id(mConnection);
        // At this level the server reports once when the damaged region stops being empty, not
        // once per drawing, so the region has to be emptied before the next report can come.
        xcb_damage_create(mConnection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(mConnection);
        return damage;
    }

    // Waits for the next damage of the window, at most the limit; false when none came.
    bool waitForDamage(xcb_damage_damage_t damage, std::chrono::milliseconds limit) {
        // One fixed deadline for the whole wait, so events from the other window cannot stretch
        // the limit.
        const auto deadline = Clock::now() + limit;
        for (;;) {
            // Empties xcb's own queue before sleeping: events already read from the socket would
            // not wake the poll below.
            while (xcb_generic_event_t* event = xcb_poll_for_event(mConnection)) {
                bool damaged = false;
                // The top bit only marks events sent by another client, so it is masked off before
                // the comparison.
                if ((event->response_type & 0x7f) == mDamageEvent) {
                    // Every window's damage is taken back at once: a region left damaged would
                    // report nothing more.
                    const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                    damaged = notify->damage == damage;
                    xcb_damage_subtract(mConnection, notify->damage, XCB_NONE, XCB_NONE);
                    xcb_flush(mConnection);
                }
                free(event);
                // Returns at the first match and leaves later events queued for the next call,
                // which is why settle() comes between two measured keys.
                if (damaged) {
                    return true;
                }
            }
            // Whole milliseconds, cut off: with 0.7 ms left the count is 0 and the wait ends.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                return false;
            }
            pollfd fd{xcb_get_file_descriptor(mConnection), POLLIN, 0};
            // The result is not needed: after an event or a timeout alike, the loop looks at the
            // queue and the deadline again.
            poll(&fd, 1, static_cast<int>(left.count()));
        }
    }

    // Lets the window finish what it is drawing: returns once no damage came for a while.
    void settle(xcb_damage_damage_t damage) {
        // Uses up late damage as well, so it is not credited to the next key. The last wait runs
        // its full 60 ms, so a call belongs outside the timed stretch.
        while (waitForDamage(damage, std::chrono::milliseconds(60))) {
        }
    }

private:
    xcb_atom_t atom(const char* name) {
        // The 0 for only-if-exists makes the server create a missing atom, so NONE is left for a
        // failed request.
        auto* reply = xcb_intern_atom_reply(
            mConnection,
            xcb_intern_atom(mConnection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t value = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return value;
    }

    xcb_window_t activeWindow() {
        auto* property = xcb_get_property_reply(
            mConnection,
            xcb_get_property(mConnection, 0, mRoot, mActiveAtom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t window = 0;
        if (property != nullptr && xcb_get_property_value_length(property) == 4) {
            window = *static_cast<xcb_window_t*>(xcb_get_property_value(property));
        }
        free(property);
        return window;
    }

    // Searches depth first and stops at the first match. It has to go below the root's children
    // because window managers commonly wrap a program's window in a frame of their own. A window
    // that vanishes during the walk yields no tree and counts as not found.
    xcb_window_t search(xcb_window_t parent, uint32_t pid) {
        auto* tree =
            xcb_query_tree_reply(mConnection, xcb_query_tree(mConnection, parent), nullptr);
        if (tree == nullptr) {
            return 0;
        }
        xcb_window_t found = 0;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && found == 0; ++i) {
            if (isShownWindowOf(children[i], pid)) {
                found = children[i];
            } else {
                found = search(children[i], pid);
            }
        }
        free(tree);
        return found;
    }

    bool isShownWindowOf(xcb_window_t window, uint32_t pid) {
        // The process id is checked first, so windows of other programs cost one round trip
        // instead of three.
        auto* property = xcb_get_property_reply(
            mConnection,
            xcb_get_property(mConnection, 0, window, mPidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const bool ours = property != nullptr && xcb_get_property_value_length(property) == 4 &&
                          *static_cast<uint32_t*>(xcb_get_property_value(property)) == pid;
        free(property);
        if (!ours) {
            return false;
        }
        auto* attributes = xcb_get_window_attributes_reply(
            mConnection, xcb_get_window_attributes(mConnection, window), nullptr);
        auto* geometry =
            xcb_get_geometry_reply(mConnection, xcb_get_geometry(mConnection, window), nullptr);
        const bool shown = attributes != nullptr && geometry != nullptr &&
                           attributes->map_state == XCB_MAP_STATE_VIEWABLE && geometry->width > 1 &&
                           geometry->height > 1;
        free(attributes);
        free(geometry);
        return shown;
    }

    xcb_connection_t* mConnection;
    xcb_window_t mRoot = 0;
    uint8_t mDamageEvent = 0;
    xcb_atom_t mPidAtom = XCB_ATOM_NONE;
    xcb_atom_t mActiveAtom = XCB_ATOM_NONE;
};

// One of the two windows compared, with its process and its times in seconds. Index 0 is the
// program and index 1 the bare line edit; the ratios rely on that order. roundMedians gets one
// entry per finished round, while all keeps every key's time for the counters.
struct Target {
    const char* name;
    std::unique_ptr<Child> child;
    xcb_window_t window = 0;
    xcb_damage_damage_t damage = 0;
    std::vector<double> roundMedians;
    std::vector<double> all;
};

// Starts both programs, finds their windows, moves the program's focus to the numeric input, then
// times keys in alternating rounds. Targets are declared after the display, so on every return the
// children are ended before the connection closes.
void BM_KeystrokeToDamage(benchmark::State& state) {
    Display display;
    if (std::getenv("DISPLAY") == nullptr || !display.usable()) {
        state.SkipWithError(
            "needs an X display with XTest and XDamage: bench/shell/run-under-x.sh");
        return;
    }
    // Keycodes differ between keyboards, so the symbols are looked up in the server's present map.
    const xcb_keycode_t digit = display.keycode(0x31);
    const xcb_keycode_t backspace = display.keycode(0xff08);
    const xcb_keycode_t tab = display.keycode(0xff09);
    const xcb_keycode_t shift = display.keycode(0xffe1);
    if (digit == 0 || backspace == 0 || tab == 0 || shift == 0) {
        state.SkipWithError("no key for 1, Backspace, Tab or Shift");
        return;
    }
    std::string pattern = (fs::temp_directory_path() / "lw-keys-XXXXXX").string();
    // From here on each way out has to remove the folder itself, since no destructor does it.
    const fs::path folder = mkdtemp(pattern.data());
    const fs::path wheel = folder / "front wheel.lwd";
    std::ofstream(wheel, std::ios::binary)
        << "\"Lacewright 96.05.31\", \"Front wheel\", 38.00, 38.00, 17.50, 17.50, 100.00, "
           "595.00, 597.00, 100.00, 100.00, 2, 2, 2, 2, -1, 0\r\n";
    Target targets[2] = {{"lacewright", {}, 0, 0, {}, {}}, {"line_edit", {}, 0, 0, {}, {}}};
    targets[0].child = std::make_unique<Child>(std::vector<std::string>{LW_PROGRAM, wheel});
    targets[1].child =
        std::make_unique<Child>(std::vector<std::string>{LW_BARE_WINDOW, "--line-edit"});
    for (Target& target : targets) {
        // Up to 400 tries of 25 ms, so ten seconds for each program. A window still missing is
        // dealt with after the second search.
        for (int tries = 0; tries < 400 && target.window == 0; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            target.window = display.windowOf(target.child->pid);
        }
    }
    // The start-up ends with the splash gone and the window enabled; give it time, then look
    // again: the first window of the program may have been its splash.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    for (Target& target : targets) {
        target.window = display.windowOf(target.child->pid);
        if (target.window == 0) {
            state.SkipWithError("a window did not appear");
            fs::remove_all(folder);
            return;
        }
        // The watch starts only now, on the window that stays; one set on a splash would report
        // nothing for the main window.
        target.damage = display.watch(target.window);
    }
    display.stopKeyRepeat();
    if (!display.activate(targets[0].window)) {
        state.SkipWithError("the window manager did not activate the program's window");
        fs::remove_all(folder);
        return;
    }
    display.settle(targets[0].damage);
    // Shift goes down before Tab and up after it, so the focus moves backwards. Settling after
    // each step keeps the second from overtaking the first.
    for (int back = 0; back < 2; ++back) {
        display.key(XCB_KEY_PRESS, shift);
        display.key(XCB_KEY_PRESS, tab);
        display.key(XCB_KEY_RELEASE, tab);
        display.key(XCB_KEY_RELEASE, shift);
        display.settle(targets[0].damage);
    }

    bool failed = false;
    std::string failure;
    for (auto _ : state) {
        for (int round = 0; round < kRounds && !failed; ++round) {
            // Taking turns within a round lets a change in the machine's load fall on both windows
            // alike.
            for (Target& target : targets) {
                if (!display.activate(target.window)) {
                    failed = true;
                    failure = std::string("the window manager did not activate ") + target.name;
                    break;
                }
                // Activation may redraw the window, and that damage would otherwise be taken for
                // the first key's answer.
                display.settle(target.damage);
                std::vector<double> times;
                for (int key = 0; key < kKeysPerRound; ++key) {
                    // Keys 0, 2, 4, 6 and 8 type the digit, and the odd ones take it away again.
                    const xcb_keycode_t code = key % 2 == 0 ? digit : backspace;
                    const auto start = Clock::now();
                    display.key(XCB_KEY_PRESS, code);
                    if (!display.waitForDamage(target.damage, std::chrono::seconds(2))) {
                        // The release is sent on this path too, or the key would stay down on the
                        // server after the benchmark ends.
                        display.key(XCB_KEY_RELEASE, code);
                        failed = true;
                        failure = std::string("a keystroke drew nothing in two seconds: ") +
                                  target.name + ", round " + std::to_string(round + 1) + ", key " +
                                  std::to_string(key + 1);
                        break;
                    }
                    // The time is taken before the release and the settling, so their cost is not
                    // part of it.
                    times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
                    display.key(XCB_KEY_RELEASE, code);
                    display.settle(target.damage);
                }
                if (failed) {
                    break;
                }
                // Reached only after a full round of ten keys, so both windows have equally many
                // medians when nothing failed.
                target.roundMedians.push_back(quantile(times, 0.5));
                target.all.insert(target.all.end(), times.begin(), times.end());
            }
        }
        if (failed) {
            state.SkipWithError(failure.c_str());
            break;
        }
        // The benchmark's own time is the program's median alone; the comparison with the line
        // edit is in the counters.
        state.SetIterationTime(quantile(targets[0].all, 0.5));
    }
    fs::remove_all(folder);
    if (failed) {
        return;
    }
    std::vector<double> ratios;
    for (std::size_t round = 0; round < targets[0].roundMedians.size(); ++round) {
        // Each round is compared with its own partner: medians of 6 ms and 2 ms give 3. A failed
        // run has returned above, so the second list is as long as the first.
        ratios.push_back(targets[0].roundMedians[round] / targets[1].roundMedians[round]);
    }
    for (const Target& target : targets) {
        // Times are kept in seconds, so the factor 1000 gives milliseconds.
        state.counters[std::string(target.name) + "_ms"] = 1000 * quantile(target.all, 0.5);
        state.counters[std::string(target.name) + "_p90_ms"] = 1000 * quantile(target.all, 0.9);
    }
    state.counters["x_line_edit"] = quantile(ratios, 0.5);
    state.counters["x_line_edit_iqr"] = quantile(ratios, 0.75) - quantile(ratios, 0.25);
}
// One iteration already holds all the rounds. A second would add its times to the same lists and
// start the programs no further.
BENCHMARK(BM_KeystrokeToDamage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
