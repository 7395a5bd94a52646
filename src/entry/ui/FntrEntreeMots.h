#pragma once
#include <functional>
#include <optional>
// The word-entry window: the text field on the left, the word table on the
// right, and between them the buttons that build, sort, edit and copy back the
// table; the row of navigation buttons at the bottom left leads to the puzzle
// windows.
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTextDocument>
#include <QVector>
#include <memory>
#include "app/ui/FenetrePrincipale.h"
#include "entry/LigneMots.h"
#include "platform/Random.h"

class QComboBox;
class QGroupBox;
class ListBox;
class FntrEntreeMots;

// The multi-line text field of the window. The Tab key goes to the window's
// key handler. The undo keys and the context menu's undo run the window's
// Annuler, which takes back the field's edits (typed, cut, cleared, dropped)
// and the window's whole-text commands alike, from one history. The paste
// keys and the context menu's paste run the window's paste command, which
// replaces the whole text; text pasted with the middle button or dropped goes
// in at the pointer.
class ChampTexteEntree : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ChampTexteEntree(FntrEntreeMots* fenetre, QWidget* parent);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    // The field takes a text dropped only when the field with it in holds
    // the limits of any text that comes in, and none while a long work runs;
    // a text pasted with the middle button is checked as it goes in (with a
    // message when it is refused).
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    // A drop that the limits refuse is refused as a drop: its source is told
    // that nothing was taken (a move from an editor keeps its text there),
    // the field's own moved words stay where they were, and a message says
    // why. The drag is let in (the check, over the whole text, is made once,
    // at the drop) so that its drop gets that message.
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // Why the field may not take the text, in French; empty when it may.
    // During a drag, the text goes in at the drop point (the field's own
    // selection taken out first when it is moved); else in place of the
    // selection.
    QString refusInsertion(const QMimeData* source) const;
    void noterDepot(const QDropEvent* e);

    FntrEntreeMots* fenetre_;
    // Where the text being dragged would go in, and whether it is the
    // field's own selection moved.
    struct Depot {
        int position = 0;
        bool deplacement = false;
    };
    std::optional<Depot> depot_;
    // The last check, which a drag asks again at each move of the pointer.
    struct Verdict {
        const QMimeData* source = nullptr;
        qsizetype taille = -1;
        int revision = -1;
        int position = -1;
        bool deplacement = false;
        int debut = -1, fin = -1;
        QString refus;
    };
    mutable Verdict verdict_;
};

// A square button with an icon and an optional background colour. A button
// made "toujoursEnfonce" stays drawn pressed whatever the user does.
class BoutonBiseaute : public QToolButton {
    Q_OBJECT
public:
    explicit BoutonBiseaute(QWidget* parent);
    void setToujoursEnfonce(bool on);
    bool toujoursEnfonce() const { return toujoursEnfonce_; }

protected:
    void nextCheckState() override;

private:
    bool toujoursEnfonce_ = false;
};

// A radio button whose action runs when it becomes selected (by a click or
// from code) and when the user clicks it while it is already selected.
class BoutonRadio : public QRadioButton {
    Q_OBJECT
public:
    explicit BoutonRadio(const QString& texte, QWidget* parent);

Q_SIGNALS:
    void action();

protected:
    void nextCheckState() override;

private:
    bool etatChange_ = false;
};

// A canvas that shows only its backdrop picture.
class CanevasFond : public QWidget {
    Q_OBJECT
public:
    explicit CanevasFond(QWidget* parent);
    void setFond(const QImage& image);
    const QImage& fond() const { return fond_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage fond_;
};

class FntrEntreeMots : public FenetrePrincipale, public InstanceUnique<FntrEntreeMots> {
    Q_OBJECT
public:
    FntrEntreeMots();
    ~FntrEntreeMots() override;

