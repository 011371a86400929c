#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTreeView>

#include <functional>

// The lists of the statistics: columns of figures in rows of two alternating colours. A list of a
// year's answers holds tens of thousands of rows, so the rows are not items of their own: the list
// asks for the cells it draws, and a new filling is one reset.
class FigureListModel : public QAbstractTableModel
{
public:
    // The cell of a row and column for a role (Qt::DisplayRole, Qt::DecorationRole...).
    using Cell = std::function<QVariant(int row, int column, int role)>;

    explicit FigureListModel(const QStringList &headers, QObject *parent = nullptr);

    // Shows rows rows, their cells given by cell; no rows clears the list.
    void fill(int rows, Cell cell);
    void clear() { fill(0, {}); }
    // Columns of numbers, which stand at the right, under their headers.
    void setNumberColumns(const QList<int> &columns) { m_numberColumns = columns; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_headers;
    QList<int> m_numberColumns;
    int m_rows = 0;
    Cell m_cell;
};

class FigureList : public QTreeView
{
public:
    FigureList(const QString &name, const QString &accessibleName, const QStringList &headers,
               QWidget *parent = nullptr);

    FigureListModel *figures() const { return m_model; }
    // The text of a cell, as the list shows it.
    QString cellText(int row, int column) const;
    int rows() const { return m_model->rowCount(); }

private:
    FigureListModel *m_model;
};
