/*
 * Helpers for the report tests, which look at the report in two ways. RecordingDestination stands
 * in for paper and keeps a list of what is drawn, with position and style, while measuring text at
 * a printer's resolution. The PDF functions read a printed file back through poppler's command
 * line programs, and the printer functions set up the paper it is printed on.
 */
#include "tests/report/ReportFixture.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

RecordingDestination::RecordingDestination(double widthInches, double heightInches, int dotsPerInch)
    : mMetrics(1, 1, QImage::Format_RGB32),
      mAreaTwips(widthInches * 1440, heightInches * 1440),
      mDotsPerInch(dotsPerInch) {
    // Qt takes an image's resolution in dots per metre: 1200 / 0.0254 = 47244.1 becomes 47244. The
    // image is a single pixel because it serves for measuring fonts and nothing is kept of its
    // contents.
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    mMetrics.setDotsPerMeterX(dotsPerMetre);
    mMetrics.setDotsPerMeterY(dotsPerMetre);
}

// The painter is started on first use and stays active, so its state lasts from call to call.
// mMetrics is declared before mPainter and thus outlives it, as a painter's device must.
QPainter& RecordingDestination::painter() {
    if (!mPainter.isActive()) {
        mPainter.begin(&mMetrics);
    }
    return mPainter;
}

// Takes a snapshot of the position and font at the time of the call, so later font changes do not
// alter earlier entries. CurrentX and CurrentY are not advanced.
void RecordingDestination::Print(const QString& text) {
    Drawn d;
    d.text = text;
    d.x1 = CurrentX;
    d.y1 = CurrentY;
    d.size = FontSize;
    d.bold = FontBold;
    d.italic = FontItalic;
    d.transparent = FontTransparent;
    d.font = FontName;
    drawn.append(d);
}

void RecordingDestination::PaintPicture(const ReportPicture& picture, double left, double top,
                                        double width, double height) {
    Drawn d;
    d.kind = Drawn::Picture;
    d.x1 = left;
    d.y1 = top;
    d.x2 = left + width;
    d.y2 = top + height;
    d.picture = picture.number();
    d.pictureEmpty = picture.isEmpty();
    drawn.append(d);
}

// The corners are stored in the order given, so y2 may be less than y1. The colour goes into the
// text field as a name such as "#000000".
void RecordingDestination::Box(double x1, double y1, double x2, double y2, const QColor& color) {
    Drawn d;
    d.kind = Drawn::Box;
    d.text = color.name();
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    drawn.append(d);
}

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program could not be started. qFail marks the
    // test as failed but does not leave it, so the callers get an empty text and go on with no
    // words.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        QTest::qFail(qPrintable(program + QStringLiteral(" failed: ") +
                                QString::fromLocal8Bit(process.readAllStandardError())),
                     __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString unescape(QString text) {
    // The ampersand comes last: "&amp;lt;" stands for the text "&lt;", and replacing it first
    // would turn that into "<".
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

}  // namespace

QList<PdfWord> PdfWords(const QString& pdfFile) {
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">(.*)</word>"));
    QList<PdfWord> words;
    const QString xml =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfFile, QStringLiteral("-")});
    // The dot does not match a line end, so each match stays within one line of the output, which
    // holds one word.
    for (auto match = word.globalMatch(xml); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({unescape(m.captured(5)), QRectF(topLeft, bottomRight)});
    }
    return words;
}

int PdfPages(const QString& pdfFile) {
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdfFile});
    // Unlike run, this does not fail the test itself: -1 is a result that the caller's comparison
    // reports.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return -1;
    }
    const QRegularExpressionMatch m =
        pages.match(QString::fromUtf8(process.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

void UseLetterPdf(QPrinter& printer, const QString& pdfFile) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile);
    // The quarter inch is given as the margins and as the least margins the printer allows, so the
    // area is 8.5 - 0.5 = 8.0 by 11 - 0.5 = 10.5 inches.
    const QMarginsF quarterInch(0.25, 0.25, 0.25, 0.25);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      quarterInch, QPageLayout::Inch, quarterInch));
}

void UsePaperPdf(QPrinter& printer, const QString& pdfFile, QPageSize::PageSizeId paper) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile);
    printer.setPageSize(QPageSize(paper));
    printer.setPageOrientation(QPageLayout::Portrait);
}
