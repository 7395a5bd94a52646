/*
 * Keeps a table of text cells and tells the attached views about its changes. Rows enter through
 * normalised, which fits them to columns_ cells, so the other methods can index a cell once row
 * and column are in range. Changes to the set or order of rows stand between Qt's begin and end
 * calls or its layout signals. The plain methods serve the program and the overrides serve the
 * view, both on the same rows_.
 */
#include "platform/TextTableModel.h"
#include <algorithm>

TextTableModel::TextTableModel(int columns, QObject* parent) : QAbstractTableModel(parent), columns_(columns) {}

// Cuts extra cells and fills missing ones with empty text: with three columns, "a, b" gets an
// empty third cell.
QStringList TextTableModel::normalised(const QStringList& cells) const
{
    QStringList r = cells.mid(0, columns_);
    while (r.size() < columns_)
        r << QString();
    return r;
}

QString TextTableModel::cell(int row, int column) const
{
    if (row < 0 || row >= rows() || column < 0 || column >= columns_)
        return {};
    return rows_[row][column];
}

void TextTableModel::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rows() || column < 0 || column >= columns_)
        return;
    rows_[row][column] = text;
    Q_EMIT dataChanged(index(row, column), index(row, column));
}

QStringList TextTableModel::row(int r) const
{
    if (r < 0 || r >= rows())
        return normalised({});
    return rows_[r];
}

void TextTableModel::addRow(const QStringList& cells) { insertRow(rows(), cells); }

void TextTableModel::insertRow(int r, const QStringList& cells)
{
    // Positions outside the table are pulled in: with 4 rows, -3 inserts at the top and 99
    // appends.
    r = std::clamp(r, 0, rows());
    beginInsertRows(QModelIndex(), r, r);
    rows_.insert(r, normalised(cells));
    endInsertRows();
}

void TextTableModel::removeRowAt(int r)
{
    if (r < 0 || r >= rows())
        return;
    beginRemoveRows(QModelIndex(), r, r);
    rows_.removeAt(r);
    endRemoveRows();
}

void TextTableModel::deleteAllRows()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void TextTableModel::setAllRows(const QVector<QStringList>& newRows)
{
    beginResetModel();
    rows_.clear();
    rows_.reserve(newRows.size());
    for (const auto& r : newRows)
        rows_.push_back(normalised(r));
    endResetModel();
}

void TextTableModel::sortRows(const std::function<bool(const QStringList&, const QStringList&)>& less)
{
    Q_EMIT layoutAboutToBeChanged();
    std::stable_sort(rows_.begin(), rows_.end(), less);
    Q_EMIT layoutChanged();
}

void TextTableModel::moveRow(int from, int to)
{
    if (from < 0 || from >= rows() || to < 0 || to >= rows() || from == to)
        return;
    // Qt's destination index counts positions before the move.
    int dest = to > from ? to + 1 : to;
    // Row 1 going to 3 gives dest 4, row 3 going to 1 gives dest 1; rows_.move takes the final
    // index instead.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), dest);
    rows_.move(from, to);
    endMoveRows();
}

// Works out the whole new order first, then applies it in one layout change. With five rows,
// moving 3 and 0 before 2 gives the order 1, 0, 3, 2, 4 and returns 1.
int TextTableModel::moveRowsBefore(const QVector<int>& which, int before)
{
    const int n = rows();
    QVector<char> moved(n, 0);
    QVector<int> block;
    for (int r : which)
        if (r >= 0 && r < n && !moved[r]) {
            moved[r] = 1;
            block << r;
        }
    if (block.isEmpty())
        return -1;
    std::sort(block.begin(), block.end());
    before = std::clamp(before, 0, n);

    // The new order, as old row numbers.
    QVector<int> order;
    order.reserve(n);
    for (int r = 0; r < before; ++r)
        if (!moved[r])
            order << r;
    const int first = static_cast<int>(order.size());
    order += block;
    for (int r = before; r < n; ++r)
        if (!moved[r])
            order << r;
    bool same = true;
    for (int i = 0; i < n && same; ++i)
        same = order[i] == i;
    // Rows already in place: no signal is sent.
    if (same)
        return first;

    // Sent before the persistent indexes are read, since views may store theirs in answer to this
    // signal.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QVector<int> newRow(n);
    QVector<QStringList> reordered;
    reordered.reserve(n);
    for (int i = 0; i < n; ++i) {
        // order goes from new row to old, newRow from old to new, which the indexes need: in the
        // example, old row 3 is now row 2. Each old row occurs once in order, so its cells can be
        // moved out instead of copied.
        newRow[order[i]] = i;
        reordered.push_back(std::move(rows_[order[i]]));
    }
    rows_ = std::move(reordered);
    const QModelIndexList oldIndexes = persistentIndexList();
    QModelIndexList newIndexes;
    newIndexes.reserve(oldIndexes.size());
    for (const QModelIndex& i : oldIndexes)
        newIndexes << index(newRow[i.row()], i.column());
    changePersistentIndexList(oldIndexes, newIndexes);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return first;
}

void TextTableModel::setHeaders(const QStringList& headers)
{
    headers_ = headers;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void TextTableModel::setColumnCount(int columns)
{
    // Cells cut by a smaller count are lost: going from 3 columns to 2 and back leaves the third
    // empty. Headers and editable columns stay as set.
    beginResetModel();
    columns_ = columns;
    for (auto& r : rows_)
        r = normalised(r);
    endResetModel();
}

int TextTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows(); }
int TextTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant TextTableModel::data(const QModelIndex& idx, int role) const
{
    if (!idx.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cell(idx.row(), idx.column());
}

bool TextTableModel::setData(const QModelIndex& idx, const QVariant& value, int role)
{
    if (!idx.isValid() || role != Qt::EditRole)
        return false;
    // setCell refreshes the views; cellEdited is sent only from here, so a program's own call to
    // setCell does not pass for a user's edit.
    setCell(idx.row(), idx.column(), value.toString());
    Q_EMIT cellEdited(idx.row(), idx.column());
    return true;
}

Qt::ItemFlags TextTableModel::flags(const QModelIndex& idx) const
{
    // Only the space outside the cells accepts drops, so a dragged row lands between rows and not
    // on a cell.
    if (!idx.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (editable_.contains(idx.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers_.size())
        return headers_[section];
    // A column without a header text gets Qt's default, its number counted from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool TextTableModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                              const QModelIndex& destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1)
        return false;
    if (sourceRow < 0 || sourceRow >= rows() || destinationChild < 0 || destinationChild > rows())
        return false;
    // Both positions mean the row's present place, a move that beginMoveRows refuses.
    if (destinationChild == sourceRow || destinationChild == sourceRow + 1)
        return false;
    if (!beginMoveRows(QModelIndex(), sourceRow, sourceRow, QModelIndex(), destinationChild))
        return false;
    // The destination counts rows before the move: row 2 sent to 5 ends at index 4 once it is
    // taken out.
    int to = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    rows_.move(sourceRow, to);
    endMoveRows();
    return true;
}
