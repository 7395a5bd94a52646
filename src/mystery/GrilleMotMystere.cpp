#include "mystery/GrilleMotMystere.h"
#include <QChar>
#include <QSet>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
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

// The letters of a text, each case-folded, as code points.
std::u32string lettresPliees(const QString& texte)
{
    std::u32string r;
    r.reserve(static_cast<size_t>(texte.size()));
    for (char32_t c : texte.toUcs4())
        r.push_back(plie(c));
    return r;
}

// PositionLettre over letters folded by lettresPliees, for a folded letter.
int positionPliee(const std::u32string& pliees, char32_t lettrePliee)
{
    const size_t p = pliees.find(lettrePliee);
    return p == std::u32string::npos ? 0 : static_cast<int>(p) + 1;
}

// Rows of the word table that the puzzle reads.
int nombreMotsUtilises()
{
    return std::clamp(Services::NbMotsEntree, 0, kMaxMotsTable);
}
} // namespace

namespace {
// The comparison forms of texts (Services::FormeComparable), each folded
// once: those of an earlier analysis are taken as they are, and only the
// texts read now are kept for the next one, so that the store never holds
// more than the table's texts.
class FormesLues {
public:
    explicit FormesLues(std::unordered_map<QString, QString>& gardees) : gardees_(gardees)
    {
        lues_.reserve(gardees.size() + 16);
    }
    ~FormesLues() { gardees_.swap(lues_); }
    FormesLues(const FormesLues&) = delete;
    FormesLues& operator=(const FormesLues&) = delete;

    const QString& forme(const QString& texte)
    {
        if (auto it = lues_.find(texte); it != lues_.end())
            return it->second;
        auto ancienne = gardees_.find(texte);
        QString f = ancienne != gardees_.end() ? ancienne->second : Services::FormeComparable(texte);
        return lues_.emplace(texte, std::move(f)).first->second;
    }

private:
    std::unordered_map<QString, QString>& gardees_;
    std::unordered_map<QString, QString> lues_;
};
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

    const TextTableModel& table = Services::ListeMots();
    const int n = nombreMotsUtilises();
    t.Mot.clear();
    for (int i = 1; i <= n; ++i) {
        t.Mot(i, 0) = table.cell(i - 1, Services::NumColonne);
        t.Mot(i, 1) = table.cell(i - 1, Services::kColMot);
    }

    // The mystery word itself never crosses a row, however its accents (or
    // the marks of another script: Πλατων is Πλάτων, ежик is Ёжик) and letter
    // case are written: its clue would give the answer away. A row is the
    // mystery word when the word typed in it, or its letters as the grid
    // writes them, is the mystery word as typed or as a grid writes it (in
    // the grid's letter form and in the others), or is a row that is. The
    // comparison form drops the Greek iota subscript (ζῷον is ζωον) while the
    // letter forms write it as the letter ι (ΖΩΙΟΝ): a word holding one has
    // two forms, and a row holding both joins them (ζωον, ζῷον and ΖΩΙΟΝ in
    // one table are one word). Such a row's letter form is left empty, like a
    // word already placed, so it is neither counted nor drawn.
    {
        FormesLues formes(t.FormesComparables);
        QSet<QString> mystere;
        auto ajouter = [&mystere](const QString& forme) {
            if (!forme.isEmpty())
                mystere.insert(forme);
        };
        ajouter(formes.forme(Services::MotMystere));
        ajouter(formes.forme(Services::MotMystereMaj));
        for (int mode : {Services::kFormeSansAccents, Services::kFormeMajuscules, Services::kFormeMinuscules})
            ajouter(formes.forme(Services::MettreEnMajuscules(Services::MotMystere, mode)));

        std::vector<std::pair<QString, QString>> lignes(static_cast<size_t>(n) + 1);
        for (int i = 1; i <= n; ++i)
            lignes[static_cast<size_t>(i)] = {formes.forme(t.Mot(i, 1)), formes.forme(t.Mot(i, 0))};
        std::vector<char> memeMot(static_cast<size_t>(n) + 1, 0);
        // A row that brings a new form may make an earlier row the mystery
        // word: the rows are read again until no form comes.
        for (bool nouvelle = !mystere.isEmpty(); nouvelle;) {
            nouvelle = false;
            for (int i = 1; i <= n; ++i) {
                const auto& [tapee, ecrite] = lignes[static_cast<size_t>(i)];
                if (memeMot[static_cast<size_t>(i)] || !(mystere.contains(tapee) || mystere.contains(ecrite)))
                    continue;
                memeMot[static_cast<size_t>(i)] = 1;
                t.Mot(i, 0).clear();
                const qsizetype avant = mystere.size();
                ajouter(tapee);
                ajouter(ecrite);
                nouvelle = nouvelle || mystere.size() > avant;
            }
        }
    }

