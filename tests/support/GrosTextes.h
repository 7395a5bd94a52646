#pragma once
// Long texts of every kind that a teacher may bring to the word entry, made
// of blocks of the tests' French prose, for the tests that check a command
// gives on a long text what it gives on its pieces: the text of n blocks is
// the blocks one after the other, the one in the middle (or the only one)
// being the kind's special block when it has one.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <vector>
#include "platform/Encodings.h"

namespace testsupport {

enum class GenreGrosTexte {
    Compose,           // French prose in composed form
    UneMarqueSeule,    // the same, one block holding « h̃ » and a mark after a space
    UneLettreDecomposee,  // the same, one block holding e + U+0301
    ToutDecompose,     // every accented letter decomposed (as macOS writes)
    Windows1252,       // composed prose, read from Windows-1252 bytes
    Utf16,             // composed prose, read from UTF-16 bytes with their mark
    UneLigne,          // prose without a line end
    FinsDeLigneSeules, // line ends only
};

inline const std::vector<GenreGrosTexte>& tousLesGenres()
{
    static const std::vector<GenreGrosTexte> g = {
        GenreGrosTexte::Compose,       GenreGrosTexte::UneMarqueSeule, GenreGrosTexte::UneLettreDecomposee,
        GenreGrosTexte::ToutDecompose, GenreGrosTexte::Windows1252,    GenreGrosTexte::Utf16,
        GenreGrosTexte::UneLigne,      GenreGrosTexte::FinsDeLigneSeules};
    return g;
}

inline const char* nomGenre(GenreGrosTexte g)
{
    switch (g) {
    case GenreGrosTexte::Compose: return "compose";
    case GenreGrosTexte::UneMarqueSeule: return "une marque seule";
    case GenreGrosTexte::UneLettreDecomposee: return "une lettre decomposee";
    case GenreGrosTexte::ToutDecompose: return "tout decompose";
    case GenreGrosTexte::Windows1252: return "Windows-1252";
    case GenreGrosTexte::Utf16: return "UTF-16";
    case GenreGrosTexte::UneLigne: return "une ligne";
    case GenreGrosTexte::FinsDeLigneSeules: return "fins de ligne seules";
    }
    return "?";
}

// The first `lignes` lines of the tests' French prose, each ending in a line
// feed.
inline QString proseDesTests(int lignes)
{
    QFile f(QStringLiteral(QUELVINE_SOURCE_DIR "/tests/donnees/prose/fr.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QStringList toutes = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return toutes.mid(0, lignes).join(QLatin1Char('\n')) + QLatin1Char('\n');
}

class GrosTexte {
public:
    explicit GrosTexte(GenreGrosTexte genre, int lignesParBloc = 12) : genre_(genre)
    {
        const QString prose = proseDesTests(lignesParBloc);
        switch (genre) {
        case GenreGrosTexte::UneMarqueSeule:
            bloc_ = prose;
            special_ = prose + QString::fromUtf8("Un h\u0303 seul, et \u0303 après une espace.\n");
            break;
        case GenreGrosTexte::UneLettreDecomposee:
            bloc_ = prose;
            special_ = prose + QString::fromUtf8("Le cafe\u0301 du matin.\n");
            break;
        case GenreGrosTexte::ToutDecompose:
            bloc_ = prose.normalized(QString::NormalizationForm_D);
            break;
        case GenreGrosTexte::UneLigne:
            bloc_ = QString(prose).replace(QLatin1Char('\n'), QLatin1Char(' '));
            break;
        case GenreGrosTexte::FinsDeLigneSeules:
            bloc_ = QString(prose.size(), QLatin1Char('\n'));
            break;
        default:
            bloc_ = prose;
            break;
        }
        if (special_.isEmpty())
            special_ = bloc_;
    }

    GenreGrosTexte genre() const { return genre_; }
    // The blocks of a text of n blocks, in order.
    std::vector<QString> blocs(int n) const
    {
        std::vector<QString> b(static_cast<size_t>(n), bloc_);
        if (n > 0)
            b[static_cast<size_t>(n / 2)] = special_;
        return b;
    }
    QString texte(int n) const
    {
        QString t;
        for (const QString& b : blocs(n))
            t += b;
        return t;
    }
    // The bytes of a file holding that text, in the kind's encoding.
    QByteArray octets(int n) const
    {
        const QString t = texte(n);
        switch (genre_) {
        case GenreGrosTexte::Windows1252:
            return Encodings::toWindows1252(t);
        case GenreGrosTexte::Utf16: {
            QByteArray b("\xFF\xFE", 2);
            b.append(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
            return b;
        }
        default:
            return t.toUtf8();
        }
    }

private:
    GenreGrosTexte genre_;
    QString bloc_;
    QString special_;
};

} // namespace testsupport
