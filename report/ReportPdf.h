#pragma once

#include "report/ReportContent.h"

#include <QPageSize>
#include <QString>

// The one-page report written to a PDF file, as the print preview prints it on the paper
// given. The file appears whole or not at all: an existing file is replaced only once the new
// report is complete. False, with the reason, when it could not be written.
bool WriteReportPdf(const ReportContent& content, const QString& fileName,
                    QPageSize::PageSizeId paper, QString& reason);
