#pragma once
#include <QString>

// The Unicode normalization forms of a text, in time proportional to its
// length. Qt 6.4's QString::normalized rewrites the rest of the text for every
// letter it changes once the text holds one character that is not plainly
// composed (a lone combining mark, a decomposed letter), which makes a long
// text take minutes; these go through ICU's normalizer, which makes one pass.
// A text already in the form asked for is given back as it is, without a
// copy.
namespace Normalisation {

// Composed form (NFC): a base letter followed by its combining accent is the
// one accented letter.
QString composee(const QString& texte);

// Canonical decomposition (NFD): every accented letter as its base letter
// and its combining marks.
QString decomposee(const QString& texte);

// Compatibility decomposition (NFKD): the canonical decomposition, and every
// compatibility character as its plain form (ﬁ fi, ² 2, full-width ｂ b).
QString decomposeeCompat(const QString& texte);

} // namespace Normalisation
