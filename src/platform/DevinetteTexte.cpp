// The guess of a plain text's encoding, bytes in and text out: UTF-16 with or
// without its byte-order mark, UTF-8, or the 8-bit reading that the weighing
// of Encodings.cpp and the language model of ModeleLangues.cpp choose.
#include "platform/DevinetteTexte.h"
#include <QStringDecoder>
#include <algorithm>
#include "platform/Encodings.h"
#include "platform/ModeleLangues.h"

namespace Encodings {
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
// (the Armenian ՜ as much as Չ), is a code point that Unicode leaves
// unassigned (Mac OS Roman « d’òste » makes U+0558 of UTF-8), or is a
// control character of 0x80 to 0x9F.
bool dAutreEcriture(QChar c)
{
    if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
        return true;
    if (c.unicode() >= 0x0250 && !c.isSurrogate() && c.category() == QChar::Other_NotAssigned)
        return true;
    return c.unicode() >= 0x0250 && c.script() != QChar::Script_Latin && c.script() != QChar::Script_Common &&
           c.script() != QChar::Script_Inherited && c.script() != QChar::Script_Unknown;
}

// The first words of a text that tell whether it is real text.
constexpr long kMotsLus = 64;

// Whether a character belongs to a word: a letter or an apostrophe.
bool dansUnMot(QChar c) { return c.isLetter() || c == u'\'' || c == u'\u2019'; }

// Whether the word that holds the letter at i, looked through from i in the
// direction sens (-1 or 1) to its end, is of ASCII letters alone.
bool motAscii(const QString& texte, qsizetype i, int sens)
{
    for (; i >= 0 && i < texte.size() && texte[i].isLetter(); i += sens)
        if (texte[i].unicode() > 0x7F)
            return false;
    return true;
}

// Whether the 8-bit reading of the first words of a text is real text word
// for word: each of its first words that holds a character above 0x7F is
// known to both lists of words (one list alone says known for one made-up
// word in 800, « wyjåšciu »), no sign above 0x7F stands between two letters
// (« Má»šI ») but a dash glued to a word of ASCII letters (« non—è »,
// « MODUS–ändert », not « –æg–æ » of Cyrillic with Latin g read as Mac OS
// Roman), and no letter above 0x7F breaks the letter case of the two
// around it (« IÅžLENIYOR », which a catalogue's list of words may hold as
// it was once misread). What valid UTF-8 that holds a letter of several
// bytes must show to be read as 8-bit text.
bool texteMotAMot(const QString& huitBits, long motsLus, long* motsDUneLettre = nullptr)
{
    const Encodings::MotsDuTexte h = Encodings::compterMotsDuTexte(huitBits, motsLus);
    // The lists hold words of two letters at least; à, è and é are words of
    // their own (« non—è possibile », « È—stato »), any other letter above
    // 0x7F alone is not. Only between ASCII characters or dashes: UTF-8
    // « È » read as Mac OS Roman is « √à ».
    const auto bord = [&](qsizetype j) {
        return j < 0 || j >= huitBits.size() || huitBits[j].unicode() <= 0x7F || huitBits[j] == u'\u2013' ||
               huitBits[j] == u'\u2014';
    };
    long seules = 0;
    for (qsizetype i = 0; i < huitBits.size(); ++i) {
        const QChar c = huitBits[i];
        if (c.unicode() <= 0x7F || !c.isLetter() || (i > 0 && dansUnMot(huitBits[i - 1])) ||
            (i + 1 < huitBits.size() && dansUnMot(huitBits[i + 1])))
            continue;
        if (!QStringView(u"àèéÀÈÉ").contains(c))
            return false;
        seules += bord(i - 1) && bord(i + 1);
    }
    if ((h.connus == 0 && seules == 0) || h.inconnus > 0 || h.verifies < h.connus)
        return false;
    if (motsDUneLettre != nullptr)
        *motsDUneLettre = seules;
    for (qsizetype i = 1; i + 1 < huitBits.size(); ++i) {
        const QChar c = huitBits[i];
        if (c.unicode() <= 0x7F || !huitBits[i - 1].isLetter() || !huitBits[i + 1].isLetter())
            continue;
        if (c == u'\u2013' || c == u'\u2014') {
            if (!motAscii(huitBits, i - 1, -1) && !motAscii(huitBits, i + 1, 1))
                return false;
            continue;
        }
        if (!c.isLetter() && c != u'\u2019')
            return false;
        if ((c.isLower() && huitBits[i - 1].isUpper() && huitBits[i + 1].isUpper()) ||
            (c.isUpper() && huitBits[i - 1].isLower() && huitBits[i + 1].isLower()))
            return false;
    }
    return true;
}

// Whether valid UTF-8 holds a letter of several bytes.
bool lettreMultiOctet(const QString& texte)
{
    return std::any_of(texte.cbegin(), texte.cend(), [](QChar c) { return c.unicode() > 0x7F && c.isLetter(); });
}

// Whether a character of another script stands inside a word of Latin
// letters, beside one of them ("lՉge", "l՜s"): what 8-bit text that happens
// to be valid UTF-8 reads as, never a word of that script. Only a character
// of two bytes in UTF-8 (below U+0800: Greek, Cyrillic, Armenian, Hebrew,
// Arabic), which a letter or a sign of 8-bit text before another above 0x7F
// makes; of three, far more seldom, and scripts of those write Latin letters
// glued to their words (« ジェネリックX.25 », Gujarati « પરંતુt »).
bool lettreHorsLatinDansUnMotLatin(const QString& texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i].unicode() < 0x0800 && dAutreEcriture(texte[i]) &&
            ((i > 0 && latine(texte[i - 1])) || (i + 1 < texte.size() && latine(texte[i + 1]))))
            return true;
    }
    return false;
}

