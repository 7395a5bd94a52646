#include "documents/ImportAncien.h"
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/ImportTexte.h"

namespace Documents {

ResultatLecture ImporterAncienDepuisOctets(const QByteArray& octets, const QString& chemin,
                                           const OptionsLecture& options)
{
    if (!CommenceParLaMagie(octets))
        return ImporterTexteDepuisOctets(octets, chemin);
    const ResultatAnalyse a = AnalyserAncienDocument(octets);
    if (!a.ok()) {
        ResultatLecture res;
        res.statut = Statut::Endommage;
        res.message = MessageEndommage(chemin);
        res.explication = QStringLiteral("Détail : %1.").arg(a.detail);
        return res;
    }
    // An earlier document holds no picture: the grid's picture path and name
    // come out empty, and with them the picture.
    ResultatLecture res = ChargerDocument(a.document, chemin, options);
    Services::BoutonFermeturePresse = false;
    return res;
}

} // namespace Documents

namespace Services {
Documents::ResultatLecture ImporterAncienFichier(const QString& chemin)
{
    const Documents::ContenuFichier f = Documents::LireFichier(chemin);
    if (f.statut != Documents::Statut::Charge) {
        Documents::ResultatLecture res;
        res.statut = f.statut;
        res.message = f.message;
        return res;
    }
    return Documents::ImporterAncienDepuisOctets(f.octets, chemin);
}
}
