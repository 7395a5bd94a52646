/*
 * Carries the mystery-word window's requests to leave for another window, save, print or pick a
 * colour over to the code that does the work. Each navigation or save request first reports a
 * fixed text to an optional observer, and when one is installed the real action is skipped. The
 * colour choice has its own replacement function instead. Both hooks are shared by the whole
 * program and stay in force until they are set again.
 */
#include "auxiliary/ui/FntrAPropos.h"
#include "printing/ui/ImpressionRappels.h"
#include "entry/ui/FntrEntreeMots.h"
#include "app/ui/Fenetres.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "preferences/ui/AppliquerPreferences.h"
#include "mystery/ui/NavigationMoMy.h"
#include <QColorDialog>
#include "app/Services.h"
#include "app/Textes.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "auxiliary/ui/NavigationAccueil.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "documents/InviteEnregistrement.h"
#include "documents/ui/EnregistrementDocument.h"
#include "platform/ui/Dialogs.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"

namespace NavigationMoMy {

namespace {
// A local static is built on first call, so the setter works even during start-up, whatever the
// initialisation order of other files.
Observateur& observateur()
{
    static Observateur o;
    return o;
}
ChoixCouleur& choixCouleur()
{
    static ChoixCouleur c;
    return c;
}
// True when a test observes the call instead.
bool observe(const QString& demande)
{
    if (!observateur())
        return false;
    observateur()(demande);
    return true;
}
} // namespace

// Setting an empty function brings back the real actions.
void setObservateur(Observateur o) { observateur() = std::move(o); }
void setChoixCouleur(ChoixCouleur c) { choixCouleur() = std::move(c); }

// The question itself does not pass through the observer, but the save does: with an observer
// installed it returns false, so "Oui" ends like "Annuler".
bool SauverAvantChangement(QWidget* fenetre, const QString& typeDocument)
{
    // A "Oui" whose save does not complete counts as "Annuler".
    return Services::SauverAvantChangement(
        typeDocument,
        [fenetre](const QString& texte, const QStringList& boutons) { return Dialogs::question(texte, boutons, fenetre); },
        [](const QString& type) { return EnregistrerFichierQuVi(type, true); });
}

bool EnregistrerFichierQuVi(const QString& typeDocument, bool sousUnNom)
{
    // For type "X" with sousUnNom true, the observer receives "Enregistrer:X:sous"; with false,
    // "Enregistrer:X".
    if (observe(QStringLiteral("Enregistrer:") + typeDocument + (sousUnNom ? QStringLiteral(":sous") : QString())))
        return false;
    // instance() would build the window if there were none, hence the test with exists() first.
    QWidget* parent = FntrPlacementMotMystere::exists() ? FntrPlacementMotMystere::instance() : nullptr;
    return Documents::enregistrerDocument(typeDocument, sousUnNom, parent);
}

void AfficherFenetreEntree()
{
    if (observe(QStringLiteral("FntrEntreeMots")))
        return;
    FntrEntreeMots::montrer();
}

void AfficherFenetreQuelvine()
{
    if (observe(QStringLiteral("FntrPlacementQuelvine")))
        return;
    FntrPlacementQuelvine* w = FntrPlacementQuelvine::instance();
    w->show();
    // show() alone may leave an already visible window behind others.
    w->raise();
}

void AfficherFenetreMotCroise()
{
    if (observe(QStringLiteral("FntrPlacementMotCroise")))
        return;
    montrerFenetre<FntrPlacementMotCroise>();
}

void NouveauFichierEntree()
{
    if (observe(QStringLiteral("NouveauFichier")))
        return;
    Accueil::ouvrirNouvelleListe();
}

void AfficherAccueil()
{
    if (observe(QStringLiteral("FntrAccueil_old")))
        return;
    FntrAccueil_old::instance();
}

void AfficherOptionsImpression(FntrPlacementMotMystere* fenetre)
{
    // The print-options dialog: its print button stores the title in
    // Services::TitreMoMy, hides itself and calls ImprimerPageMoMy.
    Q_UNUSED(fenetre);
    if (observe(QStringLiteral("FntrPrepImpressionMoMy")))
        return;
    ImpressionRappels::afficherImpressionMotMystere();
}

void AfficherPreferences()
{
    if (observe(QStringLiteral("FntrPreferences")))
        return;
    afficherPreferences();
}

void AfficherAPropos()
{
    if (observe(QStringLiteral("FntrAPropos")))
        return;
    FntrAPropos::instance()->Show();
}

std::optional<QColor> ChoisirCouleur(const QColor& depart, const QString& invite, QWidget* parent)
{
    if (choixCouleur())
        return choixCouleur()(depart, invite);
    const QColor c = QColorDialog::getColor(depart, parent, invite);
    // Cancelling the dialog gives an invalid colour, returned as no value so that the caller can
    // keep its current one.
    if (!c.isValid())
        return std::nullopt;
    // Rebuilding from red, green and blue yields an opaque RGB colour, whatever form the dialog
    // returned.
    return QColor(c.red(), c.green(), c.blue());
}

} // namespace NavigationMoMy
