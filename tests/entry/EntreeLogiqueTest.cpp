#include <gtest/gtest.h>
#include <QElapsedTimer>
#include "entry/EntreeLogique.h"
#include "entry/EntreeLogiqueTable.h"
#include "platform/Random.h"
#include "platform/TextTableModel.h"

using namespace EntreeLogique;

namespace {
QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// A 9-column table filled with the given rows.
struct Table : TextTableModel {
    explicit Table(const QVector<QStringList>& lignes) : TextTableModel(9) { setAllRows(lignes); }
};
QStringList colonne(const TextTableModel& t, int c)
{
    QStringList r;
    for (int i = 0; i < t.rows(); ++i)
        r << t.cell(i, c);
    return r;
}
}  // namespace

TEST(EntreeLogique, SeparatorPositionAndSwapOffer)
{
    struct Cas {
        const char* texte;
        int position;
        bool offert;
    } cas[] = {
        {"", 0, false},
        {"chat", 0, false},
        {" --> ", 1, false},
        {"ab --> x", 3, false},
        {"ab --> x\nabcdef --> y", 3, false},  // only the first separator counts
        {"abc --> x", 4, true},
        {"chat-->animal", 0, false},
        {"\xF0\x9F\x98\x80" "ab --> x", 4, true},  // a character outside the BMP counts once
    };
    for (const auto& c : cas) {
        EXPECT_EQ(positionSeparateur(S(c.texte)), c.position) << c.texte;
        EXPECT_EQ(echangeOffert(S(c.texte)), c.offert) << c.texte;
    }
}

TEST(EntreeLogique, LineCountsAndLabels)
{
    EXPECT_EQ(lignesDuChamp(QString()), 1);
    EXPECT_EQ(lignesDuChamp(S("une ligne assez longue")), 1);
    EXPECT_EQ(lignesDuChamp(S("a\nb")), 2);
    EXPECT_EQ(lignesDuChamp(S("a\nb\n")), 3);
    EXPECT_EQ(etiquetteLignes(1), S("1 ligne"));
    EXPECT_EQ(etiquetteLignes(2), S("2 lignes"));
    EXPECT_EQ(etiquetteLignesPluriel(1), S("1 lignes"));
    EXPECT_EQ(etiquetteMots(1), S("1 mots"));
    EXPECT_EQ(etiquetteMots(0), S("0 mots"));

    EXPECT_TRUE(lignesDuTexte(QString()).isEmpty());
    EXPECT_EQ(lignesDuTexte(S("\n\n\n")).size(), 4);
    EXPECT_EQ(lignesDuTexte(S("a\nb\nc\n")).size(), 4);
    // A carriage return is an ordinary character of its line.
    EXPECT_EQ(lignesDuTexte(S("a\rb")).size(), 1);
}

TEST(EntreeLogique, SplittingALine)
{
    struct Cas {
        const char* ligne;
        const char* mot;
        const char* definition;
        bool avec;
    } cas[] = {
        {"chat --> animal domestique", "chat", "animal domestique", true},
        {"abc --> x --> y", "abc", "x --> y", true},
        {"chat-->animal", "chat-->animal", "", false},
        {"chat  --> animal", "chat ", "animal", true},
        {" --> x", "", "x", true},
        {"\xC3\xA9l\xC3\xA9phant", "\xC3\xA9l\xC3\xA9phant", "", false},
        {"chat -->  animal ", "chat", " animal ", true},
    };
    for (const auto& c : cas) {
        const LigneDecoupee d = decouperLigne(S(c.ligne));
        EXPECT_EQ(d.mot, S(c.mot)) << c.ligne;
        EXPECT_EQ(d.definition, S(c.definition)) << c.ligne;
        EXPECT_EQ(d.avecDefinition, c.avec) << c.ligne;
    }
}

