// The key command typed right after a dialog closes reaches the window that
// opened it, on a real desktop: each puzzle window opens its dialogs as the
// user does (Ctrl+P and its print options, the printer dialog cancelled or
// printing to a PDF, Préférences, « Enregistrer sous », a question), the
// dialog is answered with real keys or a real click, and at once the user
// types two copy commands (Ctrl+G, the grid, then Ctrl+T, its text; Ctrl+T
// alone in the anagrams window). Both reach the window and run, in the order
// typed: the clipboard takes the grid's picture, then the text.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>
#include "anagrams/ui/FntrAnagrammes.h"
#include "app/Services.h"
#include "crossword/ui/FntrPlacementMotCroise.h"
#include "documents/ui/ChargementDocument.h"
#include "mystery/ui/FntrPlacementMotMystere.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printing.h"
#include "preferences/ui/FntrPreferences.h"
#include "printing/ui/FntrPrepImpression.h"
#include "printing/ui/FntrPrepImpressionAnag.h"
#include "printing/ui/FntrPrepImpressionMCr.h"
#include "printing/ui/FntrPrepImpressionMoMy.h"
#include "quelvine/ui/FntrPlacementQuelvine.h"
#include "support/Bureau.h"
#include "support/EtatFenetres.h"
#include "support/ExemplesDocuments.h"
#include "support/PannesEcriture.h"
#include "support/SeanceFenetres.h"

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

// The topmost visible window of that type, or nullptr.
template <class T>
T* visible()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// The print options of a window, while they are shown.
template <class T>
QDialog* optionsOuvertes()
{
    return T::exists() && T::instance()->isVisible() ? T::instance() : nullptr;
}

// What the clipboard took, change by change: "image" or "texte".
class Presse : public QObject {
public:
    Presse()
    {
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
            const QMimeData* m = QGuiApplication::clipboard()->mimeData();
            vus << (m && m->hasImage() ? QStringLiteral("image") : QStringLiteral("texte"));
        });
    }
    QStringList vus;
};

// Runs `action` once `pret` holds, from the event loop that is running then:
// the loop of a dialog that the command under way waits for.
class Pilote : public QObject {
public:
    Pilote(std::function<bool()> pret, std::function<void()> action)
        : pret_(std::move(pret)), action_(std::move(action))
    {
        minuterie_.setInterval(50);
        connect(&minuterie_, &QTimer::timeout, this, [this] {
            if (fait || !pret_())
                return;
            minuterie_.stop();
            fait = true;
            action_();
        });
        minuterie_.start();
    }
    bool fait = false;

private:
    QTimer minuterie_;
    std::function<bool()> pret_;
    std::function<void()> action_;
};

enum class Genre { Quelvine, MotCroise, MotMystere, Anagrammes };

struct Fenetre {
    const char* nom;
    Genre genre;
    std::function<QDialog*()> options;  // its print options, while shown
    const char* commandes;              // the keys typed after the dialog
    QStringList attendu;                // what the clipboard takes from them
};

enum class Dialogue { OptionsAnnulees, ImprimanteAnnulee, ImpressionPdf, Preferences, EnregistrerSous, Question };

const char* nomDialogue(Dialogue d)
{
    switch (d) {
    case Dialogue::OptionsAnnulees: return "OptionsAnnulees";
    case Dialogue::ImprimanteAnnulee: return "ImprimanteAnnulee";
    case Dialogue::ImpressionPdf: return "ImpressionPdf";
    case Dialogue::Preferences: return "Preferences";
    case Dialogue::EnregistrerSous: return "EnregistrerSous";
    case Dialogue::Question: return "Question";
    }
    return "";
}

const std::vector<Fenetre>& fenetres()
{
    static const std::vector<Fenetre> f = {
        {"Quelvine", Genre::Quelvine, optionsOuvertes<FntrPrepImpression>, "ctrl+g ctrl+t", {"image", "texte"}},
        {"MotCroise", Genre::MotCroise, optionsOuvertes<FntrPrepImpressionMCr>, "ctrl+g ctrl+t", {"image", "texte"}},
        {"MotMystere", Genre::MotMystere, optionsOuvertes<FntrPrepImpressionMoMy>, "ctrl+g ctrl+t",
         {"image", "texte"}},
        {"Anagrammes", Genre::Anagrammes, optionsOuvertes<FntrPrepImpressionAnag>, "ctrl+t", {"texte"}},
    };
    return f;
}

struct Cas {
    size_t fenetre;
    Dialogue dialogue;
};