// Whether a word holds as many letters of another script than Latin as Latin
// letters or more: a word of that script typed with a Latin letter
// that looks alike (« штaб », « Ελλάδa », « тo »), as a wrong keyboard layout
// or a list of names makes them. 8-bit text that happens to be valid UTF-8
// makes one such letter of two bytes where a sign or a letter above 0x7F
// stands before another (Mac OS Roman « l’âge » is « lՉge », « va—à » is
// « vaш »), among the Latin letters of its word.
bool motDUneAutreEcriture(const QString& texte)
{
    for (qsizetype i = 0; i < texte.size();) {
        if (!texte[i].isLetter()) {
            ++i;
            continue;
        }
        long autres = 0, latines = 0;
        for (; i < texte.size() && texte[i].isLetter(); ++i)
            ++(horsLatin(texte[i]) ? autres : latines);
        if (autres > 0 && autres >= latines)
            return true;
    }
    return false;
}

// Whether a sign above 0x7F other than a word processor's quotes and
// apostrophes stands glued to a letter or to another character above 0x7F,
// or a dash to a letter above 0x7F: « —Åa–∂–∞ », the Mac OS Roman reading of
// Cyrillic « сaжа », whose ∂ and ∞ no text glues to its words, and « —Ço »
// of « тo ».
bool signeColle(const QString& texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c.unicode() <= 0x7F || c.isLetter() || c.isSpace() ||
            QStringView(u"\u2018\u2019\u201A\u201C\u201D\u201E\u00AB\u00BB\u2026").contains(c))
            continue;
        // A dash may be glued to a word of ASCII letters (« must—be »).
        const bool tiret = c == u'\u2013' || c == u'\u2014';
        const auto colle = [&](qsizetype j) {
            if (j < 0 || j >= texte.size())
                return false;
            const QChar v = texte[j];
            const bool haut = v.unicode() > 0x7F && !v.isSpace();
            return tiret ? haut && v.isLetter() : haut || v.isLetter();
        };
        if (colle(i - 1) || colle(i + 1))
            return true;
    }
    return false;
}

