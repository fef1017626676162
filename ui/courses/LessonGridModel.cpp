/*
 * Flat table model over a list of LessonExport::Row: column 0 is a computed record number and
 * every later column reads the row cell one index lower. A valid parent yields no rows or columns,
 * as a table needs. Whether a cell can be edited comes from kColumns[column].readOnly, and setData
 * writes only to such cells.
 */
#include "ui/courses/LessonGridModel.h"

using LessonExport::kColumns;

void LessonGridModel::setRows(QList<LessonExport::Row> rows)
{
    // The reset tells attached views to drop every index into the old rows.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int LessonGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LessonGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : LessonExport::kColumnCount;
}

QVariant LessonGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    if (index.column() == 0)
        return QString::number(index.row() + 1);
    // Columns are shifted by one against the cells: column 3 reads cell 2.
    return m_rows[index.row()][size_t(index.column() - 1)];
}

bool LessonGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // A cell in a column marked read-only in kColumns is refused here too, not only by the view.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Every edit is stored as text, whatever type the view's editor held.
    m_rows[index.row()][size_t(index.column() - 1)] = value.toString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags LessonGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return kColumns[index.column()].readOnly ? flags : flags | Qt::ItemIsEditable;
}

QVariant LessonGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < LessonExport::kColumnCount)
        return QString::fromUtf16(kColumns[section].header);
    return QAbstractTableModel::headerData(section, orientation, role);
}
