#include "entry/ui/FntrEntreeMots.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include "app/Aides.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "entry/EntreeLogique.h"
#include "app/ui/FenetrePuzzle.h"
#include "app/ui/Images.h"
#include "documents/InviteEnregistrement.h"
#include "documents/Routage.h"
#include "documents/TypesFichiers.h"
#include "documents/ui/DialoguesFichiers.h"
#include "entry/FormesLettres.h"
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "entry/ui/Navigation.h"
#include "entry/ui/TravailLong.h"
#include "platform/Random.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"

using namespace EntreeLogique;
using AL = AnchoredLayout;

namespace {
constexpr int kGauche = AL::Left, kHaut = AL::Top, kDroite = AL::Right, kBas = AL::Bottom;

// "System 12": the system's font at 12 pixels.
QFont policeSysteme12()
{
    QFont f = QApplication::font();
    f.setPixelSize(12);
    return f;
}

// A named family, or the one the system substitutes for it.
QFont policeNommee(const QString& nom, int pixels)
{
    QFont f(nom);
    f.setFamily(QFontInfo(f).family());
    f.setPixelSize(pixels);
    return f;
}

QLabel* nouvelleEtiquette(QWidget* parent, const QString& texte, Qt::Alignment alignement, const QFont& police)
{
    auto* l = new QLabel(texte, parent);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alignement | Qt::AlignVCenter);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setFont(police);
    l->setWordWrap(false);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

QPushButton* nouveauBouton(QWidget* parent, const QString& texte, const QFont& police)
{
    auto* b = new QPushButton(texte, parent);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFont(police);
    b->setEnabled(false);
    return b;
}
}  // namespace

// ---------------------------------------------------------------------------
// Controls

ChampTexteEntree::ChampTexteEntree(FntrEntreeMots* fenetre, QWidget* parent) : QPlainTextEdit(parent), fenetre_(fenetre)
{
    // The field's undo history is the document's own; the window's commands
    // write into it too, so one history holds everything done to the text.
    setUndoRedoEnabled(true);
    setTabChangesFocus(false);
}

bool ChampTexteEntree::event(QEvent* e)
{
    // The field does not claim the undo, redo and paste keys for itself: they
    // belong to the window's commands.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k == QKeySequence::Undo || k == QKeySequence::Redo || k == QKeySequence::Paste) {
            e->ignore();
            return false;
        }
    }
    return QPlainTextEdit::event(e);
}

void ChampTexteEntree::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Tab && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        if (fenetre_->ChampTexte_KeyDown(QStringLiteral("\t"))) {
            e->accept();
            return;
        }
    }
    if (e == QKeySequence::Undo || e == QKeySequence::Redo) {
        if (e == QKeySequence::Undo)
            fenetre_->chooseMenu(QStringLiteral("EditUndo"));
        e->accept();
        return;
    }
    if (e == QKeySequence::Paste) {
        fenetre_->chooseMenu(QStringLiteral("EditionColler"));
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void ChampTexteEntree::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu(e->pos());
    // Undo and paste of the context menu run the window's commands.
    for (QAction* a : menu->actions()) {
        const QString nom = a->objectName();
        if (nom == QLatin1String("edit-undo")) {
            fenetre_->updateMenus();
            QAction* item = fenetre_->menuItem(QStringLiteral("EditUndo"));
            a->setEnabled(item && item->isEnabled());
            disconnect(a, nullptr, nullptr, nullptr);
            connect(a, &QAction::triggered, fenetre_, [f = fenetre_] { f->chooseMenu(QStringLiteral("EditUndo")); });
        } else if (nom == QLatin1String("edit-redo")) {
            a->setVisible(false);
        } else if (nom == QLatin1String("edit-paste")) {
            a->setEnabled(!Clipboard::text().isEmpty());
            disconnect(a, nullptr, nullptr, nullptr);
            connect(a, &QAction::triggered, fenetre_, [f = fenetre_] { f->chooseMenu(QStringLiteral("EditionColler")); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

bool ChampTexteEntree::canInsertFromMimeData(const QMimeData* source) const
{
    if (!source || !source->hasText() || TravailLong::enCours())
        return false;
    return !depot_ || refusInsertion(source).isEmpty();
}

QString ChampTexteEntree::refusInsertion(const QMimeData* source) const
{
    const QTextCursor c = textCursor();
    const bool deplacement = depot_ && depot_->deplacement;
    const int position = depot_ ? depot_->position : -1;
    const QString brut = source->text();
    Verdict v{source, brut.size(), document()->revision(), position, deplacement, c.selectionStart(),
              c.selectionEnd(), {}};
    if (v.source == verdict_.source && v.taille == verdict_.taille && v.revision == verdict_.revision &&
        v.position == verdict_.position && v.deplacement == verdict_.deplacement && v.debut == verdict_.debut &&
        v.fin == verdict_.fin)
        return verdict_.refus;
    QString avant = toPlainText();
    int ici = c.selectionStart();
    if (!depot_) {
        // In place of the selection (the middle button's paste).
        avant.remove(c.selectionStart(), c.selectionEnd() - c.selectionStart());
    } else if (deplacement && c.hasSelection()) {
        // The field's own words moved: out of their place first.
        const int n = c.selectionEnd() - c.selectionStart();
        avant.remove(c.selectionStart(), n);
        ici = position <= c.selectionStart() ? position : std::max(c.selectionStart(), position - n);
    } else {
        ici = position;
    }
    ici = std::clamp(ici, 0, static_cast<int>(avant.size()));
    // Measured in pieces, the field's text around the dropped one, as every
    // way in measures it: no copy of the whole field with the drop in it.
    const QStringView champ(avant);
    v.refus = EntreeLogique::admettreTexte(brut, QStringLiteral("déposé"), champ.left(ici), champ.mid(ici)).refus;
    verdict_ = std::move(v);
    return verdict_.refus;
}

void ChampTexteEntree::noterDepot(const QDropEvent* e)
{
    const bool propre = e->source() == this || e->source() == viewport();
    depot_ = Depot{cursorForPosition(e->position().toPoint()).position(),
                   propre && e->dropAction() == Qt::MoveAction};
}

void ChampTexteEntree::dragLeaveEvent(QDragLeaveEvent* e)
{
    depot_.reset();
    QPlainTextEdit::dragLeaveEvent(e);
}

void ChampTexteEntree::dropEvent(QDropEvent* e)
{
    noterDepot(e);
    const QString refus =
        e->mimeData() && e->mimeData()->hasText() && !TravailLong::enCours() ? refusInsertion(e->mimeData()) : QString();
    if (TravailLong::enCours() || !refus.isEmpty()) {
        // Refused before Qt takes the moved words out of their place.
        e->setDropAction(Qt::IgnoreAction);
        e->ignore();
        QDragLeaveEvent fin;
        dragLeaveEvent(&fin);
        // Said once the drop is answered: the source waits for its answer.
        if (!refus.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, refus] { Dialogs::avertissement(refus, window()); }, Qt::QueuedConnection);
        return;
    }
    QPlainTextEdit::dropEvent(e);
    depot_.reset();
}

void ChampTexteEntree::insertFromMimeData(const QMimeData* source)
{
    // Text dropped or pasted with the middle button goes in at the pointer,
    // as in any text field, in the form the paste command gives it (tabs as
    // the separator, line feeds only). Only the paste command itself (its
    // keys, the Edit menu, the context menu) replaces the whole text.
    if (!source || !source->hasText() || TravailLong::enCours())
        return;
    // The field as it would be with the text in it holds the same limits as
    // an opened or pasted text, measured alike; over them nothing changes
    // (a drop was checked before its moved words left their place).
    QString colle;
    if (!depot_) {
        const QTextCursor c = textCursor();
        const QString avant = toPlainText();
        const QStringView champ(avant);
        const EntreeLogique::TexteAdmis admis = EntreeLogique::admettreTexte(
            source->text(), QStringLiteral("déposé"), champ.left(c.selectionStart()), champ.mid(c.selectionEnd()));
        if (!admis.refus.isEmpty()) {
            Dialogs::avertissement(admis.refus, window());
            return;
        }
        colle = EntreeLogique::texteColleCompose(admis.texte);
    } else {
        colle = EntreeLogique::texteColle(source->text());
    }
    QMimeData texte;
    texte.setText(colle);
    QPlainTextEdit::insertFromMimeData(&texte);
}

QMimeData* ChampTexteEntree::createMimeDataFromSelection() const
{
    // A copy or a drag from the field is plain text, as the field holds: a
    // copy of rich text would be turned into HTML and OpenDocument when it
    // is first pasted, which takes seconds on a long text.
    auto* donnees = new QMimeData;
    donnees->setText(EntreeLogique::texteDuChamp(textCursor().selectedText()));
    return donnees;
}

BoutonBiseaute::BoutonBiseaute(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(40, 40));
}

void BoutonBiseaute::setToujoursEnfonce(bool on)
{
    toujoursEnfonce_ = on;
    setCheckable(on);
    setChecked(on);
}

void BoutonBiseaute::nextCheckState()
{
    if (toujoursEnfonce_)
        return;
    QToolButton::nextCheckState();
}

BoutonRadio::BoutonRadio(const QString& texte, QWidget* parent) : QRadioButton(texte, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Q_EMIT action();
    });
    connect(this, &QRadioButton::clicked, this, [this] {
        // Chosen again while selected: the action runs again (a new draw
        // for "Hasard"); a click that selects it ran it through toggled.
        if (!etatChange_)
            Q_EMIT action();
        etatChange_ = false;
    });
}

void BoutonRadio::nextCheckState()
{
    etatChange_ = true;
    QRadioButton::nextCheckState();
}

CanevasFond::CanevasFond(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void CanevasFond::setFond(const QImage& image)
{
    fond_ = image;
    update();
}

void CanevasFond::paintEvent(QPaintEvent*)
{
    if (fond_.isNull())
        return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), fond_);
}

