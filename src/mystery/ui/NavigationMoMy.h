#pragma once
// What the mystery-word window reaches in windows and routines that are not
// part of it, gathered here so that each call site stays one line. Those not
// built yet in the program are placeholders, each saying what it stands for.
#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QWidget;
class FntrPlacementMotMystere;

namespace NavigationMoMy {

// The save prompt "Enregistrer les modifications ?" ("Oui", "Non",
// "Annuler") over a window for a document kind ("Type4"): NePasQuitter false
// after every answer; "Oui" saves through the save dialog; "Non" gives true;
// "Annuler" sets NePasQuitter and gives false. A "Oui" whose save does not
// complete counts as "Annuler", so that no change is lost without a save.
bool SauverAvantChangement(QWidget* fenetre, const QString& typeDocument);
// Saves the current document of the kind (as a new file with sousUnNom).
// Returns true when the document was written.
bool EnregistrerFichierQuVi(const QString& typeDocument, bool sousUnNom);

// The other main windows, shown on their single instance.
void AfficherFenetreEntree();
void AfficherFenetreQuelvine();
void AfficherFenetreMotCroise();
// The word-entry window emptied for a new document, in front.
void NouveauFichierEntree();
// The start window.
void AfficherAccueil();
// The print-options dialog of the mystery word; its print button prints the
// window's pages.
void AfficherOptionsImpression(FntrPlacementMotMystere* fenetre);
// The preferences dialog and the about box.
void AfficherPreferences();
void AfficherAPropos();

// The colour picker with a prompt, starting on a colour; nothing when cancelled.
std::optional<QColor> ChoisirCouleur(const QColor& depart, const QString& invite, QWidget* parent);

// Tests: while set, every placeholder above reports its name (for instance
// "FntrEntreeMots", "FntrPrepImpressionMoMy", "Enregistrer:Type4:sous") here
// instead of acting, and the colour picker asks the chooser below.
using Observateur = std::function<void(const QString& demande)>;
void setObservateur(Observateur observateur);
using ChoixCouleur = std::function<std::optional<QColor>(const QColor& depart, const QString& invite)>;
void setChoixCouleur(ChoixCouleur choix);

} // namespace NavigationMoMy
