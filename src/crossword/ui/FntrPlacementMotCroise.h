#pragma once
#include <QWidget>
#include <functional>
#include "app/ui/FenetrePuzzle.h"
#include "crossword/DessinMCr.h"
#include "crossword/ImpressionMCr.h"

class Graphics;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class FntrPlacementMotCroise;

// The grid canvas of the crossword window: paints through the window's paint
// handler and passes the mouse to the window.
class CanevasMCr : public QWidget {
    Q_OBJECT
public:
    CanevasMCr(FntrPlacementMotCroise* fenetre, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FntrPlacementMotCroise* fenetre_;
    bool relachementAttendu_ = false;
};

// A colour swatch: a small canvas whose paint and mouse events go to handlers.
class NuancierMCr : public QWidget {
    Q_OBJECT
public:
    explicit NuancierMCr(QWidget* parent);
    std::function<void(Graphics&)> Paint;
    std::function<bool(int, int)> MouseDown;
    std::function<void(int, int)> MouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool relachementAttendu_ = false;
};

// The crossword window: composes a crossword from the word table, shows it in
// five letter modes with the picks of whole words and of a hidden word,
// prints it, copies it, and leads to the other windows and to the documents.
class FntrPlacementMotCroise : public FenetrePuzzle, public InstanceUnique<FntrPlacementMotCroise> {
    Q_OBJECT
public:
    FntrPlacementMotCroise();
    ~FntrPlacementMotCroise() override;

    // Controls, in the order of the form.
    CanevasMCr* Canvas1 = nullptr;
    QPlainTextEdit* ChampInfosMCr = nullptr;
    QPushButton* BtnPlacerMCr = nullptr;
    QPushButton* BtnImprimer = nullptr;
    QComboBox* MenuPolices = nullptr;
    NuancierMCr* ChampCouleurCases = nullptr;
    NuancierMCr* ChampCouleurNumHoriz = nullptr;
    NuancierMCr* ChampCouleurNumVert = nullptr;
    QComboBox* MenuCasesHoriz = nullptr;
    QComboBox* MenuCasesVert = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* BtnMontrerLettres = nullptr;
    QRadioButton* BtnAucuneLettre = nullptr;
    QRadioButton* BtnPremLettre = nullptr;
    QRadioButton* BtnCroisements = nullptr;
    QRadioButton* BtnMotsEntiers = nullptr;
    QToolButton* BtnEntreeMots = nullptr;
    QToolButton* BtnMotMystereQuVi = nullptr;
    QToolButton* BtnQuelvine = nullptr;
    QCheckBox* BtnOmbreMoCr = nullptr;
    QComboBox* BtnAccentsMoCr = nullptr;
    QCheckBox* BtnQuViCr = nullptr;
    QCheckBox* BtnSansNumMoCr = nullptr;
    QComboBox* MenuPoliceListes2 = nullptr;
    QLabel* ExemplePoliceListe2 = nullptr;
    QToolButton* BevelButton1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

    // Working properties.
    bool TransfertPressePapier = false;  // while the grid is drawn for the clipboard
    int OxGrille = 0;                    // smallest first-letter column and row of the kept attempt
    int OyGrille = 0;
    int NbMotsEntiers = 0;               // words picked for the letter mode "Mots" (0 to 5)
    // The cell side of the grid as last painted on the canvas: clicks map with it.
    int CoteCaseCanevas = 0;

    // Window events.
    void Open() override;
    void Activate() override;
    bool CancelClose(bool appQuitting) override;
    bool DemanderAvantFermer() override;
    void Close() override;
    void EnableMenuItems() override;