// ---------------------------------------------------------------------------
// Window

FntrEntreeMots::FntrEntreeMots() : FenetrePrincipale(QSize(1000, 750))
{
    setWindowTitle(QString());
    fixerTailleMinimale(800, 600);
    setMaximumSize(32000, 32000);
    creerControles();
    connecterEvenements();

    AddMenuHandler(QStringLiteral("FichierNouveau"), [this] { return FichierNouveau_Action(); });
    AddMenuHandler(QStringLiteral("FichierEnregistrer"), [this] { return FichierEnregistrer_Action(); });
    AddMenuHandler(QStringLiteral("FichierOuvrir"), [this] { return FichierOuvrir_Action(); });
    AddMenuHandler(QStringLiteral("FichierEnregistrersous"), [this] { return FichierEnregistrersous_Action(); });
    AddMenuHandler(QStringLiteral("AProposDe"), [this] { return AProposDe_Action(); });
    AddMenuHandler(QStringLiteral("QuelvinePreferences"), [this] { return QuelvinePreferences_Action(); });
    AddMenuHandler(QStringLiteral("FileQuit"), [this] { return FileQuit_Action(); });
    AddMenuHandler(QStringLiteral("EditUndo"), [this] { return EditUndo_Action(); });
    AddMenuHandler(QStringLiteral("QuelvineJouer"), [this] { return QuelvineJouer_Action(); });
    AddMenuHandler(QStringLiteral("EditionColler"), [this] { return EditionColler_Action(); });
    AddMenuHandler(QStringLiteral("MenuAide"), [this] { return MenuAide_Action(); });

    // Every control exists: their open events run now, in creation order.
    ChampTexte_Open();
    ListeMots_Open();
    ChampNbMots_Open();
    ChampNbMotsTexte_Open();
    BtnQuelvine_Open();
    BtnMotCroise_Open();
    BtnMotMystere_Open();
    BtnEgal_Open();
    GroupBox1_Open();
    BtnLong_Open();
    BtnLongInv_Open();
    BtnHasard_Open();
    BtnSupprimer_Open();
    BtnInverser_Open();
    BtnBrasser_Open();
    StaticText1_Open();
    StaticText2_Open();
    BtnRecopier_Open();
    BtnExtraire_Open();
    Canvas1_Open();
    BtnAnagrammes_Open();
    MenuDefinitions_Open();
    BtnMelanger1_Open();
}

FntrEntreeMots::~FntrEntreeMots()
{
    // The table belongs to the window: closing it discards the rows (the
    // model is shared, so it is emptied rather than destroyed).
    Services::ListeMots().deleteAllRows();
}

