#include "auxiliary/ui/FntrAide.h"
#include <QTimer>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCloseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include "app/Aides.h"
#include "app/ServicesGrille.h"
#include "app/ui/CentrerFenetre.h"
#include "platform/ui/Ecrans.h"
#include "quelvine/ui/DialogueQuelvine.h"

namespace {

// A help text with its line ends as the text area keeps them (one block
// separator each), so that character offsets match the area's positions.
QString lignes(const QString& texte)
{
    QString t = texte;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// The UTF-16 index of a character offset (offsets count Unicode characters),
// clamped to the text.
int indexDe(const QString& texte, qsizetype caracteres)
{
    qsizetype i = 0;
    for (qsizetype n = 0; i < texte.size() && n < caracteres; ++n)
        i += (texte.at(i).isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate()) ? 2 : 1;
    return static_cast<int>(i);
}

qsizetype longueur(const QString& texte)
{
    return texte.toUcs4().size();
}

// Changes the character format of the characters [debut, fin) (character
// offsets) fragment by fragment, keeping what the change leaves alone. A range past
// the end of the text is cut to it.
void modifier(QTextDocument* doc, const QString& texte, qsizetype debut, qsizetype fin,
              const std::function<void(QTextCharFormat&)>& changement)
{
    const int a = indexDe(texte, debut);
    const int b = indexDe(texte, fin);
    if (a >= b)
        return;
    struct Morceau {
        int debut, fin;
        QTextCharFormat format;
    };
    QList<Morceau> morceaux;
    for (QTextBlock bloc = doc->findBlock(a); bloc.isValid() && bloc.position() < b; bloc = bloc.next()) {
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int d = std::max(a, f.position());
            const int e = std::min(b, f.position() + f.length());
            if (d < e)
                morceaux.append({d, e, f.charFormat()});
        }
    }
    for (Morceau& m : morceaux) {
        changement(m.format);
        QTextCursor c(doc);
        c.setPosition(m.debut);
        c.setPosition(m.fin, QTextCursor::KeepAnchor);
        c.setCharFormat(m.format);
    }
}

// A size in points taken as pixels on screen.
void taille(QTextCharFormat& f, int pixels)
{
    f.clearProperty(QTextFormat::FontPointSize);
    f.setProperty(QTextFormat::FontPixelSize, pixels);
}

void centrerParagraphe(QTextDocument* doc, int numero)
{
    // Paragraphs are numbered from 1.
    const QTextBlock bloc = doc->findBlockByNumber(numero - 1);
    if (!bloc.isValid())
        return;
    QTextCursor c(bloc);
    QTextBlockFormat f = bloc.blockFormat();
    f.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(f);
}

QPushButton* bouton(QWidget* parent, const QString& texte, int y)
{
    auto* b = new QPushButton(texte, parent);
    b->setGeometry(20, y, 152, 20);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

} // namespace

QString FntrAide::familleAide()
{
    return Services::FamilleSubstituee(QStringLiteral("Avenir Next"));
}

FntrAide::FntrAide()
{
    barreDeTitreSansBoutons(this);
    setWindowTitle(QStringLiteral("Aide de Quelvine3"));
    setFixedSize(kLargeur, kHauteur);
    setFont(QApplication::font());

    TextArea1 = new QTextEdit(this);
    TextArea1->setGeometry(184, 20, 396, 710);
    TextArea1->setReadOnly(true);
    TextArea1->setAcceptRichText(false);
    TextArea1->setTabChangesFocus(true);
    TextArea1->setFocusPolicy(Qt::StrongFocus);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setLineWrapMode(QTextEdit::WidgetWidth);
    TextArea1->setUndoRedoEnabled(false);
    QPalette p = TextArea1->palette();
    p.setColor(QPalette::Base, QColor(254, 255, 255));
    p.setColor(QPalette::Text, QColor(0, 0, 0));
    TextArea1->setPalette(p);
    TextArea1_Open();

    BtnAidePres = bouton(this, QStringLiteral("Présentation"), 21);
    connect(BtnAidePres, &QPushButton::clicked, this, [this] { BtnAidePres_Action(); });
    BtnAideEntree = bouton(this, QStringLiteral("Entrée des mots"), 53);
    connect(BtnAideEntree, &QPushButton::clicked, this, [this] { BtnAideEntree_Action(); });
    BtnAideQuVi = bouton(this, QStringLiteral("Quelvine"), 85);
    BtnAideMoCr = bouton(this, QStringLiteral("Mot croisé"), 117);
    BtnAideMoMy = bouton(this, QStringLiteral("Mot mystère"), 149);
    BtnAideAnag = bouton(this, QStringLiteral("Anagrammes"), 181);
    BtnAideListes = bouton(this, QStringLiteral("Listes"), 213);
    BtnAide = bouton(this, QStringLiteral("Button"), 245);
    PushButton9 = bouton(this, QStringLiteral("Fermer"), 710);
    PushButton9->setAutoDefault(true);
    PushButton9->setDefault(true);
    connect(PushButton9, &QPushButton::clicked, this, [this] { PushButton9_Action(); });

    QWidget* ordre[] = {TextArea1, BtnAidePres, BtnAideEntree, BtnAideQuVi, BtnAideMoCr,
                        BtnAideMoMy, BtnAideAnag, BtnAideListes, BtnAide, PushButton9};
    for (size_t i = 0; i + 1 < std::size(ordre); ++i)
        setTabOrder(ordre[i], ordre[i + 1]);
}

FntrAide::~FntrAide() = default;

void FntrAide::ShowModal()
{
    // Modal before it is shown, so that the loop below keeps it so; shown in
    // front and with the keyboard like every dialog, then run until closed.
    setWindowModality(Qt::ApplicationModal);
    ajusterALEcran();
    Services::MontrerDialogue(this);
    exec();
}

void FntrAide::ajusterALEcran()
{
    // On a screen less tall than the window, the window is as tall as the
    // available area holds: the text, which scrolls, is shorter by as much,
    // and "Fermer" moves up with the window's bottom edge.
    const int hauteur = std::clamp(Ecrans::tailleDisponible(this, geometry()).height(), 300, int(kHauteur));
    const int manque = kHauteur - hauteur;
    setFixedSize(kLargeur, hauteur);
    TextArea1->setGeometry(184, 20, 396, 710 - manque);
    PushButton9->setGeometry(20, 710 - manque, 152, 20);
    // Cut to the area's height, it is put at the area's top, across the
    // middle of the screen: a dialog centred over its window would stand
    // partly above the screen.
    if (manque > 0) {
        const QScreen* ecran = QGuiApplication::primaryScreen();
        const int gauche = ecran ? ecran->availableGeometry().center().x() - kLargeur / 2 : 0;
        const int sommet = ecran ? ecran->availableGeometry().top() : 0;
        setGeometry(Ecrans::placer(this, QRect(gauche, sommet, kLargeur, hauteur)));
    }
}

void FntrAide::enregistrerCommande(FenetrePrincipale* fenetre)
{
    if (!fenetre)
        return;
    fenetre->AddMenuHandler(QStringLiteral("MenuAide"), [] {
        FntrAide::instance()->ShowModal();
        return true;
    });
}

void FntrAide::TextArea1_Open()
{
    afficherAideGenerale();
}

void FntrAide::afficherAideGenerale()
{
    const QString texte = lignes(Aides::HelpTAide1());
    const qsizetype n = longueur(texte);
    QTextDocument* doc = TextArea1->document();
    // The area's own font and alignment for a fresh start.
    TextArea1->setPlainText(QString());
    TextArea1->setCurrentCharFormat(QTextCharFormat());
    QTextCursor tout(doc);
    tout.setBlockFormat(QTextBlockFormat());
    tout.insertText(texte, QTextCharFormat());

    const QString famille = familleAide();
    modifier(doc, texte, 0, n, [&](QTextCharFormat& f) { f.setFontFamilies({famille}); });
    modifier(doc, texte, 0, n, [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
    modifier(doc, texte, 0, kLongueurTete, [](QTextCharFormat& f) { taille(f, kTailleTete); });
    centrerParagraphe(doc, 1);
    centrerParagraphe(doc, 2);
    centrerParagraphe(doc, 3);
    modifier(doc, texte, kLongueurTete + 1, n, [](QTextCharFormat& f) { taille(f, kTailleCorps); });
    TextArea1->moveCursor(QTextCursor::Start);
}

void FntrAide::BtnAidePres_Action()
{
    afficherAideGenerale();
}

void FntrAide::BtnAideEntree_Action()
{
    const QString texte = lignes(Aides::HelpTAide2());
    TextArea1->setPlainText(texte);
    QTextDocument* doc = TextArea1->document();
    QTextCursor tout(doc);
    tout.select(QTextCursor::Document);
    // The whole area left-aligned, then every character plain, 12 pixels.
    QTextBlockFormat gauche;
    gauche.setAlignment(Qt::AlignLeft);
    tout.setBlockFormat(gauche);
    QTextCharFormat simple;
    simple.setFontFamilies({familleAide()});
    simple.setFontWeight(QFont::Normal);
    taille(simple, kTailleEntree);
    tout.setCharFormat(simple);
    TextArea1->setAlignment(Qt::AlignLeft);
    TextArea1->moveCursor(QTextCursor::Start);
}

void FntrAide::PushButton9_Action()
{
    hide();
}

void FntrAide::reject()
{
}

void FntrAide::closeEvent(QCloseEvent* event)
{
    // No close box: one that the window manager adds does what "Fermer" does.
    if (event->spontaneous()) {
        event->ignore();
        QTimer::singleShot(0, this, [this] { PushButton9_Action(); });
        return;
    }
    hide();
    event->accept();
}
