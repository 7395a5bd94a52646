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
}

QString paireTestee(const QString& nom)
{
    const QList<uint> points = nom.toUcs4();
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
    // The document reader fills this in.
    Q_UNUSED(chemin);
}

void importerDocument(const QString& chemin)
{
    // The importer of earlier documents and plain text fills this in.
    Q_UNUSED(chemin);
}

void transmettre(Destination destination, const QString& chemin)
{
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
