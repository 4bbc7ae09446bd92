/*
 * Checks the printed report from its parts up to the finished sheet. Wrapping, cutting and
 * shrinking of text are tested first on their own, then the whole page is drawn to a recording
 * destination and compared item by item with a table of positions. After that the page is printed
 * to PDF files on several papers and read back, to see that the words stand where the layout puts
 * them and do not run into each other. The last tests cover printing that fails. They all begin
 * with the same worked-example wheel, which the tests then change as they need.
 */
#include "platform/MessageBox.h"
#include "platform/SystemServices.h"
#include "platform/VersionText.h"
#include "report/PictureSurface.h"
#include "report/PrinterDestination.h"
#include "report/ReportContent.h"
#include "report/ReportLayout.h"
#include "report/ReportOutput.h"
#include "report/ReportPrimitives.h"
#include "report/TextWrap.h"
#include "resources/Pictures.h"
#include "tests/document/WindowFixture.h"
#include "tests/report/ReportFixture.h"
#include "tests/support/WorkedExample.h"

#include <QFileInfo>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A coordinate of the page: c + w × W + h × H, for a drawing area of W by H inches.
struct Lin {
    double c = 0;
    double w = 0;
    double h = 0;
    double at(double W, double H) const { return c + w * W + h * H; }
};

using Drawn = RecordingDestination::Drawn;

const QString Description = QStringLiteral("Front wheel for the tourer");

// The expected and the drawn positions are computed along different paths and may differ in the
// last bits of a double. The default tolerance is a millionth of an inch.
bool near(double a, double b, double tolerance = 1e-6) {
    return std::abs(a - b) <= tolerance;
}

QString firstWord(const QString& text) {
    return text.section(QLatin1Char(' '), 0, 0);
}

}  // namespace

// A type has to be known to Qt's meta-type system before it can be a test data column and be read
// with QFETCH.
Q_DECLARE_METATYPE(Lin)

// The report's layout, its text wrapping and its output to paper and printer.
class ReportPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void wrapping_data();
    void wrapping();
    void printTextLinesOneLineHeightApart();
    void cutting_data();
    void cutting();
    void fitting_data();
    void fitting();

    void everyItem_data();
    void everyItem();
    void printedWords_data();
    void printedWords();
    void letterPage();
    void modeSwitchChangesOnlyModeItems();
    void emptyDescriptionDrawsNothingElseChanges();
    void longDescriptionEndsAtItsRoom_data();
    void longDescriptionEndsAtItsRoom();
    void failedCalculationPrintsItsStatus();

    void sheetLegible_data();
    void sheetLegible();
    void hubValuesStayOnTheDiagram_data();
    void hubValuesStayOnTheDiagram();
    void smallOnePagePdf();

    void printerWithoutFileIsReported();
    void failedItemEndsThePageButItIsPrinted();

private:
    void setWorkedExample();
    // The page's items in drawing order: position, size and style (texts only on request).
    static void itemRows(bool textsOnly);
    QList<Drawn> record(double W, double H);
    QString resolve(const QString& text) const;
    QString printLetterPdf(const ReportContent& content, const QString& name);
    // Prints the content on a paper of the table's paper column into a PDF file; gives the
    // drawing area's size and its offset from the paper's corner, in inches.
    QString printPaperPdf(const ReportContent& content, const QString& paper, QSizeF& area,
                          double& offset);
    void setDecimals(int decimals);

    std::unique_ptr<WindowFixture> mFixture;
    std::unique_ptr<QTemporaryDir> mDir;
};

void ReportPageTest::init() {
    mFixture = std::make_unique<WindowFixture>();
    mDir = std::make_unique<QTemporaryDir>();
    setWorkedExample();
}

void ReportPageTest::cleanup() {
    QCOMPARE(mFixture->boxes().pending(), 0);
    mFixture.reset();
    mDir.reset();
}

void ReportPageTest::setWorkedExample() {
    frmLacewright& f = mFixture->form();
    f.setPDecimals(1);  // two decimal places
    // Input 1 is the description and the numbers of the example start at input 2, hence the shift
    // by two in the loop. The tests use the same indexes, 7 and 8 for instance for the rim
    // measurements.
    f.setInputText(1, Description);
    for (int i = 0; i < WorkedExample::Inputs.size(); ++i) {
        f.setInputText(i + 2, WorkedExample::Inputs.at(i));
    }
    // The file name is part of the footer, so it is set for each test to give resolve and the
    // report the same one.
    f.setFilename(mFixture->environment().path(QStringLiteral("tourer.lwd")));
}

// Draws the current state of the window and returns the drawings in their order on the page. The
// tests find an item by its number less one, so item 23, the hub diagram, is at index 22.
QList<Drawn> ReportPageTest::record(double W, double H) {
    RecordingDestination page(W, H);
    QPrinter printer;
    ReportOutput::DrawOutput(page, ReportContentOf(mFixture->form()), printer);
    return page.drawn;
}

// Qt Test calls the data functions before init, when there is no window to ask. The table
// therefore holds placeholders for the texts that depend on the window, the date or the program,
// and they are filled in here while the row runs.
QString ReportPageTest::resolve(const QString& text) const {
    if (text == QLatin1String("<legal notice>")) {
        return modUtility::LegalCopyright();
    }
    if (text == QLatin1String("<description>")) {
        return mFixture->form().inputText(1);
    }
    if (text == QLatin1String("<footer>")) {
        // The date comes from SystemServices and not from Qt directly, so that the expected footer
        // follows the same clock service as the program.
        const QDate today = SystemServices::Now().date();
        return QLocale::system().toString(today, QLocale::LongFormat) + QStringLiteral(" - ") +
               mFixture->form().filename();
    }
    return text;
}

QString ReportPageTest::printLetterPdf(const ReportContent& content, const QString& name) {
    const QString file = mDir->filePath(name);
    QPrinter printer(QPrinter::HighResolution);
    UseLetterPdf(printer, file);
    PrinterDestination destination(printer);
    // The destination and the printer are destroyed when this function returns, so the file is
    // complete before a caller reads it.
    ReportOutput::DrawOutput(destination, content, printer);
    return file;
}

QString ReportPageTest::printPaperPdf(const ReportContent& content, const QString& paper,
                                      QSizeF& area, double& offset) {
    const QString file = mDir->filePath(QStringLiteral("sheet.pdf"));
    // The rows use the same file name, so an older sheet is removed first. Otherwise a print that
    // wrote nothing could be judged by the page of the print before it.
    QFile::remove(file);
    QPrinter printer(QPrinter::HighResolution);
    offset = 0;
    if (paper == QLatin1String("Letter, quarter-inch margins")) {
        UseLetterPdf(printer, file);
        // Word boxes are measured from the paper's corner and the layout from the corner of the
        // drawing area. On this paper the two lie a quarter inch apart, on the others they
        // coincide.
        offset = 0.25;
    } else {
        UsePaperPdf(printer, file,
                    paper == QLatin1String("A4") ? QPageSize::A4 : QPageSize::Letter);
    }
    area = PrintableAreaTwips(printer) / 1440.0;
    if (!ReportOutput::PrintReport(printer, content)) {
        // The failure is recorded but the function goes on, so the caller still gets a file name
        // and then finds no words.
        QTest::qFail("the report was not printed", __FILE__, __LINE__);
    }
    return file;
}