// Whether every character of another script of valid UTF-8 is the Armenian
// letter of two bytes that Mac OS Roman's ’ (0xD5) makes with an accented
// letter after it (0x80 to 0x9F: U+0540 to U+055F), where the ’ elides a
// word of one to five ASCII letters before a word that begins with that
// letter (Catalan « d’índices », « l’ítem », Italian « dell’ìndice »,
// which UTF-8 reads « dՒndices »): no word of Armenian stands so, one
// letter inside Latin ones.
bool elisionsMac(const QString& texte)
{
    bool une = false;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (!dAutreEcriture(texte[i]))
            continue;
        if (texte[i].unicode() < 0x0540 || texte[i].unicode() > 0x055F || i + 1 >= texte.size() ||
            !latine(texte[i + 1]))
            return false;
        qsizetype debut = i;
        while (debut > 0 && i - debut < 6 && texte[debut - 1].unicode() < 0x80 && texte[debut - 1].isLetter())
            --debut;
        if (debut == i || i - debut > 5 || (debut > 0 && texte[debut - 1].isLetter()))
            return false;
        une = true;
    }
    return une;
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

QString texteDesOctets(const QByteArray& octets)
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
            // The 8-bit reading wins too where it is real text word for
            // word (Catalan « l’índex », « d’òste », whose Mac OS Roman bytes
            // make Armenian Ւ and the unassigned U+0558). Where a word is
            // of the other script but for a letter that looks like a Latin
            // one, only 8-bit text word for word may win: the likelihood of
            // the 8-bit reading is no evidence against « штaб », whose Mac
            // OS Roman reading « —à—Ça–± » is likely enough, and a sign glued
            // to a letter (« —Åa–∂–∞ ») shows that it is no text. Mac OS
            // Roman's elisions before an accented letter wins as well, in
            // any language (elisionsMac).
            const Encodings::EightBitEncoding e = Encodings::likelyEightBitEncoding(corps);
            const QString huitBits = Encodings::fromEightBit(corps, e);
            const auto lisible = [&] {
                const bool autreEcriture = motDUneAutreEcriture(texte);
                if (!autreEcriture && Encodings::frenchLikelihood(corps, e) > 0)
                    return true;
                if (!autreEcriture && e == Encodings::EightBitEncoding::MacRoman && elisionsMac(texte))
                    return true;
                return texteMotAMot(huitBits, kMotsLus) && (!autreEcriture || !signeColle(huitBits));
            };
            if (d.hasError() || (lisible() && !lettresHorsLatin(huitBits)))
                texte = huitBits;
        } else if (texte.size() < corps.size()) {
            // Valid UTF-8 none of whose words the list of words knows, in
            // Latin letters, where the 8-bit reading is real text word for
            // word: Windows-1252 « Å’ER » makes UTF-8 « ŒER ». The first few
            // words tell (counted before the text is looked through for
            // other scripts), and the 8-bit reading is weighed on the first
            // lines only (64 KiB), so that a long UTF-8 file costs no second
            // reading. A text shorter than its bytes holds a character above
            // 0x7F; one in ASCII alone is not looked at.
            const Encodings::MotsDuTexte u = Encodings::compterMotsDuTexte(texte, kMotsLus);
            if (u.connus == 0 && u.inconnus > 0 && !lettresHorsLatin(texte)) {
                const QByteArray debut = debutALaLigne(corps, kDebutPese);
                const Encodings::EightBitEncoding e = Encodings::likelyEightBitEncoding(debut);
                const QString huitBits = Encodings::fromEightBit(debut, e);
                const Encodings::MotsDuTexte h = Encodings::compterMotsDuTexte(huitBits, kMotsLus);
                // The 8-bit reading must explain more of the text: more
                // characters in words that the lists know than UTF-8 leaves
                // unknown, or, where it makes no word of two letters with
                // one above 0x7F, words of one letter à, è, é (« È–stata »,
                // which UTF-8 reads « Ȗstata »).
                long seules = 0;
                const bool reel = !lettreMultiOctet(texte) ? h.inconnus == 0 && h.connus > 0
                                                           : texteMotAMot(huitBits, kMotsLus, &seules);
                if ((h.caracteresConnus > u.caracteresInconnus || (h.connus == 0 && seules > 0)) &&
                    !lettresHorsLatin(huitBits) && reel)
                    texte = debut.size() == corps.size() ? huitBits : Encodings::fromEightBit(corps, e);
            }
        }
    }
    return texte;
}

} // namespace Encodings
