/*
 * Creates the controls of the main window and records them in one FormControls, which BuildLayout
 * returns. The build steps share that structure: they store boxes, lists and buttons in
 * form.document under their enum indices, and later steps find them there. Small factory functions
 * make a label, input, result box or list and place it in twips relative to its parent. Focus
 * order, help numbers for the calculation results and accessible names come after the controls,
 * because they read the pointers stored before. The one signal connected here keeps a caption
 * equal to the tag of its box.
 */
#include "document/AccessibleNames.h"
#include "document/EditingRules.h"
#include "document/FormControls.h"
#include "document/ModesAndDecimals.h"
#include "platform/Contrast.h"
#include "platform/ElasticPanel.h"
#include "platform/IndexTab.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "resources/Pictures.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

// The window's own texts, translated in one context.
struct Layout {
    // Layout::tr looks texts up in the context "MainLayout". A literal marked with
    // QT_TRANSLATE_NOOP and translated later through Layout::tr has to name the same context, or
    // its translation is not found.
    Q_DECLARE_TR_FUNCTIONS(MainLayout)
};

// The window's client area and its parts, in twips.
constexpr int ClientWidth = 9045;
constexpr int ClientHeight = 4650;

// Help context numbers. Text boxes and lists take them through setHelpContextID, the two push
// buttons as a property.
constexpr int ResultsHelp = 3;
constexpr int SpokeHelp = 5;
constexpr int HubHelp = 6;
constexpr int RimHelp = 8;

// Wide enough for "1.80 mm DB 14/15/14 gauge" beside the list's arrow (2460 in the old design).
constexpr int SpokeDiameterListWidth = 2760;

// The eight results of the Calculations frame, in its order.
constexpr Result kCalculationResults[] = {
    Result::SpokeLengthLeft,         Result::SpokeLengthRight,
    Result::SpokeStretchLeft,        Result::SpokeStretchRight,
    Result::TorsionalElasticityLeft, Result::TorsionalElasticityRight,
    Result::TorsionalStiffnessLeft,  Result::TorsionalStiffnessRight};

// Starting colours for the side heads. sideHead passes them through Contrast::ReadableInk, so the
// shade on screen can differ from these values.
const QColor LeftSideColour(0, 128, 0);
const QColor RightSideColour(192, 0, 0);
const QColor InputBackground(0, 255, 255);

// Made on each call and not kept as a constant like the colours, because a QFont needs the
// application object to exist first.
QFont sideHeadFont() {
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    return font;
}

// A label with a single black line round it, whatever its text and background colours (a
// frame of its own would take the text colour: white, and lost on the white diagrams).
class BorderedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // The label paints itself first, so the line lies on top of its background. A one-pixel
    // outline covers one pixel more than the rectangle's width and height, hence the -1: a label
    // of 100 by 20 pixels draws a 99 by 19 rectangle that fills columns 0 to 99 and rows 0 to 19.
    // Without it the right and bottom lines would fall outside the widget.
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

enum class Border { None, Single };

// Base of the captions, heads and notes; the border choice decides which class is created.
QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
              Border border = Border::None) {
    auto* caption =
        border == Border::Single ? new BorderedLabel(text, parent) : new QLabel(text, parent);
    // Left to itself a QLabel guesses whether a text is rich text; plain format shows translations
    // and tags exactly as written.
    caption->setTextFormat(Qt::PlainText);
    caption->setAlignment(alignment);
    Twips::place(caption, left, top, width, height);
    return caption;
}

// What lies behind a side head: Palette takes the ground that Contrast reports for the widget,
// Diagram the fixed paper colour of the pictures.
enum class Ground { Palette, Diagram };

