// Grids made by the real generators are saved and opened again unchanged:
// the document checks accept every state the generators leave.
#include <gtest/gtest.h>
#include "app/Services.h"
#include "app/ServicesGrille.h"
#include "documents/CodecDocument.h"
#include "support/ExemplesDocuments.h"
#include "documents/LectureDocument.h"
#include "mystery/GrilleMotMystere.h"
#include "platform/Random.h"
#include "quelvine/ComposeurQuelvine.h"
#include "support/TestSupport.h"

using namespace Documents;
using namespace exemples;

namespace {
// Only the first entry carries a clue. The others mix accents, ligatures, hyphens and rare
// letters, so that the saved words and cells go beyond plain A to Z.
const QStringList kMots = {
    S(u"maison --> lieu où l'on vit"), S(u"jardin"), S(u"voiture"), S(u"bicyclette"), S(u"fenêtre"),
    S(u"montagne"), S(u"rivière"), S(u"château"), S(u"éléphant"), S(u"kiwi"), S(u"zèbre"), S(u"quartz"),
    S(u"xylophone"), S(u"wagon"), S(u"yaourt"), S(u"hibou"), S(u"girafe"), S(u"papillon"), S(u"cœur"),
    S(u"œuvre"), S(u"arc-en-ciel"), S(u"lune"), S(u"soleil"), S(u"étoile"), S(u"Noël")};

// Saves the state as the kind, opens the bytes into a different state and
// saves again: the same bytes.
void allerRetour(const QString& type)
{
    // The same page is used for both saves, since the entry text and the sort order are passed in
    // and not taken from the shared state. Any difference between the two results then comes from
    // the grid or the word list.
    const PageEntree page{QStringLiteral("texte"), TriMots::Long};
    const ResultatSerialisation avant = SerialiserDocument(CapturerEtat(type, page));
    // A fatal check in a helper only leaves the helper; the calling test goes on with its next
    // step.
    ASSERT_TRUE(avant.ok()) << avant.refus.toStdString();
    // Spoils the cells and the word count after the first save. A reader that failed to restore
    // them would show up as different bytes in the second save.
    Services::ContenuCase.fill(5);
    Services::NbMotsRetenus = 0;
    const ResultatLecture r = LireDocumentDepuisOctets(avant.octets, QStringLiteral("g.Kz"), OptionsLecture{false});
    ASSERT_TRUE(r.charge()) << r.explication.toStdString();
    EXPECT_EQ(SerialiserDocument(CapturerEtat(type, page)).octets, avant.octets);
}
} // namespace

TEST(GenerateursDocuments, ComposedQuelvineGridsComeBack)
{
    // Twelve seeds pair each of the three letter forms with each of the four directions exactly
    // once. The width runs from 7 to 18 while the height runs from 17 down to 6, so both stay
    // within the 32 by 32 cells.
    for (int graine = 1; graine <= 12; ++graine) {
        testsupport::resetSharedState();
        remplirListe(kMots);
        Services::NbMotsEntree = Services::ListeMots().rows();
        Services::TypeAccents = graine % 3;
        // The column is derived from the letter form, so it has to be set after TypeAccents.
        Services::NumColonne = ColonneDeLaForme(Services::TypeAccents);
        Services::TypeDirection = graine % 4;
        Services::NbTentatives = 3;
        Services::CroisementsPlus = graine % 2 == 0;
        Services::NbCasesHoriz = 6 + graine;
        Services::NbCasesVert = 18 - graine;
        Services::InitialiserTableau();
        // The count of free cells depends on both sizes set above: seed 1 gives 7 x 17 = 119.
        Services::NbCasesLibres = Services::NbCasesHoriz * Services::NbCasesVert;
        Random hasard(static_cast<std::uint64_t>(graine));
        quelvine::ComposeurQuelvine composeur(hasard);
        const quelvine::ResultatComposition c = composeur.ComposerQuelvine();
        ASSERT_TRUE(c.composee);
        // The search runs only for even seeds. When it finds no word, an even seed falls back to
        // the random letters too, so the test does not depend on the search succeeding.
        if (graine % 2 == 0 && composeur.ChercherMotACacher()) {
            quelvine::ValiderQuelvineMot(Services::Quelvine);
        } else {
            Services::QuelvineAlea = true;
            quelvine::ValiderLettresAuHasard(hasard);
        }
        // Placement comes after either branch and before the save, so the document holds the
        // finished grid.
        composeur.PlacerQuelvine();
        allerRetour(QStringLiteral("Type2"));
    }
}

TEST(GenerateursDocuments, ComposedMysteryWordsComeBack)
{
    const char16_t* mots[] = {u"été", u"château", u"Bicyclette", u"œuvres", u"ÉLÉPHANT", u"xyz"};
    // Each letter form is met twice: "été" and "œuvres" with form 0, "château" and "ÉLÉPHANT" with
    // 1, "Bicyclette" and "xyz" with 2.
    for (int i = 0; i < 6; ++i) {
        testsupport::resetSharedState();
        remplirListe(kMots);
        Services::NbMotsEntree = Services::ListeMots().rows();
        Services::TypeAccents = i % 3;
        Services::NumColonne = ColonneDeLaForme(Services::TypeAccents);
        Services::MotMystere = S(mots[i]);
        MoMy::TravailMoMy travail;
        // The three steps share travail and build on each other: it is initialised, then filled
        // from the word list, then used to compose the grid.
        MoMy::InitialiserMotMystere(travail);
        MoMy::AnalyserMots(travail);
        Random hasard(static_cast<std::uint64_t>(i));
        MoMy::ComposerGrilleMoMy(travail, hasard);
        allerRetour(QStringLiteral("Type4"));
        // Before any composition too.
        MoMy::InitialiserMotMystere(travail);
        allerRetour(QStringLiteral("Type4"));
    }
}