    t.LettresDuMot.clear();
    for (char32_t c : lettres)
        if (PositionLettre(t.LettresDuMot, c) == 0)
            t.LettresDuMot += texteDe(c);
    t.NbLettresMoMy = longueur(t.LettresDuMot);

    t.LettresPliees.assign(static_cast<size_t>(n) + 1, {});
    for (int i = 1; i <= n; ++i)
        t.LettresPliees[static_cast<size_t>(i)] = lettresPliees(t.Mot(i, 0));

    t.Lettre.clear();
    const std::u32string distinctes = lettresPliees(t.LettresDuMot);
    for (int i = 1; i <= n; ++i) {
        const std::u32string& mot = t.LettresPliees[static_cast<size_t>(i)];
        for (int m = 1; m <= t.NbLettresMoMy; ++m)
            if (positionPliee(mot, distinctes[static_cast<size_t>(m) - 1]) > 0)
                t.Lettre(m) += 1;
    }
}

void ComposerGrilleMoMy(TravailMoMy& t, Random& rnd)
{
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
    };
    auto placer = [&](int w, int y, int q) {
        const auto mot = t.Mot(w, 0).toUcs4();
        const int l = static_cast<int>(mot.size());
        if (col - q + 1 < t.DebutH)
            t.DebutH = col - q + 1;
        if (t.FinH < l - q + col)
            t.FinH = l - q + col;
        for (int s = 1; s <= l; ++s)
            Services::ContenuCase(col + s - q, y) = static_cast<int>(mot[s - 1]);
        t.Mot(w, 0).clear();
        t.LettresPliees[static_cast<size_t>(w)].clear();
        Services::NbMotsRetenus += 1;
        Services::MotRetenu(y) = t.Mot(w, 1);
        Services::MotRetenuIndex(y) = w - 1;
    };

    // Pass l fills the rows whose letter l table words hold: the rarest
    // letters choose first, equal counts from top to bottom. The counts stay
    // as AnalyserMots made them, so the rows are taken in that order at once.
    std::vector<std::pair<int, int>> ordre;  // (count, row)
    for (int y = 1; y <= Services::NbCasesVert; ++y) {
        const int m = PositionLettre(t.LettresDuMot, static_cast<char32_t>(Services::ContenuCase(col, y)));
        ordre.emplace_back(m >= 1 && m <= t.NbLettresMoMy ? t.Lettre(m) : 0, y);
    }
    std::sort(ordre.begin(), ordre.end());
    for (const auto& [compte, y] : ordre) {
        if (compte == 0 || nbMots < 1) {
            lettreSeule(y);
            continue;
        }
        const char32_t lettre = plie(static_cast<char32_t>(Services::ContenuCase(col, y)));
        int n = 0;
        for (int i = 1; i <= nbMots && n < kMaxCandidats; ++i) {
            const std::u32string& mot = t.LettresPliees[static_cast<size_t>(i)];
            const int p = positionPliee(mot, lettre);
            if (p >= 1 && p < col && static_cast<int>(mot.size()) - p + col <= kMaxColonnes)
                candidats(++n) = i;
        }
        if (n == 0) {
            lettreSeule(y);
        } else {
            // Integer part of R x n + 1; R below 1 can still round R x n
            // up to n, which must not draw past the last candidate.
            const int index = std::min(n, static_cast<int>(rnd.number() * n + 1));
            const int w = candidats(index);
            placer(w, y, positionPliee(t.LettresPliees[static_cast<size_t>(w)], lettre));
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
