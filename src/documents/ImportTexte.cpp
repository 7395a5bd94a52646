#include "documents/ImportTexte.h"
#include "app/Services.h"
#include "entry/EntreeLogique.h"
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "platform/DevinetteTexte.h"

namespace Documents {

QString TexteDepuisOctets(const QByteArray& octets)
{
    QString texte = Encodings::texteDesOctets(octets);
    texte.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return Services::TexteCompose(texte);
}

ResultatLecture LireTexteDepuisOctets(const QByteArray& octets)
{
    ResultatLecture res;
    if (octets.size() > kTailleMaxFichier) {
        res.statut = Statut::TropVolumineux;
        res.message = QStringLiteral("Le fichier est trop volumineux pour être ouvert (%1 Mo au plus).")
                          .arg(kTailleMaxFichier / (1024 * 1024));
        return res;
    }
    // The file's size bounds what its text may cost; the text is then
    // measured as the field will hold it (its TABs as the separator).
    QString texte = TexteDepuisOctets(octets);
    // What the text field could not hold is refused before anything changes.
    if (const QString refus = EntreeLogique::refusTexte(texte, QStringLiteral("ouvert")); !refus.isEmpty()) {
        res.statut = Statut::TropVolumineux;
        res.message = refus;
        return res;
    }
    res.statut = Statut::Charge;
    res.fenetre = Fenetre::Entree;
    res.texteBrut = true;
    res.activerConstruction = Services::NombreCaracteres(texte) > 18;
    res.texteChamp = std::move(texte);
    res.texteChamp.replace(QLatin1Char('\t'), QString::fromUtf16(Services::kSeparateurDefinition));
    res.dirty = false;
    return res;
}

ResultatLecture ImporterTexteLu(const ResultatLecture& lu, const QString& chemin)
{
    if (!lu.charge())
        return lu;
    EnregistrerCheminOuvert(chemin);
    Services::ListeMots().deleteAllRows();
    Services::Dirty = false;
    return lu;
}

ResultatLecture ImporterTexteDepuisOctets(const QByteArray& octets, const QString& chemin)
{
    return ImporterTexteLu(LireTexteDepuisOctets(octets), chemin);
}

} // namespace Documents
