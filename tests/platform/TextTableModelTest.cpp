// Moving several rows of a table at once, as a drag of a selection does.
#include <gtest/gtest.h>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include "platform/TextTableModel.h"

namespace {
// One row per letter: the letter, then the letter in capitals.
void remplir(TextTableModel& t, const QString& lettres)
{
    for (QChar c : lettres)
        t.addRow({QString(c), QString(c).toUpper()});
}
QString ordre(const TextTableModel& t)
{
    QString s;
    for (int r = 0; r < t.rows(); ++r) {
        s += t.cell(r, 0);
        EXPECT_EQ(t.cell(r, 1), t.cell(r, 0).toUpper()) << "row " << r << " lost its cells";
    }
    return s;
}
} // namespace

TEST(TextTableModel, MoveRowsBeforeKeepsTheirOrder)
{
    const struct {
        QVector<int> lignes;
        int avant;
        const char* attendu;
        int premiere;
    } cas[] = {
        {{2, 5}, 0, "cfabdegh", 0},
        {{5, 2}, 0, "cfabdegh", 0},          // any order given: table order kept
        {{2, 5}, 6, "abdecfgh", 4},          // down, before "g"
        {{2, 5}, 8, "abdeghcf", 6},          // to the end
        {{2, 5}, 99, "abdeghcf", 6},         // past the end: the end
        {{2, 5}, -4, "cfabdegh", 0},
        {{0, 3, 7}, 5, "bceadhfg", 3},       // before "f"
        {{2, 3}, 3, "abcdefgh", 2},          // anchored on a moved row: no change
        {{1, 1, 9, -1}, 0, "bacdefgh", 0},   // repeats and rows outside ignored
        {{}, 3, "abcdefgh", -1},
        {{0, 1, 2, 3, 4, 5, 6, 7}, 4, "abcdefgh", 0},
    };
    for (const auto& c : cas) {
        TextTableModel t(2);
        remplir(t, QStringLiteral("abcdefgh"));
        EXPECT_EQ(t.moveRowsBefore(c.lignes, c.avant), c.premiere) << c.attendu;
        EXPECT_EQ(ordre(t), QString::fromLatin1(c.attendu));
    }
}

TEST(TextTableModel, SelectionFollowsTheMovedRows)
{
    TextTableModel t(2);
    remplir(t, QStringLiteral("abcdefgh"));
    QItemSelectionModel selection(&t);
    selection.select(t.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection.select(t.index(5, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QPersistentModelIndex h(t.index(7, 1));
    t.moveRowsBefore({2, 5}, 0);
    EXPECT_TRUE(selection.isRowSelected(0, {}));
    EXPECT_TRUE(selection.isRowSelected(1, {}));
    EXPECT_EQ(selection.selectedRows().size(), 2);
    EXPECT_EQ(h.row(), 7);
    EXPECT_EQ(h.data().toString(), QStringLiteral("H"));
}

TEST(TextTableModel, ModelMovesARunOfRows)
{
    // A run of `nombre` rows from `source` goes before the row `destination`.
    const struct {
        int source, nombre, destination;
        int premiere;
        const char* attendu;
    } cas[] = {
        {4, 1, 0, 0, "eabcdfgh"},
        {1, 3, 8, 5, "aefghbcd"},
        {5, 2, 1, 1, "afgbcdeh"},
        {1, 3, 2, 1, "abcdefgh"},    // inside the run itself
        {1, 3, 4, 1, "abcdefgh"},    // just after it: no move
        {6, 3, 0, 0, "ghabcdef"},    // past the end: the rows that exist
        {0, 0, 3, -1, "abcdefgh"},
    };
    for (const auto& c : cas) {
        TextTableModel t(2);
        remplir(t, QStringLiteral("abcdefgh"));
        QVector<int> lignes;
        for (int i = 0; i < c.nombre; ++i)
            lignes << c.source + i;
        EXPECT_EQ(t.moveRowsBefore(lignes, c.destination), c.premiere) << c.attendu;
        EXPECT_EQ(ordre(t), QString::fromLatin1(c.attendu));
    }
}
