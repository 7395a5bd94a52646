#pragma once
// Answers every dialog in place of the user and keeps what each one asked:
// a question gets the chosen button, the open and save dialogs the chosen
// paths (an empty path cancels the dialog). A window test's fixture derives
// from it and sets the answers before each command.
#include <QDir>
#include <QString>
#include <QStringList>
#include <vector>
#include "platform/ui/Dialogs.h"

namespace testsupport {

class ReponsesDialogues {
public:
    // `boutonChoisi`: the button a question gets until the test chooses another.
    explicit ReponsesDialogues(int boutonChoisi) : bouton(boutonChoisi) {}
    ReponsesDialogues(const ReponsesDialogues&) = delete;
    ReponsesDialogues& operator=(const ReponsesDialogues&) = delete;

    // From now on every dialog is recorded in `demandes` and answered from
    // `bouton`, `cheminOuvrir` and `cheminSauver` (or `enregistrerCommePropose`)
    // as they are when it shows.
    void repondreAuxDialogues()
    {
        Dialogs::setResponder([this](const Dialogs::Demande& d) {
            demandes.push_back(d);
            Dialogs::Reponses r;
            if (d.genre == Dialogs::Demande::Genre::Question)
                r.bouton = bouton;
            else if (d.genre == Dialogs::Demande::Genre::OuvrirFichier)
                r.chemin = cheminOuvrir;
            else if (d.genre == Dialogs::Demande::Genre::EnregistrerFichier)
                r.chemin = enregistrerCommePropose ? cheminPropose(d) : cheminSauver;
            return r;
        });
    }

    // The file a save dialog proposes, in the folder it opens in; empty (the
    // dialog cancelled) when it names no folder, so that nothing is written
    // where the test runs.
    static QString cheminPropose(const Dialogs::Demande& d)
    {
        return d.dossier.isEmpty() ? QString() : QDir(d.dossier).filePath(d.nomPropose);
    }

    // The dialogs of that kind, in the order they showed.
    std::vector<Dialogs::Demande> demandesDu(Dialogs::Demande::Genre genre) const
    {
        std::vector<Dialogs::Demande> v;
        for (const Dialogs::Demande& d : demandes)
            if (d.genre == genre)
                v.push_back(d);
        return v;
    }
    // Their texts.
    QStringList textes(Dialogs::Demande::Genre genre) const
    {
        QStringList t;
        for (const Dialogs::Demande& d : demandesDu(genre))
            t << d.texte;
        return t;
    }
    QStringList messages() const { return textes(Dialogs::Demande::Genre::Message); }
    QStringList questions() const { return textes(Dialogs::Demande::Genre::Question); }
    // How many dialogs of that kind showed.
    int nombre(Dialogs::Demande::Genre genre) const
    {
        int n = 0;
        for (const Dialogs::Demande& d : demandes)
            n += d.genre == genre;
        return n;
    }

    std::vector<Dialogs::Demande> demandes;  // every dialog shown, in order
    int bouton;                              // index of the button a question gets
    QString cheminOuvrir;                    // the open dialog's answer
    QString cheminSauver;                    // the save dialog's answer
    // The save dialog answered instead as by a user who presses "Enregistrer"
    // on what it proposes (cheminPropose).
    bool enregistrerCommePropose = false;
};

} // namespace testsupport