void ReportPageTest::setDecimals(int decimals) {
    frmLacewright& f = mFixture->form();
    f.setPDecimals(-6);
    f.setPDecimals(static_cast<short>(decimals));
    // The result texts have to be made anew with the new number of places. sheetLegible counts the
    // digits of the first result to be sure that this has happened.
    f.subCalculate();
}

// --- Wrapping --------------------------------------------------------------------------------

void ReportPageTest::wrapping_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("lines");  // joined by "|"
    // Every character one unit wide.
    QTest::newRow("width 0 never wraps") << "one two three four" << 0.0 << "one two three four";
    QTest::newRow("exactly as wide stays one line") << "one two" << 7.0 << "one two";
    // "one two" is 7 wide and does not fit 6. The space stays at the end of the first line, so
    // joining the lines gives back the text.
    QTest::newRow("one unit too wide breaks") << "one two" << 6.0 << "one |two";
    QTest::newRow("empty text") << "" << 4.0 << "";
    // A word without a space is filled up to the width: 4 + 4 + 2 characters.
    QTest::newRow("no space breaks between characters") << "abcdefghij" << 4.0 << "abcd|efgh|ij";
    // The rest of a broken word is treated as a word of its own: "efgh" fits the 4 units and takes
    // its space along, and "ij kl" with 5 units has to be split again.
    QTest::newRow("first word too wide is broken")
        << "abcdefgh ij kl" << 4.0 << "abcd|efgh |ij |kl";
    QTest::newRow("later word too wide is broken")
        << "ab cdefghij kl" << 4.0 << "ab |cdef|ghij |kl";
    // "aaa " is 4 wide with its space but stays on a line of 3. A word that fits by itself is not
    // broken for the sake of the space behind it.
    QTest::newRow("a word as wide as the line keeps its space") << "aaa bbb" << 3.0 << "aaa |bbb";
    // At least one character goes onto each line even if it is too wide. Without that rule the
    // rest would stay the same and the wrapping would not end.
    QTest::newRow("narrower than one character still moves on") << "abc" << 0.5 << "a|b|c";
    QTest::newRow("three lines keep their spaces") << "aaa bbb ccc" << 4.0 << "aaa |bbb |ccc";
    // A further word is added when it fits together with the space after it: "aa bb " is exactly 6
    // wide, while "aa bb cc " would be 9.
    QTest::newRow("longest fitting candidate") << "aa bb cc dd" << 6.0 << "aa bb |cc dd";
    QTest::newRow("no further space leaves the last word") << "aa bb cc" << 7.0 << "aa bb |cc";
    // The second space is a place to break as well, so "aa  " with both spaces fills the 4 units
    // and the next line starts with the word.
    QTest::newRow("double space stays on the line") << "aa  bb" << 4.0 << "aa  |bb";
    QTest::newRow("trailing space fits") << "aa bb " << 3.0 << "aa |bb ";
    // CR LF counts as one line break. Counted as two it would leave an empty line between "aa" and
    // "bb".
    QTest::newRow("CR LF, CR and LF start lines") << "aa\r\nbb\rcc\ndd" << 10.0 << "aa|bb|cc|dd";
    QTest::newRow("line breaks also without a width") << "aa bb\ncc" << 0.0 << "aa bb|cc";
    QTest::newRow("empty paragraph is an empty line") << "aa\n\nbb" << 10.0 << "aa||bb";
    // The second paragraph shows that the space counts: "cc dd" would fit 5 units, but "cc dd " is
    // 6 wide, so the line breaks after "cc ". "dd ee" ends the text without a space and fits
    // exactly.
    QTest::newRow("each paragraph wraps on its own")
        << "aa bb\ncc dd ee" << 5.0 << "aa bb|cc |dd ee";
}

void ReportPageTest::wrapping() {
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(QString, lines);
    const auto measure = [](const QString& s) { return static_cast<double>(s.size()); };
    QCOMPARE(TextWrap::WrapText(text, width, measure).join(QLatin1Char('|')), lines);
}

void ReportPageTest::printTextLinesOneLineHeightApart() {
    RecordingDestination page(8.0, 10.5);
    page.setScaleMode(ReportDestination::Inches);
    // The font is set before anything is measured, because the wrapping width has to come from the
    // same bold 10-point font in which the text is then drawn.
    page.FontName = QStringLiteral("Arial");
    page.FontSize = 10;
    // The width is that of the widest of the three words, so each of them fits a line but no two
    // of them do.
    page.FontBold = true;
    const double width =
        std::max({page.TextWidth(QStringLiteral("alpha ")), page.TextWidth(QStringLiteral("beta ")),
                  page.TextWidth(QStringLiteral("gamma"))});
    ReportPrimitives::PrintText(page, QStringLiteral("alpha beta gamma"), 1.5, 2.0, 10, true, false,
                                width);
    QCOMPARE(page.drawn.size(), 3);
    const double h = page.TextHeight(QStringLiteral("alpha "));
    // A point is 1/72 inch, so the line height must lie between 0.139 and 0.174 inches. This
    // catches a height given in another unit before it is used to check the lines.
    QVERIFY2(h > 10.0 / 72 && h < 1.25 * 10.0 / 72, "one 10-point line");
    const QStringList expected = {"alpha ", "beta ", "gamma"};
    for (int i = 0; i < 3; ++i) {
        const Drawn& line = page.drawn.at(i);
        QCOMPARE(line.text, expected.at(i));
        QCOMPARE(line.x1, 1.5);
        QVERIFY(near(line.y1, 2.0 + i * h));
        QVERIFY(line.bold && !line.italic);
        QCOMPARE(line.size, 10.0);
    }

    // A text exactly as wide as the wrapping width stays on one line, in the real font.
    page.drawn.clear();
    // Here the width and the text are measured by the same function, so they are equal to the last
    // bit. A comparison that demands less than the width would break this line.
    const QString text = QStringLiteral("alpha beta gamma");
    ReportPrimitives::PrintText(page, text, 1.5, 2.0, 10, false, true, page.TextWidth(text));
    QCOMPARE(page.drawn.size(), 1);
    QCOMPARE(page.drawn.first().text, text);
}

void ReportPageTest::cutting_data() {
    QTest::addColumn<QString>("text");  // lines joined by "|"
    QTest::addColumn<int>("maxLines");  // -1: the text is one value, cut to the width
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("kept");
    // Every character one unit wide, the ellipsis too.
    QTest::newRow("fits whole") << "abcdef" << -1 << 6.0 << "abcdef";
    // The mark counts towards the width: of the 7 characters 5 are kept, and with the ellipsis
    // they fill the 6 units.
    QTest::newRow("one too wide") << "abcdefg" << -1 << 6.0 << "abcde\u2026";
    // Five characters would fit before the mark, "abcd ", but the space at the end is dropped, so
    // the result is only 5 wide.
    QTest::newRow("no space before the mark") << "abcd efgh" << -1 << 6.0 << "abcd\u2026";
    QTest::newRow("room for the mark only") << "abcdef" << -1 << 1.0 << "\u2026";
    // When not even the mark fits, nothing is drawn, since the result may not be wider than the
    // room.
    QTest::newRow("no room at all") << "abcdef" << -1 << 0.5 << "";
    QTest::newRow("lines that fit stay") << "aa |bb |cc" << 3 << 6.0 << "aa |bb |cc";
    // With two lines allowed and a third left over, the mark goes to the end of the second line in
    // place of its trailing space. The first line keeps its space.
    QTest::newRow("left-over lines marked") << "aa |bb |cc" << 2 << 6.0 << "aa |bb\u2026";
    // "bbbbbb" already fills the 6 units, so one letter has to make way for the mark. The line
    // before is not cut.
    QTest::newRow("marked line cut to the width")
        << "aaaaa |bbbbbb |cc" << 2 << 6.0 << "aaaaa |bbbbb\u2026";
    QTest::newRow("no room for a line") << "aa |bb" << 0 << 6.0 << "";
}

