#include "documents/ImportTexte.h"
#include <QStringDecoder>
#include "app/Services.h"
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "platform/Encodings.h"

namespace Documents {

QString TexteDepuisOctets(const QByteArray& octets)
{
    QString texte;
    QByteArray utf16;
    bool enUtf16 = true;
    QStringDecoder::Encoding ordre = QStringDecoder::Utf16LE;
    if (octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF")) {
        ordre = octets.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE;
        utf16 = octets.mid(2);
    } else if (const Encodings::Utf16ByteOrder o = Encodings::likelyUtf16(octets);
               o != Encodings::Utf16ByteOrder::None) {
        ordre = o == Encodings::Utf16ByteOrder::LittleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE;
        utf16 = octets;
    } else {
        enUtf16 = false;
    }
    if (enUtf16) {
        QStringDecoder d(ordre, QStringDecoder::Flag::Stateless);
        texte = d(utf16);
    } else {
        const QByteArray corps = octets.startsWith("\xEF\xBB\xBF") ? octets.mid(3) : octets;
        QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        texte = d(corps);
        if (d.hasError())
            texte = Encodings::fromEightBit(corps, Encodings::likelyEightBitEncoding(corps));
    }
    texte.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return Services::TexteCompose(texte);
}

ResultatLecture ImporterTexteDepuisOctets(const QByteArray& octets, const QString& chemin)
{
    ResultatLecture res;
    if (octets.size() > kTailleMaxFichier) {
        res.statut = Statut::TropVolumineux;
        res.message = QStringLiteral("Le fichier est trop volumineux pour être ouvert (%1 Mo au plus).")
                          .arg(kTailleMaxFichier / (1024 * 1024));
        return res;
    }
    const QString texte = TexteDepuisOctets(octets);
    EnregistrerCheminOuvert(chemin);
    Services::ListeMots().deleteAllRows();
    Services::Dirty = false;

    res.statut = Statut::Charge;
    res.fenetre = Fenetre::Entree;
    res.texteBrut = true;
    res.activerConstruction = Services::NombreCaracteres(texte) > 18;
    res.texteChamp = texte;
    res.texteChamp.replace(QLatin1Char('\t'), QString::fromUtf16(Services::kSeparateurDefinition));
    res.dirty = false;
    return res;
}

} // namespace Documents
