#include "quelvine/ComposeurQuelvine.h"
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <string>
#include "app/Services.h"
#include "entry/FormesLettres.h"

namespace quelvine {

namespace {

constexpr int kMaxRetenus = Services::kMaxMotsRetenus;
constexpr int kMaxRejetes = Services::kMaxMotsRejetes;
constexpr int kMaxCases = Services::kMaxCasesGrille;

// Steps of the base directions 1..8 (index 0 unused).
constexpr int kDx[9] = {0, 1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kDy[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};

int baseDe(int code)
{
    int b = (code - 1) % 8;
    if (b < 0)
        b += 8;
    return b + 1;
}

// The column of the word table that holds the letters of the grid's letter form.
int colonneDesLettres()
{
    const int c = Services::NumColonne;
    if (c == 2 || c == 4 || c == 5)
        return c;
    switch (Services::TypeAccents) {
    case 1:
        return 4;
    case 2:
        return 5;
    default:
        return 2;
    }
}

int nbCaracteres(const QString& s)
{
    int n = 0;
    for (auto it = s.cbegin(); it != s.cend(); ++it) {
        if (it->isHighSurrogate() && (it + 1) != s.cend() && (it + 1)->isLowSurrogate())
            ++it;
        ++n;
    }
    return n;
}

} // namespace

Pas pasDeDirection(int code)
{
    const int b = baseDe(code);
    return {kDx[b], kDy[b]};
}

QString nomDeDirection(int dx, int dy)
{
    dx = (dx > 0) - (dx < 0);
    dy = (dy > 0) - (dy < 0);
    static const char* const noms[3][3] = {
        // dy = -1, 0, +1 for dx = -1
        {"NO", "O", "SO"},
        {"N", "", "S"},
        {"NE", "E", "SE"},
    };
    return QString::fromLatin1(noms[dx + 1][dy + 1]);
}

// One row of the word table, read once per composition.
struct ComposeurQuelvine::Mot {
    std::u32string lettres;  // the letter form, by code point
    std::vector<int> numeros;  // the number of each letter in the letter masks
    QString forme;           // the letter form as the table holds it
    QString mot;             // the word as typed
};

// Everything an attempt leaves behind, so that the best one can be brought back whole.
struct ComposeurQuelvine::Essai {
    std::vector<QString> motRetenu;
    std::vector<QString> motRetenuPourVerif;
    std::vector<int> motRetenuIndex;
    std::vector<QString> motRejete;
    int nbCasesLibres = 0;
    int nbMotsRejetes = 0;
    int nbMotsRetenus = 0;
    std::vector<int> contenuCase;
    std::vector<int> coordMot;
    GrilleControle couches;
    std::vector<int> ligneRejetee;
    std::vector<int> longueurRejetee;
    std::vector<QString> formeRejetee;
};

ComposeurQuelvine::ComposeurQuelvine(Random& hasard)
    : hasard_(&hasard),
      ligneRejetee_(kMaxRejetes + 1, -1),
      longueurRejetee_(kMaxRejetes + 1, 0),
      formeRejetee_(kMaxRejetes + 1)
{
    candidats_.reserve(kMaxCases * kMaxCases + 1);
}

ComposeurQuelvine::~ComposeurQuelvine() = default;

int ComposeurQuelvine::ligneRejetee(int r) const
{
    if (r < 1 || r > kMaxRejetes)
        throw std::out_of_range("rejected word " + std::to_string(r) + " outside 1..300");
    return ligneRejetee_[static_cast<size_t>(r)];
}

// ---------------------------------------------------------------------------
// Direction draw

void ComposeurQuelvine::TirageDirections(int niveau)
{
    const char* premiere;
    const char* seconde;
    switch (niveau) {
    case 0:
        premiere = "13113313";
        seconde = nullptr;
        break;
    case 1:
        premiere = "1283";
        seconde = "5467";
        break;
    case 3:
        premiere = "5467";
        seconde = "1283";
        break;
    default:  // 2, and any level that only a damaged document could bring
        premiere = "12345678";
        seconde = nullptr;
        break;
    }
    char chiffres[9];
    int longueur = 0;
    auto prendre = [&](const char* s) {
        longueur = 0;
        for (; s[longueur] != '\0'; ++longueur)
            chiffres[longueur] = s[longueur];
    };
    prendre(premiere);
    for (int slot = 1; slot <= 8; ++slot) {
        if (slot == 5 && seconde != nullptr)
            prendre(seconde);
        // One digit drawn without replacement: every remaining one equally likely.
        int p = static_cast<int>(std::floor(hasard_->number() * longueur));
        p = std::clamp(p, 0, longueur - 1);
        Services::Direction(slot) = chiffres[p] - '0';
        for (int i = p; i + 1 < longueur; ++i)
            chiffres[i] = chiffres[i + 1];
        --longueur;
    }
    // Each slot's own listing order k (0..3) of its start cells.
    for (int slot = 1; slot <= 8; ++slot) {
        const int k = std::clamp(static_cast<int>(std::floor(hasard_->number() * 4)), 0, 3);
        Services::Direction(slot) += 8 * k;
    }
}

// ---------------------------------------------------------------------------
// Word recording

void ComposeurQuelvine::PlacerMot(const QString& lettres, const QString& mot, int colonne, int ligne, int dx, int dy,
                                  bool place, int index)
{
    const std::u32string cps = lettres.toStdU32String();
    if (place && !cps.empty())
        placer(cps.data(), static_cast<int>(cps.size()), lettres, mot, colonne, ligne, dx, dy, index);
    else
        rejeter(lettres, static_cast<int>(cps.size()), mot, index);
}

void ComposeurQuelvine::placer(const char32_t* lettres, int longueur, const QString& formeDesLettres,
                               const QString& mot, int colonne, int ligne, int dx, int dy, int index)
{
    // The placed-word records hold 300 words: a word beyond them is rejected.
    if (Services::NbMotsRetenus >= kMaxRetenus) {
        rejeter(formeDesLettres, longueur, mot, index);
        return;
    }
    for (int i = 0; i < longueur; ++i) {
        int& cellule = Services::ContenuCase(colonne + i * dx, ligne + i * dy);
        if (cellule == 0) {
            cellule = static_cast<int>(lettres[i]);
            --Services::NbCasesLibres;
            const int x = colonne + i * dx;
            const int y = ligne + i * dy;
            if (x >= 0 && x < 32 && y >= 0 && y < 32) {
                const std::uint64_t bit = std::uint64_t{1} << y;
                cellulesLibres_[static_cast<size_t>(x)] &= ~bit;
                const auto numero = numeroLettre_.find(lettres[i]);
                if (numero != numeroLettre_.end())
                    cellulesLettre_[static_cast<size_t>(numero->second) * 32 + static_cast<size_t>(x)] |= bit;
            }
        }
    }
    const int n = ++Services::NbMotsRetenus;
    Services::MotRetenu(n) = mot;
    Services::MotRetenuPourVerif(n) = formeDesLettres;
    Services::MotRetenuIndex(n) = index;
    Services::CoordMot(n, 0) = colonne;
    Services::CoordMot(n, 1) = ligne;
    Services::CoordMot(n, 2) = colonne + (longueur - 1) * dx;
    Services::CoordMot(n, 3) = ligne + (longueur - 1) * dy;

    // The lowest layer empty on every cell of the word; a new layer when none is.
    int couche = 0;
    for (;; ++couche) {
        if (couche == couches_.nbCouches()) {
            couches_.ajouterCouche();
            break;
        }
        bool libre = true;
        for (int i = 0; i < longueur && libre; ++i)
            libre = couches_(colonne + i * dx, ligne + i * dy, couche) == 0;
        if (libre)
            break;
    }
    for (int i = 0; i < longueur; ++i)
        couches_(colonne + i * dx, ligne + i * dy, couche) = n;
}

void ComposeurQuelvine::rejeter(const QString& formeDesLettres, int longueur, const QString& mot, int index)
{
    // The rejected list holds 300 words; later rejections are not recorded.
    if (Services::NbMotsRejetes >= kMaxRejetes)
        return;
    const int r = ++Services::NbMotsRejetes;
    Services::MotRejete(r) = mot;
    ligneRejetee_[static_cast<size_t>(r)] = index;
    longueurRejetee_[static_cast<size_t>(r)] = longueur;
    formeRejetee_[static_cast<size_t>(r)] = formeDesLettres;
}

// ---------------------------------------------------------------------------
// Quelvine among the rejected words

bool ComposeurQuelvine::estMotPlace(const QString& mot, const QString& ecrit)
{
    auto cle = [this](const QString& m) -> QString {
        auto it = formesComparables_.find(m);
        if (it == formesComparables_.end())
            it = formesComparables_.emplace(m, Services::FormeComparable(m)).first;
        return it->second;
    };
    // Each word has two forms: as typed and as the grid writes it. They
    // differ where the comparison form drops a letter that the grid writes:
    // the Greek iota subscript is no letter in ζῷον (ζωον) and the letter Ι
    // in ΖΩΙΟΝ, so that a rejected ΖΩΙΟΝ is the placed ζῷον by its writing.
    const QString tape = cle(mot);
    const QString grille = cle(ecrit);
    const auto memeMot = [&tape, &grille](const QString& autre) {
        return !autre.isEmpty() && (autre == tape || autre == grille);
    };
    const int n = std::min(Services::NbMotsRetenus, kMaxRetenus);
    for (int k = 1; k <= n; ++k)
        if (memeMot(cle(Services::MotRetenu(k))) || memeMot(cle(Services::MotRetenuPourVerif(k))))
            return true;
    return false;
}

bool ComposeurQuelvine::ChercherMotACacher()
{
    const int n = std::min(Services::NbMotsRejetes, kMaxRejetes);
    const int libres = Services::NbCasesLibres;
    for (int r = 1; r <= n; ++r) {
        if (longueurRejetee_[static_cast<size_t>(r)] != libres)
            continue;
        // A list may hold a word twice (copied, or with other accents or
        // another letter case, or written alike in the grid): the copy
        // rejected is then a word to find, and the printed list would give
        // the hidden word away.
        if (estMotPlace(Services::MotRejete(r), formeRejetee_[static_cast<size_t>(r)]))
            continue;
        Services::Quelvine = Services::MotRejete(r);
        // The letters that go into the free cells: the word's letter form, as the
        // word table holds it; in lower case with accents the word as typed.
        Services::QuelvineMaj =
            Services::TypeAccents == 2 ? Services::Quelvine : formeRejetee_[static_cast<size_t>(r)];
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// The attempt loop

void ComposeurQuelvine::preparerMots(int nbMots)
{
    const TextTableModel& table = Services::ListeMots();
    const int colonne = colonneDesLettres();
    mots_.clear();
    mots_.resize(static_cast<size_t>(nbMots));
    for (int m = 0; m < nbMots; ++m) {
        Mot& mot = mots_[static_cast<size_t>(m)];
        mot.forme = table.cell(m, colonne);
        mot.mot = table.cell(m, 0);
        mot.lettres = mot.forme.toStdU32String();
    }
    numeroLettre_.clear();
    for (Mot& mot : mots_) {
        mot.numeros.clear();
        for (char32_t c : mot.lettres)
            mot.numeros.push_back(numeroLettre_.try_emplace(c, static_cast<int>(numeroLettre_.size())).first->second);
    }
    cellulesLettre_.assign(numeroLettre_.size() * 32, 0);
}

void ComposeurQuelvine::commencerEssai(int largeur, int hauteur)
{
    int libres = 0;
    cellulesLibres_.fill(0);
    for (int x = 1; x <= largeur; ++x)
        for (int y = 1; y <= hauteur; ++y) {
            int& cellule = Services::ContenuCase(x, y);
            if (cellule != -1) {
                cellule = 0;
                ++libres;
                cellulesLibres_[static_cast<size_t>(x)] |= std::uint64_t{1} << y;
            }
        }
    std::fill(cellulesLettre_.begin(), cellulesLettre_.end(), 0);
    couches_.vider();
    Services::NbMotsRejetes = 0;
    Services::NbMotsRetenus = 0;
    for (int n = 1; n <= kMaxRetenus; ++n)
        for (int c = 0; c <= 3; ++c)
            Services::CoordMot(n, c) = 0;
    // The grid's cells less its reserve, counted on the grid itself.
    Services::NbCasesLibres = libres;
    grilleComplete_ = false;
    Services::Quelvine.clear();
    Services::QuelvineMaj.clear();
    premierMot_ = true;
}

// Lists every start cell from which the word fits in direction (dx, dy) and
// draws one of them: the same outcome as trying the cells in a random order
// and keeping the first that fits, without a random number per cell.
//
// The rows of one start column are tested together: bit y of a mask stands for
// the start cell (x, y). Letter i of the word falls on column x + i dx, row
// y + i dy, so the masks of that column, shifted by i dy, tell for every start
// row at once whether letter i finds its cell free or holding that very letter.
bool ComposeurQuelvine::chercherPosition(const Mot& mot, int dx, int dy, int largeur, int hauteur, int& x0, int& y0)
{
    const int longueur = static_cast<int>(mot.lettres.size());
    const int xMin = dx < 0 ? longueur : 1;
    const int xMax = dx > 0 ? largeur - longueur + 1 : largeur;
    const int yMin = dy < 0 ? longueur : 1;
    const int yMax = dy > 0 ? hauteur - longueur + 1 : hauteur;
    if (xMin > xMax || yMin > yMax)
        return false;

    // Start rows yMin..yMax: the whole word then lies inside the grid.
    const std::uint64_t lignesDeDepart = ((std::uint64_t{1} << (yMax + 1)) - 1) & ~((std::uint64_t{1} << yMin) - 1);
    const bool croisementExige = Services::CroisementsPlus && !premierMot_;
    const int* const numeros = mot.numeros.data();
    auto decaler = [dy](std::uint64_t m, int i) { return dy > 0 ? m >> i : (dy < 0 ? m << i : m); };

    candidats_.clear();
    for (int x = xMin; x <= xMax; ++x) {
        std::uint64_t possibles = lignesDeDepart;
        std::uint64_t avecCaseLibre = 0;
        std::uint64_t avecCroisement = 0;
        for (int i = 0; i < longueur && possibles != 0; ++i) {
            const size_t colonne = static_cast<size_t>(x + i * dx);
            const std::uint64_t libres = cellulesLibres_[colonne];
            const std::uint64_t memeLettre = cellulesLettre_[static_cast<size_t>(numeros[i]) * 32 + colonne];
            possibles &= decaler(libres | memeLettre, i);
            avecCaseLibre |= decaler(libres, i);
            avecCroisement |= decaler(memeLettre, i);
        }
        // Refused: a word lying wholly on letters already there, or, under the
        // crossing rule after the first word, a word that crosses nothing.
        possibles &= avecCaseLibre;
        if (croisementExige)
            possibles &= avecCroisement;
        for (; possibles != 0; possibles &= possibles - 1)
            candidats_.push_back({x, std::countr_zero(possibles)});
    }
    if (candidats_.empty())
        return false;
    const auto& choisi = candidats_[static_cast<size_t>(hasard_->inRange(0, static_cast<int>(candidats_.size()) - 1))];
    x0 = choisi[0];
    y0 = choisi[1];
    return true;
}

void ComposeurQuelvine::etapeMot(int m, int largeur, int hauteur)
{
    const Mot& mot = mots_[static_cast<size_t>(m)];
    const int longueur = static_cast<int>(mot.lettres.size());
    // No letter: nothing to place. Placed-word records full: no room to place.
    if (longueur == 0 || Services::NbMotsRetenus >= kMaxRetenus) {
        rejeter(mot.forme, longueur, mot.mot, m);
        return;
    }
    int premierSlot = 1;
    if (longueur > largeur || longueur > hauteur) {
        // Too long for one side: only its two directions along the other side,
        // in random order, in slots 7 and 8.
        const int s = hasard_->inRange(7, 8);
        if (longueur > largeur && longueur > hauteur) {
            rejeter(mot.forme, longueur, mot.mot, m);
            return;
        }
        if (longueur > largeur) {
            Services::Direction(s) = 3 + 8 * hasard_->inRange(0, 3);
            Services::Direction(15 - s) = 7 + 8 * hasard_->inRange(0, 3);
        } else {
            Services::Direction(s) = 1 + 8 * hasard_->inRange(0, 3);
            Services::Direction(15 - s) = 5 + 8 * hasard_->inRange(0, 3);
        }
        premierSlot = 7;
    } else {
        TirageDirections(Services::TypeDirection);
    }

    // The grid does not change while the slots of one word are tried, so a base
    // direction that gave nothing gives nothing again under another listing order.
    unsigned essayees = 0;
    for (int slot = premierSlot; slot <= 8; ++slot) {
        const int base = baseDe(Services::Direction(slot));
        if (essayees & (1u << base))
            continue;
        essayees |= 1u << base;
        int x0 = 0;
        int y0 = 0;
        if (chercherPosition(mot, kDx[base], kDy[base], largeur, hauteur, x0, y0)) {
            premierMot_ = false;
            placer(mot.lettres.data(), longueur, mot.forme, mot.mot, x0, y0, kDx[base], kDy[base], m);
            return;
        }
    }
    rejeter(mot.forme, longueur, mot.mot, m);
}

void ComposeurQuelvine::testerCompletion()
{
    if (!Services::MotACacherMaj.isEmpty()) {
        if (nbCaracteres(Services::MotACacherMaj) == Services::NbCasesLibres) {
            Services::Quelvine = Services::MotACacher;
            Services::QuelvineMaj = Services::MotACacherMaj;
            grilleComplete_ = true;
        }
        return;
    }
    const bool trouve = ChercherMotACacher();
    grilleComplete_ = trouve || Services::NbCasesLibres <= 5;
}

ResultatComposition ComposeurQuelvine::ComposerQuelvine(const RappelsComposition& rappels)
{
    ResultatComposition resultat;
    const int largeur = Services::NbCasesHoriz;
    const int hauteur = Services::NbCasesVert;
    // The rows counted when the window last recounted the table, as far as the
    // table still holds them.
    const int nbMots = std::min(Services::NbMotsEntree, Services::ListeMots().rows());
    // Never a composition from an empty table or on a grid the arrays cannot hold.
    if (largeur < 1 || largeur > kMaxCases || hauteur < 1 || hauteur > kMaxCases || nbMots < 1)
        return resultat;
    resultat.composee = true;
    const int tentatives = std::max(1, Services::NbTentatives);

    Services::QuelvineAlea = false;
    preparerMots(nbMots);
    meilleur_.reset();

    int essais = 0;
    for (;;) {
        commencerEssai(largeur, hauteur);
        int m = 0;
        while (m < nbMots) {
            etapeMot(m, largeur, hauteur);
            testerCompletion();
            ++m;
            if (grilleComplete_)
                break;
        }
        // The rows the attempt did not reach become rejected words, in row order.
        for (; m < nbMots; ++m) {
            const Mot& mot = mots_[static_cast<size_t>(m)];
            rejeter(mot.forme, static_cast<int>(mot.lettres.size()), mot.mot, m);
        }

        // The first attempt is always kept, then any attempt with fewer free cells.
        if (!meilleur_ || Services::NbCasesLibres < meilleur_->nbCasesLibres)
            EnregistrementTemporaire();
        ++essais;
        const bool annulee = rappels.annulation && rappels.annulation();
        if (rappels.essaiTermine)
            rappels.essaiTermine(InfoEssai{essais, grilleComplete_, Services::NbCasesLibres, annulee});
        if (annulee) {
            resultat.annulee = true;
            break;
        }
        if (grilleComplete_ || essais >= tentatives)
            break;
    }

    resultat.essais = essais;
    resultat.grilleComplete = grilleComplete_;
    if (!grilleComplete_) {
        LectureTemporaire();
        resultat.meilleurEssaiRestaure = true;
    }
    resultat.nbMotsNonEnregistres = nbMots - Services::NbMotsRetenus - Services::NbMotsRejetes;
    if (grilleComplete_ && !Services::MotACacherMaj.isEmpty())
        resultat.remplissage = PlacerQuelvine();
    else
        resultat.montrerMotACacher = true;
    return resultat;
}

// ---------------------------------------------------------------------------
// Best attempt

void ComposeurQuelvine::EnregistrementTemporaire()
{
    if (!meilleur_)
        meilleur_ = std::make_unique<Essai>();
    Essai& e = *meilleur_;
    e.motRetenu.assign(Services::MotRetenu.begin(), Services::MotRetenu.end());
    e.motRetenuPourVerif.assign(Services::MotRetenuPourVerif.begin(), Services::MotRetenuPourVerif.end());
    e.motRetenuIndex.assign(Services::MotRetenuIndex.begin(), Services::MotRetenuIndex.end());
    e.motRejete.assign(Services::MotRejete.begin(), Services::MotRejete.end());
    e.nbCasesLibres = Services::NbCasesLibres;
    e.nbMotsRejetes = Services::NbMotsRejetes;
    e.nbMotsRetenus = Services::NbMotsRetenus;
    e.contenuCase = Services::ContenuCase.values();
    e.coordMot = Services::CoordMot.values();
    e.couches = couches_;
    e.ligneRejetee = ligneRejetee_;
    e.longueurRejetee = longueurRejetee_;
    e.formeRejetee = formeRejetee_;
}

void ComposeurQuelvine::LectureTemporaire()
{
    if (!meilleur_)
        return;
    Essai& e = *meilleur_;
    std::copy(e.motRetenu.begin(), e.motRetenu.end(), Services::MotRetenu.begin());
    std::copy(e.motRetenuPourVerif.begin(), e.motRetenuPourVerif.end(), Services::MotRetenuPourVerif.begin());
    std::copy(e.motRetenuIndex.begin(), e.motRetenuIndex.end(), Services::MotRetenuIndex.begin());
    std::copy(e.motRejete.begin(), e.motRejete.end(), Services::MotRejete.begin());
    Services::NbCasesLibres = e.nbCasesLibres;
    Services::NbMotsRejetes = e.nbMotsRejetes;
    Services::NbMotsRetenus = e.nbMotsRetenus;
    Services::ContenuCase.setValues(e.contenuCase);
    Services::CoordMot.setValues(e.coordMot);
    couches_ = std::move(e.couches);
    ligneRejetee_ = std::move(e.ligneRejetee);
    longueurRejetee_ = std::move(e.longueurRejetee);
    formeRejetee_ = std::move(e.formeRejetee);
    meilleur_.reset();
}

bool ComposeurQuelvine::meilleurEssaiEnregistre() const
{
    return meilleur_ != nullptr;
}

// ---------------------------------------------------------------------------
// Quelvine fill

ResultatRemplissage ComposeurQuelvine::PlacerQuelvine()
{
    ResultatRemplissage resultat;
    const std::u32string lettres = Services::QuelvineMaj.toStdU32String();
    const int n = static_cast<int>(lettres.size());
    const bool alea = Services::QuelvineAlea;
    const int largeur = std::clamp(Services::NbCasesHoriz, 0, kMaxCases);
    const int hauteur = std::clamp(Services::NbCasesVert, 0, kMaxCases);
    // A word quelvine records its cells: no more than 30 letters.
    if (n == Services::NbCasesLibres && (alea || n <= Services::kMaxLettresQuelvine)) {
        int a = 0;
        for (int y = 1; y <= hauteur && a < n; ++y)
            for (int x = 1; x <= largeur && a < n; ++x) {
                int& cellule = Services::ContenuCase(x, y);
                if (cellule != 0)
                    continue;
                cellule = static_cast<int>(lettres[static_cast<size_t>(a)]);
                ++a;
                if (!alea) {
                    Services::CoordQuelvine(a, 0) = x;
                    Services::CoordQuelvine(a, 1) = y;
                }
            }
        if (alea) {
            Services::Quelvine.clear();
            Services::QuelvineMaj.clear();
        }
        resultat.ecrit = true;
        resultat.marquerQuelvine = !alea;
    }
    resultat.verification = VerifierGrille();
    return resultat;
}

ResultatVerification ComposeurQuelvine::VerifierGrille() const
{
    return verifierGrille(couches_);
}

// ---------------------------------------------------------------------------
// Layers of a grid read from a document

void ComposeurQuelvine::ReconstruireCouches()
{
    couches_.vider();
    const int largeur = std::clamp(Services::NbCasesHoriz, 0, kMaxCases);
    const int hauteur = std::clamp(Services::NbCasesVert, 0, kMaxCases);
    const int nb = std::clamp(Services::NbMotsRetenus, 0, kMaxRetenus);
    auto dansLaGrille = [&](int x, int y) { return x >= 1 && x <= largeur && y >= 1 && y <= hauteur; };
    for (int n = 1; n <= nb; ++n) {
        Services::MotRetenuPourVerif(n).clear();
        const int x0 = Services::CoordMot(n, 0);
        const int y0 = Services::CoordMot(n, 1);
        const int x1 = Services::CoordMot(n, 2);
        const int y1 = Services::CoordMot(n, 3);
        const int ex = std::abs(x1 - x0);
        const int ey = std::abs(y1 - y0);
        if (!dansLaGrille(x0, y0) || !dansLaGrille(x1, y1) || (ex != 0 && ey != 0 && ex != ey))
            continue;
        const int dx = (x1 > x0) - (x1 < x0);
        const int dy = (y1 > y0) - (y1 < y0);
        const int longueur = std::max(ex, ey) + 1;
        std::u32string lettres;
        for (int i = 0; i < longueur; ++i) {
            const int code = Services::ContenuCase(x0 + i * dx, y0 + i * dy);
            if (code <= 0)
                break;
            lettres.push_back(static_cast<char32_t>(code));
        }
        if (static_cast<int>(lettres.size()) != longueur)
            continue;
        Services::MotRetenuPourVerif(n) = QString::fromStdU32String(lettres);
        int couche = 0;
        for (;; ++couche) {
            if (couche == couches_.nbCouches()) {
                couches_.ajouterCouche();
                break;
            }
            bool libre = true;
            for (int i = 0; i < longueur && libre; ++i)
                libre = couches_(x0 + i * dx, y0 + i * dy, couche) == 0;
            if (libre)
                break;
        }
        for (int i = 0; i < longueur; ++i)
            couches_(x0 + i * dx, y0 + i * dy, couche) = n;
    }
}

// ---------------------------------------------------------------------------
// Fills chosen in the hidden-word dialog

QString lettresRepetees(const QString& lettres, int n)
{
    const std::u32string source = lettres.toStdU32String();
    std::u32string resultat;
    if (source.empty() || n <= 0)
        return QString();
    resultat.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        resultat.push_back(source[static_cast<size_t>(i) % source.size()]);
    return QString::fromStdU32String(resultat);
}

void ValiderQuelvineMot(const QString& mot)
{
    Services::BoutonCompleterChoisi = 0;
    Services::Quelvine = mot;
    Services::QuelvineMaj = Services::MettreEnMajuscules(mot, Services::TypeAccents);
}

void ValiderLettresAuHasard(Random& hasard)
{
    Services::BoutonCompleterChoisi = 1;
    Services::Quelvine.clear();
    Services::QuelvineAlea = true;
    for (int i = 0; i < Services::NbCasesLibres; ++i)
        Services::Quelvine.append(QChar(static_cast<char16_t>(hasard.inRange(65, 90))));
    Services::QuelvineMaj = Services::MettreEnMajuscules(Services::Quelvine, Services::TypeAccents);
    Services::AnnonceQuVi.clear();
}

void ValiderLettresDonnees(const QString& lettres)
{
    Services::BoutonCompleterChoisi = 2;
    Services::LettresPourCompleter = lettres;
    Services::QuelvineAlea = true;
    Services::Quelvine = lettresRepetees(lettres, Services::NbCasesLibres);
    Services::QuelvineMaj = Services::Quelvine;
}

} // namespace quelvine
