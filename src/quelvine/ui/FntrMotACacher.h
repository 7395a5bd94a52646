#pragma once
#include "auxiliary/ui/Canevas.h"
#include "quelvine/ui/DialogueQuelvine.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Mot à cacher": what fills the cells that a placement left free: a hidden
// word, random capitals or given letters repeated. Each button closes it, so
// every showing starts from a new instance.
class FntrMotACacher : public DialogueSansFermeture, public DialogueUnique<FntrMotACacher> {
    Q_OBJECT
public:
    FntrMotACacher();
    void Open();

    QGroupBox* BoxCompleter = nullptr;
    QLineEdit* ChampMotACacher = nullptr;
    QLabel* TexteLongueurMotACacher = nullptr;
    QRadioButton* BtnCompleterLettres = nullptr;
    QLineEdit* ChampCompleterLettres = nullptr;
    QRadioButton* BtnAleatoire = nullptr;
    QRadioButton* BtnCacherMot = nullptr;
    Canevas* Canvas1 = nullptr;
    QPushButton* BtnValiderMotACacher = nullptr;
    QPushButton* BtnAnnuler = nullptr;
    QPushButton* BtnRecommencer = nullptr;

    void ChampMotACacher_TextChange();
    void ChampCompleterLettres_TextChange();
    void BtnCacherMot_Action();
    void BtnAleatoire_Action();
    void BtnCompleterLettres_Action();
    void BtnValiderMotACacher_Action();
    void BtnAnnuler_Action();
    void annulerParLaBarreDeTitre() override { BtnAnnuler_Action(); }
    void BtnRecommencer_Action();
    void Event_Close();

    // A word of n letters is valid for N free cells when n <= 30 and n == N.
    static bool motValide(int n, int libres) { return n <= 30 && n == libres; }
    // The given letters repeated over n cells: ABC over 8 gives ABCABCAB.
    static QString repeter(const QString& lettres, int n);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void appliquerSelection();
    bool selectionInitiale_ = false;
    bool premierAffichage_ = true;
    bool motCourantValide() const;
    void fermer();
};
