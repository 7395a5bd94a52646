#pragma once
// The lists window: the two word lists of the current puzzle side by side,
// their clues edited in place, the font of the printed word list, a zoom of
// the lists on screen, "Annuler" and "Valider".
//
// The rows live in the lists object of lists/Listes.h (Listes::listes()),
// which exists with or without this window; the window only shows it. So:
//   - the list routines and the printing never need the window;
//   - the "Listes" command of a puzzle window sets Services::FenetreParent to
//     its own name and calls FntrListes::afficher();
//   - "Copier les mots" ends with FntrListes::fermerListes();
//   - the preferences' apply step, under the mode key "Listes", calls
//     FntrListes::instance()->selectionnerPoliceVive() when the window exists.
#include <QString>
#include "app/ui/FenetrePrincipale.h"

namespace Listes {
class ListesMots;
enum class Mode;
}
class ListBox;
class QAction;
class QComboBox;
class QLabel;
class QPushButton;

class FntrListes : public FenetrePrincipale, public InstanceUnique<FntrListes> {
    Q_OBJECT
public:
    FntrListes();
    ~FntrListes() override;

    // Shows the window (built when needed) and brings it forward.
    static void afficher();
    // Ends the lists: closes the window when it exists (its cancel-close may
    // refuse), otherwise ends the lists object, so that the next reach fills
    // the lists again from the shared state.
    static void fermerListes();
    // Before a command that refills the lists ("Placer"), ends them ("Copier
    // les mots") or closes their puzzle's window (the navigation buttons):
    // clues typed in the window and not validated are asked about as when
    // the window is left (demanderEditions). True to go on: nothing typed,
    // "Oui" (validated into the puzzle and the word list) or "Non" (given
    // up); false after "Annuler".
    static bool demanderDefinitions();
    // A clue typed in the lists of the puzzle of that mode and not yet
    // validated: the puzzle's document counts as changed ("Enregistrer" is
    // enabled, and asks about the clue first).
    static bool definitionsTapees(Listes::Mode mode);
    // The puzzle window of that mode closes (or is put away for a new word
    // list): the lists window, when it shows that puzzle's words, closes
    // with it, asking nothing (the command asked first).
    static void fermerAvecPuzzle(Listes::Mode mode);

    // Controls, in creation (tab) order.
    ListBox* ListeMotsRetenus;
    ListBox* ListeMotsRejetes;
    QPushButton* BtnFermer;
    QPushButton* BtnModifier;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* TexteNbMots1;
    QLabel* TexteNbMots2;
    QPushButton* PushButton1;  // "-"
    QPushButton* PushButton2;  // "+"
    QLabel* StaticText3;
    QComboBox* MenuPoliceTexte;

    // The pending list font (the font pop-up's choice) and its row, which is
    // also its index among the installed fonts.
    QString PoliceTemp;
    qint64 NumIndexPolice = 0;

    // Control events.
    void ListeMotsRetenus_GotFocus();
    void ListeMotsRetenus_Open();
    void ListeMotsRejetes_GotFocus();
    void ListeMotsRejetes_Open();
    void BtnFermer_Open();
    void BtnFermer_Action();
    void BtnModifier_Open();
    void BtnModifier_Action();
    void PushButton1_Action();
    void PushButton1_Open();
    void PushButton2_Action();
    void PushButton2_Open();
    void MenuPoliceTexte_Open();
    void MenuPoliceTexte_Change();

    // Window events.
    void Open() override;
    void Activate() override;
    void Resized() override;
    bool CancelClose(bool appQuitting) override;
    bool DemanderAvantFermer() override;
    void Close() override;
    void EnableMenuItems() override;

    // Menu handler.
    bool QuelvinePreferences_Action();
    bool FileQuit_Action();
    // "Enregistrer" and "Enregistrer sous...": the document of the puzzle
    // whose words the lists show, saved by that puzzle's window (which asks
    // first about a clue typed here and not validated).
    bool FichierEnregistrer_Action();
    bool FichierEnregistrersous_Action();

