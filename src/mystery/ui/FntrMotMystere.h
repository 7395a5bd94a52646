#pragma once
#include <QDialog>
#include <QPointer>
#include "auxiliary/ui/Canevas.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The definition dialog of the mystery word: a movable modal dialog without
// title-bar buttons in which the user types the vertical word. A label counts
// the letters the grid will hold in the current letter form, and "Valider" is
// enabled for 3 to 30 letters; it stores the word, closes the dialog and has
// the mystery-word window compose a grid. "Annuler" only hides the dialog,
// which then comes back as it was left.
class FntrMotMystere : public QDialog {
    Q_OBJECT
public:
    // The single instance, built, placed and shown on first use.
    static FntrMotMystere* instance();
    static bool exists();
    // Closes the instance, visible or hidden (the next use builds a new one).
    static void fermer();

    // Controls, in creation (tab) order.
    QLineEdit* ChampMotMystere;
    QLabel* StaticText1;
    Canevas* Canvas1;
    QPushButton* BtnValiderMotMystere;
    QPushButton* BtnAnnuler;
    QLabel* TexteLongueurMotMystere;

    // Control events.
    void ChampMotMystere_Open();
    void ChampMotMystere_TextChange();
    void StaticText1_Open();
    void BtnValiderMotMystere_Open();
    void BtnValiderMotMystere_Action();
    void BtnAnnuler_Open();
    void BtnAnnuler_Action();
    void TexteLongueurMotMystere_Open();
    // Window event.
    void Open();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit FntrMotMystere(QWidget* parent);
    static inline QPointer<FntrMotMystere> instance_;
    bool fermetureVoulue_ = false;
};
