/*
 * Declares the shell's test classes so that one main function can create them and pass them to
 * QTest::qExec. Qt Test finds the private slots through the meta-object and runs them in the order
 * of declaration. A slot whose name ends in _data is not a test: it fills the table for the slot
 * of the same name without the ending, which then runs once per row. OldComponentTest,
 * SettingsTest, SplashTest and StartUpTest are also declared in their own .cpp files, with the
 * same slots in the same order, and the two lists must stay alike.
 */
#pragma once

#include <QObject>

// The test classes of the shell; ShellTestMain.cpp runs them all.

class FileExistsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls a slot of this name before each test function, and again before each row of a
    // table.
    void init();
    void localPaths_data();
    void localPaths();
    void refusedTexts_data();
    void refusedTexts();
    void relativePathFromCurrentFolder();
    void reachableNetworkFile();
    void backOffAfterLostConnection_data();
    void backOffAfterLostConnection();
    void backOffIsPerFileSystem();
    void failureOfReachableNetworkHasNoBackOff();
    void mountPoints_data();
    void mountPoints();
};

class SettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wholeNumbers_data();
    void wholeNumbers();
    void conversionErrors_data();
    void conversionErrors();
    void centredEdge_data();
    void centredEdge();
    void storeRoundTripUnderSettings();
    void defaultLastFileIsUntitledInProgramFolder();
};

class SplashTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void labelsAfterLoad_data();
    void labelsAfterLoad();
    void platformLineNamesThisBuild();
    void versionInformationIsFilledIn();
    void designedGeometryAndCentre();
    void textsReadOnThePicture();
    void stackingBackToFront();
    void clickCloses_data();
    void clickCloses();
    void disabledSplashIgnoresClicks();
    void disabledSplashLooksEnabled();
    void waitsUntilPainted();
    void everyLoadStartsAfresh();
};

class HelpTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Called after each test function or row, even when it failed, so state left behind by a
    // failure does not reach the next one.
    void cleanup();
    void helpFileHasEveryTopic_data();
    void helpFileHasEveryTopic();
    void requestsOpenTopics_data();
    void requestsOpenTopics();
    void oneWindowForEveryRequest();
    void quitClosesWindow();
    void missingHelpFileSaysSo();
    void everyTopicScrollsToTheTop_data();
    void everyTopicScrollsToTheTop();
    void keysCloseWindow_data();
    void keysCloseWindow();
};

class OldComponentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runningVersionPasses();
    void messageThenEnd();
};

class LoadStepTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startingWheel_data();
    void startingWheel();
    void relativeCommandLineBecomesFullPath();
    void newWheelAfterMissingLastFile();
    void decimalPlaces_data();
    void decimalPlaces();
    void storedPositionIsUsedUnchecked_data();
    void storedPositionIsUsedUnchecked();
    void firstStartCentresWindow();
    void unreadableStoredValue_data();
    void unreadableStoredValue();
    void abortWritesNoSettings();
    void componentVersion_data();
    void componentVersion();
};

// Three of these tests run once per table row; settingsRoundTrip, newWheelIsRememberedAsUntitled
// and exitClosesTheHelpWindow have no table and run once.
class UnloadStepTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closeQuestion_data();
    void closeQuestion();
    void settingsRoundTrip();
    void newWheelIsRememberedAsUntitled();
    void failingStoreSkipsLaterWrites_data();
    void failingStoreSkipsLaterWrites();
    void everyExitClosesHelp_data();
    void everyExitClosesHelp();
    void exitClosesTheHelpWindow();
};

class HelpMenuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuEntries_data();
    void menuEntries();
    void f1OpensTopicOfFocusedControl_data();
    void f1OpensTopicOfFocusedControl();
    void aboutBoxIsModal();
};

class StartUpTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUpOrder();
    void closingAfterStartUpStoresTheWheel();
    void menuBarExtensionKeepsTheStylesIcon();
};

class TranslationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Together with cleanup below, this brackets every row of catalogues separately, not the table
    // as a whole.
    void init();
    void cleanup();
    void catalogues_data();
    void catalogues();
    void germanLocaleKeepsNumbersAndFiles();
};
