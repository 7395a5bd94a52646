// The file types, as data for the dialogs and the desktop registration.
#include <gtest/gtest.h>
#include <QImageReader>
#include "documents/TypesFichiers.h"

// Pins down the table of file types and what is derived from it: the filters by kind, the entries
// of the open dialogs and the extension added to a chosen name. Tous() holds the seven types in a
// fixed order, and named functions such as Entree() and Png() refer to its elements. Filtre picks
// types from a semicolon-separated list of names; FiltresOuverture turns such a list into dialog
// entries with French names. Nothing here opens a document or changes shared state.
TEST(TypesFichiers, SevenTypesInTheirOrder)
{
    const auto& tous = FileTypes::Tous();
    ASSERT_EQ(tous.size(), 7);
    const char* noms[] = {"Entree", "Quelvine", "MotCroise", "MotMystere", "Preferences", "image/jpeg", "image/png"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(tous[i].nom, QString::fromLatin1(noms[i]));
    // Addresses are compared, not contents: the named functions must return the table's own
    // elements and not copies.
    EXPECT_EQ(&FileTypes::Entree(), &tous[0]);
    EXPECT_EQ(&FileTypes::Png(), &tous[6]);
    EXPECT_EQ(FileTypes::MotCroise().extensions, (QStringList{QStringLiteral("Kz3"), QStringLiteral("Kv3")}));
    EXPECT_EQ(FileTypes::MotCroise().codeType, QStringLiteral("YUt3"));
    EXPECT_EQ(FileTypes::Preferences().extensions, QStringList{QStringLiteral("Kz0")});
    EXPECT_EQ(FileTypes::Quelvine().identifiant, QStringLiteral("com.yut.quvi-Quelvine"));
    // The first five are the program's own types and carry its creator code; the two picture types
    // after them are imported and have none.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tous[i].codeCreateur, QStringLiteral("QuVi"));
        EXPECT_FALSE(tous[i].importe);
    }
    for (int i = 5; i < 7; ++i) {
        EXPECT_TRUE(tous[i].codeCreateur.isEmpty());
        EXPECT_TRUE(tous[i].importe);
        EXPECT_EQ(tous[i].conformeA, QStringLiteral("public.image"));
    }
}

TEST(TypesFichiers, FiltersOfTheDialogs)
{
    QStringList extensions;
    for (const auto& t : FileTypes::Filtre(FileTypes::kFiltreImages))
        extensions += t.extensions;
    // The order counts as well: the extensions of JPEG in their listed order, then that of PNG.
    EXPECT_EQ(extensions, (QStringList{QStringLiteral("jfif"), QStringLiteral("jpe"), QStringLiteral("jpeg"),
                                       QStringLiteral("jpg"), QStringLiteral("png")}));
    EXPECT_EQ(FileTypes::Filtre(FileTypes::kFiltreGrilles).size(), 5);
    EXPECT_EQ(FileTypes::Filtre(FileTypes::kFiltreGrilles).first().nom, QStringLiteral("text/plain"));
    EXPECT_EQ(FileTypes::Filtre(FileTypes::kFiltreJeu).size(), 1);
    // A name that matches no type is skipped without spoiling the rest of the list, so two names
    // give one type.
    EXPECT_EQ(FileTypes::Filtre(QStringLiteral("Inconnu;Entree")).size(), 1);
    // The preferences file must not be offered as a document to open.
    for (const auto& t : FileTypes::Filtre(FileTypes::kFiltreDocuments))
        EXPECT_FALSE(t.extensions.contains(QStringLiteral("Kz0")));
    EXPECT_EQ(FileTypes::NomTypeDuGenre(Documents::Genre::MotMystere), QStringLiteral("MotMystere"));
}

