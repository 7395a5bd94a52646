#include "entry/MotsComposes.h"
#include "platform/Normalisation.h"
#include <QByteArrayView>
#include <QFile>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace Services {
namespace {

// Larger than any word list a system ships (Debian's French one is 4 MB).
constexpr qint64 kTailleMaxListe = 64 * 1024 * 1024;

// The form under which words are compared: composed, every hyphen the
// hyphen-minus, every apostrophe the ASCII one, letter case folded, the
// ligatures œ and æ written as two letters.
QString cle(QStringView mot)
{
    QString c = Normalisation::composee(mot.toString()).toCaseFolded();
    QString r;
    r.reserve(c.size() + 2);
    for (QChar ch : c) {
        switch (ch.unicode()) {
        case 0x2010:
        case 0x2011:
            r.append(QLatin1Char('-'));
            break;
        case 0x2019:
        case 0x02BC:
            r.append(QLatin1Char('\''));
            break;
        case 0x0153:
            r.append(QLatin1String("oe"));
            break;
        case 0x00E6:
            r.append(QLatin1String("ae"));
            break;
        default:
            r.append(ch);
        }
    }
    return r;
}

// The key of a word in UTF-8; without the Unicode tables for a word in
// ASCII, as most words of a text are.
QByteArray cleOctets(QStringView mot)
{
    QByteArray r(mot.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < mot.size(); ++i) {
        const char16_t u = mot[i].unicode();
        if (u >= 0x80)
            return cle(mot).toUtf8();
        r[i] = static_cast<char>(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u);
    }
    return r;
}

// A line of the list whose UTF-8 bytes are their key already: ASCII other
// than capitals, and the lower-case letters of Latin-1 other than æ, which
// are composed and which case folding leaves as they are. Most words of a
// French list are.
bool dejaCle(QByteArrayView ligne)
{
    const auto* o = reinterpret_cast<const unsigned char*>(ligne.data());
    const qsizetype n = ligne.size();
    for (qsizetype k = 0; k < n; ++k) {
        const unsigned char b = o[k];
        if (b < 0x80) {
            if (b >= 'A' && b <= 'Z')
                return false;
            continue;
        }
        // U+00DF to U+00FF: ß, à ... ÿ (and ÷).
        if (b != 0xC3 || k + 1 >= n || o[k + 1] < 0x9F || o[k + 1] > 0xBF || o[k + 1] == 0xA6)
            return false;
        ++k;
    }
    return true;
}

QByteArray cleUtf8(QByteArrayView ligne)
{
    return cle(QString::fromUtf8(ligne).trimmed()).toUtf8();
}

// Each line of a block of whole lines, without the blanks at its ends;
// empty lines skipped.
template <typename F>
void lignesDuBloc(QByteArrayView bloc, F& f)
{
    const char* p = bloc.data();
    const char* const fin = p + bloc.size();
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (p < fin) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(fin - p)));
        const char* e = nl ? nl : fin;
        const char* d = p;
        while (d < e && blanc(*d))
            ++d;
        const char* g = e;
        while (g > d && blanc(g[-1]))
            --g;
        if (g > d)
            f(QByteArrayView(d, g - d));
        p = e + 1;
    }
}

// Each line of the file (in UTF-8: a Latin-1 file is converted), read from
// its start in blocks into one buffer: a 4 MB list is never held whole,
// which spares the time that the pages of a fresh 4 MB buffer cost. False
// when the file cannot be read to its end, or is larger than
// kTailleMaxListe (it may be no regular file and never end).
template <typename F>
bool pourChaqueLigne(QFile& fichier, bool latin1, F&& f)
{
    constexpr qsizetype kBloc = 64 * 1024;
    if (!fichier.seek(0))
        return false;
    QByteArray tampon(kBloc, Qt::Uninitialized);
    qsizetype garde = 0;   // tampon[0, garde): the start of a line that the last block cut
    qint64 lu = 0;
    for (;;) {
        if (garde == tampon.size())
            tampon.resize(tampon.size() * 2);   // a line longer than a block
        const qint64 n = fichier.read(tampon.data() + garde, tampon.size() - garde);
        if (n < 0)
            return false;
        lu += n;
        if (lu > kTailleMaxListe)
            return false;
        const qsizetype fin = garde + n;
        // The whole lines; at the end of the file, all that is left.
        const qsizetype entieres = n == 0 ? fin : QByteArrayView(tampon.constData(), fin).lastIndexOf('\n') + 1;
        if (entieres == 0 && n > 0) {
            garde = fin;
            continue;
        }
        const QByteArrayView bloc(tampon.constData(), entieres);
        if (latin1)
            lignesDuBloc(QString::fromLatin1(bloc).toUtf8(), f);
        else
            lignesDuBloc(bloc, f);
        if (n == 0)
            return true;
        std::memmove(tampon.data(), tampon.constData() + entieres, static_cast<size_t>(fin - entieres));
        garde = fin - entieres;
    }
}