// The side's colour, darkened or lightened as far as the ground behind the head needs.
QLabel* sideHead(QWidget* parent, bool left, int x, int y, int width, Ground ground,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel* head = label(parent, left ? Layout::tr("Left side") : Layout::tr("Right side"), x, y,
                         width, 300, alignment);
    head->setFont(sideHeadFont());
    const QColor colour = left ? LeftSideColour : RightSideColour;
    // The function may run again after sideHead has returned, so it captures its values by copy.
    // It asks for the ground on each run, since a palette ground can have changed by then.
    Contrast::Maintain(head, [head, colour, ground](QPalette& palette) {
        const QColor behind =
            ground == Ground::Diagram ? Pictures::Paper : Contrast::GroundBehind(head);
        palette.setColor(QPalette::WindowText, Contrast::ReadableInk(colour, behind));
    });
    return head;
}

// Text laid over a diagram keeps the diagram's ink when the desktop's text colour is light.
void inDiagramInk(QWidget* widget) {
    // Changes the text colour in a copy of the palette and leaves the other roles alone. Ink and
    // paper are both fixed, so no Contrast::Maintain is needed.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Pictures::Ink);
    widget->setPalette(palette);
}

// A label that shows the tag text of a box and follows it when the tag changes.
QLabel* tagCaption(TextBox* box, QWidget* parent, int left, int top, int width, int height,
                   Qt::Alignment alignment) {
    // Shows the tag as it is now; later changes arrive through the signal. The caption is the
    // context object of the connection, so Qt drops the connection when either the box or the
    // caption is destroyed.
    QLabel* caption = label(parent, box->Tag(), left, top, width, height, alignment);
    QObject::connect(box, &TextBox::TagChanged, caption,
                     [caption, box] { caption->setText(box->Tag()); });
    return caption;
}

// A single-line box limited to NumericLimit. With onDiagram it becomes a flat cyan field that lies
// over a drawing; otherwise it keeps the normal frame and colours.
TextBox* numericInput(QWidget* parent, int left, int top, int width, int height, bool onDiagram) {
    TextBox* box = TextBox::createLine(parent, EditingRules::NumericLimit);
    // The cast relies on createLine having made a QLineEdit; it would be invalid for a box from
    // createMultiLine.
    auto* edit = static_cast<QLineEdit*>(box->widget());
    // A number needs no input method (what one composes would still meet the key rule).
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Boxes on a diagram are 195 or 210 twips high against 315 elsewhere. At 96 dots per inch 195
    // twips are 13 pixels, so a frame or margins would take room the digits need.
    if (onDiagram) {
        edit->setFrame(false);
        edit->setTextMargins(0, 0, 0, 0);
        // The cyan is fixed, so is the text on it: the desktop's text colour may be white.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, InputBackground);
        palette.setColor(QPalette::Text, Qt::black);
        edit->setPalette(palette);
    }
    Twips::place(edit, left, top, width, height);
    return box;
}

// The same line box as an input, but locked, and on a diagram without the cyan, which marks the
// fields to fill in. It sets no help number: the page builders and BuildLayout do that later.
TextBox* result(QWidget* parent, int left, int top, int width, int height, bool onDiagram) {
    TextBox* box = TextBox::createLine(parent, EditingRules::NumericLimit);
    box->setLocked(true);
    auto* edit = static_cast<QLineEdit*>(box->widget());
    if (onDiagram) {
        edit->setFrame(false);
        edit->setTextMargins(0, 0, 0, 0);
    }
    Twips::place(edit, left, top, width, height);
    return box;
}

// Each item pairs a source text, marked for the "MainLayout" context, with the number stored
// beside it. The help number is fixed to SpokeHelp, so a list for another page would have to set
// its own afterwards.
ListBox* list(QWidget* parent, std::initializer_list<std::pair<const char*, long>> items, int left,
              int top, int width) {
    auto* box = new ListBox(parent);
    for (const auto& [text, value] : items) {
        box->AddItem(Layout::tr(text), value);
    }
    // Cleared after the items are in, so the list starts with nothing chosen whatever adding them
    // may have selected.
    box->setListIndex(-1);
    box->setHelpContextID(SpokeHelp);
    Twips::place(box->widget(), left, top, width, 315);
    return box;
}

