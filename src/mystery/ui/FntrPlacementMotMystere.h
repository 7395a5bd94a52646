#pragma once
// The mystery-word window: the composed grid on a large canvas at the right;
// on the left the letter availability list, the grid and list fonts with a
// sample, the letter mode, the letter form, the shadow and "Sans n°", three
// colour wells, "Définir le mot à trouver", "Placer" and "Imprimer"; at the
// bottom left the navigation buttons. The puzzle itself lives in Services;
// the window keeps only its working state and dies with every close.
//
// Other code reaches it through instance() (built on first use, then shown):
//   the document reader and importer, for a mystery-word document, set
//   Services::OuvertureFichierMoMy, call instance(), enable BtnPlacerMoMy,
//   select row Services::TypeAccents of BtnAccentsMoMy, call AfficherInfos()
//   and update(); the print-options dialog calls ImprimerPageMoMy();
//   the preferences' apply step selects rows of MenuPolices and
//   MenuPoliceListes3 and redraws the window and its colour wells.
// inscrireAupresDesListes() tells the list routines how to make this window
// ready to print; it runs when the window is built and may run at start-up.
#include <QString>
#include <QWidget>
#include <functional>
#include "app/ui/FenetrePuzzle.h"
#include "mystery/DessinMotMystere.h"
#include "mystery/GrilleMotMystere.h"

class Graphics;
class ListBox;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class TextTableModel;

// A canvas: its owner paints it through a drawing surface and may take the
// mouse presses and releases.
class CanevasMoMy : public QWidget {
    Q_OBJECT
public:
    explicit CanevasMoMy(QWidget* parent = nullptr);
    std::function<void(Graphics&)> peindre;
    // Returns true to take the press; the release then goes to relacher.
    std::function<bool(int x, int y)> presser;
    std::function<void(int x, int y)> relacher;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressionPrise_ = false;
};

class FntrPlacementMotMystere : public FenetrePuzzle, public InstanceUnique<FntrPlacementMotMystere> {
    Q_OBJECT
public:
    FntrPlacementMotMystere();
    ~FntrPlacementMotMystere() override;

    // Makes the list routines' validation reach this window (through
    // instance()): enable "Imprimer" and make it the default button; show the
    // list font in the sample and select it in the list-font pop-up.
    static void inscrireAupresDesListes();

    // Controls, in creation order.
    CanevasMoMy* Canvas1;
    QPushButton* BtnPlacerMoMy;
    QPushButton* BtnImprimer;
    QComboBox* MenuPolices;
    CanevasMoMy* ChampCouleurCases;
    CanevasMoMy* ChampCouleurMotMyst;
    QPushButton* BtnDefMotMystere;
    ListBox* ListeInfosMoMy;
    CanevasMoMy* ChampCouleurNumMoMy;
    QGroupBox* GroupBox1;
    QRadioButton* BtnMontrerLettres;
    QRadioButton* BtnPremLettre;
    QRadioButton* BtnPasDeLettres;
    QToolButton* BtnEntreeMots;
    QToolButton* BtnMotCroiseQuVi;
    QToolButton* BtnQuelvine;
    QCheckBox* BtnOmbreMoCr;
    QComboBox* BtnAccentsMoMy;
    QCheckBox* BtnSansNumMoMy;
    QComboBox* MenuPoliceListes3;
    QLabel* ExemplePoliceListe3;
    QToolButton* BevelButton1;
    QLabel* Label1;
    QLabel* Label2;

    // Working state: the working copy of the table, the letter counts, the
    // distinct letters and the columns of the composition.
    MoMy::TravailMoMy Travail;
    // True only while the grid is drawn for the clipboard.
    bool TransfertPressePapier = false;
    // The shapes of the last drawing of the grid.
    MoMy::GroupeFormesMoMy Groupe2DMoMy;

