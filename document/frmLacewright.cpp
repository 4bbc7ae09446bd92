/*
 * Runs the main window: it builds the controls and menus, wires their signals, and keeps the
 * results in step with the inputs. A change of a numeric input, a list, the rim mode or the
 * decimals leads to subCalculate, which reads the controls, writes the results and then shows or
 * clears the build figures. Edits also set mbChanged, which closeEvent consults before it lets the
 * window go. File and help commands and the unload are only announced as signals for others to
 * carry out. Layout, menus and focus order must exist before the wiring uses them.
 */
#include "document/frmLacewright.h"

#include "calc/CheckedArithmetic.h"
#include "calc/RimDiameter.h"
#include "document/BuildFigures.h"
#include "document/EditMenu.h"
#include "document/EditingRules.h"
#include "document/FocusOrder.h"
#include "document/FormControls.h"
#include "document/MainMenus.h"
#include "document/ModesAndDecimals.h"
#include "document/Recalculation.h"
#include "errors/ErrorHandler.h"
#include "errors/ErrorTrap.h"
#include "fileaccess/FileAccess.h"
#include "platform/ElasticPanel.h"
#include "platform/IndexTab.h"
#include "platform/ListBox.h"
#include "platform/RuntimeError.h"
#include "platform/TextBox.h"
#include "resources/Pictures.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include <memory>
#include <utility>
#include <vector>

// Adds the window's own working state to the controls that BuildLayout returns. The picture
// numbers record what each panel was last given; 0 means nothing yet, so 0 cannot serve as a
// picture number.
struct frmLacewright::Controls : FormControls {
    explicit Controls(FormControls controls) : FormControls(std::move(controls)) {}

    MenuActions menus;
    std::unique_ptr<FocusOrder> focus;
    std::vector<std::pair<QShortcut*, QPushButton*>> accessKeys;
    int spokePicture = 0;
    int hubPicture = 0;
    int rimPicture = 0;
};

frmLacewright::frmLacewright(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Lacewright"));
    auto* central = new QWidget(this);
    mControls = new Controls(BuildLayout(central));
    setCentralWidget(central);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    mControls->menus = BuildMenus(menuBar());
    mControls->focus =
        std::make_unique<FocusOrder>(mControls->vsiLacewright, mControls->focusOrder);
    setWindowIcon(Pictures::WindowIcon());
    ElasticPanel* spokePicture = mControls->vseLACEWRIGHT[Panel::SpokePicture];
    loadPicture(spokePicture, Pictures::SpokePicture, spokePicture->size(),
                mControls->spokePicture);
    // The access-key table is still empty here, so updateAccessKeys inside both setters has
    // nothing to do; wireInputs fills the table and calls it again.
    setPHub(true);
    setPRim(false);
    wireInputs();
    wireMenus();
}

// Controls is a plain allocation of the window's own; the central widget, the guard and the
// shortcuts are children that the QMainWindow base deletes afterwards.
frmLacewright::~frmLacewright() {
    delete mControls;
}

void frmLacewright::wireInputs() {
    WheelDocument& doc = mControls->document;
    auto* guard = new MenuShortcutGuard(mControls->menus, this);
    connect(guard, &MenuShortcutGuard::menuOpened, this, [this](int menu) { mnuMAIN_Click(menu); });
    for (QWidget* control : mControls->focusOrder) {
        control->installEventFilter(guard);
    }
    for (const Input input : kAllInputs) {
        TextBox* box = doc.txtBOX[input];
        box->KeyPress = [box, input](int& key) { EditingRules::InputKeyPress(*box, input, key); };
        connect(box, &TextBox::Change, this, [this, input] { txtBOX_Change(input); });
        // The description is free text: getting the focus does not select it, and txtBOX_LostFocus
        // does not reformat it.
        if (input != Input::Description) {
            connect(box, &TextBox::GotFocus, this, [box] { EditingRules::SelectWholeText(*box); });
        }
        connect(box, &TextBox::LostFocus, this, [this, input] { txtBOX_LostFocus(input); });
        connect(box, &TextBox::Paste, this,
                [box](const QString& text) { EditMenu::PasteInto(*box, text); });
    }
    // Results select their text on focus as inputs do, but no Change handler is connected, so
    // writing them does not start another recalculation from here.
    for (const Result result : kAllResults) {
        TextBox* box = doc.txtVALUE[result];
        box->KeyPress = [](int& key) { EditingRules::ResultKeyPress(key); };
        connect(box, &TextBox::GotFocus, this, [box] { EditingRules::SelectWholeText(*box); });
    }
    for (const List list : kAllLists) {
        connect(doc.cboBOX[list], &ListBox::Click, this, [this, list] { cboBOX_Click(list); });
    }
    for (QPushButton* button : {doc.cmdHUB, doc.cmdRIM}) {
        // Enter clicks a focused button, as Space does.
        button->setAutoDefault(true);
        // The access key of a mode button acts wherever the focus is, and shows the button's
        // page; while the page is shown, the button answers to it itself.
        auto* accessKey = new QShortcut(this);
        // focusOn comes first, so the button's page is in front when the click changes its caption
        // and diagram.
        connect(accessKey, &QShortcut::activated, this, [this, button] {
            mControls->focus->focusOn(button, Qt::ShortcutFocusReason);
            button->click();
        });
        mControls->accessKeys.push_back({accessKey, button});
    }
    connect(mControls->vsiLacewright, &QTabWidget::currentChanged, this,
            [this] { updateAccessKeys(); });
    updateAccessKeys();
    connect(doc.cmdHUB, &QPushButton::clicked, this, [this] { cmdHUB_Click(); });
    connect(doc.cmdRIM, &QPushButton::clicked, this, [this] { cmdRIM_Click(); });
}

