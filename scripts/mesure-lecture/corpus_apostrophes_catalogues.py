#!/usr/bin/env python3
"""Builds, for scripts/mesure-lecture/mesurer (subcommand « apostrophes
DOSSIER »), a corpus of the apostrophes that the programs' translation
catalogues (/usr/share/locale/LANGUE/LC_MESSAGES/*.mo) type ' inside their
words, written ’ as a word processor writes them: the endings after names,
acronyms and words of computing (Turkish « USB’den », « git’ten », Polish
« Firefox’a »), the elided articles and pronouns, the English ’s. Each
message with such a word, in one line, and each such word alone and in a
list of 5 to 20 words of the same catalogue, in Windows-1252, Mac OS Roman
and UTF-8 wherever the encoding writes it. The other corpora keep the
catalogues' ' as typed: these texts are new. Run by hand, never by the
tests.
"""
import glob
import os
import random
import re
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import corpus_noms  # noqa: E402
from corpus_ddtp import Corpus  # noqa: E402
from corpus_mots_catalogues import MOT, NON_TEXTE, mots_et_listes, traductions  # noqa: E402

CODAGES = ("win", "mac", "utf8")
APOSTROPHE = re.compile(r"(?<=[^\W\d_])'(?=[^\W\d_])")


def messages(langue):
    vus = []
    for t in traductions(langue):
        for ligne in unicodedata.normalize("NFC", t).split("\n"):
            ligne = NON_TEXTE.sub(" ", ligne).strip()
            if APOSTROPHE.search(ligne) and len(ligne) <= 200:
                vus.append(APOSTROPHE.sub("’", ligne))
    return sorted(set(vus))


def construire(dossier):
    corpus = Corpus()
    langues = sorted(os.path.basename(d) for d in glob.glob("/usr/share/locale/*") if os.path.isdir(d))
    for langue in langues:
        lignes = messages(langue)
        if not lignes:
            continue
        alea = random.Random(langue)
        mots = sorted({m.group(0) for l in lignes for m in MOT.finditer(l)})
        avec = [m for m in mots if "’" in m]
        for l in lignes:
            for codage in CODAGES:
                corpus.ajouter("catalogues, ’, ligne", langue, codage, l)
        mots_et_listes(corpus, "catalogues, ’, mot", langue, mots, avec, alea)
    corpus.ecrire(dossier)


if __name__ == "__main__":
    corpus_noms.lancer(construire, __doc__)
