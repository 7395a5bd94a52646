/*
 * Decides whether a save may go on when some characters of the document would be written as "?":
 * the captured state yields those characters, repeats are merged, and the user is asked only if
 * some remain.
 */
#include "documents/ui/CaracteresPerdus.h"
#include "app/Textes.h"
#include "documents/CodecDocument.h"
#include "documents/ui/EnregistrementDocument.h"
#include "platform/ui/Dialogs.h"

namespace Documents {

QString CaracteresAMontrer(const QString& caracteres)
{
    QString montres;
    QList<uint> vus;
    // Going by code points keeps an emoji, which takes two QChars, whole.
    for (char32_t c : caracteres.toUcs4()) {
        // The folded form serves only for comparison; the first spelling met is the one shown, so
        // "Жжж" gives "Ж".
        const char32_t cle = QChar::toCaseFolded(c);
        if (vus.contains(cle))
            continue;
        vus.append(cle);
        montres.append(QStringView(QChar::fromUcs4(c)));
    }
    return montres;
}

QString QuestionCaracteresPerdus(const QString& caracteres)
{
    // The first forty are enough to tell which words they come from.
    constexpr int kMontres = 40;
    const QList<uint> codes = CaracteresAMontrer(caracteres).toUcs4();
    QStringList liste;
    for (qsizetype i = 0; i < codes.size() && i < kMontres; ++i) {
        const char32_t c = codes[i];
        liste << QString::fromUcs4(&c, 1);
    }
    QString montres = liste.join(QLatin1Char(' '));
    if (codes.size() > kMontres)
        montres += QStringLiteral(" \u2026");
    // Counted after merging: "Жж" is one character and takes the singular.
    const QString debut = codes.size() == 1
                              ? QStringLiteral("Le document ne peut pas garder ce caractère, qui sera enregistré "
                                               "comme « ? » : %1")
                              : QStringLiteral("Le document ne peut pas garder ces caractères, qui seront "
                                               "enregistrés comme « ? » : %1");
    return debut.arg(montres) + QStringLiteral("\n\nEnregistrer quand même ?");
}

bool accepterCaracteresPerdus(const QString& typeFichier, QWidget* parent)
{
    const QString perdus = CaracteresSansEquivalent(CapturerEtat(typeFichier, pageEntreeCourante()));
    if (perdus.isEmpty())
        return true;
    // Index 0 is the first button, "Enregistrer"; any other answer stops the save.
    return Dialogs::question(QuestionCaracteresPerdus(perdus), {Services::TxtEnregistrer(), Services::TxtAnnuler()},
                             parent) == 0;
}

} // namespace Documents