void frmLacewright::updateAccessKeys() {
    for (const auto& [shortcut, button] : mControls->accessKeys) {
        shortcut->setKey(QKeySequence::mnemonic(button->text()));
        shortcut->setEnabled(mControls->focus->pageOf(button) !=
                             mControls->vsiLacewright->currentIndex());
    }
}

void frmLacewright::wireMenus() {
    const MenuActions& menus = mControls->menus;
    for (int index = 0; index < static_cast<int>(menus.mnuMAIN.size()); ++index) {
        connect(menus.mnuMAIN.at(index), &QMenu::aboutToShow, this,
                [this, index] { mnuMAIN_Click(index); });
    }
    // Ties each action's position in its array to the handler, so the order in the arrays must
    // match the item enums. The index is captured by value because the loop variable is gone when
    // the action fires.
    const auto each = [this](const auto& actions, void (frmLacewright::*handler)(int)) {
        for (int index = 0; index < static_cast<int>(actions.size()); ++index) {
            connect(actions.at(index), &QAction::triggered, this,
                    [this, handler, index] { (this->*handler)(index); });
        }
    };
    each(menus.mnuFILE, &frmLacewright::mnuFILE_Click);
    each(menus.mnuEDIT, &frmLacewright::mnuEDIT_Click);
    each(menus.mnuOPTIONS, &frmLacewright::mnuOPTIONS_Click);
    each(menus.mnuHELP, &frmLacewright::mnuHELP_Click);
}

// --- The wheel document ------------------------------------------------------------------

QString frmLacewright::inputText(Input input) const {
    return txtBOX(input)->Text();
}

void frmLacewright::setInputText(Input input, const QString& text) {
    txtBOX(input)->setText(text);
}

QString frmLacewright::inputCaption(Input input) const {
    return txtBOX(input)->Tag();
}

int frmLacewright::listIndex(List list) const {
    return cboBOX(list)->ListIndex();
}

int frmLacewright::listCount(List list) const {
    return cboBOX(list)->ListCount();
}

void frmLacewright::setListIndex(List list, int position) {
    cboBOX(list)->setListIndex(position);
}

QString frmLacewright::listText(List list) const {
    return cboBOX(list)->Text();
}

QString frmLacewright::resultText(Result result) const {
    return txtVALUE(result)->Text();
}

QString frmLacewright::statusText() const {
    return mControls->document.statusText();
}

bool frmLacewright::statusIsError() const {
    return mControls->document.statusIsError();
}

const WheelDocument& frmLacewright::document() const {
    return mControls->document;
}

// --- Editing rules -------------------------------------------------------------------------

void frmLacewright::txtBOX_Change(Input input) {
    // Each input counts as an edit for the save question, but the description plays no part in the
    // results.
    mbChanged = true;
    if (input != Input::Description) {
        subCalculate();
    }
}

void frmLacewright::txtBOX_LostFocus(Input input) {
    if (input != Input::Description) {
        TextBox* box = txtBOX(input);
        // The box's text is the stored input, so under "0.00" a typed 12.346 becomes 12.35 and
        // later passes calculate with 12.35.
        box->setText(EditingRules::ReformattedInput(box->Text(), msFormat));
    }
}

void frmLacewright::cboBOX_Click(List list) {
    EditingRules::ListClick(
        cboBOX(list)->ListIndex(), mlLastListIndex[list], [this] { subCalculate(); }, mbChanged);
}

// Qt's own tab chain is used only when FocusOrder::move answers false.
bool frmLacewright::focusNextPrevChild(bool next) {
    return mControls->focus->move(next) || QMainWindow::focusNextPrevChild(next);
}

// --- Modes and decimals ----------------------------------------------------------------------

