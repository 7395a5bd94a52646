/*
 * Supplies the help texts of the program's windows, one function per text. Each function passes
 * Localisation::texte a key made of "Aides." and its own name, the French wording as default, and
 * the caller's language unchanged. The lookup returns the resource text stored under that key, or
 * the wording compiled in here when the language has none. An empty language selects the current
 * one. Nothing is stored here, but the lookup reads shared language tables, so the same call can
 * give another text once the language or the resources change.
 */
#include "app/Aides.h"
#include "app/Localisation.h"

namespace Aides {
// The default holds four real line feeds and so shows five lines. A resource file must write each
// of them as a backslash followed by n, because the parser cuts the file at real line feeds before
// it decodes the escapes.
QString HelpTEntree01(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTEntree01"), QString::fromUtf16(u"Complétez ce champ\n- à l'aide du clavier\n- par copier/coller\n- par le menu Fichier / Ouvrir\n- par le menu Fichier / Importer"), language); }
// The u prefix makes the literal UTF-16, which keeps letters such as ù intact whatever the
// compiler's narrow character set. No length is passed, so the conversion stops at the first zero
// character.
QString HelpTEntree02(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTEntree02"), QString::fromUtf16(u"Les mots retenus dans l'ordre où ils seront utilisés dans les grilles"), language); }
// This text and those of HelpTEntree04, 05 and 11 name the fields by their position, left or
// right. Moving the fields means rewording these four defaults and their translations.
QString HelpTEntree03(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTEntree03"), QString::fromUtf16(u"Remplit le champ de droite avec les mots du champ de gauche"), language); }
// Number 16 stands between 03 and 04 without effect, since texts are found by key and not by
// position. Renumbering a function together with its key would cut it off from the translations
// stored under the old key.
QString HelpTEntree16(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTEntree16"), QString::fromUtf16(u"Extrait du texte les mots à placer : ponctuation, mots courts, majuscules, mots inutiles et doublons sont retirés"), language); }
QString HelpTEntree04(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTEntree04"), QString::fromUtf16(u"Supprime les mots sélectionnés dans le champ de droite"), language); }
QString HelpTEntree05(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTEntree05"), QString::fromUtf16(u"Remplace le contenu du champ de gauche par les mots retenus"), language); }
// Differs from HelpTEntree12 only in how the pairs are chosen: each pair is swapped here, random
// ones there. A translation has to keep that contrast.
QString HelpTEntree10(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTEntree10"), QString::fromUtf16(u"Intervertit chaque paire de mots"), language); }
QString HelpTEntree12(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTEntree12"), QString::fromUtf16(u"Intervertit aléatoirement les paires de mots"), language); }
QString HelpTEntree11(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTEntree11"), QString::fromUtf16(u"Modifie l'ordre dans lequel seront utilisées les mots du champ de droite"), language); }
QString HelpTEntree14(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTEntree14"), QString::fromUtf16(u"Sélectionne les indices pour trouver les mots"), language); }
QString HelpTEntree15(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTEntree15"), QString::fromUtf16(u"Création d'anagrammes"), language); }
// This text and the next three describe going to word entry, Quelvine, crossword and mystery word.
// Each has its own key, so one can be translated while the others still show their French default.
QString HelpTEntree06(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTEntree06"), QString::fromUtf16(u"Retour au départ (Entrée des mots)"), language); }
QString HelpTEntree07(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTEntree07"), QString::fromUtf16(u"Création d'un Quelvine"), language); }
QString HelpTEntree08(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTEntree08"), QString::fromUtf16(u"Création de Mots Croisés"), language); }
QString HelpTEntree09(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTEntree09"), QString::fromUtf16(u"Création d'un Mot Mystère"), language); }
// An explicit language is used as given, with no detour through French resources. For "de" without
// a resource file, the lookup works on an empty table, finds no key and returns "Largeur de la
// grille"; the result is French only because the default is.
QString HelpTQuVi01(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi01"), QString::fromUtf16(u"Largeur de la grille"), language); }
QString HelpTQuVi02(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi02"), QString::fromUtf16(u"Hauteur de la grille"), language); }
QString HelpTQuVi03(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi03"), QString::fromUtf16(u"Quelques statistiques"), language); }
QString HelpTQuVi04(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi04"), QString::fromUtf16(u"Crée une grille vierge"), language); }
// The parenthesis states a precondition for the user, a reserved area created beforehand, so a
// translation should not drop it.
QString HelpTQuVi05(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi05"), QString::fromUtf16(u"Place une image dans la grille (il faut auparavant avoir créé une réserve)"), language); }
QString HelpTQuVi06(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi06"), QString::fromUtf16(u"Modifie la police de la grille"), language); }
// The 10 is plain text, not read from a constant. If the number of attempts changes, this default
// and each translation must be edited too.
QString HelpTQuVi09(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi09"), QString::fromUtf16(u"Essaie au max 10 fois de générer une grille, avec un mot à cacher proposé par l'utilisateur"), language); }
QString HelpTQuVi10(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi10"), QString::fromUtf16(u"Force un mot placé à croiser au moins un autre mot"), language); }
// Same default wording as HelpTQuVi11 but under another key: a translation given for one leaves
// the other in French, and a change of wording has to be made in both.
QString HelpTQuVi19(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi19"), QString::fromUtf16(u"Favorise les placements dans les sens de lecture faciles"), language); }
// Forms a set with the next two texts: easy reading directions, no preference, difficult ones.
// They are best reworded together so that the three choices stay distinct.
QString HelpTQuVi11(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi11"), QString::fromUtf16(u"Favorise les placements dans les sens de lecture faciles"), language); }
QString HelpTQuVi12(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi12"), QString::fromUtf16(u"Pas de sens de lecture favorisé"), language); }
QString HelpTQuVi13(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi13"), QString::fromUtf16(u"Favorise les placements dans les sens de lecture difficiles"), language); }
QString HelpTQuVi14(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi14"), QString::fromUtf16(u"Montre les mots placés à l'aide de lignes. La première lettre est entourée"), language); }
QString HelpTQuVi15(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi15"), QString::fromUtf16(u"Montre les lettres du quelvine dans la grille"), language); }
// Quotes the caption "Placer". A translation should use the word that the button shows in that
// language, or the user will look for a button that is not there.
QString HelpTQuVi16(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi16"), QString::fromUtf16(u"Modifie le type de lettres de la grille. Cliquer sur Placer"), language); }
QString HelpTQuVi17(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi17"), QString::fromUtf16(u"Effectue le placement"), language); }
// Concerns the words printed below the grid, whereas HelpTQuVi06 concerns the font of the grid
// itself. The final full stop belongs to the text, as nothing here adds or strips punctuation.
QString HelpTQuVi20(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTQuVi20"), QString::fromUtf16(u"Modifie la police des mots imprimés sous la grille."), language); }
// This text and the next four tell apart the ways of revealing letters: all, none, first letters,
// crossings, or a few whole words.
QString HelpTMoCr01(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTMoCr01"), QString::fromUtf16(u"Montre toutes les lettres de la grille"), language); }
QString HelpTMoCr02(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTMoCr02"), QString::fromUtf16(u"Montre la grille sans aucune lettre"), language); }
QString HelpTMoCr03(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTMoCr03"), QString::fromUtf16(u"Seule la première lettre de chaque mot est visible"), language); }
QString HelpTMoCr04(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTMoCr04"), QString::fromUtf16(u"Seules les lettres à l'intersection de deux mots sont visibles"), language); }
// The limit of 5 is written into the sentence and is not taken from Services, so it has to follow
// by hand any change of the real limit.
QString HelpTMoCr05(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTMoCr05"), QString::fromUtf16(u"Montre jusqu'à 5 mots entiers. Cliquer sur leur numéro"), language); }
QString HelpTMoCr06(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTMoCr06"), QString::fromUtf16(u"Ajoute une ombre à la grille"), language); }
// The order of the clicks is part of the instruction, as the letters are to be picked in the order
// of the hidden word; keep it when translating.
QString HelpTMoCr07(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTMoCr07"), QString::fromUtf16(u"Cache un mot dans la grille. Cliquer dans l'ordre sur les lettres choisies"), language); }
QString HelpTMoCr08(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTMoCr08"), QString::fromUtf16(u"Masque les numéros. Les mots sous la grille sont mélangés."), language); }
QString HelpTMoCr09(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTMoCr09"), QString::fromUtf16(u"Modifie la couleur des cases"), language); }
QString HelpTMoCr10(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTMoCr10"), QString::fromUtf16(u"Modifie la couleur des n° horizontaux"), language); }
QString HelpTMoCr11(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTMoCr11"), QString::fromUtf16(u"Modifie la couleur des n° verticaux"), language); }
QString HelpTMoMy01(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTMoMy01"), QString::fromUtf16(u"Définit le mot vertical"), language); }
QString HelpTMoMy02(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTMoMy02"), QString::fromUtf16(u"Modifie la couleur des cases du mot vertical"), language); }
QString HelpTMoMy03(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTMoMy03"), QString::fromUtf16(u"Lettres disponibles pour croiser avec le mot vertical"), language); }
// Same default as HelpTMoCr02, kept under a separate key so that the mystery word and crossword
// texts can be worded differently.
QString HelpTMoMy04(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTMoMy04"), QString::fromUtf16(u"Montre la grille sans aucune lettre"), language); }
QString HelpTListes01(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTListes01"), QString::fromUtf16(u"Modifie la police utilisée pour les listes sous la grille"), language); }
// The remark in brackets limits this text and the next one to the size on screen, unlike
// HelpTListes01, which speaks of the font itself.
QString HelpTListes02(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTListes02"), QString::fromUtf16(u"Augmente la taille de la police (à l'écran)"), language); }
QString HelpTListes03(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTListes03"), QString::fromUtf16(u"Diminue la taille de la police (à l'écran)"), language); }
QString HelpTPrefs01(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTPrefs01"), QString::fromUtf16(u"Police utilisée dans les différentes grilles"), language); }
QString HelpTPrefs02(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTPrefs02"), QString::fromUtf16(u"Police utilisée à l'impression pour les listes de mots"), language); }
// Among the four colour texts that start here, the scope differs: normal cells and horizontal
// numbers cover both crossword and mystery word, vertical numbers the crossword alone.
QString HelpTPrefs03(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTPrefs03"), QString::fromUtf16(u"Couleurs des cases normales dans Mots croisés et Mot mystère"), language); }
QString HelpTPrefs04(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTPrefs04"), QString::fromUtf16(u"Couleur des cases du mot mystère et du quelvine dans la grille de mots croisés"), language); }
QString HelpTPrefs05(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTPrefs05"), QString::fromUtf16(u"Couleur des numéros horizontaux dans Mots croisés et Mot mystère"), language); }
QString HelpTPrefs06(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTPrefs06"), QString::fromUtf16(u"Couleur des numéros verticaux dans Mots croisés"), language); }
QString HelpTPrefs07(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTPrefs07"), QString::fromUtf16(u"Restitue les couleurs d'origine de Quelvine2"), language); }
// The slash separates the horizontal rule from the vertical one inside a single string; nothing
// here splits it. This text and the next two share the horizontal rule and differ only in the
// vertical one.
QString HelpTPrefs08(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTPrefs08"), QString::fromUtf16(u"Horizontalement: numéros croissants / Verticalement: numéros croissants"), language); }
QString HelpTPrefs09(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTPrefs09"), QString::fromUtf16(u"Horizontalement: numéros croissants / Verticalement: numéros croissants partant du dernier numéro horizontal"), language); }
QString HelpTPrefs10(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTPrefs10"), QString::fromUtf16(u"Horizontalement: numéros croissants / Verticalement: lettres dans l'ordre alphabétique"), language); }
QString HelpTPrefs11(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTPrefs11"), QString::fromUtf16(u"Affiche chaque grille générée lors d'un placement (ralentit la création)"), language); }
// Describes both states of the box: ticked, long definitions are cut to one line; unticked, they
// wrap. A translation needs both halves, and must stay on one physical line of the resource file
// whatever its length.
QString HelpTPrefs12(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTPrefs12"), QString::fromUtf16(u"Dans Quelvine, Mots croisés et Mot mystère, tronque à une ligne les définitions imprimées qui ne tiennent pas dans la place à disposition ; sans cette case, elles passent à la ligne"), language); }
// The counterpart of HelpTPrefs14: both apply the settings, but only the other one saves them.
// That difference is what the user has to learn from these two texts.
QString HelpTPrefs13(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTPrefs13"), QString::fromUtf16(u"Applique immédiatement les réglages, mais ne les sauvegarde pas."), language); }
QString HelpTPrefs14(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTPrefs14"), QString::fromUtf16(u"Applique et sauvegarde les réglages"), language); }
// "À nouveau" matters: the words are already shuffled, and only the selected ones are mixed again.
QString HelpTAnagram01(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTAnagram01"), QString::fromUtf16(u"Mélange à nouveau les lettres des mots sélectionnés"), language); }
QString HelpTAide1(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTAide1"), QString::fromUtf16(u""), language); }
QString HelpTAide2(const QString& language) { return Localisation::texte(QStringLiteral("Aides.HelpTAide2"), QString::fromUtf16(u""), language); }
}
