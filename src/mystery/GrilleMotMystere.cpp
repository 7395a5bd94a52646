#include "mystery/GrilleMotMystere.h"
#include <QChar>
#include <algorithm>
#include "app/Services.h"
#include "app/Textes.h"
#include "entry/FormesLettres.h"
#include "entry/LigneMots.h"
#include "platform/Random.h"

namespace MoMy {

namespace {
char32_t plie(char32_t c) { return static_cast<char32_t>(QChar::toCaseFolded(static_cast<uint>(c))); }

QString texteDe(char32_t c) { return QString::fromUcs4(&c, 1); }

int longueur(const QString& s) { return static_cast<int>(s.toUcs4().size()); }

// Rows of the word table that the puzzle reads.
int nombreMotsUtilises()
{
    return std::clamp(Services::NbMotsEntree, 0, kMaxMotsTable);
}
} // namespace

namespace {
// Whether a word is the mystery word written otherwise (other accents or
// marks, of any script, or another letter case), given the mystery word's
// comparison form. An empty form (no letter at all) matches nothing.
bool memeMot(const QString& mot, const QString& mystereComparable)
{
    return !mystereComparable.isEmpty() && Services::FormeComparable(mot) == mystereComparable;
}
} // namespace

bool EstCaseNumero(int code, int ligne) { return ligne >= 1 && code == kCodeNumero + ligne; }

bool EstCaseLettre(int code, int ligne) { return code >= 33 && !EstCaseNumero(code, ligne); }

int PositionLettre(const QString& texte, char32_t lettre)
{
    const char32_t l = plie(lettre);
    const auto cps = texte.toUcs4();
    for (int i = 0; i < cps.size(); ++i)
        if (plie(cps[i]) == l)
            return i + 1;
    return 0;
}

void InitialiserMotMystere(TravailMoMy& t)
{
    Services::NbMotsRejetes = 0;
    Services::NbMotsRetenus = 0;
    Services::NbCasesHoriz = kMaxColonnes;
    Services::NbCasesVert = kMaxLignes;
    Services::ContenuCase.clear();
    Services::NumColMotMyst = kColonneComposition;
    t.DebutH = kColonneComposition;
    t.FinH = kColonneComposition;
    Services::MotRetenuHasard.redim(Services::kMaxMotsRetenus);
}

void AnalyserMots(TravailMoMy& t)
{
    // The grid has at most 30 rows: a letter form longer than that (a
    // 30-letter word with Æ or Œ seen in letter form 0) keeps its first 30.
    const QString forme = Services::MettreEnMajuscules(Services::MotMystere, Services::TypeAccents);
    auto lettres = forme.toUcs4();
    if (lettres.size() > kMaxLignes)
        lettres.resize(kMaxLignes);
    Services::MotMystereMaj =
        QString::fromUcs4(reinterpret_cast<const char32_t*>(lettres.constData()), lettres.size());

    const QString mystereComparable = Services::FormeComparable(Services::MotMystere);
    const TextTableModel& table = Services::ListeMots();
    const int n = nombreMotsUtilises();
    t.Mot.clear();
    for (int i = 1; i <= n; ++i) {
        t.Mot(i, 0) = table.cell(i - 1, Services::NumColonne);
        t.Mot(i, 1) = table.cell(i - 1, Services::kColMot);
        // The mystery word itself never crosses a row, however its accents
        // (or the marks of another script: Πλατων is Πλάτων, ежик is Ёжик)
        // and letter case are written: its clue would give the answer away.
        // Its letter form is left empty, like a word already placed, so it is
        // neither counted nor drawn.
        // A row whose letters spell the mystery word's letters is left out
        // too, whatever its typed column holds.
        if (memeMot(t.Mot(i, 1), mystereComparable) || memeMot(t.Mot(i, 0), mystereComparable))
            t.Mot(i, 0).clear();
    }

    t.LettresDuMot.clear();
    for (char32_t c : lettres)
        if (PositionLettre(t.LettresDuMot, c) == 0)
            t.LettresDuMot += texteDe(c);
    t.NbLettresMoMy = longueur(t.LettresDuMot);

    t.Lettre.clear();
    const auto distinctes = t.LettresDuMot.toUcs4();
    for (int i = 1; i <= n; ++i) {
        const QString& mot = t.Mot(i, 0);
        for (int m = 1; m <= t.NbLettresMoMy; ++m)
            if (PositionLettre(mot, distinctes[m - 1]) > 0)
                t.Lettre(m) += 1;
    }
}

void ComposerGrilleMoMy(TravailMoMy& t, Random& rnd)
{
    CheckedArray<char> remplie(kMaxLignes, 0);
    CheckedArray<int> candidats(kMaxCandidats, 0);

    InitialiserMotMystere(t);
    AnalyserMots(t);

    const auto mystere = Services::MotMystereMaj.toUcs4();
    Services::NbCasesVert = static_cast<int>(mystere.size());
    const int col = Services::NumColMotMyst;  // 16 while composing
    for (int k = 1; k <= Services::NbCasesVert; ++k)
        Services::ContenuCase(col, k) = static_cast<int>(mystere[k - 1]);

    const int nbMots = nombreMotsUtilises();

    auto lettreSeule = [&](int y) {
        Services::NbMotsRetenus += 1;
        Services::MotRetenu(y) = texteDe(static_cast<char32_t>(Services::ContenuCase(col, y)));
        remplie(y) = 1;
    };
    auto placer = [&](int w, int y, char32_t lettre) {
        const auto mot = t.Mot(w, 0).toUcs4();
        const int l = static_cast<int>(mot.size());
        const int q = PositionLettre(t.Mot(w, 0), lettre);
        if (col - q + 1 < t.DebutH)
            t.DebutH = col - q + 1;
        if (t.FinH < l - q + col)
            t.FinH = l - q + col;
        for (int s = 1; s <= l; ++s)
            Services::ContenuCase(col + s - q, y) = static_cast<int>(mot[s - 1]);
        t.Mot(w, 0).clear();
        Services::NbMotsRetenus += 1;
        Services::MotRetenu(y) = t.Mot(w, 1);
        Services::MotRetenuIndex(y) = w - 1;
        remplie(y) = 1;
    };

    // Pass l fills the rows whose letter l table words hold: the rarest
    // letters choose first, equal counts from top to bottom.
    int remplies = 0;
    for (int passe = 0; remplies < Services::NbCasesVert; ++passe) {
        for (int y = 1; y <= Services::NbCasesVert; ++y) {
            if (remplie(y))
                continue;
            const char32_t lettre = static_cast<char32_t>(Services::ContenuCase(col, y));
            const int m = PositionLettre(t.LettresDuMot, lettre);
            const int compte = m >= 1 && m <= t.NbLettresMoMy ? t.Lettre(m) : 0;
            if (compte != passe)
                continue;
            if (passe == 0 || nbMots < 1) {
                lettreSeule(y);
                ++remplies;
                continue;
            }
            int n = 0;
            for (int i = 1; i <= nbMots && n < kMaxCandidats; ++i) {
                const QString& mot = t.Mot(i, 0);
                const int p = PositionLettre(mot, lettre);
                if (p >= 1 && p < col && longueur(mot) - p + col <= kMaxColonnes)
                    candidats(++n) = i;
            }
            if (n == 0) {
                lettreSeule(y);
            } else {
                // Integer part of R x n + 1; R below 1 can still round R x n
                // up to n, which must not draw past the last candidate.
                const int index = std::min(n, static_cast<int>(rnd.number() * n + 1));
                placer(candidats(index), y, lettre);
            }
            ++remplies;
        }
    }

    // Shift the grid so that its leftmost letter stands in column 2.
    if (t.DebutH > 2 && Services::NbCasesVert > 0) {
        for (int r = 1; r <= Services::NbCasesVert; ++r)
            for (int k = t.DebutH; k <= t.FinH; ++k) {
                Services::ContenuCase(k - t.DebutH + 2, r) = Services::ContenuCase(k, r);
                Services::ContenuCase(k, r) = 0;
            }
    }
    Services::NumColMotMyst = kColonneComposition - (t.DebutH - 2);
    Services::NbCasesHoriz = t.FinH - t.DebutH + 2;

    // Number cells: just left of each row's first letter.
    for (int r = 1; r <= Services::NbCasesVert; ++r)
        for (int c = 2; c <= Services::ContenuCase.ubound1(); ++c)
            if (Services::ContenuCase(c, r) > 0) {
                Services::ContenuCase(c - 1, r) = kCodeNumero + r;
                break;
            }

    // The order of the clues when they are printed without numbers.
    const int n = Services::NbMotsRetenus;
    Services::MotRetenuHasard.redim(n - 1);
    for (int k = 1; k <= n; ++k)
        Services::MotRetenuHasard(k - 1) = k;
    std::shuffle(Services::MotRetenuHasard.begin(), Services::MotRetenuHasard.end(), rnd.engine());
}

QVector<QStringList> LignesInfosMoMy(const TravailMoMy& t)
{
    const auto lettres = t.LettresDuMot.toUcs4();
    const int n = std::min<int>(t.NbLettresMoMy, static_cast<int>(lettres.size()));
    auto entree = [&](int m) {
        const int compte = t.Lettre.inBounds(m) ? t.Lettre(m) : 0;
        return texteDe(lettres[m - 1]) + QStringLiteral(" : ") + QString::number(compte);
    };
    QVector<QStringList> lignes;
    const int moitie = n / 2;
    const int impair = n % 2;
    for (int i = 1; i <= moitie; ++i)
        lignes.append({entree(i), entree(moitie + impair + i)});
    if (impair)
        lignes.append({entree(moitie + 1), QString()});
    return lignes;
}

CompteMotMystere CompterLettresMotMystere(const QString& saisie, int typeAccents)
{
    CompteMotMystere c;
    c.lettres = longueur(Services::MettreEnMajuscules(saisie, typeAccents));
    if (c.lettres > kMaxLignes) {
        c.texte = Services::TexteMot3();
        c.validerActif = false;
    } else {
        c.texte = Services::TexteMot1() + QString::number(c.lettres) + Services::TexteMot2();
        c.validerActif = c.lettres >= 3;
    }
    return c;
}

} // namespace MoMy
