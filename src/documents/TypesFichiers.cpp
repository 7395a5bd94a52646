/*
 * Keeps the table of file types the program handles and derives from it what file dialogs need.
 * Callers name types in a string separated by semicolons; each name is looked up, and the types
 * found are turned into labelled lists of extensions. The table is built on first use and stays
 * constant, so references and pointers into it remain valid until the program ends.
 */
#include "documents/TypesFichiers.h"
#include <QImageReader>

namespace FileTypes {
namespace {
TypeFichier propre(const QString& nom, const QString& courante, const QString& ancienne, const QString& code,
                   const QString& libelle)
{
    TypeFichier t;
    t.nom = nom;
    // The current extension comes first; a type with no earlier format, such as the preferences,
    // gets a list of one rather than an empty second entry.
    t.extensions = ancienne.isEmpty() ? QStringList{courante} : QStringList{courante, ancienne};
    t.codeType = code;
    t.codeCreateur = QStringLiteral("QuVi");
    t.identifiant = QStringLiteral("com.yut.quvi-") + nom;
    t.libelle = libelle;
    return t;
}

TypeFichier image(const QString& nom, const QStringList& extensions, const QString& code, const QString& id,
                  const QString& libelle)
{
    TypeFichier t;
    t.nom = nom;
    t.extensions = extensions;
    t.codeType = code;
    t.importe = true;
    // FiltresOuverture recognises pictures by this value, not by their name or extensions.
    t.conformeA = QStringLiteral("public.image");
    t.identifiant = id;
    t.libelle = libelle;
    return t;
}
} // namespace

const QVector<TypeFichier>& Tous()
{
    // The order is fixed: the accessors below fetch their type by its position here, so a type
    // inserted in the middle would shift those after it.
    static const QVector<TypeFichier> types = {
        propre(QStringLiteral("Entree"), QStringLiteral("Kz1"), QStringLiteral("Kv1"), QStringLiteral("YUt1"),
               QStringLiteral("Listes de mots")),
        propre(QStringLiteral("Quelvine"), QStringLiteral("Kz2"), QStringLiteral("Kv2"), QStringLiteral("YUt2"),
               QStringLiteral("Grilles Quelvine")),
        propre(QStringLiteral("MotCroise"), QStringLiteral("Kz3"), QStringLiteral("Kv3"), QStringLiteral("YUt3"),
               QStringLiteral("Mots croisés")),
        propre(QStringLiteral("MotMystere"), QStringLiteral("Kz4"), QStringLiteral("Kv4"), QStringLiteral("YUt4"),
               QStringLiteral("Mots mystères")),
        propre(QStringLiteral("Preferences"), QStringLiteral("Kz0"), QString(), QStringLiteral("pref"),
               QStringLiteral("Préférences Quelvine")),
        image(QStringLiteral("image/jpeg"),
              {QStringLiteral("jfif"), QStringLiteral("jpe"), QStringLiteral("jpeg"), QStringLiteral("jpg")},
              QStringLiteral("JPEG"), QStringLiteral("public.jpeg"), QStringLiteral("Images JPEG")),
        image(QStringLiteral("image/png"), {QStringLiteral("png")}, QStringLiteral("PNGf"), QStringLiteral("public.png"),
              QStringLiteral("Images PNG")),
    };
    return types;
}

const TypeFichier& Entree() { return Tous()[0]; }
const TypeFichier& Quelvine() { return Tous()[1]; }
const TypeFichier& MotCroise() { return Tous()[2]; }
const TypeFichier& MotMystere() { return Tous()[3]; }
const TypeFichier& Preferences() { return Tous()[4]; }
const TypeFichier& Jpeg() { return Tous()[5]; }
const TypeFichier& Png() { return Tous()[6]; }

const TypeFichier& TexteBrut()
{
    // Kept out of Tous(), hence the separate test in ParNom. The values are positional and must
    // follow the field order of TypeFichier.
    static const TypeFichier t{QStringLiteral("text/plain"), {QStringLiteral("txt"), QStringLiteral("text")}, {}, {},
                               {}, true, {}, QStringLiteral("public.plain-text"), QStringLiteral("Fichiers texte")};
    return t;
}

const TypeFichier& TexteExport()
{
    static const TypeFichier t{QStringLiteral("application/text"), {QStringLiteral("txt")}, {}, {}, {}, true, {},
                               QStringLiteral("public.plain-text"), QStringLiteral("Fichiers texte")};
    return t;
}

// The match is exact, letter case included. An unknown name gives null, which callers must test.
const TypeFichier* ParNom(const QString& nom)
{
    for (const TypeFichier& t : Tous())
        if (t.nom == nom)
            return &t;
    if (nom == TexteBrut().nom)
        return &TexteBrut();
    if (nom == TexteExport().nom)
        return &TexteExport();
    return nullptr;
}

// Keeps the order of the names and any repeated one; unknown names and empty parts are skipped
// without an error.
QVector<TypeFichier> Filtre(const QString& noms)
{
    QVector<TypeFichier> r;
    for (const QString& nom : noms.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (const TypeFichier* t = ParNom(nom))
            r.append(*t);
    return r;
}

QStringList ExtensionsImagesLisibles()
{
    // The table's own extensions come first and stay listed whatever Qt reports; its formats
    // depend on the image plugins present. Lower case lets removeDuplicates, which compares
    // exactly, drop the repeats.
    QStringList extensions = Jpeg().extensions + Png().extensions;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray& f : formats)
        extensions << QString::fromLatin1(f).toLower();
    extensions.removeDuplicates();
    return extensions;
}

QVector<FiltreFichiers> FiltresOuverture(const QString& noms)
{
    const QVector<TypeFichier> types = Filtre(noms);
    // Needed before the loop: `images` starts true, so an empty list would otherwise be offered as
    // pictures.
    if (types.isEmpty())
        return {};
    bool images = true;
    bool texte = false;
    QStringList toutes;
    for (const TypeFichier& t : types) {
        images = images && t.conformeA == QStringLiteral("public.image");
        texte = texte || t.identifiant == QStringLiteral("public.plain-text");
        toutes += t.extensions;
    }
    // Pictures: one entry with every format the program can read.
    if (images)
        return {{QStringLiteral("Images"), ExtensionsImagesLisibles()}};
    // Tested after the pictures, so a lone picture type still gets every readable format. A lone
    // text type stops here, without the "Tous les fichiers" entry.
    if (types.size() == 1)
        return {{types.first().libelle, types.first().extensions}};
    // Types can share an extension: "text/plain" and "application/text" both bring "txt". With
    // "Entree;text/plain" the first entry holds Kz1, Kv1, txt, text, followed by one entry per
    // type, then "*".
    toutes.removeDuplicates();
    QVector<FiltreFichiers> filtres;
    filtres.append({texte ? QStringLiteral("Documents Quelvine et fichiers texte") : QStringLiteral("Documents Quelvine"),
                    toutes});
    for (const TypeFichier& t : types)
        filtres.append({t.libelle, t.extensions});
    if (texte)
        filtres.append({QStringLiteral("Tous les fichiers"), {QStringLiteral("*")}});
    return filtres;
}

QString NomTypeDuGenre(Documents::Genre g)
{
    switch (g) {
    case Documents::Genre::Entree: return Entree().nom;
    case Documents::Genre::Quelvine: return Quelvine().nom;
    case Documents::Genre::MotCroise: return MotCroise().nom;
    case Documents::Genre::MotMystere: return MotMystere().nom;
    // An empty name, for which Filtre returns no type.
    default: return QString();
    }
}

QString AvecExtension(const QString& chemin, const QString& extension)
{
    // The extension is appended as given, so it must carry its own dot, unlike those in the table.
    // With ".Kz1", "Liste" becomes "Liste.Kz1", while "Liste.KZ1" is kept as typed.
    if (extension.isEmpty() || chemin.endsWith(extension, Qt::CaseInsensitive))
        return chemin;
    return chemin + extension;
}

} // namespace FileTypes
