/*
 * Carries the rules behind the preferences dialog without any widget: it turns a mode key or a
 * title into a window kind, copies the staged fonts and colours into the live ones, and decides
 * whether that copy alters the open document. The state lies in the Services variables, so the
 * functions here keep nothing between calls. To detect a change, a caller takes valeursVives()
 * before rendreVives() and again after it, then hands both to changeDocument().
 */
#include "preferences/PreferencesDialogue.h"
#include "app/Services.h"
#include "app/Textes.h"
#include "platform/Polices.h"

namespace Preferences {

bool memeNom(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

Cible cibleDe(const QString& cleMode)
{
    // The first match ends the search, so if two window names had the same text, the earlier one
    // tested would win.
    if (memeNom(cleMode, Services::NomFenetre1()))
        return Cible::Quelvine;
    if (memeNom(cleMode, Services::NomFenetre2()))
        return Cible::MotsCroises;
    if (memeNom(cleMode, Services::NomFenetre3()))
        return Cible::MotMystere;
    if (memeNom(cleMode, Services::NomFenetre11()))
        return Cible::Listes;
    return Cible::Aucune;
}

Cible ciblePuzzleDuTitre(const QString& titre)
{
    const Cible c = cibleDe(titre);
    // The lists window is no puzzle window: its title matches in cibleDe() but is turned into
    // Aucune here.
    return c == Cible::Listes ? Cible::Aucune : c;
}

QString cleDe(Cible cible)
{
    switch (cible) {
    case Cible::Quelvine:
        return Services::NomFenetre1();
    case Cible::MotsCroises:
        return Services::NomFenetre2();
    case Cible::MotMystere:
        return Services::NomFenetre3();
    case Cible::Listes:
        return Services::NomFenetre11();
    case Cible::Aucune:
        break;
    }
    return QString();
}

// The staged values stay as they are, so a second call changes nothing; the old live values are
// lost unless valeursVives() was called first.
void rendreVives()
{
    Services::CouleurCases = Services::CoulCasesPrefs;
    Services::CouleurMotMyst = Services::CoulMoMyPrefs;
    Services::CouleurNumHoriz = Services::CoulNumHPrefs;
    Services::CouleurNumVert = Services::CoulNumVPrefs;
    Services::PoliceGrille = Services::PoliceGrillePrefs;
    Services::PoliceTexte = Services::PoliceTextePrefs;
}

ValeursVives valeursVives()
{
    // Positional: the order must follow the fields of ValeursVives, since two swapped colours or
    // fonts would still compile.
    return {Services::CouleurCases, Services::CouleurMotMyst, Services::CouleurNumHoriz,
            Services::CouleurNumVert, Services::PoliceGrille, Services::PoliceTexte};
}

bool changeDocument(const QString& typeFichier, const ValeursVives& avant, const ValeursVives& apres)
{
    auto est = [&typeFichier](const char* type) { return memeNom(typeFichier, QLatin1String(type)); };
    const bool quelvine = est("Type2");
    const bool motCroise = est("Type3");
    const bool motMystere = est("Type4");
    // Leaves before any comparison for Type1 or an unknown kind, so even a font change gives
    // false.
    if (!quelvine && !motCroise && !motMystere)
        return false;
    // A font name is written as it is spelt.
    if (avant.policeGrille != apres.policeGrille || avant.policeTexte != apres.policeTexte)
        return true;
    // Colours are written as their red, green and blue components alone.
    auto differe = [](const QColor& a, const QColor& b) {
        // Opacity is left out: (255, 236, 141) at two different alphas counts as the same colour.
        return a.red() != b.red() || a.green() != b.green() || a.blue() != b.blue();
    };
    if ((motCroise || motMystere) && differe(avant.cases, apres.cases))
        return true;
    if (motCroise && (differe(avant.numHoriz, apres.numHoriz) || differe(avant.numVert, apres.numVert)))
        return true;
    // A Type2 document whose fonts are equal falls through to here and gives false, whatever
    // colours changed.
    return motMystere && differe(avant.motMyst, apres.motMyst);
}

void couleursOriginales()
{
    Services::CoulCasesPrefs = Services::kCouleurCasesDefaut;
    Services::CoulNumHPrefs = Services::kCouleurNumHorizDefaut;
    Services::CoulNumVPrefs = Services::kCouleurNumVertDefaut;
    Services::CoulMoMyPrefs = Services::kCouleurMotMystDefaut;
}

void parcourirPolices(const QStringList& polices, const QString& policeGrille, const QString& policeListe,
                      const std::function<void(int)>& choisirGrille, const std::function<void(int)>& choisirListe)
{
    for (int i = 0; i < polices.size(); ++i) {
        if (choisirGrille && Polices::memeFamille(polices[i], policeGrille))
            choisirGrille(i);
        if (choisirListe && Polices::memeFamille(polices[i], policeListe))
            choisirListe(i);
    }
}

QString inviteCouleurCases() { return Services::TexteCouleurCases(); }
QString inviteCouleurMotMyst() { return QString::fromUtf16(u"Couleur du mot mystère"); }
QString inviteCouleurNumHoriz() { return Services::TexteCouleurNumH(); }
QString inviteCouleurNumVert() { return Services::TexteCouleurNumV(); }

}  // namespace Preferences
