// Helpers shared by the Quelvine generator tests: word-table rows built the way
// the word entry builds them, an emptied grid, and the French word list.
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <vector>
#include "app/Services.h"

namespace testquelvine {

// A word's letter form: capitals without accents (mode 0, Æ and Œ as two
// letters), capitals with accents (1) or lower case with accents (2); spaces,
// hyphens, apostrophes, digits and signs dropped.
QString formeDesLettres(const QString& texte, int mode)
{
    const QString majuscules = texte.toUpper();
    QString resultat;
    for (char32_t c : majuscules.toStdU32String()) {
        if (mode == 0) {
            const QString accentues[] = {QStringLiteral("ÄÅÀÃÂÁ"), QStringLiteral("ÉÊËÈ"), QStringLiteral("ÍÎÏÌ"),
                                         QStringLiteral("ÖÕÓÔÒØ"), QStringLiteral("ÜÚÛÙ"), QStringLiteral("Ç"),
                                         QStringLiteral("Ñ")};
            const char bases[] = {'A', 'E', 'I', 'O', 'U', 'C', 'N'};
            bool remplace = false;
            for (int i = 0; i < 7 && !remplace; ++i)
                if (c < 0x10000 && accentues[i].contains(QChar(static_cast<char16_t>(c)))) {
                    resultat += QLatin1Char(bases[i]);
                    remplace = true;
                }
            if (remplace)
                continue;
            if (c == U'Æ')
                resultat += QStringLiteral("AE");
            else if (c == U'Œ')
                resultat += QStringLiteral("OE");
            else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
                resultat += QChar(static_cast<char16_t>(c));
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 192 && c != 8217)) {
            resultat += QString::fromStdU32String(std::u32string(1, c));
        }
    }
    return mode == 2 ? resultat.toLower() : resultat;
}

// The nine columns of a word-table row.
QStringList ligneMots(const QString& mot, const QString& definition)
{
    const QString a_z = formeDesLettres(mot, 0);
    return {mot,
            QStringLiteral("%1").arg(a_z.size(), 3, 10, QLatin1Char('0')),
            a_z,
            definition,
            formeDesLettres(mot, 1),
            formeDesLettres(mot, 2),
            QStringLiteral("0"),
            mot,
            mot};
}

// Fills the word table with these words, in this order, and counts them.
void remplirTable(const QStringList& mots)
{
    QVector<QStringList> lignes;
    for (const QString& m : mots)
        lignes.push_back(ligneMots(m, QStringLiteral("déf. ") + m));
    Services::ListeMots().setAllRows(lignes);
    Services::NbMotsEntree = static_cast<int>(mots.size());
}

// A new, empty grid of w x h cells: -1 everywhere, 0 on the grid's cells.
void grilleVide(int largeur, int hauteur)
{
    Services::NbCasesHoriz = largeur;
    Services::NbCasesVert = hauteur;
    Services::ContenuCase.fill(-1);
    for (int x = 1; x <= largeur; ++x)
        for (int y = 1; y <= hauteur; ++y)
            Services::ContenuCase(x, y) = 0;
    Services::NbCasesReservees = 0;
    Services::NbCasesLibres = largeur * hauteur;
    Services::NbMotsRetenus = 0;
    Services::NbMotsRejetes = 0;
}

// Marks the rectangle (x0..x1, y0..y1) as the reserve.
void reserver(int x0, int y0, int x1, int y1)
{
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            if (Services::ContenuCase(x, y) != -1) {
                Services::ContenuCase(x, y) = -1;
                ++Services::NbCasesReservees;
            }
    Services::NbCasesLibres =
        Services::NbCasesHoriz * Services::NbCasesVert - Services::NbCasesReservees;
}

// Sets the letter form of the grid: 0, 1 or 2, with its table column.
void formeDeLaGrille(int typeAccents)
{
    Services::TypeAccents = typeAccents;
    Services::NumColonne = typeAccents == 0 ? 2 : (typeAccents == 1 ? 4 : 5);
}

const char* const kCheminMotsFrancais = "/usr/share/dict/french";

// The French word list, or nothing when it is not installed.
const std::vector<QString>& motsFrancais()
{
    static const std::vector<QString> mots = [] {
        std::vector<QString> v;
        QFile f(QString::fromLatin1(kCheminMotsFrancais));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return v;
        QTextStream in(&f);
        in.setEncoding(QStringConverter::Utf8);
        while (!in.atEnd()) {
            const QString ligne = in.readLine().trimmed();
            if (!ligne.isEmpty())
                v.push_back(ligne);
        }
        return v;
    }();
    return mots;
}

} // namespace testquelvine