    // Control events.
    void Canvas1_Paint(Graphics& g);
    void BtnPlacerMoMy_Open();
    void BtnPlacerMoMy_Action();
    void BtnImprimer_Open();
    void BtnImprimer_Action();
    void MenuPolices_Open();
    void MenuPolices_Change();
    void ChampCouleurCases_MouseUp(int x, int y);
    bool ChampCouleurCases_MouseDown(int x, int y);
    void ChampCouleurCases_Paint(Graphics& g);
    void ChampCouleurCases_Open();
    bool ChampCouleurMotMyst_MouseDown(int x, int y);
    void ChampCouleurMotMyst_MouseUp(int x, int y);
    void ChampCouleurMotMyst_Paint(Graphics& g);
    void ChampCouleurMotMyst_Open();
    void BtnDefMotMystere_Open();
    void BtnDefMotMystere_Action();
    void ListeInfosMoMy_Open();
    bool ChampCouleurNumMoMy_MouseDown(int x, int y);
    void ChampCouleurNumMoMy_MouseUp(int x, int y);
    void ChampCouleurNumMoMy_Paint(Graphics& g);
    void ChampCouleurNumMoMy_Open();
    void GroupBox1_Open();
    void BtnMontrerLettres_Open();
    void BtnMontrerLettres_Action();
    void BtnPremLettre_Open();
    void BtnPremLettre_Action();
    void BtnPasDeLettres_Action();
    void BtnPasDeLettres_Open();
    void BtnEntreeMots_Action();
    void BtnEntreeMots_Open();
    void BtnMotCroiseQuVi_Action();
    void BtnMotCroiseQuVi_Open();
    void BtnQuelvine_Action();
    void BtnQuelvine_Open();
    void BtnOmbreMoCr_Open();
    void BtnOmbreMoCr_Action();
    void BtnAccentsMoMy_Open();
    void BtnAccentsMoMy_Change();
    void BtnSansNumMoMy_Action();
    void BtnSansNumMoMy_Open();
    void MenuPoliceListes3_Open();
    void MenuPoliceListes3_Change();
    void ExemplePoliceListe3_Open();

    // Window events.
    void Open() override;
    void Activate() override;
    bool CancelClose(bool appQuitting) override;
    bool DemanderAvantFermer() override;
    void Close() override;
    void EnableMenuItems() override;

    // Menu handlers (each returns false: the command is not marked handled).
    bool FichierEnregistrer_Action();
    bool FichierEnregistrersous_Action();
    bool FichierFormatdimpression_Action();
    bool FichierImprimer_Action();
    bool AProposDe_Action();
    bool QuelvinePreferences_Action();
    bool QuelvineCopierGrille_Action();
    bool QuelvineCopierTexte_Action();
    bool FichierOuvrir_Action();
    bool FileQuit_Action();
    bool FichierNouveau_Action();
    bool QuelvineListes_Action();

    // Own methods.
    void AnalyserMots();
    void DessinerMotMystere(int largeur, int hauteur, Graphics& g, bool toutes, bool premieres);
    void InitialiserMotMystere();
    void ImprimerPageMoMy();
    void ImprimerDefinitions(int largeur, int hauteur, Graphics& g);
    void ComposerGrilleMoMy();
    void AfficherTiretsMoMy(bool tirets, Graphics& g);
    void AfficherInfos();

    // Menu-bar items, each named like its item.
    QAction* FichierImprimer() const { return menuItem(QStringLiteral("FichierImprimer")); }
    QAction* FichierFormatdimpression() const { return menuItem(QStringLiteral("FichierFormatdimpression")); }
    QAction* QuelvineCopierGrille() const { return menuItem(QStringLiteral("QuelvineCopierGrille")); }
    QAction* QuelvineCopierTexte() const { return menuItem(QStringLiteral("QuelvineCopierTexte")); }
    QAction* QuelvineListes() const { return menuItem(QStringLiteral("QuelvineListes")); }
    QAction* FileQuit() const { return menuItem(QStringLiteral("FileQuit")); }
    QAction* FichierOuvrir() const { return menuItem(QStringLiteral("FichierOuvrir")); }
    QAction* FichierNouveau() const { return menuItem(QStringLiteral("FichierNouveau")); }
    QAction* FichierEnregistrer() const { return menuItem(QStringLiteral("FichierEnregistrer")); }
    QAction* FichierEnregistrersous() const { return menuItem(QStringLiteral("FichierEnregistrersous")); }
    QAction* AProposDe() const { return menuItem(QStringLiteral("AProposDe")); }
    QAction* QuelvinePreferences() const { return menuItem(QStringLiteral("QuelvinePreferences")); }
    QAction* QuelvineMotAcacher() const { return menuItem(QStringLiteral("QuelvineMotAcacher")); }
    QAction* QuelvineJouer() const { return menuItem(QStringLiteral("QuelvineJouer")); }
    QAction* QuelvineExporter() const { return menuItem(QStringLiteral("QuelvineExporter")); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddMenuHandlers();
    void naviguer(const std::function<void()>& afficherCible);
    // The save question before New or Open when anything is unsaved; true
    // to go on.
    bool demanderAvantRemplacer();
    // `stockee`: the document stores the colour.
    void choisirCouleur(QColor& option, const QString& invite, CanevasMoMy* puits, bool stockee);
    // A value the puzzle's document stores has changed: once the grid is
    // made, the document has unsaved changes.
    void marquerModifie();
    void remplirPolices(QComboBox* menu, QString& option);
    void majExemplePoliceListe();
    // The table row of the printed clue of grid row k, from the lists.
    std::function<int(int)> rangsDesListes() const;
    TextTableModel* infos_;
    bool quitEnCours_ = false;
};
