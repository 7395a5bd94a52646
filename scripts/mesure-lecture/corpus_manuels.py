#!/usr/bin/env python3
"""Builds, for scripts/mesure-lecture/mesurer (subcommand « manuels
DOSSIER »), a corpus of the manual pages of /usr/share/man in the languages
that the other corpora took no manual page from (Croatian, Indonesian,
Polish, Portuguese, Slovenian, Serbian, Swedish, Turkish): their sentences, with the
groff escapes read as the characters they stand for and the apostrophes
between two letters written ’, as a word processor writes them. Each line
that holds a letter above ASCII or such an apostrophe, each word that holds
one alone and in a list of 5 to 20 words of the same language, and
paragraphs of five lines, in Windows-1252, Mac OS Roman and UTF-8 wherever
the encoding writes them. Run by hand, never by the tests.
"""
import glob
import gzip
import os
import random
import re
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import corpus_noms  # noqa: E402
from corpus_ddtp import Corpus  # noqa: E402
from corpus_mots_catalogues import MOT, mots_et_listes  # noqa: E402

LANGUES = ["hr", "id", "pl", "pt", "sl", "sr", "sv", "tr"]
CODAGES = ("win", "mac", "utf8")
APOSTROPHE = re.compile(r"(?<=[^\W\d_])'(?=[^\W\d_])")
ECHAPPEMENTS = {
    r"\(aq": "'", r"\(dq": '"', r"\(em": "—", r"\(en": "–", r"\(lq": "“", r"\(rq": "”", r"\(oq": "‘",
    r"\(cq": "’", r"\(Fo": "«", r"\(Fc": "»", r"\(bu": "•", r"\(co": "©", r"\(rg": "®", r"\(de": "°",
    r"\-": "-", r"\ ": " ", r"\&": "", r"\e": "\\", r"\~": " ", r"\:": "", r"\/": "", r"\,": "", r"\%": "",
}
POLICE = re.compile(r"\\f(?:\[[^\]]*\]|\([A-Za-z]{2}|[A-Za-z0-9])")
MACRO_TEXTE = re.compile(r"^\.(?:B|I|BI|BR|IB|IR|RB|RI|SM|SB)\s+(.*)$")


def lignes(langue):
    vues = []
    for chemin in sorted(glob.glob(f"/usr/share/man/{langue}/man*/*.gz")):
        try:
            with gzip.open(chemin, "rt", encoding="utf-8") as f:
                texte = f.read()
        except (UnicodeDecodeError, OSError, EOFError):
            continue
        for l in texte.splitlines():
            m = MACRO_TEXTE.match(l)
            if m:
                l = m.group(1).replace('"', "")
            elif l.startswith((".", "'")):
                continue
            l = POLICE.sub("", l)
            for e, c in ECHAPPEMENTS.items():
                l = l.replace(e, c)
            if "\\" in l or re.search(r"[<>{}|@#$^*=_~`\t]", l):
                continue
            l = " ".join(unicodedata.normalize("NFC", l).split())
            if 3 <= len(l) <= 200:
                vues.append(APOSTROPHE.sub("’", l))
    return vues


def construire(dossier):
    corpus = Corpus()
    for langue in LANGUES:
        toutes = lignes(langue)
        if not toutes:
            continue
        alea = random.Random(langue)
        hautes = sorted({l for l in toutes if any(ord(c) > 0x7F for c in l)})
        for l in hautes:
            for codage in CODAGES:
                corpus.ajouter("manuels, ligne", langue, codage, l)
        for k in range(0, len(hautes) - 4, 5):
            bloc = "\n".join(hautes[k:k + 5])
            for codage in CODAGES:
                corpus.ajouter("manuels, paragraphe", langue, codage, bloc)
        mots = sorted({m.group(0) for l in toutes for m in MOT.finditer(l)})
        avec = [m for m in mots if any(ord(c) > 0x7F for c in m)]
        mots_et_listes(corpus, "manuels, mot", langue, mots, avec, alea)
    corpus.ecrire(dossier)


if __name__ == "__main__":
    corpus_noms.lancer(construire, __doc__)