TEST(EntreeLogique, TabInsertsSeparatorAtTheInsertionPoint)
{
    int pos = -1;
    EXPECT_EQ(insererSeparateur(S("chat"), 4, &pos), S("chat --> "));
    EXPECT_EQ(pos, 9);
    EXPECT_EQ(insererSeparateur(QString(), 0, &pos), S(" --> "));
    EXPECT_EQ(pos, 5);
    EXPECT_EQ(insererSeparateur(S("le chat dort"), 3, &pos), S("le  --> chat dort"));
    // Positions count characters: after the emoji is position 1.
    EXPECT_EQ(insererSeparateur(S("\xF0\x9F\x98\x80x"), 1, &pos), S("\xF0\x9F\x98\x80 --> x"));
    EXPECT_EQ(pos, 6);
    // A position past the end is the end.
    EXPECT_EQ(insererSeparateur(S("ab"), 99, &pos), S("ab --> "));
}

TEST(EntreeLogique, PastedTextIsNormalised)
{
    EXPECT_EQ(texteColle(S("chat\tanimal\r\nchien\tami")), S("chat --> animal\nchien --> ami"));
    EXPECT_EQ(texteColle(S("un\rdeux\rtrois")), S("un\ndeux\ntrois"));
    EXPECT_EQ(texteColle(S("a\r\n\r\nb")), S("a\n\nb"));  // a CR LF never gives two line ends
    EXPECT_EQ(texteColle(S("a\n\rb")), S("a\n\nb"));
}

TEST(EntreeLogique, CopyBackWritesWordSeparatorClueAndLineFeed)
{
    const Table t({{"chat", "04", "CHAT", "animal"}, {"cheval", "06", "CHEVAL", "cheval"}});
    EXPECT_EQ(texteDepuisTable(t), S("chat --> animal\ncheval --> cheval\n"));
    EXPECT_EQ(texteDepuisTable(TextTableModel(9)), QString());
}

TEST(EntreeLogique, SwappingPairs)
{
    Random r(1);
    struct Cas {
        const char* texte;
        const char* normalise;
        const char* resultat;
        bool reecrit;
    } cas[] = {
        {"chat --> animal\n\ncheval", "chat --> animal\n\ncheval", "animal --> chat\ncheval\n", true},
        {"chat --> animal", "chat --> animal", "chat --> animal", false},
        {"chat --> animal --> f\xC3\xA9lin\nx", "chat --> animal --> f\xC3\xA9lin\nx",
         "animal --> f\xC3\xA9lin --> chat\nx\n", true},
        {"a --> b\rc --> d", "a --> b\nc --> d", "b --> a\nd --> c\n", true},
        {"", "", "", false},
    };
    for (const auto& c : cas) {
        const ResultatEchange e = echangerPaires(S(c.texte), Echange::Toujours, r);
        EXPECT_EQ(e.normalise, S(c.normalise)) << c.texte;
        EXPECT_EQ(e.texte, S(c.resultat)) << c.texte;
        EXPECT_EQ(e.reecrit, c.reecrit) << c.texte;
    }
}

TEST(EntreeLogique, RandomSwapDrawsOncePerLineWithSeparator)
{
    QStringList lignes;
    for (int i = 0; i < 200; ++i)
        lignes << QStringLiteral("mot%1 --> def%1").arg(i);
    lignes.insert(50, QStringLiteral("sans separateur"));
    Random tirage(42), controle(42);
    const ResultatEchange e = echangerPaires(lignes.join(QLatin1Char('\n')), Echange::AuHasard, tirage);
    const QStringList sortie = e.texte.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(sortie.size(), 201);
    int echanges = 0;
    int k = 0;
    for (int i = 0; i < sortie.size(); ++i) {
        if (i == 50) {
            EXPECT_EQ(sortie[i], QStringLiteral("sans separateur"));
            continue;
        }
        const bool attendu = controle.number() > 0.5;
        const QString a = QStringLiteral("mot%1 --> def%1").arg(k), b = QStringLiteral("def%1 --> mot%1").arg(k);
        EXPECT_EQ(sortie[i], attendu ? b : a);
        echanges += attendu;
        ++k;
    }
    EXPECT_GT(echanges, 60);
    EXPECT_LT(echanges, 140);
}

