#pragma once
// Answers every dialog in place of the user and keeps what each one asked:
// a question gets the chosen button, the open and save dialogs the chosen
// paths (an empty path cancels the dialog). A window test's fixture derives
// from it and sets the answers before each command.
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
    // `bouton`, `cheminOuvrir` and `cheminSauver` as they are when it shows.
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
                r.chemin = cheminSauver;
            return r;
        });
    }

    // The texts of the dialogs of that kind, in the order they showed.
    QStringList textes(Dialogs::Demande::Genre genre) const
    {
        QStringList t;
        for (const Dialogs::Demande& d : demandes)
            if (d.genre == genre)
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
};

} // namespace testsupport
