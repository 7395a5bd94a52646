#include <gtest/gtest.h>
#include <QSet>
#include <algorithm>
#include "app/Services.h"
#include "documents/ImportTexte.h"
#include "app/Textes.h"
#include "entry/EntreeLogique.h"
#include "entry/FormesLettres.h"
#include "entry/LigneMots.h"
#include "entry/Nettoyage.h"
#include "platform/Encodings.h"
#include "platform/Random.h"
#include "platform/TextTableModel.h"
#include "support/GrosTextes.h"
#include "support/TestSupport.h"

// Every command on the text gives on a long text of any kind what it gives
// on the text's pieces, and loses nothing: opening (from the kind's bytes),
// pasting, « Recopier », « Extraire » and the save's writing and check. How
// long each takes is measured in bench/ (bench_gros_textes).

namespace {
using testsupport::GenreGrosTexte;
using testsupport::GrosTexte;

// Blocks in a long text: some hundred kilobytes, so that the sanitized
// build stays quick.
constexpr int kBlocs = 40;

QString codesTries(const QString& s)
{
    QList<uint> c = s.toUcs4();
    std::sort(c.begin(), c.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(c.constData()), c.size());
}

// The rows without their random anagram, which is checked to hold the
// letters of the sorted one.
QVector<QStringList> sansHasard(const QVector<QStringList>& lignes)
{
    QVector<QStringList> r;
    for (QStringList l : lignes) {
        EXPECT_EQ(codesTries(l.value(Services::kColAnagrammeHasard)),
                  codesTries(l.value(Services::kColAnagrammeAlphabetique)));
        l[Services::kColAnagrammeHasard].clear();
        r.append(l);
    }
    return r;
}

QSet<QString> ensemble(const QStringList& l) { return QSet<QString>(l.cbegin(), l.cend()); }
} // namespace

