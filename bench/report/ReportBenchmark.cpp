// The report's drawing costs: the whole page onto the paper image and into a PDF, one Zoom of
// the preview (a scaled copy of the paper image), and one scroll step (a move, no drawing).

#include "platform/VersionText.h"
#include "report/PictureSurface.h"
#include "report/PrinterDestination.h"
#include "report/ReportContent.h"
#include "report/ReportOutput.h"
#include "report/frmPRINTFORM.h"
#include "resources/Pictures.h"
#include "tests/support/WorkedExample.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

ReportContent WorkedExample() {
    ReportContent c;
    c.windowIcon = Pictures::WindowIcon();
    c.legalNotice = modUtility::LegalCopyright();
    c.input[Input::Description] = WorkedExample::LongDescription;
    for (const Input input : kNumericInputs) {
        c.input[input] = WorkedExample::InputText(input);
    }
    c.list[List::SpokeCount] = QStringLiteral("32 spokes");
    c.list[List::SpokeDiameter] = QStringLiteral("1.80 mm DB 14/15/14 gauge");
    c.list[List::LacingPatternLeft] = QStringLiteral("3 cross");
    c.list[List::LacingPatternRight] = QStringLiteral("3 cross");
    c.rimMeasurement1Caption = QStringLiteral("1st measurement:");
    c.rimMeasurement2Caption = QStringLiteral("2nd measurement:");
    for (const Result result : kAllResults) {
        c.result[result] = WorkedExample::ResultText(result);
    }
    c.statusText = QStringLiteral("No Errors in calculations");
    c.filename = QStringLiteral("/home/mechanic/wheels/touring-rear.lwd");
    return c;
}

void LetterPdf(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::Letter));
}

// The page drawn into the preview's paper image (200 pixels per inch, as the preview keeps it).
void DrawOnPaper(benchmark::State& state) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    LetterPdf(printer, dir.filePath(QStringLiteral("unused.pdf")));
    const ReportContent content = WorkedExample();
    PictureSurface paper;
    paper.setImageDotsPerInch(200);
    for (auto _ : state) {
        ReportOutput::DrawOutput(paper, content, printer);
        benchmark::DoNotOptimize(paper.Picture().constBits());
    }
}
BENCHMARK(DrawOnPaper)->Unit(benchmark::kMillisecond);

// The page printed as one PDF document; the file's size in kilobytes as a counter.
void DrawIntoPdf(benchmark::State& state) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    LetterPdf(printer, file);
    const ReportContent content = WorkedExample();
    for (auto _ : state) {
        PrinterDestination destination(printer);
        ReportOutput::DrawOutput(destination, content, printer);
        benchmark::DoNotOptimize(destination.documentsEnded());
    }
    state.counters["pdf_kB"] = static_cast<double>(QFileInfo(file).size()) / 1024.0;
}
BENCHMARK(DrawIntoPdf)->Unit(benchmark::kMillisecond);

struct OpenPreview {
    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    ReportContent content = WorkedExample();
    frmPRINTFORM form{[this] { return content; }, printer};

    explicit OpenPreview(bool pageWidth) {
        LetterPdf(printer, dir.filePath(QStringLiteral("unused.pdf")));
        form.Form_Load();
        form.setWindowState(Qt::WindowNoState);
        form.resize(1280, 1000);
        form.show();
        QApplication::processEvents();
        if (pageWidth) {
            form.cmdBUTTON(PreviewButton::ZoomIn)->click();
        }
    }
};

// One Zoom: the page laid out and the paper image copied into it, scaled. Argument 1 is the
// page-width view, 0 the whole page.
void Zoom(benchmark::State& state) {
    OpenPreview preview(state.range(0) == 1);
    for (auto _ : state) {
        preview.form.Zoom();
    }
}
BENCHMARK(Zoom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One scroll step in the page-width view: the page moves and the panel repaints.
void Scroll(benchmark::State& state) {
    OpenPreview preview(true);
    QScrollBar* bar = preview.form.vsbPREVIEW();
    int value = 0;
    for (auto _ : state) {
        value = value == 0 ? bar->maximum() / 2 : 0;
        bar->setValue(value);
    }
}
BENCHMARK(Scroll)->Unit(benchmark::kMicrosecond);

}  // namespace
