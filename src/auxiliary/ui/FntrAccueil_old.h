#pragma once
#include <QList>
#include <QWidget>
#include "app/ui/FenetrePrincipale.h"
#include "platform/ui/Dialogs.h"

class QLabel;
class QPushButton;
class QToolButton;

// The start window "Accueil": a fixed 741 x 519 window without title-bar
// buttons and without a menu bar, on a pale yellow background. It offers a new
// word list, opening a document and quitting, and shows the version. It is
// always closed, never hidden: closing destroys it and the next instance()
// builds and places a new one.
class FntrAccueil_old : public QWidget, public InstanceUnique<FntrAccueil_old> {
    Q_OBJECT
public:
    FntrAccueil_old();
    ~FntrAccueil_old() override;

    static constexpr int kLargeur = 741;
    static constexpr int kHauteur = 519;

    // Controls, named as on the form.
    QToolButton* BevelButton1;   // new word list, icon FenEntr
    QToolButton* BevelButton2;   // open a document, icon Quelvin
    QLabel* StaticText1;         // "Que voulez-vous faire ?"
    QLabel* StaticText8;         // version line
    QLabel* Canvas1;             // backdrop Logo3L2
    QLabel* Canvas3;             // backdrop Image2
    QPushButton* PushButton1;    // "Quitter": default and cancel button
    QLabel* Label2;              // "Créer une nouvelle grille"
    QLabel* Label3;              // "Ouvrir un fichier Quelvine"

    // Window events.
    void Open();                 // places the window on the first screen and shows it
    void Event_Close();
    void Event_EnableMenuItems() {}

    // Control events.
    void BevelButton1_Action();
    void BevelButton2_Action();
    void StaticText8_Open();
    void PushButton1_Action();

    // Quits the application, as "Quitter", Ctrl+Q and closing the window from
    // the window manager do. Returns false when the quit was stopped.
    bool quitter();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Before a new list or another document replaces the work still held by
    // the word-entry window: the save question when anything is unsaved.
    // True to go on.
    bool demanderAvantRemplacer();
};
