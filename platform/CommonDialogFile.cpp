#include "platform/CommonDialog.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QTreeView>

namespace {

// The classic flag that asks before an existing file is overwritten.
constexpr long kOverwritePrompt = 0x2;

struct NameFilter {
    QString shown;    // "Lacewright Files (*.lwd)"
    QString pattern;  // "*.lwd"
};

// "Name (*.x)|*.x|All Files (*.*)|*.*|" becomes the list of Qt name filters.
QList<NameFilter> nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    QList<NameFilter> result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts.at(i);
        const QString pattern = parts.at(i + 1);
        if (name.isEmpty() && pattern.isEmpty()) {
            continue;
        }
        if (!name.contains(QLatin1Char('('))) {
            name += QStringLiteral(" (") + pattern + QLatin1Char(')');
        }
#ifndef Q_OS_WIN
        // "*.*" is every file on Windows; here it would hide the files without a dot.
        if (pattern == QLatin1String("*.*")) {
            name.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
            result.append({name, QStringLiteral("*")});
            continue;
        }
#endif
        result.append({name, pattern});
    }
    return result;
}

// The extension a typed name without one gets under a filter: "lwd" for "*.lwd", nothing for
// "*.*" or a list of patterns.
QString suffixOf(const QString& pattern) {
    if (!pattern.startsWith(QStringLiteral("*.")) || pattern.contains(QLatin1Char(';'))) {
        return {};
    }
    const QString suffix = pattern.mid(2);
    if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) ||
        suffix.contains(QLatin1Char('?'))) {
        return {};
    }
    return suffix;
}

bool isPattern(const QString& name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

}  // namespace

bool CommonDialog::runFileDialog(Kind kind) {
    QFileDialog dialog(mOwner, DialogTitle, InitDir);
    const QList<NameFilter> filters = nameFilters(Filter);
    QStringList shown;
    for (const NameFilter& filter : filters) {
        shown << filter.shown;
    }
    dialog.setNameFilters(shown);
    const auto useFilter = [&](const QString& chosen) {
        const qsizetype index = shown.indexOf(chosen);
        dialog.setDefaultSuffix(index >= 0 ? suffixOf(filters.at(index).pattern) : QString());
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, useFilter);
    if (FilterIndex >= 1 && FilterIndex <= shown.size()) {
        dialog.selectNameFilter(shown.at(FilterIndex - 1));
        useFilter(shown.at(FilterIndex - 1));
    }
    if (kind == Kind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The question is asked below, in plain text: the toolkit's own reads the name as markup.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    }
    // A pattern such as "*.lwd" is what the filter already shows; a name or a full path is
    // put in the name box (a full path also opens its folder).
    if (!FileName.isEmpty() && !isPattern(FileName)) {
        const QFileInfo initial(QDir::fromNativeSeparators(FileName));
        if (initial.isAbsolute()) {
            dialog.setDirectory(initial.absolutePath());
        }
        dialog.selectFile(initial.fileName());
    }
    // The size, type and date columns as wide as what they show; the name takes the rest.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
    const QFontMetrics metrics(dialog.font());
    dialog.resize(dialog.sizeHint().expandedTo(
        QSize(metrics.averageCharWidth() * 100, metrics.height() * 26)));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return false;
        }
        const QString chosen = dialog.selectedFiles().constFirst();
        if (kind == Kind::SaveAs && (Flags & kOverwritePrompt) != 0 && QFileInfo::exists(chosen) &&
            !confirmOverwrite(chosen)) {
            continue;
        }
        FileName = QDir::toNativeSeparators(chosen);
        return true;
    }
}

bool CommonDialog::confirmOverwrite(const QString& path) const {
    const QString text = QCoreApplication::translate(
                             "CommonDialog", "%1 already exists.\nDo you want to replace it?")
                             .arg(QFileInfo(path).fileName());
    return MsgBox::Show(text, MsgBox::YesNo | MsgBox::Exclamation | MsgBox::DefaultButton2,
                        DialogTitle) == MsgBox::Yes;
}
