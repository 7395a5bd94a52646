/*
 * Turns the shared grid state into a text listing and writes it as UTF-8 to the path the dialog
 * callback returns. The text is built from the Services globals at the moment of writing, so the
 * title has to be settled before that; a title taken from the file name stays in the shared state
 * once the export succeeds.
 */
#include "documents/ExportQuelvine.h"
#include <QFileInfo>
#include "app/Services.h"
#include "app/Textes.h"
#include "documents/TypesFichiers.h"
#include "platform/ecriture/FichierAtomique.h"

namespace Documents {

QString LibelleDirection(int dx, int dy)
{
    // Only the signs count, not the lengths: a word from (3,5) to (6,8) gives dx 3 and dy 3, hence
    // "SE".
    if (dx > 0)
        return dy > 0 ? QStringLiteral("SE") : dy < 0 ? QStringLiteral("NE") : QStringLiteral("E");
    if (dx < 0)
        return dy > 0 ? QStringLiteral("SO") : dy < 0 ? QStringLiteral("NO") : QStringLiteral("O");
    return dy > 0 ? QStringLiteral("S") : dy < 0 ? QStringLiteral("N") : QString();
}

QString TexteExportQuelvine()
{
    using namespace Services;
    // The clamp bounds the loop, and the count line prints the same n, so it matches the word
    // lines that follow.
    const int n = qBound(0, NbMotsRetenus, kMaxMotsRetenus);
    QString t;
    t += TitreQuvi.toUpper() + QLatin1Char('\n');
    t += QString::number(n) + QLatin1Char('\n');
    for (int i = 1; i <= n; ++i) {
        const int x = CoordMot(i, 0), y = CoordMot(i, 1);
        t += MotRetenu(i).toUpper() + QLatin1Char('(') + QString::number(x) + QLatin1Char(',') + QString::number(y) +
             QLatin1Char(',') + LibelleDirection(CoordMot(i, 2) - x, CoordMot(i, 3) - y) + QLatin1String(")\n");
    }
    t += Quelvine.toUpper() + QLatin1Char('\n');
    return t;
}

QString ExtensionExport() { return QLatin1Char('.') + FileTypes::TexteExport().extensions.value(0); }

QString NomProposeExport()
{
    return (Services::NomFichierOuvert.isEmpty() ? Services::NomFichierDefaut() : Services::NomFichierOuvert) +
           ExtensionExport();
}

ResultatEcriture ExporterQuelvineVers(const QString& chemin)
{
    ResultatEcriture res;
    const QFileInfo info(chemin);
    const QString titre = Services::TitreQuvi;
    if (Services::TitreQuvi.isEmpty()) {
        const QString nom = info.fileName();
        // The last four characters go whatever they are: "grille.txt" gives "grille", and a name
        // of four characters or fewer leaves the title empty.
        Services::TitreQuvi = nom.size() > 4 ? nom.left(nom.size() - 4) : QString();
    }
    const platform::ResultatEcritureFichier e = platform::ecrireFichierAtomique(chemin, TexteExportQuelvine().toUtf8());
    // The whole text reached the file of the folder that the write walked
    // to: it is exported, also where that folder was moved away from the
    // path afterwards.
    if (!e.ok() && !e.contenuEcrit) {
        // Nothing was exported: the grid keeps the title it had.
        Services::TitreQuvi = titre;
        res.message = MessageEchecEcriture(e, info.fileName(), ObjetEcrit::Fichier);
        return res;
    }
    res.ecrit = true;
    return res;
}

} // namespace Documents

namespace Services {
Documents::ResultatEcriture ExportQuelvine(const Documents::ChoisirFichier& choisir)
{
    const QString chemin = choisir(Documents::NomProposeExport(), FileTypes::TexteExport().nom);
    // Returning here, before the writer runs, leaves an empty title empty.
    if (chemin.isEmpty())
        return {};
    return Documents::ExporterQuelvineVers(chemin);
}
}