QLabel* millimetreNote(QWidget* page, int width) {
    QLabel* note = label(page, Layout::tr("All measurements are in millimeters"), 30, 3540, width,
                         420, Qt::AlignCenter, Border::Single);
    note->setWordWrap(true);
    // A child label does not paint the Window colour of its palette by default; without this the
    // background set below would not show.
    note->setAutoFillBackground(true);
    // The desktop's pair does not always read well (white on a light blue), so its text colour
    // is corrected against its background, again whenever the desktop's colours change.
    Contrast::Maintain(note, [](QPalette& palette) {
        // Reads the pair from the Active group, but setColor without a group writes to all groups,
        // so the note looks the same while the window is inactive.
        const QColor background = palette.color(QPalette::Active, QPalette::Highlight);
        palette.setColor(QPalette::Window, background);
        palette.setColor(
            QPalette::WindowText,
            Contrast::ReadableInk(palette.color(QPalette::Active, QPalette::HighlightedText),
                                  background));
    });
    return note;
}

void buildDescription(QWidget* central, FormControls& form) {
    auto* frame = new QGroupBox(Layout::tr("Description"), central);
    Twips::place(frame, 90, 15, 3225, 1065);
    form.fraLACEWRIGHT[0] = frame;
    TextBox* description = TextBox::createMultiLine(frame, EditingRules::DescriptionLimit);
    Twips::place(description->widget(), 120, 270, 2985, 675);
    form.document.txtBOX[Input::Description] = description;
}

// Two columns of results, left and right side of the wheel, with one caption and one unit for each
// pair.
void buildCalculations(QWidget* central, FormControls& form) {
    auto* frame = new QGroupBox(Layout::tr("Calculations"), central);
    Twips::place(frame, 90, 1140, 3225, 3015);
    form.fraLACEWRIGHT[1] = frame;
    sideHead(frame, true, 120, 240, 1150, Ground::Palette);
    sideHead(frame, false, 1275, 240, 1900, Ground::Palette);
    struct Row {
        const char* caption;
        Result left;
        Result right;
        const char* unit;
    };
    // Texts stay untranslated in the table and are translated when the row is built, so a new row
    // needs its literals marked in the same way.
    const Row rows[] = {
        {QT_TRANSLATE_NOOP("MainLayout", "Spoke length:"), Result::SpokeLengthLeft,
         Result::SpokeLengthRight, QT_TRANSLATE_NOOP("MainLayout", "mm")},
        {QT_TRANSLATE_NOOP("MainLayout", "Spoke stretch:"), Result::SpokeStretchLeft,
         Result::SpokeStretchRight, QT_TRANSLATE_NOOP("MainLayout", "mm")},
        {QT_TRANSLATE_NOOP("MainLayout", "Torsional elasticity:"), Result::TorsionalElasticityLeft,
         Result::TorsionalElasticityRight, QT_TRANSLATE_NOOP("MainLayout", "kg/mm")},
        {QT_TRANSLATE_NOOP("MainLayout", "Torsional stiffness:"), Result::TorsionalStiffnessLeft,
         Result::TorsionalStiffnessRight, QT_TRANSLATE_NOOP("MainLayout", "mkg/deg")}};
    // Rows are 600 twips apart and the boxes sit 240 below their caption. The captions start at
    // 570, 1170, 1770 and 2370; the last boxes start at 2610 and end at 2925, inside the frame's
    // 3015. A fifth row would need a taller frame.
    int top = 570;
    for (const Row& row : rows) {
        TextBox* leftBox = result(frame, 120, top + 240, 1110, 315, false);
        TextBox* rightBox = result(frame, 1275, top + 240, 1110, 315, false);
        // The caption spans both columns, so the tag is set on the left box alone; the right one
        // gets none here.
        leftBox->setTag(Layout::tr(row.caption));
        tagCaption(leftBox, frame, 120, top, 2300, 240, Qt::AlignLeft | Qt::AlignBottom);
        label(frame, Layout::tr(row.unit), 2460, top + 240, 735, 315);
        form.document.txtVALUE[row.left] = leftBox;
        form.document.txtVALUE[row.right] = rightBox;
        top += 600;
    }
}

