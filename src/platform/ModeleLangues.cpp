// The language model of the 8-bit encoding guess, read once from the file that
// scripts/modele-langues writes (embedded as :/encodages/modele-langues.bin).
// Its layout: "QVLM", a version (u16, little-endian, 3), then the body
// compressed as qCompress compresses (its length on four bytes, big-endian,
// then zlib). The body, all numbers little-endian:
//   number of symbols S (u16), number of languages (u16), number of
//   characters C (u16);
//   C times: a character (u16, UTF-16), its symbol (u8) and its letter case
//   (u8: 0 not a letter, 1 small, 2 capital): ASCII and every character of
//   the upper halves of Windows-1252, Mac OS Roman and ISO-8859-15;
//   27 bytes: the letter case of a letter after the cases of the two
//   characters before it, (before last * 3 + last) * 3 + this one;
//   for each language: its code (8 bytes, padded with zeros), how often a
//   text is in it (1 byte), then S*S bytes: for each symbol a, for each
//   symbol b, the probability of b after a.
// Every probability is stored as -8 times its natural logarithm (255 at
// most).
// Symbol 0 is the end of a line, which also stands before the first
// character of a text and after its last.
//
// The words (:/encodages/mots-connus.bin, from the same script): "QVMC", a
// version (u16, 1), the number of bits m of a Bloom filter (u32), the number
// of probes k (u8), then the m bits (bit i is bit i % 8 of byte i / 8). A
// word, in lower case with ’ for either apostrophe, sets the bits
// (h1 + j * h2) mod m for j < k, where h1 is FNV-1a (64 bits) over its UTF-16
// code units and h2 is SplitMix64's finaliser of h1, made odd.
// The same words in a second filter (:/encodages/mots-verifies.bin), "QVMV",
// version 1, laid out as the first, whose h1 is SplitMix64's finaliser of
// (the first h1 xor 0x9E3779B97F4A7C15), and h2 made from it as above.
// The Swedish words (:/encodages/mots-suedois.bin, from
// scripts/mesure-lecture/mots_dictionnaires.py), "QVMS", version 1, laid out
// as the first, whose h1 is SplitMix64's finaliser of (the first h1 xor
// 0x5851F42D4C957F2D): the words of the Swedish list, which the two filters
// above lack with å, ä, ö (their first build lost them), and the forms of
// the Swedish dictionary; a word it knows is known to both.
#include "platform/ModeleLangues.h"
#include "platform/Encodings.h"
#include <QResource>
#include <QHash>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>
#include <vector>

namespace Encodings {
namespace {

// A triple that a language did not see.
constexpr qint16 kNonVu = INT16_MIN;

struct Modele {
    int symboles = 0, langues = 0;
    std::array<std::uint8_t, 0x10000> symbole{};   // of a UTF-16 code unit; 0 where the model has none
    std::array<std::uint8_t, 0x10000> casse{};
    std::array<std::uint8_t, 27> poidsCasse{};
    std::vector<std::uint8_t> part;                // of each language
    // The pairs' weights, pair by pair, then language by language (so that
    // the languages of one pair lie side by side): symboles * symboles * langues.
    std::vector<std::uint8_t> poids;
    // The triples of the languages that have them (avecTriples, in order):
    // for a context of two symbols, how much less likely an unseen symbol is
    // than the pairs say (inconnus: context, then language, -8 ln), and for
    // the triples that some of them saw, how much likelier or less likely
    // (vus: (a * S + b) * S + c -> the first of its values, one per language
    // in avecTriples, kNonVu where that language did not see it).
    std::vector<int> avecTriples;
    std::vector<std::uint8_t> inconnus;
    QHash<quint32, quint32> vus;
    std::vector<qint16> valeursVues;
    bool valide = false;
};

quint16 lire16(const QByteArray& b, qsizetype& i)
{
    if (i + 2 > b.size())
        return 0;
    const auto v = static_cast<quint16>(static_cast<unsigned char>(b[i]) | (static_cast<unsigned char>(b[i + 1]) << 8));
    i += 2;
    return v;
}

// An embedded table: what follows its four letters and its version (u16),
// empty when it is missing or of another kind or version. Where the resource
// is stored as it is (the tables are random bits or already compressed, so
// rcc leaves them so), the bytes are the program's own, not copied: the
// filters of words are looked up where they lie.
QByteArray lireTable(const QString& chemin, const char* lettres, quint16 version)
{
    const QResource r(chemin);
    if (!r.isValid())
        return {};
    const bool telQuel = r.compressionAlgorithm() == QResource::NoCompression;
    const QByteArray fichier = telQuel ? QByteArray::fromRawData(reinterpret_cast<const char*>(r.data()), r.size())
                                       : r.uncompressedData();
    qsizetype i = 4;
    if (!fichier.startsWith(lettres) || fichier.size() < 6 || lire16(fichier, i) != version)
        return {};
    return telQuel ? QByteArray::fromRawData(fichier.constData() + 6, fichier.size() - 6) : fichier.sliced(6);
}

Modele charger()
{
    Modele m;
    const QByteArray compresse = lireTable(QStringLiteral(":/encodages/modele-langues.bin"), "QVLM", 4);
    if (compresse.size() < 4)
        return m;
    const QByteArray b = qUncompress(compresse);
    qsizetype i = 0;
    m.symboles = lire16(b, i);
    m.langues = lire16(b, i);
    const int caracteres = lire16(b, i);
    if (m.symboles < 2 || m.symboles > 255 || m.langues < 1)
        return m;
    for (int k = 0; k < caracteres; ++k) {
        const quint16 c = lire16(b, i);
        if (i + 2 > b.size())
            return m;
        const auto s = static_cast<std::uint8_t>(b[i++]);
        const auto k2 = static_cast<std::uint8_t>(b[i++]);
        if (s >= m.symboles || k2 > 2)
            return m;
        m.symbole[c] = s;
        m.casse[c] = k2;
    }
    if (i + 27 > b.size())
        return m;
    std::memcpy(m.poidsCasse.data(), b.constData() + i, 27);
    i += 27;
    const qsizetype carre = qsizetype(m.symboles) * m.symboles;
    if (b.size() - i < m.langues * (9 + carre))
        return m;
    m.poids.resize(static_cast<size_t>(m.langues * carre));
    const auto L = static_cast<size_t>(m.langues);
    m.part.resize(static_cast<size_t>(m.langues));
    for (int l = 0; l < m.langues; ++l) {
        i += 8;   // the language's code, for the generator's reports
        m.part[l] = static_cast<std::uint8_t>(b[i++]);
        for (qsizetype k = 0; k < carre; ++k)
            m.poids[static_cast<size_t>(k) * L + static_cast<size_t>(l)] = static_cast<std::uint8_t>(b[i + k]);
        i += carre;
    }
    // Each language's triples, read one after the other, then laid out
    // together.
    std::vector<std::vector<std::uint8_t>> inconnus;
    std::vector<std::vector<std::pair<quint32, qint8>>> vus;
    for (int l = 0; l < m.langues; ++l) {
        if (i >= b.size())
            return m;
        if (b[i++] == 0)
            continue;
        if (b.size() - i < carre + 4)
            return m;
        m.avecTriples.push_back(l);
        inconnus.emplace_back(b.constData() + i, b.constData() + i + carre);
        i += carre;
        quint32 nombre = 0;
        std::memcpy(&nombre, b.constData() + i, 4);   // little-endian, as the machines we build for
        i += 4;
        if (b.size() - i < qsizetype(nombre) * 4)
            return m;
        auto& v = vus.emplace_back();
        v.reserve(nombre);
        for (quint32 k = 0; k < nombre; ++k, i += 4) {
            const auto a = static_cast<unsigned char>(b[i]), bb = static_cast<unsigned char>(b[i + 1]),
                       c = static_cast<unsigned char>(b[i + 2]);
            if (a >= m.symboles || bb >= m.symboles || c >= m.symboles)
                return m;
            v.emplace_back((quint32(a) * m.symboles + bb) * m.symboles + c, static_cast<qint8>(b[i + 3]));
        }
    }
    const size_t T = m.avecTriples.size();
    m.inconnus.resize(static_cast<size_t>(carre) * T);
    for (size_t t = 0; t < T; ++t)
        for (qsizetype k = 0; k < carre; ++k)
            m.inconnus[static_cast<size_t>(k) * T + t] = inconnus[t][static_cast<size_t>(k)];
    for (size_t t = 0; t < T; ++t) {
        for (const auto& [cle, valeur] : vus[t]) {
            auto it = m.vus.find(cle);
            if (it == m.vus.end()) {
                it = m.vus.insert(cle, static_cast<quint32>(m.valeursVues.size()));
                m.valeursVues.insert(m.valeursVues.end(), T, kNonVu);
            }
            m.valeursVues[it.value() + t] = valeur;
        }
    }
    if (i != b.size())
        return m;
    m.valide = true;
    return m;
}

const Modele& modele()
{
    static const Modele m = charger();
    return m;
}

struct Filtre {
    QByteArray table;   // the table as read (lireTable): m, k, then the bits
    const unsigned char* bits() const { return reinterpret_cast<const unsigned char*>(table.constData()) + 5; }
    quint64 taille = 0;   // in bits
    int sondes = 0;
    // 2^128 / taille, rounded up: the remainder of a division by taille
    // through multiplications alone (Lemire, Kaser and Kurz, « Faster
    // remainder by direct computation », exact for every 64-bit number).
    unsigned __int128 inverse = 0;
    quint64 reste(quint64 a) const
    {
        const unsigned __int128 bas = inverse * a;
        const unsigned __int128 moitie = ((bas & ~quint64(0)) * taille) >> 64;
        return static_cast<quint64>((moitie + (bas >> 64) * taille) >> 64);
    }
};

Filtre chargerFiltre(const QString& chemin, const char* lettres)
{
    Filtre f;
    const QByteArray b = lireTable(chemin, lettres, 1);
    if (b.size() < 5)
        return f;
    quint32 m = 0;
    std::memcpy(&m, b.constData(), 4);   // little-endian, as the machines we build for
    const int k = static_cast<unsigned char>(b[4]);
    if (m == 0 || m % 8 != 0 || k < 1 || k > 32 || b.size() != 5 + qsizetype(m / 8))
        return f;
    f.table = b;
    f.taille = m;
    f.sondes = k;
    f.inverse = ~static_cast<unsigned __int128>(0) / m + 1;
    return f;
}

const Filtre& filtre()
{
    static const Filtre f = chargerFiltre(QStringLiteral(":/encodages/mots-connus.bin"), "QVMC");
    return f;
}

// The second filter of the same words, whose hashes are independent of the
// first one's: a word that both know is a word of the material but for one
// made-up word in about a hundred thousand.
const Filtre& filtreVerifie()
{
    static const Filtre f = chargerFiltre(QStringLiteral(":/encodages/mots-verifies.bin"), "QVMV");
    return f;
}

constexpr quint64 kFnvDepart = 0xCBF29CE484222325ULL;
constexpr quint64 kFnvFacteur = 0x100000001B3ULL;

quint64 melange(quint64 h)
{
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
    return h ^ (h >> 31);
}

bool connu(const Filtre& f, quint64 h1)
{
    const quint64 h2 = melange(h1) | 1;
    const unsigned char* bits = f.bits();
    for (int j = 0; j < f.sondes; ++j) {
        const quint64 i = f.reste(h1 + quint64(j) * h2);
        if (!(bits[i >> 3] & (1u << (i & 7))))
            return false;
    }
    return true;
}

// Whether the filter of the Swedish words knows the word of first hash h
// (FNV-1a): it has 32 bits a word, and a made-up word passes for one of them
// about once in four million.
constexpr quint64 kGrainSuedois = 0x5851F42D4C957F2DULL;
bool suedois(quint64 h)
{
    static const Filtre f = chargerFiltre(QStringLiteral(":/encodages/mots-suedois.bin"), "QVMS");
    return f.taille != 0 && connu(f, melange(h ^ kGrainSuedois));
}

// Whether the first filter, or the Swedish one, knows the word of first
// hash h.
bool connuDuMateriel(const Filtre& f, quint64 h) { return connu(f, h) || suedois(h); }

// Whether the second filter, or the Swedish one, knows the word of first
// hash h (FNV-1a).
constexpr quint64 kGrainVerifie = 0x9E3779B97F4A7C15ULL;
bool verifie(quint64 h)
{
    const Filtre& f = filtreVerifie();
    return (f.taille != 0 && connu(f, melange(h ^ kGrainVerifie))) || suedois(h);
}

// The words of the dictionaries whose only letters above 0x7F are ñ and ó,
// and their Irish and Catalan words with an apostrophe
// (resources/encodages/mots-dictionnaires.bin, built by
// scripts/mesure-lecture/mots_dictionnaires.py), in a filter of its own.
constexpr quint64 kGrainDictionnaires = 0xD1B54A32D192ED03ULL;
const Filtre& filtreDictionnaires()
{
    static const Filtre f = chargerFiltre(QStringLiteral(":/encodages/mots-dictionnaires.bin"), "QVMD");
    return f;
}

// A byte that can stand in a word in some reading: an ASCII letter, the
// apostrophe, any byte above 0x7F.
bool dansUnMotPossible(unsigned char o)
{
    return o >= 0x80 || o == '\'' || ((o | 0x20) >= 'a' && (o | 0x20) <= 'z');
}

// Cuts characters into words as the filter's list holds them: letters, in
// lower case, with one apostrophe between two of them or at the end, written
// ’ (a second one ends the word before it), hashed as they come. A word
// counts if it holds a character above 0x7F and two characters at least;
// mot(hash, length) is called for each such word as it ends.
struct Decoupe {
    bool dedans = false, enAttente = false, haut = false, apostropheHaute = false;
    quint64 h = kFnvDepart;
    int longueur = 0;