std::vector<Cas> cas()
{
    std::vector<Cas> tous;
    for (size_t i = 0; i < fenetres().size(); ++i)
        for (Dialogue d : {Dialogue::OptionsAnnulees, Dialogue::ImprimanteAnnulee, Dialogue::ImpressionPdf,
                           Dialogue::Preferences, Dialogue::EnregistrerSous, Dialogue::Question}) {
            // The anagrams print from their button, and have no Nouveau.
            if (fenetres()[i].genre == Genre::Anagrammes && d == Dialogue::Question)
                continue;
            tous.push_back({i, d});
        }
    return tous;
}

class ToucheApresDialogue : public ::testing::TestWithParam<Cas> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
        ASSERT_TRUE(dossier.isValid());
        seance::demarrer();
        testsupport::demarrerFenetres();
        seance::repondreNon();
    }
    void TearDown() override
    {
        Dialogs::setResponder({});
        Printing::setFichierPropose({});
        testsupport::detruireTout();
    }

    // The window of the case, with a finished puzzle, on the screen.
    FenetrePrincipale* ouvrir(Genre genre)
    {
        if (genre == Genre::Anagrammes) {
            seance::entreeAvecMots()->BtnAnagrammes->click();
            return FntrAnagrammes::instance();
        }
        const QString type = genre == Genre::Quelvine    ? QStringLiteral("Type2")
                             : genre == Genre::MotCroise ? QStringLiteral("Type3")
                                                         : QStringLiteral("Type4");
        exemples::etatDuType(type);
        Services::CheminFichierImage.clear();
        Services::NomImage.clear();
        const QString document = dossier.filePath(QStringLiteral("Classe.Kz2"));
        EXPECT_TRUE(pannes::ecrire(document, exemples::octetsDuType(type)));
        testsupport::etatDeDepart();
        EXPECT_TRUE(Documents::ouvrirFichierDocument(document));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        switch (genre) {
        case Genre::Quelvine: return FntrPlacementQuelvine::instance();
        case Genre::MotCroise: return FntrPlacementMotCroise::instance();
        default: return FntrPlacementMotMystere::instance();
        }
    }

    QTemporaryDir dossier;
};

// A real click at the middle of a widget, the pointer moved away first (xdotool
// waits for a move that a click at the same place never makes).
void cliquer(QWidget* w)
{
    bureau::outil(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    bureau::cliquer(w, w->rect().center());
}

// The dialog on the screen, framed, and the one the keyboard goes to.
bool pret(QWidget* d)
{
    return d && d->isVisible() && bureau::visibleALEcran(d) && bureau::activeALEcran(d) &&
           QApplication::activeWindow() == d;
}

} // namespace

