#include "quelvine/ui/NavigationQuelvine.h"
#include <QGuiApplication>
#include <QPushButton>
#include <QWidget>
#include "app/Services.h"
#include "app/Textes.h"
#include "app/ui/CentrerFenetre.h"
#include "app/ui/Images.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "preferences/FichierPreferences.h"
#include "platform/ui/Dialogs.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"

namespace NavigationQuelvine {

// Windows that other parts of the program build; each call is wired here
// when its window exists.
void montrerEntreeMots() {}
void nouveauFichierEntree() {}
void montrerMotsCroises() {}
void montrerMotMystere() {}
void montrerAccueil() { FntrAccueil_old::instance()->show(); }
void montrerAPropos() {}
void montrerPreferences() {}
void montrerListes() {}
void fermerListes() {}
void jouer() {}

QVector<int> lignesMotsRetenus()
{
    // The placed-word records follow the lists window's order once the
    // lists are validated.
    QVector<int> lignes;
    for (int n = 1; n <= qMin(Services::NbMotsRetenus, Services::kMaxMotsRetenus); ++n)
        lignes << Services::MotRetenuIndex(n);
    return lignes;
}

void preparerListes()
{
    // Validation of the lists marks a finished grid.
    if (FntrPlacementQuelvine::exists()) {
        auto* w = FntrPlacementQuelvine::instance();
        w->BtnImprimer->setEnabled(true);
        w->BtnImprimer->setDefault(true);
    }
}

bool sauverAvantChangement(QWidget* fenetre, const QString& typeDocument)
{
    using namespace Services;
    const int r = Dialogs::question(MsgEnregistrer(), {TxtOui(), TxtNon(), TxtAnnuler()}, fenetre);
    NePasQuitter = false;
    if (r == 0) {
        // A "Oui" whose save does not happen counts as "Annuler".
        if (enregistrerDocument(typeDocument, true))
            return true;
        NePasQuitter = true;
        return false;
    }
    if (r == 1)
        return true;
    NePasQuitter = true;
    return false;
}

bool enregistrerDocument(const QString&, bool) { return false; }
void exporterQuelvine() {}
void ecrirePreferences() { Services::EcrirePrefs(); }
void ouvrirDocument(const QString&) {}
void importerAncienFichier(const QString&) {}

void centrerFenetreDialogue(QWidget* f) { Services::CentrerFenetreDialogue(f); }

QImage image(const QString& nom)
{
    return Images::charger(nom);
}
}
