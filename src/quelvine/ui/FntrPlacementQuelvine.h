#pragma once
#include <QWidget>
#include "app/ui/FenetrePuzzle.h"
#include "quelvine/ComposeurQuelvine.h"
#include "quelvine/DessinGrille.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class FntrPlacementQuelvine;

// The grid canvas: paints through the window's paint handler and passes the
// mouse to the window.
class CanevasQuelvine : public QWidget {
    Q_OBJECT
public:
    explicit CanevasQuelvine(FntrPlacementQuelvine* fenetre, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FntrPlacementQuelvine* fenetre_;
};

// The Quelvine window: grid size, level, letter form, crossing rule, imposed
// word and fonts; the reserve and its picture; placement; drawing; printing;
// clipboard copies; menus, document commands and navigation.
class FntrPlacementQuelvine : public FenetrePuzzle, public InstanceUnique<FntrPlacementQuelvine> {
    Q_OBJECT
public:
    FntrPlacementQuelvine();
    ~FntrPlacementQuelvine() override;

    // Controls, in the order of the form.
    CanevasQuelvine* Canvas1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* BtnFacile = nullptr;
    QRadioButton* BtnStandard = nullptr;
    QRadioButton* BtnDifficile = nullptr;
    QRadioButton* BtnTresFacile = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QPushButton* BtnEffacerReserves = nullptr;
    QPushButton* BtnImage = nullptr;
    QComboBox* MenuCasesHoriz = nullptr;
    QComboBox* MenuCasesVert = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QPlainTextEdit* ChampInfos = nullptr;
    QPushButton* BtnPlacerQV = nullptr;
    QPushButton* BtnImprimer = nullptr;
    QComboBox* MenuPoliceGrille = nullptr;
    QToolButton* BtnEntreeMots = nullptr;
    QToolButton* BtnMotCroise = nullptr;
    QToolButton* BtnMotMystere = nullptr;
    QCheckBox* BtnLignes = nullptr;
    QCheckBox* BtnMontrerQV = nullptr;
    QComboBox* BtnAccentsQuVi = nullptr;
    QComboBox* MenuPoliceListes1 = nullptr;
    QLabel* ExemplePoliceListe1 = nullptr;
    QToolButton* BevelButton1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* BtnCroisementsPlus = nullptr;
    QCheckBox* BtnForcer = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

    // State: 0 empty grid, 1 reserve or picture, 2 placed grid.
    int EtatPlacement = 0;
    // The drawing with its shape tree and the reserve's small machine.
    DessinGrilleQuelvine dessin;
    bool& ReservesDefendues() { return dessin.reserve.ReservesDefendues; }
    bool& PlacementEffectue() { return dessin.PlacementEffectue; }
    bool& TransfertPressePapier() { return dessin.TransfertPressePapier; }

    // Window events.
    void Open() override;
    void Activate() override;
    void Resized() override;
    bool CancelClose(bool appQuitting) override;
    bool DemanderAvantFermer() override;
    void Close() override;
    void EnableMenuItems() override;

    // Control handlers.
    void Canvas1_Paint(Graphics& g);
    bool Canvas1_MouseDown(int x, int y);
    void Canvas1_MouseUp(int x, int y);
    void MenuCasesHoriz_Change();
    void MenuCasesVert_Change();
    void BtnTresFacile_Action();
    void BtnFacile_Action();
    void BtnStandard_Action();
    void BtnDifficile_Action();
    void BtnPlacerQV_Action();
    void BtnImprimer_Action();
    void BtnCroisementsPlus_Action();
    void BtnForcer_Action();
    void BtnAccentsQuVi_Change();
    void MenuPoliceGrille_Change();
    void MenuPoliceListes1_Change();
    void BtnEffacerReserves_Action();
    void BtnImage_Action();
    void BtnLignes_Action();
    void BtnMontrerQV_Action();
    void BtnEntreeMots_Action();
    void BtnMotCroise_Action();
    void BtnMotMystere_Action();

    // Menu handlers (each returns false).
    bool FichierFormatdimpression_Action();
    bool FichierImprimer_Action();
    bool FichierEnregistrer_Action();
    bool FichierEnregistrersous_Action();
    bool AProposDe_Action();
    bool QuelvineMotAcacher_Action();
    bool QuelvinePreferences_Action();
    bool QuelvineCopierGrille_Action();
    bool QuelvineCopierTexte_Action();
    bool FichierOuvrir_Action();
    bool FileQuit_Action();
    bool FichierNouveau_Action();
    bool QuelvineListes_Action();
    bool QuelvineExporter_Action();
    bool QuelvineJouer_Action();

    // Methods of the window.
    void MettreAJourInfos();
    void DessinerGrilleVierge(int width, int height, Graphics& g);
    void DessinerGrilleAvecReserves(int width, int height, Graphics& g);
    void ActiverMenusDimension(bool enable);
    void DessinerGrilleAvecLettres(int width, int height, Graphics& g, bool lignes, bool marques);
    void AfficherStatistiques();
    void PlacerImage(Graphics& g);
    void ImprimerPageQV();
    void PlacerQuelvine();
    void InitialiserGrilleQuVi();
    void ComposerQuelvine();
    void PlacementQV();
    void VerifierGrille();
    bool MessageGrilleVerifiee();

    // The picture of the reserve read from a file by the rule of the
    // document reader (FenetreReserve::LireImage): the image, or a null image
    // when it is refused.
    static QImage lireImage(const QString& chemin);
    // The grid drawn as for the clipboard copy (what "Copier la grille" puts there).
    QImage imageGrille();
    // The lists window's "Valider": the list font's sample and row.
    void appliquerPoliceListe(int numIndexPolice);
private:
    void creerControles();
    void ouvrirControles();
    void choisirNiveau(QRadioButton* bouton, int niveau);
    void changerTaille(QComboBox* menu, int& nb, int& memoire);
    void remplirPolices(QComboBox* menu, const QString& police);
    void appliquerExemplePolice();
    // A value the grid's document stores has changed: once the grid is made,
    // the document has unsaved changes.
    void marquerModifie();
    void quitterVers(void (*montrer)());
    // The save question before New or Open when anything is unsaved; true
    // to go on.
    bool demanderAvantRemplacer();
    void rafraichir();
    // Makes the imposed word agree with the "Forcé" box.
    void accorderMotImpose();
    DessinGrilleQuelvine::Apparence apparenceSysteme() const;
    void appliquerRemplissage(const quelvine::ResultatRemplissage& r);
    void rapporterVerification(const quelvine::ResultatVerification& v);
};