void FntrEntreeMots::creerControles()
{
    QWidget* c = contenu();
    const QFont sys12 = policeSysteme12();
    const QFont sysDefaut = QApplication::font();
    const QFont geneva10 = policeNommee(QStringLiteral("Geneva"), 10);

    ChampTexte = new ChampTexteEntree(this, c);
    ChampTexte->setObjectName(QStringLiteral("ChampTexte"));
    ChampTexte->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ChampTexte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ChampTexte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ChampTexte->setFont(sys12);
    {
        QPalette p = ChampTexte->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        // The selection stays visible while the field has no focus.
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
        ChampTexte->setPalette(p);
    }
    place(ChampTexte, 20, 44, 288, 594, kGauche | kHaut | kBas);

    ListeMots = new ListBox(c);
    ListeMots->setObjectName(QStringLiteral("ListeMots"));
    ListeMots->setTable(&Services::ListeMots());
    ListeMots->setColumnWidths(kLargeursInitiales);
    ListeMots->setHeadingsVisible(false);
    ListeMots->setMultipleSelection(true);
    ListeMots->setDragReorder(true);
    ListeMots->setDropIndicatorShown(false);
    ListeMots->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListeMots->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListeMots->setFont(sys12);
    place(ListeMots, 450, 44, 530, 653, kGauche | kHaut | kDroite | kBas);

    ChampNbMots = nouvelleEtiquette(c, QStringLiteral("0 mots"), Qt::AlignLeft, geneva10);
    ChampNbMots->setObjectName(QStringLiteral("ChampNbMots"));
    {
        // Wide enough for the count of a long table.
        const QRect r = AnchoredLayout::widenedToFit(ChampNbMots, EntreeLogique::etiquetteMots(99999),
                                                     QRect(450, 704, 54, 22), 450, 450 + 200);
        place(ChampNbMots, r.x(), r.y(), r.width(), r.height(), kGauche | kBas);
    }

    ChampNbMotsTexte = nouvelleEtiquette(c, QStringLiteral("0 mots"), Qt::AlignRight, geneva10);
    ChampNbMotsTexte->setObjectName(QStringLiteral("ChampNbMotsTexte"));
    {
        // Wide enough for the line count of a long text: it grows to the left
        // of its right edge, short of the swap button.
        const QRect r = AnchoredLayout::widenedToFit(ChampNbMotsTexte, EntreeLogique::etiquetteLignes(99999),
                                                     QRect(240, 658, 53, 18), 122 + 90 + 6, 293);
        place(ChampNbMotsTexte, r.x(), r.y(), r.width(), r.height(), kGauche | kBas);
    }

    auto boutonNavigation = [&](const QString& nom, const QImage& img, const QColor& fond, int x) {
        auto* b = new BoutonBiseaute(c);
        b->setObjectName(nom);
        if (!img.isNull())
            b->setIcon(QIcon(QPixmap::fromImage(img)));
        b->setFont(sys12);
        if (fond.isValid()) {
            QPalette p = b->palette();
            p.setColor(QPalette::Button, fond);
            p.setColor(QPalette::Window, fond);
            p.setColor(QPalette::ButtonText, Qt::black);
            b->setPalette(p);
            b->setAutoFillBackground(true);
        }
        b->setEnabled(false);
        place(b, x, 688, 48, 48, kGauche | kBas);
        return b;
    };
    const QColor jaunePale(254, 247, 201), jaune(254, 234, 15);
    BtnQuelvine = boutonNavigation(QStringLiteral("BtnQuelvine"), Images::BtnCache2(), jaunePale, 80);
    BtnMotCroise = boutonNavigation(QStringLiteral("BtnMotCroise"), Images::BtnCroise2(), jaunePale, 140);
    BtnMotMystere = boutonNavigation(QStringLiteral("BtnMotMystere"), Images::BtnMystere2(), jaune, 200);

    BtnEgal = nouveauBouton(c, Services::TxtEntree3(), sys12);
    BtnEgal->setObjectName(QStringLiteral("BtnEgal"));
    place(BtnEgal, 320, 288, 118, 20, kGauche | kHaut);

    GroupBox1 = new QGroupBox(QStringLiteral("Tri"), c);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFont(sys12);
    GroupBox1->setEnabled(false);
    place(GroupBox1, 320, 511, 118, 186, kGauche | kBas);

    // The radios are laid out in window coordinates; inside the group box
    // they sit at the same place relative to the box, which moves them with it.
    auto radio = [&](const QString& nom, const QString& texte, int x, int y, int w, int h) {
        auto* r = new BoutonRadio(texte, GroupBox1);
        r->setObjectName(nom);
        r->setFont(sys12);
        r->setGeometry(x - 320, y - 511, w, h);
        r->setEnabled(false);
        return r;
    };
    BtnAlpha = radio(QStringLiteral("BtnAlpha"), QStringLiteral("A-Z"), 326, 536, 80, 20);
    BtnAlphaInv = radio(QStringLiteral("BtnAlphaInv"), QStringLiteral("Z-A"), 326, 568, 80, 20);
    BtnLong = radio(QStringLiteral("BtnLong"), QStringLiteral("Longueur"), 326, 600, 101, 20);
    BtnLongInv = radio(QStringLiteral("BtnLongInv"), QStringLiteral("Long inv"), 326, 632, 101, 20);
    BtnHasard = radio(QStringLiteral("BtnHasard"), QStringLiteral("Hasard"), 326, 664, 101, 20);
    {
        const QSignalBlocker bloque(BtnLong);
        BtnLong->setChecked(true);
    }

    BtnSupprimer = nouveauBouton(c, Services::TxtEntree2(), sys12);
    BtnSupprimer->setObjectName(QStringLiteral("BtnSupprimer"));
    place(BtnSupprimer, 320, 224, 118, 20, kGauche | kHaut);

    BtnInverser = nouveauBouton(c, Services::TxtEntree7(), sys12);
    BtnInverser->setObjectName(QStringLiteral("BtnInverser"));
    place(BtnInverser, 20, 656, 90, 20, kGauche | kBas);

    BtnBrasser = nouveauBouton(c, Services::TxtEntree8(), sys12);
    BtnBrasser->setObjectName(QStringLiteral("BtnBrasser"));
    place(BtnBrasser, 122, 656, 90, 20, kGauche | kBas);

    StaticText1 = nouvelleEtiquette(c, QStringLiteral("Texte ou mots proposés"), Qt::AlignHCenter, sysDefaut);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    place(StaticText1, 20, 14, 288, 18, kGauche | kHaut);

    StaticText2 = nouvelleEtiquette(c, Services::TxtEntree14(), Qt::AlignLeft, sysDefaut);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    place(StaticText2, 450, 13, 106, 20, kGauche | kHaut);

    BtnRecopier = nouveauBouton(c, Services::TxtEntree12(), sysDefaut);
    BtnRecopier->setObjectName(QStringLiteral("BtnRecopier"));
    place(BtnRecopier, 320, 160, 118, 20, kGauche | kHaut);

    BtnExtraire = nouveauBouton(c, Services::TxtEntree11(), sysDefaut);
    BtnExtraire->setObjectName(QStringLiteral("BtnExtraire"));
    place(BtnExtraire, 320, 192, 118, 20, kGauche | kHaut);

    Canvas1 = new CanevasFond(c);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setFond(Images::Logo3V1());
    place(Canvas1, 358, 20, 43, 133, kGauche | kHaut);

    BtnAnagrammes = boutonNavigation(QStringLiteral("BtnAnagrammes"), QImage(), jaunePale, 260);
    BtnAnagrammes->setVisible(false);

    MenuDefinitions = new QComboBox(c);
    MenuDefinitions->setObjectName(QStringLiteral("MenuDefinitions"));
    MenuDefinitions->setFont(sysDefaut);
    MenuDefinitions->addItems(Services::TxtEntree15().split(QLatin1Char('\r')));
    MenuDefinitions->setCurrentIndex(0);
    MenuDefinitions->setEnabled(false);
    place(MenuDefinitions, 779, 12, 201, 20, kHaut | kDroite);

    BtnMelanger1 = nouveauBouton(c, Services::TxtAnagram1(), sys12);
    BtnMelanger1->setObjectName(QStringLiteral("BtnMelanger1"));
    place(BtnMelanger1, 320, 256, 118, 20, kGauche | kHaut);

    BevelButton1 = boutonNavigation(QStringLiteral("BevelButton1"), Images::BtnEntree2(), QColor(), 20);
    BevelButton1->setFont(sysDefaut);
    BevelButton1->setEnabled(true);
    BevelButton1->setToujoursEnfonce(true);

    // Keyboard focus by the tab-order numbers (controls that take no focus
    // are left out of the chain).
    QWidget* ordre[] = {ChampTexte, ListeMots, BtnEgal, BtnAlpha, BtnAlphaInv, BtnLong, BtnLongInv, BtnHasard,
                        BtnSupprimer, BtnInverser, BtnBrasser, BtnRecopier, BtnExtraire, MenuDefinitions, BtnMelanger1};
    for (size_t i = 0; i + 1 < std::size(ordre); ++i)
        QWidget::setTabOrder(ordre[i], ordre[i + 1]);
}

void FntrEntreeMots::connecterEvenements()
{
    // A sort or a drag moves the rows of the table: the grid held follows its
    // words to their new rows.
    TextTableModel* table = &Services::ListeMots();
    connect(table, &QAbstractItemModel::layoutAboutToBeChanged, this,
            [this, table] { lignesAvantDeplacement_ = table->allRows(); });
    connect(table, &QAbstractItemModel::layoutChanged, this, [this] {
        Navigation::apresChangementDeLaListe(lignesAvantDeplacement_);
        lignesAvantDeplacement_.clear();
    });
    connect(ChampTexte, &QPlainTextEdit::textChanged, this, [this] { ChampTexte_TextChange(); });
    connecterDocument();
    connect(ListeMots, &ListBox::cellAction, this, [this](int r, int col) { ListeMots_CellAction(r, col); });
    connect(ListeMots, &ListBox::change, this, [this] { ListeMots_Change(); });
    connect(BtnQuelvine, &QToolButton::clicked, this, [this] { BtnQuelvine_Action(); });
    connect(BtnMotCroise, &QToolButton::clicked, this, [this] { BtnMotCroise_Action(); });
    connect(BtnMotMystere, &QToolButton::clicked, this, [this] { BtnMotMystere_Action(); });
    connect(BtnEgal, &QPushButton::clicked, this, [this] { BtnEgal_Action(); });
    connect(BtnAlpha, &BoutonRadio::action, this, [this] { BtnAlpha_Action(); });
    connect(BtnAlphaInv, &BoutonRadio::action, this, [this] { BtnAlphaInv_Action(); });
    connect(BtnLong, &BoutonRadio::action, this, [this] { BtnLong_Action(); });
    connect(BtnLongInv, &BoutonRadio::action, this, [this] { BtnLongInv_Action(); });
    connect(BtnHasard, &BoutonRadio::action, this, [this] { BtnHasard_Action(); });
    connect(BtnSupprimer, &QPushButton::clicked, this, [this] { BtnSupprimer_Action(); });
    connect(BtnInverser, &QPushButton::clicked, this, [this] { BtnInverser_Action(); });
    connect(BtnBrasser, &QPushButton::clicked, this, [this] { BtnBrasser_Action(); });
    connect(BtnRecopier, &QPushButton::clicked, this, [this] { BtnRecopier_Action(); });
    connect(BtnExtraire, &QPushButton::clicked, this, [this] { BtnExtraire_Action(); });
    connect(BtnAnagrammes, &QToolButton::clicked, this, [this] { BtnAnagrammes_Action(); });
    connect(MenuDefinitions, &QComboBox::currentIndexChanged, this, [this] { MenuDefinitions_Change(); });
    connect(BtnMelanger1, &QPushButton::clicked, this, [this] { BtnMelanger1_Action(); });
}