    // Selects the row of the live list font Services::PoliceTexte in the font
    // pop-up (the last installed font of that name, letter case ignored),
    // which makes it the pending font; nothing when it is not installed.
    void selectionnerPoliceVive();
    // Sets the font pop-up's row; its change handler runs even when the row
    // was already selected.
    void choisirLignePolice(int row);
    // The side-by-side layout of the lists for the window's current width.
    void dispositionColonnes();
    // Before the window is left: clues typed and not validated are asked
    // about ("Conserver les définitions modifiées ?"): "Oui" validates them,
    // "Non" gives them up, both true; "Annuler" (or the question closed)
    // keeps the window as it is, false.
    bool demanderEditions();
    // A clue being typed in a cell counts as typed: its editor hands it over.
    void terminerSaisie();
    // A cell of a list is being edited (its editor has the focus).
    bool celluleEnEdition() const;

    // Menu-bar items, each named like its item.
    QAction* QuViMenu() const { return element(QStringLiteral("QuViMenu")); }
    QAction* MenuAide() const { return element(QStringLiteral("MenuAide")); }
    QAction* AProposDe() const { return element(QStringLiteral("AProposDe")); }
    QAction* UntitledMenu9() const { return element(QStringLiteral("UntitledMenu9")); }
    QAction* QuelvinePreferences() const { return element(QStringLiteral("QuelvinePreferences")); }
    QAction* QuelvineExporter() const { return element(QStringLiteral("QuelvineExporter")); }
    QAction* QuelvineListes() const { return element(QStringLiteral("QuelvineListes")); }
    QAction* UntitledSeparator() const { return element(QStringLiteral("UntitledSeparator")); }
    QAction* QuelvineJouer() const { return element(QStringLiteral("QuelvineJouer")); }
    QAction* UntitledMenu1() const { return element(QStringLiteral("UntitledMenu1")); }
    QAction* QuelvineCopierTexte() const { return element(QStringLiteral("QuelvineCopierTexte")); }
    QAction* QuelvineCopierGrille() const { return element(QStringLiteral("QuelvineCopierGrille")); }
    QAction* UntitledMenu2() const { return element(QStringLiteral("UntitledMenu2")); }
    QAction* QuelvineMotAcacher() const { return element(QStringLiteral("QuelvineMotAcacher")); }
    QAction* EditMenu() const { return element(QStringLiteral("EditMenu")); }
    QAction* EditClear() const { return element(QStringLiteral("EditClear")); }
    QAction* EditionColler() const { return element(QStringLiteral("EditionColler")); }
    QAction* EditCopy() const { return element(QStringLiteral("EditCopy")); }
    QAction* EditCut() const { return element(QStringLiteral("EditCut")); }
    QAction* UntitledMenu3() const { return element(QStringLiteral("UntitledMenu3")); }
    QAction* EditUndo() const { return element(QStringLiteral("EditUndo")); }
    QAction* FileMenu() const { return element(QStringLiteral("FileMenu")); }
    QAction* FileQuit() const { return element(QStringLiteral("FileQuit")); }
    QAction* UntitledMenu4() const { return element(QStringLiteral("UntitledMenu4")); }
    QAction* FichierImprimer() const { return element(QStringLiteral("FichierImprimer")); }
    QAction* FichierFormatdimpression() const { return element(QStringLiteral("FichierFormatdimpression")); }
    QAction* UntitledMenu5() const { return element(QStringLiteral("UntitledMenu5")); }
    QAction* FichierEnregistrersous() const { return element(QStringLiteral("FichierEnregistrersous")); }
    QAction* FichierEnregistrer() const { return element(QStringLiteral("FichierEnregistrer")); }
    QAction* FichierOuvrir() const { return element(QStringLiteral("FichierOuvrir")); }
    QAction* FichierNouveau() const { return element(QStringLiteral("FichierNouveau")); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The menu-bar item (menu, separator or command) of that name.
    void afficherTextes();
    void appliquerApparence();
    // The window of the puzzle whose words the lists show, when it exists.
    FenetrePrincipale* fenetreDuPuzzle() const;
    // Runs that menu command of the puzzle's window, as chosen there.
    bool commandeDuPuzzle(const QString& element);
    bool fermetureForcee_ = false;
    // The lists object shown (the one object of Listes::listes(), kept here so
    // that the window's own handlers never build it again while it ends).
    Listes::ListesMots* listes_;
};