void buildStatus(QWidget* central, FormControls& form) {
    QLabel* status =
        label(central, Layout::tr("Error"), 105, 4260, 3210, 270, Qt::AlignCenter, Border::Single);
    status->setAutoFillBackground(true);
    QFont font = status->font();
    font.setBold(true);
    status->setFont(font);
    form.document.lblERROR = status;
    // Brings the document's state in line with the word "Error" that the label starts with.
    form.document.setStatusIsError(true);
}

// The caption of a list is its label for screen readers too: on Linux they name a list by the
// label that points at it and read the list's own name as its value.
void rowCaption(QWidget* page, ListBox* list, int top) {
    // Copies the tag once, unlike tagCaption: the list must have its tag before this call, and a
    // later change of tag does not reach the caption.
    label(page, list->Tag(), 60, top, 2100, 315, Qt::AlignRight | Qt::AlignVCenter)
        ->setBuddy(list->widget());
}

void buildSpokePage(ElasticPanel* page, FormControls& form) {
    auto* picture = new ElasticPanel(page);
    Twips::place(picture, 0, 0, 5325, 1995);
    // The picture is a child of the spoke page, yet has its own slot in vseLACEWRIGHT beside the
    // three pages.
    form.vseLACEWRIGHT[Panel::SpokePicture] = picture;
    QLabel* leftHead = sideHead(page, true, 2220, 2100, 1200, Ground::Palette);
    QLabel* rightHead = sideHead(page, false, 3480, 2100, 1800, Ground::Palette);
    WheelDocument& doc = form.document;
    // The stored numbers keep kinds of equal diameter apart: the three 1.80 mm items carry 181,
    // 180 and 179. A value therefore identifies an item and is not simply the diameter times a
    // hundred.
    doc.cboBOX[List::SpokeDiameter] =
        list(page,
             {{QT_TRANSLATE_NOOP("MainLayout", "2.00 mm 14 gauge"), 200},
              {QT_TRANSLATE_NOOP("MainLayout", "2.00 mm Blades 14 gauge"), 199},
              {QT_TRANSLATE_NOOP("MainLayout", "1.80 mm DB 14/15/14 gauge"), 181},
              {QT_TRANSLATE_NOOP("MainLayout", "1.80 mm 15 gauge"), 180},
              {QT_TRANSLATE_NOOP("MainLayout", "1.80 mm Blades 15 gauge"), 179},
              {QT_TRANSLATE_NOOP("MainLayout", "1.60 mm DB 14/16/14 gauge"), 162},
              {QT_TRANSLATE_NOOP("MainLayout", "1.60 mm DB 15/16/15 gauge"), 161},
              {QT_TRANSLATE_NOOP("MainLayout", "1.60 mm 16 gauge"), 160},
              {QT_TRANSLATE_NOOP("MainLayout", "1.40 mm DB 15/17/15 gauge"), 142}},
             2220, 2460, SpokeDiameterListWidth);
    // Here the stored number is the spoke count itself.
    doc.cboBOX[List::SpokeCount] = list(page,
                                        {{QT_TRANSLATE_NOOP("MainLayout", "24 spokes"), 24},
                                         {QT_TRANSLATE_NOOP("MainLayout", "28 spokes"), 28},
                                         {QT_TRANSLATE_NOOP("MainLayout", "32 spokes"), 32},
                                         {QT_TRANSLATE_NOOP("MainLayout", "36 spokes"), 36},
                                         {QT_TRANSLATE_NOOP("MainLayout", "40 spokes"), 40}},
                                        2220, 2820, 2460);
    // The number of crosses, with 0 for radial; there is no item for 1. Both sides are filled from
    // this one list, so their choices stay the same.
    const std::initializer_list<std::pair<const char*, long>> lacing = {
        {QT_TRANSLATE_NOOP("MainLayout", "Radial"), 0},
        {QT_TRANSLATE_NOOP("MainLayout", "2 cross"), 2},
        {QT_TRANSLATE_NOOP("MainLayout", "3 cross"), 3},
        {QT_TRANSLATE_NOOP("MainLayout", "4 cross"), 4}};
    doc.cboBOX[List::LacingPatternLeft] = list(page, lacing, 2220, 3180, 1200);
    doc.cboBOX[List::LacingPatternRight] = list(page, lacing, 3480, 3180, 1200);
    doc.cboBOX[List::SpokeDiameter]->setTag(Layout::tr("Spoke diameter:"));
    doc.cboBOX[List::SpokeCount]->setTag(Layout::tr("Spoke count:"));
    doc.cboBOX[List::LacingPatternLeft]->setTag(Layout::tr("Lacing pattern:"));
    rowCaption(page, doc.cboBOX[List::SpokeDiameter], 2460);
    rowCaption(page, doc.cboBOX[List::SpokeCount], 2820);
    rowCaption(page, doc.cboBOX[List::LacingPatternLeft], 3180);
    // The two lacing lists share one caption; the column heads tell them apart.
    leftHead->setBuddy(doc.cboBOX[List::LacingPatternLeft]->widget());
    rightHead->setBuddy(doc.cboBOX[List::LacingPatternRight]->widget());
    doc.txtBOX[Input::SpokeTensionLeft] = numericInput(page, 2220, 3540, 1200, 315, false);
    doc.txtBOX[Input::SpokeTensionRight] = numericInput(page, 3480, 3540, 1200, 315, false);
    // One caption serves both tension boxes and follows the tag of the left one.
    doc.txtBOX[Input::SpokeTensionLeft]->setTag(Layout::tr("Spoke tension:"));
    tagCaption(doc.txtBOX[Input::SpokeTensionLeft], page, 60, 3540, 2100, 315,
               Qt::AlignRight | Qt::AlignVCenter);
    label(page, Layout::tr("kg"), 4740, 3540, 500, 315);
    for (const Input input : {Input::SpokeTensionLeft, Input::SpokeTensionRight}) {
        doc.txtBOX[input]->setHelpContextID(SpokeHelp);
    }
}

