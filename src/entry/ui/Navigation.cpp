#include "entry/ui/Navigation.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "platform/ui/Dialogs.h"

// The windows reached from here are wired as they are built; until then a
// request is only recorded.
namespace Navigation {

namespace {
Cible& derniere()
{
    static Cible c = Cible::Aucune;
    return c;
}
int& demandes()
{
    static int n = 0;
    return n;
}
void demander(Cible c)
{
    derniere() = c;
    ++demandes();
}
}  // namespace

Cible derniereCible() { return derniere(); }
int nombreDeDemandes() { return demandes(); }
void oublierDemandes()
{
    derniere() = Cible::Aucune;
    demandes() = 0;
}

void ouvrirFenetreQuelvine() { demander(Cible::Quelvine); }
void ouvrirFenetreMotCroise() { demander(Cible::MotCroise); }
void ouvrirFenetreMotMystere() { demander(Cible::MotMystere); }
void ouvrirFenetreAnagrammes() { demander(Cible::Anagrammes); }
void ouvrirFenetreJeu() { demander(Cible::Jeu); }
void afficherAccueil() { demander(Cible::Accueil); }
void afficherAPropos() { demander(Cible::APropos); }
void afficherPreferences() { demander(Cible::Preferences); }
void afficherAide() { demander(Cible::Aide); }

void enregistrerFichierQuVi(const QString& typeFichier, bool sousNom)
{
    // The document writer comes with the document files; until then nothing
    // is written and the list stays marked as changed.
    Q_UNUSED(typeFichier);
    Q_UNUSED(sousNom);
}

bool sauverAvantChangement(QWidget* fenetre, const QString& typeFichier)
{
    const int r = Dialogs::question(Services::MsgEnregistrer(),
                                    {Services::TxtOui(), Services::TxtNon(), Services::TxtAnnuler()}, fenetre);
    Services::NePasQuitter = false;
    if (r == 0) {
        enregistrerFichierQuVi(typeFichier, true);
        // A save that was cancelled or failed counts as "Annuler".
        if (Services::Dirty) {
            Services::NePasQuitter = true;
            return false;
        }
        return true;
    }
    if (r == 1)
        return true;
    Services::NePasQuitter = true;
    return false;
}

void ouvrirFichierQuVi(const QString& chemin) { Q_UNUSED(chemin); }
void importerAncienFichier(const QString& chemin) { Q_UNUSED(chemin); }

}  // namespace Navigation
