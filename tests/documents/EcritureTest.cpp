// Saving: what is refused, what is cut, which file is written, and the save
// prompt.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/EcritureDocument.h"
#include "support/ExemplesDocuments.h"
#include "documents/InviteEnregistrement.h"
#include "documents/LectureDocument.h"
#include "support/PannesEcriture.h"
#include "support/TestSupport.h"

using namespace Documents;
using namespace exemples;

namespace {
// The "<absent>" marker keeps a file that cannot be opened apart from an empty one, whose bytes
// would come back as an empty array.
QByteArray contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// ASSERT_TRUE leaves only the function it stands in, and that function must return void: on a
// failed open the failure is recorded but the calling test goes on. The QFile closes at the end of
// the scope, so the bytes are in the file before the caller saves over it.
void ecrireFichier(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// The save dialog of the tests: records what it was offered and answers.
struct Dialogue {
    // Left empty, it plays a cancelled dialog.
    QString reponse;
    int appels = 0;
    QString nomPropose, nomType;
    // The returned function holds a pointer to this object, so the Dialogue must outlive it and
    // stay where it is. The answer is read at each call, not when the function is made, so a test
    // can change it between two saves.
    ChoisirFichier fonction()
    {
        return [this](const QString& nom, const QString& type) {
            ++appels;
            nomPropose = nom;
            nomType = type;
            return reponse;
        };
    }
};
} // namespace

TEST(Ecriture, TooLongForTheFormatIsRefusedAndNothingIsWritten)
{
    const struct {
        const char* cas;
        const char* type;
        // Spoils one value past its limit. Only the first case changes the page; the others change
        // the Services state, which is why a captureless lambda, convertible to this pointer, is
        // enough.
        void (*gater)(PageEntree&);
        // Only the beginning of the refusal is compared, so the wording after it is free to
        // differ.
        const char16_t* debut;
    } cas[] = {
        {"entry text of 32768 bytes", "Type1",
         [](PageEntree& p) { p.texte = QString(32768, QLatin1Char('a')); }, u"Le texte de la page d'entrée"},
        {"row line of 256 bytes", "Type1",
         [](PageEntree&) { Services::ListeMots().setCell(1, 3, QString(300, QLatin1Char('d'))); },
         u"La ligne du mot « été »"},
        {"picture path of 256 bytes", "Type2",
         [](PageEntree&) { Services::CheminFichierImage = QLatin1Char('/') + QString(255, QLatin1Char('p')); },
         u"Le chemin de l'image"},
        {"picture name of 256 bytes", "Type2",
         [](PageEntree&) { Services::NomImage = QString(256, QLatin1Char('n')); }, u"Le nom de l'image"},
        {"across order shorter than its count", "Type3",
         [](PageEntree&) { Services::MotRetenuHasHori.redim(0); }, u"Le document ne peut pas être enregistré"},
    };
    QTemporaryDir dir;
    for (const auto& c : cas) {
        // The state is set up before the case spoils it, and again on each turn, because most
        // cases alter shared values that would otherwise carry over into the next one.
        etatDuType(QString::fromLatin1(c.type));
        PageEntree page = pageExemple();
        c.gater(page);
        // Dirty and the open name get values that a successful save would change, so a refusal
        // that still touched them shows below.
        Services::Dirty = true;
        Services::NomFichierOuvert = QStringLiteral("Avant");
        const QString chemin = dir.filePath(QStringLiteral("doc.Kz"));
        // An earlier file stands at the path: a refusal that came only after truncating or
        // replacing it would lose this content.
        ecrireFichier(chemin, "ancien contenu");
        const ResultatEcriture r = EcrireDocument(chemin, QString::fromLatin1(c.type), page);
        EXPECT_FALSE(r.ecrit) << c.cas;
        EXPECT_TRUE(r.message.startsWith(S(c.debut))) << c.cas << ": " << r.message.toStdString();
        EXPECT_TRUE(Services::Dirty) << c.cas;
        EXPECT_EQ(Services::NomFichierOuvert, QStringLiteral("Avant"));
        EXPECT_EQ(contenu(chemin), QByteArray("ancien contenu")) << c.cas;
    }
}

TEST(Ecriture, LargestValuesThatFitAreWrittenAndReadBack)
{
    etatListe();
    // The example rows go so that the long one is row 0, the row read back at the end. Its cells
    // hold 3 + 2 + 3 + 228 + 3 + 3 + 0 + 3 + 3 = 248 characters.
    Services::ListeMots().deleteAllRows();
    // A row line of exactly 255 bytes: 7 TABs and 248 characters.
    Services::ListeMots().addRow({QStringLiteral("mot"), QStringLiteral("03"), QStringLiteral("MOT"),
                                  QString(228, QLatin1Char('d')), QStringLiteral("MOT"), QStringLiteral("mot"),
                                  QString(), QStringLiteral("tom"), QStringLiteral("mot")});
    // One character more is refused, as the test above shows with 32768. The é also checks that
    // the limit counts one byte a character: in UTF-8 this text would take 65534 bytes and not
    // fit.
    const PageEntree page{QString(32767, QChar(0xE9)), TriMots::Long};
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("Grand.Kz1"));
    const ResultatEcriture e = EcrireDocument(chemin, QStringLiteral("Type1"), page);
    ASSERT_TRUE(e.ecrit) << e.message.toStdString();
    // Clears what the save left in memory, so the values compared below can only come from the
    // file.
    testsupport::resetSharedState();
    const ResultatLecture r = Services::OuvrirFichierQuVi(chemin);
    ASSERT_TRUE(r.charge()) << r.explication.toStdString();
    EXPECT_EQ(r.texteChamp, page.texte);
    EXPECT_EQ(Services::ListeMots().cell(0, 3).size(), 228);
}

