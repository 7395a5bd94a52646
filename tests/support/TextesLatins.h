/*
 * A table of languages feeds a cached word list per language, and a generator draws from both the
 * sentences and the words to build its texts. Callers take an entry with languesLatines, can ask
 * listeInstallee whether to skip it, then build a GenerateurLatin on it with a seed and call
 * texte. Every choice goes through one pseudo-random state held by the generator, so a text
 * depends on the seed, on the calls made before it and on the contents of the word list. A list
 * that cannot be opened raises no error: the words then come from the table alone.
 */
#pragma once
// Real texts of the languages written in the Latin script, as a teacher of
// one of them puts them in a file: lists of words drawn from the system's
// word list of the language (Debian's /usr/share/dict lists, read in the
// encoding they are stored in), lines made of the sentences below or of words
// of the list, and passages of such lines. The same seed gives the same text.
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <cstdint>

namespace testsupport {

// One row of the table. The strings are plain UTF-8 literals, decoded to QString only where they
// are used. The name also serves as the cache key in motsDeLaLangue, so two rows with the same
// name would share one word list.
struct LangueLatine {
    const char* nom;
    const char* liste;        // the system word list, empty when there is none
    // Decides how the bytes of the list are decoded. Latin-1 bytes read as UTF-8 would turn the
    // end of "på" into a replacement character, which is no letter, and the filter in
    // motsDeLaLangue would drop the word.
    bool listeEnLatin1;       // stored in ISO-8859-1 rather than UTF-8
    // At least one sentence is needed: ligne draws an index below their number, and tirage cannot
    // take 0.
    const char* phrases;      // sentences of the language, one a line (UTF-8)
    // These bypass the letter filter and are added even when the system list was read, so the word
    // list is not empty on a machine without that list.
    const char* mots;         // more words, separated by spaces (UTF-8)
};

// Returns the first row and writes the number of rows to `nombre`, which is written
// unconditionally and so must not be null.
inline const LangueLatine* languesLatines(int* nombre)
{
    // Static, so that the pointer returned, and the reference a generator keeps to a row, stay
    // valid after the call.
    static const LangueLatine l[] = {
        {"français", "/usr/share/dict/french", false,
         "L’élève a mangé une crème brûlée à côté du théâtre.\n"
         "Où est la forêt où l’on s’égare ? Ça, c’est déjà vu.\n"
         "Noël approche : le garçon naïf rêve d’un bœuf et d’une île.\n"
         "« Allô, maman ? » dit Zoé, très émue.\n"
         "Il fait 20 °C à Besançon, et l’été sera sûrement chaud.\n"
         "Le maître lit l’œuvre d’Ésope à haute voix.\n"
         "Hélène préfère le gâteau au maïs de sa sœur aînée.\n"
         "À la fenêtre, un goéland hésite entre la mer et l’hôpital.\n",
         "ïambe maelström allô satî shintô nô rhô canoë aiguë Noël"},
        {"Deutsch", "/usr/share/dict/ngerman", false,
         "Das Mädchen läuft über die Straße zur Schule.\n"
         "Größe und Gewicht spielen für die Prüfung keine Rolle.\n"
         "Im Frühling blühen die Blumen vor dem schönen Haus.\n"
         "Die Bäckerei öffnet um sieben Uhr, außer am Sonntag.\n"
         "Übung macht den Meister, sagt mein Großvater gern.\n"
         "Wir fahren mit dem Zug nach München und Köln.\n"
         "Der Fußball rollt über den grünen Rasen.\n"
         "Ärger über die Verspätung hilft niemandem.\n",
         "Mädchen schön Größe Straße Äpfel Öl Übermut fließen süß weiß Füße Tür"},
        {"español", "/usr/share/dict/spanish", false,
         "¿Dónde está la estación de autobuses? ¡Qué día más bonito!\n"
         "El niño come una manzana y un limón en el jardín.\n"
         "La canción de la película habla del corazón.\n"
         "Mañana iremos a la montaña con mi compañero.\n"
         "Él no sabía qué decir después de la reunión.\n"
         "El pingüino vive en la Antártida, lejos de Bogotá.\n"
         "Aquí están los exámenes de matemáticas y de física.\n"
         "Señor García, ¿cuántos años tiene usted?\n",
         "niño señor mañana más limón canción árbol pingüino cigüeña Ángel Óscar Úrsula"},
        {"italiano", "/usr/share/dict/italian", false,
         "Perché la città è così bella di sera?\n"
         "Il caffè è già pronto, però non c’è lo zucchero.\n"
         "Più tardi andrò in università con mio fratello.\n"
         "La verità è che nessuno può sapere tutto.\n"
         "Lunedì e martedì la libreria è chiusa.\n"
         "È vero che l’età non conta? Sì, forse.\n"
         "Il papà ha comprato un po’ di pane e un tè.\n"
         "La virtù dell’attesa è una qualità rara.\n",
         "città perché caffè più può già così virtù lunedì È università però"},
        {"português", "/usr/share/dict/portuguese", false,
         "A canção da avó é a mais bonita do coração.\n"
         "Não sei se o irmão já está em São Paulo.\n"
         "As lições de inglês começam às nove horas.\n"
         "O pão e o feijão estão na mesa da cozinha.\n"
         "Você pode ajudar com a tradução do capítulo?\n"
         "A população da região cresceu muito no século passado.\n"
         "Ótimo, a reunião terminou antes do almoço.\n"
         "Os avôs contam histórias de pescadores e de marés.\n",
         "não coração avó avô pão lições açúcar Ótimo irmã São até você"},
        {"català", "/usr/share/dict/catalan", false,
         "L’àvia prepara un pa amb tomàquet per a la família.\n"
         "Què fas aquesta setmana? Anem a la platja de Barcelona.\n"
         "La col·lecció del museu és molt interessant.\n"
         "El noi té una veïna que es diu Mercè.\n"
         "Feliç aniversari! Que tinguis un bon dia.\n"
         "Ahir vam anar al teatre amb els companys de l’escola.\n"
         "La paral·lela és una línia que no es troba mai amb l’altra.\n"
         "Els pingüins són ocells que no volen.\n",
         "col·lecció feliç veïna àvia què també així Mercè paral·lel lluïment raïm força"},
        {"Nederlands", "/usr/share/dict/dutch", false,
         "De ideeën van de leerlingen waren heel origineel.\n"
         "In België spreekt men Nederlands, Frans en Duits.\n"
         "Hij zei: „Dat is een coöperatie van boeren.”\n"
         "Het café op de hoek verkoopt heerlijke koffie.\n"
         "Wij fietsen ’s ochtends naar de universiteit.\n"
         "De reünie van de klas was een groot succes.\n"
         "IJsland is een eiland met veel vulkanen.\n"
         "Zij is naïef, maar haar ideeën zijn goed.\n",
         "ideeën België coöperatie reünie naïef café zeeën knieën geïnteresseerd"},
        {"svenska", "/usr/share/dict/swedish", false,
         "Vi åker till Malmö på lördag med tåget.\n"
         "Flickan äter en äppelpaj och dricker mjölk.\n"
         "Här är mina böcker från skolan.\n"
         "Älgen står vid sjön i den mörka skogen.\n"
         "Ön ligger långt ute i havet, nära Göteborg.\n"
         "Det är kallt i Sverige på vintern, men sommaren är härlig.\n"
         "Åsa och Örjan går på bio i kväll.\n"
         "Kan du hjälpa mig med läxan i morgon?\n",
         "Malmö äpple år sjö Åsa Örjan flicka gå här många köpa Älg"},
        {"dansk", "/usr/share/dict/danish", false,
         "Vi spiser rødgrød med fløde på søndag.\n"
         "Børnene leger i gården bag skolen.\n"
         "Det er koldt i Århus om vinteren.\n"
         "Han har købt en blå bil og en grøn cykel.\n"
         "Søren og Åse går en tur ved søen.\n"
         "Æblerne på træet er næsten modne.\n"
         "Øen ligger mellem Sjælland og Fyn.\n"
         "Hvad hedder din bror? Han hedder Bjørn.\n",
         "rødgrød fløde Århus Æble Øen blå grøn søster hvordan være mærke"},
        {"norsk", "/usr/share/dict/bokmaal", true,
         "Vi går på ski i fjellet hver vinter.\n"
         "Bjørn kjøpte brød og smør på butikken.\n"
         "Det er fint vær i Tromsø i dag.\n"
         "Ærlig talt, jeg vet ikke hva han gjør.\n"
         "Øyvind og Åsmund bor i Bodø.\n"
         "Barna lærer å lese og skrive på skolen.\n"
         "Hun har på seg en blå genser og grønne sko.\n"
         "Kan du høre fuglene synge i skogen?\n",
         "Tromsø Bodø Øyvind Åsmund ærlig brød smør høre være blå gjøre"},
        {"suomi", "", false,
         "Hyvää päivää, mitä kuuluu?\n"
         "Tyttö syö jäätelöä järven rannalla.\n"
         "Äiti ja isä menevät kauppaan Helsingissä.\n"
         "Sää on tänään kylmä, mutta aurinkoinen.\n"
         "Pöydällä on kaksi kirjaa ja yksi lehti.\n"
         "Öisin metsässä on hiljaista.\n"
         "Hän käy töissä Tampereella joka päivä.\n"
         "Lähdetään mökille viikonloppuna!\n"
         "Kesällä järvet ovat lämpimiä ja kauniita.\n"
         "Hääpäivä oli elämän paras päivä.\n",
         "päivä äiti isä tyttö poika järvi sää kylmä lämmin pöytä kirja mökki metsä "
         "hyvää yö yöllä öisin öljy ääni äänestää käydä käsi jäätelö sähkö työ työpäivä "
         "hävitä elämä ystävä lähteä näkyä ymmärtää köyhä täysi tänään kesä syksy talvi "
         "kevät ilta aamu leipä voi maito vesi lumi jää kylä kaupunki Tampere Helsinki "
         "Jyväskylä Hämeenlinna Mäntsälä Äänekoski Pyhäjärvi Ähtäri Öljymäki väri harmaa "
         "vihreä sininen keltainen punainen musta valkoinen tähti kuu aurinko pöllö "
         "ämpäri hölmö tyhmä älykäs nälkä jäähyväiset päällikkö kyynärpää lääkäri "
         "sääntö säästää pesä kärsivällinen mäki järvenranta hääpäivä vävy käärme"},
    };
    *nombre = static_cast<int>(sizeof(l) / sizeof(l[0]));
    return l;
}

// The words of a language: those of its system list made only of letters
// (with their inner hyphens, apostrophes and middle dots), then those given
// above. Read once.
inline const QStringList& motsDeLaLangue(const LangueLatine& langue)
{
    static QHash<QString, QStringList> cache;
    const QString cle = QString::fromUtf8(langue.nom);
    // A language already read is answered from the cache, so a list file changed during the run is
    // not read again.
    if (auto it = cache.constFind(cle); it != cache.constEnd())
        return it.value();
    QStringList mots;
    if (*langue.liste) {
        QFile f(QString::fromUtf8(langue.liste));
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray octets = f.readAll();
            // Latin-1 maps each byte to one character and cannot fail. UTF-8 puts replacement
            // characters in place of invalid bytes, and the filter below then rejects those words.
            const QString texte = langue.listeEnLatin1 ? QString::fromLatin1(octets) : QString::fromUtf8(octets);
            for (const QString& ligne : texte.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QString m = ligne.trimmed();
                // The first and last characters must be letters, which leaves out "l'" or "-là"
                // but keeps "aujourd'hui". An empty line is ruled out first, since front() and
                // back() need a character.
                bool bon = !m.isEmpty() && m.front().isLetter() && m.back().isLetter();
                // One bad character rejects the whole word: "A4" goes because of its digit. The
                // typographic apostrophe is not among the signs accepted, and a combining accent
                // is not a letter, so a word stored in decomposed form is dropped too. U+00B7 is
                // the dot of "col·lecció".
                for (QChar c : m)
                    bon = bon && (c.isLetter() || c == u'-' || c == u'\'' || c == QChar(0x00B7));
                if (bon)
                    mots << m;
            }
        }
    }
    // No duplicates are removed: a word found both in the list and in the table is twice as likely
    // to be drawn.
    mots << QString::fromUtf8(langue.mots).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return cache.insert(cle, mots).value();
}

