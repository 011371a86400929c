#include "trainers/framework/view/figure_list.h"

#include <QHeaderView>

FigureListModel::FigureListModel(const QStringList &headers, QObject *parent)
    : QAbstractTableModel(parent), m_headers(headers)
{
}

void FigureListModel::fill(int rows, Cell cell)
{
    beginResetModel();
    m_rows = cell ? rows : 0;
    m_cell = std::move(cell);
    endResetModel();
}

int FigureListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int FigureListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant FigureListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_cell || index.row() >= m_rows)
        return {};
    if (role == Qt::TextAlignmentRole && m_numberColumns.contains(index.column()))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole)
        role = Qt::DisplayRole;
    return m_cell(index.row(), index.column(), role);
}

QVariant FigureListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_headers.size())
        return m_headers[section];
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return int((m_numberColumns.contains(section) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}

FigureList::FigureList(const QString &name, const QString &accessibleName, const QStringList &headers,
                       QWidget *parent)
    : QTreeView(parent), m_model(new FigureListModel(headers, this))
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    setProperty("figures", true);
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Every row as tall as the first: the list never measures its thousands of rows.
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(true);
}

QString FigureList::cellText(int row, int column) const
{
    return m_model->data(m_model->index(row, column), Qt::DisplayRole).toString();
}