bool frmLacewright::pHub() const {
    return ModesAndDecimals::HubMode(mControls->document);
}

// Nothing is recalculated here, because a pass reads the rim mode but not the hub mode. mbChanged
// is left to the button handler, so setting the mode from code does not mark an edit.
void frmLacewright::setPHub(bool value) {
    ModesAndDecimals::SetHubMode(mControls->document, value, [this](int number) {
        loadPicture(mControls->vseLACEWRIGHT[Panel::HubPage], number, Pictures::DiagramSize,
                    mControls->hubPicture);
    });
    updateAccessKeys();
}

bool frmLacewright::pRim() const {
    return ModesAndDecimals::RimMode(mControls->document);
}

void frmLacewright::setPRim(bool value) {
    // A rim diameter on screen is always the one of the rule the button shows: a change of the
    // mode (by the button or from a wheel file) recalculates at once.
    const bool before = pRim();
    ModesAndDecimals::SetRimMode(mControls->document, value, [this](int number) {
        loadPicture(mControls->vseLACEWRIGHT[Panel::RimPage], number, Pictures::DiagramSize,
                    mControls->rimPicture);
    });
    updateAccessKeys();
    // pRim is asked again, so the test goes by the caption the button really has after the trapped
    // steps.
    if (pRim() != before) {
        subCalculate();
    }
}

// Despite the name, n is added to the count: 1 takes two decimals to three, -1 takes them back.
void frmLacewright::setPDecimals(short n) {
    ModesAndDecimals::AddDecimals(miDecimals, msFormat, n);
}

int frmLacewright::hubPictureNumber() const {
    return mControls->hubPicture;
}

int frmLacewright::rimPictureNumber() const {
    return mControls->rimPicture;
}

// The caller passes its own record of the panel's picture as shown. It is updated only once the
// new source is in place, and asking for the same number again leaves the panel alone after the
// check.
void frmLacewright::loadPicture(ElasticPanel* panel, int number, const QSize& logicalSize,
                                int& shown) {
    // A missing picture is reported now, by the step that asks for it; the rendering waits
    // until the panel is first painted, which for the hidden pages may be never.
    Pictures::Check(number);
    if (shown == number) {
        return;
    }
    panel->setPictureSource([this, number, logicalSize] {
        // Drawn from inside a paint, where no error can be put to the user: a drawing that
        // cannot be read leaves the panel without its picture.
        try {
            // The pixel ratio is asked for when the panel draws, so it fits the screen the window
            // is on by then.
            return Pictures::Render(number, logicalSize, devicePixelRatioF());
        } catch (const RuntimeError&) {
            return QPixmap();
        }
    });
    shown = number;
}

void frmLacewright::cmdHUB_Click() {
    mbChanged = true;
    setPHub(!pHub());
}

void frmLacewright::cmdRIM_Click() {
    mbChanged = true;
    setPRim(!pRim());
}

void frmLacewright::mnuOPTIONS_Click(int index) {
    ErrorTrap trap(QStringLiteral("mnuOPTIONS"));
    // The format has to change before the pass that writes with it. Inputs keep their text until
    // they next lose the focus, and mbChanged is not touched, so this handler by itself marks no
    // edit.
    trap.run(
        [&] {
            if (index == OptionsItem::IncreaseDecimals) {
                setPDecimals(1);
            } else if (index == OptionsItem::DecreaseDecimals) {
                setPDecimals(-1);
            }
        },
        [&] { subCalculate(); });
}

// --- Recalculation ---------------------------------------------------------------------------

void frmLacewright::subCalculate() {
    const RimDiameterRule rule = [this](double r1, double r2, bool circumference) {
        return funRimDiameter(r1, r2, circumference);
    };
    const WheelDocument& document = mControls->document;
    // The context refers to msFormat and rule, which both outlive the call. isVisible is false
    // until the window is shown, and the pass then leaves the results alone.
    const bool complete =
        RunRecalculation(document, {mCalculator, msFormat, isVisible(), pRim(), rule});
    // The build figures follow the results: none while the status is red or the pass was left
    // early; a hidden pass leaves the results, and so their figures, as they were.
    if (!complete || statusIsError()) {
        BuildFigures::Show(document, std::nullopt, msFormat);
    } else if (isVisible()) {
        BuildFigures::Show(document, BuildFigures::FiguresOf(document, pRim()), msFormat);
    }
}

// The calculator stands on nothing of ours, so it keeps its own names for the arithmetic
// failures it reports; they are the run-time error numbers the error handler shows.
static_assert(calc::kInvalidProcedureCall == RuntimeErrors::InvalidProcedureCall &&
              calc::kOverflow == RuntimeErrors::Overflow &&
              calc::kDivisionByZero == RuntimeErrors::DivisionByZero);