// A sieve of the joined forms sought (a Bloom filter): a line of the list is
// looked up in the set only when the two bits of its hash are set, which
// spares the lookup to all but a few lines that are no joined form.
class Tamis {
public:
    void ajouter(QByteArrayView c)
    {
        const quint64 h = hache(c);
        bits_[(h & kMasque) / 64] |= quint64(1) << (h % 64);
        bits_[(h >> 32 & kMasque) / 64] |= quint64(1) << (h >> 32) % 64;
    }
    bool peutEtre(QByteArrayView c) const
    {
        const quint64 h = hache(c);
        return (bits_[(h & kMasque) / 64] >> (h % 64) & 1) && (bits_[(h >> 32 & kMasque) / 64] >> ((h >> 32) % 64) & 1);
    }

private:
    static constexpr quint64 kBits = quint64(1) << 20;
    static constexpr quint64 kMasque = kBits - 1;
    // FNV-1a: a few cycles a byte, enough for a sieve.
    static quint64 hache(QByteArrayView c)
    {
        quint64 h = 14695981039346656037ull;
        for (char o : c) {
            h ^= static_cast<unsigned char>(o);
            h *= 1099511628211ull;
        }
        return h ^ (h >> 29);
    }
    std::array<quint64, kBits / 64> bits_{};
};

// What the first reading of the list finds.
struct Lecture {
    QSet<QByteArray> composes;    // the hyphenated words
    QSet<QByteArray> apostrophes; // the words with an apostrophe
    QSet<QByteArray> candidats;   // each of them with one hyphen left out
    Tamis tamis;                  // of the candidates
    // The numbers of the lines whose key is not their bytes, in order.
    QList<qsizetype> lentes;
    bool pasUtf8 = false;
};

bool lireComposes(QFile& fichier, bool latin1, Lecture& l)
{
    qsizetype numero = 0;
    return pourChaqueLigne(fichier, latin1, [&](QByteArrayView ligne) {
        if (l.pasUtf8)
            return;
        // A line of plain lower-case Latin-1 letters is valid UTF-8.
        const bool deja = dejaCle(ligne);
        if (!deja) {
            if (!latin1 && !ligne.isValidUtf8()) {
                l.pasUtf8 = true;
                return;
            }
            l.lentes.append(numero);
        }
        ++numero;
        const auto tient = [&](char c) { return std::memchr(ligne.data(), c, static_cast<size_t>(ligne.size())); };
        // A hyphen or an apostrophe of any kind (U+2010, U+2011 and U+2019
        // begin with the byte E2).
        if (!tient('-') && !tient('\xE2') && !tient('\''))
            return;
        const QByteArray c = deja ? ligne.toByteArray() : cleUtf8(ligne);
        if (c.contains('\''))
            l.apostrophes.insert(c);
        if (!c.contains('-'))
            return;
        for (qsizetype i = c.indexOf('-'); i >= 0; i = c.indexOf('-', i + 1)) {
            QByteArray soude = c.left(i) + c.mid(i + 1);
            if (soude.isEmpty())
                continue;
            l.tamis.ajouter(soude);
            l.candidats.insert(std::move(soude));
        }
        l.composes.insert(c);
    });
}

} // namespace

