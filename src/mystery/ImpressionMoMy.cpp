#include "mystery/ImpressionMoMy.h"
#include <algorithm>
#include <cmath>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "entry/FormesLettres.h"
#include "mystery/DessinMotMystere.h"
#include "platform/Graphics.h"
#include "printing/TextePage.h"

namespace MoMy {

namespace {
constexpr double kMargeGauche = 36;
constexpr double kEcartColonnes = 10;

int longueur(const QString& s) { return static_cast<int>(s.toUcs4().size()); }

int nombreLignes() { return std::clamp(Services::NbMotsRetenus, 0, Services::MotRetenu.ubound()); }

// The title, smaller or wrapped when wider than the page.
TextePage::BandeTitre dessinerTitre(Graphics& g)
{
    return TextePage::TitrePage(g, Services::TitreMoMy + QLatin1Char(' '), Services::PoliceGrille, 18);
}

void policeDefinitions(Graphics& g)
{
    g.setTextFont(Services::PoliceTexte);
    g.setTextSize(12);
    g.setBold(false);
    g.setItalic(false);
    g.setForeColor(Qt::black);
}
} // namespace

int RangRetenu(int k) { return Services::MotRetenuIndex.inBounds(k) ? Services::MotRetenuIndex(k) : -1; }

ColonnesDefinitions CalculerColonnes(int n, double largeurDispo, double hauteurDispo, double hauteurTexte,
                                     int colonnesFixees)
{
    ColonnesDefinitions c;
    const int t = static_cast<int>(hauteurTexte);
    if (n < 1 || t < 1)
        return c;
    // Not even one line of room still gives one line per column.
    c.lignes = std::max(1, static_cast<int>(std::floor(hauteurDispo / t)));
    if (colonnesFixees != 0) {
        c.colonnes = colonnesFixees;
    } else {
        c.colonnes = static_cast<int>(std::ceil(static_cast<double>(n) / c.lignes));
        if (c.colonnes == 1)
            c.colonnes = 2;
        // Columns stay wide enough to read; the rest goes on further pages.
        const int plus = std::max(2, static_cast<int>((largeurDispo - kMargeGauche) / TextePage::kLargeurColonneMinimale));
        c.colonnes = std::min(c.colonnes, plus);
    }
    if (c.colonnes <= 0) {
        c.colonnes = 0;
        return c;
    }
    c.largeur = std::floor((largeurDispo - kMargeGauche) / c.colonnes);
    c.rangs = static_cast<int>(std::ceil(static_cast<double>(n) / c.colonnes));
    c.pas = std::floor(hauteurDispo / c.rangs);
    return c;
}

QString TexteDefinition(int k, bool numerote, const RangDuMot& rang)
{
    const QString etiquette = numerote ? QString::number(k) + QStringLiteral(") ") : QString();
    const QString& mot = Services::MotRetenu(k);
    if (longueur(mot) > 1)
        return etiquette + Services::ListeMots().cell(rang(k), Services::ColonneDefinitions) + QLatin1Char(' ');
    return etiquette + mot;
}

void AfficherTiretsMoMy(bool tirets, Graphics& g)
{
    const QString texte =
        (tirets ? Services::MettreEnTirets(Services::MotMystere, Services::TypeAccents) : Services::MotMystere) + QLatin1Char(' ');
    g.setTextFont(Services::PoliceGrille);
    g.setBold(false);
    g.setItalic(false);
    const double bande = TextePage::LigneCentree(g, texte, Services::HauteurImprimee, 14, 2, true);
    Services::HauteurImprimee = static_cast<int>(bande + Services::HauteurImprimee);
}

void ImprimerDefinitions(int largeur, int hauteur, Graphics& g, const RangDuMot& rang,
                         const TextePage::PageSuivante& suivante)
{
    const int n = nombreLignes();
    policeDefinitions(g);
    const double t = g.textHeight();
    double haut = Services::HauteurImprimee;
    double bas = haut + hauteur;
    TextePage::PageSuivante suite;
    if (suivante)
        suite = [&] {
            const double h = suivante();
            policeDefinitions(g);
            return h;
        };
    // Not one line left below the grid: the clues start on a further page.
    if (n > 0 && suite && bas - haut < t + g.textDescent()) {
        haut = suite();
        bas = g.height();
    }
    const ColonnesDefinitions c = CalculerColonnes(n, largeur, bas - haut, t, Services::NbColonnesAImprimer);
    if (c.colonnes <= 0)
        return;
    const bool numerote = !Services::SansNumerosMoMy;
    // The slots column by column, r per column: the next number, or the next
    // entry of the shuffled order; a slot past the end prints nothing.
    QStringList entrees;
    QVector<bool> vides;
    int suivant = 0;
    for (int s = 0; s < c.colonnes * c.rangs; ++s) {
        int k = -1;
        if (numerote)
            k = ++suivant;
        else if (suivant <= Services::MotRetenuHasard.ubound())
            k = Services::MotRetenuHasard(suivant++);
        const bool vide = k < 1 || k > n;
        entrees << (vide ? QString() : TexteDefinition(k, numerote, rang));
        vides << vide;
    }
    TextePage::ListeEnColonnes l;
    l.colonnes = c.colonnes;
    l.x0 = kMargeGauche;
    l.largeurColonne = static_cast<int>(c.largeur);
    l.largeurTexte = std::max(1.0, static_cast<int>(c.largeur) - kEcartColonnes);
    l.rangs = c.rangs;
    l.pas = static_cast<int>(c.pas);
    l.uneLigne = Services::TronquerLigne;
    TextePage::DessinerColonnes(g, entrees, vides, l, haut, bas, suite);
}

void ImprimerPagesMoMy(Graphics& g, const RangDuMot& rang)
{
    const TextePage::ImpressionEnCoursPendant enCours;
    const int largeur = g.width();

    // A further page of clues: the title again, the clues below it.
    const TextePage::PageSuivante suite = [&g] {
        g.nextPage();
        Services::HauteurImprimee = dessinerTitre(g).hauteur;
        return static_cast<double>(Services::HauteurImprimee);
    };
    auto page = [&](bool reponses) {
        Services::HauteurImprimee = 0;
        const int plus = dessinerTitre(g).enPlus;
        const bool premieres = reponses ? false : Services::Impression1ereLettre;
        // A title on several lines pushes the grid down by what it takes; a
        // grid as wide as the page leaves room for its shadow at the right.
        // Half the page, or more when the cells would be too small to read.
        int dessous = 0;
        for (bool tirets : {true, false}) {
            RecordingGraphics mesure(largeur, g.height());
            const int hauteurImprimee = Services::HauteurImprimee;
            Services::HauteurImprimee = 0;
            AfficherTiretsMoMy(tirets, mesure);
            dessous = std::max(dessous, Services::HauteurImprimee);
            Services::HauteurImprimee = hauteurImprimee;
        }
        const int hauteur = Services::HauteurGrilleImprimee(largeur, g.height(), plus, dessous);
        const int marge = TextePage::MargeOmbre(largeur, hauteur, Services::OmbrePortee ? Services::kLignesOmbre : 0);
        if (plus > 0 || marge > 0) {
            TextePage::SurfaceDecalee sous(g, marge, plus);
            DessinerMotMystere(largeur - 2 * marge, hauteur, sous, reponses, premieres);
            // The grid's place on the page, as the drawing left it for the page itself.
            Services::OffsetGa += marge;
            Services::OffsetHa += plus;
            Services::HauteurImprimee += plus;
        } else {
            DessinerMotMystere(largeur, hauteur, g, reponses, premieres);
        }
        Services::HauteurImprimee += Services::HauteurCadre;
        // A line that no longer holds under the grid starts the next page.
        if (Services::HauteurImprimee + dessous > g.height())
            suite();
        AfficherTiretsMoMy(!reponses, g);
        ImprimerDefinitions(largeur, static_cast<int>(g.height() - Services::HauteurImprimee), g, rang, suite);
    };
    page(false);
    if (Services::ImpressionReponses) {
        g.nextPage();
        page(true);
    }
}

} // namespace MoMy
