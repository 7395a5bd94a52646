#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>
#include <functional>

// Rows of text cells addressed by row and column from 0: the data of a
// multi-column list box. Columns can be made editable; a header text per
// column is optional.
class TextTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TextTableModel(int columns, QObject* parent = nullptr);

    // Plain access, as the program's routines use it.
    int rows() const { return static_cast<int>(rows_.size()); }
    int columns() const { return columns_; }
    QString cell(int row, int column) const;         // empty outside the table
    void setCell(int row, int column, const QString& text);  // ignored outside the table
    QStringList row(int row) const;
    void addRow(const QStringList& cells);
    void insertRow(int row, const QStringList& cells);
    void removeRowAt(int row);
    void deleteAllRows();
    void setAllRows(const QVector<QStringList>& rows);
    const QVector<QStringList>& allRows() const { return rows_; }
    // Stable sort of the rows by a "less than" on whole rows.
    void sortRows(const std::function<bool(const QStringList&, const QStringList&)>& less);
    // Moves the row at from so that it ends up at index to.
    void moveRow(int from, int to);
    // Moves the given rows (any order; repeats and rows outside the table are
    // ignored) together, in their order in the table, to stand just before
    // the row at index before (rows() for the end); a moved row as the anchor
    // means the first row after it that is not moved. Returns the new index of
    // the first moved row, -1 when there is none. Views keep their selection
    // and current row on the same rows.
    int moveRowsBefore(const QVector<int>& rows, int before);

    void setEditableColumns(const QVector<int>& cols) { editable_ = cols; }
    void setHeaders(const QStringList& headers);
    void setColumnCount(int columns);

    // QAbstractItemModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

Q_SIGNALS:
    // A cell was edited by the user through the view.
    void cellEdited(int row, int column);

private:
    QStringList normalised(const QStringList& cells) const;
    int columns_;
    QVector<QStringList> rows_;
    QVector<int> editable_;
    QStringList headers_;
};