double frmLacewright::funRimDiameter(double rVal1, double rVal2, bool bCircumference) {
    return calc::RimDiameter(rVal1, rVal2, bCircumference, &modUtility::HandleError);
}

// --- Menus -------------------------------------------------------------------------------------

TextBox* frmLacewright::focusedBox() const {
    if (TextBox* box = TextBox::of(focusWidget())) {
        return box;
    }
    // The menu bar may hold the focus for a while; the box the user is in is still the one.
    const WheelDocument& doc = mControls->document;
    for (const Input input : kAllInputs) {
        if (doc.txtBOX[input]->Entered()) {
            return doc.txtBOX[input];
        }
    }
    for (const Result result : kAllResults) {
        if (doc.txtVALUE[result]->Entered()) {
            return doc.txtVALUE[result];
        }
    }
    return nullptr;
}

void frmLacewright::mnuMAIN_Click(int index) {
    // Runs on each opening and for the menu's shortcuts, because the focused box and mbChanged may
    // have changed since the last time.
    EditMenu::MenuOpened(mControls->menus, index, focusedBox(), mbChanged);
}

void frmLacewright::mnuFILE_Click(int index) {
    Q_EMIT fileMenuChosen(index);
}

void frmLacewright::mnuEDIT_Click(int index) {
    EditMenu::Command(index, focusedBox());
}

void frmLacewright::mnuHELP_Click(int index) {
    Q_EMIT helpMenuChosen(index);
}

// at() throws std::out_of_range for an index outside the menu. Separators take up indexes too, so
// FileItem::Exit is 7 and not 5.
QAction* frmLacewright::mnuFILE(int index) const {
    return mControls->menus.mnuFILE.at(index);
}
QAction* frmLacewright::mnuEDIT(int index) const {
    return mControls->menus.mnuEDIT.at(index);
}
QAction* frmLacewright::mnuOPTIONS(int index) const {
    return mControls->menus.mnuOPTIONS.at(index);
}
QAction* frmLacewright::mnuHELP(int index) const {
    return mControls->menus.mnuHELP.at(index);
}
QMenu* frmLacewright::mnuMAIN(int index) const {
    return mControls->menus.mnuMAIN.at(index);
}

// --- Controls ----------------------------------------------------------------------------------

TextBox* frmLacewright::txtBOX(Input input) const {
    return mControls->document.txtBOX[input];
}
TextBox* frmLacewright::txtVALUE(Result result) const {
    return mControls->document.txtVALUE[result];
}
ListBox* frmLacewright::cboBOX(List list) const {
    return mControls->document.cboBOX[list];
}
QPushButton* frmLacewright::cmdHUB() const {
    return mControls->document.cmdHUB;
}
QPushButton* frmLacewright::cmdRIM() const {
    return mControls->document.cmdRIM;
}
QLabel* frmLacewright::lblERROR() const {
    return mControls->document.lblERROR;
}
IndexTab* frmLacewright::vsiLacewright() const {
    return mControls->vsiLacewright;
}
ElasticPanel* frmLacewright::vseLACEWRIGHT(Panel panel) const {
    return mControls->vseLACEWRIGHT[panel];
}

int frmLacewright::helpContextOf(const QWidget* widget) {
    // The nearest ancestor with the property wins, so a control without a topic takes its
    // parent's. A property set to 0 is still valid and stops the walk; 0 is also the answer when
    // none is found.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant context = w->property(HelpContextProperty);
        if (context.isValid()) {
            return context.toInt();
        }
    }
    return 0;
}

// --- File and shell members --------------------------------------------------------------------

void frmLacewright::subSaveFile(const QString& sFilename) {
    Q_EMIT saveFileRequested(sFilename);
}

bool frmLacewright::PromptedSaveOK() {
    // With no question object set, the answer is yes, and closeEvent goes ahead even when
    // mbChanged is true.
    return mSaveQuestion ? mSaveQuestion->PromptedSaveOK() : true;
}

QString frmLacewright::funCaption() const {
    return QStringLiteral("Lacewright - [") + modUtility::FileNameOnly(msFilename) +
           QStringLiteral("]");
}

void frmLacewright::setSaveQuestion(std::unique_ptr<SaveQuestion> question) {
    // The window owns the question from here on, and one set earlier is destroyed; a null pointer
    // turns the asking off.
    mSaveQuestion = std::move(question);
}

CommonDialog& frmLacewright::CMDialog() {
    return mDialog;
}

void frmLacewright::closeEvent(QCloseEvent* event) {
    // The question is put only when there are changes. A refusal ignores the event, which keeps
    // the window open, and unloadRequested is then not sent.
    if (mbChanged && !PromptedSaveOK()) {
        event->ignore();
        return;
    }
    Q_EMIT unloadRequested();
    event->accept();
}