void ReportPageTest::cutting() {
    QFETCH(QString, text);
    QFETCH(int, maxLines);
    QFETCH(double, width);
    QFETCH(QString, kept);
    const auto measure = [](const QString& s) { return static_cast<double>(s.size()); };
    // A negative line count marks the rows for a single value, which go to CutToWidth. The others
    // are split at "|" and go to KeepLines.
    if (maxLines < 0) {
        QCOMPARE(TextWrap::CutToWidth(text, width, measure), kept);
        return;
    }
    const QStringList lines =
        TextWrap::KeepLines(text.split(QLatin1Char('|')), maxLines, width, measure);
    QCOMPARE(lines.join(QLatin1Char('|')), kept);
}

void ReportPageTest::fitting_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("room");  // in widths of the text at 10 points
    QTest::addColumn<double>("size");  // the size it is drawn at
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits at its size") << "19.50" << 1.0 << 10.0 << false;
    // The size goes down in steps of half a point, and the width goes down in proportion. At 9.5
    // points the text takes 0.95 of its full width, which fits 0.97. In the next row 7.5 points
    // would take 0.75, more than 0.72, so 7 is used.
    QTest::newRow("a little too wide") << "19.500000" << 0.97 << 9.5 << false;
    QTest::newRow("shrinks to 7 points") << "30.500000" << 0.72 << 7.0 << false;
    QTest::newRow("shrinks to 6 points") << "-1234.5678" << 0.62 << 6.0 << false;
    // Half the width would need 5 points. The size stops at 6, where the text still takes 0.6, and
    // the rest is cut off.
    QTest::newRow("cut below 6 points") << "-1234.567890" << 0.5 << 6.0 << true;
    // An empty text has the width 0 and fits a room of 0. It is still recorded as one drawing, so
    // the number of items on the page does not depend on the values.
    QTest::newRow("empty text") << "" << 0.0 << 10.0 << false;
}

// A value wider than its room is drawn smaller, never below 6 points, and then cut with "…";
// whatever is drawn is no wider than the room.
void ReportPageTest::fitting() {
    QFETCH(QString, text);
    QFETCH(double, room);
    QFETCH(double, size);
    QFETCH(bool, cut);
    RecordingDestination page(8.0, 10.5);
    page.setScaleMode(ReportDestination::Inches);
    page.FontName = QStringLiteral("Arial");
    page.FontSize = 10;
    // The room is a share of the text's own width, so the expected sizes hold whatever font stands
    // in for Arial on the machine.
    const double width = room * page.TextWidth(text);
    ReportPrimitives::PrintFitted(page, text, 3.7, 7.5, 10, false, false, width);
    QCOMPARE(page.drawn.size(), 1);
    const Drawn& d = page.drawn.first();
    QCOMPARE(d.size, size);
    QCOMPARE(d.x1, 3.7);
    QCOMPARE(d.y1, 7.5);
    QVERIFY(!d.bold && !d.italic);
    // This measures with the font size PrintFitted left on the page, which is the one the text was
    // drawn at.
    QVERIFY2(page.TextWidth(d.text) <= width, qPrintable(d.text));
    QCOMPARE(d.text.endsWith(TextWrap::Ellipsis), cut);
    if (cut) {
        // The ellipsis is a single character, so chopping one off leaves the kept part, which must
        // be the beginning of the value.
        QVERIFY(text.startsWith(d.text.chopped(1)));
    } else {
        QCOMPARE(d.text, text);
    }
    if (!cut && size < 10) {
        page.FontSize = size + 0.5;  // the largest size that fits is taken
        QVERIFY(page.TextWidth(text) > width);
    }
}

// --- The items of the page -------------------------------------------------------------------

void ReportPageTest::everyItem_data() {
    itemRows(false);
}

