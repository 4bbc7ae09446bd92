// Opening a wheel file into the shown main window (read, parse, set every input, the
// recalculations that follow) and saving it, as File > Open and File > Save do them.
#include "document/frmLacewright.h"
#include "files/FileCommands.h"
#include "files/WheelReaderCore.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/SystemServices.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Two typical wheels that differ in every input, so that each opening changes them all.
const QByteArray kFront =
    "\"Lacewright 96.05.31\", \"Front wheel, 32h, 3x\", 38.00, 38.00, 17.50, 17.50, 100.00, "
    "595.00, 597.00, 100.00, 100.00, 2, 2, 2, 2, -1, 0\r\n";
const QByteArray kRear =
    "\"Lacewright 96.05.31\", \"Rear wheel\", 44.00, 45.00, 19.50, 35.00, 130.00, 8.00, 1884.00, "
    "100.00, 110.00, 3, 1, 3, 2, 0, -1\r\n";

struct Bench {
    QTemporaryDir folder;
    frmLacewright form;
    QString paths[2];
    int next = 0;

    Bench() {
        SystemServices::setProgramFolder(folder.path());
        MsgBox::setResponder([](const QString& text, int, const QString&) -> int {
            std::fprintf(stderr, "unexpected message box: %s\n", qPrintable(text));
            std::abort();
        });
        paths[0] = folder.filePath(QStringLiteral("front.lwd"));
        paths[1] = folder.filePath(QStringLiteral("rear.lwd"));
        for (int i = 0; i < 2; ++i) {
            QFile file(paths[i]);
            if (!file.open(QIODevice::WriteOnly) || file.write(i == 0 ? kFront : kRear) < 0) {
                std::abort();
            }
        }
        form.calculator().SpokeHoleDiameter(calc::kSpokeHoleDiameter);
        form.calculator().ModulasOfElasticity(calc::kModulusOfElasticity);
        form.setPDecimals(2);
        InstallFileCommands(form, {});
        CommonDialog::setHook([this](CommonDialog& dialog, CommonDialog::Kind) {
            dialog.FileName = paths[next];
            return true;
        });
        form.mnuFILE_Click(FileItem::New);
        form.show();
        QApplication::processEvents();
    }

    // File > Open of the other wheel.
    void openNext() {
        next = 1 - next;
        form.setChanged(false);
        form.mnuFILE_Click(FileItem::Open);
        if (form.filename() != paths[next] || form.statusIsError()) {
            std::fprintf(stderr, "not opened: %s\n", qPrintable(form.statusText()));
            std::abort();
        }
    }
};

Bench& bench() {
    static Bench instance;
    return instance;
}

void OpenIntoWindow(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state) {
        b.openNext();
    }
}
BENCHMARK(OpenIntoWindow)->UseRealTime()->Unit(benchmark::kMicrosecond);

void SaveFromWindow(benchmark::State& state) {
    Bench& b = bench();
    b.openNext();
    for (auto _ : state) {
        b.form.setChanged(true);
        b.form.mnuFILE_Click(FileItem::Save);
        if (b.form.changed()) {
            std::abort();
        }
    }
}
BENCHMARK(SaveFromWindow)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The reader's share alone: read the file and gather its record, no window.
void ReadRecordOnly(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state) {
        if (WheelReader::ReadFile(b.paths[0]).outcome != WheelReader::Outcome::Accepted) {
            std::abort();
        }
    }
}
BENCHMARK(ReadRecordOnly)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
