#!/usr/bin/env python3
"""Builds, for scripts/mesure-lecture/mesurer (subcommand « mots-catalogues
DOSSIER »), a corpus of the words of the programs' translation catalogues
(/usr/share/locale/LANGUE/LC_MESSAGES/*.mo) of the languages that write ñ or
ó beside their other letters, Basque, Polish, Faroese and Scottish Gaelic:
each word with a letter above 0x7F alone, and in a list of 5 to 20 words of
the same catalogue, one a line, in Windows-1252, Mac OS Roman and UTF-8
wherever the encoding writes it. Words of real text, not of a dictionary:
they check what the dictionaries of mots_dictionnaires.py give beyond their
own entries. Run by hand, never by the tests.
"""
import gettext
import glob
import os
import random
import re
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import corpus_noms  # noqa: E402
from corpus_ddtp import Corpus  # noqa: E402

LANGUES = ["eu", "pl", "fo", "gd"]
CODAGES = ("win", "mac", "utf8")
MOT = re.compile(r"[^\W\d_]+(?:['’][^\W\d_]+)*")
NON_TEXTE = re.compile(r"%(\([a-z_]+\))?[-+ #0-9.*$]*[a-zA-Z]|\{[^}]*\}|<[^>]*>|&[a-z]+;|\\[a-z]|(?<![\w])[_&](?=\w)")


def traductions(langue):
    """The translations of every catalogue of one language, each as written
    (its forms of plural one by one)."""
    for chemin in sorted(glob.glob(f"/usr/share/locale/{langue}/LC_MESSAGES/*.mo")):
        try:
            with open(chemin, "rb") as f:
                cat = gettext.GNUTranslations(f)
        except Exception:
            continue
        for v in cat._catalog.values():
            yield from (str(t) for t in (v if isinstance(v, (list, tuple)) else [v]))


def mots(langue):
    vus = []
    for t in traductions(langue):
        t = unicodedata.normalize("NFC", NON_TEXTE.sub(" ", t))
        vus.extend(m.group(0) for m in MOT.finditer(t))
    return vus


def mots_et_listes(corpus, famille, langue, mots, avec, alea):
    """Each word of avec alone, in each encoding, and with every fifth one a
    list of 5 to 20 words of mots, in an order that alea draws (family
    « famille, liste »)."""
    for k, m in enumerate(avec):
        for codage in CODAGES:
            corpus.ajouter(famille, langue, codage, m)
        if k % 5 == 0:
            liste = alea.sample(mots, min(len(mots), alea.randint(4, 19))) + [m]
            alea.shuffle(liste)
            for codage in CODAGES:
                corpus.ajouter(famille + ", liste", langue, codage, "\n".join(liste))


def construire(dossier):
    corpus = Corpus()
    for langue in LANGUES:
        tous = mots(langue)
        uniques = sorted({m for m in tous if len(m) >= 2})
        hauts = [m for m in uniques if not m.isascii()]
        for m in hauts:
            for codage in CODAGES:
                corpus.ajouter("catalogues, mot", langue, codage, m)
        alea = random.Random(langue)
        for k in range(0, len(hauts), 7):
            liste = alea.sample(uniques, min(len(uniques), alea.randint(4, 19))) + [hauts[k]]
            alea.shuffle(liste)
            for codage in CODAGES:
                corpus.ajouter("catalogues, mot, liste", langue, codage, "\n".join(liste))
    corpus.ecrire(dossier)


if __name__ == "__main__":
    corpus_noms.lancer(construire, __doc__)