TEST(Ecriture, TitlesLongerThanAStringAreCutAndTabsInCellsBecomeSpaces)
{
    etatMotCroise();
    // Unlike the entry text or a row line, a title that is too long does not stop the save: of
    // these 300 characters the first 255 are kept.
    Services::TitreMoCr = QString(300, QChar(0xE9));
    Services::ListeMots().setCell(0, 3, QStringLiteral("animal\tdomestique"));
    // Serialised in memory and read back from the bytes, with no file in between.
    const ResultatSerialisation s = SerialiserDocument(CapturerEtat(QStringLiteral("Type3"), pageExemple()));
    ASSERT_TRUE(s.ok());
    testsupport::resetSharedState();
    ASSERT_TRUE(LireDocumentDepuisOctets(s.octets, QStringLiteral("x.Kz3"), OptionsLecture{false}).charge());
    EXPECT_EQ(Services::TitreMoCr, QString(255, QChar(0xE9)));
    EXPECT_EQ(Services::ListeMots().cell(0, 3), QStringLiteral("animal domestique"));
    // The neighbouring cell shows that the row kept its columns: TABs separate the cells of a row
    // line, so one written as typed would push the following cells along by one.
    EXPECT_EQ(Services::ListeMots().cell(0, 4), QStringLiteral("CHAT"));
}

TEST(Ecriture, ReplacesTheFileWholeAndRecordsIt)
{
    etatListe();
    QTemporaryDir dir;
    // Two dots in the name: only the last part is dropped as the extension, so the recorded name
    // is "a.b" and not "a".
    const QString chemin = dir.filePath(QStringLiteral("a.b.Kz1"));
    // Long old content: a shorter document written over it without truncation would leave a tail
    // of x, and the comparison of the whole file would fail.
    ecrireFichier(chemin, QByteArray(100000, 'x'));
    Services::Dirty = true;
    const ResultatEcriture e = EcrireDocument(chemin, QStringLiteral("Type1"), pageExemple());
    ASSERT_TRUE(e.ecrit);
    EXPECT_EQ(contenu(chemin), octetsDuType(QStringLiteral("Type1")));
    EXPECT_EQ(Services::NomFichierOuvert, QStringLiteral("a.b"));
    EXPECT_FALSE(Services::Dirty);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.b.Kz1")});
}

