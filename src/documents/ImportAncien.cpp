/*
 * Loads documents of the earlier format into the shared state. The file is read whole, then its
 * first bytes, not its extension, decide between the binary parser and the text import.
 */
#include "documents/ImportAncien.h"
#include "app/Services.h"
#include "documents/CodecDocument.h"
#include "documents/ImportTexte.h"

namespace Documents {

ResultatLecture ChargerAncienneAnalyse(const ResultatAnalyse& a, const QString& chemin, const OptionsLecture& options)
{
    // An earlier document holds no picture: the grid's picture path and name
    // come out empty, and with them the picture.
    ResultatLecture res = ChargerAnalyse(a, chemin, options);
    // A load that failed leaves the flag as it was.
    if (res.charge())
        Services::BoutonFermeturePresse = false;
    return res;
}

ResultatLecture ImporterAncienDepuisOctets(const QByteArray& octets, const QString& chemin,
                                           const OptionsLecture& options)
{
    // The text import takes no options, so those of the caller act on the binary branch alone.
    if (!CommenceParLaMagie(octets))
        return ImporterTexteDepuisOctets(octets, chemin);
    return ChargerAncienneAnalyse(AnalyserAncienDocument(octets), chemin, options);
}

} // namespace Documents

namespace Services {
Documents::ResultatLecture ImporterAncienFichier(const QString& chemin)
{
    const Documents::ContenuFichier f = Documents::LireFichier(chemin);
    // A failed read passes its status and message on, and nothing is parsed.
    if (f.statut != Documents::Statut::Charge) {
        Documents::ResultatLecture res;
        res.statut = f.statut;
        res.message = f.message;
        return res;
    }
    return Documents::ImporterAncienDepuisOctets(f.octets, chemin);
}
}