    // The 26 controls, in the order of their creation.
    ChampTexteEntree* ChampTexte = nullptr;
    ListBox* ListeMots = nullptr;
    QLabel* ChampNbMots = nullptr;
    QLabel* ChampNbMotsTexte = nullptr;
    BoutonBiseaute* BtnQuelvine = nullptr;
    BoutonBiseaute* BtnMotCroise = nullptr;
    BoutonBiseaute* BtnMotMystere = nullptr;
    QPushButton* BtnEgal = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    BoutonRadio* BtnAlpha = nullptr;
    BoutonRadio* BtnAlphaInv = nullptr;
    BoutonRadio* BtnLong = nullptr;
    BoutonRadio* BtnLongInv = nullptr;
    BoutonRadio* BtnHasard = nullptr;
    QPushButton* BtnSupprimer = nullptr;
    QPushButton* BtnInverser = nullptr;
    QPushButton* BtnBrasser = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QPushButton* BtnRecopier = nullptr;
    QPushButton* BtnExtraire = nullptr;
    CanevasFond* Canvas1 = nullptr;
    BoutonBiseaute* BtnAnagrammes = nullptr;
    QComboBox* MenuDefinitions = nullptr;
    QPushButton* BtnMelanger1 = nullptr;
    BoutonBiseaute* BevelButton1 = nullptr;

    // Working properties.
    bool TabulateursVisibles = false;

    // The undo history of the text field holds, in the order they happened,
    // the field's own edits and the window's commands that replace the whole
    // text (copy back, the swaps, paste). It belongs to one document: a new
    // list and every opened document start it afresh.
    // True when Annuler has something to take back.
    bool annulationPossible() const;
    // Empties the history (a document opened, a new list, the window opened).
    void oublierAnnulations();

    // Window events.
    bool CancelClose(bool appQuitting) override;
    void Activate() override;
    void EnableMenuItems() override;
    void Open() override;
    void Close() override;

    // What the other windows call. A new word list (the start window's
    // "Créer une nouvelle grille", the New commands of the puzzle windows),
    // once the caller has asked about unsaved work: the window, created on
    // first use, is reset (NouveauFichier) and shown; nothing is left
    // unsaved. True when it is on the screen.
    static bool ouvrirNouvelleListe();
    // Shows the window (created on first use) in front, its text and table
    // as they are. True when it is on the screen.
    static bool montrer();

    // Methods.
    void VerifierListe();
    void RecopierChampTexte();
    void ExtraireChampTexte();
    // Empties the text, the table and the undo history: the text of the
    // list given up cannot come back into the new one.
    void NouveauFichier();

    // Control events.
    void ChampTexte_Open();
    bool ChampTexte_KeyDown(const QString& touche);
    void ChampTexte_TextChange();
    void ListeMots_CellAction(int row, int column);
    void ListeMots_Change();
    void ListeMots_Open();
    void ChampNbMots_Open();
    void ChampNbMotsTexte_Open();
    void BtnQuelvine_Action();
    void BtnQuelvine_Open();
    void BtnMotCroise_Action();
    void BtnMotCroise_Open();
    void BtnMotMystere_Action();
    void BtnMotMystere_Open();
    void BtnEgal_Open();
    void BtnEgal_Action();
    void GroupBox1_Open();
    void BtnAlpha_Action();
    void BtnAlphaInv_Action();
    void BtnLong_Open();
    void BtnLong_Action();
    void BtnLongInv_Open();
    void BtnLongInv_Action();
    void BtnHasard_Open();
    void BtnHasard_Action();
    void BtnSupprimer_Open();
    void BtnSupprimer_Action();
    void BtnInverser_Open();
    void BtnInverser_Action();
    void BtnBrasser_Open();
    void BtnBrasser_Action();
    void StaticText1_Open();
    void StaticText2_Open();
    void BtnRecopier_Action();
    void BtnRecopier_Open();
    void BtnExtraire_Action();
    void BtnExtraire_Open();
    void Canvas1_Open();
    void BtnAnagrammes_Action();
    void BtnAnagrammes_Open();
    void MenuDefinitions_Change();
    void MenuDefinitions_Open();
    void BtnMelanger1_Open();
    void BtnMelanger1_Action();

    // Menu handlers.
    bool FichierNouveau_Action();
    bool FichierEnregistrer_Action();
    bool FichierOuvrir_Action();
    bool FichierEnregistrersous_Action();
    bool AProposDe_Action();
    bool QuelvinePreferences_Action();
    bool FileQuit_Action();
    bool EditUndo_Action();
    bool QuelvineJouer_Action();
    bool EditionColler_Action();
    bool MenuAide_Action();

