/*
 * Shows and exports two parallel lists, names and reasons, paired by position. The table and the
 * export both take their row count from the longer list and read entries with
 * QStringList::value(), which gives an empty string past the end, so neither indexes out of range.
 * No state is kept between calls; the caller passes both lists each time.
 */
#include "loading/mvnamereasontable.h"

#include "framework/joplaintext.h"

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTextStream>

namespace {

constexpr int kNameColumnWidth = 200;

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(JoPlainText::toolTip(text));
    return item;
}

} // namespace

namespace MvNameReasonTable {

int rowCount(const QStringList& names, const QStringList& reasons)
{
    // Three names and one reason give 3 rows, the last two with an empty reason.
    return int(qMax(names.size(), reasons.size()));
}

void fill(QTableWidget* table, const QStringList& names, const QStringList& reasons)
{
    const int rows = rowCount(names, reasons);
    // Deletes the old cells but keeps the header labels, which clear() would remove.
    table->clearContents();
    table->setColumnCount(2);
    table->setRowCount(rows);
    table->setColumnWidth(0, kNameColumnWidth);
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < rows; ++row) {
        table->setItem(row, 0, cell(names.value(row)));
        table->setItem(row, 1, cell(reasons.value(row)));
    }
}

void exportText(QWidget* parent, const QString& title, const QString& proposedFile,
                const QStringList& names, const QStringList& reasons)
{
    const QString path = QFileDialog::getSaveFileName(parent, title, proposedFile);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream out(&file);
    const int rows = rowCount(names, reasons);
    for (int row = 0; row < rows; ++row)
        out << names.value(row) << '\t' << reasons.value(row) << '\n';
}

} // namespace MvNameReasonTable