    void ajouter(char16_t c)
    {
        h = (h ^ c) * kFnvFacteur;
        ++longueur;
    }
    void apostropheEnAttente()
    {
        ajouter(u'\u2019');
        haut = haut || apostropheHaute;
        enAttente = false;
    }
    template <class F> void finir(F&& mot)
    {
        if (enAttente)
            apostropheEnAttente();
        if (haut && longueur >= 2)
            mot(h, longueur);
        dedans = haut = false;
        h = kFnvDepart;
        longueur = 0;
    }
    void lettre(char16_t bas, bool horsAscii)
    {
        if (enAttente)
            apostropheEnAttente();
        dedans = true;
        ajouter(bas);
        haut = haut || horsAscii;
    }
    template <class F> void apostrophe(bool horsAscii, F&& mot)
    {
        if (dedans && !enAttente) {
            enAttente = true;
            apostropheHaute = horsAscii;
        } else if (dedans) {
            finir(mot);
        }
    }
    template <class F> void autre(F&& mot)
    {
        if (dedans)
            finir(mot);
    }
};

// Whether the ASCII letters from debut to fin make a word of the short words
// that the languages of the dashes glued between words write most (« a »,
// « to », « de », « la », « the », « die »), in lower or upper case.
bool motCourtCommun(const unsigned char* o, qsizetype debut, qsizetype fin)
{
    static constexpr const char* kCourts[] = {
        "a",  "e",  "i",  "o",  "u",  "y",  "al", "an", "ao", "as", "at", "be", "by", "ci", "da", "de", "di",
        "do", "du", "el", "em", "en", "er", "es", "et", "ha", "he", "ho", "if", "il", "im", "in", "is", "it",
        "je", "la", "le", "lo", "me", "mi", "my", "na", "ne", "no", "ob", "of", "om", "on", "op", "or", "ou",
        "se", "si", "so", "te", "ti", "to", "tu", "um", "un", "up", "vi", "we", "ze", "zu",
        // and the commonest of three letters, which Mac OS Roman's ñ and ó
        // follow in no word
        "als", "and", "are", "aus", "can", "con", "das", "del", "den", "der", "des", "die", "dos", "een",
        "ein", "for", "het", "les", "los", "not", "par", "per", "por", "que", "sur", "the", "una", "und",
        "une", "van"};
    static constexpr auto kCles = motsCourts(kCourts);
    if (fin - debut > 3 || fin <= debut)
        return false;
    return parmiLesCourts(motCourtEnMinuscules(o, debut, fin), kCles);
}

// Whether the ASCII letters from debut to fin make one of the few short
// words besides those above that stand as often beside a
// dash and that Mac OS Roman's ñ and ó make no word with where they stand:
// on either side, the Danish and Norwegian « og », « af » (« og—stereo »,
// « Emulering—af »); before the dash, Finnish « ei », Hungarian « az »,
// « ez », « ja », the Slovenian « ni », « za », the Romance « era », « non »,
// « vai », « xa » (« ei—ole », « Za—stran », « Vai–indietro »,
// « Xa–existe »); after it, the Finnish
// « ja », the Nordic « av », « ut » and Turkish « ve » (« palvelimeen—ja »,
// « Borttagning—av », « Klipp—ut », « Kaynaklar—ve »), the Scottish
// Gaelic « gu » (« Cuir—gu »), « am », « ud », « us », « uz »; before an em
// dash only, « ga », « ki », « pa » and the Gaelic « tha », which Mac OS
// Roman ó follows in no word (ñ does: « gañ », « pañal »). Not the endings
// that Mac OS Roman writes after ñ or ó in many words (-ñez, -óza, -óny,
// -óni, -ósa, -óma, -óir), nor the beginnings that it writes before them
// (azó-, utó-, zañ-, niñ-).
bool motCourtDeTiret(const unsigned char* o, qsizetype debut, qsizetype fin, bool avant, bool cadratin)
{
    if (fin - debut < 2 || fin - debut > 3)
        return false;
    static constexpr const char* kAvant[] = {"af", "az", "ei", "era", "ez", "ja", "ni", "non", "og", "vai", "xa", "za"};
    static constexpr const char* kAvantCadratin[] = {"ga", "ki", "pa", "tha"};
    static constexpr const char* kApres[] = {"af", "am", "av", "gu", "ja", "og", "ud", "us", "ut", "uz", "ve"};
    static constexpr auto kClesAvant = motsCourts(kAvant);
    static constexpr auto kClesAvantCadratin = motsCourts(kAvantCadratin);
    static constexpr auto kClesApres = motsCourts(kApres);
    const std::uint32_t mot = motCourtEnMinuscules(o, debut, fin);
    return avant ? parmiLesCourts(mot, kClesAvant) || (cadratin && parmiLesCourts(mot, kClesAvantCadratin))
                 : parmiLesCourts(mot, kClesApres);
}

bool voyelleAscii(unsigned char b) { return std::strchr("aeiouy", b | 0x20) != nullptr; }

// Whether the ASCII letters from debut to fin can begin a word: a vowel or a
// consonant before a vowel, before r, l or h, s before a consonant, or one of
// the other pairs of consonants that begin words (« kn », « qu », « sw »,
// the Czech « js » of « jsou »...);
// not Faroese « tsskjal » nor Limburgish « nje ».
bool debutDeMotPossible(const unsigned char* o, qsizetype debut, qsizetype fin)
{
    if (fin - debut < 2)
        return false;
    const char a = static_cast<char>(o[debut] | 0x20), b = static_cast<char>(o[debut + 1] | 0x20);
    if (voyelleAscii(o[debut]) || voyelleAscii(o[debut + 1]) || b == 'r' || b == 'l' || b == 'h' || a == 's')
        return true;
    static constexpr const char* kPaires[] = {"dw", "gn", "js", "kn", "pf", "ps", "qu", "sw", "tw", "wr", "zw"};
    const char paire[3] = {a, b, 0};
    if (std::any_of(std::begin(kPaires), std::end(kPaires), [&](const char* c) { return std::strcmp(c, paire) == 0; }))
        return true;
    // The Irish eclipsis sets a consonant before the first of a word, before
    // a vowel, r or l, and gc before n (« gcorracaithe », « mbruachbhaile »,
    // « nGaelach », « ndeachtaithe », « bprioslach », « dtaobh », « gcnapadh »).
    static constexpr const char* kEclipses[] = {"bp", "dt", "gc", "mb", "nd", "ng"};
    if (fin - debut < 3 ||
        std::none_of(std::begin(kEclipses), std::end(kEclipses), [&](const char* c) { return std::strcmp(c, paire) == 0; }))
        return false;
    const char c = static_cast<char>(o[debut + 2] | 0x20);
    return voyelleAscii(o[debut + 2]) || c == 'r' || c == 'l' || (c == 'n' && a == 'g');
}

bool lettreAscii(unsigned char b) { return (b | 0x20) >= 'a' && (b | 0x20) <= 'z'; }

// Whether the run from debut to fin, read as Mac OS Roman (its bytes 0x96
// and 0x97 as ñ and ó), is a word of the dictionaries (motDesDictionnaires).
bool motMacDesDictionnaires(const unsigned char* o, qsizetype debut, qsizetype fin)
{
    if (fin - debut > 64)
        return false;
    char16_t mot[64];
    for (qsizetype k = debut; k < fin; ++k)
        mot[k - debut] = o[k] == 0x96 ? u'ñ' : o[k] == 0x97 ? u'ó' : static_cast<char16_t>(o[k]);
    return motDesDictionnaires(QStringView(mot, fin - debut));
}

// Whether each byte above 0x7F of the run from debut to fin, a dash of the
// table glued between ASCII letters, stands between two words: a short word
// of those that the languages write most, or a word of three letters to
// eleven before it (more before one of four letters at least, « Ricostruisci—tutti »)
// and one of three letters at least that can begin a word after it. An en dash after a vowel, where Mac OS Roman ñ stands before a
// vowel (« niño », Asturian « frañaos ») or in Breton and Tatar after a short
// syllable, before a short one (« Lañvaz », « Kiñlek »): after such a short
// word, before another, a vowel or a word of four letters at least
// (« Zu–viele »); after a word of three letters at least, before a short
// word or a consonant (« uccidere–un », « unable–to »), or of four at least
// before a vowel (« Impossibile–aprire »).
// Not where the byte reads as a letter that ends a word (Asturian
// « alcontróse », Aragonese « connexión »), nor in a long compound (Faroese
// « innleggjaramótul »). The bytes run on to n, past the run's end.
bool tiretsEntreDeuxMots(const unsigned char* o, qsizetype debut, qsizetype fin, qsizetype n, const char16_t* table)
{
    // Whether a dash counts as one between two words only on the rules that
    // a word of the dictionaries in Mac OS Roman overrules (« Ar bañsek
    // bras », « dialógu »): the dictionaries are looked up once, at the end,
    // and only then, as the lookup costs more than the rest.
    bool siPasDuDictionnaire = false;
    for (qsizetype k = debut; k < fin; ++k) {
        if (o[k] < 0x80)
            continue;
        qsizetype g = k, d = k + 1;
        while (g > debut && lettreAscii(o[g - 1]))
            --g;
        while (d < fin && lettreAscii(o[d]))
            ++d;
        // Where the byte that glues an en dash is Mac OS Roman ñ, the letter
        // of the languages that write it stands after a vowel: before one
        // (« niño », « Iñupiatun »), or in Breton and Tatar, the nasal vowel's
        // mark, before a consonant (« Lañvaz », « Kiñlek ») or a final v or s
        // (« hañv », « dañs »). After a consonant (« Soubor–s », « N–no »,
        // « s–mislukt »), or before a consonant that ends the word alone
        // (« Impossible–d », « Copia–l »; an s or a v after a word of five
        // letters at least, longer than the Breton syllable), it is a dash
        // between two words; not in a word of three letters, an abbreviation
        // of a language that writes ñ as a consonant of its own (Iñupiaq
        // « Sñt »).
        if (table[o[k] - 0x80] == u'\u2013') {
            // No word writes ñ after y (« Egy–olyan », « Ny–ordbok »).
            const bool apresConsonne = !voyelleAscii(o[k - 1]) || (o[k - 1] | 0x20) == 'y';
            const bool consonneFinale = d == k + 2 && !voyelleAscii(o[k + 1]) && (d == n || !lettreAscii(o[d])) &&
                                        (std::strchr("sv", o[k + 1] | 0x20) == nullptr || k - g >= 5);
            if ((apresConsonne || consonneFinale) && d - g >= 4) {
                siPasDuDictionnaire = siPasDuDictionnaire || (o[k - 1] | 0x20) == 'y';
                continue;
            }
            // Between a vowel and a consonant, Mac OS Roman ñ is the nasal
            // mark of Breton, whose words the dictionaries hold (« dañs »,
            // « Lañvaz », « bañsek »), the ng of Tatar before l, r, g or k
            // (« Kiñlek », « Soñra »), or the Basque ñ before h
            // (« Aiñharbe »). Elsewhere (the word that ñ would make being
            // none of the dictionaries', as tested above), the byte is a
            // dash between two words: before a consonant that none of them
            // writes after ñ (« Le–nom », « bu–model »), or after a word of a
            // consonant and a vowel or a short common word, before one that
            // the Tatar ng does not come before (« hi–ha », « ki–je »,
            // « Za–stran », « No–fue »).
            if (!apresConsonne && d - k - 1 >= 1 && !voyelleAscii(o[k + 1])) {
                const char c = static_cast<char>(o[k + 1] | 0x20);
                const bool jamaisNasale = std::strchr("mnptwxq", c) != nullptr;
                const bool syllabe = (k - g == 2 && !voyelleAscii(o[g])) || motCourtCommun(o, g, k);
                if (jamaisNasale || (syllabe && std::strchr("lrgk", c) == nullptr)) {
                    siPasDuDictionnaire = true;
                    continue;
                }
            }
        }
        // Mac OS Roman ó ends no word before a final x, q or h, nor after a
        // vowel before a final v, and stands between a and another vowel
        // only in words of the dictionaries (« m—x », « Chyba—v »,
        // « tha—am », where the Icelandic « nóv », the Portuguese « caóis »
        // are theirs).
        if (table[o[k] - 0x80] == u'\u2014' && k - g >= 1 && d - k - 1 >= 1) {
            const char c = static_cast<char>(o[k + 1] | 0x20);
            const bool finale = d == k + 2 && (d == n || (!lettreAscii(o[d]) && o[d] != '\'')) &&
                                (std::strchr("xqh", c) != nullptr || (c == 'v' && voyelleAscii(o[k - 1])));
            const bool entreVoyelles = (o[k - 1] | 0x20) == 'a' && voyelleAscii(o[k + 1]);
            // Nor after a or o that follows a consonant, before an ending of
            // one or two letters but those of the Spanish -aón, the Catalan
            // -aós, the Hungarian -aók, the Galician -oóu (« Activa—l »,
            // « Xarxa—d », « Skapa—ny »).
            const bool apresAO = k - g >= 2 && std::strchr("ao", o[k - 1] | 0x20) != nullptr &&
                                 !voyelleAscii(o[k - 2]) && d - k - 1 <= 2 && d == fin &&
                                 std::strchr("nsku", c) == nullptr;
            // Nor after a word of one vowel, which ó follows at the start
            // of a word of the dictionaries only (« eólico », « aórtico »;
            // « O—ctwm », « O—ttyrec »).
            const bool voyelleSeule = k - g == 1 && voyelleAscii(o[g]);
            if (finale || entreVoyelles || apresAO || voyelleSeule) {
                siPasDuDictionnaire = true;
                continue;
            }
        }
        // Nor before the scheme of an address (« Visiteu–https://www.mapbox.com »).
        if (d + 2 < n && o[d] == ':' && o[d + 1] == '/' && o[d + 2] == '/')
            continue;
        // Mac OS Roman's small ñ and ó stand before no capital: a capital
        // right after the byte begins the word that the dash is glued to
        // (« O–Meu Computador »).
        if (o[k + 1] >= 'A' && o[k + 1] <= 'Z' && d - k - 1 >= 2 && o[k + 2] >= 'a' && o[k + 2] <= 'z')
            continue;
        // A letter after a hyphen is an option of a command (« -l—een »,
        // « -p–print »); t or s after an apostrophe ends a word (« can't–parse »,
        // « Hawke's—Bay »); a consonant before one is a word elided
        // (« nom—d'objet », « No–s'ha »).
        const bool option = k - g == 1 && g > 0 && o[g - 1] == '-';
        const bool finApostrophe = k - g == 1 && g > debut + 1 && o[g - 1] == '\'' && lettreAscii(o[g - 2]) &&
                                   ((o[g] | 0x20) == 't' || (o[g] | 0x20) == 's');
        const bool elision = d == k + 2 && d + 1 < fin && o[d] == '\'' && lettreAscii(o[d + 1]) &&
                             std::strchr("cdjlmnst", o[k + 1] | 0x20) != nullptr;
        // A letter given a value (« release—n=trixie »).
        const bool valeur = d == k + 2 && d < n && o[d] == '=';
        // A part of a word joined by hyphens stands as the whole word does:
        // the Portuguese pronouns after a verb (« abagualaram-me–ex-abalizá »,
        // « dar-lhes-ei—aburguesaria »), the prefixes before one
        // (« ex-abafam »), the Irish n- and t- before a vowel (« n-iomasaigh »,
        // « t-icneoman »; not a name that a capital begins, « Ramón-Cajal »).
        const bool composeAvant = g >= 2 && o[g - 1] == '-' && lettreAscii(o[g - 2]) && k - g >= 1;
        const bool composeApres = d == fin && d + 1 < n && o[d] == '-' && lettreAscii(o[d + 1]) &&
                                  (d - k - 1 >= 2 || (std::strchr("nt", o[k + 1]) != nullptr &&
                                                      o[d + 1] >= 'a' && voyelleAscii(o[d + 1])));
        const bool cadratin = table[o[k] - 0x80] == u'\u2014';
        const bool communAvant = option || finApostrophe || motCourtCommun(o, g, k),
                   communApres = elision || valeur || composeApres || motCourtCommun(o, k + 1, d);
        // The short words of motCourtDeTiret are such rules too.
        const bool autreAvant = !communAvant && motCourtDeTiret(o, g, k, true, cadratin),
                   autreApres = !communApres && motCourtDeTiret(o, k + 1, d, false, cadratin);
        siPasDuDictionnaire = siPasDuDictionnaire || autreAvant || autreApres;
        const bool courtAvant = communAvant || autreAvant, courtApres = communApres || autreApres;
        // A name of code in camel case before it, whatever its length
        // (« CameraRecorder—est », « LayoutMirroring—est »): ó stands
        // inside no such name.
        bool camel = false;
        for (qsizetype j = g + 1; j < k && !camel; ++j)
            camel = o[j] >= 'A' && o[j] <= 'Z' && o[j - 1] >= 'a' && o[j - 1] <= 'z';
        const bool avant = courtAvant || composeAvant || camel ||
                           (k - g >= 3 && (k - g <= 11 || d - k - 1 >= 4 || courtApres));
        // Not « se » after a word of its own where the byte is Mac OS Roman
        // ó, the enclitic that ends a verb (Asturian « Desinstalóse »); ñ
        // ends no verb before it (« Imposta–se »).
        const bool enclitique = table[o[k] - 0x80] == u'\u2014' && d - k - 1 == 2 && (o[k + 1] | 0x20) == 's' &&
                                (o[k + 2] | 0x20) == 'e';
        const bool apres = (courtApres && (courtAvant || composeAvant || !enclitique)) ||
                           (d - k - 1 >= 3 && debutDeMotPossible(o, k + 1, d));
        if (!avant || !apres)
            return false;
        if (table[o[k] - 0x80] == u'\u2013' && voyelleAscii(o[k - 1]) &&
            !(courtAvant     ? courtApres || voyelleAscii(o[k + 1]) || d - k - 1 >= 4
              : k - g >= 3   ? courtApres || composeAvant || !voyelleAscii(o[k + 1]) || k - g >= 4
              : composeAvant && (composeApres || d - k - 1 >= 3)))
            return false;
    }
    return !siPasDuDictionnaire || !motMacDesDictionnaires(o, debut, fin);
}

// What each byte is in each of three readings, for the weighing and the
// cutting into words: worked out once for the tables given, not at every
// text.
enum : std::uint8_t { kAutre, kLettre, kApostrophe };
struct Octets {
    std::array<const char16_t*, 3> tables{};
    std::uint8_t symbole[3][257];   // in the model; the border is a line end
    std::uint8_t casse[3][256];     // 0 for the bytes the model leaves aside
    std::uint8_t ensemble[256];     // the three cases together, as a number of base 3
    bool tiret[3][257], lettre[3][257];
    std::uint8_t classe[3][256];   // kAutre, kLettre or kApostrophe
    char16_t bas[3][256];          // in small letters
};

// Œ and œ of Windows-1252 (å and ú of Mac OS Roman), as horsModele says.
bool horsDuModele(int o) { return o == 0x8C || o == 0x9C; }

// The bytes of the readings of tables, worked out in t.
void remplir(Octets& t, const std::array<const char16_t*, 3>& tables)
{
    const Modele& m = modele();
    t.tables = tables;
    for (int r = 0; r < 3; ++r) {
        for (int b = 0; b < 256; ++b) {
            const char16_t u = b < 0x80 ? char16_t(b) : tables[static_cast<size_t>(r)][b - 0x80];
            const QChar c(u);
            t.symbole[r][b] = m.symbole[u];
            t.casse[r][b] = horsDuModele(b) ? 0 : m.casse[u];
            t.tiret[r][b] = u == u'\u2013' || u == u'\u2014';
            t.lettre[r][b] = c.isLetter();
            t.classe[r][b] = u == u'\'' || u == u'\u2019' ? kApostrophe : c.isLetter() ? kLettre : kAutre;
            t.bas[r][b] = c.toLower().unicode();
        }
        t.symbole[r][256] = 0;
        t.tiret[r][256] = t.lettre[r][256] = false;
    }
    for (int b = 0; b < 256; ++b)
        t.ensemble[b] = static_cast<std::uint8_t>(t.casse[0][b] * 9 + t.casse[1][b] * 3 + t.casse[2][b]);
}

// The bytes of the readings of tables, worked out once for the program (for
// the first few sets of tables; past them, in propres).
const Octets& octetsDes(const std::array<const char16_t*, 3>& tables, Octets& propres)
{
    static std::mutex verrou;
    static std::array<Octets, 4> faits;
    static size_t nombre = 0;
    const std::lock_guard<std::mutex> garde(verrou);
    for (size_t k = 0; k < nombre; ++k)
        if (faits[k].tables == tables)
            return faits[k];
    Octets& t = nombre < faits.size() ? faits[nombre++] : propres;
    remplir(t, tables);
    return t;
}

// Calls `mot(debut, fin)` on each run of bytes that may make a word around a
// byte above 0x7F, from the start of the text; each run once, so that the
// work follows the number of such bytes.
template <typename Mot>
void pourChaqueMot(const unsigned char* o, qsizetype n, Mot&& mot)
{
    qsizetype i = 0;
    while (i < n) {
        qsizetype j = i;
        while (j < n && o[j] < 0x80)
            ++j;
        if (j == n)
            break;
        qsizetype debut = j, fin = j + 1;
        while (debut > i && dansUnMotPossible(o[debut - 1]))
            --debut;
        while (fin < n && dansUnMotPossible(o[fin]))
            ++fin;
        mot(debut, fin);
        i = fin;
    }
}

// Counts, in each reading, the words that hold a byte above 0x7F and that the
// filter knows or does not know. Only the runs of bytes that may make words
// around a byte above 0x7F are cut, each once, so that the work follows the
// number of such bytes.
void compterMots(const QByteArray& bytes, const std::array<const char16_t*, 3>& tables, PoidsLectures& res)
{
    const Filtre& f = filtre();
    if (f.taille == 0)
        return;
    Octets propres;
    const Octets& t = octetsDes(tables, propres);
    const auto& classe = t.classe;
    const auto& bas = t.bas;
    const auto& tiret = t.tiret;
    const auto* o = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    // The words checked against the second filter, a few thousand at most:
    // past them, the readings' other weights have told.
    constexpr long kVerificationsAuPlus = 1 << 12;
    long verifications = 0;
    pourChaqueMot(o, n, [&](qsizetype debut, qsizetype fin) {
        long connus[3] = {0, 0, 0}, inconnus[3] = {0, 0, 0};
        // The hashes of the first words known in the first two readings,
        // checked against the second filter only where it may decide.
        constexpr int kGardes = 8;
        quint64 gardes[2][kGardes];
        bool apostrophe[3] = {false, false, false};   // a byte above 0x7F read as an apostrophe beginning a word
        bool coupe[3] = {false, false, false};
        bool tiretColle = false;   // a dash of some reading glued between two letters
        for (int r = 0; r < 3; ++r) {
            for (qsizetype k = debut + 1; k + 1 < fin && !tiretColle; ++k)
                tiretColle = tiret[r][o[k]] && classe[r][o[k - 1]] == kLettre && classe[r][o[k + 1]] == kLettre;
            Decoupe d;
            const auto mot = [&](quint64 h, int) {
                const bool c = connuDuMateriel(f, h);
                if (c && r < 2 && connus[r] < kGardes)
                    gardes[r][connus[r]] = h;
                ++(c ? connus : inconnus)[r];
            };
            for (qsizetype k = debut; k < fin; ++k) {
                const unsigned char b = o[k];
                switch (classe[r][b]) {
                case kLettre: d.lettre(bas[r][b], b >= 0x80); break;
                case kApostrophe:
                    // One that begins a word of two letters at least, not
                    // « ’s », « ’n » (« ’tem » where Mac OS Roman reads « ítem »).
                    apostrophe[r] = apostrophe[r] || (b >= 0x80 && (k == debut || classe[r][o[k - 1]] != kLettre) &&
                                                      k + 2 < fin && classe[r][o[k + 1]] == kLettre &&
                                                      classe[r][o[k + 2]] == kLettre);
                    // One that ends a word cut short, before one or two
                    // letters that end it (« tar’n », « it’s », « we’ll »).
                    // Not before an s alone, the ending of the possessive
                    // (« Lars’s ») that the list knows of the words it
                    // knows: the other reading's word then tells, where
                    // both lists know it (Mac OS Roman « coincidís »,
                    // « acarnís » against « coincid’s », « acarn’s »).
                    coupe[r] = coupe[r] ||
                               (b >= 0x80 && k > debut && classe[r][o[k - 1]] == kLettre && k + 1 < fin &&
                                classe[r][o[k + 1]] == kLettre &&
                                ((k + 2 >= fin || classe[r][o[k + 2]] != kLettre) ? (o[k + 1] | 0x20) != 's'
                                 : (k + 3 >= fin || classe[r][o[k + 3]] != kLettre) && o[k + 2] < 0x80));
                    d.apostrophe(b >= 0x80, mot);
                    break;
                default: d.autre(mot); break;
                }
            }
            d.autre(mot);
        }
        // A word that a reading does not know counts against it only where
        // the other reading makes a word of these bytes too: where one of
        // them makes a sign (Mac OS Roman « Brontë », Windows-1252
        // « Bront‘ »), the pairs weigh the sign against the letter.
        // So does a word of one reading where the other glues a dash
        // between two words (Windows-1252 « whether—the », Mac OS Roman
        // « whetheróthe »).
        const bool deuxMots = (connus[0] + inconnus[0] > 0 && connus[1] + inconnus[1] > 0) || tiretColle;
        // Whether every byte above 0x7F of the run is a dash of the first
        // reading glued between two ASCII letters (« must—be », « Paris–Lyon »),
        // and whether the second reading then makes a word that the list knows
        // of them (Mac OS Roman « niño », « nación ») or none.
        bool tiretsSeuls = true;
        for (qsizetype k = debut; k < fin && tiretsSeuls; ++k)
            tiretsSeuls = o[k] < 0x80 || (tiret[0][o[k]] && k > debut && k + 1 < fin && o[k - 1] < 0x80 &&
                                          o[k + 1] < 0x80 && classe[0][o[k - 1]] == kLettre &&
                                          classe[0][o[k + 1]] == kLettre);
        // A word that Mac OS Roman makes of the bytes counts where the second
        // list knows it too: the first alone knows one made-up word in 800
        // (« fundamenteleóblokgrootte »).
        const auto verifieEnMac = [&] {
            for (long k = 0; k < std::min<long>(connus[1], kGardes); ++k)
                if (verifie(gardes[1][k]))
                    return true;
            return false;
        };
        // So does a word of the dictionaries of the languages that write ñ
        // and ó, with their forms and names, that Mac OS Roman reads of the
        // bytes inside a line (« una ventana diseñada para »), as it does
        // of a word alone on its line.
        const auto motDesDictionnairesEnMac = [&] {
            constexpr qsizetype kLongueurAuPlus = 64;
            if (fin - debut > kLongueurAuPlus)
                return false;
            char16_t mot[kLongueurAuPlus];
            for (qsizetype k = debut; k < fin; ++k)
                mot[k - debut] = o[k] < 0x80 ? char16_t(o[k]) : tables[1][o[k] - 0x80];
            return motDesDictionnaires(QStringView(mot, fin - debut));
        };
        if (!tiretsSeuls)
            ++res.autresHauts;
        else if ((connus[1] > 0 && verifieEnMac()) || motDesDictionnairesEnMac())
            ++res.tiretsDansUnMot;
        else if (tiretsEntreDeuxMots(o, debut, fin, n, tables[0]))
            ++res.tiretsSansMot;
        else
            ++res.autresHauts;
        for (int r = 0; r < 3; ++r) {
            res.connus[r] += connus[r];
            if (deuxMots)
                res.inconnus[r] += inconnus[r];
            // A word that both lists know where the other reading makes one
            // that the list does not know.
            if (r < 2 && !coupe[1 - r] && (inconnus[1 - r] > 0 || (connus[1 - r] == 0 && apostrophe[1 - r])))
                for (long k = 0; k < std::min<long>(connus[r], kGardes) && verifications < kVerificationsAuPlus;
                     ++k, ++verifications)
                    res.verifies[r] += verifie(gardes[r][k]);
        }
    });
}

// A text up to kDirect bytes weighs each pair of bytes as it comes; a longer
// one counts its pairs first, in a table kept from one text to the next, and
// weighs each pair that differs from the others once, so that
// its cost past one pass over its bytes is bounded by the number of distinct
// pairs. Both weigh every pair alike, line by line with its glued dashes,
// whatever the text's length.
constexpr qsizetype kDirect = 128;
// A line without a byte above 0x7F reads alike in every reading: it tells
// which language the text is in, but weighs two thirds of a line that the
// readings differ in, so that an English line beside a French one does not
// make Mac OS Roman « Allô maman » read as English « All™ maman ».
constexpr int kLigneHaute = 3, kLigneAscii = 2;
constexpr int kBord = 256;   // the line end before and after the text
constexpr qsizetype kTriplesAuPlus = 1 << 16;
} // namespace

// The bytes that the model leaves to the hand weights: Œ and œ of
// Windows-1252 (å and ú of Mac OS Roman), which the material holds too
// seldom (the word lists write "oe") to tell where French writes them.
bool horsModele(int o) { return horsDuModele(o); }

// Spaces, tabs, line ends and the border of the text.
bool blancModele(int o) { return o == ' ' || o == '\t' || o == '\n' || o == '\r' || o == kBord; }

namespace {
// The counts of a long text's pairs of bytes (a * 257 + b) and of its
// letter cases, with the pairs counted (vues): empty between two texts, kept
// by the program from one text to the next, so that a text read on a thread
// of its own, as a file is, finds them made. A text weighed while another
// holds them counts in tables of its own.
struct Comptes {
    std::mutex verrou;
    std::vector<std::uint32_t> paires, vues, casses, cassesVues;
};
constexpr unsigned kTriplesDeCasses = 27 * 27 * 27;

Comptes& comptesPartages()
{
    static Comptes c;
    return c;
}
} // namespace

QByteArray sansTiretsEntreDeuxMots(const QByteArray& bytes, const char16_t* table)
{
    QByteArray res = bytes;
    const auto* o = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    const auto tiret = [&](unsigned char b) { return b >= 0x80 && (table[b - 0x80] == u'\u2013' || table[b - 0x80] == u'\u2014'); };
    pourChaqueMot(o, n, [&](qsizetype debut, qsizetype fin) {
        bool seuls = true;
        for (qsizetype k = debut; k < fin && seuls; ++k)
            seuls = o[k] < 0x80 || (tiret(o[k]) && k > debut && k + 1 < fin && lettreAscii(o[k - 1]) && lettreAscii(o[k + 1]));
        if (seuls && tiretsEntreDeuxMots(o, debut, fin, n, table))
            for (qsizetype k = debut; k < fin; ++k)
                if (o[k] >= 0x80)
                    res[k] = ' ';
    });
    return res;
}

PoidsLectures peserLectures(const QByteArray& bytes, const std::array<const char16_t*, 3>& tables)
{
    PoidsLectures res;
    const Modele& m = modele();
    if (!m.valide)
        return res;
    const int S = m.symboles, L = m.langues;
    // The symbol of each byte in each reading; the border is a line end.
    // Of each byte in each reading, its symbol, and whether it is a dash or
    // a letter: a dash glued between two words, as word processors set
    // « word—word », « fehlt–nach », weighs as the space it stands for. Not
    // where it stands as often for a letter of the other reading: an en dash
    // after a vowel, beside a word of two letters or in a word alone (Mac OS
    // Roman ñ of Breton « Lañvaz », Wolof « Faraañse », « Islañser »); nor
    // beside a word of one letter (« niño »).
    Octets propres;
    const Octets& t = octetsDes(tables, propres);
    const auto& sym = t.symbole;
    const auto& tiret = t.tiret;
    const auto& lettre = t.lettre;
    const std::uint8_t espace = m.symbole[u' '];
    std::vector<long long> ascii(static_cast<size_t>(L), 0), hautes(static_cast<size_t>(3 * L), 0);
    // colleA, colleB: the readings (bit r) in which a, b is a dash glued
    // between two letters.
    const auto ajouter = [&](int a, int b, long long fois, unsigned colleA = 0, unsigned colleB = 0) {
        if (horsDuModele(a) || horsDuModele(b))
            return;
        // Spaces and line ends one after another tell nothing of the
        // language, only of the layout: a blank line or trailing spaces
        // would otherwise choose the language that explains them best.
        if (blancModele(a) && blancModele(b))
            return;
        if ((a < 0x80 || a == kBord) && (b < 0x80 || b == kBord)) {
            const std::uint8_t* p = m.poids.data() + (static_cast<size_t>(sym[0][a]) * S + sym[0][b]) * L;
            for (int l = 0; l < L; ++l)
                ascii[l] += fois * p[l];
            return;
        }
        for (int r = 0; r < 3; ++r) {
            const std::uint8_t sa = colleA >> r & 1 ? espace : sym[r][a], sb = colleB >> r & 1 ? espace : sym[r][b];
            const std::uint8_t* p = m.poids.data() + (static_cast<size_t>(sa) * S + sb) * L;
            long long* h = hautes.data() + r * L;
            for (int l = 0; l < L; ++l)
                h[l] += fois * p[l];
        }
    };
    const qsizetype n = bytes.size();
    const auto* o = reinterpret_cast<const unsigned char*>(bytes.constData());
    // The letter case of each byte in each reading, and in the three together
    // (case in the first * 9 + in the second * 3 + in the third).
    const auto& casse = t.casse;
    const auto& t_ensemble = t.ensemble;
    std::array<long long, 3> poidsCasse{};
    // The counts of the pairs of a long text; a pair in which a dash is
    // glued weighs at once.
    const bool direct = n <= kDirect;
    Comptes& partages = comptesPartages();
    std::unique_lock<std::mutex> verrou(partages.verrou, std::defer_lock);
    Comptes siens;
    Comptes& c = direct || verrou.try_lock() ? partages : siens;
    if (!direct && c.paires.empty()) {
        c.paires.assign(257 * 257, 0);
        c.vues.reserve(257 * 257);
        c.casses.assign(kTriplesDeCasses, 0);
    }
    std::vector<std::uint32_t>& comptes = c.paires;
    std::vector<std::uint32_t>& vues = c.vues;
    const auto compter = [&](int a, int b, std::uint32_t fois, unsigned colleA, unsigned colleB) {
        if (direct || colleA || colleB) {
            ajouter(a, b, fois, colleA, colleB);
            return;
        }
        const auto k = static_cast<std::uint32_t>(a * 257 + b);
        std::uint32_t& compte = comptes[k];
        if (compte == 0)
            vues.push_back(k);
        compte += fois;
        if (compte > (1u << 30)) {
            ajouter(a, b, compte - 1);
            compte = 1;
        }
    };
    const auto vider = [&] {
        for (const std::uint32_t k : vues) {
            ajouter(static_cast<int>(k / 257), static_cast<int>(k % 257), comptes[k]);
            comptes[k] = 0;
        }
        vues.clear();
    };
    // The scale of the pairs' weights: the lines that hold a byte above 0x7F
    // weigh kLigneHaute, the others kLigneAscii.
    const int echelle = kLigneHaute;
    {
        int avant = kBord;
        for (qsizetype i = 0; i <= n;) {
            qsizetype fin = i;   // the end of the line, or of the text
            bool haute = false, espaces = false;
            while (fin < n && o[fin] != '\n' && o[fin] != '\r') {
                haute = haute || o[fin] >= 0x80;
                espaces = espaces || o[fin] == ' ';
                ++fin;
            }
            // The line's characters, then what ends it.
            const auto colle = [&](qsizetype k) {
                unsigned bits = 0;
                if (k - 2 >= i && k + 2 < fin && o[k] >= 0x80)
                    for (int r = 0; r < 3; ++r) {
                        if (!tiret[r][o[k]] || !lettre[r][o[k - 1]] || !lettre[r][o[k + 1]] || !lettre[r][o[k - 2]] ||
                            !lettre[r][o[k + 2]])
                            continue;
                        const bool cadratin = tables[r][o[k] - 0x80] == u'\u2014';
                        const bool consonneAvant = std::strchr("aeiouyAEIOUY", o[k - 1]) == nullptr;
                        const bool trois = k - 3 >= i && k + 3 < fin && lettre[r][o[k - 3]] && lettre[r][o[k + 3]];
                        bits |= unsigned(cadratin || consonneAvant || (trois && espaces)) << r;
                    }
                return bits;
            };
            unsigned colleAvant = 0;
            for (qsizetype k = i; k <= fin; ++k) {
                const int c = k < n ? o[k] : kBord;
                const unsigned colleIci = k < fin ? colle(k) : 0;
                compter(avant, c, haute ? kLigneHaute : kLigneAscii, colleAvant, colleIci);
                avant = c;
                colleAvant = colleIci;
            }
            i = fin + 1;
        }
        vider();
        // The letter case of each byte after the two before it, in the three
        // readings at once: weighed as it comes in a short text, counted by
        // the cases of the three readings together (ensemble) in a long one.
        if (direct) {
            int c2[3] = {}, c1[3] = {};
            for (qsizetype i = 0; i <= n; ++i) {
                const bool pese = i == n || !horsDuModele(o[i]);
                for (int r = 0; r < 3; ++r) {
                    const int k = i < n ? casse[r][o[i]] : 0;
                    if (pese)
                        poidsCasse[r] += m.poidsCasse[(c2[r] * 3 + c1[r]) * 3 + k];
                    c2[r] = c1[r];
                    c1[r] = k;
                }
            }
        } else {
            // The triples met are listed as they come, so that a short text
            // looks through those alone, not through the whole table.
            std::vector<std::uint32_t>& triples = c.casses;
            std::vector<std::uint32_t>& vus = c.cassesVues;
            const auto ajouterTriple = [&](unsigned k) {
                if (triples[k]++ == 0)
                    vus.push_back(k);
            };
            unsigned t = 0;   // the joint cases of the two bytes before, then of this one
            for (qsizetype i = 0; i < n; ++i) {
                t = (t * 27 + t_ensemble[o[i]]) % kTriplesDeCasses;
                if (!horsDuModele(o[i]))
                    ajouterTriple(t);
            }
            ajouterTriple((t * 27) % kTriplesDeCasses);
            for (const std::uint32_t k : vus) {
                static constexpr int kDiviseur[3] = {9, 3, 1};
                const int j2 = static_cast<int>(k / 729), j1 = static_cast<int>(k / 27 % 27),
                          j0 = static_cast<int>(k % 27);
                for (int r = 0; r < 3; ++r) {
                    const int x2 = j2 / kDiviseur[r] % 3, x1 = j1 / kDiviseur[r] % 3, x0 = j0 / kDiviseur[r] % 3;
                    poidsCasse[r] += static_cast<long long>(triples[k]) * m.poidsCasse[(x2 * 3 + x1) * 3 + x0];
                }
                triples[k] = 0;
            }
            vus.clear();
        }
    }
    // The triples of symbols around the bytes above 0x7F, the first
    // kTriplesAuPlus of them at most (past them, the pairs have told).
    {
        const size_t T = m.avecTriples.size();
        qsizetype vus = 0;
        int x2 = kBord, x1 = kBord;
        for (qsizetype i = 0; i <= n && vus < kTriplesAuPlus; ++i) {
            const int x0 = i < n ? o[i] : kBord;
            const bool haut = (x0 >= 0x80 && x0 < kBord) || (x1 >= 0x80 && x1 < kBord) || (x2 >= 0x80 && x2 < kBord);
            if (haut && x1 != kBord && x1 != '\n' && x1 != '\r' && !horsDuModele(x0) && !horsDuModele(x1) &&
                !horsDuModele(x2)) {
                ++vus;
                for (int r = 0; r < 3; ++r) {
                    const quint32 ab = quint32(sym[r][x2]) * S + sym[r][x1];
                    const quint32 cle = ab * S + sym[r][x0];
                    long long* h = hautes.data() + r * L;
                    const std::uint8_t* inconnu = m.inconnus.data() + size_t(ab) * T;
                    const auto it = m.vus.constFind(cle);
                    const qint16* vu = it != m.vus.constEnd() ? m.valeursVues.data() + it.value() : nullptr;
                    for (size_t t = 0; t < T; ++t) {
                        const int valeur = vu && vu[t] != kNonVu ? vu[t] : -static_cast<int>(inconnu[t]);
                        h[m.avecTriples[t]] -= echelle * valeur;
                    }
                }
            }
            x2 = x1;
            x1 = x0;
        }
    }
    compterMots(bytes, tables, res);
    for (int r = 0; r < 3; ++r) {
        long long meilleur = -(ascii[0] + hautes[r * L] + echelle * m.part[0]);
        for (int l = 1; l < L; ++l)
            meilleur = std::max(meilleur, -(ascii[l] + hautes[r * L + l] + echelle * m.part[l]));
        res.poids[r] = meilleur / echelle - poidsCasse[r];
    }
    return res;
}

MotsDuTexte compterMotsDuTexte(QStringView texte, long auPlus)
{
    MotsDuTexte res;
    const Filtre& f = filtre();
    if (f.taille == 0)
        return res;
    Decoupe d;
    const auto mot = [&](quint64 h, int longueur) {
        const bool c = connuDuMateriel(f, h);
        ++(c ? res.connus : res.inconnus);
        res.verifies += c && verifie(h);
        (c ? res.caracteresConnus : res.caracteresInconnus) += longueur;
    };
    for (qsizetype k = 0; k < texte.size() && res.connus + res.inconnus < auPlus; ++k) {
        const QChar c = texte[k];
        if (c.unicode() < 0x80) {   // most of a text, without Unicode's tables
            const char16_t u = c.unicode();
            if ((u | 0x20) >= u'a' && (u | 0x20) <= u'z')
                d.lettre(char16_t(u | 0x20), false);
            else if (u == u'\'')
                d.apostrophe(false, mot);
            else
                d.autre(mot);
            continue;
        }
        // The florin ƒ, the ordinal indicators and the modifier letters are
        // signs here, as in the weighing of the readings.
        if (c.isLetter() && c.category() != QChar::Letter_Modifier && c.unicode() != 0x00AA &&
            c.unicode() != 0x00BA && c.unicode() != 0x0192)
            d.lettre(c.toLower().unicode(), c.unicode() > 0x7F);
        else if (c == u'\'' || c == u'\u2019')
            d.apostrophe(c.unicode() > 0x7F, mot);
        else
            d.autre(mot);
    }
    if (res.connus + res.inconnus < auPlus)
        d.autre(mot);
    return res;
}

namespace {
// The hash of a word in small letters (FNV-1a over its UTF-16 code units),
// as the dictionaries' filters are built: ASCII letters are put in small
// letters here, the rest by Qt.
quint64 empreinteEnMinuscules(QStringView mot)
{
    quint64 h = kFnvDepart;
    for (QChar c : mot) {
        const char16_t u = c.unicode();
        h = (h ^ (u < 0x80 ? (u >= 'A' && u <= 'Z' ? u | 0x20 : u) : c.toLower().unicode())) * kFnvFacteur;
    }
    return h;
}

// The words of the dictionaries in í where an í stands after two ASCII
// letters, between the letters that the soft sign of Russian stands between
// (resources/encodages/mots-en-i.bin, built by
// scripts/mesure-lecture/mots_dictionnaires.py: Czech « skrytí »,
// Portuguese « multimídia », Irish « fhilíocht »), in a filter of its own.
constexpr quint64 kGrainEnI = 0xA0761D6478BD642FULL;
const Filtre& filtreEnI()
{
    static const Filtre f = chargerFiltre(QStringLiteral(":/encodages/mots-en-i.bin"), "QVMI");
    return f;
}
} // namespace

bool motDesDictionnaires(QStringView mot)
{
    const Filtre& f = filtreDictionnaires();
    if (f.taille == 0 || mot.isEmpty())
        return false;
    return connu(f, melange(empreinteEnMinuscules(mot) ^ kGrainDictionnaires));
}

bool iMacSansPreuve(const unsigned char* o, qsizetype n, qsizetype k)
{
    static const std::array<char16_t, 128> mac = [] {
        std::array<char16_t, 128> t{};
        for (int c = 0; c < 128; ++c)
            t[static_cast<size_t>(c)] = Encodings::fromMacRoman(QByteArray(1, char(0x80 + c)))[0].unicode();
        return t;
    }();
    // The letters that the soft sign stands between in Russian written in
    // Latin letters, in the atlases' transliteration and in the scholars'
    // (« Tjumen’ », « Tver’ », « Gor’kij », « Tat’yana », « pisat’sya »):
    // the pairs that five forms at least of the Russian dictionary hold,
    // « $ » for the end of a word.
    static constexpr const char kPaires[] =
        "b$ be bi bj bt by d$ db de di dj dk dm do ds dt dy f$ fe fi fj fo ft fy h$ he hi hj hs ht hy kj ky l$ lb lc "
        "ld le lf lg lh li lj lk lm ln lo lp ls lt lv ly lz m$ me mi mj mt my n$ nc nd ne ng ni nj nk nl nm nn no ns "
        "nt ny nz p$ pe pj pt py r$ rb rc re rg ri rj rk rm rs rt ry s$ sb se si sj sk sm so st sy t$ tb te tf ti tj "
        "tk tm ts tt tv ty v$ ve vi vj vt vy z$ zb ze zj zk zm zt zy";
    const Filtre& f = filtreEnI();
    // The letters right before the byte, counted up to five.
    qsizetype avant = 0;
    while (avant < 5 && avant < k && lettreAscii(o[k - avant - 1]))
        ++avant;
    if (f.taille == 0 || avant < 2 || k >= n)
        return false;
    const char paire[3] = {static_cast<char>(o[k - 1] | 0x20),
                           k + 1 < n && lettreAscii(o[k + 1]) ? static_cast<char>(o[k + 1] | 0x20) : '$', '\0'};
    if (std::strstr(kPaires, paire) == nullptr)
        return false;
    // The h of ch, sh and zh only: Russian sets no soft sign after kh
    // (Hindi « Gurmukhí »). Nor after a vowel and i, the Irish way of marking
    // a consonant (« Afgainí »), which Russian in Latin letters seldom
    // writes; nor at the end of a word of four letters in d, where the words
    // of four letters in -dí stand (Slovak « pradí ») and Russian ones
    // seldom (« loshad’ », « ploshchad’ » are longer).
    if ((paire[0] == 'h' && std::strchr("csz", o[k - 2] | 0x20) == nullptr) ||
        ((o[k - 2] | 0x20) == 'i' && avant >= 3 && voyelleAscii(o[k - 3])) ||
        (paire[0] == 'd' && paire[1] == '$' && avant < 5))
        return false;
    // The word around the byte, in Mac OS Roman, over the apostrophe typed '
    // between two of its letters (Catalan « s'alordídas »).
    const auto lettre = [&](qsizetype j) {
        return lettreAscii(o[j]) || (o[j] >= 0x80 && QChar(mac[o[j] - 0x80]).isLetter()) ||
               (o[j] == '\'' && j > 0 && j + 1 < n && lettreAscii(o[j - 1]) && lettreAscii(o[j + 1]));
    };
    constexpr qsizetype kAuPlus = 64;
    qsizetype a = k, z = k + 1;
    while (a > 0 && k - a < kAuPlus / 2 && lettre(a - 1))
        --a;
    while (z < n && z - a < kAuPlus && lettre(z))
        ++z;
    char16_t mot[kAuPlus];
    for (qsizetype j = a; j < z; ++j)
        mot[j - a] = o[j] < 0x80 ? char16_t(o[j]) : mac[o[j] - 0x80];
    return !connu(f, melange(empreinteEnMinuscules(QStringView(mot, z - a)) ^ kGrainEnI));
}

namespace {
// Whether a word is one of a list.
template <class M, size_t N> bool unDe(const M& mot, const char* const (&liste)[N])
{
    return std::any_of(std::begin(liste), std::end(liste), [&](const char* m) { return mot == m; });
}
} // namespace

long apostrophesSansSuite(const QByteArray& bytes)
{
    // The endings that an apostrophe sets apart and that begin with two
    // consonants: Dutch « baby’tje », Norwegian « vet’kke », Swedish
    // « vet’nte », Finnish « show’lla », « Bordeaux’lta », « Joyce’ksi »,
    // « Bordeaux’tta », Turkish « Ankara’nda ». Words of one or two letters
    // after it are endings too (« it’s », « we’ll », « tar’n », « m’n »).
    static constexpr const char* kFins[] = {"tje", "tjes", "kke", "nte", "lla", "lle", "lta",
                                            "ksi", "tta", "nda", "nde", "ndan", "nden"};
    const auto* o = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    // The words around the byte, in lower case: what is compared is a few
    // letters long, so a word is cut to its first 15 (a copy of that size
    // on the stack, not a string of the heap for each apostrophe).
    struct Mot {
        char lettres[16] = {};
        char derniere = 0;
        qsizetype taille = 0;   // of the whole word
        QByteArrayView vue() const { return QByteArrayView(lettres, std::min<qsizetype>(taille, 15)); }
        bool operator==(const char* m) const { return taille < 16 && vue() == QByteArrayView(m); }
        bool startsWith(const char* m) const { return vue().startsWith(m); }
        bool endsWith(char c) const { return taille > 0 && derniere == c; }
        qsizetype size() const { return taille; }
        char operator[](qsizetype i) const { return lettres[i]; }
    };
    const auto minuscules = [&](qsizetype debut, qsizetype fin) {
        Mot m;
        m.taille = fin - debut;
        for (qsizetype i = 0; i < std::min<qsizetype>(m.taille, 15); ++i)
            m.lettres[i] = static_cast<char>(o[debut + i] | 0x20);
        if (m.taille > 0)
            m.derniere = static_cast<char>(o[fin - 1] | 0x20);
        return m;
    };
    // Whether the byte at k ends a word of one consonant, or Spanish « así »,
    // that stands apart from the other words of its line (Spanish, Catalan
    // and Irish « sí », « mí », « ní », « mí-eagar », « y así en adelante »):
    // the languages that elide write the word elided against the next one
    // (« l’homme »), or with a space slipped in before a vowel, h or the
    // Gaelic fh (« l’ homme »), and a word list holds it alone on its line (« s’ »,
    // « as’ »). Before a sign that ends a phrase it stands apart even alone
    // on its line (Irish « Lí: »): no language elides a word before a sign.
    // Portuguese « aí » too, before such a sign or at the end of its line
    // (« de valor aí. », « aí »), where « a’ » of Scots and Italian poetry
    // stands before a word. The letters are looked for from the word
    // outwards, up to the nearest one, so that the work stays linear.
    const auto entre = [](unsigned char c, const char* signes) { return c != 0 && std::strchr(signes, c) != nullptr; };
    const auto consonneSeule = [&](qsizetype k) {
        const bool as = k >= 2 && (o[k - 2] | 0x20) == 'a' && (o[k - 1] | 0x20) == 's';
        const bool signeApres = k + 1 < n && entre(o[k + 1], ",.:;!?)");
        const bool ai = !as && k >= 1 && (o[k - 1] | 0x20) == 'a' && (k + 1 >= n || signeApres || entre(o[k + 1], "\r\n"));
        const qsizetype g = as ? k - 2 : k - 1;   // where the word begins
        if (k < 1 || (!as && !ai && (!lettreAscii(o[k - 1]) || voyelleAscii(o[k - 1]))) ||
            (g >= 1 && !entre(o[g - 1], " (\"\t\n\r")) || (k + 1 < n && !entre(o[k + 1], " ,.:;!?)\"|-\t\r\n")))
            return false;
        if (!ai && signeApres)
            return true;
        // The Gaelic fh is silent: an elided word stands before it as before
        // a vowel (« Cha d’ fhuair »).
        if (!as && k + 2 < n && o[k + 1] == ' ' &&
            (voyelleAscii(o[k + 2]) || (o[k + 2] | 0x20) == 'h' ||
             ((o[k + 2] | 0x20) == 'f' && k + 3 < n && (o[k + 3] | 0x20) == 'h')))
            return false;
        // Alone on its line, « aí », « Así » with its capital and the words
        // of a consonant that no language elides (Irish « bí », « Rí »): the
        // others stand so in the word lists of French, Italian and Danish
        // (« s’ », « l’ », « as’ »).
        const bool finDeLigne = k + 1 >= n || o[k + 1] == '\n' || o[k + 1] == '\r';
        if (finDeLigne && (ai || (as && o[k - 2] == 'A') || (!as && std::strchr("cdjlmnst", o[k - 1] | 0x20) == nullptr)))
            return true;
        for (qsizetype j = g - 1; j >= 0 && o[j] != '\n' && o[j] != '\r'; --j)
            if (lettreAscii(o[j]))
                return true;
        for (qsizetype j = k + 1; j < n && o[j] != '\n' && o[j] != '\r'; ++j)
            if (lettreAscii(o[j]))
                return true;
        return false;
    };
    long nombre = 0;
    if (n > 0 && o[n - 1] == 0x92 && consonneSeule(n - 1))
        nombre += 2;
    const void* dernier = n > 0 ? memrchr(o, 0x92, static_cast<size_t>(n)) : nullptr;
    for (qsizetype k = 0; k + 1 < n; ++k) {
        const void* suivant = std::memchr(o + k, 0x92, static_cast<size_t>(n - 1 - k));
        if (suivant == nullptr)
            break;
        k = static_cast<const unsigned char*>(suivant) - o;
        // Before a consonant, at the start of a word, where no other byte
        // 0x92 follows to close a quote (Finnish « ’html’ »): Mac OS Roman
        // « ídem », « ícono »; the apostrophe stands there only for the
        // words that English, Dutch, German, Italian and Scottish Gaelic cut
        // short at their start (« ’til », « ’s avonds », « ’ne Frage »,
        // « ’sto », « ’na ruith »).
        const bool debut = k == 0 || (o[k - 1] < 0x80 && !lettreAscii(o[k - 1]) && o[k - 1] != '\'' &&
                                      (o[k - 1] < '0' || o[k - 1] > '9'));
        if (debut) {
            if (suivant == dernier && lettreAscii(o[k + 1]) && !voyelleAscii(o[k + 1]) && (o[k + 1] | 0x20) != 'h') {
                qsizetype d = k + 1;
                while (d < n && lettreAscii(o[d]))
                    ++d;
                static constexpr const char* kDebutsCoupes[] = {
                    "s",     "t",     "k",      "n",       "m",     "d",     "r",      "ve",    "ll",     "re",
                    "ns",    "ne",    "nen",    "nem",     "ner",   "ze",    "til",    "till",  "cause",  "cos",
                    "cuz",   "tis",   "twas",   "twere",   "twill", "twould", "bout",  "round", "cept",   "nuff",
                    "neath", "gainst", "fore",  "fraid",   "specially", "sup", "sall", "tween", "twixt",  "kay",
                    "scuse", "nother", "bye",   "phone",   "phones", "plane", "planes", "flu",  "bus",    "possum",
                    "gator", "burbs", "cello",  "sto",     "sta",   "ste",   "sti",    "ndrangheta", "na", "nam",
                    "nan",   "ga",    "gam",    "gad",     "gan",   "gar",   "ca",     "san",   "sa"};
                if (!unDe(minuscules(k + 1, d), kDebutsCoupes))
                    nombre += 2;
            }
            continue;
        }
        if (consonneSeule(k))
            nombre += 2;
        // Before the underscore that marks a menu's shortcut inside a word
        // (« Tosaí_ocht », « Rí_gido »), where no apostrophe stands.
        if (k > 0 && k + 2 < n && o[k + 1] == '_' && lettreAscii(o[k - 1]) && lettreAscii(o[k + 2]))
            nombre += 2;
        if (k == 0 || !lettreAscii(o[k - 1]) || !lettreAscii(o[k + 1]))
            continue;
        qsizetype g = k - 1, d = k + 1;
        while (g > 0 && lettreAscii(o[g - 1]))
            --g;
        while (d < n && lettreAscii(o[d]))
            ++d;
        const Mot avant = minuscules(g, k), apres = minuscules(k + 1, d);
        // Where the byte stands as the soft sign of Russian in Latin letters
        // stands and Mac OS Roman makes of its word none of the dictionaries'
        // (« kal’tsiya », « Leopol’dovich »), the rules below that count it
        // against the apostrophe do not: looked up once, and only where one
        // of them would count it.
        int preuve = -1;
        const auto sansPreuve = [&] {
            if (preuve < 0)
                preuve = iMacSansPreuve(o, n, k) ? 1 : 0;
            return preuve == 1;
        };
        // Breton « c’h » is a letter of its own (« alc’hwez »).
        const bool sansDebut = apres.size() >= 3 && !debutDeMotPossible(o, k + 1, d) && apres[0] != 'h' &&
                               !unDe(apres, kFins) && !sansPreuve();
        // No language elides a word f before a word (Faroese « fíla », Irish
        // « físe »; English « f’r » is « for » cut short, not elided);
        // Irish verbs and nouns end in -íonn and -íocht (« rialaíonn »,
        // « eolaíocht »); Czech adjectives in -ního, and Czech and Slovak
        // verbs in -íte after m or in a word in small letters, of two letters
        // at least (« okenního », « nerozumíte », « zistíte », « smíte »):
        // Italian « c’ho » elides a word of one letter, Turkish sets ’te
        // after no m, and after names (« Kuveyt’te »).
        const bool irlandais = apres == "onn" || apres.startsWith("ocht");
        // The Irish nouns in -acht and -eacht (« eisínteacht »), the
        // adjectives in -each (« indíreach ») and the participles in -ithe
        // (« sínithe »): where the letters after the byte begin no word
        // either, it counts twice as much.
        // Not after the Irish b’, d’ and m’ that elide a word before a vowel
        // or before fh (« b’uruithe », « m’intleacht », « b’fhalaireacht »).
        const bool debutDuMot = g == 0 || (o[g - 1] != '\'' && o[g - 1] != '-' && o[g - 1] != 0x92);
        const bool elisionIrlandaise = debutDuMot && avant.size() == 1 && std::strchr("bdm", avant[0]) != nullptr &&
                                       (voyelleAscii(o[k + 1]) || (avant[0] == 'b' && apres.startsWith("fh")));
        const bool acht = apres.size() >= 5 && apres.size() < 16 && !elisionIrlandaise &&
                          (apres.vue().endsWith("acht") || apres.vue().endsWith("each") ||
                           apres.vue().endsWith("ithe"));
        const bool finDuMot = d == n || o[d] < 0x80;
        const bool tcheque = ((avant.size() >= 3 && ((apres == "ho" && avant.endsWith('n')) ||
                                                     (apres == "te" && (avant.endsWith('m') || o[g] >= 'a')))) ||
                              (avant.size() == 2 && o[g] >= 'a' && !voyelleAscii(o[k - 1]) && apres == "te" &&
                               finDuMot)) &&
                             !sansPreuve();
        // The letter f named in Danish and Dutch takes their endings
        // (« f’erne », « f’je »).
        static constexpr const char* kFinsDuNom[] = {"er", "erne", "ernes", "ers", "et",
                                                     "ets", "en", "ens", "je", "jes"};
        const bool f = avant == "f" && apres.size() >= 2 && !unDe(apres, kFinsDuNom);
        // Nor a word r, alone at the start of a word (Spanish « ríanse »,
        // « ríos »).
        const bool r = debutDuMot && avant == "r" && apres.size() >= 2;
        // Two consonants that begin a word elide no word before a consonant
        // (Slovak « prístupnosti », Czech « hlídat », « sdíleno »): Italian
        // « gl’ », « ch’ », Scottish Gaelic « dh’ » elide one before a vowel
        // or fh, Mayan and Georgian names set an apostrophe after « tz »,
        // « ch », « ts »; abbreviations take endings (« cd’tje », « tv’loos »).
        static constexpr const char* kPairesElidees[] = {"gl", "ch", "tz", "ts", "th", "sh",
                                                         "kh", "zh", "dz", "dj", "dh"};
        static constexpr const char* kFinsDesSigles[] = {"tje", "tjes", "loos", "loze"};
        const bool debutMot = g == 0 || (o[g - 1] != '\'' && o[g - 1] != '-' && o[g - 1] != 0x92);
        const bool deuxConsonnes = debutMot && avant.size() == 2 && !voyelleAscii(o[g]) &&
                                   !voyelleAscii(o[g + 1]) && !unDe(avant, kPairesElidees) && apres.size() >= 3 &&
                                   !voyelleAscii(o[k + 1]) && !apres.startsWith("fh") && !unDe(apres, kFinsDesSigles);
        // Before letters that begin no word and before the Irish and Czech
        // endings, the byte weighs against the apostrophe as much as it
        // weighs for it elsewhere; after f and two consonants, where a
        // name or an abbreviation may still stand, it weighs nothing.
        //
        // After three letters at least, where no elision stands, an
        // apostrophe sets apart an ending: those of English (« it’s »,
        // « we’ll », « rock’n »), the Dutch and Scandinavian ones after
        // abbreviations and names (« m’n », « ska’ru »), the Turkish cases
        // after names, which take a capital (« Paris’te », « Ankara’daki »;
        // not Spanish « proveída »), the German adjectives made of names
        // (« Grimm’sche »), the Finnish cases with their clitics
        // (« Bordeaux’ssakin »); or it stands before a vowel or h, or before
        // r where English poetry drops a vowel (« wand’ring », « diff’rent »).
        // Before another consonant it stands where Mac OS Roman í does,
        // inside the words of Czech, Slovak, Irish, Spanish and Portuguese
        // (« kliknutími », « indíquelo », « excluível »).
        // The Catalan pronoun « ’ls » after a word (« Aden’ls », « Acest’ls-els »).
        static constexpr const char* kSuites[] = {
            "s",    "t",     "d",     "m",     "n",     "ll", "ls", "ve", "em", "st", "je", "jes", "ssa", "sta",
            "sche", "schen", "scher", "sches", "schem", "na", "ni", "ne", "ns", "nn", "ts"};
        static constexpr const char* kCasTurcs[] = {"te",   "ta",   "de",   "da",   "den", "dan", "ten", "tan",
                                                    "teki", "deki", "daki", "taki", "nin", "le",  "la",  "ler",
                                                    "lar",  "ye",   "ya",   "yi",   "yle", "yla"};
        static constexpr const char* kCasFinnois[] = {"ssa", "sta", "lla", "lta", "lle", "ksi", "tta"};
        const auto suiteDApostrophe = [&] {
            const char b = static_cast<char>(o[k + 1] | 0x20);
            return voyelleAscii(o[k + 1]) || b == 'h' || b == 'r' ||
                   (apres.size() <= 5 && (unDe(apres, kSuites) || unDe(apres, kFins) ||
                                          (o[g] < 'a' && unDe(apres, kCasTurcs)))) ||
                   std::any_of(std::begin(kCasFinnois), std::end(kCasFinnois),
                               [&](const char* c) { return apres.startsWith(c); });
        };
        // The apostrophe after a vowel inside a name, before a syllable, as
        // the transliterations of Arabic set the ayin and the hamza
        // (« Sha’ban »), and the article elided after a word in Asturian
        // (« principia’l »): Mac OS Roman í stands there in few words.
        const auto apostropheDeNom = [&] {
            if (!voyelleAscii(o[k - 1]))
                return false;
            if (apres == "l")
                return true;
            return o[g] < 'a' && apres.size() >= 2 && !voyelleAscii(o[k + 1]) && voyelleAscii(o[k + 2]);
        };
        // Where three consonants follow the byte and begin no word either
        // (Slovak « ugrofínske »), it counts twice as much too: the endings
        // that an apostrophe sets apart begin with two consonants at most.
        if (sansDebut && (acht || (apres.size() >= 4 && !voyelleAscii(o[k + 1]) && !voyelleAscii(o[k + 2]) &&
                                   !voyelleAscii(o[k + 3]))))
            nombre += 2;
        if (sansDebut || irlandais || tcheque || acht || r)
            nombre += 2;
        else if (f || deuxConsonnes)
            ++nombre;
        else if (avant.size() >= 3 && !suiteDApostrophe() && !apostropheDeNom() && !sansPreuve())
            nombre += 2;
        // Endings that no apostrophe sets apart, where Mac OS Roman í ends
        // words:
        // - the Spanish words in -ía, -ías, -ían, -ío, -íos after three
        //   letters at least (« anomalías », « envío »), and « día », « días »:
        //   no language that elides cuts a word as short as these after such
        //   a word, but French « qu’a » (« jusqu’a »);
        // - -ída, -ídas, -ído, -ídos after two letters in small letters
        //   (« leídas », « oído »);
        // - the Czech and Slovak -ím after four letters ending in a consonant
        //   (« transakcím », « poradím »; English « I’m », Dutch « zet’m »);
        // - -ít after three letters ending in a consonant but n and s
        //   (« entít », « Obejít »; English « don’t », « is’t »).
        static constexpr const char* kFinsEspagnoles[] = {"a", "as", "an", "o", "os"};
        // Not -an after a capital, the ’ of the names that Arabic and Hebrew
        // give an ayin or a hamza (« Kana’an », « Qur’an », « Dil’an »),
        // but where Mac OS Roman reads a word of the dictionaries (the
        // Spanish verbs in -ían, « Tenían », « Cantarían »).
        const auto nomEnAn = [&] {
            if (apres != "an" || o[g] >= 'a' || k - g > 60)
                return false;
            char16_t mot[64];
            for (qsizetype j = g; j < d; ++j)
                mot[j - g] = o[j] == 0x92 ? u'í' : static_cast<char16_t>(o[j] | 0x20);
            return !motDesDictionnaires(QStringView(mot, d - g));
        };
        static constexpr const char* kParticipes[] = {"da", "das", "do", "dos"};
        const bool quAvant = k - g >= 2 && (o[k - 2] | 0x20) == 'q' && (o[k - 1] | 0x20) == 'u';
        const char premiere = static_cast<char>(o[k + 1] | 0x20);
        if (finDuMot && apres.size() <= 3 &&
            (((premiere == 'a' || premiere == 'o') &&
              ((avant.size() >= 3 && !quAvant && unDe(apres, kFinsEspagnoles) && !nomEnAn()) ||
               (avant == "d" && (apres == "a" || apres == "as")))) ||
             (premiere == 'd' && avant.size() == 2 && o[g] >= 'a' && voyelleAscii(o[k - 1]) &&
              unDe(apres, kParticipes)) ||
             (apres.size() == 1 && premiere == 'm' && avant.size() >= 4 && !voyelleAscii(o[k - 1])) ||
             (apres.size() == 1 && premiere == 't' && avant.size() >= 3 && !voyelleAscii(o[k - 1]) &&
              !avant.endsWith('n') && !avant.endsWith('s'))) &&
            !sansPreuve())
            nombre += 2;
        // A word in small letters after f (Irish « físe »), and the Irish
        // lenited ph and mh (« phíopa », « mhír »), where no language elides.
        if ((f && o[g] >= 'a') || (debutMot && avant.size() == 2 && (avant == "ph" || avant == "mh")))
            nombre += 2;
        // Irish nouns in -ín after a consonant (« Straithín », « fleiscín »):
        // the ’n of English and of the Scandinavian languages follows a vowel
        // or a short word (« ta’n », « tar’n », « rock’n »).
        if (apres == "n" && avant.size() >= 5 && !voyelleAscii(o[k - 1]) && !sansPreuve())
            nombre += 2;
        // A word of one consonant before one letter, or two consonants, and
        // another byte 0x92 (Irish « líníocht », « píblíne »): « ’n’ » of
        // « rock’n’roll » follows a word.
        if (debutMot && avant.size() == 1 && !voyelleAscii(o[g]) &&
            ((apres.size() == 1 && k + 2 < n && o[k + 2] == 0x92) ||
             (apres.size() == 2 && !voyelleAscii(o[k + 1]) && !voyelleAscii(o[k + 2]) && k + 3 < n &&
              o[k + 3] == 0x92)))
            nombre += 2;
        // A word of a vowel and a consonant in small letters before s alone
        // (Irish « arís », Catalan « avís »): ’s follows such a word in
        // « it’s », after s, and after abbreviations (« ex’s », « ad’s »,
        // which the other weights tell).
        if (debutMot && avant.size() == 2 && o[g] >= 'a' && voyelleAscii(o[g]) && !voyelleAscii(o[g + 1]) &&
            o[g + 1] != 't' && o[g + 1] != 's' && apres == "s" && finDuMot)
            nombre += 2;
        // Spoken French drops the vowel of je, te, me, se before a verb and
        // the first vowel of a few words (« j’suis », « t’sais », « p’tit »,
        // « m’sieur », « d’main »), spoken English that of « come on »
        // (« c’mon »): there the byte is the apostrophe that it mostly is,
        // and it counts twice for it, against the learned model, whose
        // French elides only before a vowel.
        static constexpr const char* kVerbesParles[] = {"suis", "sais", "vais", "veux", "viens", "vois",
                                                        "fais", "crois", "peux", "dis", "dois", "tiens",
                                                        "mets", "sens", "pense", "prends", "connais"};
        static constexpr const char* kPetit[] = {"tit", "tite", "tits", "tites"};
        if (debutMot && avant.size() == 1 && finDuMot && o[k + 1] >= 'a') {
            const char c = avant[0];
            if ((std::strchr("jtms", c) != nullptr && unDe(apres, kVerbesParles)) || (c == 'p' && unDe(apres, kPetit)) ||
                (c == 'm' && apres == "sieur") || (c == 'd' && apres == "main") || (c == 'c' && apres == "mon"))
                nombre -= 2;
        }
        // The elided pronouns and conjunctions of Occitan, Catalan, French
        // and Breton before a long word that begins with a, e or u
        // (« qu’ambicionariam », « m’empacavan », « P’abretajonfed »): no
        // language writes í between a consonant that begins a word and
        // those vowels before five letters more (Irish writes « bíonn »,
        // « ríomhaire », Spanish « día », « ríanse », « guíe »). The Breton
        // c’h, a letter of its own, after a vowel or beginning a word, at
        // the end of the word or before a or e (« ac’halesejec’h »; Czech
        // writes « testovacího »), and the Catalan pronouns ’l, ’ls, ’ns
        // joined by a hyphen to the next (« Abraham’ls-les »,
        // « Agapit’ns-en »): Mac OS Roman í stands there in no word.
        const bool elide = debutMot &&
                           (avant == "qu" || (avant.size() == 1 && std::strchr("bcdjlmnpst", avant[0]) != nullptr)) &&
                           std::strchr("aeu", o[k + 1]) != nullptr && apres.size() >= 6 && o[k + 2] >= 'a';
        const bool ch = (o[k - 1] | 0x20) == 'c' && (o[k + 1] | 0x20) == 'h' && (g == k - 1 || voyelleAscii(o[k - 2])) &&
                        (d == k + 2 || (o[k + 2] | 0x20) == 'a' || (o[k + 2] | 0x20) == 'e');
        const bool pronoms = d + 1 < n && o[d] == '-' && o[d + 1] >= 'a' && o[d + 1] <= 'z' &&
                             (apres == "l" || apres == "ls" || apres == "ns");
        if (elide || ch || pronoms)
            nombre -= 2;
        // A word of one consonant before a consonant and the Portuguese and
        // Spanish -ia, -ias, -io, -ios, -ie, -ies, the whole word
        // (« mídias »): the French that drops its vowels writes none such
        // (« j’tiens », « d’dieu »).
        if (debutMot && avant.size() == 1 && !voyelleAscii(o[g]) && (apres.size() == 3 || apres.size() == 4) &&
            o[k + 1] >= 'a' && !voyelleAscii(o[k + 1]) && apres[1] == 'i' && std::strchr("aeo", apres[2]) != nullptr &&
            (apres.size() == 3 || apres[3] == 's') && finDuMot)
            nombre += 2;
        // Irish « mír » (a part), « tír » (a country), words of their own: a
        // consonant stands before r alone only in Dutch « d’r » (der) and
        // English « f’r » (for).
        if (debutMot && avant.size() == 1 && !voyelleAscii(o[g]) && (o[g] | 0x20) != 'd' && (o[g] | 0x20) != 'f' &&
            apres == "r" && finDuMot)
            nombre += 2;
        // A word of one consonant elides no word before two consonants that
        // begin no word of the languages that elide (Irish « mídhleathach »;
        // Irish elides before fh, « b’fhéidir »), nor before three consonants
        // but those that begin English words (Czech « místnosti »); before any
        // other, it may be a slip of the keyboard in French (« d’mange »), and
        // the names of Africa and Ireland set a capital after it
        // (« N’Djamena », « D’Souza »).
        static constexpr const char* kAttaques[] = {
            "bl", "br", "ch", "cl", "cr", "cz", "dj", "dr", "dw", "fh", "fj", "fl", "fr", "gh", "gl", "gn",
            "gr", "kh", "kl", "kn", "kr", "mn", "ph", "pl", "pn", "pr", "ps", "pt", "rh", "sc", "sh", "sk",
            "sl", "sm", "sn", "sp", "sq", "st", "sv", "sw", "tc", "th", "tr", "ts", "tw", "vr", "wh", "wr"};
        if (debutMot && avant.size() == 1 && !voyelleAscii(o[g]) && apres.size() >= 4 && o[k + 1] >= 'a' &&
            o[k + 1] != 'h' && !voyelleAscii(o[k + 1]) && !voyelleAscii(o[k + 2])) {
            const char paire[3] = {apres[0], apres[1], '\0'};
            // Irish dí- before ch, sh and sc (« díchumasaithe », « díshocraigh »,
            // « Díscrios »), where d elides before a vowel alone.
            const bool di = avant == "d" && (std::strcmp(paire, "ch") == 0 || std::strcmp(paire, "sh") == 0 ||
                                             std::strcmp(paire, "sc") == 0);
            // The three consonants that follow í after a consonant that
            // begins a word in the dictionaries of the languages that write
            // it, but r, l or h third (Czech « místnosti », « lístkem »):
            // before any other, the byte is an apostrophe that elides before
            // a name of computing (« d’stdin », « l’stdout »).
            static constexpr const char* kTriplesApresI[] = {
                "bhf", "bhs", "bht", "brt", "chc", "chk", "chn", "dlm", "dlt", "dsz", "fgj", "fhv", "fld", "flj",
                "fls", "fsb", "fsd", "fsf", "fsg", "fsk", "fsm", "fsn", "fsp", "fss", "fst", "fsv", "ftj", "gdv",
                "ghn", "gst", "hls", "kns", "ksm", "kss", "kst", "ksz", "ldf", "lds", "llj", "lsk", "lsn", "lss",
                "lst", "msk", "mst", "msv", "msz", "nkj", "nkt", "nsc", "nsk", "nsm", "nst", "pcs", "pls", "rkv",
                "rsk", "rst", "skn", "skt", "sld", "sls", "stc", "stk", "stn", "szd", "szf", "szk", "szm", "szs",
                "szt", "szv", "tsk", "ttn", "vls", "xlk", "xls", "xlv", "zcs", "zdm", "zdn", "zls", "zsk", "zsz"};
            const char troisieme = apres[2];
            const bool trois = apres.size() >= 4 && !voyelleAscii(o[k + 3]) && troisieme != 'r' && troisieme != 'l' &&
                               troisieme != 'h' &&
                               std::any_of(std::begin(kTriplesApresI), std::end(kTriplesApresI),
                                           [&](const char* c) { return std::strncmp(c, apres.lettres, 3) == 0; });
            if (di || trois ||
                std::none_of(std::begin(kAttaques), std::end(kAttaques),
                             [&](const char* c) { return std::strcmp(c, paire) == 0; }))
                nombre += 2;
        }
    }
    return nombre;
}

} // namespace Encodings