// The number boxes lie on the page's diagram, so their coordinates belong to the drawing and have
// to move with it. Along the row at 3060 the two calculated distances sit between the two entered
// ones.
void buildHubPage(ElasticPanel* page, FormControls& form) {
    WheelDocument& doc = form.document;
    sideHead(page, true, 60, 45, 1500, Ground::Diagram);
    sideHead(page, false, 3765, 45, 1500, Ground::Diagram, Qt::AlignRight | Qt::AlignVCenter);
    doc.txtBOX[Input::FlangeDiameterLeft] = numericInput(page, 840, 780, 600, 195, true);
    doc.txtBOX[Input::FlangeDiameterRight] = numericInput(page, 3780, 780, 600, 195, true);
    doc.txtBOX[Input::LocknutToFlangeLeft] = numericInput(page, 1170, 3060, 600, 195, true);
    doc.txtVALUE[Result::CenterToFlangeLeft] = result(page, 2010, 3060, 585, 195, true);
    doc.txtVALUE[Result::CenterToFlangeRight] = result(page, 2730, 3060, 585, 195, true);
    doc.txtBOX[Input::LocknutToFlangeRight] = numericInput(page, 3465, 3060, 600, 195, true);
    doc.txtBOX[Input::OverLocknuts] = numericInput(page, 2835, 3510, 585, 195, true);
    doc.cmdHUB =
        new QPushButton(ModesAndDecimals::Caption(ModesAndDecimals::FrontHubCaption), page);
    Twips::place(doc.cmdHUB, 4110, 3570, 1170, 375);
    millimetreNote(page, 1365);
    for (const Input input :
         {Input::FlangeDiameterLeft, Input::FlangeDiameterRight, Input::LocknutToFlangeLeft,
          Input::LocknutToFlangeRight, Input::OverLocknuts}) {
        doc.txtBOX[input]->setHelpContextID(HubHelp);
    }
    doc.txtVALUE[Result::CenterToFlangeLeft]->setHelpContextID(HubHelp);
    doc.txtVALUE[Result::CenterToFlangeRight]->setHelpContextID(HubHelp);
    // A plain QPushButton has no setHelpContextID, so the number travels as a property.
    doc.cmdHUB->setProperty(HelpContextProperty, HubHelp);
}

