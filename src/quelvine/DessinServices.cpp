#include "quelvine/DessinServices.h"
#include <QtGlobal>
#include <cmath>
#include "app/Services.h"

namespace DessinServices {

void DimensionCases(int width, int height, Graphics& g, bool noMargin)
{
    using namespace Services;
    int cote = 0;
    if (NbCasesHoriz > 0 && NbCasesVert > 0) {
        int ch = static_cast<int>(std::floor(width - 4.0) / NbCasesHoriz);
        int cv = static_cast<int>(std::floor(height - 4.0) / NbCasesVert);
        cote = qMax(0, qMin(ch, cv));
    }
    LargeurCase = cote;
    HauteurCase = cote;
    LargeurCadre = NbCasesHoriz * cote;
    HauteurCadre = NbCasesVert * cote;
    if (ImpressionEnCours) {
        OffsetGa = static_cast<int>((width - LargeurCadre) * 0.5);
        g.setTextFont(PoliceGrille);
        g.setTextSize(18);
        OffsetHa = static_cast<int>(2 * g.textHeight());
        HauteurImprimee = OffsetHa;
    } else {
        OffsetGa = noMargin ? 0 : 2;
        OffsetHa = noMargin ? 0 : 2;
    }
    g.setTextFont(PoliceGrille);
    // Smallest size from 6 up whose ascent reaches half the cell; bounded so
    // that a font without ascent cannot loop for ever.
    int taille = 6;
    g.setTextSize(taille);
    while (g.textAscent() < cote * 0.5 && taille < 1000) {
        ++taille;
        g.setTextSize(taille);
    }
    TaillePoliceGrille = taille;
}

void InitialiserTableau()
{
    using namespace Services;
    NbMotsRetenus = 0;
    NbMotsRejetes = 0;
    ContenuCase.fill(-1);
    for (int c = 1; c <= qMin(NbCasesHoriz, kMaxCasesGrille); ++c)
        for (int r = 1; r <= qMin(NbCasesVert, kMaxCasesGrille); ++r) {
            ContenuCase(c, r) = 0;
            NumCasesMoCr(c, r) = 0;
        }
}

namespace {
bool estLettreMajuscule(QChar c)
{
    static const QString accentuees = QStringLiteral("ÄÅÀÃÂÁÉÊËÈÍÎÏÌÖÕÓÔÒØÜÚÛÙÇÑÆŒ");
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || accentuees.contains(c);
}
}

QString MettreEnTirets(const QString& word)
{
    QString out;
    const QString maj = word.toUpper();
    for (QChar c : maj) {
        out += estLettreMajuscule(c) ? QLatin1Char('_') : c;
        out += QLatin1Char(' ');
    }
    return out;
}

QString MettreEnMajuscules(const QString& text, int mode)
{
    const QList<uint> codes = text.toUpper().toUcs4();
    QString out;
    for (uint u : codes) {
        if (mode == 0) {
            static const QString depuis = QStringLiteral("ÄÅÀÃÂÁÉÊËÈÍÎÏÌÖÕÓÔÒØÜÚÛÙÇÑ");
            static const QString vers = QStringLiteral("AAAAAAEEEEIIIIOOOOOOUUUUCN");
            QChar c = u <= 0xFFFF ? QChar(static_cast<char16_t>(u)) : QChar();
            int i = depuis.indexOf(c);
            if (i >= 0)
                out += vers[i];
            else if (u == 0xC6)
                out += QStringLiteral("AE");
            else if (u == 0x152)
                out += QStringLiteral("OE");
            else if ((u >= 65 && u <= 90) || (u >= 97 && u <= 122))
                out += QChar(static_cast<char16_t>(u));
        } else {
            if ((u >= 65 && u <= 90) || (u >= 97 && u <= 122) || (u >= 192 && u != 8217))
                out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&u), 1);
        }
    }
    return mode == 2 ? out.toLower() : out;
}

int NombreDeLettres(const QString& text)
{
    return static_cast<int>(MettreEnMajuscules(text, Services::TypeAccents).toUcs4().size());
}
}
