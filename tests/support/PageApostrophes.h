#pragma once
// A page of French prose, of our own, for « Extraire » and the apostrophe.
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace testsupport {

// A page of prose, as a teacher types or pastes it: elided words, compounds
// with and without an apostrophe, an inversion, an imperative, a dash typed
// as a hyphen, words in capitals, and two words cut at a line end.
inline const char16_t* const kPage =
    u"Aujourd\u2019hui, la ma\u00eetresse montre aux \u00e9l\u00e8ves un chef-d\u2019\u0153uvre du mus\u00e9e, "
    u"c\u2019est-\u00e0-dire un tableau qu\u2019elle aime depuis l\u2019enfance.\n"
    u"\u00ab\u00a0Viendra-t-il au rendez-vous\u00a0?\u00a0\u00bb demande Lucas\u00a0; jusqu\u2019\u00e0 midi, "
    u"personne ne r\u00e9pond.\n"
    u"Lorsqu\u2019il arrive enfin, le prud\u2019homme salue quelqu\u2019un sur la presqu\u2019\u00eele, "
    u"puis s\u2019assoit pr\u00e8s de l\u2019arbre.\n"
    u"Son fr\u00e8re crie\u00a0: \u00ab\u00a0Va-t\u2019en\u00a0!\u00a0\u00bb - et le CHEF-D\u2019\u0152UVRE, peint en "
    u"trompe-l\u2019\u0153il, brille.\n"
    u"Que pense -t-il du porte-\navions\u00a0? La diff\u00e9-\nrence se voit d\u2019ici, jusqu'au-boutiste\u00a0!\n";

// Its words with no useless word taken out, in text order.
inline const char16_t* const kMotsDeLaPage[] = {
    u"aujourd\u2019hui", u"ma\u00eetresse", u"montre", u"aux", u"\u00e9l\u00e8ves", u"chef-d\u2019\u0153uvre",
    u"mus\u00e9e", u"c\u2019est-\u00e0-dire", u"tableau", u"elle", u"aime", u"depuis", u"enfance",
    u"viendra-t-il", u"rendez-vous", u"demande", u"lucas", u"midi", u"personne", u"r\u00e9pond", u"arrive",
    u"enfin", u"prud\u2019homme", u"salue", u"quelqu\u2019un", u"sur", u"presqu\u2019\u00eele", u"puis",
    u"assoit", u"pr\u00e8s", u"arbre", u"son", u"fr\u00e8re", u"crie", u"peint", u"trompe-l\u2019\u0153il",
    u"brille", u"que", u"pense", u"porte-avions", u"diff\u00e9rence", u"voit", u"ici", u"jusqu'au-boutiste"};

inline QString pageApostrophes() { return QString::fromUtf16(kPage); }

// The words of the page that « Extraire » offers, but those given, in text
// order.
inline QStringList motsDeLaPageSauf(std::initializer_list<const char16_t*> inutiles)
{
    QStringList r;
    for (const char16_t* m : kMotsDeLaPage)
        r << QString::fromUtf16(m);
    for (const char16_t* m : inutiles)
        r.removeAll(QString::fromUtf16(m));
    return r;
}

} // namespace testsupport
