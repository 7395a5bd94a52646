#pragma once
#include <QWidget>
#include "app/ui/FenetrePrincipale.h"

class Canevas;
class QLabel;
class QTimer;

// The splash window "Accueil_2": the logo, the illustration and the version on
// a cream background, 492 x 500, without title-bar buttons. Left open, it
// closes itself after 1.5 seconds and shows the word-entry window. Nothing
// reacts to the mouse or the keyboard; the window manager's close is ignored.
// Closing destroys it: the next instance() builds a new one.
class FntrAccueil : public QWidget, public InstanceUnique<FntrAccueil> {
    Q_OBJECT
public:
    FntrAccueil();
    ~FntrAccueil() override;

    static constexpr int kLargeur = 492;
    static constexpr int kHauteur = 500;
    static constexpr int kPeriodeForm = 1000;   // the timer's period as created
    static constexpr int kPeriode = 1500;       // the period set when the window opens

    // Controls, in the order of their creation.
    QLabel* StaticText8;   // the version line
    Canevas* Canvas2;      // backdrop Logo3L2
    QTimer* Timer1;        // ends the splash
    Canevas* Canvas1;      // backdrop Image2

    // The window's open event as InstanceUnique runs it: Event_Open, then the
    // window is shown.
    void Open();

    // Window events.
    void Event_Open();
    void Event_EnableMenuItems() {}
    bool Event_MouseDown(qint64 x, qint64 y) { return false; }
    void Event_MouseUp(qint64 x, qint64 y) {}

    // Control events.
    void StaticText8_Open();
    void Timer1_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