MotsComposes MotsComposes::lire(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || f.size() > kTailleMaxListe)
        return {};

    // First the hyphenated words (a hyphen of any kind: U+2010 and U+2011
    // begin with the byte E2), and each of them with one of its hyphens left
    // out, and the words with an apostrophe; then which of those joined forms
    // the list holds too. The whole list is never kept: only its few
    // thousand compounds and few hundred words with an apostrophe are. A list that
    // is not UTF-8 is read again as Latin-1, which older lists were written in.
    bool latin1 = false;
    auto l = std::make_unique<Lecture>();
    if (!lireComposes(f, latin1, *l))
        return {};
    if (l->pasUtf8) {
        latin1 = true;
        l = std::make_unique<Lecture>();
        if (!lireComposes(f, latin1, *l))
            return {};
    }
    MotsComposes m;
    m.composes_ = std::move(l->composes);
    m.apostrophes_ = std::move(l->apostrophes);
    for (const QByteArray& c : std::as_const(m.composes_))
        m.longueurMaxComposes_ = std::max(m.longueurMaxComposes_, c.size());
    for (const QByteArray& c : std::as_const(m.apostrophes_)) {
        m.longueurMaxApostrophes_ = std::max(m.longueurMaxApostrophes_, c.size());
        if (c.endsWith('\''))
            continue;
        qsizetype fin = 0;
        while (fin < c.size() && c[fin] != '\'' && c[fin] != '-')
            ++fin;
        m.debuts_.insert(c.left(fin));
    }
    if (l->candidats.isEmpty())
        return m;
    qsizetype numero = 0;
    qsizetype lente = 0;   // the next of l->lentes
    const bool lu = pourChaqueLigne(f, latin1, [&](QByteArrayView ligne) {
        if (lente < l->lentes.size() && l->lentes[lente] == numero++) {
            ++lente;
            QByteArray c = cleUtf8(ligne);
            if (l->candidats.contains(c))
                m.soudes_.insert(std::move(c));
            return;
        }
        // Compared where it lies, copied only when it is one of them.
        if (l->tamis.peutEtre(ligne) && l->candidats.contains(QByteArray::fromRawData(ligne.data(), ligne.size())))
            m.soudes_.insert(ligne.toByteArray());
    });
    if (!lu)
        return {};
    return m;
}

const MotsComposes& MotsComposes::systeme()
{
    static const MotsComposes liste = lire(QString::fromLatin1(kCheminListeFrancaise));
    return liste;
}

bool MotsComposes::garderTrait(QStringView avant, QStringView apres) const
{
    if (composes_.isEmpty() || avant.isEmpty() || apres.isEmpty())
        return false;
    const QString a = cle(avant);
    const QString b = cle(apres);
    // The first half whole, then from after each of its apostrophes; the
    // second half whole, then up to each of its apostrophes, the last first.
    // A compound of the list has at most longueurMaxComposes_ bytes, so at
    // most as many UTF-16 units: the pieces joined by the hyphen must fit in
    // them, and only the end of the first half and the start of the second
    // that do are tried. Without that bound, halves of hundreds of elided
    // words each ("l'l'l'…l") made every apostrophe of one half tried against
    // every apostrophe of the other, each with a copy of both halves.
    const qsizetype place = longueurMaxComposes_ - 1;   // the units of the two pieces
    if (place < 2)
        return false;
    qsizetype debut = 0;
    if (a.size() > place - 1) {
        // The first apostrophe after which the rest of the half fits.
        const qsizetype k = a.indexOf(QLatin1Char('\''), a.size() - (place - 1) - 1);
        debut = k < 0 ? -1 : k + 1;
    }
    while (debut >= 0 && debut < a.size()) {
        const QStringView morceauA = QStringView(a).mid(debut);
        const QByteArray ka = morceauA.toUtf8();
        // The start of the second half that fits beside it.
        const qsizetype reste = place - morceauA.size();
        qsizetype fin = b.size() <= reste ? b.size() : b.lastIndexOf(QLatin1Char('\''), reste);
        for (; fin > 0; fin = b.lastIndexOf(QLatin1Char('\''), fin - 1)) {
            const QByteArray kb = QStringView(b).left(fin).toUtf8();
            if (composes_.contains(ka + '-' + kb))
                return !soudes_.contains(ka + kb);
        }
        const qsizetype k = a.indexOf(QLatin1Char('\''), debut);
        debut = k < 0 ? -1 : k + 1;
    }
    return false;
}

bool MotsComposes::connaitAvecApostrophe(QStringView mot) const
{
    if (apostrophes_.isEmpty() || mot.isEmpty() || mot.size() > longueurMaxApostrophes_)
        return false;
    return apostrophes_.contains(cleOctets(mot));
}

bool MotsComposes::commenceUnMot(QStringView premiereSuite) const
{
    if (debuts_.isEmpty() || premiereSuite.isEmpty() || premiereSuite.size() >= longueurMaxApostrophes_)
        return false;
    return debuts_.contains(cleOctets(premiereSuite));
}

bool MotsComposes::connaitElision(QStringView mot) const
{
    if (apostrophes_.isEmpty() || mot.isEmpty() || mot.size() >= longueurMaxApostrophes_)
        return false;
    return apostrophes_.contains(cleOctets(mot) + '\'');
}

} // namespace Services
