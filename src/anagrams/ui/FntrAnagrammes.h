#pragma once
// The anagram window: the words of the word table as random or alphabetical
// anagrams with their blanks, clues and solutions; rows reshuffled or deleted,
// the list font chosen, the list copied as text and printed (puzzle page and
// answer page), and buttons to the other main windows.
//
// How it is reached:
//   - the word-entry window's anagram button:
//         Services::NbMotsEntree = Services::ListeMots().rows();
//         FntrAnagrammes::afficher();     // instance(), shown, brought forward
//         hide();                         // the word-entry window hides itself
//   - the anagram print-options dialog's print button:
//         FntrAnagrammes::instance()->ImprimerPageAnag();
// The window is never hidden: it closes when it hands over to another window,
// and the next instance() builds a new one from the word table as it then is.
// What it reaches elsewhere goes through anagrams/ui/NavigationAnag.h.
#include <QString>
#include "app/ui/FenetrePrincipale.h"

namespace Anagrammes {
class TableAnagrammes;
}
class ListBox;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class Random;

class FntrAnagrammes : public FenetrePrincipale, public InstanceUnique<FntrAnagrammes> {
    Q_OBJECT
public:
    FntrAnagrammes();
    ~FntrAnagrammes() override;

    // The window (built when none is open), shown and brought to the front.
    static FntrAnagrammes* afficher();

    // The word-table column shown as anagram: 7 random, 8 alphabetical
    // (0 until the list is first built).
    qint64 TypeAnagramme = 0;
    // True when the last build gave at least one row a clue of its own.
    bool VraiesDefinitions = false;

    // Controls, in creation order.
    QGroupBox* GroupBox2;
    QRadioButton* BtnTypeAlea;
    QRadioButton* BtnTypeAlpha;
    QToolButton* BtnQuelvine;
    QToolButton* BtnMotCroise;
    QToolButton* BtnMotMystere;
    QToolButton* BtnEntreeMots;
    QLabel* Canvas1;
    QPushButton* BtnImprimer1;
    QComboBox* MenuPolices1;
    ListBox* ListeAnagrammes;
    QPushButton* BtnSupprimer1;
    QPushButton* BtnMelanger;

    // The list's rows (the model shown by ListeAnagrammes).
    Anagrammes::TableAnagrammes& table() const { return *table_; }
    // The column widths last given to the list ("30%,0%,40%" or "50%,0%,0%").
    QString largeursColonnes() const { return largeurs_; }

    // Control events.
    void BtnTypeAlea_Action();
    void BtnTypeAlpha_Action();
    void BtnQuelvine_Action();
    void BtnQuelvine_Open();
    void BtnMotCroise_Action();
    void BtnMotCroise_Open();
    void BtnMotMystere_Action();
    void BtnMotMystere_Open();
    void BtnEntreeMots_Open();
    void BtnEntreeMots_Action();
    void BtnImprimer1_Open();
    void BtnImprimer1_Action();
    void MenuPolices1_Open();
    void MenuPolices1_Change();
    void ListeAnagrammes_Open();
    void ListeAnagrammes_Change();
    void BtnSupprimer1_Open();
    void BtnSupprimer1_Action();
    void BtnMelanger_Open();
    void BtnMelanger_Action();

    // Window events (the shared rectangle is stored by the window base on
    // every move and resize made while it is not being applied).
    void Open() override;
    void Activate() override;
    bool CancelClose(bool appQuitting) override;
    void Close() override;
    void EnableMenuItems() override;

    // Menu handlers; false lets the command go on.
    void AddMenuHandlers();
    bool FichierEnregistrer_Action();
    bool FichierEnregistrersous_Action();
    bool AProposDe_Action();
    bool QuelvinePreferences_Action();
    bool FileQuit_Action();
    bool QuelvineCopierTexte_Action();

    // Appends one row per word of the word table (its first
    // Services::NbMotsEntree rows) and sets VraiesDefinitions.
    void AfficheMotsRetenus();
    // Prints the puzzle page and, when Services::ImpressionReponses, the
    // answer page, on Services::FormatDePage through the printer dialog.
    void ImprimerPageAnag();

    // Sets the font pop-up's row as a user's choice would (the change handler
    // runs even when the row was already selected).
    void choisirPolice(int row);

    // Menu-bar items, each named like its item.
#define QUELVINE_ELEMENT_MENU(nom) \
    QAction* nom() const { return element(QStringLiteral(#nom)); }
    QUELVINE_ELEMENT_MENU(QuViMenu)
    QUELVINE_ELEMENT_MENU(MenuAide)
    QUELVINE_ELEMENT_MENU(AProposDe)
    QUELVINE_ELEMENT_MENU(UntitledMenu9)
    QUELVINE_ELEMENT_MENU(QuelvinePreferences)
    QUELVINE_ELEMENT_MENU(QuelvineExporter)
    QUELVINE_ELEMENT_MENU(QuelvineListes)
    QUELVINE_ELEMENT_MENU(UntitledSeparator)
    QUELVINE_ELEMENT_MENU(QuelvineJouer)
    QUELVINE_ELEMENT_MENU(UntitledMenu1)
    QUELVINE_ELEMENT_MENU(QuelvineCopierTexte)
    QUELVINE_ELEMENT_MENU(QuelvineCopierGrille)
    QUELVINE_ELEMENT_MENU(UntitledMenu2)
    QUELVINE_ELEMENT_MENU(QuelvineMotAcacher)
    QUELVINE_ELEMENT_MENU(EditMenu)
    QUELVINE_ELEMENT_MENU(EditClear)
    QUELVINE_ELEMENT_MENU(EditionColler)
    QUELVINE_ELEMENT_MENU(EditCopy)
    QUELVINE_ELEMENT_MENU(EditCut)
    QUELVINE_ELEMENT_MENU(UntitledMenu3)
    QUELVINE_ELEMENT_MENU(EditUndo)
    QUELVINE_ELEMENT_MENU(FileMenu)
    QUELVINE_ELEMENT_MENU(FileQuit)
    QUELVINE_ELEMENT_MENU(UntitledMenu4)
    QUELVINE_ELEMENT_MENU(FichierImprimer)
    QUELVINE_ELEMENT_MENU(FichierFormatdimpression)
    QUELVINE_ELEMENT_MENU(UntitledMenu5)
    QUELVINE_ELEMENT_MENU(FichierEnregistrersous)
    QUELVINE_ELEMENT_MENU(FichierEnregistrer)
    QUELVINE_ELEMENT_MENU(FichierOuvrir)
    QUELVINE_ELEMENT_MENU(FichierNouveau)
#undef QUELVINE_ELEMENT_MENU

    // The random source of the reshuffles (the program's plain one).
    static Random& hasard();

private:
    // The menu-bar item (menu, separator or command) of that name.
    // Stores the window's frame in the shared rectangle, shows the target
    // and, once it is on the screen, closes this window.
    // typePuzzle: the kind of the puzzle window shown ("Type2" to "Type4"),
    // empty for the word entry.
    void passerA(bool (*afficherCible)(), const QString& typePuzzle);
    // Empties the list and builds it again for the anagram type.
    void reconstruire(qint64 type);
    void appliquerLargeurs();

    Anagrammes::TableAnagrammes* table_;
    QString largeurs_;
    // The close was asked by a navigation button: nothing may refuse it.
    bool fermetureNavigation_ = false;
    // The last close request came from quitting the application.
    bool demandeQuitter_ = false;
};