TEST(GrosTextes, EveryCommandGivesOnALongTextWhatItGivesOnItsPieces)
{
    const QString liste = Services::MotsAEliminer();
    for (GenreGrosTexte genre : testsupport::tousLesGenres()) {
        SCOPED_TRACE(testsupport::nomGenre(genre));
        const GrosTexte g(genre);
        const QString texte = g.texte(kBlocs);
        const std::vector<QString> blocs = g.blocs(kBlocs);
        ASSERT_GT(texte.size(), 20'000);
        ASSERT_TRUE(EntreeLogique::refusTexte(texte, QStringLiteral("ouvert")).isEmpty());

        // Open: the bytes read back as the text, in composed form.
        EXPECT_EQ(Documents::TexteDepuisOctets(g.octets(kBlocs)), Services::TexteCompose(texte));

        // Paste.
        QString colle;
        for (const QString& b : blocs)
            colle += EntreeLogique::texteColle(b);
        EXPECT_EQ(EntreeLogique::texteColle(Services::TexteCompose(texte)), colle);

        // « Recopier »: the rows of the pieces, one after the other (one
        // line: one row, whose letter form is the pieces' letter forms).
        Random rnd(7);
        const Services::LignesConstruites recopie = Services::LignesParRecopie(texte, rnd);
        if (genre == GenreGrosTexte::UneLigne) {
            ASSERT_EQ(recopie.lignes.size(), 1);
            EXPECT_EQ(recopie.lignes[0][Services::kColMot], Services::TexteCompose(texte));
            QString majuscules;
            for (const QString& b : blocs)
                majuscules += Services::MettreEnMajuscules(b, Services::kFormeMajuscules);
            EXPECT_EQ(recopie.lignes[0][Services::kColMajuscules], majuscules);
        } else {
            QVector<QStringList> attendues;
            int compte = 1 - kBlocs;
            for (const QString& b : blocs) {
                const Services::LignesConstruites p = Services::LignesParRecopie(b, rnd);
                attendues += p.lignes;
                compte += p.compte;
            }
            EXPECT_EQ(sansHasard(recopie.lignes), sansHasard(attendues));
            EXPECT_EQ(recopie.compte, compte);
        }

        // « Extraire »: the words of the pieces, each once.
        const Services::LignesConstruites extrait = Services::LignesParExtraction(texte, liste, rnd);
        QSet<QString> motsPieces;
        for (const QString& b : blocs)
            motsPieces += ensemble(Services::MotsExtraits(b, liste));
        QStringList mots;
        for (const QStringList& l : extrait.lignes)
            mots << l[Services::kColMot];
        EXPECT_EQ(ensemble(mots), motsPieces);
        EXPECT_EQ(mots.size(), ensemble(mots).size());
        EXPECT_EQ(genre == GenreGrosTexte::FinsDeLigneSeules, mots.isEmpty());

        // The save: the same bytes and the same characters without an
        // equivalent as the pieces.
        QByteArray octets;
        QSet<QString> perdus;
        for (const QString& b : blocs) {
            octets += Encodings::toMacRoman(b);
            for (char32_t c : Encodings::charactersWithoutEquivalent(b).toUcs4())
                perdus.insert(QString::fromUcs4(&c, 1));
        }
        EXPECT_EQ(Encodings::toMacRoman(texte), octets);
        QSet<QString> perdusTexte;
        for (char32_t c : Encodings::charactersWithoutEquivalent(texte).toUcs4())
            perdusTexte.insert(QString::fromUcs4(&c, 1));
        EXPECT_EQ(perdusTexte, perdus);
    }
}

TEST(GrosTextes, RowsBuiltAtOnceHoldTheFormsOfEachRoutine)
{
    // The forms of a row are read once from the word: the same as each
    // routine gives on its own, on words of every kind.
    const QStringList mots = {QStringLiteral("Cœur"), QStringLiteral("cafe\u0301"), QStringLiteral("h\u0303a"),
                              QStringLiteral("STRAẞE"), QStringLiteral("Πλάτων"), QStringLiteral("Łódź"),
                              QStringLiteral("Ωmega"), QStringLiteral("porte\u202Favions"), QString()};
    for (const QString& mot : mots) {
        SCOPED_TRACE(mot.toStdString());
        Random a(3);
        Random b(3);
        const QStringList l = Services::ConstruireLigneMots(mot, mot, a);
        EXPECT_EQ(l[Services::kColAnagrammeHasard], Services::Anagramme(mot, Services::kAnagrammeAleatoire, b));
        EXPECT_EQ(l[Services::kColAnagrammeAlphabetique], Services::Anagramme(mot, Services::kAnagrammeAlphabetique));
        EXPECT_EQ(l[Services::kColMinuscules], Services::MettreEnMajuscules(mot, Services::kFormeMinuscules));
        EXPECT_EQ(l[Services::kColSansAccents], Services::MettreEnMajuscules(mot, Services::kFormeSansAccents));
        EXPECT_EQ(l[Services::kColMajuscules], Services::MettreEnMajuscules(mot, Services::kFormeMajuscules));
    }
}

namespace {
struct Refus {
    const char* nom;
    QString texte;
    const char* debutMessage;   // nullptr: taken
};
} // namespace

TEST(GrosTextes, WhatTheFieldCannotHoldIsRefusedByEveryWayInBeforeAnythingChanges)
{
    using EntreeLogique::kLignesMaxTexte;
    using EntreeLogique::kLongueurMaxLigne;
    const std::vector<Refus> cas = {
        {"au plus de lignes", QString(kLignesMaxTexte, QLatin1Char('\n')), nullptr},
        {"une ligne de trop", QString(kLignesMaxTexte + 1, QLatin1Char('\n')),
         "Le texte compte trop de lignes pour être ouvert (1"},
        {"fins de ligne CR LF de trop", QString(kLignesMaxTexte + 1, QLatin1Char('\n')).replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
         "Le texte compte trop de lignes"},
        {"la plus longue ligne", QString(kLongueurMaxLigne, QLatin1Char('a')) + QStringLiteral("\nb"), nullptr},
        {"un caractere de trop", QStringLiteral("a\n") + QString(kLongueurMaxLigne + 1, QLatin1Char('a')),
         "Le texte a une ligne trop longue pour être ouvert (100"},
    };
    for (const Refus& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString refus = EntreeLogique::refusTexte(c.texte, QStringLiteral("ouvert"));
        if (!c.debutMessage) {
            EXPECT_TRUE(refus.isEmpty()) << refus.toStdString();
            continue;
        }
        EXPECT_TRUE(refus.startsWith(QString::fromUtf8(c.debutMessage))) << refus.toStdString();
        // Opened from a file: refused with that message, the table and the
        // file last opened as they were.
        testsupport::resetSharedState();
        Services::ListeMots().setAllRows({{QStringLiteral("chat"), QStringLiteral("04")}});
        Services::CheminFichierOuvert = QStringLiteral("/avant/liste.Kz1");
        const Documents::ResultatLecture r = Documents::ImporterTexteDepuisOctets(c.texte.toUtf8(), QStringLiteral("/tmp/gros.txt"));
        EXPECT_FALSE(r.charge());
        EXPECT_EQ(r.message, refus);
        EXPECT_EQ(Services::ListeMots().rows(), 1);
        EXPECT_EQ(Services::CheminFichierOuvert, QStringLiteral("/avant/liste.Kz1"));
    }
    // Over the import's size, in characters, whatever the way in.
    const QString gros(EntreeLogique::kTailleMaxTexte + 1, QLatin1Char(' '));
    EXPECT_EQ(EntreeLogique::refusTexte(gros, QStringLiteral("collé")),
              QStringLiteral("Le texte est trop volumineux pour être collé (16,1 Mo dans le champ, 16 Mo au plus)."));
    EXPECT_TRUE(EntreeLogique::refusTexte(gros.left(EntreeLogique::kTailleMaxTexte), QStringLiteral("collé"))
                    .startsWith(QStringLiteral("Le texte a une ligne trop longue")));
}
