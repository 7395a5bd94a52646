#include "platform/MesureTexte.h"
#include <algorithm>

namespace MesureTexte {
namespace {

// The bytes of one UTF-16 unit in UTF-8, a pair of surrogates making 4.
constexpr qsizetype octetsUnite(char16_t u)
{
    if (u < 0x80)
        return 1;
    if (u < 0x800)
        return 2;
    return 3;
}
} // namespace

Mesureur::Mesureur(QStringView tab)
{
    if (!tab.isEmpty()) {
        const Mesure t = mesurer(tab);
        longueurTab_ = t.plusLongueLigne;
        octetsTab_ = t.octets;
    }
}

void Mesureur::ajouter(QStringView morceau)
{
    for (const QChar qc : morceau) {
        const char16_t u = qc.unicode();
        const bool lf = u == u'\n';
        // The LF of a CR LF pair: the CR ended the line and stands for both.
        if (lf && apresCR_) {
            apresCR_ = false;
            apresHaut_ = false;
            continue;
        }
        apresCR_ = false;
        switch (u) {
        case u'\n':
        case u'\r':
        case u'\v':
        case u'\f':
        case u'\u0085':
        case u'\u2028':
        case u'\u2029':
            // A line end: CR becomes LF, one byte; the others stay.
            m_.octets += u == u'\r' ? 1 : octetsUnite(u);
            m_.plusLongueLigne = std::max(m_.plusLongueLigne, ligne_);
            ++m_.lignes;
            ligne_ = 0;
            ligneOuverte_ = false;
            apresCR_ = u == u'\r';
            apresHaut_ = false;
            continue;
        case u'\t':
            m_.octets += octetsTab_;
            ligne_ += longueurTab_;
            ligneOuverte_ = true;
            apresHaut_ = false;
            continue;
        default:
            break;
        }
        ligneOuverte_ = true;
        if (QChar::isLowSurrogate(u) && apresHaut_) {
            // The second half of a pair: the pair is one code point of 4
            // bytes, 3 of which its first half counted.
            m_.octets += 1;
            apresHaut_ = false;
            continue;
        }
        m_.octets += octetsUnite(u);
        ++ligne_;
        apresHaut_ = QChar::isHighSurrogate(u);
    }
}

Mesure Mesureur::mesure() const
{
    Mesure m = m_;
    m.plusLongueLigne = std::max(m.plusLongueLigne, ligne_);
    if (ligneOuverte_)
        ++m.lignes;
    return m;
}

Mesure mesurer(QStringView texte, QStringView tab)
{
    Mesureur m(tab);
    m.ajouter(texte);
    return m.mesure();
}

} // namespace MesureTexte
