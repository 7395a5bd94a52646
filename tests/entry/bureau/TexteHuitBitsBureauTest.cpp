// The teacher opens, in the word-entry window of the real program on a real
// desktop, a text file typed in a word processor and saved in an 8-bit
// encoding: Fichier > Ouvrir (Ctrl+O), the path typed in the real file
// dialog, Return, then « Extraire ». The field shows the text as written and
// the table holds its words with their apostrophes, never « donít »,
// « fotoís » or « OÕNEILL ». What the window holds is read back from the
// list she then saves (Ctrl+S, a name typed in « Enregistrer sous »).
#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>
#include "documents/CodecDocument.h"
#include "support/Bureau.h"
#include "support/ParIconv.h"
#include "support/PannesEcriture.h"
#include "support/ProgrammeBureau.h"

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

struct Fichier {
    const char* nom;
    const char* codage;      // as iconv names it
    const char* finDeLigne;  // as the system that wrote it ends its lines
    const char16_t* texte;   // lines ended by \n
    std::vector<const char16_t*> mots;  // words « Extraire » gives (more than three: a list to save)
    const char16_t* faux;    // what the wrong reading puts in a word
};

std::vector<Fichier> fichiers()
{
    return {
        // Windows-1252: the apostrophe ’ (0x92) is the only byte above 0x7F.
        {"windows-apostrophes", "WINDOWS-1252", "\r\n",
         u"Don\u2019t forget: it\u2019s the teacher\u2019s list.\n"
         u"Zo\u2019n dag, zei hij over de foto\u2019s.\n"
         u"Nel corso dell\u2019anno, l\u2019insegnante parla.\n",
         {u"teacher", u"forget", u"foto", u"insegnante", u"parla"}, u"\u00ed\u00eb\u00d5\u00ca\u2018\u00cd\u00cb"},
        // Mac OS Roman, a list in capitals: ’ (0xD5) is the only byte above 0x7F.
        {"mac-capitales", "MACINTOSH", "\r",
         u"LISTE DE MOTS\n"
         u"AUJOURD\u2019HUI\n"
         u"O\u2019NEILL\n"
         u"MAISON\n",
         {u"liste", u"mots", u"neill", u"maison"}, u"\u00ed\u00eb\u00d5\u00ca\u2018\u00cd\u00cb"},
        // Mac OS Roman, a Spanish list: í (0x92, ’ in Windows-1252) is the
        // only byte above 0x7F, between letters as ’ stands in « don’t ».
        {"mac-espagnol", "MACINTOSH", "\r",
         u"hipocres\u00eda\n"
         u"atraves\u00eda\n"
         u"b\u00edfida\n"
         u"caus\u00eddica\n",
         {u"hipocres\u00eda", u"atraves\u00eda", u"b\u00edfida", u"caus\u00eddica"}, u"\u2019\u2018"},
        // Mac OS Roman written with Unix line ends, an Irish list: í (0x92)
        // ends its words and stands before n, where Windows-1252 ’ ends no
        // word and sets apart no ending after these letters.
        {"mac-irlandais", "MACINTOSH", "\n",
         u"Straith\u00edn\n"
         u"fleisc\u00edn\n"
         u"neamhbhai\u00ed\n"
         u"chomhshu\u00ed\n",
         {u"straith\u00edn", u"fleisc\u00edn", u"neamhbhai\u00ed", u"chomhshu\u00ed"}, u"\u2019\u2018"},
        // Mac OS Roman written with Unix line ends, a Czech list: í ends its
        // words after letters that no apostrophe follows, and stands before
        // the m of an ending that no apostrophe sets apart.
        {"mac-tcheque", "MACINTOSH", "\n",
         u"odchoz\u00ed\n"
         u"nechyb\u00ed\n"
         u"transakc\u00edm\n"
         u"kategori\u00ed\n",
         {u"odchoz\u00ed", u"nechyb\u00ed", u"transakc\u00edm", u"kategori\u00ed"}, u"\u2019\u2018"},
        // Mac OS Roman written with Unix line ends, a Slovak and Czech list
        // in small letters: í ends words in -azí, -etí, -adí, and stands
        // after m before three consonants.
        {"mac-slovaque", "MACINTOSH", "\n",
         u"naraz\u00ed\n"
         u"kaz\u00ed\n"
         u"siet\u00ed\n"
         u"prad\u00ed\n"
         u"m\u00edstnosti\n",
         {u"naraz\u00ed", u"kaz\u00ed", u"siet\u00ed", u"prad\u00ed", u"m\u00edstnosti"}, u"\u2019\u2018"},
        // Mac OS Roman, names of fields in camel case: í after a capital
        // inside a word.
        {"mac-champs", "MACINTOSH", "\r",
         u"DirF\u00edsica\n"
         u"EndF\u00eds\n"
         u"VecS\u00edm\n"
         u"AdrF\u00eds\n",
         {u"dirf\u00edsica", u"endf\u00eds", u"vecs\u00edm", u"adrf\u00eds"}, u"\u2019\u2018"},
        // Mac OS Roman, a Spanish list of days: í before the endings -a,
        // -as of « día », « anomalías », « proveída ».
        {"mac-jours", "MACINTOSH", "\r",
         u"Los d\u00edas de la semana\n"
         u"anomal\u00edas\n"
         u"Cada d\u00eda\n"
         u"prove\u00edda\n",
         {u"d\u00edas", u"semana", u"anomal\u00edas", u"prove\u00edda"}, u"\u2019\u2018"},
        // Mac OS Roman, a French list: … (0xC9, É in Windows-1252) after a
        // word is the only byte above 0x7F.
        {"mac-points", "MACINTOSH", "\r",
         u"Les mots de la semaine \u2026\n"
         u"chat\n"
         u"chien\n"
         u"lapin\n",
         {u"semaine", u"chat", u"chien", u"lapin"}, u"\u00c9"},
        // Windows-1252, a list in capitals whose bytes above 0x7F (É’, 0xC9
        // 0x92) happen to make valid UTF-8 (ɒ).
        {"windows-utf8", "WINDOWS-1252", "\r\n",
         u"SOUFFL\u00c9\u2019S\n"
         u"FABERG\u00c9\u2019S\n"
         u"MENU\n"
         u"DESSERT\n",
         {u"souffl\u00e9", u"faberg\u00e9", u"menu", u"dessert"}, u"\u0252"},
        // Mac OS Roman, Spanish dialogue: the dash (0xD1, Ñ in Windows-1252)
        // that opens each line is the only byte above 0x7F.
        {"mac-dialogue", "MACINTOSH", "\r",
         u"\u2014A seis euros el kilo, y son de esta madrugada.\n"
         u"\u2014O no, dijo la tendera.\n",
         {u"seis", u"euros", u"kilo", u"madrugada", u"tendera"}, u"\u00d1\u00f1"},
        // Windows-1252, dashes glued between words as word processors set
        // them (0x96, ñ in Mac OS Roman), the only bytes above 0x7F.
        {"windows-tiret-espagnol", "WINDOWS-1252", "\r\n",
         u"No\u2013se pudo leer del flujo:\n"
         u"AVISO: Tu subclave de cifrado caduca pronto.\n"
         u"No tiene correo en la carpeta.\n",
         {u"pudo", u"leer", u"flujo", u"subclave", u"cifrado"}, u"\u00f1\u00f3"},
        {"windows-tiret-neerlandais", "WINDOWS-1252", "\r\n",
         u"Toetscombinatie\u2013om de X-server af te breken\n"
         u"lege regel gevonden waar verwacht werd\n"
         u"keyword W is ongeldig in operand-slot\n",
         {u"breken", u"regel", u"gevonden", u"verwacht"}, u"\u00f1\u00f3"},
        // Mac OS Roman, a dash glued before è (0xD0 0x8F): bytes that make
        // valid UTF-8 (Cyrillic Џ).
        {"mac-tiret-italien", "MACINTOSH", "\r",
         u"non\u2013\u00e8 possibile modificare la colonna ereditata\n"
         u"Limita la dimensione totale di tutti i file temporanei.\n"
         u"essere cancellato manualmente.\n",
         {u"possibile", u"modificare", u"colonna", u"ereditata"}, u"\u040f\u00d0"},
        // Mac OS Roman written with Unix line ends, an Irish list: í before
        // -each, twice in a word after a consonant alone, and after -sa.
        {"mac-irlandais-each", "MACINTOSH", "\n",
         u"ind\u00edreach\n"
         u"p\u00edbl\u00edne\n"
         u"Tosa\u00ed\n"
         u"teanga\n",
         {u"ind\u00edreach", u"p\u00edbl\u00edne", u"tosa\u00ed", u"teanga"}, u"\u2019\u2018"},
        // Mac OS Roman, a list of names: ñ and ó (Windows-1252's en and em
        // dashes) are the only bytes above 0x7F, in names that no list of
        // words holds.
        {"mac-noms", "MACINTOSH", "\r",
         u"Pati\u00f1o\n"
         u"Trevi\u00f1o\n"
         u"Petr\u00f3polis\n"
         u"Garcia\n",
         {u"pati\u00f1o", u"trevi\u00f1o", u"petr\u00f3polis", u"garcia"}, u"\u2013\u2014"},
    };
}

