// Helpers shared by the Quelvine generator tests: word-table rows built by the
// word entry's routines, an emptied grid, and the French word list.
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <vector>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "entry/FormesLettres.h"
#include "entry/LigneMots.h"
#include "platform/Random.h"

namespace testquelvine {

// A word's letter form in the given mode, as the word entry makes it.
QString formeDesLettres(const QString& texte, int mode)
{
    return Services::MettreEnMajuscules(texte, mode);
}

// The nine columns of a word-table row, as the word entry builds them.
QStringList ligneMots(const QString& mot, const QString& definition)
{
    static Random hasard(7);
    return Services::ConstruireLigneMots(mot, definition, hasard);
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
    Services::InitialiserTableau();
    Services::NbCasesReservees = 0;
    Services::NbCasesLibres = largeur * hauteur;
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

// The French word list, or nothing when it is not installed.
const std::vector<QString>& motsFrancais()
{
    static const std::vector<QString> mots = [] {
        std::vector<QString> v;
        QFile f(QStringLiteral("/usr/share/dict/french"));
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