// Whether the language's system word list is installed (the tests skip a
// language whose list is missing, saying so).
inline bool listeInstallee(const LangueLatine& langue)
{
    // A language that names no list counts as installed, since its words come from the table
    // alone. Only existence is tested, not whether the file can be read.
    return !*langue.liste || QFile::exists(QString::fromUtf8(langue.liste));
}

// The shapes texte can give. Ligne is a single line without a newline at its end; the other four
// end with one. The two word shapes put one word on each line.
enum class FormeTexte { Ligne, CinqLignes, CinquanteLignes, VingtMots, CinqMots };

// Draws texts of one language. Successive calls carry on from the same state, so a second call
// with the same shape normally gives another text; to get the first one again, build a new
// generator with the same seed.
class GenerateurLatin {
public:
    // The multiplication spreads neighbouring seeds far apart. The + 1 makes seed 0 start from
    // state 1: a state of 0 would stay 0 through the shifts of tirage, and every draw would be 0.
    GenerateurLatin(const LangueLatine& langue, std::uint64_t graine)
        : langue_(langue), mots_(motsDeLaLangue(langue)),
          phrases_(QString::fromUtf8(langue.phrases).split(QLatin1Char('\n'), Qt::SkipEmptyParts)),
          etat_(graine * 0x9E3779B97F4A7C15ull + 1)
    {
    }