// Like the hub page, but its three boxes have captions, which also lie on the drawing.
void buildRimPage(ElasticPanel* page, FormControls& form) {
    WheelDocument& doc = form.document;
    const Qt::Alignment captionAlignment = Qt::AlignRight | Qt::AlignVCenter;
    doc.txtBOX[Input::RimMeasurement1] = numericInput(page, 2355, 1110, 600, 195, true);
    doc.txtVALUE[Result::RimDiameter] = result(page, 2355, 1875, 600, 195, true);
    doc.txtBOX[Input::RimMeasurement2] = numericInput(page, 2355, 2835, 600, 210, true);
    // This text is looked up in the "ModesAndDecimals" context; Layout::tr would search
    // "MainLayout" instead.
    doc.txtBOX[Input::RimMeasurement1]->setTag(
        QCoreApplication::translate("ModesAndDecimals", "1st measurement:"));
    doc.txtVALUE[Result::RimDiameter]->setTag(Layout::tr("Rim diameter:"));
    doc.txtBOX[Input::RimMeasurement2]->setTag(
        QCoreApplication::translate("ModesAndDecimals", "2nd measurement:"));
    // These captions lie over the diagram, so they take its ink in place of the desktop's text
    // colour.
    inDiagramInk(tagCaption(doc.txtBOX[Input::RimMeasurement1], page, 600, 1110, 1710, 195,
                            captionAlignment));
    inDiagramInk(tagCaption(doc.txtVALUE[Result::RimDiameter], page, 600, 1875, 1710, 195,
                            captionAlignment));
    inDiagramInk(tagCaption(doc.txtBOX[Input::RimMeasurement2], page, 600, 2835, 1710, 210,
                            captionAlignment));
    doc.cmdRIM =
        new QPushButton(ModesAndDecimals::Caption(ModesAndDecimals::DiameterCaption), page);
    Twips::place(doc.cmdRIM, 4095, 3570, 1185, 375);
    millimetreNote(page, 1350);
    doc.txtBOX[Input::RimMeasurement1]->setHelpContextID(RimHelp);
    doc.txtBOX[Input::RimMeasurement2]->setHelpContextID(RimHelp);
    doc.txtVALUE[Result::RimDiameter]->setHelpContextID(RimHelp);
    doc.cmdRIM->setProperty(HelpContextProperty, RimHelp);
}

void buildTabs(QWidget* central, FormControls& form) {
    auto* tabs = new IndexTab(central);
    Twips::place(tabs, 3420, 60, 5535, 4485);
    form.vsiLacewright = tabs;
    // Pages are added in the order of kPages, and setCurrentIndex below uses
    // IndexOf(Panel::SpokePage) as a tab position, so the two orders must agree.
    for (const Panel page : kPages) {
        auto* panel = new ElasticPanel;
        // The page builders' coordinates assume this size: the buttons of the hub and rim pages
        // end at 5280 across and 3945 down, just inside 5325 by 3990.
        panel->resize(Twips::toPixels(0, 0, 5325, 3990).size());
        tabs->addPage(panel);
        form.vseLACEWRIGHT[page] = panel;
    }
    // One text holds the three captions, separated by bars, in page order. A translation must keep
    // both bars and that order.
    tabs->setCaption(QCoreApplication::translate(
        "MainLayout", "Spoke Information|Hub Dimensions|Rim Measurements"));
    buildSpokePage(form.vseLACEWRIGHT[Panel::SpokePage], form);
    buildHubPage(form.vseLACEWRIGHT[Panel::HubPage], form);
    buildRimPage(form.vseLACEWRIGHT[Panel::RimPage], form);
    tabs->setCurrentIndex(IndexOf(Panel::SpokePage));
}