TEST(Ecriture, FileThatCannotBeWrittenIsLocked)
{
    etatListe();
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("Verrou.Kz1"));
    ecrireFichier(chemin, "garde");
    Services::Dirty = true;
    // Locked for real, also for the super-user.
    const pannes::EssaiSousVerrou essai = pannes::sousVerrou(chemin, [](const QString& dossier) {
        // The path is built from the folder handed to the lambda, not from the test's own
        // variable. The outcome leaves it as strings, in the order written, message, still dirty,
        // and is compared once the lock is over.
        const ResultatEcriture e =
            EcrireDocument(QDir(dossier).filePath(QStringLiteral("Verrou.Kz1")), QStringLiteral("Type1"), pageExemple());
        return QStringList{e.ecrit ? QStringLiteral("1") : QStringLiteral("0"), e.message,
                           Services::Dirty ? QStringLiteral("1") : QStringLiteral("0")};
    });
    // Checked first, since the values mean something only if the attempt ran to its end.
    ASSERT_TRUE(essai.rapport.termine) << essai.rapport.probleme.toStdString();
    // The expected message depends on which kind of lock the helper obtained: a locked file, or
    // else a read-only disk.
    const QString message = essai.mode == pannes::ModeVerrou::Verrouille
                                ? QStringLiteral("Le fichier est verrouillé !")
                                : S(u"Le document « Verrou.Kz1 » n'a pas pu être enregistré : "
                                    u"le disque est en lecture seule.");
    EXPECT_EQ(essai.rapport.valeurs, (QStringList{QStringLiteral("0"), message, QStringLiteral("1")}));
    EXPECT_EQ(contenu(chemin), QByteArray("garde"));
    EXPECT_EQ(pannes::contenuDossier(dir.path()), QStringList{QStringLiteral("Verrou.Kz1")});
}

TEST(Ecriture, FolderWhereTheFileShouldBe)
{
    etatListe();
    QTemporaryDir dir;
    // The target name exists but is a folder, so the save must refuse it rather than replace it.
    QDir(dir.path()).mkdir(QStringLiteral("Dossier.Kz1"));
    const ResultatEcriture e =
        EcrireDocument(dir.filePath(QStringLiteral("Dossier.Kz1")), QStringLiteral("Type1"), pageExemple());
    EXPECT_FALSE(e.ecrit);
    EXPECT_EQ(e.message, S(u"« Dossier.Kz1 » n'est pas un fichier et ne peut pas être remplacé."));
}

TEST(Enregistrer, NewDocumentGoesThroughTheDialogWithItsKindsName)
{
    QTemporaryDir dir;
    const struct {
        // "type3" is in lower case on purpose of the table: it must give the same extension and
        // kind name as the others' spelling would.
        const char* type;
        const char* propose;
        const char* nomType;
    } cas[] = {{"Type1", "Sans titre.Kz1", "Entree"},
               {"Type2", "Sans titre.Kz2", "Quelvine"},
               {"type3", "Sans titre.Kz3", "MotCroise"},
               {"Type4", "Sans titre.Kz4", "MotMystere"}};
    for (const auto& c : cas) {
        etatDuType(QString::fromLatin1(c.type));
        Dialogue d;
        // Cancelled: nothing written, nothing changed.
        Services::Dirty = true;
        ResultatEnregistrement r =
            Services::EnregistrerFichierQuVi(QString::fromLatin1(c.type), false, pageExemple(), d.fonction());
        EXPECT_EQ(r.issue, IssueEnregistrement::Annule);
        EXPECT_EQ(d.nomPropose, QString::fromLatin1(c.propose));
        EXPECT_EQ(d.nomType, QString::fromLatin1(c.nomType));
        EXPECT_TRUE(Services::Dirty);
        // The previous turn recorded "Liste", so this also relies on the state set-up leaving no
        // open name.
        EXPECT_TRUE(Services::NomFichierOuvert.isEmpty());
        // Chosen.
        d.reponse = dir.filePath(QStringLiteral("Liste.Kz"));
        // The dialog now answers with a path. All four kinds use the same one, so from the second
        // turn on the save replaces an existing file.
        r = Services::EnregistrerFichierQuVi(QString::fromLatin1(c.type), false, pageExemple(), d.fonction());
        EXPECT_TRUE(r.enregistre()) << r.message.toStdString();
        EXPECT_EQ(Services::NomFichierOuvert, QStringLiteral("Liste"));
        EXPECT_FALSE(Services::Dirty);
    }
}

