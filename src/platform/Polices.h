#pragma once
#include <QString>
#include <QStringList>

// Installed font families as people know them. Qt names a family that more
// than one foundry supplies with the foundry in brackets ("Nimbus Sans [urw]",
// "Nimbus Sans [UKWN]"); the font pop-ups list each family once, by its plain
// name, in French alphabetical order, and a name stored with a foundry tag
// (an earlier preference file or document) still finds its family.
namespace Polices {

// The family part of a font name: "Nimbus Sans [urw]" gives "Nimbus Sans";
// a name without a foundry tag is returned as it stands (spaces trimmed).
QString familleSimple(const QString& nom);

// True when both names name the same family, letter case and foundry tags aside.
bool memeFamille(const QString& a, const QString& b);

// The row of a font pop-up's list (as famillesTriees gives it) that shows
// the family of that name, letter case and foundry tags aside ("Nimbus Sans
// [urw]" finds "Nimbus Sans"); -1 when none does.
int indexFamille(const QStringList& familles, const QString& nom);

// Each family of the list once by its plain name (the first spelling met),
// sorted as a French reader expects (accents and letter case come after the
// letters themselves).
QStringList famillesTriees(const QStringList& noms);

// The installed families, as famillesTriees gives them; private families of
// the system are left out.
QStringList famillesInstallees();

} // namespace Polices
