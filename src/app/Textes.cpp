/*
 * Supplies the French wording of the interface, from window names and labels to messages and
 * statistics captions, through one small function per text. Each function hands
 * Localisation::texte a key, the French text and the caller's language, and returns the result
 * unchanged. The key is "Services." followed by the function's own name, so the two have to be
 * renamed together. Nothing is stored here, so the functions can be called in any order and a new
 * language takes effect at the next call. Several texts are fragments or packed lists whose
 * spaces, commas and carriage returns belong to the data.
 */
#include "app/Textes.h"
#include "app/Localisation.h"

namespace Services {
// The u prefix makes the literal UTF-16, so the accent in "Entrée" does not depend on the
// execution character set. fromUtf16 gets no length: it reads up to the terminating null and
// builds a new QString at each call. The language is passed on unchecked, even when it is empty.
QString NomFenetre0(const QString& language) { return Localisation::texte(QStringLiteral("Services.NomFenetre0"), QString::fromUtf16(u"Entrée"), language); }
// The same French word is also given by TxtQuvi13, under another key: a change of wording here
// does not reach that one.
QString NomFenetre1(const QString& language) { return Localisation::texte(QStringLiteral("Services.NomFenetre1"), QString::fromUtf16(u"Quelvine"), language); }
QString NomFenetre2(const QString& language) { return Localisation::texte(QStringLiteral("Services.NomFenetre2"), QString::fromUtf16(u"Mots croisés"), language); }
// TxtPrefs8 has the same French text under its own key, so the two can be translated differently.
QString NomFenetre3(const QString& language) { return Localisation::texte(QStringLiteral("Services.NomFenetre3"), QString::fromUtf16(u"Mot mystère"), language); }
QString NomFenetre4(const QString& language) { return Localisation::texte(QStringLiteral("Services.NomFenetre4"), QString::fromUtf16(u"Mot forcé"), language); }
QString NomFenetre5(const QString& language) { return Localisation::texte(QStringLiteral("Services.NomFenetre5"), QString::fromUtf16(u"Imprimer le quelvine"), language); }
QString NomFenetre6(const QString& language) { return Localisation::texte(QStringLiteral("Services.NomFenetre6"), QString::fromUtf16(u"Imprimer les mots croisés"), language); }
QString NomFenetre7(const QString& language) { return Localisation::texte(QStringLiteral("Services.NomFenetre7"), QString::fromUtf16(u"Imprimer le mot mystère"), language); }
// Close to TxtMotACacher1 and TxtMofor1, which go on with "dans la grille"; the three have
// separate keys and are edited separately.
QString NomFenetre8(const QString& language) { return Localisation::texte(QStringLiteral("Services.NomFenetre8"), QString::fromUtf16(u"Mot à cacher"), language); }
QString NomFenetre9(const QString& language) { return Localisation::texte(QStringLiteral("Services.NomFenetre9"), QString::fromUtf16(u"A propos de Quelvine3"), language); }
QString NomFenetre10(const QString& language) { return Localisation::texte(QStringLiteral("Services.NomFenetre10"), QString::fromUtf16(u"Préférences"), language); }
// TxtListes repeats this word under its own key, so a window name and the other use can differ in
// a language where one word does not suit both.
QString NomFenetre11(const QString& language) { return Localisation::texte(QStringLiteral("Services.NomFenetre11"), QString::fromUtf16(u"Listes"), language); }
QString NomFenetre12(const QString& language) { return Localisation::texte(QStringLiteral("Services.NomFenetre12"), QString::fromUtf16(u"Quelvine / Jeu"), language); }
QString TxtListes(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtListes"), QString::fromUtf16(u"Listes"), language); }
// The French text equals that of TitreFenetreDefaut, but the keys differ. Code that compares a
// name with this default must use this function with the same language, not the other one.
QString NomFichierDefaut(const QString& language) { return Localisation::texte(QStringLiteral("Services.NomFichierDefaut"), QString::fromUtf16(u"Sans titre"), language); }
// Kept apart from NomFichierDefaut: a title can be reworded without changing the default file
// name.
QString TitreFenetreDefaut(const QString& language) { return Localisation::texte(QStringLiteral("Services.TitreFenetreDefaut"), QString::fromUtf16(u"Sans titre"), language); }
QString TxtEntree2(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtEntree2"), QString::fromUtf16(u"Supprimer"), language); }
// The arrow is made of two plain characters, "<" and "-", so it needs no special glyph in the
// font.
QString TxtEntree3(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtEntree3"), QString::fromUtf16(u"<- Copier"), language); }
// Long to short; TxtEntree5 names the opposite order, so the two must not be exchanged when they
// are translated.
QString TxtEntree4(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtEntree4"), QString::fromUtf16(u"Long-court"), language); }
QString TxtEntree5(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtEntree5"), QString::fromUtf16(u"Court-long"), language); }
QString TxtEntree6(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtEntree6"), QString::fromUtf16(u"Hasard"), language); }
QString TxtEntree7(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtEntree7"), QString::fromUtf16(u"Echanger"), language); }
// A shortened form of a random exchange, next to the plain "Echanger" of TxtEntree7; the full stop
// after "Ech" is part of the text.
QString TxtEntree8(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtEntree8"), QString::fromUtf16(u"Ech. aléa"), language); }
// The number in a name is only an identifier and part of the key: this one follows TxtEntree8
// directly, so code cannot count through the names.
QString TxtEntree10(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtEntree10"), QString::fromUtf16(u"Tri"), language); }
QString TxtEntree11(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtEntree11"), QString::fromUtf16(u"Extraire"), language); }
QString TxtEntree12(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtEntree12"), QString::fromUtf16(u"Recopier"), language); }
QString TxtEntree13(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtEntree13"), QString::fromUtf16(u"Texte ou mots à placer"), language); }
QString TxtEntree14(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtEntree14"), QString::fromUtf16(u"Mots à placer"), language); }
// Three choices in one string, parted by carriage returns: cutting at \r gives "Définitions" as
// item 0, "Anagrammes aléatoires" as item 1 and "Anagrammes alphabétiques" as item 2. Cutting at
// \n would leave a single piece. A translation has to keep the separators and the order for the
// same positions to mean the same choices.
QString TxtEntree15(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtEntree15"), QString::fromUtf16(u"Définitions\rAnagrammes aléatoires\rAnagrammes alphabétiques"), language); }
QString TxtAnagram1(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtAnagram1"), QString::fromUtf16(u"Mélanger"), language); }
// The leading space lets the text follow a number directly: "12" and " mots" give "12 mots".
// Trimming it would join the two. The form is plural whatever the number.
QString TexteMots(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteMots"), QString::fromUtf16(u" mots"), language); }
// Starts with a space for the same reason as TexteMots: "8" and " lignes" give "8 lignes".
QString TexteLignes(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteLignes"), QString::fromUtf16(u" lignes"), language); }
QString TxtQuvi8(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuvi8"), QString::fromUtf16(u"Niveau"), language); }
// The easiest of the four levels in spite of the highest number: by difficulty the order is
// TxtQuvi18, TxtQuvi9, TxtQuvi10, TxtQuvi11. Sorting by number would put it last.
QString TxtQuvi18(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuvi18"), QString::fromUtf16(u"Très Facile"), language); }
QString TxtQuvi9(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuvi9"), QString::fromUtf16(u"Facile"), language); }
QString TxtQuvi10(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuvi10"), QString::fromUtf16(u"Moyen"), language); }
QString TxtQuvi11(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuvi11"), QString::fromUtf16(u"Difficile"), language); }
QString TxtQuvi1(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuvi1"), QString::fromUtf16(u"Grille"), language); }
QString TxtQuvi2(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuvi2"), QString::fromUtf16(u"Nouvelle"), language); }
QString TxtQuvi3(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuvi3"), QString::fromUtf16(u"Image"), language); }
QString TxtQuvi4(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuvi4"), QString::fromUtf16(u"Placement"), language); }
QString TxtQuvi7(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuvi7"), QString::fromUtf16(u"Forcé"), language); }
QString TxtQuvi12(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuvi12"), QString::fromUtf16(u"Lignes"), language); }
QString TxtQuvi13(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuvi13"), QString::fromUtf16(u"Quelvine"), language); }
// Three choices again, but parted by commas where TxtEntree15 uses carriage returns. No space
// follows a comma: with one, a plain cut at the commas would leave it at the start of the next
// item. For the same reason no item can itself contain a comma.
QString TxtQuvi14(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuvi14"), QString::fromUtf16(u"Majuscules,Majuscules accentuées,Minuscules accentuées"), language); }
// From here some names are written QuVi with a capital V, while the ones above have Quvi. C++
// tells them apart, and the key repeats the same letter case, so both spellings must stay as they
// are.
QString TxtQuVi15(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuVi15"), QString::fromUtf16(u"Recommencer"), language); }
QString TxtQuVi16(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuVi16"), QString::fromUtf16(u"Compléter la grille avec des lettres choisies au hasard."), language); }
// First half of a sentence that TxtMotACacher2 ends; the parenthesis opened here is closed there.
// With 7 between them the result reads "Mot à cacher dans la grille (7 lettres) :".
QString TxtMotACacher1(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtMotACacher1"), QString::fromUtf16(u"Mot à cacher dans la grille ("), language); }
// Holds the space before "lettres", the closing parenthesis and the colon, so a caller adds only
// the number in front of it.
QString TxtMotACacher2(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtMotACacher2"), QString::fromUtf16(u" lettres) :"), language); }
// The complete label without a letter count, hence without the open parenthesis of TxtMotACacher1.
QString TxtMofor1(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtMofor1"), QString::fromUtf16(u"Mot à cacher dans la grille"), language); }
// Ends with a space so that a number can follow: with TexteMot2 and 32 it reads "Le mot proposé
// compte 32 lettres".
QString TexteMot1(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteMot1"), QString::fromUtf16(u"Le mot proposé compte "), language); }
// Begins with a space to stand after the number. Unlike TxtMotACacher2 it closes no parenthesis,
// so the two cannot replace each other.
QString TexteMot2(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteMot2"), QString::fromUtf16(u" lettres"), language); }
// The limit of 30 is written out in the sentence, as it is in TxtMomy2. No constant feeds it, so a
// change of limit means editing both texts and their translations.
QString TexteMot3(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteMot3"), QString::fromUtf16(u"Le mot proposé dépasse les 30 lettres autorisées."), language); }
QString TxtQuVi17(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtQuVi17"), QString::fromUtf16(u"Vérification terminée. Cette grille est correcte."), language); }
QString TxtMocr1(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtMocr1"), QString::fromUtf16(u"Lettres visibles"), language); }
// "Toutes", "Aucune" and "Premières" are feminine because they agree with the "Lettres" of
// TxtMocr1; a translation of one has to be chosen together with that heading.
QString TxtMocr2(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtMocr2"), QString::fromUtf16(u"Toutes"), language); }
QString TxtMocr3(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtMocr3"), QString::fromUtf16(u"Aucune"), language); }
QString TxtMocr4(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtMocr4"), QString::fromUtf16(u"Premières"), language); }
// Cut short with a full stop, which belongs to the text.
QString TxtMocr5(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtMocr5"), QString::fromUtf16(u"Intersec."), language); }
// Placed before TxtMocr6: neither the order of these functions nor their numbers tells where a
// text is shown.
QString TxtMocr7(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtMocr7"), QString::fromUtf16(u"Mots"), language); }
QString TxtMocr6(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtMocr6"), QString::fromUtf16(u"Ombre"), language); }
QString TxtMoCr8(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtMoCr8"), QString::fromUtf16(u"Sans numéros"), language); }
QString TxtMoCr9(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtMoCr9"), QString::fromUtf16(u"Caché"), language); }
QString TxtMomy1(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtMomy1"), QString::fromUtf16(u"Définir le mot à trouver"), language); }
// The limit of 30 letters is repeated here from TexteMot3. The colon and the space before it are
// included, so a caller must not add its own.
QString TxtMomy2(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtMomy2"), QString::fromUtf16(u"Mot à trouver (30 lettres maximum) :"), language); }
// Shorter wording than the "Sans numéros" of TxtMoCr8, under a separate key, so each can be fitted
// to its own room.
QString TxtMoMy3(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtMoMy3"), QString::fromUtf16(u"Sans n°"), language); }
// The trailing space separates the heading from whatever is appended; TexteMcrV ends the same way,
// so both can be joined by the same code.
QString TexteMcrH(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteMcrH"), QString::fromUtf16(u"Horizontalement "), language); }
QString TexteMcrV(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteMcrV"), QString::fromUtf16(u"Verticalement "), language); }
// Includes the colon, which TxtPrefs1 leaves out of the same words: the two are not
// interchangeable.
QString TexteCouleurCases(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteCouleurCases"), QString::fromUtf16(u"Couleur des cases :"), language); }
QString TexteCouleurNumH(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteCouleurNumH"), QString::fromUtf16(u"Couleur des N° horiz."), language); }
QString TexteCouleurNumV(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteCouleurNumV"), QString::fromUtf16(u"Couleur des N° vert."), language); }
QString TexteRetenus(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteRetenus"), QString::fromUtf16(u"Mots retenus"), language); }
QString TexteHorizontaux(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteHorizontaux"), QString::fromUtf16(u"Mots horizontaux"), language); }
QString TexteRejetes(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteRejetes"), QString::fromUtf16(u"Mots rejetés"), language); }
QString TexteVerticaux(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteVerticaux"), QString::fromUtf16(u"Mots verticaux"), language); }
QString TxtImpr1(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtImpr1"), QString::fromUtf16(u"Titre de la grille :"), language); }
QString TxtImpr2(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtImpr2"), QString::fromUtf16(u"Imprimer aussi la réponse"), language); }
QString TxtImpr3(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtImpr3"), QString::fromUtf16(u"Nombre de colonnes"), language); }
QString TxtImpr4(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtImpr4"), QString::fromUtf16(u"Annonce du quelvine :"), language); }
// Ends with a colon and a space, so that a word can be joined to it: "Quelvine : " and "SOLEIL"
// give "Quelvine : SOLEIL". TxtImpr4, just above, is a label and ends at its colon.
QString AnnonceQuViDefaut(const QString& language) { return Localisation::texte(QStringLiteral("Services.AnnonceQuViDefaut"), QString::fromUtf16(u"Quelvine : "), language); }
QString TxtImpr5(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtImpr5"), QString::fromUtf16(u"Imprimer en noir et blanc"), language); }
QString TxtImpr6(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtImpr6"), QString::fromUtf16(u"Imprimer la 1ère lettre de chaque mot"), language); }
QString TxtImpr7(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtImpr7"), QString::fromUtf16(u"En-têtes des colonnes"), language); }
QString TxtImprimer(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtImprimer"), QString::fromUtf16(u"Imprimer"), language); }
QString TxtPrefs5(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs5"), QString::fromUtf16(u"Police de grille"), language); }
QString TxtPrefs6(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs6"), QString::fromUtf16(u"Police de listes"), language); }
// A sentence with each of the 26 letters A to Z, in capitals and without accents. A translation
// that drops letters would no longer show the whole alphabet of a font.
QString TxtPrefs10(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs10"), QString::fromUtf16(u"PORTEZ CE VIEUX WHISKY AU JUGE BLOND QUI FUME."), language); }
// The counterpart of TxtPrefs10 in small letters: it brings in an accented é and letters that go
// below the baseline, such as p, q and y, which capitals do not show.
QString TxtPrefs12(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs12"), QString::fromUtf16(u"Le vif zéphyr jubile sur les kumquats du clown joyeux."), language); }
QString TxtPrefs4(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs4"), QString::fromUtf16(u"Couleurs"), language); }
QString TxtPrefs1(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs1"), QString::fromUtf16(u"Couleur des cases"), language); }
QString TxtPrefs8(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs8"), QString::fromUtf16(u"Mot mystère"), language); }
// TxtPrefs3 has the same French words. The text alone does not tell the two apart, so code must go
// by the function or the key.
QString TxtPrefs2(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs2"), QString::fromUtf16(u"Couleur des numéros"), language); }
QString TxtPrefs3(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs3"), QString::fromUtf16(u"Couleur des numéros"), language); }
QString TxtPrefs7(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs7"), QString::fromUtf16(u"Couleurs originales"), language); }
QString TxtPrefs13(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs13"), QString::fromUtf16(u"Numérotation (Mots croisés)"), language); }
QString TxtPrefs14(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs14"), QString::fromUtf16(u"Standard"), language); }
QString TxtPrefs15(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs15"), QString::fromUtf16(u"Numéros en continu"), language); }
QString TxtPrefs16(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs16"), QString::fromUtf16(u"Numéros et Lettres"), language); }
QString TxtPrefs11(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs11"), QString::fromUtf16(u"Afficher tous les placements"), language); }
QString TxtPrefs17(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs17"), QString::fromUtf16(u"Tronquer les longues définitions"), language); }
QString TxtPrefs9(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPrefs9"), QString::fromUtf16(u"Appliquer"), language); }
QString TxtEnregistrer(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtEnregistrer"), QString::fromUtf16(u"Enregistrer"), language); }
// The statistics captions end with a colon and a space so that a figure can be appended: 25 gives
// "Nombre de mots en entrée: 25".
QString TexteStats1(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteStats1"), QString::fromUtf16(u"Nombre de mots en entrée: "), language); }
QString TexteStats5(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteStats5"), QString::fromUtf16(u"Nombre de lettres: "), language); }
// Same wording as TexteStats8 under a different key; editing one leaves the other as it was.
QString TexteStats4(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteStats4"), QString::fromUtf16(u"Nombre de cases libres: "), language); }
QString TexteStats8(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteStats8"), QString::fromUtf16(u"Nombre de cases libres: "), language); }
QString TexteStats3(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteStats3"), QString::fromUtf16(u"Nombre de mots retenus: "), language); }
QString TexteStats6(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteStats6"), QString::fromUtf16(u"Nombre de mots horizontaux: "), language); }
QString TexteStats7(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteStats7"), QString::fromUtf16(u"Nombre de mots verticaux: "), language); }
// The slash announces two figures in this order, retained words first and entered words second, as
// in "Mots retenus/entrés: 18/25".
QString TexteStats2(const QString& language) { return Localisation::texte(QStringLiteral("Services.TexteStats2"), QString::fromUtf16(u"Mots retenus/entrés: "), language); }
QString MsgEnregistrer(const QString& language) { return Localisation::texte(QStringLiteral("Services.MsgEnregistrer"), QString::fromUtf16(u"Enregistrer les modifications ?"), language); }
QString MsgCopier(const QString& language) { return Localisation::texte(QStringLiteral("Services.MsgCopier"), QString::fromUtf16(u"Remplacer le contenu du champ ?"), language); }
QString TxtOui(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtOui"), QString::fromUtf16(u"Oui"), language); }
QString TxtNon(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtNon"), QString::fromUtf16(u"Non"), language); }
QString TxtAnnuler(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtAnnuler"), QString::fromUtf16(u"Annuler"), language); }
QString TxtValider(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtValider"), QString::fromUtf16(u"Valider"), language); }
QString TxtPlacer(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtPlacer"), QString::fromUtf16(u"Placer"), language); }
QString TxtDaccord(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtDaccord"), QString::fromUtf16(u"D'accord"), language); }
// Start of a sentence in three parts: this text, a number, then TxtJeuQuVi2 or TxtJeuQuVi3. The
// space at its end keeps the number apart.
QString TxtJeuQuVi1(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtJeuQuVi1"), QString::fromUtf16(u"Encore "), language); }
// Plural ending: "Encore ", 3 and this text give "Encore 3 mots à trouver". The choice between
// plural and singular is left to the caller, as no count is passed here.
QString TxtJeuQuVi2(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtJeuQuVi2"), QString::fromUtf16(u" mots à trouver"), language); }
// Singular ending, for "Encore 1 mot à trouver". It keeps the leading space of the plural, so that
// either can be joined in the same way.
QString TxtJeuQuVi3(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtJeuQuVi3"), QString::fromUtf16(u" mot à trouver"), language); }
QString TxtJeuQuVi4(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtJeuQuVi4"), QString::fromUtf16(u"Bravo! "), language); }
// The first of two instructions: this one asks for the word's first letter and TxtJeuQuVi7 for its
// last, so they make sense only in that order.
QString TxtJeuQuVi6(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtJeuQuVi6"), QString::fromUtf16(u"Cliquer sur la première lettre d'un mot"), language); }
QString TxtJeuQuVi7(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtJeuQuVi7"), QString::fromUtf16(u"Cliquer sur la dernière lettre du mot"), language); }
// Only the word and a space; the version itself has to be appended by the caller.
QString VersionOS(const QString& language) { return Localisation::texte(QStringLiteral("Services.VersionOS"), QString::fromUtf16(u"Version "), language); }
// Five lines parted by carriage returns, the second one empty. The escape \r ends after its
// letter, so the digits that follow it on two of the lines stay text; a hexadecimal escape in its
// place would take them in as part of its own value.
QString TxtApropos2(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtApropos2"), QString::fromUtf16(u"Developpement :\r\rL'équipe Quelvine\r1, place des Grilles\r00000 Motville"), language); }
// Three lines parted by \r, with no empty line after the heading, unlike TxtApropos2. The name has
// a capital P, and so has its key.
QString TxtAPropos4(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtAPropos4"), QString::fromUtf16(u"Traduction\rL'équipe Quelvine\rMotville"), language); }
QString TxtApropos3(const QString& language) { return Localisation::texte(QStringLiteral("Services.TxtApropos3"), QString::fromUtf16(u"Fermer"), language); }
// A list of words rather than a label: cutting at the spaces gives six entries, from "aient" to
// "aura". One space parts them, so an entry cannot contain a space. "aujourd" is the part of
// "aujourd'hui" before the apostrophe, and "als" and "auf" are German. The list goes through the
// same lookup as the labels, with its own key and the caller's language.
QString MotsAEliminer(const QString& language) { return Localisation::texte(QStringLiteral("Services.MotsAEliminer"), QString::fromUtf16(u"aient ait als auf aujourd aura"), language); }
}
