#pragma once
#include <QTreeView>
#include <QVector>
#include "platform/TextTableModel.h"

// Multi-column list box over a TextTableModel: rows selected one or several
// at a time, optional reordering by dragging (every selected row moves),
// column widths from a string of percentages and pixel widths ("30%,0%,120"
// — "0%" or "0" hides a column).
class ListBox : public QTreeView {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    void setTable(TextTableModel* model);
    TextTableModel* table() const { return table_; }

    void setColumnWidths(const QString& widths);
    void setMultipleSelection(bool multiple);
    void setDragReorder(bool enabled);
    void setHeadingsVisible(bool visible);

    int listCount() const;
    // First selected row, -1 when none.
    int listIndex() const;
    void setListIndex(int row);     // selects only that row (-1 clears)
    bool selected(int row) const;
    void setSelected(int row, bool on);
    QVector<int> selectedRows() const;  // ascending
    int selCount() const { return static_cast<int>(selectedRows().size()); }
    QString cell(int row, int column) const { return table_ ? table_->cell(row, column) : QString(); }

Q_SIGNALS:
    // The selection changed (by the user or by code).
    void change();
    // The user double-clicked or pressed Return on a cell.
    void cellAction(int row, int column);

protected:
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyWidths();
    TextTableModel* table_ = nullptr;
    QString widths_;
};