    QString texte(FormeTexte forme)
    {
        switch (forme) {
        case FormeTexte::Ligne: return ligne();
        case FormeTexte::CinqLignes: return lignes(5);
        case FormeTexte::CinquanteLignes: return lignes(50);
        case FormeTexte::VingtMots: return liste(20);
        case FormeTexte::CinqMots: return liste(5);
        }
        // Reached only by a value outside the enumeration; gives a null string.
        return {};
    }

    // A xorshift step, then a multiplication, giving a number from 0 to n - 1. `n` must be above
    // 0, as it is the divisor. Adding or removing a draw anywhere changes all the texts that
    // follow for a given seed.
    int tirage(int n)
    {
        etat_ ^= etat_ >> 12;
        etat_ ^= etat_ << 25;
        etat_ ^= etat_ >> 27;
        // The shift by 33 keeps the top 31 bits, so the result fits an int and is not negative.
        // With seed 0 the first value before the modulo is 603088677, which is odd: tirage(2)
        // gives 1, and ligne makes its sentence from words.
        return static_cast<int>(((etat_ * 0x2545F4914F6CDD1Dull) >> 33) % static_cast<std::uint64_t>(n));
    }

private:
    QString mot() { return mots_.at(tirage(static_cast<int>(mots_.size()))); }

