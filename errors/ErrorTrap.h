#pragma once

#include "errors/ErrorHandler.h"
#include "platform/RuntimeError.h"

#include <QString>

#include <functional>
#include <new>
#include <ranges>
#include <type_traits>
#include <utility>

// The error trap of a procedure. The procedure hands its numbered steps, in order, to run():
//
//     ErrorTrap trap(QStringLiteral("mnuOPTIONS"));
//     trap.run([&] { setPDecimals(1); },
//              [&] { subCalculate(); });
//
// A run-time error in a step goes to HandleError under the procedure's name. Retry runs the
// same step again; Ignore leaves the procedure: no later step runs, in this list or in any
// other list of the same trap, and run() answers false. Otherwise run() answers true.
//
// A step is one of:
//  - a callable without arguments that answers nothing: it runs, and the list goes on;
//  - a callable that answers bool: true goes on, false ends the list there without an error
//    (the procedure's early exit, a command the user cancelled); run() still answers true;
//  - ErrorTrap::each(range, body): body(element) for each element of the range, each its own
//    step (a body that answers bool ends the whole list as above).
// A value that one step computes and a later one uses is a local of the procedure, declared
// before run() and captured by reference. A part of the procedure kept in a function of its own
// (or under a condition) runs its own list on the same trap, and the step that calls it may
// answer what that run() answers. An Ignore inside the part ends the procedure, an early end
// only the part. Such a step holds the call and nothing else that could fail: a Retry of it
// would run the part again from its start.
class ErrorTrap {
public:
    template <typename Range, typename Body>
    struct Each {
        static constexpr bool isLoop = true;
        Range range;
        Body body;
    };

    explicit ErrorTrap(QString procedure) : mProcedure(std::move(procedure)) {}

    template <std::ranges::viewable_range Range, typename Body>
    static auto each(Range&& range, Body&& body) {
        return Each<std::views::all_t<Range>, std::decay_t<Body>>{
            std::views::all(std::forward<Range>(range)), std::forward<Body>(body)};
    }

    template <typename... Steps>
    bool run(Steps&&... steps) {
        (void)(carryOn(steps) && ...);
        return !mIgnored;
    }

private:
    // Runs one step until it completes or the user answers Ignore; answers whether the list
    // goes on after it.
    template <typename Step>
    bool carryOn(Step& step) {
        if (mIgnored) {
            return false;
        }
        if constexpr (requires { std::remove_cvref_t<Step>::isLoop; }) {
            for (auto&& element : step.range) {
                auto once = [&] { return std::invoke(step.body, element); };
                if (!carryOn(once)) {
                    return false;
                }
            }
            return true;
        } else {
            using Answer = std::invoke_result_t<Step&>;
            static_assert(std::is_void_v<Answer> || std::is_same_v<Answer, bool>,
                          "a step answers nothing or whether the procedure goes on");
            for (;;) {
                long number = 0;
                QString description;
                try {
                    if constexpr (std::is_void_v<Answer>) {
                        std::invoke(step);
                        return true;
                    } else {
                        return std::invoke(step);
                    }
                } catch (const RuntimeError& error) {
                    number = error.number();
                    description = error.description();
                } catch (const std::bad_alloc&) {
                    number = RuntimeErrors::OutOfMemory;
                    description = RuntimeErrors::standardDescription(number);
                }
                if (!modUtility::HandleError(number, description, mProcedure)) {
                    mIgnored = true;
                    return false;
                }
            }
        }
    }

    QString mProcedure;
    bool mIgnored = false;
};
