#include <gtest/gtest.h>
#include "platform/Normalisation.h"

// The one-pass normalizer gives what Qt's normalizer gives, form by form, on
// texts of every kind (and keeps a text already in the form as it is).

namespace {
QString S(const char* utf8) { return QString::fromUtf8(utf8); }

struct Cas {
    const char* nom;
    QString texte;
};

std::vector<Cas> cas()
{
    const char16_t seul[] = {u'a', 0xD800, u'b', 0};   // an unpaired surrogate
    return {
        {"vide", QString()},
        {"ascii", S("le chat dort")},
        {"compose", S("L’élève a vu l’été à Noël : « Œuvre »")},
        {"marque seule apres une espace", S("un \u0303 seul")},
        {"h tilde, sans forme composee", S("h\u0303 et ẽ")},
        {"lettre decomposee", S("cafe\u0301 cre\u0300me")},
        {"tout decompose", S("Le\u0301ve\u0300ne l'e\u0301te\u0301 a\u0300 Noe\u0308l")},
        {"marques dans le desordre", S("a\u0323\u0302 o\u0302\u0323 q\u0307\u0323")},
        {"hangul", S("한국어 \u1112\u1161\u11AB")},
        {"compatibilite", S("ﬁn ² ｂ Ⅸ ǆ ẞ ᾠ ΐ")},
        {"hors du plan de base", S("𝔸𝕓 😀 𠀀")},
        {"surrogat isole", QString(reinterpret_cast<const QChar*>(seul), 3)},
        {"fins de ligne", S("a\r\nb\rc\n\n")},
    };
}
} // namespace

TEST(Normalisation, GivesWhatQtGivesForEveryForm)
{
    for (const Cas& c : cas()) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Normalisation::composee(c.texte), c.texte.normalized(QString::NormalizationForm_C));
        EXPECT_EQ(Normalisation::decomposee(c.texte), c.texte.normalized(QString::NormalizationForm_D));
        EXPECT_EQ(Normalisation::decomposeeCompat(c.texte), c.texte.normalized(QString::NormalizationForm_KD));
        // Composing twice changes nothing more.
        EXPECT_EQ(Normalisation::composee(Normalisation::composee(c.texte)), Normalisation::composee(c.texte));
    }
}

TEST(Normalisation, ALongTextWithOneLoneMarkComposesAsItsPiecesDo)
{
    // A text long enough for the quadratic normalizer to show (tens of
    // thousands of decomposed letters), with one lone mark: the same as each
    // line composed on its own, and nothing lost.
    const QString ligne = S("Le\u0301ve\u0300ne, l’e\u0301le\u0300ve de Noe\u0308l, a\u0300 la fore\u0302t.\n");
    QString texte;
    QString attendu;
    const QString ligneComposee = ligne.normalized(QString::NormalizationForm_C);
    for (int i = 0; i < 4000; ++i) {
        texte += ligne;
        attendu += ligneComposee;
        if (i == 2000) {
            texte += S("h\u0303 \u0301\n");
            attendu += S("h\u0303 \u0301\n");
        }
    }
    const QString r = Normalisation::composee(texte);
    EXPECT_EQ(r, attendu);
    EXPECT_EQ(Normalisation::decomposee(r), texte);
}

TEST(Normalisation, ATextAlreadyComposedIsGivenBackWithoutACopy)
{
    const QString t = S("L’élève a vu l’été.");
    EXPECT_EQ(Normalisation::composee(t).constData(), t.constData());
    const QString d = S("e\u0301");
    EXPECT_EQ(Normalisation::decomposee(d).constData(), d.constData());
}