void ReportPageTest::itemRows(bool textsOnly) {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");  // a text's content, or a picture's number
    QTest::addColumn<Lin>("x1");
    QTest::addColumn<Lin>("y1");
    QTest::addColumn<Lin>("x2");  // pictures and boxes
    QTest::addColumn<Lin>("y2");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("style");  // "", "b", "i", "bi"

    // Adds a row for a text. Its second corner stays empty and is not compared. The size is the
    // exact one in points, or negative for a text that may shrink.
    const auto text = [](const char* item, const QString& content, Lin x, Lin y, int size,
                         const char* style) {
        QTest::newRow(item) << int(Drawn::Text) << content << x << y << Lin{} << Lin{} << size
                            << QString::fromLatin1(style);
    };
    // Adds a row for a picture or a box unless only texts are wanted: printedWords looks for words
    // on paper and has nothing to compare for a shape.
    const auto shape = [textsOnly](const char* item, int kind, const QString& content, Lin x1,
                                   Lin y1, Lin x2, Lin y2) {
        if (textsOnly) {
            return;
        }
        QTest::newRow(item) << kind << content << x1 << y1 << x2 << y2 << 0 << QString();
    };
    const Lin mid{0, 0.5, 0};
    // The values over the diagrams keep their places on the diagram: where they stand on a
    // diagram 3.25 inches wide (an 8-inch drawing area), scaled with the diagram's width from
    // its top-left corner.
    const auto hubX = [](double placed) {
        return Lin{0.75 - (placed - 0.75) * 0.75 / 3.25, (placed - 0.75) / 6.5, 0};
    };
    // Heights are scaled by the same factor as widths because the diagram keeps its proportions.
    // That is why the share stands in the W field and not in H: a longer paper does not move these
    // values.
    const auto onDiagramY = [](double placed) {
        return Lin{4.55 - (placed - 4.55) * 0.75 / 3.25, (placed - 4.55) / 6.5, 0};
    };
    // The rim diagram begins at the middle of the page, so its places are given from there. An
    // offset of 0.22 gives 4.22 on an 8-inch area.
    const auto rimX = [](double offset) {
        return Lin{-offset * 0.75 / 3.25, 0.5 + offset / 6.5, 0};
    };
    const Lin midLabel = rimX(0.22);
    const Lin midValue = rimX(1.51);
    const Lin diagramBottom{4.55 - 0.75 * 0.75, 0.75 * 0.5, 0};  // 4.55 + 0.75 (W/2 - 0.75)

    // The number at the start of a row's name is the item's place in the drawing order, and
    // everyItem reads it from there. A new item in the middle means new numbers for the rows after
    // it, a new count in everyItem and new indexes in the tests that pick items by position.
    shape("1 icon", Drawn::Picture, "0", {0.75}, {0.75}, {1.25}, {1.25});
    shape("2 header rule", Drawn::Box, "#000000", {0.75}, {1.35}, {-0.75, 1}, {1.4});
    text("3 title", "Lacewright", {1.45}, {0.75}, 36, "b");
    // Shrunk to end above the legal notice, whose top is less than a 10-point line below.
    text("4 version", "version 96.09.003", {5.63}, {0.94}, 9, "");
    // Negative: at most that size, shrunk to end at the right margin.
    text("5 legal notice", "<legal notice>", {5.63}, {1.08}, -10, "");
    text("6 heading", "Description", {0.75}, {1.8}, 13, "b");
    text("7 description", "<description>", {2.0}, {2.0}, 10, "");
    text("8 heading", "Spoke Information", {0.75}, {2.75}, 13, "b");
    text("9 column", "Left", {3.7}, {2.95}, 10, "b");
    text("10 column", "Right", {5.2}, {2.95}, 10, "b");
    text("11 label", "Spoke diameter:", {2.0}, {3.15}, 10, "b");
    text("12 spoke diameter", "1.80 mm DB 14/15/14 gauge", {3.7}, {3.15}, 10, "");
    text("13 label", "Spoke count:", {2.0}, {3.35}, 10, "b");
    text("14 spoke count", "32 spokes", {3.7}, {3.35}, 10, "");
    text("15 label", "Lacing pattern:", {2.0}, {3.55}, 10, "b");
    text("16 lacing left", "3 cross", {3.7}, {3.55}, 10, "");
    text("17 lacing right", "3 cross", {5.2}, {3.55}, 10, "");
    text("18 label", "Spoke tension:", {2.0}, {3.75}, 10, "b");
    text("19 tension left", "100 kg", {3.7}, {3.75}, 10, "");
    text("20 tension right", "110 kg", {5.2}, {3.75}, 10, "");
    text("21 heading", "Hub Dimensions", {0.75}, {4.35}, 13, "b");
    text("22 heading", "Rim Measurements", mid, {4.35}, 13, "b");
    shape("23 hub diagram", Drawn::Picture, QString::number(Pictures::FrontHub), {0.75}, {4.55},
          mid, diagramBottom);
    shape("24 rim diagram", Drawn::Picture, QString::number(Pictures::RimDiameters), mid, {4.55},
          {-0.75, 1}, diagramBottom);
    text("25 flange left", "44", hubX(0.75), onDiagramY(5.45), 10, "");
    text("26 flange right", "44", hubX(3.57), onDiagramY(5.45), 10, "");
    text("27 locknut left", "19.5", hubX(1.435), onDiagramY(6.215), 10, "");
    text("28 center left", "30.50", hubX(1.9), onDiagramY(6.215), 10, "");
    text("29 center right", "15.00", hubX(2.4), onDiagramY(6.215), 10, "");
    text("30 locknut right", "35", hubX(2.865), onDiagramY(6.215), 10, "");
    text("31 over locknuts", "100", hubX(2.55), onDiagramY(6.683), 10, "");
    text("32 label", "1st measurement:", midLabel, onDiagramY(5.18), 10, "b");
    // The space at the end belongs to the text as drawn, and everyItem compares the whole string.
    // The words read from a PDF come without it.
    text("33 label", "Rim diameter: ", midLabel, onDiagramY(5.68), 10, "b");
    text("34 label", "2nd measurement:", midLabel, onDiagramY(6.18), 10, "b");
    text("35 measurement 1", "600", midValue, onDiagramY(5.18), 10, "");
    text("36 rim diameter", "601.00", midValue, onDiagramY(5.68), 10, "");
    text("37 measurement 2", "602", midValue, onDiagramY(6.18), 10, "");
    text("38 heading", "Calculations", {0.75}, {7.1}, 13, "b");
    text("39 column", "Left", {3.7}, {7.3}, 10, "b");
    text("40 column", "Right", {5.2}, {7.3}, 10, "b");
    text("41 label", "Spoke length:", {2.0}, {7.5}, 10, "b");
    text("42 length left", "292.63 mm", {3.7}, {7.5}, 10, "");
    text("43 length right", "291.38 mm", {5.2}, {7.5}, 10, "");
    text("44 label", "Spoke stretch:", {2.0}, {7.7}, 10, "b");
    text("45 stretch left", "0.54 mm", {3.7}, {7.7}, 10, "");
    text("46 stretch right", "0.59 mm", {5.2}, {7.7}, 10, "");
    text("47 label", "Torsional elasticity:", {2.0}, {7.9}, 10, "b");
    text("48 elasticity left", "184.31 kg/mm", {3.7}, {7.9}, 10, "");
    text("49 elasticity right", "185.07 kg/mm", {5.2}, {7.9}, 10, "");
    text("50 label", "Torsional stiffness:", {2.0}, {8.1}, 10, "b");
    text("51 stiffness left", "23.01 mkg/deg", {3.7}, {8.1}, 10, "");
    text("52 stiffness right", "23.11 mkg/deg", {5.2}, {8.1}, 10, "");
    text("53 status", "No Errors in calculations", {0.75}, {8.5}, 10, "bi");
    text("54 footer", "<footer>", {0.75}, {-1.0, 0, 1}, 10, "i");
    // The footer rule is given from its lower edge, H - 0.75, up to H - 0.8, so y1 is greater than
    // y2. The recorded corners keep that order and are compared as they are.
    shape("55 footer rule", Drawn::Box, "#000000", {0.75}, {-0.75, 0, 1}, {-0.75, 1}, {-0.8, 0, 1});
}

// Each item is one drawing, in the order of the page, when the description fits one line.
void ReportPageTest::everyItem() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(Lin, x1);
    QFETCH(Lin, y1);
    QFETCH(Lin, x2);
    QFETCH(Lin, y2);
    QFETCH(int, size);
    QFETCH(QString, style);
    const int item = QString::fromLatin1(QTest::currentDataTag()).section(' ', 0, 0).toInt();
    // An A4 drawing area, so that the positions that follow the page's size are told apart.
    const double W = 7.99;
    const double H = 11.41;
    const QList<Drawn> page = record(W, H);
    // Checked before the item is picked. An extra or missing drawing would shift the items after
    // it and give misleading differences in many rows.
    QCOMPARE(page.size(), 55);
    const Drawn& d = page.at(item - 1);
    QCOMPARE(int(d.kind), kind);
    QVERIFY2(near(d.x1, x1.at(W, H)), qPrintable(QString::number(d.x1)));
    QVERIFY2(near(d.y1, y1.at(W, H)), qPrintable(QString::number(d.y1)));
    if (kind == Drawn::Text) {
        QCOMPARE(d.text, resolve(text));
        if (size > 0) {
            QCOMPARE(d.size, double(size));
        } else {
            // A shrunk text has no fixed size, as the notice's length and the font decide it. It
            // is accepted between 6 points and the given size if it ends at the right margin, with
            // a room of 7.99 - 0.75 - 5.63 = 1.61 inches for the notice, and if half a point more
            // would be too wide.
            RecordingDestination measure(W, H);
            measure.setScaleMode(ReportDestination::Inches);
            measure.FontName = d.font;
            measure.FontSize = d.size;
            const double room = W - 0.75 - d.x1;
            QVERIFY(d.size >= 6 && d.size <= -size);
            QVERIFY(measure.TextWidth(d.text) <= room);
            measure.FontSize = d.size + 0.5;
            QVERIFY(d.size == -size || measure.TextWidth(d.text) > room);
        }
        QCOMPARE(d.bold, style.contains('b'));
        QCOMPARE(d.italic, style.contains('i'));
        QCOMPARE(d.font, QStringLiteral("Arial"));
        QVERIFY(d.transparent);
        return;
    }
    QVERIFY2(near(d.x2, x2.at(W, H)), qPrintable(QString::number(d.x2)));
    QVERIFY2(near(d.y2, y2.at(W, H)), qPrintable(QString::number(d.y2)));
    if (kind == Drawn::Picture) {
        QCOMPARE(d.picture, text.toInt());
        QVERIFY(!d.pictureEmpty);
    } else {
        // A box carries no text of its own. The recording keeps its colour there, which the table
        // gives as "#000000".
        QCOMPARE(d.text, text);
    }
}

