#include "quelvine/VerificationGrille.h"
#include <QChar>
#include <algorithm>
#include <array>
#include <string>
#include "app/Services.h"

namespace quelvine {

namespace {

// A cell that breaks every line: a reserve cell or a cell without a letter.
constexpr char32_t kCoupure = 0;

char32_t plierCasse(char32_t c)
{
    return static_cast<char32_t>(QChar::toCaseFolded(static_cast<char32_t>(c)));
}

struct Ligne {
    std::u32string lettres;                  // case-folded letters, kCoupure where the line is broken
    std::vector<std::array<int, 2>> cellules;  // (column, row) of each position
};

// The lines of one reading direction, in search order.
std::vector<Ligne> lignesDeLaDirection(int ordre, int largeur, int hauteur)
{
    std::vector<Ligne> lignes;
    auto ajouter = [&](int x, int y, int dx, int dy) {
        Ligne l;
        for (; x >= 1 && x <= largeur && y >= 1 && y <= hauteur; x += dx, y += dy) {
            const int code = Services::ContenuCase(x, y);
            l.lettres.push_back(code > 0 ? plierCasse(static_cast<char32_t>(code)) : kCoupure);
            l.cellules.push_back({x, y});
        }
        lignes.push_back(std::move(l));
    };
    switch (ordre) {
    case 0:  // east: rows 1..H, columns 1..W
        for (int y = 1; y <= hauteur; ++y)
            ajouter(1, y, 1, 0);
        break;
    case 1:  // west: rows 1..H, columns W..1
        for (int y = 1; y <= hauteur; ++y)
            ajouter(largeur, y, -1, 0);
        break;
    case 2:  // south: columns 1..W, rows 1..H
        for (int x = 1; x <= largeur; ++x)
            ajouter(x, 1, 0, 1);
        break;
    case 3:  // north: columns 1..W, rows H..1
        for (int x = 1; x <= largeur; ++x)
            ajouter(x, hauteur, 0, -1);
        break;
    case 4:  // north-east: column + row increasing, from the end with the largest row
        for (int s = 2; s <= largeur + hauteur; ++s) {
            const int y = std::min(hauteur, s - 1);
            ajouter(s - y, y, 1, -1);
        }
        break;
    case 5:  // south-west: column + row decreasing, from the end with the smallest row
        for (int s = largeur + hauteur; s >= 2; --s) {
            const int y = std::max(1, s - largeur);
            ajouter(s - y, y, -1, 1);
        }
        break;
    case 6:  // south-east: column - row increasing, from the end with the smallest row
        for (int d = 1 - hauteur; d <= largeur - 1; ++d) {
            const int y = std::max(1, 1 - d);
            ajouter(y + d, y, 1, 1);
        }
        break;
    default:  // north-west: column - row decreasing, from the end with the largest row
        for (int d = largeur - 1; d >= 1 - hauteur; --d) {
            const int y = std::min(hauteur, largeur - d);
            ajouter(y + d, y, -1, -1);
        }
        break;
    }
    return lignes;
}

// One placed word runs through both cells: the same number in one layer.
bool couvert(const GrilleControle& couches, const std::array<int, 2>& premiere, const std::array<int, 2>& derniere)
{
    for (int k = 0; k < couches.nbCouches(); ++k) {
        const int n = couches(premiere[0], premiere[1], k);
        if (n > 0 && couches(derniere[0], derniere[1], k) == n)
            return true;
    }
    return false;
}

} // namespace

QString etiquetteDirection(int ordre)
{
    static const char* const etiquettes[kNbDirectionsVerifiees] = {"  --> E",  "  --> O ", "  --> S ", "  --> N ",
                                                                   "  --> NE", "  --> SO", "  --> SE", "  --> NO"};
    if (ordre < 0 || ordre >= kNbDirectionsVerifiees)
        return QString();
    return QString::fromLatin1(etiquettes[ordre]);
}

QString ResultatVerification::texteRapport() const
{
    QString texte;
    for (const MotFantome& f : fantomes)
        texte += f.mot + QStringLiteral("    (") + QString::number(f.colonne) + QLatin1Char(';') +
                 QString::number(f.ligne) + QStringLiteral(")\n");
    return texte;
}

ResultatVerification verifierGrille(const GrilleControle& couches)
{
    ResultatVerification resultat;
    const int largeur = std::clamp(Services::NbCasesHoriz, 0, Services::kMaxCasesGrille);
    const int hauteur = std::clamp(Services::NbCasesVert, 0, Services::kMaxCasesGrille);
    const int nbMots = std::clamp(Services::NbMotsRetenus, 0, Services::kMaxMotsRetenus);
    if (nbMots == 0 || largeur == 0 || hauteur == 0)
        return resultat;

    // The lines do not depend on the word: built once.
    std::array<std::vector<Ligne>, kNbDirectionsVerifiees> lignes;
    for (int ordre = 0; ordre < kNbDirectionsVerifiees; ++ordre)
        lignes[static_cast<size_t>(ordre)] = lignesDeLaDirection(ordre, largeur, hauteur);

    for (int n = 1; n <= nbMots; ++n) {
        const QString& forme = Services::MotRetenuPourVerif(n);
        std::u32string mot = forme.toStdU32String();
        const size_t longueur = mot.size();
        if (longueur == 0 || longueur > 5)
            continue;
        for (char32_t& c : mot)
            c = plierCasse(c);
        for (int ordre = 0; ordre < kNbDirectionsVerifiees; ++ordre) {
            for (const Ligne& ligne : lignes[static_cast<size_t>(ordre)]) {
                if (ligne.lettres.size() < longueur)
                    continue;
                for (size_t p = ligne.lettres.find(mot); p != std::u32string::npos;
                     p = ligne.lettres.find(mot, p + 1)) {
                    const auto& premiere = ligne.cellules[p];
                    if (couvert(couches, premiere, ligne.cellules[p + longueur - 1]))
                        continue;
                    resultat.fantomes.push_back({forme + etiquetteDirection(ordre), premiere[0], premiere[1]});
                }
            }
        }
    }
    return resultat;
}

} // namespace quelvine
