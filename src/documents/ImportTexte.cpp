#include "documents/ImportTexte.h"
#include <QStringDecoder>
#include <algorithm>
#include "app/Services.h"
#include "entry/EntreeLogique.h"
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "platform/Encodings.h"
#include "platform/ModeleLangues.h"

namespace Documents {
namespace {
// The bytes without the zero bytes that end them: the end marker some
// programs write after the text.
QByteArray sansZerosFinaux(const QByteArray& octets)
{
    qsizetype n = octets.size();
    while (n > 0 && octets[n - 1] == '\0')
        --n;
    return octets.left(n);
}

// UTF-16 bytes without the zero bytes that end them, to the end of their
// last 16-bit unit that holds a byte other than zero: the characters, without
// an end marker of zero bytes or of U+0000.
QByteArray sansZerosFinaux16(const QByteArray& octets)
{
    const qsizetype n = sansZerosFinaux(octets).size();
    return octets.left(std::min(n + n % 2, octets.size()));
}

// Whether a character is a letter of another script than Latin.
bool horsLatin(QChar c)
{
    return c.unicode() >= 0x0250 && c.isLetter() && c.script() != QChar::Script_Latin &&
           c.script() != QChar::Script_Common && c.script() != QChar::Script_Inherited;
}

bool latine(QChar c) { return c.isLetter() && c.script() == QChar::Script_Latin; }

// Whether the text holds a letter of another script than Latin.
bool lettresHorsLatin(const QString& texte)
{
    return std::any_of(texte.cbegin(), texte.cend(), horsLatin);
}

// Whether a character belongs to another script than Latin, letter or sign
// (the Armenian ՜ as much as Չ), or is a control character of 0x80 to 0x9F.
bool dAutreEcriture(QChar c)
{
    if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
        return true;
    return c.unicode() >= 0x0250 && c.script() != QChar::Script_Latin && c.script() != QChar::Script_Common &&
           c.script() != QChar::Script_Inherited && c.script() != QChar::Script_Unknown;
}

// Whether a character of another script stands inside a word of Latin
// letters, beside one of them ("lՉge", "l՜s"): what 8-bit text that happens
// to be valid UTF-8 reads as, never a word of that script.
bool lettreHorsLatinDansUnMotLatin(const QString& texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (dAutreEcriture(texte[i]) &&
            ((i > 0 && latine(texte[i - 1])) || (i + 1 < texte.size() && latine(texte[i + 1]))))
            return true;
    }
    return false;
}

// The first bytes of a text, to the end of the line that holds the byte at
// taille (a few thousand bytes further at most).
QByteArray debutALaLigne(const QByteArray& octets, qsizetype taille)
{
    if (octets.size() <= taille)
        return octets;
    const qsizetype ligne =
        QByteArrayView(octets).sliced(taille, std::min<qsizetype>(4096, octets.size() - taille)).indexOf('\n');
    return octets.left(ligne < 0 ? taille : taille + ligne + 1);
}
constexpr qsizetype kDebutPese = 64 * 1024;
} // namespace

QString TexteDepuisOctets(const QByteArray& octets)
{
    QString texte;
    QByteArray utf16;
    bool enUtf16 = true;
    QStringDecoder::Encoding ordre = QStringDecoder::Utf16LE;
    if (octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF")) {
        ordre = octets.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE;
        utf16 = sansZerosFinaux16(octets.mid(2));
    } else if (const Encodings::Utf16ByteOrder o = Encodings::likelyUtf16(octets);
               o != Encodings::Utf16ByteOrder::None) {
        ordre = o == Encodings::Utf16ByteOrder::LittleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE;
        utf16 = sansZerosFinaux16(octets);
    } else {
        enUtf16 = false;
    }
    if (enUtf16) {
        QStringDecoder d(ordre, QStringDecoder::Flag::Stateless);
        texte = d(utf16);
    } else {
        const QByteArray corps = sansZerosFinaux(octets.startsWith("\xEF\xBB\xBF") ? octets.mid(3) : octets);
        QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        texte = d(corps);
        if (d.hasError() || lettreHorsLatinDansUnMotLatin(texte)) {
            // Valid UTF-8 is UTF-8, in any script, but where a letter of
            // another script stands inside a word of Latin letters: 8-bit
            // text may be valid UTF-8, as Mac OS Roman's ’ before â or è
            // ("l’âge") makes a two-byte sequence (Armenian "Չ"). The 8-bit
            // reading wins then when it reads as text in Latin letters.
            const Encodings::EightBitEncoding e = Encodings::likelyEightBitEncoding(corps);
            const QString huitBits = Encodings::fromEightBit(corps, e);
            if (d.hasError() || (Encodings::frenchLikelihood(corps, e) > 0 && !lettresHorsLatin(huitBits)))
                texte = huitBits;
        } else if (texte.size() < corps.size() && !lettresHorsLatin(texte)) {
            // Valid UTF-8 in Latin letters none of whose words the list of
            // words knows, where every word of the 8-bit reading is known:
            // Windows-1252 « Å’ER » makes UTF-8 « ŒER ». The first few words
            // tell, and the 8-bit reading is weighed on the first lines only
            // (64 KiB), so that a long UTF-8 file costs no second reading. A
            // text shorter than its bytes holds a character above 0x7F; one
            // in ASCII alone is not looked at.
            constexpr long kMotsLus = 64;
            const Encodings::MotsDuTexte u = Encodings::compterMotsDuTexte(texte, kMotsLus);
            if (u.connus == 0 && u.inconnus > 0) {
                const QByteArray debut = debutALaLigne(corps, kDebutPese);
                const Encodings::EightBitEncoding e = Encodings::likelyEightBitEncoding(debut);
                const QString huitBits = Encodings::fromEightBit(debut, e);
                const Encodings::MotsDuTexte h = Encodings::compterMotsDuTexte(huitBits, kMotsLus);
                if (h.inconnus == 0 && h.connus > 0 && h.caracteresConnus > u.caracteresInconnus &&
                    !lettresHorsLatin(huitBits))
                    texte = debut.size() == corps.size() ? huitBits : Encodings::fromEightBit(corps, e);
            }
        }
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
    // What the text field could not hold is refused before anything changes.
    if (const QString refus = EntreeLogique::refusTexte(texte, QStringLiteral("ouvert")); !refus.isEmpty()) {
        res.statut = Statut::TropVolumineux;
        res.message = refus;
        return res;
    }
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