// The text as typed or pasted: QPlainTextEdit::toPlainText would turn the
// no-break spaces into plain spaces, which split words such as "« maison »".
QString FntrEntreeMots::texte() const { return texteDuChamp(ChampTexte->document()->toRawText()); }

void FntrEntreeMots::connecterDocument()
{
    // Each new step of the field's undo history (a typed word, a cut, a
    // drop, a command's whole-text replacement) is noted with its kind; an
    // emptied history forgets them all.
    QTextDocument* document = ChampTexte->document();
    connect(document, &QTextDocument::undoCommandAdded, this,
            [this] { etapesAnnulables_.push_back(commandeEnCours_); });
    connect(document, &QTextDocument::undoAvailable, this, [this](bool possible) {
        if (!possible)
            etapesAnnulables_.clear();
    });
}

std::unique_ptr<QTextDocument> FntrEntreeMots::documentDuTexte(const QString& texte)
{
    return documentDuTexte(texte, {});
}

std::unique_ptr<QTextDocument> FntrEntreeMots::documentDuTexte(const QString& texte,
                                                               const std::function<bool()>& continuer)
{
    auto document = std::make_unique<QTextDocument>();
    // The text as the field's own insertion puts it, with no step to undo;
    // piece by piece, each ended after a line end, so that the building may
    // stop between two.
    document->setUndoRedoEnabled(false);
    QTextCursor curseur(document.get());
    constexpr qsizetype kMorceau = 256 * 1024;
    for (qsizetype debut = 0; debut < texte.size();) {
        if (continuer && !continuer())
            return nullptr;
        qsizetype fin = std::min(texte.size(), debut + kMorceau);
        if (fin < texte.size()) {
            const qsizetype ligne = texte.indexOf(QLatin1Char('\n'), fin);
            fin = ligne < 0 ? texte.size() : ligne + 1;
        }
        curseur.insertText(texte.mid(debut, fin - debut));
        debut = fin;
    }
    document->setUndoRedoEnabled(true);
    // The field's layout is the one it draws with; it lays the text out on
    // the main thread, where the document goes.
    document->moveToThread(QCoreApplication::instance()->thread());
    return document;
}

void FntrEntreeMots::proposerDocument(std::unique_ptr<QTextDocument> document, const QString& texte)
{
    documentPropose_ = std::move(document);
    textePropose_ = documentPropose_ ? texte : QString();
}

void FntrEntreeMots::setTexte(const QString& t)
{
    // The field shows every line end as a line break; the document's own
    // line ends are kept for its next save.
    finDeLigne_ = t.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n")
                  : t.contains(QLatin1Char('\r'))    ? QStringLiteral("\r")
                                                       : QStringLiteral("\n");
    std::unique_ptr<QTextDocument> propose = std::exchange(documentPropose_, nullptr);
    if (propose && t == std::exchange(textePropose_, QString())) {
        // The prepared document takes the settings of the field's own.
        const QPointer<QTextDocument> ancien = ChampTexte->document();
        propose->setDocumentLayout(new QPlainTextDocumentLayout(propose.get()));
        propose->setDefaultFont(ancien->defaultFont());
        propose->setDefaultTextOption(ancien->defaultTextOption());
        propose->setDocumentMargin(ancien->documentMargin());
        propose->setParent(ChampTexte);
        {
            // The change handling runs once, below, not at each signal of
            // the exchange.
            const QSignalBlocker bloque(ChampTexte);
            ChampTexte->setDocument(propose.release());
        }
        // A document that the field was given before is deleted with the one
        // it replaces (the field's first one Qt deletes itself).
        if (ancien && ancien != ChampTexte->document() && ancien->parent() == ChampTexte)
            delete ancien.data();
        connecterDocument();
        etapesAnnulables_.clear();
        // The field holds the text: what is left is its change handling.
        ChampTexte_TextChange();
        return;
    }
    reecrireTexte({t});
}

QString FntrEntreeMots::texteAEnregistrer() const
{
    QString t = texte();
    if (finDeLigne_ != QLatin1String("\n"))
        t.replace(QLatin1Char('\n'), finDeLigne_);
    return t;
}

void FntrEntreeMots::reecrireTexte(const QStringList& textes)
{
    // The replacement goes through the document's undo history, in one edit
    // block, so that Annuler takes it back in its turn among the typing.
    // Setting the same text again only runs the change handling: a large
    // text is not laid out again, and no empty step is left to undo.
    QTextCursor c(ChampTexte->document());
    bool modifie = false;
    commandeEnCours_ = true;
    c.beginEditBlock();
    for (qsizetype i = 0; i < textes.size(); ++i) {
        if (textes[i] != texte()) {
            c.select(QTextCursor::Document);
            if (textes[i].isEmpty())
                c.removeSelectedText();
            else
                c.insertText(textes[i]);
            modifie = true;
        }
        // The change handling of the last text runs when the block ends.
        if (i + 1 < textes.size())
            ChampTexte_TextChange();
    }
    c.endEditBlock();
    commandeEnCours_ = false;
    if (!modifie) {
        ChampTexte_TextChange();
        return;
    }
    // As with a text set anew: the insertion point at the start.
    QTextCursor debut = ChampTexte->textCursor();
    debut.setPosition(0);
    ChampTexte->setTextCursor(debut);
}

bool FntrEntreeMots::annulationPossible() const { return ChampTexte->document()->isUndoAvailable(); }

void FntrEntreeMots::oublierAnnulations()
{
    ChampTexte->document()->clearUndoRedoStacks();
    etapesAnnulables_.clear();
}

// --- Window events ---------------------------------------------------------

bool FntrEntreeMots::CancelClose(bool appQuitting)
{
    // Closing the window with its close box discards its text and table:
    // unsaved changes go through the save prompt first. While quitting, the
    // quit command has already asked.
    if (!appQuitting && isVisible()) {
        Services::NePasQuitter = false;
        if (Services::ModificationsNonEnregistrees())
            Navigation::sauverAvantChangement(this, QStringLiteral("Type1"));
    }
    return Services::NePasQuitter;
}

void FntrEntreeMots::Activate()
{
    appliquerRectanglePartage();

    const bool table = porteTable(Services::ListeMots().rows());
    activerTri(table);
    MenuDefinitions->setEnabled(table);

    const QString t = texte();
    const int L = Services::NombreCaracteres(t);
    if (L > 18) {
        NbLignes = lignesDuChamp(t);
        ChampNbMotsTexte->setText(etiquetteLignes(static_cast<int>(NbLignes)));
        BtnRecopier->setEnabled(true);
        BtnExtraire->setEnabled(true);
        BtnEgal->setEnabled(true);
        const bool e = echangeOffert(t);
        BtnBrasser->setEnabled(e);
        BtnInverser->setEnabled(e);
    } else {
        BtnRecopier->setEnabled(false);
        BtnExtraire->setEnabled(false);
        BtnEgal->setEnabled(false);
        BtnBrasser->setEnabled(false);
        BtnInverser->setEnabled(false);
    }
    Services::BoutonFermeturePresse = true;
}

