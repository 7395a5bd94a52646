#pragma once
// Shared fixtures of the mystery-word tests: a word table and a composed grid.
#include <QString>
#include <QStringList>
#include "app/Services.h"
#include "entry/LigneMots.h"
#include "platform/Random.h"
#include "support/TestSupport.h"

namespace momytest {

inline QString S(const char16_t* s) { return QString::fromUtf16(s); }

// Fills the word table with the words (each its own clue unless "word --> clue")
// and sets the word count the puzzles use.
inline void remplirTable(const QStringList& lignes)
{
    Random rnd(7);
    Services::ListeMots().deleteAllRows();
    for (const QString& l : lignes) {
        const Services::MotEtDefinition md = Services::DecouperLigne(l);
        Services::ListeMots().addRow(Services::ConstruireLigneMots(md.mot, md.definition, rnd));
    }
    Services::NbMotsEntree = Services::ListeMots().rows();
}

// A table of ordinary French words, enough to cross most letters.
inline QStringList motsCourants()
{
    return {S(u"maison --> lieu où l'on vit"), S(u"jardin --> on y plante des fleurs"), S(u"voiture"),
            S(u"bicyclette"), S(u"fenêtre"), S(u"montagne"), S(u"rivière"), S(u"château"), S(u"éléphant"),
            S(u"kiwi"), S(u"zèbre"), S(u"quartz"), S(u"xylophone"), S(u"wagon"), S(u"yaourt"),
            S(u"hibou"), S(u"girafe"), S(u"papillon"), S(u"orange"), S(u"citron"), S(u"ananas"),
            S(u"cœur"), S(u"œuvre"), S(u"arc-en-ciel"), S(u"lune"), S(u"soleil"), S(u"étoile"),
            S(u"nuage"), S(u"tempête"), S(u"brouillard")};
}

} // namespace momytest