// The top-left corner of the window's controls, below its menu bar: the
// program sets neither style nor font, so its menu bar is as high as one made
// here with the same menus.
QPoint coinDesControles(const QRect& client)
{
    QMenuBar barre;
    for (const char* menu : {"Fichier", "Edition", "Quelvine"})
        barre.addMenu(QString::fromLatin1(menu));
    return client.topLeft() + QPoint(0, barre.sizeHint().height());
}

// The middle of « Extraire », from the corner of the controls (its place does
// not move with the window's size).
const QPoint kExtraire(320 + 59, 192 + 10);

// The top of the table « Mots à placer », where its first rows show once
// « Extraire » has filled it.
const QRect kHautDeLaTable(455, 48, 300, 120);

// The dark pixels (letters) that the screen shows there.
int lettresDansLaTable(const QPoint& coin)
{
    const QImage image = bureau::ecranDans(kHautDeLaTable.translated(coin));
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
}

// Keys typed in the window until the program shows the file dialog of that
// title (a key that comes while the window still settles after a click or a
// dialog is lost), then the path typed in it, once it is framed and active,
// and Return; true once the dialog has gone.
bool repondreDialogue(const bureau::Programme& programme, const QString& fenetre, const QString& touche,
                      const QString& titre, const QString& chemin, const QString& capture)
{
    QString dialogue;
    bureau::attendre([&] {
        bureau::activerX(fenetre);
        bureau::touches(touche);
        dialogue = programme.attendreFenetre(titre, false, 3000);
        return !dialogue.isEmpty();
    });
    EXPECT_FALSE(dialogue.isEmpty()) << "no dialog « " << titre.toStdString() << " »";
    if (dialogue.isEmpty()) {
        bureau::capture(capture);
        return false;
    }
    EXPECT_TRUE(bureau::attendreCadreX(dialogue));
    EXPECT_TRUE(bureau::activerX(dialogue));
    bureau::outil(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), chemin});
    bureau::capture(capture);
    bureau::touches(QStringLiteral("Return"));
    return bureau::attendre([&] { return programme.fenetre(titre).isEmpty(); });
}

} // namespace