TEST(TypesFichiers, OpenFiltersStartWithEveryKindUnderFrenchNames)
{
    using F = QVector<FileTypes::FiltreFichiers>;
    auto noms = [](const F& f) {
        QStringList l;
        for (const auto& e : f)
            l << e.nom;
        return l;
    };
    // Four kinds give five entries, because a first one joins their extensions so that the dialog
    // opens showing them together.
    const F documents = FileTypes::FiltresOuverture(FileTypes::kFiltreDocuments);
    EXPECT_EQ(noms(documents), (QStringList{"Documents Quelvine", "Listes de mots", "Grilles Quelvine",
                                            "Mots croisés", "Mots mystères"}));
    EXPECT_EQ(documents.first().extensions,
              (QStringList{"Kz1", "Kv1", "Kz2", "Kv2", "Kz3", "Kv3", "Kz4", "Kv4"}));

    // Seven entries from five types: the joint one first, and at the end one for all files, which
    // the documents list does not have.
    const F grilles = FileTypes::FiltresOuverture(FileTypes::kFiltreGrilles);
    EXPECT_EQ(noms(grilles), (QStringList{"Documents Quelvine et fichiers texte", "Fichiers texte", "Listes de mots",
                                          "Grilles Quelvine", "Mots croisés", "Mots mystères", "Tous les fichiers"}));
    EXPECT_EQ(grilles.last().extensions, QStringList{QStringLiteral("*")});
    EXPECT_TRUE(grilles.first().extensions.contains(QStringLiteral("txt")));
    EXPECT_TRUE(grilles.first().extensions.contains(QStringLiteral("Kv4")));
    EXPECT_FALSE(grilles.first().extensions.contains(QStringLiteral("Kz0")));

    const F jeu = FileTypes::FiltresOuverture(FileTypes::kFiltreJeu);
    // A single kind gets no joint entry, since it would only repeat the same extensions.
    ASSERT_EQ(jeu.size(), 1);
    EXPECT_EQ(jeu.first().nom, QStringLiteral("Grilles Quelvine"));
    EXPECT_EQ(jeu.first().extensions, (QStringList{"Kz2", "Kv2"}));

    // Pictures: one entry with every format that the image readers report.
    const F images = FileTypes::FiltresOuverture(FileTypes::kFiltreImages);
    // JPEG and PNG are two types in the table but share one entry here.
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images.first().nom, QStringLiteral("Images"));
    for (const char* e : {"png", "jpg", "jpeg", "jpe", "jfif"})
        EXPECT_TRUE(images.first().extensions.contains(QString::fromLatin1(e))) << e;
    // The formats depend on the Qt image plugins installed, so Qt is asked for them instead of
    // comparing with a fixed list.
    for (const QByteArray& f : QImageReader::supportedImageFormats())
        EXPECT_TRUE(images.first().extensions.contains(QString::fromLatin1(f).toLower())) << f.constData();

    // The same kind has the same name everywhere, the text export included.
    EXPECT_EQ(FileTypes::TexteExport().libelle, FileTypes::TexteBrut().libelle);
    for (const auto& t : FileTypes::Tous())
        EXPECT_FALSE(t.libelle.isEmpty()) << t.nom.toStdString();
}

// The extension is added to the end and does not replace one already there: Liste.Kz2 saved as
// .Kz1 becomes Liste.Kz2.Kz1. This keeps names with dots whole, such as a date ending in .2024.
// Only a name that already ends in the wanted extension, in upper or lower case, stays as typed;
// the partial ending .Kz is not enough.
TEST(TypesFichiers, ChosenNameGetsTheExtensionUnlessItEndsInIt)
{
    const struct {
        const char16_t* choisi;
        // Given with its dot, unlike the extensions in the type table.
        const char* extension;
        const char16_t* chemin;
    } cas[] = {
        {u"/d/Grille du 12.03.2024", ".Kz2", u"/d/Grille du 12.03.2024.Kz2"},
        {u"/d/Liste.txt", ".Kz1", u"/d/Liste.txt.Kz1"},
        {u"/d/Liste", ".Kz1", u"/d/Liste.Kz1"},
        {u"/d/Liste.Kz1", ".Kz1", u"/d/Liste.Kz1"},
        {u"/d/liste.KZ1", ".Kz1", u"/d/liste.KZ1"},
        {u"/d/Liste.Kz2", ".Kz1", u"/d/Liste.Kz2.Kz1"},
        {u"/d/Liste.Kv1", ".Kz1", u"/d/Liste.Kv1.Kz1"},
        {u"/d/Liste.Kz", ".Kz1", u"/d/Liste.Kz.Kz1"},
        {u"/d/export", ".txt", u"/d/export.txt"},
        {u"/d/Export.TXT", ".txt", u"/d/Export.TXT"},
        {u"/d/Grille.Kz2", ".txt", u"/d/Grille.Kz2.txt"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(FileTypes::AvecExtension(QString::fromUtf16(c.choisi), QString::fromLatin1(c.extension)),
                  QString::fromUtf16(c.chemin))
            << QString::fromUtf16(c.choisi).toStdString();
}
