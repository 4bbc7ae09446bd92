#include "platform/CommonDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace {

// "Name (*.x)|*.x|All Files (*.*)|*.*|" becomes the list of Qt name filters.
QStringList nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts.at(i);
        const QString pattern = parts.at(i + 1);
        if (name.isEmpty() && pattern.isEmpty()) {
            continue;
        }
        if (!name.contains(QLatin1Char('('))) {
            name += QStringLiteral(" (") + pattern + QLatin1Char(')');
        }
        result << name;
    }
    return result;
}

}  // namespace

bool CommonDialog::runFileDialog(Kind kind) {
    QFileDialog dialog(mOwner, DialogTitle, InitDir);
    const QStringList filters = nameFilters(Filter);
    dialog.setNameFilters(filters);
    if (FilterIndex >= 1 && FilterIndex <= filters.size()) {
        dialog.selectNameFilter(filters.at(FilterIndex - 1));
    }
    if (kind == Kind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (!FileName.isEmpty()) {
        dialog.selectFile(FileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    FileName = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    return true;
}
