#pragma once
// The preferences dialog: the grid and list fonts with their samples, the four
// colours of the crossword and mystery-word grids, the crossword numbering,
// the truncation of long printed clues, and "Enregistrer" (apply and save),
// "Appliquer" and "Annuler".
//
// The fonts and colours are staged: the dialog edits Services::PoliceGrillePrefs,
// PoliceTextePrefs, CoulCasesPrefs, CoulMoMyPrefs, CoulNumHPrefs and
// CoulNumVPrefs, which "Appliquer" and "Enregistrer" copy into the live values
// and which the preference file stores. The numbering, the truncation and the
// display of every attempt have one value, written the moment the control
// changes. Each visit keeps the preferences in force when it began (and
// again once they are applied): "Annuler" puts them back, in the shared state
// and in every control, so that nothing of a cancelled visit is applied or
// stored later.
//
// One instance for the run (instance()), built on first use, then only hidden
// and shown again: the controls are filled once and keep their state. Windows
// show it through afficherPreferences() (preferences/ui/AppliquerPreferences.h).
#include <QColor>
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include "app/ui/FenetrePrincipale.h"

class Graphics;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// A colour well: a canvas that draws itself and reports the press and the
// release of the mouse to the dialog. It takes no keyboard focus.
class PuitsCouleur : public QWidget {
    Q_OBJECT
public:
    explicit PuitsCouleur(QWidget* parent);
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseUp;
    std::function<void(Graphics& g)> Paint;
    // Redraws the well at once.
    void redessiner();
    // How many times redessiner() was asked for.
    int redessins() const { return redessins_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool suitPression_ = false;
    int redessins_ = 0;
};

class FntrPreferences : public QDialog, public InstanceUnique<FntrPreferences> {
    Q_OBJECT
public:
    FntrPreferences();

    // Design size; the dialog cannot be resized.
    static constexpr int kLargeur = 521;
    static constexpr int kHauteur = 445;

    // The colour picker: the initial colour and the prompt; the chosen colour,
    // or nothing when the user cancels. Tests install their own so that no
    // modal dialog runs; an empty function restores the platform's picker.
    using ChoixCouleur = std::function<std::optional<QColor>(const QColor& initiale, const QString& invite,
                                                             QWidget* parent)>;
    static void definirChoixCouleur(ChoixCouleur choix);

    // Controls, in creation (tab) order.
    QComboBox* MenuPolicesGrilles;
    QComboBox* MenuPoliceListes;
    QPushButton* BtnEnregistrerPrefs;
    QPushButton* BtnAnnulerPrefs;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* ExemplePoliceListe;
    QLabel* ExemplePoliceGrille;
    QGroupBox* GroupBox1;
    PuitsCouleur* PrefCouleurCases;
    PuitsCouleur* PrefCouleurMotMyst;
    PuitsCouleur* PrefCouleurNumVert;
    PuitsCouleur* PrefCouleurNumHoriz;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QLabel* StaticText5;
    QLabel* StaticText6;
    QPushButton* BtnCouleursOriginales;
    QPushButton* BtnAppliquerprefs;
    QCheckBox* BtnVoir10Etapes;
    QGroupBox* GroupBox2;
    QRadioButton* BtnNumStandard;
    QRadioButton* BtnNumContinu;
    QRadioButton* BtnNumLettres;
    QCheckBox* BtnTronquerLignes;
    QCheckBox* BtnChoixDemarrage;

    // True once the grid-font pop-up's selection changed since the preferences
    // were last applied for the lists window (the dialog's first fill counts).
    bool ChangerPoliceGrille = false;

    // Window event: runs the controls' Open handlers, then sets the title and
    // places the dialog. Run once, by instance().
    void Open();

    // Fonts.
    void MenuPolicesGrilles_Open();
    void MenuPolicesGrilles_Change();
    void MenuPoliceListes_Open();
    void MenuPoliceListes_Change();
    void StaticText1_Open();
    void StaticText2_Open();
    void ExemplePoliceListe_Open();
    void ExemplePoliceGrille_Open();
    // The samples: the pangram in the staged font at 12 points.
    void TexteGrille();
    void TexteListe();

    // Buttons.
    void BtnEnregistrerPrefs_Open();
    void BtnEnregistrerPrefs_Action();
    void BtnAnnulerPrefs_Open();
    void BtnAnnulerPrefs_Action();
    void BtnAppliquerprefs_Open();
    void BtnAppliquerprefs_Action();

    // Colours.
    void GroupBox1_Open();
    bool PrefCouleurCases_MouseDown(int x, int y);
    void PrefCouleurCases_MouseUp(int x, int y);
    void PrefCouleurCases_Paint(Graphics& g);
    bool PrefCouleurMotMyst_MouseDown(int x, int y);
    void PrefCouleurMotMyst_MouseUp(int x, int y);
    void PrefCouleurMotMyst_Paint(Graphics& g);
    bool PrefCouleurNumVert_MouseDown(int x, int y);
    void PrefCouleurNumVert_MouseUp(int x, int y);
    void PrefCouleurNumVert_Paint(Graphics& g);
    bool PrefCouleurNumHoriz_MouseDown(int x, int y);
    void PrefCouleurNumHoriz_MouseUp(int x, int y);
    void PrefCouleurNumHoriz_Paint(Graphics& g);
    void StaticText3_Open();
    void StaticText4_Open();
    void StaticText5_Open();
    void StaticText6_Open();
    void BtnCouleursOriginales_Open();
    void BtnCouleursOriginales_Action();

    // Numbering and options.
    void BtnVoir10Etapes_Open();
    void BtnVoir10Etapes_Action();
    void GroupBox2_Open();
    void BtnNumStandard_Action();
    void BtnNumStandard_Open();
    void BtnNumContinu_Action();
    void BtnNumContinu_Open();
    void BtnNumLettres_Open();
    void BtnNumLettres_Action();
    void BtnTronquerLignes_Action();
    void BtnTronquerLignes_Open();
    void BtnChoixDemarrage_Open();

    // Makes the staged fonts and colours live and brings the window named by
    // Services::FenetreParent up to date.
    void AppliquerPrefs();

public Q_SLOTS:
    // The dialog has no cancel button: Escape dismisses nothing.
    void reject() override {}

protected:
    // No close box: a close that the window manager offers all the same does
    // what "Annuler" does.
    void closeEvent(QCloseEvent* event) override;
    // Each showing starts a visit: the preferences in force are kept.
    void showEvent(QShowEvent* event) override;

private:
    // What "Annuler" puts back: the staged fonts and colours, the options and
    // the flag of a grid-font change, as they were in force.
    struct PrefsEnVigueur {
        QString policeGrille;
        QString policeTexte;
        QColor cases;
        QColor motMyst;
        QColor numHoriz;
        QColor numVert;
        int numeration = 1;
        bool tronquerLigne = true;
        bool voir10Etapes = true;
        bool changerPoliceGrille = false;
    };
    PrefsEnVigueur enVigueur_;
    void retenirPrefsEnVigueur();

    // Every control shows the staged values and options of the shared state:
    // the parts of the Open handlers that read them, run again by "Annuler".
    void montrerPreferences();
    void montrerPoliceGrille();
    void montrerPoliceListe();
    void montrerCouleurs();
    void montrerVoir10Etapes();
    void montrerNumerotation(QRadioButton* radio, int numeration);
    void montrerTronquerLignes();

    void creerControles();
    // Opens the picker on a staged colour; stores the choice and redraws the well.
    void choisirCouleur(QColor& couleurPrefs, const QString& invite, PuitsCouleur* puits);
    static void peindre(Graphics& g, const QColor& couleur);
};
