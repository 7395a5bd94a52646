#include "platform/Normalisation.h"
#include <unicode/unorm2.h>
#include <limits>

namespace Normalisation {
namespace {

enum class Forme { C, D, KD };

const UNormalizer2* normaliseur(Forme forme)
{
    UErrorCode e = U_ZERO_ERROR;
    const UNormalizer2* n = nullptr;
    switch (forme) {
    case Forme::C: n = unorm2_getNFCInstance(&e); break;
    case Forme::D: n = unorm2_getNFDInstance(&e); break;
    case Forme::KD: n = unorm2_getNFKDInstance(&e); break;
    }
    return U_SUCCESS(e) ? n : nullptr;
}

QString::NormalizationForm formeQt(Forme forme)
{
    switch (forme) {
    case Forme::C: return QString::NormalizationForm_C;
    case Forme::D: return QString::NormalizationForm_D;
    case Forme::KD: return QString::NormalizationForm_KD;
    }
    return QString::NormalizationForm_C;
}

// A text longer than ICU's 32-bit lengths (more than any text the program
// takes in) goes through Qt's normalizer, slow but right.
constexpr qsizetype kLongueurMax = std::numeric_limits<int32_t>::max() / 4;

QString normaliser(const QString& texte, Forme forme)
{
    if (texte.isEmpty())
        return texte;
    const UNormalizer2* n = normaliseur(forme);
    if (!n || texte.size() > kLongueurMax)
        return texte.normalized(formeQt(forme));
    const auto* source = reinterpret_cast<const UChar*>(texte.utf16());
    const auto longueur = static_cast<int32_t>(texte.size());
    UErrorCode e = U_ZERO_ERROR;
    // The quick check tells a text already in that form (most texts) in one
    // pass over it, without a copy.
    if (unorm2_spanQuickCheckYes(n, source, longueur, &e) == longueur && U_SUCCESS(e))
        return texte;
    // A decomposition may grow the text: first a room a little larger than
    // the text, then, if it is too small, the length that ICU asks for.
    int32_t place = longueur + longueur / 4 + 16;
    for (int essai = 0; essai < 2; ++essai) {
        QString r(place, Qt::Uninitialized);
        e = U_ZERO_ERROR;
        const int32_t ecrits = unorm2_normalize(n, source, longueur, reinterpret_cast<UChar*>(r.data()), place, &e);
        if (e == U_BUFFER_OVERFLOW_ERROR && ecrits > place) {
            place = ecrits;
            continue;
        }
        if (U_FAILURE(e))
            break;
        r.truncate(ecrits);
        return r;
    }
    return texte.normalized(formeQt(forme));
}
} // namespace

QString composee(const QString& texte) { return normaliser(texte, Forme::C); }
QString decomposee(const QString& texte) { return normaliser(texte, Forme::D); }
QString decomposeeCompat(const QString& texte) { return normaliser(texte, Forme::KD); }

} // namespace Normalisation