void ReportPageTest::printedWords_data() {
    itemRows(true);
}

// On paper the first word of each text stands where the layout puts the text: the drawing
// area starts a quarter inch into the page, and poppler gives word boxes in points.
void ReportPageTest::printedWords() {
    QFETCH(QString, text);
    QFETCH(Lin, x1);
    QFETCH(Lin, y1);
    // The sheet is printed and read once and kept for the rows that follow. Each row gets a new
    // window, but with the same worked example, so the words remain valid.
    static QList<PdfWord> words;
    if (words.isEmpty()) {
        words = PdfWords(printLetterPdf(ReportContentOf(mFixture->form()), "letter.pdf"));
    }
    // Poppler gives single words, so the first one stands for the whole text: for "32 spokes" it
    // looks for "32".
    const QString word = firstWord(resolve(text));
    // For the title at 1.45, 0.75 this gives (0.25 + 1.45) × 72 = 122.4 and (0.25 + 0.75) × 72 =
    // 72 points.
    const double x = (0.25 + x1.at(8.0, 10.5)) * 72;
    const double y = (0.25 + y1.at(8.0, 10.5)) * 72;
    // The position is part of the search because a word such as "Left" stands on the page more
    // than once. Half a point, about 0.007 inches, allows for rounding in the file.
    const auto found = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
        return w.text == word && near(w.box.left(), x, 0.5) && near(w.box.top(), y, 0.5);
    });
    QVERIFY2(found != words.end(),
             qPrintable(QStringLiteral("\"%1\" not at %2, %3 pt").arg(word).arg(x).arg(y)));
}

// The drawing area of Letter paper less quarter-inch margins, 8.0 by 10.5 inches.
void ReportPageTest::letterPage() {
    QString description;
    // The sentence is repeated six times to make more lines than the room holds, which the checks
    // for the ellipsis need.
    for (int i = 0; i < 6; ++i) {
        description += QStringLiteral("Laced three-cross with brass nipples and a light grease. ");
    }
    mFixture->form().setInputText(1, description.trimmed());
    const QList<Drawn> page = record(8.0, 10.5);

    const Drawn& headerRule = page.at(1);
    QCOMPARE(headerRule.kind, Drawn::Box);
    QVERIFY(near(headerRule.x1, 0.75) && near(headerRule.x2, 7.25));
    QVERIFY(near(headerRule.y1, 1.35) && near(headerRule.y2, 1.4));
    const Drawn& footerRule = page.last();
    QCOMPARE(footerRule.kind, Drawn::Box);
    QVERIFY(near(footerRule.x1, 0.75) && near(footerRule.x2, 7.25));
    // The footer rule is drawn from its lower edge upwards, so its corners are sorted before they
    // are compared with 10.5 - 0.8 = 9.7 and 10.5 - 0.75 = 9.75.
    QVERIFY(near(std::min(footerRule.y1, footerRule.y2), 9.7));
    QVERIFY(near(std::max(footerRule.y1, footerRule.y2), 9.75));
    QVERIFY(near(page.at(page.size() - 2).y1, 9.5));  // the footer text's top

    int diagrams = 0;
    for (const Drawn& d : page) {
        // The icon has the picture number 0 and is left out. A diagram is 8 / 2 - 0.75 = 3.25
        // inches wide and three quarters of that high, 2.4375.
        if (d.kind == Drawn::Picture && d.picture != 0) {
            QVERIFY(near(d.x2 - d.x1, 3.25) && near(d.y2 - d.y1, 2.4375));
            ++diagrams;
        }
        if (d.text == QLatin1String("Rim Measurements")) {
            QVERIFY(near(d.x1, 4.0));
        }
    }
    QCOMPARE(diagrams, 2);

    // The description breaks where the next word with its space would pass 5.25 inches.
    RecordingDestination measure(8.0, 10.5);
    measure.setScaleMode(ReportDestination::Inches);
    measure.FontName = QStringLiteral("Arial");
    measure.FontSize = 10;
    QStringList lines;
    for (const Drawn& d : page) {
        // The labels of the spoke section also stand at 2.0, some of them within this range of
        // heights, so a text counts only if it occurs in the description. The ellipsis is taken
        // out first since the description does not contain it.
        if (d.kind == Drawn::Text && near(d.x1, 2.0) && d.y1 >= 2.0 && d.y1 < 2.75 + 1.0 &&
            description.contains(QString(d.text).remove(TextWrap::Ellipsis))) {
            lines << d.text;
        }
    }
    QVERIFY(lines.size() > 2);
    // The description has more lines than its room: the last one kept ends with "…".
    const QString joined = lines.join(QString());
    QVERIFY(joined.endsWith(TextWrap::Ellipsis));
    QVERIFY(description.startsWith(joined.chopped(1)));
    for (int i = 0; i + 1 < lines.size(); ++i) {
        QVERIFY(measure.TextWidth(lines.at(i)) <= 5.25);
        // The next word is measured with its space, as the wrapping does. The room of 5.25 inches
        // runs from 2.0 to the right margin at 7.25.
        const QString next = lines.at(i + 1).section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ');
        QVERIFY(measure.TextWidth(lines.at(i) + next) > 5.25);
    }

    // The rules are solid black bars on the paper image.
    PictureSurface paper;
    // At 100 dots per inch a position in inches times 100 is a pixel: the area of 8.0 by 10.5
    // becomes an image of 800 by 1050.
    paper.setImageDotsPerInch(100);
    QPrinter printer(QPrinter::HighResolution);
    UseLetterPdf(printer, mDir->filePath(QStringLiteral("unused.pdf")));
    ReportOutput::DrawOutput(paper, ReportContentOf(mFixture->form()), printer);
    const QImage image = paper.Picture();
    QCOMPARE(image.size(), QSize(800, 1050));
    const auto black = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 40; };
    const auto white = [&image](int x, int y) { return qGray(image.pixel(x, y)) > 215; };
    // The rules cover the rows 135 to 140 and 970 to 975 and the columns 75 to 725. The points
    // tested lie at least a pixel inside or outside, so blurred edges do not matter.
    for (int y : {136, 138, 971, 973}) {
        QVERIFY(black(76, y) && black(400, y) && black(723, y));
        QVERIFY(white(73, y) && white(727, y));
    }
    QVERIFY(white(400, 133) && white(400, 142) && white(400, 967) && white(400, 977));
}

