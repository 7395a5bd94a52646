#pragma once
// French texts made up from a seed, as a teacher types them: words with every
// accented letter of French (œ Œ æ ç included), a capital at the start of
// each sentence, numbers, and, when asked, the typography of French (« » ’ “ ”
// – — … € ™ ½ ¤ and no-break spaces) as far as the encoding of the file holds
// it. From one word to twenty lines. The same seed gives the same text.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace testsupport {

// The encodings a text may be written in; the text holds only characters the
// encoding has.
enum class CodageTexte { Utf8, Utf16LE, Utf16BE, Windows1252, MacRoman, Latin9, Latin1 };

// One word; a few words; one sentence; several lines of sentences.
enum class LongueurTexte { Mot, QuelquesMots, Phrase, Lignes };

struct TexteFrancais {
    QString texte;
    bool typographie = false;
    LongueurTexte longueur = LongueurTexte::Mot;
};

class GenerateurFrancais {
public:
    explicit GenerateurFrancais(std::uint64_t graine) : etat_(graine * 0x9E3779B97F4A7C15ull + 1) {}

    // A text for the encoding, of the given length, with or without typography.
    TexteFrancais texte(CodageTexte codage, LongueurTexte longueur, bool typographie)
    {
        codage_ = codage;
        typo_ = typographie;
        TexteFrancais t;
        t.typographie = typographie;
        t.longueur = longueur;
        switch (longueur) {
        case LongueurTexte::Mot:
            t.texte = adapter(enCapitales(mot(tirage(3) == 0)));
            break;
        case LongueurTexte::QuelquesMots: {
            // Words, or pieces of a sentence with their typography.
            QStringList m;
            const int n = 2 + tirage(3);
            for (int i = 0; i < n; ++i)
                m << (tirage(2) == 0 ? mot(i == 0 && tirage(2) == 0) : morceau());
            t.texte = adapter(enCapitales(m.join(QLatin1Char(' '))));
            break;
        }
        case LongueurTexte::Phrase:
            t.texte = adapter(phrase());
            break;
        case LongueurTexte::Lignes: {
            QStringList lignes;
            const int n = 2 + tirage(19);
            for (int i = 0; i < n; ++i) {
                QStringList p;
                const int k = 1 + tirage(3);
                for (int j = 0; j < k; ++j)
                    p << phrase();
                lignes << p.join(QLatin1Char(' '));
            }
            t.texte = adapter(lignes.join(QLatin1Char('\n')) + QLatin1Char('\n'));
            break;
        }
        }
        return t;
    }

    int tirage(int n)
    {
        etat_ ^= etat_ >> 12;
        etat_ ^= etat_ << 25;
        etat_ ^= etat_ >> 27;
        return static_cast<int>(((etat_ * 0x2545F4914F6CDD1Dull) >> 33) % static_cast<std::uint64_t>(n));
    }

private:
    static const QStringList& vocabulaire()
    {
        static const QStringList v = QString::fromUtf8(
            "été élève école étoile éléphant épée écrire théâtre café bébé année "
            "très après père mère frère lumière rivière problème collège zèbre crème ère "
            "forêt fête être tête bête fenêtre prêt même rêve "
            "à là déjà voilà "
            "château gâteau âge pâte tâche bâton théâtre âne "
            "garçon français leçon reçu façon ça maçon glaçon "
            "île dîner maître huître gîte abîme "
            "naïf maïs héroïne ambiguïté Loïc égoïste "
            "Noël canoë aiguë Israël "
            "côte hôpital tôt bientôt drôle rôle hôtel "
            "sûr flûte goût août dû croûte "
            "où "
            "capharnaüm Saül "
            "cœur sœur œuvre œil bœuf nœud vœu œuf mœurs Œdipe "
            "cæcum Lætitia "
            "chat chien maison jardin table livre porte pomme soleil ville route "
            "enfant temps monde travail classe mot grille lettre mer lapin souris "
            "le la les un une des de du et en sur sous avec pour dans par il elle nous vous "
            "est sont a ont fait va dit prend voit aime mange lit joue chante "
            "Paris Lyon Marie Zoé Émile Hélène Jérôme François Ésope").split(QLatin1Char(' '));
        return v;
    }

    // A word of the vocabulary, its first letter a capital when asked.
    QString mot(bool capitale)
    {
        QString m = vocabulaire().at(tirage(static_cast<int>(vocabulaire().size())));
        if (capitale)
            m[0] = m[0].toUpper();
        return m;
    }

    // One text in eight all in capitals, as a title is typed.
    QString enCapitales(const QString& t)
    {
        return tirage(8) == 0 ? t.toUpper() : t;
    }