TEST(Enregistrer, PlainSaveRewritesItsFileWithoutADialog)
{
    QTemporaryDir dir;
    etatListe();
    Dialogue d;
    d.reponse = dir.filePath(QStringLiteral("Liste.Kz1"));
    // The true argument asks for Save As. This first save records the path that the plain save
    // below goes back to.
    ASSERT_TRUE(Services::EnregistrerFichierQuVi(QStringLiteral("Type1"), true, pageExemple(), d.fonction()).enregistre());
    EXPECT_EQ(d.appels, 1);

    // Changes the document, so that the second save has something different to write.
    Services::ListeMots().removeRowAt(0);
    Services::Dirty = true;
    ASSERT_TRUE(Services::EnregistrerFichierQuVi(QStringLiteral("Type1"), false, pageExemple(), d.fonction()).enregistre());
    EXPECT_EQ(d.appels, 1);
    EXPECT_FALSE(Services::Dirty);
    EXPECT_EQ(contenu(d.reponse), octetsDuType(QStringLiteral("Type1")));

    // Save As always asks, proposing the document's name.
    d.reponse.clear();
    // The emptied answer cancels the dialog; only the call and the proposed name matter here, so
    // the result is not used.
    Services::EnregistrerFichierQuVi(QStringLiteral("Type1"), true, pageExemple(), d.fonction());
    EXPECT_EQ(d.appels, 2);
    EXPECT_EQ(d.nomPropose, QStringLiteral("Liste.Kz1"));

    // The extension in another letter case is the kind's all the same.
    const QString majuscules = dir.filePath(QStringLiteral("Cas.KZ1"));
    ecrireFichier(majuscules, "x");
    Services::CheminFichierOuvert = majuscules;
    Services::NomFichierOuvert = QStringLiteral("Cas");
    ASSERT_TRUE(Services::EnregistrerFichierQuVi(QStringLiteral("Type1"), false, pageExemple(), d.fonction()).enregistre());
    // The answer is still empty, so a dialog here would also have cancelled the save and failed
    // the assertion above.
    EXPECT_EQ(d.appels, 2);
    EXPECT_EQ(contenu(majuscules), octetsDuType(QStringLiteral("Type1")));
}

TEST(Enregistrer, SaveOfAnotherKindLeavesTheOpenedFileAlone)
{
    QTemporaryDir dir;
    etatQuelvine();
    const QString liste = dir.filePath(QStringLiteral("Liste.Kz1"));
    ecrireFichier(liste, "liste");
    Services::CheminFichierOuvert = liste;
    Services::NomFichierOuvert = QStringLiteral("Liste");
    Dialogue d;
    d.reponse = dir.filePath(QStringLiteral("Liste.Kz2"));
    // The opened file is a .Kz1 and the kind saved is Type2, so even a plain save goes through the
    // dialog. It proposes the open name with the new kind's extension: "Liste" becomes
    // "Liste.Kz2".
    ASSERT_TRUE(Services::EnregistrerFichierQuVi(QStringLiteral("Type2"), false, pageExemple(), d.fonction()).enregistre());
    EXPECT_EQ(d.appels, 1);
    EXPECT_EQ(d.nomPropose, QStringLiteral("Liste.Kz2"));
    EXPECT_EQ(contenu(liste), QByteArray("liste"));
    // The save moves the recorded path to the new file, kept with the platform's separators.
    EXPECT_EQ(Services::CheminFichierOuvert, QDir::toNativeSeparators(d.reponse));
}