// A rear hub and a rim by circumference change the two diagrams and the two rim labels only.
// (The rim measurements are left empty: the rim diameter is then 0 under either rule.)
void ReportPageTest::modeSwitchChangesOnlyModeItems() {
    frmLacewright& f = mFixture->form();
    // Inputs 7 and 8 are the two rim measurements. With numbers in them the change of rule could
    // change the rim diameter and the results that follow from it, and more than the four items
    // would differ.
    f.setInputText(7, QString());
    f.setInputText(8, QString());
    const QList<Drawn> before = record(8.0, 10.5);
    f.cmdHUB_Click();
    f.cmdRIM_Click();
    const QList<Drawn> after = record(8.0, 10.5);
    QCOMPARE(after.size(), before.size());
    // Indexes are item numbers less one: 22 and 23 are the diagrams, 31 and 33 the labels beside
    // the rim. The loop below skips these four and compares the rest in text, picture and
    // position.
    QCOMPARE(before.at(22).picture, Pictures::FrontHub);
    QCOMPARE(after.at(22).picture, Pictures::RearHub);
    QCOMPARE(before.at(23).picture, Pictures::RimDiameters);
    QCOMPARE(after.at(23).picture, Pictures::RimCircumference);
    QCOMPARE(before.at(31).text, QStringLiteral("1st measurement:"));
    QCOMPARE(after.at(31).text, QStringLiteral("Depth to nipple:"));
    QCOMPARE(before.at(33).text, QStringLiteral("2nd measurement:"));
    QCOMPARE(after.at(33).text, QStringLiteral("Circumference:"));
    for (int i = 0; i < before.size(); ++i) {
        if (i == 22 || i == 23 || i == 31 || i == 33) {
            continue;
        }
        const Drawn& a = before.at(i);
        const Drawn& b = after.at(i);
        QVERIFY2(a.text == b.text && a.picture == b.picture && a.x1 == b.x1 && a.y1 == b.y1 &&
                     a.x2 == b.x2 && a.y2 == b.y2,
                 qPrintable(QStringLiteral("item %1 changed").arg(i + 1)));
    }
}

