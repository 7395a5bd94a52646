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

// What a dialog asks, as a responder sees it.
struct Demande {
    enum class Genre { Message, Question, OuvrirFichier, EnregistrerFichier, ChoisirDossier } genre;
    QString texte;           // message or question text (or the dialog title for file dialogs)
    QStringList boutons;     // question: the button captions in order
    QString filtre;          // file dialogs: the name filter
    QString nomPropose;      // save dialog: the name offered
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

// A message with an OK button.
void message(const QString& texte, QWidget* parent = nullptr);
// A question with the given buttons; returns the index of the chosen button
// (the last one when the dialog is closed otherwise). The first button is the default.
int question(const QString& texte, const QStringList& boutons, QWidget* parent = nullptr);
// "Oui" / "Non" / "Annuler" (or "Oui" / "Non" when sansAnnuler).
Reponse questionOuiNonAnnuler(const QString& texte, bool sansAnnuler = false, QWidget* parent = nullptr);

// File type filter of the dialogs: a name and its extensions without the point
// ("Kz1", "Kv1"); both letter cases are accepted.
struct TypeFichier {
    QString nom;
    QStringList extensions;
};
QString filtre(const QList<TypeFichier>& types);
// Returns the chosen path, or an empty string when cancelled.
QString ouvrirFichier(const QString& titre, const QList<TypeFichier>& types, QWidget* parent = nullptr);
QString enregistrerFichier(const QString& titre, const QString& nomPropose, const QList<TypeFichier>& types,
                           QWidget* parent = nullptr);
}
