#pragma once

#include "courses/LessonExport.h"

#include <QAbstractTableModel>
#include <QList>

// The rows of the export grid: the record number, then the nine exported cells of each lesson.
// The columns not marked read-only can be edited; edits change only what is exported.
class LessonGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit LessonGridModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    void setRows(QList<LessonExport::Row> rows);
    const QList<LessonExport::Row> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<LessonExport::Row> m_rows;
};
