#include "documents/InviteEnregistrement.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "lists/Listes.h"

namespace Services {

bool SauverAvantChangement(const QString& typeFichier, const QuestionBoutons& question,
                           const EnregistrerSous& enregistrer)
{
    const int bouton = question(MsgEnregistrer(), {TxtOui(), TxtNon(), TxtAnnuler()});
    NePasQuitter = false;
    if (bouton == 0) {
        // Clues typed in the lists window and not yet validated belong to
        // the document that the user asked to keep.
        if (Listes::editionsEnAttente())
            Listes::garderEditions();
        // A save that does not happen must not let the unsaved changes go.
        if (enregistrer(typeFichier))
            return true;
        NePasQuitter = true;
        return false;
    }
    if (bouton == 1)
        return true;
    NePasQuitter = true;
    return false;
}

bool DemanderAvantQuitter(const std::function<bool()>& demander)
{
    NePasQuitter = false;
    if (!ModificationsNonEnregistrees() && !Listes::editionsEnAttente())
        return true;
    if (!demander())
        return false;
    Dirty = false;
    ListeNonEnregistree = false;
    Listes::abandonnerEditions();
    return true;
}

bool DemanderAvantRemplacer(const std::function<bool()>& demander)
{
    NePasQuitter = false;
    if (!ModificationsNonEnregistrees() && !Listes::editionsEnAttente())
        return true;
    return demander();
}

bool DemanderAvantFermer(const std::function<bool()>& demander)
{
    NePasQuitter = false;
    if (!Dirty && !Listes::editionsEnAttente())
        return true;
    if (!demander())
        return false;
    Dirty = false;
    Listes::abandonnerEditions();
    return true;
}

}