void FntrEntreeMots::EnableMenuItems()
{
    auto activer = [this](const char* nom, bool on) {
        if (QAction* a = menuItem(QString::fromLatin1(nom)))
            a->setEnabled(on);
    };
    activer("FileQuit", true);
    activer("FichierOuvrir", true);
    activer("QuelvinePreferences", true);
    activer("AProposDe", true);
    activer("QuelvineJouer", Services::RetourJeuPossible);
    activer("FichierNouveau", Services::NombreCaracteres(texte()) > 3);
    const bool enregistrer = Services::ModificationsNonEnregistrees() && Services::ListeMots().rows() > 3;
    activer("FichierEnregistrer", enregistrer);
    activer("FichierEnregistrersous", enregistrer);
    activer("EditUndo", annulationPossible());
}

void FntrEntreeMots::Open()
{
    appliquerRectanglePartage();
    show();
    oublierAnnulations();
    ChampTexte->setFocus();
    QTextCursor c = ChampTexte->textCursor();
    c.setPosition(0);
    ChampTexte->setTextCursor(c);
    Services::BoutonFermeturePresse = true;
}

void FntrEntreeMots::Close()
{
    if (Services::BoutonFermeturePresse)
        Navigation::afficherAccueil();
}

// --- Entry points for the other windows -------------------------------------

bool FntrEntreeMots::ouvrirNouvelleListe()
{
    FntrEntreeMots* w = instance();
    w->NouveauFichier();
    // The caller has asked about the unsaved work first: the list and the
    // puzzle made from it are given up, nothing of them is left to ask about.
    Services::Dirty = false;
    Services::ListeNonEnregistree = false;
    return montrer();
}

bool FntrEntreeMots::montrer()
{
    FntrEntreeMots* w = instance();
    w->show();
    w->raise();
    w->activateWindow();
    return w->isVisible();
}

// --- Methods ---------------------------------------------------------------

void FntrEntreeMots::VerifierListe()
{
    // Kept for its two flags; nothing calls it.
    const QString t = texte();
    const QStringList lignes = t.split(QLatin1Char('\n'));
    ListeA1Element = lignes.size() >= 2 && lignesDuChamp(t) == lignes.size();
    ListeA2Elements = false;
    if (ListeA1Element) {
        ListeA2Elements = true;
        for (const QString& l : lignes)
            if (!l.contains(QLatin1Char('\t')) && !l.contains(kSeparateur))
                ListeA2Elements = false;
    }
}

void FntrEntreeMots::activerTri(bool on)
{
    GroupBox1->setEnabled(on);
    BtnAlpha->setEnabled(on);
    BtnAlphaInv->setEnabled(on);
    BtnHasard->setEnabled(on);
    BtnLong->setEnabled(on);
    BtnLongInv->setEnabled(on);
}

void FntrEntreeMots::selectionnerBtnLong()
{
    // Selecting it runs its action when another radio was selected.
    BtnLong->setChecked(true);
}

void FntrEntreeMots::remplacerLignes(const QVector<QStringList>& lignes)
{
    const bool selection = ListeMots->selectionModel()->hasSelection();
    const QVector<QStringList> avant = Services::ListeMots().allRows();
    Services::ListeMots().setAllRows(lignes);
    Navigation::apresChangementDeLaListe(avant);
    // The rows that were selected are gone: the selection changed.
    if (selection)
        ListeMots_Change();
}

QVector<int> FntrEntreeMots::lignesChoisies() const
{
    // From the selection's ranges: quick however the rows were picked.
    QVector<int> lignes;
    const int n = Services::ListeMots().rows();
    for (const QItemSelectionRange& r : ListeMots->selectionModel()->selection())
        for (int i = std::max(0, r.top()); i <= r.bottom() && i < n; ++i)
            lignes.push_back(i);
    std::sort(lignes.begin(), lignes.end());
    lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
    return lignes;
}

bool FntrEntreeMots::supprimerLignesChoisies(const QVector<int>& lignes)
{
    TextTableModel& table = Services::ListeMots();
    const QVector<QStringList> avant = table.allRows();
    // The rows that stay, in their order: a word of the grid held among the
    // rows removed makes it another list's grid, asked about first.
    QVector<bool> oter(avant.size(), false);
    for (const int r : lignes)
        if (r >= 0 && r < avant.size())
            oter[r] = true;
    QVector<QStringList> restent;
    for (int r = 0; r < avant.size(); ++r)
        if (!oter[r])
            restent << avant[r];
    if (!Navigation::avantDeChangerLaListe(restent, this))
        return false;
    const bool selection = ListeMots->selectionModel()->hasSelection();
    supprimerLignes(table, lignes);
    Navigation::apresChangementDeLaListe(avant);
    if (selection)
        ListeMots_Change();
    return true;
}

void FntrEntreeMots::finirTable(int nombre, bool avecMenuDefinitions)
{
    TextTableModel& table = Services::ListeMots();
    trier(table, Tri::Long);
    ListeMots->scrollToTop();
    ChampNbMots->setText(etiquetteMots(table.rows()));
    selectionnerBtnLong();

    const bool ouvert = Services::CompteOuvreLesGrilles(nombre);
    // A puzzle is never started from an empty table, whatever the line count.
    const bool puzzles = ouvert && table.rows() > 0;
    BtnQuelvine->setEnabled(puzzles);
    BtnMotCroise->setEnabled(puzzles);
    BtnMotMystere->setEnabled(puzzles);
    BtnAnagrammes->setEnabled(puzzles);
    BtnEgal->setEnabled(ouvert);
    if (avecMenuDefinitions)
        MenuDefinitions->setEnabled(ouvert);
    if (ouvert) {
        Services::Dirty = true;
        Services::RetourJeuPossible = false;
    }
}

namespace {
// A build of the table from the field's text, on a thread of its own with
// the window alive (TravailLong). It draws on `hasard`, a copy of the
// program's random source that the caller makes the program's own only once
// the table is taken: a build cancelled, or a table given up at the grid's
// question, leaves the text, the table and the draws as they were.
template <typename Construction>
std::optional<Services::LignesConstruites> construireLignes(QWidget* fenetre, const QString& libelle, Random& hasard,
                                                            Construction construction)
{
    Services::LignesConstruites c;
    const bool fin = TravailLong::executer(fenetre, libelle, [&](TravailLong::Avancement& a) {
        c = construction(hasard, [&a](qsizetype fait, qsizetype total) { return a.suivre(fait, total); });
    });
    if (!fin || c.annulee)
        return std::nullopt;
    return c;
}
} // namespace

void FntrEntreeMots::RecopierChampTexte() { recopier(); }

bool FntrEntreeMots::recopier()
{
    const QString t = texte();
    Random hasard = platform::plainRandom();
    const auto c = construireLignes(this, QStringLiteral("Recopie du texte…"), hasard,
                                    [&t](Random& h, const Services::SuiviConstruction& suivi) {
                                        return Services::LignesParRecopie(t, h, suivi);
                                    });
    return prendreLignes(c, hasard, true);
}

bool FntrEntreeMots::prendreLignes(const std::optional<Services::LignesConstruites>& c, const Random& hasard,
                                   bool avecMenuDefinitions)
{
    if (!c)
        return false;
    if (c->compte < 1) {
        platform::plainRandom() = hasard;
        return true;
    }
    // A table that no longer holds a word of the grid held is another
    // list's: the grid is asked about and given up first, or nothing changes
    // (an undo that asked for this rebuild included).
    if (!Navigation::avantDeChangerLaListe(c->lignes, this))
        return false;
    platform::plainRandom() = hasard;
    remplacerLignes(c->lignes);
    finirTable(c->compte, avecMenuDefinitions);
    return true;
}

void FntrEntreeMots::ExtraireChampTexte() { extraire(); }

