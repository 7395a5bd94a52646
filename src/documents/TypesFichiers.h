#pragma once
// The file types that the program names to the system: the four document
// kinds, the preference file and the two picture formats. Dialogs filter on
// them by name; the desktop registration (shared-mime-info) lists the same
// values. Plain data: convert at the call site, e.g. to Dialogs::TypeFichier
// {nom, extensions}.
#include <QString>
#include <QStringList>
#include <QVector>
#include "documents/DonneesDocument.h"

namespace FileTypes {

struct TypeFichier {
    QString nom;             // the name dialogs and file creation use
    QStringList extensions;  // without their point, current format first ("Kz1", "Kv1")
    QString codeType;        // Mac type code
    QString codeCreateur;    // Mac creator code (empty for the pictures)
    QString typeMime;        // empty for all seven
    bool importe = false;    // declared elsewhere (the pictures)
    QString conformeA;       // parent type identifier
    QString identifiant;     // uniform type identifier
    QString libelle;         // the French name the file dialogs show ("Listes de mots")
};

// The seven types, in this order: Entree, Quelvine, MotCroise, MotMystere,
// Preferences, image/jpeg, image/png. The same objects on every call.
const QVector<TypeFichier>& Tous();
const TypeFichier& Entree();
const TypeFichier& Quelvine();
const TypeFichier& MotCroise();
const TypeFichier& MotMystere();
const TypeFichier& Preferences();
const TypeFichier& Jpeg();
const TypeFichier& Png();

// Plain text, which the puzzle windows' open dialogs offer ("text/plain"),
// and the text export's save dialog ("application/text").
const TypeFichier& TexteBrut();
const TypeFichier& TexteExport();

// The type of that name (exact spelling), or nullptr.
const TypeFichier* ParNom(const QString& nom);
// The types of a filter of names joined by ";" ("Entree;Quelvine"), in its
// order; unknown names are left out.
QVector<TypeFichier> Filtre(const QString& noms);

// The filters of the open dialogs. Every window's File > Open (and the start
// window's) hands a file that is not a document to the plain-text import: it
// lists plain text files too.
inline const QString kFiltreDocuments = QStringLiteral("Entree;Quelvine;MotCroise;MotMystere");
inline const QString kFiltreGrilles = QStringLiteral("text/plain;Entree;Quelvine;MotCroise;MotMystere");
inline const QString kFiltreJeu = QStringLiteral("Quelvine");
inline const QString kFiltreImages = QStringLiteral("image/jpeg;image/png");

// One entry of a file dialog's filter: its French name and the extensions it
// lists, without their point.
struct FiltreFichiers {
    QString nom;
    QStringList extensions;
};
// The filter of an open dialog for the types named in `noms` (a filter above):
// first, preselected, one entry with every kind that the dialog accepts
// ("Documents Quelvine", "Images"), then, when it accepts several kinds of
// documents, one entry per kind under the kind's French name; last, when it
// accepts plain text (which a file of any name may hold: "liste", "mots.csv"),
// "Tous les fichiers", whose one extension "*" stands for every name.
QVector<FiltreFichiers> FiltresOuverture(const QString& noms);
// Every picture extension that the program can read: the two picture types'
// and each format that Qt's image readers report.
QStringList ExtensionsImagesLisibles();

// "Entree", "Quelvine", "MotCroise" or "MotMystere" for a document kind.
QString NomTypeDuGenre(Documents::Genre g);

// The path that a name chosen in a save dialog gives: unchanged when it ends
// in the extension (with its point, ".Kz1", ".txt"; letter case ignored),
// else followed by it. A name that holds full stops of its own
// ("Grille du 12.03.2024", "Liste.txt" for a word table) gets it all the same.
QString AvecExtension(const QString& chemin, const QString& extension);

} // namespace FileTypes
