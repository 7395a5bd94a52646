#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// Message boxes, questions and file dialogs. Every text is shown as plain
// text. Tests (and any caller that must not block) install a responder that
// answers instead of the user; without one the real modal dialogs run.
namespace Dialogs {

enum class Reponse { Oui, Non, Annuler };

// The icon of a message box: none, note (information), caution (warning),
// stop (critical) or question.
enum class Icone { Aucune, Note, Attention, Arret, Question };

// The caption of a message's only button when the caller names none.
QString boutonParDefaut();  // "D'accord"

// What a dialog asks, as a responder sees it.
struct Demande {
    enum class Genre { Message, Question, OuvrirFichier, EnregistrerFichier, ChoisirDossier } genre;
    QString texte;           // message or question text (or the dialog title for file dialogs)
    QStringList boutons;     // question and message: the button captions in order
    QString filtre;          // file dialogs: the name filter, as the dialog gets it
    QString nomPropose;      // save dialog: the name offered
    Icone icone = Icone::Aucune;  // message and question: the icon
    QString explication;     // message: the explanation under the text
    QString dossier;         // file dialogs: the folder it opens in (empty: the platform's choice)
};
// A responder returns: for a question the index of the chosen button; for a
// file dialog the chosen path (empty = cancelled); for a message anything.
struct Reponses {
    int bouton = 0;
    QString chemin;
};
using Responder = std::function<Reponses(const Demande&)>;
void setResponder(Responder r);   // empty function: real dialogs again
bool hasResponder();

// A message box: its text, an optional explanation shown under it, its icon
// and the caption of its only button (boutonParDefaut() when empty).
struct Message {
    QString texte;
    QString explication;
    Icone icone = Icone::Aucune;
    QString bouton;
};
void message(const Message& m, QWidget* parent = nullptr);
// A plain message: no icon, one "D'accord" button.
void message(const QString& texte, QWidget* parent = nullptr);
// A warning: the caution icon, one "D'accord" button.
void avertissement(const QString& texte, QWidget* parent = nullptr);
// A question with the given buttons; returns the index of the chosen button
// (the last one when the dialog is closed otherwise). The first button is the
// default, the last one answers Escape. Questions carry the caution icon
// unless the caller names another.
int question(const QString& texte, const QStringList& boutons, QWidget* parent = nullptr,
             Icone icone = Icone::Attention);
// "Oui" / "Non" / "Annuler" (or "Oui" / "Non" when sansAnnuler).
Reponse questionOuiNonAnnuler(const QString& texte, bool sansAnnuler = false, QWidget* parent = nullptr);

// One entry of a file dialog's filter: a name and its extensions without the
// point ("Kz1", "Kv1"); the dialog lists a file whatever the letter case of
// its extension.
struct TypeFichier {
    QString nom;
    QStringList extensions;
};
// The dialog's filter text, entries in their order (the first is preselected).
QString filtre(const QList<TypeFichier>& types);
// The name pattern of an extension in any letter case: "Kz1" gives "*.[kK][zZ]1".
QString motifExtension(const QString& extension);
// The default titles of the file dialogs.
QString titreOuvrir();        // "Ouvrir"
QString titreEnregistrer();   // "Enregistrer sous"
// Returns the chosen path, or an empty string when cancelled. An empty title
// gives the default one. The dialog opens in `dossier`, or, when the caller
// names none, in the folder of the last file chosen in a file dialog during
// this run (dernierDossier) while that folder exists; the save dialog
// proposes `nomPropose` there.
QString ouvrirFichier(const QString& titre, const QList<TypeFichier>& types, QWidget* parent = nullptr,
                      const QString& dossier = QString());
QString enregistrerFichier(const QString& titre, const QString& nomPropose, const QList<TypeFichier>& types,
                           QWidget* parent = nullptr, const QString& dossier = QString());
// The folder of the last file chosen in an open or save dialog during this
// run (empty before the first); forgetting it starts afresh.
QString dernierDossier();
void oublierDernierDossier();
}