TEST(EntreeLogique, TwoLevelUndo)
{
    CheckedArray<QString> t(2);
    qint64 n = 0;
    QString texte;
    EXPECT_FALSE(reprendreInstantane(t, n, &texte));
    prendreInstantane(t, n, S("avant copie"));
    prendreInstantane(t, n, S("avant echange"));
    prendreInstantane(t, n, S("avant brassage"));  // dropped: two are kept
    EXPECT_EQ(n, 2);
    ASSERT_TRUE(reprendreInstantane(t, n, &texte));
    EXPECT_EQ(texte, S("avant echange"));
    EXPECT_EQ(n, 1);
    ASSERT_TRUE(reprendreInstantane(t, n, &texte));
    EXPECT_EQ(texte, S("avant copie"));
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(reprendreInstantane(t, n, &texte));
    EXPECT_EQ(t(0), QString());
    prendreInstantane(t, n, S("x"));
    viderInstantanes(t, n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(t(1), QString());
}

TEST(EntreeLogique, SortsCompareTheirKeyColumnAsText)
{
    // word, length key, letters A-Z, clue; column 6 random key.
    Table t({
        {"z\xC3\xA8" "bre", "05", "ZEBRE", "", "", "", "B"},
        {"Arbre", "05", "ARBRE", "", "", "", "C"},
        {"\xC3\xA9t\xC3\xA9", "03", "ETE", "", "", "", "A"},
        {"porte-monnaie", "12", "PORTEMONNAIE", "", "", "", "D"},
        {"abricotier", "10", "ABRICOTIER", "", "", "", "E"},
        {"crocodile", "09", "CROCODILE", "", "", "", "F"},
    });
    trier(t, Tri::Alpha);
    EXPECT_EQ(colonne(t, 2), (QStringList{"ABRICOTIER", "ARBRE", "CROCODILE", "ETE", "PORTEMONNAIE", "ZEBRE"}));
    trier(t, Tri::AlphaInv);
    EXPECT_EQ(colonne(t, 2).first(), QStringLiteral("ZEBRE"));
    trier(t, Tri::Long);
    EXPECT_EQ(colonne(t, 1), (QStringList{"12", "10", "09", "05", "05", "03"}));
    trier(t, Tri::LongInv);
    EXPECT_EQ(colonne(t, 1), (QStringList{"03", "05", "05", "09", "10", "12"}));
    trier(t, Tri::Hasard);
    EXPECT_EQ(colonne(t, 6), (QStringList{"A", "B", "C", "D", "E", "F"}));
}

TEST(EntreeLogique, EqualKeysKeepTheirOrder)
{
    Table t({{"un", "04"}, {"deux", "04"}, {"trois", "05"}, {"quatre", "04"}});
    trier(t, Tri::Long);
    EXPECT_EQ(colonne(t, 0), (QStringList{"trois", "un", "deux", "quatre"}));
}

TEST(EntreeLogique, RandomKeysAreThreeCapitals)
{
    Random r(7);
    Table t(QVector<QStringList>(500, QStringList{"mot", "03", "MOT"}));
    tirerClesHasard(t, r);
    QSet<QChar> lettres;
    for (int i = 0; i < t.rows(); ++i) {
        const QString k = t.cell(i, 6);
        ASSERT_EQ(k.size(), 3);
        for (QChar c : k) {
            ASSERT_GE(c, QLatin1Char('A'));
            ASSERT_LE(c, QLatin1Char('Z'));
            lettres.insert(c);
        }
        EXPECT_EQ(t.cell(i, 0), QStringLiteral("mot"));
    }
    EXPECT_EQ(lettres.size(), 26);
    const QString avant = t.cell(0, 6) + t.cell(1, 6) + t.cell(2, 6);
    tirerClesHasard(t, r);
    EXPECT_NE(t.cell(0, 6) + t.cell(1, 6) + t.cell(2, 6), avant);
}

TEST(EntreeLogique, Gates)
{
    struct Cas {
        int n;
        bool construction, suppression, table;
    } cas[] = {{0, false, false, false}, {3, false, false, false}, {4, true, false, true}, {5, true, false, true},
               {6, true, true, true},    {400, true, true, true},   {401, false, false, true}};
    for (const auto& c : cas) {
        EXPECT_EQ(porteConstruction(c.n), c.construction) << c.n;
        EXPECT_EQ(porteSuppression(c.n), c.suppression) << c.n;
        EXPECT_EQ(porteTable(c.n), c.table) << c.n;
    }
}

TEST(EntreeLogique, LetterTotalAndRowRemoval)
{
    Table t({{"chat", "04", "CHAT"},
                                {"\xC3\xA9l\xC3\xA9phant", "08", "ELEPHANT"},
                                {"c\xC5\x93ur", "04", "COEUR"},
                                {"porte-monnaie", "12", "PORTEMONNAIE"}});
    EXPECT_EQ(totalLettres(t), 29);
    Table u({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}});
    EXPECT_EQ(supprimerLignes(u, {4, 2, 3, 99, -1}), 3);
    EXPECT_EQ(colonne(u, 0), (QStringList{"a", "b", "f"}));
    EXPECT_EQ(supprimerLignes(u, {}), 0);
    EXPECT_EQ(u.rows(), 3);
}