    QString espaceInsecable() const { return typo_ ? QString(QChar(0x00A0)) : QStringLiteral(" "); }
    QString apostrophe() const
    {
        return typo_ && a(0x2019) ? QString(QChar(0x2019)) : QStringLiteral("'");
    }

    // Whether the encoding holds the character.
    bool a(char16_t c) const
    {
        switch (codage_) {
        case CodageTexte::Utf8: case CodageTexte::Utf16LE: case CodageTexte::Utf16BE:
            return true;
        case CodageTexte::Windows1252:
            return c != 0x2260;
        case CodageTexte::MacRoman:
            return c != 0x00BD && c != 0x00A4 && c != 0x00BC && c != 0x00BE;
        case CodageTexte::Latin9:
            return c < 0x100 ? (c != 0xA4 && c != 0xBC && c != 0xBD && c != 0xBE)
                             : (c == 0x20AC || c == 0x0152 || c == 0x0153 || c == 0x0178);
        case CodageTexte::Latin1:
            return c < 0x100;
        }
        return false;
    }

    // The text as the encoding can hold it: œ written oe where it lacks it.
    QString adapter(QString t) const
    {
        if (!a(0x0153)) {
            t.replace(QChar(0x0153), QLatin1String("oe"));
            t.replace(QChar(0x0152), QLatin1String("Oe"));
        }
        return t;
    }

    // A piece of a sentence: a word, a word after an elided article, a
    // number, a price, a quotation, a dash...
    QString morceau()
    {
        const int k = tirage(20);
        if (k < 10)
            return mot(tirage(12) == 0);
        if (k < 12) {
            QString m = mot(false);
            const QString elision = tirage(2) == 0 ? QStringLiteral("l") : QStringLiteral("d");
            return elision + apostrophe() + m;
        }
        if (k == 12)
            return QString::number(tirage(100));
        if (k == 13) {
            if (typo_ && a(0x20AC))
                return QString::number(1 + tirage(99)) + (tirage(2) ? espaceInsecable() : QString()) + QChar(0x20AC);
            if (typo_ && a(0x00BD) && codage_ != CodageTexte::Windows1252)
                return QString::number(1 + tirage(9)) + QChar(0x00BD);
            return QString::number(1 + tirage(99)) + QStringLiteral(" euros");
        }
        if (k == 14) {
            if (typo_ && a(0x00AB))
                return QString(QChar(0x00AB)) + espaceInsecable() + mot(false) + espaceInsecable() + QChar(0x00BB);
            return QStringLiteral("\"") + mot(false) + QStringLiteral("\"");
        }
        if (k == 15) {
            if (typo_ && a(0x201C))
                return QString(QChar(0x201C)) + mot(false) + QChar(0x201D);
            return QStringLiteral("'") + mot(false) + QStringLiteral("'");
        }
        if (k == 16) {
            if (typo_ && a(0x2014))
                return QString(QChar(tirage(2) ? 0x2013 : 0x2014));
            return QStringLiteral("-");
        }
        if (k == 17) {
            if (typo_ && a(0x2122))
                return QStringLiteral("Quelvine") + QChar(0x2122);
            if (typo_ && a(0x00A4))
                return QStringLiteral("(") + QChar(0x00A4) + QStringLiteral(")");
            return QStringLiteral("Quelvine");
        }
        if (k == 18 && typo_ && a(0x00BD))
            return QString(QChar(0x00BD)) + QStringLiteral(" litre");
        return mot(false) + QLatin1Char('-') + mot(false);
    }

    // A sentence: a capital first, words, commas, and its end.
    QString phrase()
    {
        QStringList m;
        const int n = 3 + tirage(10);
        for (int i = 0; i < n; ++i)
            m << morceau();
        QString p;
        for (int i = 0; i < m.size(); ++i) {
            if (i > 0)
                p += tirage(8) == 0 ? QStringLiteral(", ") : QStringLiteral(" ");
            p += m[i];
        }
        // A capital for the first letter, unless a number begins the sentence.
        for (qsizetype i = 0; i < p.size() && !p[i].isDigit() && p[i] != QChar(0x00BD); ++i) {
            if (p[i].isLetter()) {
                p[i] = p[i].toUpper();
                break;
            }
        }
        if (tirage(10) == 0)
            p = p.toUpper();
        switch (tirage(5)) {
        case 0: p += espaceInsecable() + QStringLiteral("!"); break;
        case 1: p += espaceInsecable() + QStringLiteral("?"); break;
        case 2:
            p += typo_ && a(0x2026) ? QString(QChar(0x2026)) : QStringLiteral("...");
            break;
        default: p += QStringLiteral("."); break;
        }
        return p;
    }

    std::uint64_t etat_;
    CodageTexte codage_ = CodageTexte::Utf8;
    bool typo_ = false;
};

} // namespace testsupport