// Drawn for real on one paper surface: an empty description leaves its place white, with
// nothing left of the earlier drawing, and the rest of the page as it was; the same wheel on
// the same day gives the same page.
void ReportPageTest::emptyDescriptionDrawsNothingElseChanges() {
    QPrinter printer(QPrinter::HighResolution);
    UseLetterPdf(printer, mDir->filePath(QStringLiteral("unused.pdf")));
    PictureSurface paper;
    paper.setImageDotsPerInch(100);
    const auto paperImage = [&] {
        ReportOutput::DrawOutput(paper, ReportContentOf(mFixture->form()), printer);
        return paper.Picture();
    };
    const QImage withText = paperImage();
    // Two drawings of the same content must match pixel for pixel. Otherwise the differences found
    // below could not be put down to the description.
    QCOMPARE(paperImage(), withText);
    mFixture->form().setInputText(1, QString());
    const QImage without = paperImage();
    QCOMPARE(without.size(), withText.size());

    const QRect descriptionPlace(200, 195, 525, 30);  // (2.0, 1.95) to (7.25, 2.25) inches
    bool inkWithText = false;
    for (int y = 0; y < without.height(); ++y) {
        for (int x = 0; x < without.width(); ++x) {
            if (descriptionPlace.contains(x, y)) {
                QVERIFY2(without.pixel(x, y) == qRgb(255, 255, 255),
                         qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
                // Without this flag the test would also pass if the description had not been drawn
                // in the first place, or had been drawn somewhere else.
                inkWithText = inkWithText || withText.pixel(x, y) != qRgb(255, 255, 255);
            } else if (without.pixel(x, y) != withText.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("changed at %1, %2").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(inkWithText);
}

void ReportPageTest::longDescriptionEndsAtItsRoom_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("cut");
    QString sentences;
    for (int i = 0; i < 12; ++i) {
        sentences += QStringLiteral("Spokes stress-relieved twice, rim joint opposite the valve. ");
    }
    QTest::newRow("many sentences") << sentences + QStringLiteral("\nTrued to 0.2 mm.") << true;
    // 120 letters without a space have to be broken over several lines, yet the whole text must
    // fit the room, so no mark is expected.
    QTest::newRow("a word wider than the line")
        << QStringLiteral("See ") + QString(120, QLatin1Char('w')) + QStringLiteral(" for more.")
        << false;
    QTest::newRow("a word wider than all the lines") << QString(600, QLatin1Char('m')) << true;
    // These are four lines, counting the empty one, and they must all fit between 2.0 and 2.75
    // inches. The empty one has to be recorded as a drawing too, or the line after it would stand
    // at the wrong index in the check of heights.
    QTest::newRow("line breaks within the room")
        << QStringLiteral("Front wheel\nfor the tourer\n\nlaced by hand") << false;
}

// The description ends where its room ends, before the "Spoke Information" heading, with "…"
// when text is left over; a word wider than the line is broken and nothing runs past the
// right margin.
void ReportPageTest::longDescriptionEndsAtItsRoom() {
    QFETCH(QString, description);
    QFETCH(bool, cut);
    mFixture->form().setInputText(1, description);
    const QList<Drawn> page = record(8.0, 10.5);
    RecordingDestination measure(8.0, 10.5);
    measure.setScaleMode(ReportDestination::Inches);
    measure.FontName = QStringLiteral("Arial");
    measure.FontSize = 10;
    const double h = measure.TextHeight(description);

    QList<Drawn> lines;
    for (const Drawn& d : page) {
        // The labels in this column are bold and so left out. The range goes down to 7.0, well
        // past the room, so that a line running into the next section is collected and then fails
        // the check against 2.75.
        if (d.kind == Drawn::Text && d.x1 == 2.0 && d.y1 >= 2.0 && d.y1 < 7.0 && !d.bold) {
            lines << d;
        }
    }
    QVERIFY(!lines.isEmpty());
    QString joined;
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY(near(lines.at(i).y1, 2.0 + i * h));
        QVERIFY2(lines.at(i).y1 + h <= 2.75, "the line ends above the next heading");
        QVERIFY2(measure.TextWidth(lines.at(i).text) <= 5.25, qPrintable(lines.at(i).text));
        joined += lines.at(i).text + (i + 1 < lines.size() ? QStringLiteral("\n") : QString());
    }
    // When text is left over, one more line must not have fitted, with 0.05 inches of allowance.
    // Otherwise the cut came too early.
    QVERIFY(lines.last().y1 + 2 * h > 2.75 - 0.05 || !cut);  // the room is used up when cut
    QCOMPARE(joined.endsWith(TextWrap::Ellipsis), cut);
    const QString drawnText = cut ? joined.chopped(1) : joined;
    // What is drawn is the description from its start, broken only into lines.
    const auto squeeze = [](QString text) {
        return text.remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
    };
    QVERIFY(squeeze(description).startsWith(squeeze(drawnText)));
    if (!cut) {
        QCOMPARE(squeeze(drawnText), squeeze(description));
    }
    const auto heading = std::find_if(page.begin(), page.end(), [](const Drawn& d) {
        return d.text == QLatin1String("Spoke Information");
    });
    QVERIFY(heading != page.end() && heading->y1 == 2.75);
}

void ReportPageTest::failedCalculationPrintsItsStatus() {
    frmLacewright& f = mFixture->form();
    // With flanges of 44 a rim of 30 is impossible, so the calculation ends with an error. The
    // report is still drawn, with the status in its usual place.
    f.setInputText(7, QStringLiteral("30"));
    f.setInputText(8, QStringLiteral("30"));
    QCOMPARE(f.statusText(), QStringLiteral("Rim smaller than Flange Diameter"));
    const QList<Drawn> page = record(8.0, 10.5);
    const Drawn& status = page.at(52);
    QCOMPARE(status.text, QStringLiteral("Rim smaller than Flange Diameter"));
    QVERIFY(status.bold && status.italic);
    QCOMPARE(status.y1, 8.5);
    // The page shows the window's own result texts also after a failure: item 42 is the left
    // length and item 36 the rim diameter, which is still worked out as 30.00.
    QCOMPARE(page.at(41).text, f.resultText(0) + QStringLiteral(" mm"));
    QCOMPARE(page.at(35).text, f.resultText(6));
    QCOMPARE(page.at(35).text, QStringLiteral("30.00"));
}

// --- On paper ------------------------------------------------------------------------------

void ReportPageTest::sheetLegible_data() {
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("longValues");  // 4-digit negative values in every input and result
    // Three papers, four numbers of places and two kinds of values make 24 rows, each with a print
    // of its own.
    for (const char* paper : {"A4", "Letter", "Letter, quarter-inch margins"}) {
        for (int decimals : {0, 2, 4, 6}) {
            for (bool longValues : {false, true}) {
                QTest::addRow("%s, %d decimals%s", paper, decimals,
                              longValues ? ", 4-digit negative values" : "")
                    << QString::fromLatin1(paper) << decimals << longValues;
            }
        }
    }
}

// Printed as a wheel builder would: no two words overprint each other and every value stays in
// its room, from its place to the next item on its line (or its half of the page, or the ring of
// the rim drawing, or the right margin).
void ReportPageTest::sheetLegible() {
    QFETCH(QString, paper);
    QFETCH(int, decimals);
    QFETCH(bool, longValues);
    setDecimals(decimals);
    ReportContent content = ReportContentOf(mFixture->form());
    QCOMPARE(content.result[0].section(QLatin1Char('.'), 1).size(), decimals);
    if (longValues) {
        // Takes as many digits as there are decimal places, so 2 gives "-1234.56". Without places
        // the point is left out too.
        const QString value =
            decimals == 0 ? QStringLiteral("-1234")
                          : QStringLiteral("-1234.") + QStringLiteral("567890").left(decimals);
        for (int i = 2; i <= 10; ++i) {
            content.input[i] = value;
        }
        // The long values go straight into the content, without a calculation, because no real
        // wheel would give them in every field.
        content.result.fill(value);
    }
    QSizeF area;
    double offset = 0;
    const QList<PdfWord> words = PdfWords(printPaperPdf(content, paper, area, offset));
    // A sheet that could not be read gives an empty list, and the comparison of word pairs below
    // would then pass with nothing compared.
    QVERIFY(words.size() > 80);

    for (int i = 0; i < words.size(); ++i) {
        for (int j = i + 1; j < words.size(); ++j) {
            const QRectF common = words.at(i).box.intersected(words.at(j).box);
            // Boxes that merely touch may share a sliver through rounding. Two words count as
            // overprinted when the common part is at least 0.1 points in both directions.
            QVERIFY2(common.width() < 0.1 || common.height() < 0.1,
                     qPrintable(QStringLiteral("\"%1\" and \"%2\" overlap")
                                    .arg(words.at(i).text, words.at(j).text)));
        }
    }

    const double W = area.width();
    const double H = area.height();
    const double right = W - 0.75;
    const double gap = 0.05;
    // The factor by which the diagrams differ from those on the 8-inch area, where it is 1. The
    // three functions below place a value as hubX, onDiagramY and rimX do in the item table.
    const double k = (W / 2 - 0.75) / 3.25;
    const auto hx = [k](double placed) { return 0.75 + (placed - 0.75) * k; };
    const auto dy = [k](double placed) { return 4.55 + (placed - 4.55) * k; };
    const auto rx = [k, W](double offsetFromMiddle) { return W / 2 + offsetFromMiddle * k; };
    // A value and its room in inches of the drawing area. The right end is a limit and not the
    // expected end of the text.
    struct Slot {
        QString value;
        double left;
        double top;
        double right;
    };
    const auto& in = content.input;
    const auto& out = content.result;
    const QString kg = QStringLiteral(" kg");
    const QString mm = QStringLiteral(" mm");
    // Where another item follows on the same line, the room ends 0.05 inches before it: the left
    // lacing runs from 3.7 to 5.15 because the right one begins at 5.2. An item that is moved in
    // the layout has to be moved here as well.
    const QList<Slot> slots = {
        {modUtility::VersionText(), 5.63, 0.94, right},
        {content.legalNotice, 5.63, 1.08, right},
        {content.list[2], 3.7, 3.15, right},
        {content.list[1], 3.7, 3.35, right},
        {content.list[3], 3.7, 3.55, 5.2 - gap},
        {content.list[4], 5.2, 3.55, right},
        {in[9] + kg, 3.7, 3.75, 5.2 - gap},
        {in[10] + kg, 5.2, 3.75, right},
        {in[2], hx(0.75), dy(5.45), hx(3.57) - gap},
        {in[3], hx(3.57), dy(5.45), W / 2 - gap},
        {in[4], hx(1.435), dy(6.215), hx(1.9) - gap},
        {out[4], hx(1.9), dy(6.215), hx(2.4) - gap},
        {out[5], hx(2.4), dy(6.215), hx(2.865) - gap},
        {in[5], hx(2.865), dy(6.215), W / 2 - gap},
        {in[6], hx(2.55), dy(6.683), W / 2 - gap},
        {content.rimMeasurement1Caption, rx(0.22), dy(5.18), rx(1.51) - gap},
        {QStringLiteral("Rim diameter:"), rx(0.22), dy(5.68), rx(1.51) - gap},
        {content.rimMeasurement2Caption, rx(0.22), dy(6.18), rx(1.51) - gap},
        {in[7], rx(1.51), dy(5.18), rx(2.11)},
        {out[6], rx(1.51), dy(5.68), rx(2.11)},
        {in[8], rx(1.51), dy(6.18), rx(2.11)},
        {out[0] + mm, 3.7, 7.5, 5.2 - gap},
        {out[1] + mm, 5.2, 7.5, right},
        {out[2] + mm, 3.7, 7.7, 5.2 - gap},
        {out[3] + mm, 5.2, 7.7, right},
        {out[7] + QStringLiteral(" kg/mm"), 3.7, 7.9, 5.2 - gap},
        {out[8] + QStringLiteral(" kg/mm"), 5.2, 7.9, right},
        {out[9] + QStringLiteral(" mkg/deg"), 3.7, 8.1, 5.2 - gap},
        {out[10] + QStringLiteral(" mkg/deg"), 5.2, 8.1, right},
        {content.statusText, 0.75, 8.5, right},
        {ReportLayout::FooterText(content.filename), 0.75, H - 1.0, right},
    };
    for (const Slot& slot : slots) {
        const double left = (offset + slot.left) * 72;
        const double top = (offset + slot.top) * 72;
        const double end = (offset + slot.right) * 72;
        // The words of the value: on its line, starting within its room.
        QStringList found;
        for (const PdfWord& w : words) {
            // Lines on the page are at least 0.14 inches or 10 points apart, so 2.5 points single
            // out one line. A word is taken by where it begins, so one that runs past the end is
            // still found and then fails the check of its right edge.
            if (std::abs(w.box.top() - top) < 2.5 && w.box.left() > left - 0.5 &&
                w.box.left() < end) {
                found << w.text;
                QVERIFY2(w.box.right() <= end + 0.3,
                         qPrintable(QStringLiteral("\"%1\" of \"%2\" ends at %3 pt, past %4 pt")
                                        .arg(w.text, slot.value)
                                        .arg(w.box.right())
                                        .arg(end)));
            }
        }
        const QString printed = found.join(QLatin1Char(' '));
        const QString expected = slot.value.simplified();
        const bool whole = printed == expected;
        // A cut value must show at least one character of its own before the mark. An ellipsis
        // alone would tell the reader nothing.
        const bool cut = printed.endsWith(TextWrap::Ellipsis) &&
                         expected.startsWith(printed.chopped(1)) && printed.size() > 1;
        QVERIFY2(whole || cut,
                 qPrintable(QStringLiteral("\"%1\" printed as \"%2\"").arg(expected, printed)));
        // Only numbers too long for the smallest size are cut, never the worked example's.
        QVERIFY2(whole || longValues, qPrintable(expected));
    }
}

void ReportPageTest::hubValuesStayOnTheDiagram_data() {
    QTest::addColumn<QString>("paper");
    QTest::newRow("A4") << "A4";
    QTest::newRow("Letter") << "Letter";
}

// On any paper the hub values stand where they stand on the 8-inch drawing area, measured on
// the diagram itself: from the diagram's own "Over locknuts" text, in diagram widths.
void ReportPageTest::hubValuesStayOnTheDiagram() {
    QFETCH(QString, paper);
    const ReportContent content = ReportContentOf(mFixture->form());
    // The seven hub values, left to right and top to bottom on the diagram.
    const QStringList values = {"44", "44", "19.5", "30.50", "15.00", "35", "100"};
    const auto placesOn = [&](const QString& which) {
        QSizeF area;
        double offset = 0;
        const QList<PdfWord> words = PdfWords(printPaperPdf(content, which, area, offset));
        // Distances are divided by the diagram's width, 234 points on the 8-inch area, to make the
        // places on different papers comparable.
        const double width = (area.width() / 2 - 0.75) * 72;
        const double top = (offset + 4.55) * 72;
        const double bottom = top + 0.75 * width;
        const double middle = (offset + area.width() / 2) * 72;
        const auto anchor = std::find_if(words.begin(), words.end(),
                                         [](const PdfWord& w) { return w.text == "Over"; });
        QList<QPointF> places;
        // Without the anchor the list stays empty, and the comparison of its size below reports
        // it.
        if (anchor == words.end()) {
            return places;
        }
        QList<PdfWord> onHub;
        for (const PdfWord& w : words) {
            // Numbers such as 100 also occur elsewhere, for instance as a spoke tension, so only
            // words within the left diagram are taken.
            if (values.contains(w.text) && w.box.top() > top && w.box.top() < bottom &&
                w.box.left() < middle) {
                onHub << w;
            }
        }
        // Words on one line can differ slightly in height, so tops within 2 points count as equal
        // and the left edge decides. This brings both papers into the order of the list of values.
        std::sort(onHub.begin(), onHub.end(), [](const PdfWord& a, const PdfWord& b) {
            return std::abs(a.box.top() - b.box.top()) > 2 ? a.box.top() < b.box.top()
                                                           : a.box.left() < b.box.left();
        });
        for (const PdfWord& w : onHub) {
            places << (w.box.topLeft() - anchor->box.topLeft()) / width;
        }
        return places;
    };
    // This paper has exactly the 8-inch drawing area and serves as the reference for the others.
    const QList<QPointF> placed = placesOn(QStringLiteral("Letter, quarter-inch margins"));
    const QList<QPointF> here = placesOn(paper);
    QCOMPARE(placed.size(), values.size());
    QCOMPARE(here.size(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        // 0.004 of the width is about one point, enough for rounding but too little for a value to
        // leave its place unnoticed.
        QVERIFY2(near(here.at(i).x(), placed.at(i).x(), 0.004) &&
                     near(here.at(i).y(), placed.at(i).y(), 0.004),
                 qPrintable(QStringLiteral("%1 moved on the diagram by %2, %3 diagram widths")
                                .arg(values.at(i))
                                .arg(here.at(i).x() - placed.at(i).x())
                                .arg(here.at(i).y() - placed.at(i).y())));
    }
}

// One page with its two diagrams and the icon, all drawn as lines and text: no pictures in the
// file, and far under 100 KB.
void ReportPageTest::smallOnePagePdf() {
    mFixture->form().setInputText(1, WorkedExample::LongDescription);
    QSizeF area;
    double offset = 0;
    const QString file = printPaperPdf(ReportContentOf(mFixture->form()), "A4", area, offset);
    QCOMPARE(PdfPages(file), 1);
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
    QVERIFY(images.waitForFinished(30000) && images.exitCode() == 0);
    const QStringList listed =
        QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // An embedded picture would add a line here. This fails when a diagram is drawn as pixels
    // instead of lines.
    QCOMPARE(listed.size(), 2);  // the two heading lines of an empty list
    const qint64 size = QFileInfo(file).size();
    QVERIFY2(size < 60 * 1024, qPrintable(QString::number(size)));
    // The diagrams' own texts are printed as text.
    QStringList texts;
    for (const PdfWord& w : PdfWords(file)) {
        texts << w.text;
    }
    QVERIFY(texts.contains(QStringLiteral("Locknut")));
    QVERIFY(texts.contains(QStringLiteral("2nd")));
}

// --- Printing --------------------------------------------------------------------------------

// With no printer a default printer writes PDF to no file: the user is told, nothing is
// printed, and the same printer still prints once a file is chosen.
void ReportPageTest::printerWithoutFileIsReported() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The block below gives the destination an end before the printer is used again, so that the
    // second print starts with a new one.
    mFixture->boxes().answer(MsgBox::Ignore);
    {
        PrinterDestination destination(printer);
        ReportOutput::DrawOutput(destination, ReportContentOf(mFixture->form()), printer);
        QCOMPARE(destination.documentsEnded(), 0);
    }
    QCOMPARE(mFixture->boxes().boxes().size(), 1);
    const TestSupport::Box box = mFixture->boxes().boxes().first();
    QVERIFY2(box.text.contains(QLatin1String("Printer error")), qPrintable(box.text));
    // The message names the routine that reports the error. A printer that cannot start is
    // reported by DrawOutput, a failing item by DrawReport, as the next test checks.
    QVERIFY(box.text.contains(QLatin1String("DrawOutput")));

    const QString file = mDir->filePath(QStringLiteral("chosen.pdf"));
    UseLetterPdf(printer, file);
    PrinterDestination destination(printer);
    ReportOutput::DrawOutput(destination, ReportContentOf(mFixture->form()), printer);
    QCOMPARE(PdfPages(file), 1);
}

// An item that fails and is ignored leaves the items after it undrawn, and the page drawn so
// far is still printed as one document.
void ReportPageTest::failedItemEndsThePageButItIsPrinted() {
    ReportContent content = ReportContentOf(mFixture->form());
    // The number is changed in the content, not in the window, so the items before the hub diagram
    // are drawn normally and the error arises in the middle of the page.
    content.hubPictureNumber = 999;  // no such picture
    mFixture->boxes().answer(MsgBox::Ignore);
    const QString file = printLetterPdf(content, "partial.pdf");
    QCOMPARE(mFixture->boxes().boxes().size(), 1);
    QVERIFY(mFixture->boxes().boxes().first().text.contains(QLatin1String("DrawReport")));
    QCOMPARE(PdfPages(file), 1);
    QStringList texts;
    for (const PdfWord& w : PdfWords(file)) {
        texts << w.text;
    }
    // The headings above the diagrams are items 21 and 22 and come before the failing item 23, so
    // they are printed. "Calculations" is item 38 and must be missing.
    QVERIFY(texts.contains(QStringLiteral("Hub")));
    QVERIFY(texts.contains(QStringLiteral("Measurements")));
    QVERIFY(!texts.contains(QStringLiteral("Calculations")));
}

QTEST_MAIN(ReportPageTest)
#include "ReportPageTest.moc"