TEST(TexteHuitBitsBureau, AWordProcessorsFileOpensAsWrittenAndExtraireGivesItsWords)
{
    ASSERT_TRUE(bureau::present()) << "à lancer par scripts/bureau";
    for (const Fichier& f : fichiers()) {
        SCOPED_TRACE(f.nom);
        const QString nom = QStringLiteral("texte-huit-bits-") + QString::fromLatin1(f.nom);
        QTemporaryDir maison;
        ASSERT_TRUE(maison.isValid());
        const QString depart = QDir(maison.path()).filePath(QStringLiteral("depart.txt"));
        ASSERT_TRUE(pannes::ecrire(depart, "une liste pour commencer\n"));
        const QString texte = S(f.texte);
        const QByteArray octets =
            testsupport::parIconv(QString(texte).replace(QLatin1Char('\n'), QString::fromLatin1(f.finDeLigne)), f.codage);
        ASSERT_FALSE(octets.isEmpty());
        const QString chemin = QDir(maison.path()).filePath(nom + QStringLiteral(".txt"));
        ASSERT_TRUE(pannes::ecrire(chemin, octets));
        const QString liste = QDir(maison.path()).filePath(nom + QStringLiteral(".Kz1"));

        // The program, started on a list of its own: its word-entry window.
        bureau::Programme programme(maison.path(), {depart});
        ASSERT_TRUE(programme.demarre()) << programme.erreur().toStdString();
        const QString saisie = programme.attendreFenetre(QStringLiteral("depart"));
        ASSERT_FALSE(saisie.isEmpty()) << "no word-entry window";
        ASSERT_TRUE(bureau::attendreCadreX(saisie));

        // Fichier > Ouvrir, the file's path typed in the dialog.
        ASSERT_TRUE(repondreDialogue(programme, saisie, QStringLiteral("ctrl+o"), QStringLiteral("Ouvrir"), chemin,
                                     nom + QStringLiteral("-ouvrir.png")));
        const QString fenetre = programme.attendreFenetre(nom);
        ASSERT_FALSE(fenetre.isEmpty()) << "the window is not titled after the file";

        // « Extraire », then the list saved under a name of her own.
        // A click that comes while the window still settles after the dialog
        // is lost: « Extraire » is clicked until the table shows words.
        ASSERT_TRUE(bureau::attendreCadreX(fenetre));
        const QPoint coin = coinDesControles(bureau::rectangleX(fenetre));
        const int avant = lettresDansLaTable(coin);
        ASSERT_LT(avant, 50) << "the table is not empty before « Extraire »";
        const bool extrait = bureau::attendre([&] {
            bureau::cliquerEcran(coin + kExtraire);
            return bureau::attendre([&] { return lettresDansLaTable(coin) > avant + 100; }, 1000);
        });
        bureau::capture(nom + QStringLiteral("-extrait.png"));
        ASSERT_TRUE(extrait) << "« Extraire » left the table empty";
        ASSERT_TRUE(repondreDialogue(programme, fenetre, QStringLiteral("ctrl+s"), QStringLiteral("Enregistrer sous"),
                                     liste, nom + QStringLiteral("-enregistrer.png")));
        Documents::ResultatAnalyse lu;
        const bool enregistre = bureau::attendre([&] {
            lu = Documents::AnalyserDocument(pannes::lire(liste));
            return lu.ok();
        });
        bureau::capture(nom + QStringLiteral(".png"));
        ASSERT_TRUE(enregistre) << "the list was not saved";

        // The field as written...
        QString champ = lu.document.page.texte;
        champ.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        EXPECT_EQ(champ.toStdString(), texte.toStdString());
        // ...and the table: its words, none with a letter in place of an
        // apostrophe or a space.
        QStringList mots;
        for (const QStringList& ligne : lu.document.page.lignes)
            if (!ligne.isEmpty())
                mots << ligne.at(0);
        for (const char16_t* attendu : f.mots)
            EXPECT_TRUE(mots.contains(S(attendu))) << S(attendu).toStdString() << " not in "
                                                   << mots.join(u'|').toStdString();
        for (const QString& m : mots)
            for (QChar c : m)
                EXPECT_FALSE(S(f.faux).contains(c)) << m.toStdString();
        EXPECT_TRUE(programme.enMarche());
    }
}