TEST(EntreeLogique, ClueColumnsAndWidths)
{
    EXPECT_EQ(colonneDefinitions(0), 3);
    EXPECT_EQ(colonneDefinitions(1), 7);
    EXPECT_EQ(colonneDefinitions(2), 8);
    EXPECT_EQ(colonneDefinitions(-1), 0);
    EXPECT_EQ(largeursColonnes(3), S("30%,32,0%,70%,0%,0%,0%,0%,0%"));
    EXPECT_EQ(largeursColonnes(7), S("30%,32,0%,0%,0%,0%,0%,70%,0%"));
    EXPECT_EQ(largeursColonnes(8), S("30%,32,0%,0%,0%,0%,0%,0%,70%"));
}

TEST(EntreeLogique, OpenRoutesByExtension)
{
    struct Cas {
        const char* nom;
        bool lecteur;
    } cas[] = {{"liste.Kz1", true},  {"GRILLE.KZ2", true}, {"mots.kz4", true},  {"ancien.Kv1", false},
               {"texte.txt", false}, {"Kz1", true},        {"sans", false},     {"", false},
               {"a.kZ3", true},      {"a.Kz", false},      {"\xC3\xA9.Kz1", true}};
    for (const auto& c : cas)
        EXPECT_EQ(versLecteurDocuments(S(c.nom)), c.lecteur) << c.nom;
}

// Building rows from the text (with the word routines).

TEST(EntreeLogiqueTable, LinesBecomeRows)
{
    Random r(3);
    int n = 0;
    QVector<QStringList> rows = lignesRecopiees(S("chat --> animal\n\nab\ncheval"), r, &n);
    EXPECT_EQ(n, 4);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(0), S("chat"));
    EXPECT_EQ(rows[0].value(3), S("animal"));
    EXPECT_EQ(rows[0].value(2), S("CHAT"));
    EXPECT_EQ(rows[0].value(1), S("04"));
    EXPECT_EQ(rows[0].value(8), S("acht"));
    EXPECT_TRUE(rows[0].value(6).isEmpty());
    EXPECT_EQ(rows[1].value(3), S("cheval"));

    rows = lignesRecopiees(S("pomme de terre --> l\xC3\xA9gume"), r, &n);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(1), S("12"));

    rows = lignesRecopiees(S("\n\n\n"), r, &n);
    EXPECT_EQ(n, 4);
    EXPECT_TRUE(rows.isEmpty());

    rows = lignesRecopiees(QString(), r, &n);
    EXPECT_EQ(n, 0);

    // A word of three characters counts its spaces; the key counts letters only.
    rows = lignesRecopiees(S("a-b\nab --> longue d\xC3\xA9" "finition\n --> x\nab \n"), r, &n);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(0), S("a-b"));
    EXPECT_EQ(rows[0].value(1), S("02"));
    EXPECT_EQ(rows[1].value(0), S("ab "));
}