bool FntrEntreeMots::extraire()
{
    const QString t = texte();
    const QString liste = Services::MotsAEliminer();
    Random hasard = platform::plainRandom();
    const auto c = construireLignes(this, QStringLiteral("Extraction des mots du texte…"), hasard,
                                    [&t, &liste](Random& h, const Services::SuiviConstruction& suivi) {
                                        return Services::LignesParExtraction(t, liste, h, suivi);
                                    });
    return prendreLignes(c, hasard, false);
}

void FntrEntreeMots::NouveauFichier()
{
    // A new list: the puzzles made from the list it replaces are given up
    // with it, a window hidden with its grid included.
    Navigation::abandonnerPuzzles();
    reecrireTexte({QString()});
    oublierAnnulations();
    remplacerLignes({});
    ChampNbMots->setText(QString());
    ChampNbMotsTexte->setText(QString());
    BtnQuelvine->setEnabled(false);
    BtnMotCroise->setEnabled(false);
    BtnMotMystere->setEnabled(false);
    BtnAnagrammes->setEnabled(false);
    Services::NomFichierOuvert.clear();
    Services::CheminFichierOuvert.clear();
    GroupBox1->setEnabled(false);
    BtnAlpha->setEnabled(false);
    BtnAlphaInv->setEnabled(false);
    BtnEgal->setEnabled(false);
    BtnHasard->setEnabled(false);
    BtnLong->setEnabled(false);
    BtnLongInv->setEnabled(false);
    setWindowTitle(Services::TitreFenetreDefaut());
    ChampTexte->setFocus();
    QTextCursor c = ChampTexte->textCursor();
    c.setPosition(0);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    ChampTexte->setTextCursor(c);
    MenuDefinitions->setCurrentIndex(0);
    MenuDefinitions->setEnabled(false);
    Services::MotMystere.clear();
    Services::MotMystereMaj.clear();
}

// --- Text field ------------------------------------------------------------

void FntrEntreeMots::ChampTexte_Open()
{
    TabulateursVisibles = true;
    ChampTexte->setToolTip(Aides::HelpTEntree01());
    const bool e = echangeOffert(texte());
    BtnBrasser->setEnabled(e);
    BtnInverser->setEnabled(e);
}

bool FntrEntreeMots::ChampTexte_KeyDown(const QString& touche)
{
    if (touche != QLatin1String("\t"))
        return false;
    // The separator goes in at the start of the selection; the selected text
    // stays where it is.
    QTextCursor c = ChampTexte->textCursor();
    const int b = c.selectionStart();
    c.clearSelection();
    c.setPosition(b);
    c.insertText(kSeparateur);
    c.setPosition(b + static_cast<int>(kSeparateur.size()));
    ChampTexte->setTextCursor(c);
    return true;
}

void FntrEntreeMots::ChampTexte_TextChange()
{
    const QString t = texte();
    if (Services::NombreCaracteres(t) < 4)
        return;
    NbLignes = lignesDuChamp(t);
    ChampNbMotsTexte->setText(etiquetteLignes(static_cast<int>(NbLignes)));
    BtnRecopier->setEnabled(true);
    BtnExtraire->setEnabled(true);
    BtnEgal->setEnabled(true);
    const bool e = echangeOffert(t);
    BtnBrasser->setEnabled(e);
    BtnInverser->setEnabled(e);
    // Typed text is unsaved work on the first run too (no preference file
    // yet): quitting must offer to save it.
    Services::Dirty = true;
}

void FntrEntreeMots::ChampNbMotsTexte_Open() { ChampNbMotsTexte->setText(QString()); }

namespace {
// A text from which on a paste shows the busy cursor.
constexpr qsizetype kTexteLong = 256 * 1024;
} // namespace

void FntrEntreeMots::collerTexte(const QString& presse)
{
    finDeLigne_ = QStringLiteral("\n");
    QString t = presse;
    t.replace(QLatin1Char('\t'), kSeparateur);
    // Both assignments are one step: Annuler gives back the text the paste
    // replaced. The text came in composed form: it is not put in that form
    // again.
    QStringList textes{t};
    if (t.contains(QLatin1Char('\r')))
        textes << texteColleCompose(presse);
    reecrireTexte(textes);
}

