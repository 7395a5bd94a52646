#include "mystery/ImpressionMoMy.h"
#include <algorithm>
#include <cmath>
#include "app/Services.h"
#include "entry/FormesLettres.h"
#include "mystery/DessinMotMystere.h"
#include "platform/Graphics.h"

namespace MoMy {

namespace {
constexpr double kMargeGauche = 36;
constexpr double kEcartColonnes = 10;

int longueur(const QString& s) { return static_cast<int>(s.toUcs4().size()); }

int nombreLignes() { return std::clamp(Services::NbMotsRetenus, 0, Services::MotRetenu.ubound()); }

void dessinerTitre(Graphics& g)
{
    g.setTextFont(Services::PoliceGrille);
    g.setTextSize(18);
    const QString titre = Services::TitreMoMy + QLatin1Char(' ');
    g.drawString(titre, (g.width() - g.stringWidth(titre)) * 0.5, 1.5 * g.textHeight());
}

// Keeps ImpressionEnCours true only while the pages are drawn.
struct ImpressionEnCours {
    ImpressionEnCours() { Services::ImpressionEnCours = true; }
    ~ImpressionEnCours() { Services::ImpressionEnCours = false; }
};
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
        (tirets ? Services::MettreEnTirets(Services::MotMystere) : Services::MotMystere) + QLatin1Char(' ');
    g.setTextFont(Services::PoliceGrille);
    g.setTextSize(14);
    const double t = g.textHeight();
    g.drawString(texte, static_cast<int>((g.width() - g.stringWidth(texte)) * 0.5),
                 static_cast<int>(1.5 * t + Services::HauteurImprimee));
    Services::HauteurImprimee = static_cast<int>(2 * t + Services::HauteurImprimee);
}

void ImprimerDefinitions(int largeur, int hauteur, Graphics& g, const RangDuMot& rang)
{
    const int n = nombreLignes();
    g.setTextFont(Services::PoliceTexte);
    g.setTextSize(12);
    g.setForeColor(Qt::black);
    const double t = g.textHeight();
    const ColonnesDefinitions c = CalculerColonnes(n, largeur, hauteur, t, Services::NbColonnesAImprimer);
    if (c.colonnes <= 0)
        return;
    const bool numerote = !Services::SansNumerosMoMy;
    const int largeurColonne = static_cast<int>(c.largeur);
    int suivant = 0;  // numbered: the last number given; unnumbered: the next entry of the shuffled order
    for (int j = 1; j <= c.colonnes; ++j) {
        const double x = kMargeGauche + (j - 1) * largeurColonne;
        double y = static_cast<int>(t + Services::HauteurImprimee);
        for (int s = 1; s <= c.rangs; ++s) {
            int k;
            if (numerote) {
                k = ++suivant;
            } else {
                if (suivant > Services::MotRetenuHasard.ubound())
                    continue;
                k = Services::MotRetenuHasard(suivant++);
            }
            if (k < 1 || k > n)
                continue;
            const int lignes = g.drawString(TexteDefinition(k, numerote, rang), x, y, largeurColonne - kEcartColonnes,
                                            Services::TronquerLigne);
            if (Services::TronquerLigne)
                y += static_cast<int>(c.pas);
            else
                y = static_cast<int>(y + lignes * t);
        }
    }
}

void ImprimerPagesMoMy(Graphics& g, const RangDuMot& rang)
{
    ImpressionEnCours enCours;
    const int largeur = g.width();
    const int hauteurGrille = static_cast<int>(g.height() * 5 / 10.0);

    auto page = [&](bool reponses) {
        Services::HauteurImprimee = 0;
        dessinerTitre(g);
        DessinerMotMystere(largeur, hauteurGrille, g, reponses, reponses ? false : Services::Impression1ereLettre);
        Services::HauteurImprimee += Services::HauteurCadre;
        AfficherTiretsMoMy(!reponses, g);
        ImprimerDefinitions(largeur, static_cast<int>(g.height() - Services::HauteurImprimee), g, rang);
    };
    page(false);
    if (Services::ImpressionReponses) {
        g.nextPage();
        page(true);
    }
}

} // namespace MoMy
