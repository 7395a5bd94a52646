/*
 * Builds the menu bar's definition as one flat list in which an item names its menu by a string,
 * not by its position. The text functions look their text up again at each call, but build()
 * stores the results in the items, and items() runs it once. The localisation must therefore be
 * ready before the first call to items() or find(), because a later change of language does not
 * reach the stored texts.
 */
#include "app/ui/MenuFr.h"
#include "app/Localisation.h"

namespace Quelvine3 {
// The function's name is also the end of its lookup key: Nouv looks up "Quelvine3.Nouv" with
// "Nouveau" as the default. Renaming a function here therefore changes the key it asks for.
#define QUELVINE3_TEXTE(Nom, Defaut) \
    QString Nom() { return Localisation::texte(QStringLiteral("Quelvine3." #Nom), QStringLiteral(Defaut)); }
QUELVINE3_TEXTE(Fich, "Fichier")
QUELVINE3_TEXTE(Nouv, "Nouveau")
QUELVINE3_TEXTE(Enre, "Enregistrer")
QUELVINE3_TEXTE(Enresous, "Enregistrer sous...")
QUELVINE3_TEXTE(Ouvr, "Ouvrir...")
QUELVINE3_TEXTE(Form, "Format d'impression...")
QUELVINE3_TEXTE(Impr, "Imprimer...")
QUELVINE3_TEXTE(Quit, "Quitter")
QUELVINE3_TEXTE(Edit, "Edition")
QUELVINE3_TEXTE(Annu, "Annuler")
QUELVINE3_TEXTE(Coup, "Couper")
QUELVINE3_TEXTE(Copi, "Copier")
QUELVINE3_TEXTE(Effa, "Effacer")
QUELVINE3_TEXTE(Coll, "Coller")
QUELVINE3_TEXTE(Quelv, "Quelvine")
QUELVINE3_TEXTE(Motaca, "Mot à cacher...")
QUELVINE3_TEXTE(Cogri, "Copier la grille")
QUELVINE3_TEXTE(Cotex, "Copier les mots")
QUELVINE3_TEXTE(Pref, "Préférences...")
QUELVINE3_TEXTE(Aprop, "A propos de Quelvine3...")
QUELVINE3_TEXTE(Listes, "Listes")
QUELVINE3_TEXTE(Exporter, "Exporter...")
QUELVINE3_TEXTE(Jouer, "Jouer")
QUELVINE3_TEXTE(Aide, "Aide")
#undef QUELVINE3_TEXTE
}

namespace Menu_Fr {
namespace {
using K = Item::Kind;

// The fields of a row go by position: name, kind, menu, text, shortcut, autoEnable, visible. The
// last two are both bool, so the compiler does not notice them swapped.
QVector<Item> build()
{
    // These strings serve both as the name of a menu row and as the menu field of its items, which
    // keeps the two equal.
    const QString fichier = QStringLiteral("FileMenu"), edition = QStringLiteral("EditMenu"),
                  quvi = QStringLiteral("QuViMenu");
    // Separators get names of their own, so that find() can tell them apart although they share
    // the text "-".
    auto sep = [](const char* name, const QString& menu) {
        return Item{QString::fromLatin1(name), K::Separator, menu, QStringLiteral("-"), {}, false, true};
    };
    auto key = [](const char* k) { return QKeySequence(QString::fromLatin1(k)); };
    QVector<Item> v;
    v << Item{fichier, K::Menu, {}, Quelvine3::Fich(), {}, false, true};
    v << Item{QStringLiteral("FichierNouveau"), K::Plain, fichier, Quelvine3::Nouv(), key("Ctrl+N"), false, true};
    v << Item{QStringLiteral("FichierOuvrir"), K::Plain, fichier, Quelvine3::Ouvr(), key("Ctrl+O"), false, true};
    v << Item{QStringLiteral("FichierEnregistrer"), K::Plain, fichier, Quelvine3::Enre(), key("Ctrl+S"), false, true};
    v << Item{QStringLiteral("FichierEnregistrersous"), K::Plain, fichier, Quelvine3::Enresous(), {}, false, true};
    v << sep("UntitledMenu5", fichier);
    v << Item{QStringLiteral("FichierFormatdimpression"), K::Plain, fichier, Quelvine3::Form(), {}, false, true};
    v << Item{QStringLiteral("FichierImprimer"), K::Plain, fichier, Quelvine3::Impr(), key("Ctrl+P"), false, true};
    v << sep("UntitledMenu4", fichier);
    // The kinds Quit, Preferences and About set these items apart from the plain ones, whatever
    // their names or translated texts.
    v << Item{QStringLiteral("FileQuit"), K::Quit, fichier, Quelvine3::Quit(), key("Ctrl+Q"), true, true};
    v << Item{edition, K::Menu, {}, Quelvine3::Edit(), {}, false, true};
    v << Item{QStringLiteral("EditUndo"), K::Plain, edition, Quelvine3::Annu(), key("Ctrl+Z"), true, true};
    v << sep("UntitledMenu3", edition);
    v << Item{QStringLiteral("EditCut"), K::Plain, edition, Quelvine3::Coup(), key("Ctrl+X"), true, true};
    v << Item{QStringLiteral("EditCopy"), K::Plain, edition, Quelvine3::Copi(), key("Ctrl+C"), true, true};
    // The paste item keeps its French text in every language.
    v << Item{QStringLiteral("EditionColler"), K::Plain, edition, QStringLiteral("Coller"), key("Ctrl+V"), true, true};
    v << Item{QStringLiteral("EditClear"), K::Plain, edition, Quelvine3::Effa(), {}, true, true};
    v << Item{quvi, K::Menu, {}, Quelvine3::Quelv(), {}, false, true};
    v << Item{QStringLiteral("QuelvineMotAcacher"), K::Plain, quvi, Quelvine3::Motaca(), {}, false, true};
    v << sep("UntitledMenu2", quvi);
    v << Item{QStringLiteral("QuelvineCopierGrille"), K::Plain, quvi, Quelvine3::Cogri(), key("Ctrl+G"), false, true};
    v << Item{QStringLiteral("QuelvineCopierTexte"), K::Plain, quvi, Quelvine3::Cotex(), key("Ctrl+T"), false, true};
    v << sep("UntitledMenu1", quvi);
    v << Item{QStringLiteral("QuelvineJouer"), K::Plain, quvi, Quelvine3::Jouer(), {}, false, true};
    v << sep("UntitledSeparator", quvi);
    v << Item{QStringLiteral("QuelvineListes"), K::Plain, quvi, Quelvine3::Listes(), {}, false, true};
    // The row stays in the list with visible false, so find("QuelvineExporter") still returns it.
    v << Item{QStringLiteral("QuelvineExporter"), K::Plain, quvi, Quelvine3::Exporter(), {}, false, false};
    v << Item{QStringLiteral("QuelvinePreferences"), K::Preferences, quvi, Quelvine3::Pref(), {}, false, true};
    v << sep("UntitledMenu9", quvi);
    v << Item{QStringLiteral("AProposDe"), K::About, quvi, Quelvine3::Aprop(), {}, true, true};
    v << Item{QStringLiteral("MenuAide"), K::Plain, quvi, Quelvine3::Aide(), {}, true, false};
    return v;
}
} // namespace

const QVector<Item>& items()
{
    // The static keeps the vector until the program ends and it is const, so references and
    // pointers to its items stay valid.
    static const QVector<Item> v = build();
    return v;
}

// Compares the exact name, case included, in list order. An unknown name gives nullptr, which the
// caller must test before use.
const Item* find(const QString& name)
{
    for (const Item& it : items())
        if (it.name == name)
            return &it;
    return nullptr;
}
} // namespace Menu_Fr
