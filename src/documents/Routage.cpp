/*
 * Chooses, from a file name alone, which of two installed routines opens the file, then hands it
 * over. The two rules differ on names with neither pair: "notes.txt" gives "tx", which one sends
 * to the importer and the other to the reader. The routines must be installed before the first
 * hand-over, or the file is dropped silently.
 */
#include "documents/Routage.h"
#include <QList>
#include <algorithm>

namespace Documents {

namespace {
Observateur& observateur()
{
    static Observateur o;
    return o;
}
PointEntree& lecteur()
{
    static PointEntree p;
    return p;
}
PointEntree& importateur()
{
    static PointEntree p;
    return p;
}
}

QString paireTestee(const QString& nom)
{
    const QList<uint> points = nom.toUcs4();
    // "Liste.Kz1" has 9 characters, so the pair starts at index 6 and takes 2: "Kz". The two
    // clamps keep names shorter than three characters within the list.
    const qsizetype debut = std::max<qsizetype>(0, points.size() - 3);
    const qsizetype longueur = std::min<qsizetype>(2, points.size() - debut);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData() + debut), longueur);
}

Destination destinationOuverture(const QString& nomAffiche)
{
    return paireTestee(nomAffiche).compare(QLatin1String("Kz"), Qt::CaseInsensitive) == 0 ? Destination::Lecteur
                                                                                          : Destination::Importateur;
}

Destination destinationBureau(const QString& nomFichier)
{
    return paireTestee(nomFichier).compare(QLatin1String("Kv"), Qt::CaseInsensitive) == 0 ? Destination::Importateur
                                                                                          : Destination::Lecteur;
}

void ouvrirDocument(const QString& chemin)
{
    if (lecteur())
        lecteur()(chemin);
}

void importerDocument(const QString& chemin)
{
    if (importateur())
        importateur()(chemin);
}

void definirPointsEntree(PointEntree l, PointEntree i)
{
    lecteur() = std::move(l);
    importateur() = std::move(i);
}

void transmettre(Destination destination, const QString& chemin)
{
    // The observer replaces the entry points rather than adding to them: nothing is opened while
    // it is set.
    if (observateur()) {
        observateur()(destination, chemin);
        return;
    }
    if (destination == Destination::Lecteur)
        ouvrirDocument(chemin);
    else
        importerDocument(chemin);
}

void setObservateur(Observateur o)
{
    observateur() = std::move(o);
}

} // namespace Documents
