#pragma once
#include <QDialog>
#include <QUrl>
#include "app/ui/FenetrePrincipale.h"

class Canevas;
class QLabel;
class QPushButton;

// The about box "A propos de Quelvine3": two pictures, the version and build
// date, the credits, a link that starts an e-mail to the author and a
// "Fermer" button, on a cream background, 503 x 410, without title-bar
// buttons. One instance in a run: made at the first About request, hidden by
// "Fermer" and shown again unchanged (neither re-titled, re-placed nor
// refilled). Escape and the window manager's close are ignored.
class FntrAPropos : public QDialog, public InstanceUnique<FntrAPropos> {
    Q_OBJECT
public:
    FntrAPropos();
    ~FntrAPropos() override;

    static constexpr int kLargeur = 503;
    static constexpr int kHauteur = 410;

    // Controls, in the order of their creation.
    QPushButton* PushButton1;  // "Fermer"
    QLabel* StaticText5;       // developer credit
    QLabel* TexteVersion;      // version line
    QLabel* StaticText4;       // mail link
    QLabel* StaticText7;       // translator credit
    Canevas* Canvas2;          // backdrop Logo3L1 (disabled)
    Canevas* Canvas1;          // backdrop Image2

    // The window's open event as InstanceUnique runs it once the box is made.
    void Open() { Event_Open(); }
    void Event_Open();

    // What the About menu handlers do: shows the box and brings it to the front.
    void Show();
    // Registers the About item ("AProposDe") on a main window: the handler
    // (after taking the keyboard focus away from the window's controls when
    // retirerFocus is set) shows the box and answers false.
    static void enregistrerCommande(FenetrePrincipale* fenetre, bool retirerFocus = false);

    // Control events.
    void PushButton1_Open();
    void PushButton1_Action();
    void StaticText5_Open();
    void TexteVersion_Open();
    void StaticText4_MouseExit();
    void StaticText4_MouseEnter();
    void StaticText4_MouseUp(qint64 x, qint64 y);
    bool StaticText4_MouseDown(qint64 x, qint64 y);
    void StaticText4_Open();
    void StaticText7_Open();

    // The version line: prefix, version, " / ", build date in the system's
    // short date form.
    static QString ligneVersion();
    // The mail link's address: a new message to the author, subject
    // "Communication Quelvine".
    static QUrl adresseMessage();

    // The text colour of the version line and the credits (black at an
    // opacity of 254/255), and of the mail link.
    static QColor couleurTexte() { return QColor(0, 0, 0, 254); }
    static QColor couleurLien() { return QColor(0, 0, 255); }

    // Escape does nothing: the box goes only with "Fermer".
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