    // Sets the five sort radios as a document stored them, without sorting:
    // row numbers of a stored puzzle refer to the stored order.
    void restaurerBoutonsTri(bool alpha, bool alphaInv, bool hasard, bool long_, bool longInv);

    // The paste command on a given text (the clipboard's): the whole text is
    // replaced, and the text it replaces can be taken back with Annuler.
    void collerTexte(const QString& texte);
    // The text of the field as typed or pasted (no-break spaces kept, lines
    // ended by line feeds), and setting it from code (runs the change
    // handling; the text it replaces can be taken back with Annuler).
    QString texte() const;
    void setTexte(const QString& texte);
    // A long text opened from a file fills the field in a fraction of the
    // time when its document is built off the main thread (QTextDocument is
    // reentrant): documentDuTexte builds it on the reading's thread and hands
    // it to the main thread; proposerDocument then offers it for that text,
    // and the next setTexte of that very text takes it in place of the
    // field's document, with an undo history started afresh (as that of any
    // document opened is). Any other setTexte drops it.
    static std::unique_ptr<QTextDocument> documentDuTexte(const QString& texte);
    // The same, given up (nullptr) as soon as `continuer` says so.
    static std::unique_ptr<QTextDocument> documentDuTexte(const QString& texte,
                                                          const std::function<bool()>& continuer);
    void proposerDocument(std::unique_ptr<QTextDocument> document, const QString& texte);
    // The text as a document saves it: texte() with the line ends of the
    // text last set from code (a document read with CR or CR LF line ends
    // keeps them, typed lines included); line feeds otherwise, and after a
    // paste.
    QString texteAEnregistrer() const;
    // Line count of the text field as last counted.
    qint64 nbLignes() const { return NbLignes; }

private:
    void creerControles();
    void connecterEvenements();
    // The rows of the table before a sort or a drag, which the puzzle held
    // follows once the rows have moved.
    QVector<QStringList> lignesAvantDeplacement_;
    // The undo history's signals of the field's document (again after the
    // field takes a prepared document).
    void connecterDocument();
    // A puzzle button: the puzzle window of the kind ("Type2" to "Type4"),
    // once a puzzle it would replace has been asked about.
    void lancerPuzzle(const QString& typePuzzle, void (*ouvrir)());
    void finirTable(int nombre, bool avecMenuDefinitions);
    // RecopierChampTexte and ExtraireChampTexte: false when the build was
    // cancelled (or failed), or the question about a grid that would lose a
    // word answered "Annuler": nothing changed.
    bool recopier();
    bool extraire();
    // A table built from the text (none when cancelled) taken in place of
    // the rows, once the grid's question allows it, with the draws it made:
    // false when nothing changed.
    bool prendreLignes(const std::optional<Services::LignesConstruites>& c, const Random& hasard,
                       bool avecMenuDefinitions);
    void activerTri(bool on);
    void echanger(bool auHasard);
    // A command of the window replaces the whole text by each of `textes` in
    // turn, as one step of the undo history; each runs the change handling.
    void reecrireTexte(const QStringList& textes);
    void selectionnerBtnLong();
    // Replaces every row of the table, or removes some; when rows were
    // selected, the selection change is reported as the list would. A
    // puzzle held by a puzzle window follows its words to their new rows
    // (Navigation::apresChangementDeLaListe). Rows removed that hold a word
    // of that puzzle make it another list's: it is asked about first, and
    // "Annuler" removes nothing (false).
    void remplacerLignes(const QVector<QStringList>& lignes);
    bool supprimerLignesChoisies(const QVector<int>& lignes);
    // The selected rows, ascending.
    QVector<int> lignesChoisies() const;

    // One entry per step of the field's undo history, oldest first: true for
    // a whole-text command, whose undoing rebuilds the table from the text
    // given back; false for the field's own edits.
    QVector<bool> etapesAnnulables_;
    bool commandeEnCours_ = false;
    // The line end that texteAEnregistrer() writes: "\n", "\r\n" or "\r".
    QString finDeLigne_ = QStringLiteral("\n");
    // The document offered for the next setTexte, and its text.
    std::unique_ptr<QTextDocument> documentPropose_;
    QString textePropose_;

    bool ListeA2Elements = false;
    bool ListeA1Element = false;
    qint64 NbLignes = 0;
};