    // Control handlers.
    void Canvas1_Paint(Graphics& g);
    bool Canvas1_MouseDown(int x, int y);
    void Canvas1_MouseUp(int x, int y);
    void ChampInfosMCr_Open();
    void BtnPlacerMCr_Open();
    void BtnPlacerMCr_Action();
    void BtnImprimer_Open();
    void BtnImprimer_Action();
    void MenuPolices_Open();
    void MenuPolices_Change();
    void ChampCouleurCases_Open();
    void ChampCouleurCases_Paint(Graphics& g);
    bool ChampCouleurCases_MouseDown(int x, int y);
    void ChampCouleurCases_MouseUp(int x, int y);
    void ChampCouleurNumHoriz_Open();
    void ChampCouleurNumHoriz_Paint(Graphics& g);
    bool ChampCouleurNumHoriz_MouseDown(int x, int y);
    void ChampCouleurNumHoriz_MouseUp(int x, int y);
    void ChampCouleurNumVert_Open();
    void ChampCouleurNumVert_Paint(Graphics& g);
    bool ChampCouleurNumVert_MouseDown(int x, int y);
    void ChampCouleurNumVert_MouseUp(int x, int y);
    void MenuCasesHoriz_Open();
    void MenuCasesHoriz_Change();
    void MenuCasesVert_Open();
    void MenuCasesVert_Change();
    void GroupBox1_Open();
    void BtnMontrerLettres_Open();
    void BtnMontrerLettres_Action();
    void BtnAucuneLettre_Open();
    void BtnAucuneLettre_Action();
    void BtnPremLettre_Open();
    void BtnPremLettre_Action();
    void BtnCroisements_Open();
    void BtnCroisements_Action();
    void BtnMotsEntiers_Open();
    void BtnMotsEntiers_Action();
    void BtnEntreeMots_Open();
    void BtnEntreeMots_Action();
    void BtnMotMystereQuVi_Open();
    void BtnMotMystereQuVi_Action();
    void BtnQuelvine_Open();
    void BtnQuelvine_Action();
    void BtnOmbreMoCr_Open();
    void BtnOmbreMoCr_Action();
    void BtnAccentsMoCr_Open();
    void BtnAccentsMoCr_Change();
    void BtnQuViCr_Open();
    void BtnQuViCr_Action();
    void BtnSansNumMoCr_Open();
    void BtnSansNumMoCr_Action();
    void MenuPoliceListes2_Open();
    void MenuPoliceListes2_Change();
    void ExemplePoliceListe2_Open();

    // Menu handlers (each returns false: the command goes on to its default;
    // the quit command returns true when the save prompt stopped it).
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
    bool QuelvineJouer_Action();
    bool Quelvine2QuelvMiseajour_Action();

    // Methods of the window.
    void MettreAJourInfos();
    void DessinerMotCroise(int largeur, int hauteur, Graphics& g, bool toutes, bool premieres, bool croisements,
                           bool motsEntiers);
    void PlacerMot(const QString& lettres, const QString& mot, int n, int colonne, int ligne, int direction,
                   bool place, int ligneTable);
    void AfficherStatistiques();
    void DecalerGrille(int ox, int oy);
    void RenumeroterGrille();
    void ImprimerPageMCr();
    void ComposerGrilleMCr();
    void ImprimerDefinitions(int largeur, int hauteur, Graphics& g);
    void AdapterDimensionsGrille();
    void ImprimerTiretsMoCr(bool tirets, Graphics& g);
    static QString TiretsMoCr(const QString& mot);

    // The letter mode of the radio buttons (all false for "Aucune").
    MotsCroises::ModeLettres modeLettres() const;
    // The clue of a word in the column printed (Services::ColonneDefinitions)
    // or in the clue column proper (for the text copy).
    MotsCroises::SourceDefinitions definitionsImprimees() const;
    static MotsCroises::SourceDefinitions definitionsColonne3();
    // Repaints the grid canvas at once.
    void rafraichirCanevas();
    // After the lists were validated: the live list font in the sample and
    // row numIndexPolice (an installed-font index) in the list-font pop-up.
    void appliquerPoliceListe(int numIndexPolice);

private:
    void creerControles();
    void ouvrirControles();
    void brancherControles();
    void ajouterGestionnairesMenus();
    void ouvrirMenuTaille(QComboBox* menu, int taille, void (FntrPlacementMotCroise::*change)());
    void changerTaille(QComboBox* menu, int& nbCases, int& memoire);
    void remplirPolices(QComboBox* menu, QString& police, void (FntrPlacementMotCroise::*change)());
    void appliquerExemple();
    // A value the crossword's document stores has changed: once the grid is
    // made, the document has unsaved changes.
    void marquerModifie();
    void choisirCouleur(QColor& couleur, const QString& invite, NuancierMCr* nuancier);
    void choisirLettre(QRadioButton* bouton);
    void quitterVers(void (*montrer)());
    // The save question before New or Open when anything is unsaved; true
    // to go on.
    bool demanderAvantRemplacer();
    void pickMotEntier(int c, int r, double dx, double dy, int s);
    void pickLettreCachee(int c, int r);
};
