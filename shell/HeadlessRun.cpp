#include "shell/HeadlessRun.h"

#include "calc/WheelAnalysis.h"
#include "document/BuildFigures.h"
#include "document/frmLacewright.h"
#include "files/WheelFileReader.h"
#include "files/WheelReaderCore.h"
#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"
#include "report/ReportContent.h"
#include "report/ReportPdf.h"
#include "shell/ResultsOutput.h"
#include "shell/WindowSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace HeadlessRun {
namespace {

const QString kProgram = QStringLiteral("lacewright: ");

// Every message box of the run is answered without a window: its text is kept for the error
// stream, and a run-time error is ignored so that the step in hand ends at once.
class CaughtMessages {
public:
    CaughtMessages() {
        MsgBox::setResponder([this](const QString& text, int style, const QString&) {
            mTexts << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            return MsgBox::UnattendedAnswer(style);
        });
    }
    ~CaughtMessages() { MsgBox::setResponder({}); }
    CaughtMessages(const CaughtMessages&) = delete;
    CaughtMessages& operator=(const CaughtMessages&) = delete;

    QStringList take() { return std::exchange(mTexts, {}); }

private:
    QStringList mTexts;
};

// The off-screen platform warns that it cannot do what only a window on screen needs (size
// hints, raising); those warnings say nothing about the wheel and are dropped.
QtMessageHandler gPreviousHandler = nullptr;

void dropOffscreenLimits(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    gPreviousHandler(type, context, text);
}

class Runner {
public:
    Runner(const CommandLine::Request& request, std::FILE* output, std::FILE* errors)
        : mRequest(request), mOutput(output), mErrors(errors) {}

    int run() {
        const short decimals = mRequest.decimals ? *mRequest.decimals : windowDecimals();
        bool allDone = true;
        for (const QString& wheel : mRequest.wheels) {
            allDone = guardedRunWheel(wheel, decimals) && allDone;
        }
        return allDone ? 0 : 1;
    }

private:
    // The decimal places the window starts with; the settings are only read.
    short windowDecimals() {
        short decimals = 1;
        try {
            decimals = WindowSettings::ToShort(
                WindowSettings::Read(WindowSettings::kDecimalPlaces, QStringLiteral("1")));
        } catch (const RuntimeError&) {
            // A stored value that is no number leaves the window's own default.
        }
        (void)mMessages.take();
        return decimals;
    }

    void report(const QString& wheel, const QString& message) {
        std::fputs(
            qPrintable(kProgram + wheel + QStringLiteral(": ") + message + QLatin1Char('\n')),
            mErrors);
    }

    bool reportMessages(const QString& wheel) {
        const QStringList messages = mMessages.take();
        for (const QString& message : messages) {
            report(wheel, message);
        }
        return messages.isEmpty();
    }

    // The wheel read by the reader core, then put into a window that is never shown on screen
    // and recalculated as the start-up does; none when the reader refused it or a step failed.
    std::unique_ptr<frmLacewright> open(const QString& wheel, short decimals) {
        if (!QFileInfo(wheel).isFile()) {
            report(wheel, QStringLiteral("no such wheel file"));
            return nullptr;
        }
        const WheelReader::Reading reading = WheelReader::ReadFile(wheel);
        if (reading.outcome != WheelReader::Outcome::Accepted) {
            for (const int code : reading.errors) {
                report(wheel, ImportErrorText(code));
            }
            if (reading.errors.isEmpty()) {
                report(wheel, RefusedFileText());
            }
            return nullptr;
        }
        auto form = std::make_unique<frmLacewright>();
        form->setAttribute(Qt::WA_DontShowOnScreen);
        form->calculator().SpokeHoleDiameter(calc::kSpokeHoleDiameter);
        form->calculator().ModulasOfElasticity(calc::kModulusOfElasticity);
        form->setPDecimals(decimals);
        const bool accepted = WheelFileReader(*form).apply(reading);
        if (!reportMessages(wheel) || !accepted) {
            return nullptr;
        }
        form->setFilename(QFileInfo(wheel).absoluteFilePath());
        form->show();
        form->subCalculate();
        if (!reportMessages(wheel)) {
            return nullptr;
        }
        return form;
    }

    // A run-time error outside the window's own traps ends this wheel, not the run.
    bool guardedRunWheel(const QString& wheel, short decimals) {
        try {
            return runWheel(wheel, decimals);
        } catch (const RuntimeError& error) {
            (void)reportMessages(wheel);
            report(wheel, error.description());
            return false;
        }
    }

    bool runWheel(const QString& wheel, short decimals) {
        const QString target = mRequest.pdf.isEmpty() ? QString() : pdfTarget(wheel);
        if (!mRequest.pdf.isEmpty() && target.isEmpty()) {
            return false;
        }
        const std::unique_ptr<frmLacewright> form = open(wheel, decimals);
        if (!form) {
            return false;
        }
        if (mRequest.results) {
            std::optional<calc::WheelFigures> figures;
            if (!form->statusIsError()) {
                figures =
                    BuildFigures::FiguresOf(form->document(), form->pRim(), mRequest.rimOffset);
            }
            const ResultsOutput::Wheel results{*form, figures, mRequest.rimOffset};
            const QByteArray text = mRequest.json ? ResultsOutput::Json(results, mRequest.decimals)
                                                  : ResultsOutput::Text(results).toUtf8() + '\n';
            std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), mOutput);
            std::fflush(mOutput);
        }
        if (!target.isEmpty()) {
            QString reason;
            const bool written =
                WriteReportPdf(ReportContentOf(*form), target, mRequest.paper, reason);
            if (!reportMessages(wheel) || !written) {
                report(target, reason.isEmpty() ? QStringLiteral("not written") : reason);
                return false;
            }
        }
        return true;
    }

    // Where the wheel's report goes: the file named, or a file named after the wheel in the
    // folder named. Empty, with the reason given, when it would overwrite a wheel file or
    // another wheel's report of this run.
    QString pdfTarget(const QString& wheel) {
        const QFileInfo named(mRequest.pdf);
        QString target = mRequest.pdf;
        if (named.isDir()) {
            target = QDir(mRequest.pdf)
                         .filePath(QFileInfo(wheel).completeBaseName() + QStringLiteral(".pdf"));
        } else if (mRequest.wheels.size() > 1) {
            report(wheel, QStringLiteral("several wheel files need a folder for --pdf"));
            return {};
        }
        const QString absolute = QFileInfo(target).absoluteFilePath();
        for (const QString& other : mRequest.wheels) {
            if (QFileInfo(other).absoluteFilePath() == absolute ||
                (QFileInfo::exists(absolute) &&
                 QFileInfo(other).canonicalFilePath() == QFileInfo(absolute).canonicalFilePath())) {
                report(wheel,
                       QStringLiteral("the report would overwrite the wheel file %1").arg(other));
                return {};
            }
        }
        if (mTargets.contains(absolute)) {
            report(wheel, QStringLiteral("the report would overwrite another wheel's report, %1")
                              .arg(target));
            return {};
        }
        mTargets.insert(absolute);
        return target;
    }

    const CommandLine::Request& mRequest;
    std::FILE* mOutput;
    std::FILE* mErrors;
    CaughtMessages mMessages;
    QSet<QString> mTargets;
};

}  // namespace

int Run(const CommandLine::Request& request, std::FILE* output, std::FILE* errors) {
    gPreviousHandler = qInstallMessageHandler(dropOffscreenLimits);
    const int exitCode = Runner(request, output, errors).run();
    qInstallMessageHandler(gPreviousHandler);
    return exitCode;
}

}  // namespace HeadlessRun
