// The measure of a text as a field holds it: code points, lines as an editor
// shows them, UTF-8 bytes; a text brought in pieces measures as the whole.
#include <gtest/gtest.h>
#include "platform/MesureTexte.h"

namespace {
struct Cas {
    const char* nom;
    QString texte;
    qsizetype octets;
    qsizetype lignes;
    qsizetype plusLongue;
};
} // namespace

TEST(MesureTexte, CountsCodePointsLinesAsShownAndUtf8Bytes)
{
    const QString tab = QStringLiteral(" --> ");
    const Cas cas[] = {
        {"vide", QString(), 0, 0, 0},
        {"une ligne sans fin", QStringLiteral("chat"), 4, 1, 4},
        {"une ligne et sa fin", QStringLiteral("chat\n"), 5, 1, 4},
        {"CR LF", QStringLiteral("chat\r\nchien\r\n"), 11, 2, 5},
        {"CR seul", QStringLiteral("a\rbb\r"), 5, 2, 2},
        {"lignes vides", QStringLiteral("\n\n\n"), 3, 3, 0},
        {"fins de ligne des traitements de texte",
         QStringLiteral("a\u2028b\u2029c\vd\fe\u0085f"), 1 + 3 + 1 + 3 + 1 + 1 + 1 + 1 + 1 + 2 + 1, 6, 1},
        {"TAB comme le séparateur", QStringLiteral("chat\tanimal"), 4 + 5 + 6, 1, 15},
        {"accents", QStringLiteral("été"), 5, 1, 3},
        {"hors du plan de base", QStringLiteral("\U0001F600\U0001D160"), 8, 1, 2},
        {"moitié de paire seule", QString(QChar(0xD800)) + QStringLiteral("a") + QChar(0xDC00), 7, 1, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const MesureTexte::Mesure m = MesureTexte::mesurer(c.texte, tab);
        EXPECT_EQ(m.octets, c.octets);
        EXPECT_EQ(m.lignes, c.lignes);
        EXPECT_EQ(m.plusLongueLigne, c.plusLongue);
        // Cut anywhere, even inside a CR LF pair or a surrogate pair, the
        // pieces measure as the whole.
        for (qsizetype i = 0; i <= c.texte.size(); ++i) {
            MesureTexte::Mesureur morceaux(tab);
            morceaux.ajouter(QStringView(c.texte).left(i));
            morceaux.ajouter(QStringView(c.texte).mid(i));
            const MesureTexte::Mesure p = morceaux.mesure();
            EXPECT_EQ(p.octets, m.octets) << i;
            EXPECT_EQ(p.lignes, m.lignes) << i;
            EXPECT_EQ(p.plusLongueLigne, m.plusLongueLigne) << i;
        }
        // The bytes are those of the text in UTF-8, once its line ends are
        // line feeds and its TABs the separator (a half of a pair alone has
        // no UTF-8 form: it counts as the replacement character).
        if (c.texte.contains(QChar(0xD800)))
            continue;
        QString tel = c.texte;
        tel.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        tel.replace(QLatin1Char('\t'), tab);
        EXPECT_EQ(m.octets, tel.toUtf8().size());
    }
}