TEST(EntreeLogiqueTable, ProseIsCleanedIntoWords)
{
    EXPECT_TRUE(motsExtraits(QString()).isEmpty());
    EXPECT_TRUE(motsExtraits(S("  \t\n ,;. 12 a b")).isEmpty());
    EXPECT_EQ(motsExtraits(S("Chat chat CHAT")), QStringList{S("chat")});
    EXPECT_EQ(motsExtraits(S("l'avion vole.")), (QStringList{S("avion"), S("vole")}));
    EXPECT_EQ(motsExtraits(S("un porte-monnaie vide")), (QStringList{S("porte-monnaie"), S("vide")}));
    Random r(5);
    const QVector<QStringList> rows = lignesDesMots({S("chat"), S("souris")}, r);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].value(0), S("souris"));
    EXPECT_EQ(rows[1].value(3), S("souris"));
}

TEST(EntreeLogiqueTable, HugeAndForeignInputStaysQuickAndConsistent)
{
    Random r(9);
    // Lines of 10,000 characters, words in scripts Mac OS Roman lacks.
    QStringList lignes;
    for (int i = 0; i < 50; ++i)
        lignes << QString(10000, QChar(u'a' + i % 26)) + QStringLiteral(" --> d");
    lignes << S("\xE7\x8C\xAB\xE5\x92\xAA\xE5\x92\xAA --> chat") << S("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80")
           << S("\xD0\xBA\xD0\xBE\xD1\x82");
    int n = 0;
    QElapsedTimer chrono;
    chrono.start();
    QVector<QStringList> rows = lignesRecopiees(lignes.join(QLatin1Char('\n')), r, &n);
    EXPECT_LT(chrono.elapsed(), 1000);
    EXPECT_EQ(n, 53);
    ASSERT_EQ(rows.size(), 53);
    for (const QStringList& row : rows) {
        ASSERT_EQ(row.size(), 9);
        // The key is the decimal length of column 4.
        const int lg = row[4].toUcs4().size();
        EXPECT_EQ(row[1], (lg <= 9 ? QStringLiteral("0") : QString()) + QString::number(lg));
    }
    EXPECT_EQ(rows[50][0], S("\xE7\x8C\xAB\xE5\x92\xAA\xE5\x92\xAA"));
    EXPECT_EQ(rows[50][3], S("chat"));

    // 2 MB of prose: the cleaning chain and the rows in well under a second.
    // Distinct words made of letters (digits are no part of words).
    auto mot = [](int i) {
        QString m = QStringLiteral("mot");
        do {
            m += QChar(u'a' + i % 26);
            i /= 26;
        } while (i > 0);
        return m;
    };
    QString prose;
    for (int i = 0; prose.size() < 2 * 1024 * 1024; ++i)
        prose += QStringLiteral("Le %1 et l'autre, %2 ; encore un %1.\n").arg(mot(i % 5000), mot(i));
    chrono.restart();
    const QStringList mots = motsExtraits(prose);
    const QVector<QStringList> rangs = lignesDesMots(mots, r);
    EXPECT_LT(chrono.elapsed(), 1000);
    EXPECT_EQ(rangs.size(), mots.size());
    EXPECT_GT(mots.size(), 5000);
}
