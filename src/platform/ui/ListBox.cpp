/*
 * A row-based list on top of QTreeView, fed by a TextTableModel. setTable() attaches the model,
 * after which selection changes and double clicks are re-emitted as change() and cellAction(); the
 * index-based accessors read and write the view's selection model, so no separate selection is
 * kept. Column widths are kept as a text and applied again when the table, the text or the view's
 * size changes. A drop reorders the rows through the model itself.
 */
#include "platform/ui/ListBox.h"
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>

ListBox::ListBox(QWidget* parent) : QTreeView(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
        Q_EMIT cellAction(i.row(), i.column());
    });
}

void ListBox::setTable(TextTableModel* model)
{
    table_ = model;
    setModel(model);
    // setModel() gives the view a new selection model, so this connection has to come after it and
    // be made again for each table.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { Q_EMIT change(); });
    applyWidths();
}

void ListBox::setColumnWidths(const QString& widths)
{
    widths_ = widths;
    applyWidths();
}

void ListBox::applyWidths()
{
    if (!table_)
        return;
    // Empty entries are dropped and hold no column's place: "50,,80" sets columns 0 and 1.
    const QStringList parts = widths_.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Percentages are shares of the viewport, or of the widget while the viewport has no width
    // yet. At 400 pixels, "50%,0,80" gives 200, a hidden column and 80; further columns are
    // hidden, whereas an empty text leaves every column shown.
    const int total = viewport()->width() > 0 ? viewport()->width() : width();
    for (int c = 0; c < table_->columns(); ++c) {
        if (c >= parts.size()) {
            setColumnHidden(c, parts.size() > 0);
            continue;
        }
        QString p = parts[c].trimmed();
        int w;
        if (p.endsWith(QLatin1Char('%')))
            w = static_cast<int>(total * p.chopped(1).toDouble() / 100.0);
        else
            w = p.toInt();
        setColumnHidden(c, w <= 0);
        if (w > 0)
            setColumnWidth(c, w);
    }
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    applyWidths();
}

void ListBox::setMultipleSelection(bool multiple)
{
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void ListBox::setDragReorder(bool enabled)
{
    setDragEnabled(enabled);
    setAcceptDrops(enabled);
    setDropIndicatorShown(enabled);
    setDragDropMode(enabled ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

void ListBox::setHeadingsVisible(bool visible) { setHeaderHidden(!visible); }

int ListBox::listCount() const { return table_ ? table_->rows() : 0; }

QVector<int> ListBox::selectedRows() const
{
    QVector<int> rows;
    if (!selectionModel())
        return rows;
    // Read from the selection's ranges: cheap even with thousands of rows selected.
    for (const QItemSelectionRange& r : selectionModel()->selection())
        for (int row = r.top(); row <= r.bottom(); ++row)
            rows << row;
    // Ranges need not come in row order and may share rows, so sort and drop repeats; listIndex()
    // and dropEvent() count on the first entry being the topmost.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int ListBox::listIndex() const
{
    QVector<int> rows = selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

void ListBox::setListIndex(int row)
{
    if (!selectionModel())
        return;
    if (row < 0 || row >= listCount()) {
        selectionModel()->clearSelection();
        return;
    }
    selectionModel()->select(model()->index(row, 0),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the current row along without touching the selection just made.
    selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::NoUpdate);
}

bool ListBox::selected(int row) const
{
    return selectionModel() && row >= 0 && row < listCount() && selectionModel()->isRowSelected(row, QModelIndex());
}

void ListBox::setSelected(int row, bool on)
{
    if (!selectionModel() || row < 0 || row >= listCount())
        return;
    selectionModel()->select(model()->index(row, 0),
                             (on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows);
}

void ListBox::dropEvent(QDropEvent* event)
{
    // Internal move of the selected rows, done on the model so that each row
    // keeps all its cells: they go together, in their order, to the row under
    // the pointer (before it when dragged upward, after it when dragged
    // downward, or as the drop indicator shows), to the end below the last
    // row. Dropped on one of the selected rows, nothing moves.
    const QVector<int> rows = selectedRows();
    if (rows.isEmpty() || !table_ || dragDropMode() != QAbstractItemView::InternalMove) {
        event->ignore();
        return;
    }
    // QAbstractItemView removes the source rows itself after a drag that ends as a move; reporting
    // IgnoreAction prevents this, since the model moves them below.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    const QModelIndex target = indexAt(event->position().toPoint());
    int before = listCount();
    if (target.isValid()) {
        const int t = target.row();
        if (selected(t))
            return;
        const DropIndicatorPosition p = showDropIndicator() ? dropIndicatorPosition() : OnItem;
        // Unless the indicator points above or below the row, the direction decides: rows 2 and 3
        // dropped on row 6 give before = 7, on row 0 they give 0. The number counts rows as they
        // stand before the move.
        const bool after = p == BelowItem || (p != AboveItem && t > rows.first());
        before = after ? t + 1 : t;
    }
    const int to = table_->moveRowsBefore(rows, before);
    if (to < 0)
        return;
    selectionModel()->setCurrentIndex(model()->index(to, 0), QItemSelectionModel::NoUpdate);
}
