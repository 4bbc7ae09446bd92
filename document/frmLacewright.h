#pragma once

#include "calc/clsLacewright.h"
#include "document/MainMenus.h"
#include "platform/CommonDialog.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>

class ElasticPanel;
class IndexTab;
class ListBox;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TextBox;
struct WheelDocument;

// The main window. Its controls are the storage of the one wheel document: inputs hold the
// typed text, lists their positions, the two mode buttons their captions, results the
// formatted text.
class frmLacewright : public QMainWindow {
    Q_OBJECT

public:
    explicit frmLacewright(QWidget* parent = nullptr);
    ~frmLacewright() override;

    // --- The wheel document ------------------------------------------------------------
    // txtBOX(1..10): 1 is the description, 2..10 the numeric inputs.
    QString inputText(int index) const;
    // Sets the text as the program does (no input limit); the change rules run as for typing.
    void setInputText(int index, const QString& text);
    // The caption (tag text) of txtBOX(index), e.g. "1st measurement:" for 7.
    QString inputCaption(int index) const;
    // cboBOX(1..4): list position, -1 when nothing is selected.
    int listIndex(int index) const;
    int listCount(int index) const;
    // Sets the position as the program does; the click rule runs. A position outside -1..count-1
    // is run-time error 380 "Invalid property value".
    void setListIndex(int index, int position);
    // Text of the chosen entry, empty when nothing is chosen.
    QString listText(int index) const;
    // txtVALUE(0..10): the formatted results.
    QString resultText(int index) const;
    QString statusText() const;
    bool statusIsError() const;
    // The document the controls hold, for the units that read it whole.
    const WheelDocument& document() const;

    // --- Modes and decimals --------------------------------------------------------------
    bool pHub() const;
    void setPHub(bool value);
    bool pRim() const;
    void setPRim(bool value);
    void setPDecimals(short n);    // adds n to miDecimals
    int hubPictureNumber() const;  // Pictures::FrontHub or RearHub
    int rimPictureNumber() const;  // Pictures::RimCircumference or RimDiameters

    // --- Recalculation -------------------------------------------------------------------
    void subCalculate();
    double funRimDiameter(double rVal1, double rVal2, bool bCircumference);

    // --- Window state (members of the form) ----------------------------------------------
    // msFilename: the file the caption names and Save writes to.
    const QString& filename() const { return msFilename; }
    void setFilename(const QString& sFilename) { msFilename = sFilename; }
    // msWheelFile: the file the wheel was last read from or written to; empty for a new wheel.
    const QString& wheelFile() const { return msWheelFile; }
    void setWheelFile(const QString& sWheelFile) { msWheelFile = sWheelFile; }
    // mbChanged: the wheel has changes the save question asks about.
    bool changed() const { return mbChanged; }
    void setChanged(bool bChanged) { mbChanged = bChanged; }
    // miDecimals and msFormat: the decimal places and their number format; setPDecimals
    // changes both.
    short decimals() const { return miDecimals; }
    const QString& format() const { return msFormat; }
    // mlLastListIndex(1..4): the position each list was last acted on at; -1 for none.
    long lastListIndex(int list) const { return mlLastListIndex.at(list); }
    void setLastListIndex(int list, long position) { mlLastListIndex.at(list) = position; }
    // mCalculator: the calculator the recalculation runs.
    clsLacewright& calculator() { return mCalculator; }
    const clsLacewright& calculator() const { return mCalculator; }

    // --- Menu handlers, as the menus run them ----------------------------------------------
    // The indices are those of MainMenu, FileItem, EditItem, OptionsItem and HelpItem.
    void mnuMAIN_Click(int index);
    void mnuFILE_Click(int index);
    void mnuEDIT_Click(int index);
    void mnuOPTIONS_Click(int index);
    void mnuHELP_Click(int index);
    void cmdHUB_Click();
    void cmdRIM_Click();
    QAction* mnuFILE(int index) const;
    QAction* mnuEDIT(int index) const;
    QAction* mnuOPTIONS(int index) const;
    QAction* mnuHELP(int index) const;
    QMenu* mnuMAIN(int index) const;

    // --- The controls themselves, for the helpers that draw or drive the window -------------
    TextBox* txtBOX(int index) const;    // 1..10
    TextBox* txtVALUE(int index) const;  // 0..10
    ListBox* cboBOX(int index) const;    // 1..4
    QPushButton* cmdHUB() const;
    QPushButton* cmdRIM() const;
    QLabel* lblERROR() const;
    IndexTab* vsiLacewright() const;
    ElasticPanel* vseLACEWRIGHT(int index) const;  // 0..2 the pages, 3 the spoke picture

    // The help-context number of a control (or of the nearest control that holds it), 0 when
    // it has none: what F1 opens while the control has the focus.
    static int helpContextOf(const QWidget* widget);

    // --- Members whose behaviour lives in the file and shell subsystems --------------------
    // The File and Help menus and the writer are carried out by the subsystems connected to
    // the signals below; with none connected they do nothing.
    void subSaveFile(const QString& sFilename);
    // The save question: true when the caller may go on, also while no question is installed.
    bool PromptedSaveOK();
    QString funCaption() const;

    // The save question answers the window, so the file layer installs it as one object;
    // installing it leaves the menus, the writer and the unload step as they are.
    class SaveQuestion {
    public:
        virtual ~SaveQuestion() = default;
        virtual bool PromptedSaveOK() = 0;
    };
    void setSaveQuestion(std::unique_ptr<SaveQuestion> question);

    CommonDialog& CMDialog();

protected:
    // The close question, for every way of closing; then the unload step.
    void closeEvent(class QCloseEvent* event) override;
    // Tab and Enter follow the window's own order across the three pages.
    bool focusNextPrevChild(bool next) override;

Q_SIGNALS:
    void fileMenuChosen(int index);                    // mnuFILE_Click
    void helpMenuChosen(int index);                    // mnuHELP_Click
    void saveFileRequested(const QString& sFilename);  // subSaveFile
    // A close goes ahead, after the close question: the unload step.
    void unloadRequested();

private:
    void wireInputs();
    void wireMenus();
    // The access keys of the mode buttons follow their captions and the page shown.
    void updateAccessKeys();
    // The text box the Edit menu acts on, nullptr when the focus is not in one.
    TextBox* focusedBox() const;
    void txtBOX_Change(int index);
    void txtBOX_LostFocus(int index);
    void cboBOX_Click(int index);
    // The one place pictures are loaded, by number; a missing picture is a run-time error.
    // `shown` is the number the panel holds, so that the same picture is not loaded again.
    void loadPicture(ElasticPanel* panel, int number, const QSize& logicalSize, int& shown);

    // Window state
    QString msFilename;
    QString msWheelFile;
    clsLacewright mCalculator;
    bool mbChanged = false;
    short miDecimals = 0;
    QString msFormat;
    std::array<long, 5> mlLastListIndex{-1, -1, -1, -1, -1};  // [1..4] used

    struct Controls;
    Controls* mControls;  // owned; the widgets themselves are children of the window
    std::unique_ptr<SaveQuestion> mSaveQuestion;
    CommonDialog mDialog{this};
};
