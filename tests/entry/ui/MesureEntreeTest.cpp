// Every way a text enters the word-entry field (Fichier › Ouvrir, the start
// window's « Ouvrir un fichier Quelvine », the paste command, a drop) measures
// it alike: as the field will hold it, in composed form and with its TABs as
// the separator; characters are code points, a line is what an editor shows
// as one, the size is the size of that text. What one way takes, every way
// takes; what one refuses, every way refuses with the same words.
#include <gtest/gtest.h>
#include <QFile>
#include <QLocale>
#include "app/Services.h"
#include "auxiliary/ui/FntrAccueil_old.h"
#include "entry/EntreeLogique.h"
#include "entry/Nettoyage.h"
#include "entry/ui/FntrEntreeMots.h"
#include "platform/MesureTexte.h"
#include "platform/ui/Clipboard.h"
#include "support/FixtureFenetres.h"

namespace {

class MesureEntree : public testsupport::FixtureFenetres {
protected:
    MesureEntree() : FixtureFenetres(0) {}
};

QString repete(const QString& motif, int fois)
{
    QString r;
    r.reserve(motif.size() * fois);
    for (int i = 0; i < fois; ++i)
        r += motif;
    return r;
}

QString francais(qsizetype n) { return QLocale(QLocale::French, QLocale::France).toString(n); }

// The refusals, for a way in's participle.
std::function<QString(const QString&)> tropVolumineux(const char* mo)
{
    return [mo](const QString& participe) {
        return QStringLiteral("Le texte est trop volumineux pour être %1 (%2 Mo dans le champ, 16 Mo au plus).")
            .arg(participe, QString::fromLatin1(mo));
    };
}
std::function<QString(const QString&)> ligneTropLongue(qsizetype caracteres)
{
    return [caracteres](const QString& participe) {
        return QStringLiteral("Le texte a une ligne trop longue pour être %1 (%2 caractères, %3 au plus par ligne). "
                              "Coupez-la en plusieurs lignes.")
            .arg(participe, francais(caracteres), francais(EntreeLogique::kLongueurMaxLigne));
    };
}

struct Cas {
    const char* nom;
    QString texte;                                     // the file's text (UTF-8), the clipboard's
    std::function<QString(const QString&)> refus;      // empty: taken
    qsizetype lignes = 0;                              // taken: the field's lines
    qsizetype plusLongue = 0;                          // and its longest line, in characters
};

std::vector<Cas> lesCas()
{
    std::vector<Cas> cas;
    // A file of 16 MiB of TABs in lines of 99,990: each TAB is the five
    // characters of the separator in the field, 80 MiB of text.
    cas.push_back({"16 Mio de TAB", repete(QString(99'990, QLatin1Char('\t')) + QLatin1Char('\n'), 167), tropVolumineux("79,7")});
    // Lines of 99,990 characters that composing makes longer.
    cas.push_back({"U+0958", QString(99'990, QChar(0x0958)), ligneTropLongue(199'980)});
    cas.push_back({"U+FB2C", QString(99'990, QChar(0xFB2C)), ligneTropLongue(299'970)});
    const char32_t blanche = 0x1D160;
    cas.push_back({"U+1D160", repete(QString::fromUcs4(&blanche, 1), 99'990), ligneTropLongue(299'970)});
    // A decomposed line (as macOS writes it) of 99,000 letters.
    cas.push_back({"99 000 lettres décomposées", repete(QStringLiteral("e\u0301"), 99'000), {}, 1, 99'000});
    // Exactly the most lines, each with its line end.
    cas.push_back({"1 000 000 lignes", repete(QStringLiteral("a\n"), 1'000'000), {}, 1'000'000, 1});
    // Characters outside the basic plane count one each.
    const char32_t sourire = 0x1F600;
    cas.push_back({"60 000 emoji", repete(QString::fromUcs4(&sourire, 1), 60'000), {}, 1, 60'000});
    // A poem from a word processor, its verses ended by line and paragraph
    // separators, vertical tabs and NEL.
    const QString fins[] = {QStringLiteral("\u2028"), QStringLiteral("\u2029"), QStringLiteral("\v"),
                            QStringLiteral("\u0085")};
    QString poeme;
    for (int i = 0; i < 3'000; ++i) {
        if (i > 0)
            poeme += fins[i % 4];
        poeme += QStringLiteral("Le vent se lève, il faut tenter de vivre (vers %1)").arg(i + 1, 4, 10, QLatin1Char('0'));
    }
    cas.push_back({"poème de 3 000 vers", poeme, {}, 3'000, 52});
    return cas;
}

struct Voie {
    const char* nom;
    const char* participe;
};
const Voie kVoies[] = {{"Ouvrir", "ouvert"}, {"accueil", "ouvert"}, {"Coller", "collé"}, {"déposé", "déposé"}};

} // namespace

TEST_F(MesureEntree, EveryWayInMeasuresTheTextAsTheFieldWillHoldIt)
{
    FntrEntreeMots* e = FntrEntreeMots::instance();
    e->show();
    const QString fichier = chemin(QStringLiteral("texte.txt"));
    const QString avant = QStringLiteral("chat --> animal");
    for (const Cas& c : lesCas()) {
        SCOPED_TRACE(c.nom);
        {
            QFile f(fichier);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray octets = c.texte.toUtf8();
            ASSERT_LE(octets.size(), 16 * 1024 * 1024);
            ASSERT_EQ(f.write(octets), octets.size());
        }
        for (const Voie& v : kVoies) {
            SCOPED_TRACE(v.nom);
            const QString voie = QString::fromUtf8(v.nom);
            e->ChampTexte->setPlainText(avant);
            Services::Dirty = false;
            Services::ListeNonEnregistree = false;
            demandes.clear();
            cheminOuvrir = fichier;
            if (voie == QStringLiteral("Ouvrir")) {
                e->chooseMenu(QStringLiteral("FichierOuvrir"));
            } else if (voie == QStringLiteral("accueil")) {
                FntrAccueil_old::instance()->BevelButton2_Action();
            } else if (voie == QStringLiteral("Coller")) {
                Clipboard::setText(c.texte);
                e->EditionColler_Action();
            } else {
                // Dropped over the whole text of the field.
                Clipboard::setText(c.texte);
                e->ChampTexte->selectAll();
                e->ChampTexte->paste();
            }
            const QString texte = e->texte();
            if (c.refus) {
                EXPECT_EQ(messages().size(), 1);
                EXPECT_EQ(messages().value(0), c.refus(QString::fromUtf8(v.participe)));
                EXPECT_EQ(texte, avant);
                continue;
            }
            EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
            EXPECT_EQ(texte, EntreeLogique::texteDuChamp(Services::TexteCompose(c.texte)));
            const MesureTexte::Mesure m = MesureTexte::mesurer(texte);
            EXPECT_EQ(m.lignes, c.lignes);
            EXPECT_EQ(m.plusLongueLigne, c.plusLongue);
        }
    }
}