    // One of the sentences, or words of the list made into a sentence.
    QString ligne()
    {
        // One time in two, a sentence of the table as it stands, with its own punctuation.
        if (tirage(2) == 0)
            return phrases_.at(tirage(static_cast<int>(phrases_.size())));
        QStringList m;
        // From 4 to 12 words, so m.front() below has a word to return.
        const int n = 4 + tirage(9);
        for (int i = 0; i < n; ++i)
            m << mot();
        QString p = m.front();
        // The separator is drawn before each word but the first: a comma one time in eight,
        // otherwise a plain space.
        for (int i = 1; i < n; ++i)
            p += (tirage(8) == 0 ? QStringLiteral(", ") : QStringLiteral(" ")) + m[i];
        // Changes one character for one, so "été" becomes "Été" and the length stays the same.
        p[0] = p[0].toUpper();
        return p + QLatin1Char(tirage(4) == 0 ? '!' : '.');
    }

    QString lignes(int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << ligne();
        // The last line ends with a newline too: five lines hold five newlines.
        return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

    // A list, one word a line; one list in eight in capitals.
    QString liste(int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << mot();
        const QString t = l.join(QLatin1Char('\n')) + QLatin1Char('\n');
        // Capitals are applied to the whole string, which may lengthen it: "Straße" becomes
        // "STRASSE". The newlines are untouched, so the number of lines holds.
        return tirage(8) == 0 ? t.toUpper() : t;
    }

    // Kept by reference, not copied: the row given to the constructor must outlive the generator,
    // as the rows of languesLatines do.
    const LangueLatine& langue_;
    const QStringList& mots_;
    QStringList phrases_;
    std::uint64_t etat_;
};

} // namespace testsupport