// Fills focusOrder with 28 widgets and gives Qt the same sequence. It dereferences the stored
// pointers, so the frames and pages must be built first. FocusOrder::move searches the list for
// the widget that has the focus, so the entries are the inner widgets and not their TextBox or
// ListBox wrappers.
void buildFocusOrder(FormControls& form) {
    const WheelDocument& doc = form.document;
    auto& order = form.focusOrder;
    order.push_back(doc.txtBOX[Input::Description]->widget());
    for (const Result result : kCalculationResults) {
        order.push_back(doc.txtVALUE[result]->widget());
    }
    // The tab bar, not the tab control around it: FocusOrder puts the focus on this very widget
    // and must find it in the list afterwards.
    order.push_back(form.vsiLacewright->tabBar());
    for (const List list : {List::SpokeDiameter, List::SpokeCount, List::LacingPatternLeft,
                            List::LacingPatternRight}) {
        order.push_back(doc.cboBOX[list]->widget());
    }
    order.push_back(doc.txtBOX[Input::SpokeTensionLeft]->widget());
    order.push_back(doc.txtBOX[Input::SpokeTensionRight]->widget());
    // Entered and calculated boxes alternate from here so that the focus crosses the row at 3060
    // from left to right.
    for (const Input input :
         {Input::FlangeDiameterLeft, Input::FlangeDiameterRight, Input::LocknutToFlangeLeft}) {
        order.push_back(doc.txtBOX[input]->widget());
    }
    order.push_back(doc.txtVALUE[Result::CenterToFlangeLeft]->widget());
    order.push_back(doc.txtVALUE[Result::CenterToFlangeRight]->widget());
    order.push_back(doc.txtBOX[Input::LocknutToFlangeRight]->widget());
    order.push_back(doc.txtBOX[Input::OverLocknuts]->widget());
    order.push_back(doc.cmdHUB);
    order.push_back(doc.txtBOX[Input::RimMeasurement1]->widget());
    order.push_back(doc.txtVALUE[Result::RimDiameter]->widget());
    order.push_back(doc.txtBOX[Input::RimMeasurement2]->widget());
    order.push_back(doc.cmdRIM);
    // Links neighbours from front to back, as chained setTabOrder calls require. The step from the
    // last control back to the first comes from the modulo in FocusOrder::move.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

}  // namespace

FormControls BuildLayout(QWidget* central) {
    // The layout was drawn for an 8-point dialog font of Arial's widths; the desktop's own font
    // (often wider) would clip captions and numbers in the fixed boxes.
    central->setFont(QFont(QStringLiteral("Arial"), 8));
    // The parts must fit in this fixed size: the tab control, the largest, ends at 8955 across and
    // 4545 down, within 9045 by 4650.
    central->setFixedSize(Twips::toPixels(0, 0, ClientWidth, ClientHeight, central).size());
    FormControls form;
    buildDescription(central, form);
    buildCalculations(central, form);
    buildStatus(central, form);
    buildTabs(central, form);
    // Covers the eight results of the Calculations frame; the three results on the hub and rim
    // pages already have their page's number.
    for (const Result result : kCalculationResults) {
        form.document.txtVALUE[result]->setHelpContextID(ResultsHelp);
    }
    buildFocusOrder(form);
    AccessibleNames::NameControls(form);
    // The connection in tagCaption holds pointers to the box and the caption, not to form, so
    // returning the structure by value does not disturb it.
    return form;
}