bool FntrEntreeMots::EditionColler_Action()
{
    const QString brut = Clipboard::text();
    // A long text takes a moment to compose and to lay out in the field: the
    // busy cursor says so.
    const bool long_ = brut.size() > kTexteLong;
    if (long_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    // The text is measured as the field would hold it, composed, and over
    // the limits of the field the paste is refused before anything changes.
    const EntreeLogique::TexteAdmis admis = EntreeLogique::admettreTexte(brut, QStringLiteral("collé"));
    if (admis.refus.isEmpty() && !admis.texte.isEmpty())
        collerTexte(admis.texte);
    if (long_)
        QApplication::restoreOverrideCursor();
    if (!admis.refus.isEmpty())
        Dialogs::avertissement(admis.refus, this);
    return true;
}

// --- Word table ------------------------------------------------------------

void FntrEntreeMots::ListeMots_Open() { ListeMots->setToolTip(Aides::HelpTEntree02()); }

void FntrEntreeMots::ChampNbMots_Open() { ChampNbMots->setText(QString()); }

void FntrEntreeMots::ListeMots_Change()
{
    const bool n = porteTable(Services::ListeMots().rows());
    GroupBox1->setEnabled(n);
    BtnAlpha->setEnabled(n);
    BtnAlphaInv->setEnabled(n);
    BtnEgal->setEnabled(n);
    BtnHasard->setEnabled(n);
    BtnLong->setEnabled(n);
    BtnLongInv->setEnabled(n);
    BtnQuelvine->setEnabled(n);
    BtnMotCroise->setEnabled(n);
    BtnMotMystere->setEnabled(n);
    BtnAnagrammes->setEnabled(n);
    MenuDefinitions->setEnabled(n);

    if (!ListeMots->selectionModel()->hasSelection()) {
        BtnSupprimer->setEnabled(false);
        BtnRecopier->setEnabled(true);
        BtnExtraire->setEnabled(true);
        BtnMelanger1->setEnabled(false);
        BtnEgal->setEnabled(true);
    } else {
        BtnSupprimer->setEnabled(true);
        BtnRecopier->setEnabled(false);
        BtnExtraire->setEnabled(false);
        BtnEgal->setEnabled(false);
        BtnMelanger1->setEnabled(Services::ColonneDefinitions == 7);
    }
}

void FntrEntreeMots::ListeMots_CellAction(int, int)
{
    const bool n = porteTable(Services::ListeMots().rows());
    GroupBox1->setEnabled(n);
    BtnAlpha->setEnabled(n);
    BtnAlphaInv->setEnabled(n);
    BtnEgal->setEnabled(n);
    BtnHasard->setEnabled(n);
    BtnLong->setEnabled(n);
    BtnLongInv->setEnabled(n);
}

// --- Puzzle buttons --------------------------------------------------------

void FntrEntreeMots::lancerPuzzle(const QString& typePuzzle, void (*ouvrir)())
{
    TextTableModel& table = Services::ListeMots();
    // A puzzle is never composed from an empty table.
    if (table.rows() == 0)
        return;
    // Reached from the play window, the word entry stands in front of the
    // hidden grid being played: another puzzle would replace it, and its
    // unsaved changes are asked about first; "Annuler" stays here, with
    // everything as it was.
    if (!FenetrePuzzle::avantDeMontrer(typePuzzle, this))
        return;
    Services::NbMotsEntree = table.rows();
    Services::NbLettresEntree = totalLettres(table);
    enregistrerRectangle();
    // The puzzle window's Dirty tells only whether its puzzle changed (it
    // starts clear): the list's unsaved changes are kept aside for the quit.
    Services::ListeNonEnregistree = Services::ListeNonEnregistree || Services::Dirty;
    ouvrir();
    hide();
}

void FntrEntreeMots::BtnQuelvine_Action()
{
    lancerPuzzle(QStringLiteral("Type2"), &Navigation::ouvrirFenetreQuelvine);
}
void FntrEntreeMots::BtnMotCroise_Action()
{
    lancerPuzzle(QStringLiteral("Type3"), &Navigation::ouvrirFenetreMotCroise);
}
void FntrEntreeMots::BtnMotMystere_Action()
{
    lancerPuzzle(QStringLiteral("Type4"), &Navigation::ouvrirFenetreMotMystere);
}

void FntrEntreeMots::BtnAnagrammes_Action()
{
    const int n = Services::ListeMots().rows();
    if (n == 0)
        return;
    Services::NbMotsEntree = n;
    Navigation::ouvrirFenetreAnagrammes();
    hide();
}

void FntrEntreeMots::BtnQuelvine_Open() { BtnQuelvine->setToolTip(Aides::HelpTEntree07()); }
void FntrEntreeMots::BtnMotCroise_Open() { BtnMotCroise->setToolTip(Aides::HelpTEntree08()); }
void FntrEntreeMots::BtnMotMystere_Open() { BtnMotMystere->setToolTip(Aides::HelpTEntree09()); }
void FntrEntreeMots::BtnAnagrammes_Open() { BtnAnagrammes->setToolTip(Aides::HelpTEntree15()); }
void FntrEntreeMots::Canvas1_Open() {}

// --- Sorting ---------------------------------------------------------------

void FntrEntreeMots::GroupBox1_Open()
{
    GroupBox1->setTitle(Services::TxtEntree10());
    GroupBox1->setToolTip(Aides::HelpTEntree11());
}

void FntrEntreeMots::BtnLong_Open() { BtnLong->setText(Services::TxtEntree4()); }
void FntrEntreeMots::BtnLongInv_Open() { BtnLongInv->setText(Services::TxtEntree5()); }
void FntrEntreeMots::BtnHasard_Open() { BtnHasard->setText(Services::TxtEntree6()); }

namespace {
void apresTri(ListBox* liste)
{
    liste->scrollToTop();
    Services::Dirty = true;
    Services::RetourJeuPossible = false;
}
}  // namespace

void FntrEntreeMots::restaurerBoutonsTri(bool alpha, bool alphaInv, bool hasard, bool long_, bool longInv)
{
    const std::pair<BoutonRadio*, bool> etats[] = {
        {BtnAlpha, alpha}, {BtnAlphaInv, alphaInv}, {BtnHasard, hasard}, {BtnLong, long_}, {BtnLongInv, longInv}};
    for (const auto& [radio, coche] : etats) {
        if (!coche)
            continue;
        const QSignalBlocker bloque(radio);
        radio->setChecked(true);
        return;
    }
}

void FntrEntreeMots::BtnAlpha_Action()
{
    trier(Services::ListeMots(), Tri::Alpha);
    apresTri(ListeMots);
}

void FntrEntreeMots::BtnAlphaInv_Action()
{
    trier(Services::ListeMots(), Tri::AlphaInv);
    apresTri(ListeMots);
}

void FntrEntreeMots::BtnLong_Action()
{
    trier(Services::ListeMots(), Tri::Long);
    apresTri(ListeMots);
}

void FntrEntreeMots::BtnLongInv_Action()
{
    trier(Services::ListeMots(), Tri::LongInv);
    apresTri(ListeMots);
}

void FntrEntreeMots::BtnHasard_Action()
{
    if (Services::OuvertureFichier) {
        // A document being loaded keeps the order it was saved in.
        Services::OuvertureFichier = false;
        return;
    }
    const QVector<QStringList> avant = Services::ListeMots().allRows();
    tirerClesHasard(Services::ListeMots(), platform::plainRandom());
    Navigation::apresChangementDeLaListe(avant);
    trier(Services::ListeMots(), Tri::Hasard);
    apresTri(ListeMots);
}

// --- Editing the table -----------------------------------------------------

void FntrEntreeMots::BtnSupprimer_Open()
{
    BtnSupprimer->setText(Services::TxtEntree2());
    BtnSupprimer->setToolTip(Aides::HelpTEntree04());
}

void FntrEntreeMots::BtnSupprimer_Action()
{
    TextTableModel& table = Services::ListeMots();
    if (!supprimerLignesChoisies(lignesChoisies()))
        return;
    ChampNbMots->setText(etiquetteMots(table.rows()));
    const bool ouvert = porteSuppression(table.rows());
    BtnQuelvine->setEnabled(ouvert);
    BtnMotCroise->setEnabled(ouvert);
    BtnMotMystere->setEnabled(ouvert);
    BtnAnagrammes->setEnabled(ouvert);
    BtnSupprimer->setEnabled(false);
    Services::Dirty = true;
    Services::RetourJeuPossible = false;
    ListeMots->viewport()->update();
}

void FntrEntreeMots::MenuDefinitions_Open()
{
    {
        const QSignalBlocker bloque(MenuDefinitions);
        MenuDefinitions->clear();
        MenuDefinitions->addItems(Services::TxtEntree15().split(QLatin1Char('\r')));
        MenuDefinitions->setCurrentIndex(0);
    }
    Services::ColonneDefinitions = 3;
    MenuDefinitions->setToolTip(Aides::HelpTEntree14());
}

void FntrEntreeMots::MenuDefinitions_Change()
{
    const int ligne = MenuDefinitions->currentIndex();
    const int colonne = colonneDefinitions(ligne);
    if (colonne == 0)
        return;
    Services::ColonneDefinitions = colonne;
    ListeMots->setColumnWidths(largeursColonnes(colonne));
    if (ListeMots->selectionModel()->hasSelection())
        BtnMelanger1->setEnabled(ligne == 1);
}

void FntrEntreeMots::BtnMelanger1_Open() { BtnMelanger1->setText(Services::TxtAnagram1()); }

void FntrEntreeMots::BtnMelanger1_Action()
{
    TextTableModel& table = Services::ListeMots();
    for (int r : lignesChoisies()) {
        table.setCell(r, 7, Services::Anagramme(table.cell(r, 7), 1, platform::plainRandom()));
        Services::Dirty = true;
    }
    ListeMots->viewport()->update();
}

// --- Copy back, swapping, undo ---------------------------------------------

void FntrEntreeMots::BtnEgal_Open()
{
    BtnEgal->setText(Services::TxtEntree3());
    BtnEgal->setToolTip(Aides::HelpTEntree05());
}

void FntrEntreeMots::BtnInverser_Open()
{
    BtnInverser->setText(Services::TxtEntree7());
    BtnInverser->setToolTip(Aides::HelpTEntree10());
}

void FntrEntreeMots::BtnBrasser_Open()
{
    BtnBrasser->setText(Services::TxtEntree8());
    BtnBrasser->setToolTip(Aides::HelpTEntree12());
}

void FntrEntreeMots::BtnEgal_Action()
{
    const int reponse = Dialogs::question(Services::MsgCopier(), {Services::TxtOui(), Services::TxtNon()}, this);
    if (reponse != 0)
        return;
    const QString t = texteDepuisTable(Services::ListeMots());
    setTexte(t);
    ChampNbMotsTexte->setText(etiquetteLignesPluriel(lignesDuChamp(t)));
    Services::Dirty = true;
}

void FntrEntreeMots::echanger(bool auHasard)
{
    // The swap and the table of the swapped text are made before anything
    // changes, on the work's thread: « Annuler » in its progress window, or
    // at the question about a grid that would lose a word, leaves the field,
    // its undo history, the table, the grid and the draws as they were, and
    // a "Oui" saves the grid with the text it was made from.
    const QString t = texte();
    Random hasard = platform::plainRandom();
    ResultatEchange r;
    const auto c = construireLignes(this, QStringLiteral("Recopie du texte…"), hasard,
                                    [&](Random& h, const Services::SuiviConstruction& suivi) {
                                        r = echangerPaires(t, auHasard ? Echange::AuHasard : Echange::Toujours, h);
                                        return Services::LignesParRecopie(r.texte, h, suivi);
                                    });
    if (!c)
        return;
    const bool table = c->compte >= 1;
    // The swap is a change of its own: the grid it would give up is asked
    // about even when nothing else is unsaved.
    if (table && !Navigation::avantDeChangerLaListe(c->lignes, this, true))
        return;
    // The keys typed during the work go into the field once it is over: the
    // question's own loop lets them in before the swap is written. The swap
    // is then made again on the text as they left it (the grid is given up
    // now, nothing more is asked), so that nothing typed is lost.
    if (texte() != t) {
        echanger(auHasard);
        return;
    }
    platform::plainRandom() = hasard;
    // One step of the undo history, which gives back the text as it was.
    reecrireTexte(r.reecrit ? QStringList{r.normalise, r.texte} : QStringList{r.normalise});
    if (r.reecrit)
        Services::Dirty = true;
    if (table) {
        remplacerLignes(c->lignes);
        finirTable(c->compte, true);
    }
    GroupBox1->setEnabled(true);
    BtnAlpha->setEnabled(true);
    BtnAlphaInv->setEnabled(true);
    BtnEgal->setEnabled(true);
    BtnHasard->setEnabled(true);
    BtnLong->setEnabled(true);
    BtnLongInv->setEnabled(true);
}

void FntrEntreeMots::BtnInverser_Action() { echanger(false); }
void FntrEntreeMots::BtnBrasser_Action() { echanger(true); }

bool FntrEntreeMots::EditUndo_Action()
{
    // The latest step of the field's history is taken back, whatever made
    // it. The text given back by undoing a whole-text command is the one the
    // table was built from before it: the table is rebuilt from its lines.
    if (!annulationPossible())
        return false;
    const bool commande = !etapesAnnulables_.isEmpty() && etapesAnnulables_.takeLast();
    if (!commande) {
        ChampTexte->undo();
        return false;
    }
    // What the undo and its change handling touch, for an undo given up.
    const QTextCursor curseur = ChampTexte->textCursor();
    const int ancre = curseur.anchor(), position = curseur.position();
    const int horizontal = ChampTexte->horizontalScrollBar()->value();
    const int vertical = ChampTexte->verticalScrollBar()->value();
    const bool dirty = Services::Dirty;
    const qint64 nbLignes = NbLignes;
    const QString etiquette = ChampNbMotsTexte->text();
    QPushButton* const boutons[] = {BtnRecopier, BtnExtraire, BtnEgal, BtnBrasser, BtnInverser};
    bool actifs[std::size(boutons)];
    for (size_t i = 0; i < std::size(boutons); ++i)
        actifs[i] = boutons[i]->isEnabled();
    ChampTexte->undo();
    if (recopier())
        return false;
    // « Annuler » in the progress window of the rebuild, or at the question
    // about a grid that would lose a word, takes back the whole undo: the
    // text comes back as it was before it, its step still to undo, with the
    // insertion point, the view, the buttons and the unsaved mark it had.
    // Keys typed during the rebuild and let in by the question's loop went
    // into the text given back, which then has nothing left to redo: they
    // stay, as typed after the undo, and the text stays changed.
    if (!ChampTexte->document()->isRedoAvailable())
        return false;
    ChampTexte->redo();
    etapesAnnulables_.push_back(true);
    QTextCursor c(ChampTexte->document());
    const int fin = static_cast<int>(ChampTexte->document()->characterCount()) - 1;
    c.setPosition(std::clamp(ancre, 0, fin));
    c.setPosition(std::clamp(position, 0, fin), QTextCursor::KeepAnchor);
    ChampTexte->setTextCursor(c);
    ChampTexte->horizontalScrollBar()->setValue(horizontal);
    ChampTexte->verticalScrollBar()->setValue(vertical);
    Services::Dirty = dirty;
    NbLignes = nbLignes;
    ChampNbMotsTexte->setText(etiquette);
    for (size_t i = 0; i < std::size(boutons); ++i)
        boutons[i]->setEnabled(actifs[i]);
    return false;
}

// --- Building --------------------------------------------------------------

void FntrEntreeMots::StaticText1_Open() { StaticText1->setText(Services::TxtEntree13()); }
void FntrEntreeMots::StaticText2_Open() { StaticText2->setText(Services::TxtEntree14()); }

void FntrEntreeMots::BtnRecopier_Open()
{
    BtnRecopier->setText(Services::TxtEntree12());
    BtnRecopier->setToolTip(Aides::HelpTEntree03());
}

void FntrEntreeMots::BtnExtraire_Open()
{
    BtnExtraire->setText(Services::TxtEntree11());
    BtnExtraire->setToolTip(Aides::HelpTEntree16());
}

void FntrEntreeMots::BtnRecopier_Action()
{
    // Cancelled (its progress window or the grid's question): nothing changed.
    if (!recopier())
        return;
    GroupBox1->setEnabled(true);
    BtnAlpha->setEnabled(true);
    BtnAlphaInv->setEnabled(true);
    BtnEgal->setEnabled(true);
    BtnHasard->setEnabled(true);
    BtnLong->setEnabled(true);
    BtnLongInv->setEnabled(true);
}

void FntrEntreeMots::BtnExtraire_Action()
{
    if (!extraire())
        return;
    GroupBox1->setEnabled(true);
    BtnAlpha->setEnabled(true);
    BtnAlphaInv->setEnabled(true);
    BtnEgal->setEnabled(true);
    BtnHasard->setEnabled(true);
    BtnLong->setEnabled(true);
    BtnLongInv->setEnabled(true);
}

// --- Menus -----------------------------------------------------------------

bool FntrEntreeMots::FichierNouveau_Action()
{
    // The new list replaces the one held, as "Nouveau" of the other windows
    // does: anything unsaved is asked about first, "Annuler" keeps it.
    if (!Services::DemanderAvantRemplacer(
            [this] { return Navigation::sauverAvantChangement(this, QStringLiteral("Type1")); }))
        return false;
    ouvrirNouvelleListe();
    return false;
}

bool FntrEntreeMots::FichierEnregistrer_Action()
{
    Navigation::enregistrerFichierQuVi(QStringLiteral("Type1"), false);
    return false;
}

bool FntrEntreeMots::FichierEnregistrersous_Action()
{
    Navigation::enregistrerFichierQuVi(QStringLiteral("Type1"), true);
    return false;
}

bool FntrEntreeMots::FichierOuvrir_Action()
{
    enregistrerRectangle();
    // "Oui", "Non", "Annuler": "Annuler", the question closed or Escape, and
    // a save that was cancelled or failed keep the unsaved list: nothing is
    // opened over it.
    if (!Services::DemanderAvantRemplacer(
            [this] { return Navigation::sauverAvantChangement(this, QStringLiteral("Type1")); }))
        return false;
    const QString chemin =
        Documents::demanderFichierAOuvrir(Dialogs::titreOuvrir(), FileTypes::kFiltreGrilles, this);
    if (chemin.isEmpty())
        return false;
    Documents::transmettre(Documents::destinationOuverture(QFileInfo(chemin).fileName()), chemin);
    return false;
}

bool FntrEntreeMots::AProposDe_Action()
{
    Navigation::afficherAPropos();
    return false;
}

bool FntrEntreeMots::QuelvinePreferences_Action()
{
    Services::FenetreParent = Services::NomFenetre0();
    Navigation::afficherPreferences();
    return false;
}

bool FntrEntreeMots::FileQuit_Action()
{
    // "Annuler" stops the quit through CancelClose.
    Services::DemanderAvantQuitter([this] { return Navigation::sauverAvantChangement(this, QStringLiteral("Type1")); });
    return false;
}

bool FntrEntreeMots::QuelvineJouer_Action()
{
    if (QWidget* f = QApplication::focusWidget(); f && f->window() == this)
        f->clearFocus();
    Services::Jouer = true;
    Navigation::ouvrirFenetreJeu();
    hide();
    return false;
}

bool FntrEntreeMots::MenuAide_Action()
{
    Navigation::afficherAide();
    return true;
}
