/*
 * Runs the shell's test classes one after another in a single process, handing each the same
 * command line.
 */
#include "tests/shell/ShellTests.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Declared after the application object, so the tests are destroyed before it.
    std::vector<std::unique_ptr<QObject>> tests;
    tests.push_back(std::make_unique<FileExistsTest>());
    tests.push_back(std::make_unique<SettingsTest>());
    tests.push_back(std::make_unique<SplashTest>());
    tests.push_back(std::make_unique<HelpTest>());
    tests.push_back(std::make_unique<OldComponentTest>());
    tests.push_back(std::make_unique<LoadStepTest>());
    tests.push_back(std::make_unique<UnloadStepTest>());
    tests.push_back(std::make_unique<HelpMenuTest>());
    tests.push_back(std::make_unique<StartUpTest>());
    tests.push_back(std::make_unique<TranslationsTest>());
    int failures = 0;
    for (const auto& test : tests) {
        failures += QTest::qExec(test.get(), argc, argv);
    }
    // The sum is reduced to 0 or 1 because a POSIX exit status keeps eight bits: 256 failures
    // would otherwise read as success.
    return failures == 0 ? 0 : 1;
}