// Each case twice: the commands typed at once after the key or click that
// answers the dialog, before the program has even taken the dialog away (a
// quick hand, a loaded machine), then typed once the program has hidden it.
TEST_P(ToucheApresDialogue, LaCommandeTapeeEnsuiteAtteintLaFenetre)
{
    const Fenetre& f = fenetres().at(GetParam().fenetre);
    const Dialogue dialogue = GetParam().dialogue;
    const QStringList commandes = QString::fromLatin1(f.commandes).split(u' ');
    FenetrePrincipale* w = ouvrir(f.genre);
    ASSERT_TRUE(w && w->isVisible());
    ASSERT_TRUE(bureau::attendreCadre(w));
    ASSERT_TRUE(bureau::activer(w)) << "the window is not made active";
    const QString pdf = dossier.filePath(QStringLiteral("Imprime.pdf"));
    Printing::setFichierPropose([pdf] { return pdf; });
    // The dialogs and questions show for real from now on.
    Dialogs::setResponder({});

    auto tour = [&](bool enchainee) {
        const QString nom = QStringLiteral("touche-apres-%1-%2%3")
                                .arg(QLatin1String(f.nom), QLatin1String(nomDialogue(dialogue)),
                                     enchainee ? QStringLiteral("-enchainee") : QString());
        // The key that answers a dialog, the commands with it when they follow at once.
        auto fermerPar = [commandes, enchainee](const QString& touche) {
            QStringList arguments{QStringLiteral("key"), touche};
            if (enchainee)
                arguments << commandes;
            bureau::outil(QStringLiteral("xdotool"), arguments);
        };
        // A click that answers a dialog, the commands typed at once after it.
        auto cliquerPourFermer = [commandes, enchainee](QWidget* bouton) {
            cliquer(bouton);
            if (enchainee)
                bureau::outil(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + commandes);
        };
        // Ctrl+P, then « Imprimer » in the print options (the anagrams print
        // from their button): the printer dialog answered by `touche`.
        auto imprimer = [&](const QString& touche) {
            Pilote pilote([] { return pret(visible<QPrintDialog>()); }, [&] {
                bureau::capture(nom + QStringLiteral("-imprimante.png"));
                fermerPar(touche);
            });
            if (f.genre == Genre::Anagrammes)
                cliquer(FntrAnagrammes::instance()->BtnImprimer1);
            else
                bureau::touches(QStringLiteral("ctrl+p"));
            EXPECT_TRUE(bureau::attendre([&] { return pilote.fait || pret(f.options()); })) << "no print options";
            if (!pilote.fait) {
                bureau::capture(nom + QStringLiteral("-options.png"));
                bureau::touches(QStringLiteral("Return"));
            }
            ASSERT_TRUE(bureau::attendre([&] { return pilote.fait && !visible<QPrintDialog>(); }))
                << "no printer dialog, or it stayed";
        };

        ASSERT_TRUE(bureau::activer(w)) << "the window is not made active";
        QFile::remove(pdf);
        Presse presse;
        switch (dialogue) {
        case Dialogue::OptionsAnnulees: {
            if (f.genre == Genre::Anagrammes)
                cliquer(FntrAnagrammes::instance()->BtnImprimer1);
            else
                bureau::touches(QStringLiteral("ctrl+p"));
            ASSERT_TRUE(bureau::attendre([&] { return pret(f.options()); })) << "no print options";
            QDialog* options = f.options();
            bureau::capture(nom + QStringLiteral("-options.png"));
            QPushButton* annuler = nullptr;
            for (QPushButton* b : options->findChildren<QPushButton*>())
                if (b->text() == S(u"Annuler"))
                    annuler = b;
            ASSERT_TRUE(annuler);
            cliquerPourFermer(annuler);
            ASSERT_TRUE(bureau::attendre([&] { return !options->isVisible(); })) << "the options stayed";
            break;
        }
        case Dialogue::ImprimanteAnnulee:
            imprimer(QStringLiteral("Escape"));
            break;
        case Dialogue::ImpressionPdf:
            imprimer(QStringLiteral("Return"));
            ASSERT_TRUE(bureau::attendre([&] { return QFile::exists(pdf); })) << "nothing printed";
            break;
        case Dialogue::Preferences:
            ASSERT_TRUE(seance::choisir(w, QStringLiteral("QuelvinePreferences")));
            ASSERT_TRUE(bureau::attendre([] { return pret(visible<FntrPreferences>()); })) << "no preferences";
            bureau::capture(nom + QStringLiteral("-dialogue.png"));
            cliquerPourFermer(FntrPreferences::instance()->BtnAnnulerPrefs);
            ASSERT_TRUE(bureau::attendre([] { return !visible<FntrPreferences>(); })) << "the preferences stayed";
            break;
        case Dialogue::EnregistrerSous:
        case Dialogue::Question: {
            const bool question = dialogue == Dialogue::Question;
            Pilote pilote(
                [question] { return question ? pret(visible<QMessageBox>()) : pret(visible<QFileDialog>()); }, [&] {
                    bureau::capture(nom + QStringLiteral("-dialogue.png"));
                    fermerPar(QStringLiteral("Escape"));
                });
            // A change not saved: « Enregistrer sous » is enabled, and
            // Nouveau asks first (Escape answers « Annuler »).
            Services::Dirty = true;
            if (question)
                bureau::touches(QStringLiteral("ctrl+n"));
            else
                QTimer::singleShot(0, w, [w] { EXPECT_TRUE(seance::choisir(w, QStringLiteral("FichierEnregistrersous"))); });
            ASSERT_TRUE(bureau::attendre([&] {
                return pilote.fait && !visible<QMessageBox>() && !visible<QFileDialog>() &&
                       QApplication::activeModalWidget() == nullptr;
            })) << "no dialog, or it stayed";
            break;
        }
        }

        if (!enchainee)
            bureau::outil(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + commandes);
        const bool recu = bureau::attendre([&] { return presse.vus == f.attendu; });
        // For the picture alone: the window has painted what the dialog covered.
        bureau::patienter(300);
        bureau::capture(nom + QStringLiteral("-apres.png"));
        EXPECT_TRUE(recu) << "the clipboard took [" << presse.vus.join(u',').toStdString() << "], not ["
                          << f.attendu.join(u',').toStdString() << "]";
        // The window keeps the keyboard, for the program and on the screen.
        EXPECT_TRUE(bureau::attendre([w] { return QApplication::activeWindow() == w && bureau::activeALEcran(w); }))
            << "the window does not get the keyboard back";
    };
    for (const bool enchainee : {true, false}) {
        SCOPED_TRACE(enchainee ? "typed at once" : "typed once the dialog is hidden");
        tour(enchainee);
        ASSERT_FALSE(HasFatalFailure());
    }
    Services::Dirty = false;
}

INSTANTIATE_TEST_SUITE_P(Fenetres, ToucheApresDialogue, ::testing::ValuesIn(cas()),
                         [](const ::testing::TestParamInfo<Cas>& i) {
                             return std::string(fenetres().at(i.param.fenetre).nom) + "_" +
                                    nomDialogue(i.param.dialogue);
                         });