// The recorded file is gone with its folder: the dialog asks where to save
// (cancelled here: nothing changes).
TEST(Enregistrer, PlainSaveOfAVanishedFileAsksWhereToSave)
{
    etatListe();
    Services::NomFichierOuvert = QStringLiteral("Parti");
    Services::CheminFichierOuvert = QStringLiteral("/nulle-part/Parti.Kz1");
    Services::Dirty = true;
    Dialogue d;
    const ResultatEnregistrement r =
        Services::EnregistrerFichierQuVi(QStringLiteral("Type2"), false, pageExemple(), d.fonction());
    EXPECT_EQ(r.issue, IssueEnregistrement::Annule);
    EXPECT_EQ(d.appels, 1);
    // The name comes from the open document and the extension from the kind being saved, Type2,
    // not from the recorded .Kz1 path.
    EXPECT_EQ(d.nomPropose, QStringLiteral("Parti.Kz2"));
    EXPECT_TRUE(Services::Dirty);
    EXPECT_EQ(Services::CheminFichierOuvert, QStringLiteral("/nulle-part/Parti.Kz1"));
}

TEST(Enregistrer, RefusalReachesTheCaller)
{
    QTemporaryDir dir;
    etatListe();
    Dialogue d;
    d.reponse = dir.filePath(QStringLiteral("Long.Kz1"));
    // 40000 characters exceed the 32767 that fit. The dialog does answer with a path, so the
    // outcome must be Refuse and not Annule, with a message and no file created.
    const ResultatEnregistrement r = Services::EnregistrerFichierQuVi(
        QStringLiteral("Type1"), true, PageEntree{QString(40000, QLatin1Char('a')), TriMots::Long}, d.fonction());
    EXPECT_EQ(r.issue, IssueEnregistrement::Refuse);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_FALSE(QFile::exists(d.reponse));
}

TEST(InviteEnregistrement, AnswersAndTheirEffects)
{
    const struct {
        // Index into the buttons as offered: 0 is "Oui", 1 "Non", 2 "Annuler".
        int bouton;
        bool sauvegardeReussie;
        // True when the change may go ahead; in each row NePasQuitter is expected to be its
        // opposite.
        bool resultat;
        bool nePasQuitter;
        int sauvegardes;
    } cas[] = {
        {0, true, true, false, 1},    // "Oui", saved
        {0, false, false, true, 1},   // "Oui", save cancelled or failed: as "Annuler"
        {1, true, true, false, 0},    // "Non"
        {2, true, false, true, 0},    // "Annuler"
    };
    for (const auto& c : cas) {
        // Starts at the opposite of the expected value, so the call has to set the flag in both
        // directions; one that left it alone would fail every row.
        Services::NePasQuitter = !c.nePasQuitter;
        QString texte;
        QStringList boutons;
        int sauvegardes = 0;
        QString typeSauve;
        // The first callback stands for the question and returns the button, the second for the
        // save and returns whether it succeeded. Its result counts only after "Oui": a failed save
        // then gives false, as "Annuler" does.
        const bool r = Services::SauverAvantChangement(
            QStringLiteral("Type3"),
            [&](const QString& t, const QStringList& b) {
                texte = t;
                boutons = b;
                return c.bouton;
            },
            [&](const QString& type) {
                ++sauvegardes;
                typeSauve = type;
                return c.sauvegardeReussie;
            });
        EXPECT_EQ(r, c.resultat) << c.bouton;
        EXPECT_EQ(Services::NePasQuitter, c.nePasQuitter) << c.bouton;
        EXPECT_EQ(sauvegardes, c.sauvegardes) << c.bouton;
        EXPECT_EQ(texte, QStringLiteral("Enregistrer les modifications ?"));
        EXPECT_EQ(boutons, (QStringList{QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("Annuler")}));
        // The kind is filled in only when the save callback runs, so it is compared only in the
        // "Oui" rows.
        if (c.sauvegardes) {
            EXPECT_EQ(typeSauve, QStringLiteral("Type3"));
        }
    }
}
