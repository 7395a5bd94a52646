#!/usr/bin/env python3
"""Builds, for scripts/mesure-lecture/mesurer (subcommand « qt DOSSIER »), a
corpus from the translations of Qt's own programs and libraries
(/usr/share/qt6/translations/*.qm), a source that no other corpus draws on:
the translated texts of the languages written in Latin letters, cut into
lines. Run by hand, never by the tests.

Families (Windows-1252 and Mac OS Roman, wherever they can write the text):
  - « qt, ligne »: a line that holds a character above 0x7F, as written
    (also in UTF-8), and three such lines as one text;
  - « qt, tiret colle »: a line whose first space between two letters is an
    em or en dash glued to both words, and the two words alone;
  - « qt, ’ »: a line whose apostrophes are typed ’;
  - « qt, mot »: a word with a letter above 0x7F, alone, and in a list of
    5 to 20 words of the same language, one a line.
"""
import glob
import os
import random
import re
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import corpus_noms  # noqa: E402

LATINES = {"ca", "cs", "da", "de", "en", "es", "fi", "fr", "gd", "gl", "hr", "hu", "it", "lt", "lv", "nl",
           "nn", "pl", "pt", "sk", "sl", "sv", "tr"}
NON_TEXTE = re.compile(r"%(\([a-z_]+\))?[-+ #0-9.*$]*[a-zA-Z]|%L?\d+|\{[^}]*\}|<[^>]*>|&[a-z]+;|\\[a-z]|(?<![\w])[_&](?=\w)")
MOT_MOT = re.compile(r"(?<=[^\W\d_]) (?=[^\W\d_])")
MOT = re.compile(r"[^\W\d_]+(?:['’][^\W\d_]+)*")


def traductions(chemin):
    """The translations of a .qm file (UTF-16, big-endian)."""
    data = open(chemin, "rb").read()
    res = []
    i = 16
    while i + 5 <= len(data):
        tag, n = data[i], struct.unpack(">I", data[i + 1:i + 5])[0]
        bloc = data[i + 5:i + 5 + n]
        i += 5 + n
        if tag != 0x69:
            continue
        j = 0
        while j < len(bloc):
            t = bloc[j]
            j += 1
            if t in (1,):
                continue
            if t in (5, 9):
                j += 4 if t == 5 else 0
                continue
            if j + 4 > len(bloc):
                break
            longueur = struct.unpack(">I", bloc[j:j + 4])[0]
            j += 4
            if longueur == 0xFFFFFFFF:
                continue
            if t == 3:
                res.append(bloc[j:j + longueur].decode("utf-16-be", "replace"))
            j += longueur
    return res


class Corpus(corpus_noms.Corpus):
    """Each family, encoding and text once."""

    def __init__(self):
        super().__init__(uniques=True)


def construire(dossier):
    rng = random.Random(74)
    par = {}
    for f in sorted(glob.glob("/usr/share/qt6/translations/*.qm")):
        code = re.sub(r"^.*?_([a-z]{2})(_[A-Z]{2})?\.qm$", r"\1", os.path.basename(f))
        if code not in LATINES:
            continue
        lignes = par.setdefault(code, {})
        for m in traductions(f):
            for l in NON_TEXTE.sub(" ", m).split("\n"):
                l = re.sub(r"\s+", " ", l).strip()
                if len(l) >= 3 and sum(c.isalpha() for c in l) >= 3:
                    lignes[l] = None
    corpus = Corpus()
    for code in sorted(par):
        lignes = list(par[code])
        rng.shuffle(lignes)
        hautes = [l for l in lignes if not l.isascii()][:400]
        for k, l in enumerate(hautes):
            for codage in ("win", "mac", "utf8"):
                corpus.ajouter("qt, ligne", code, codage, l)
                if k % 4 == 0:
                    corpus.ajouter("qt, trois lignes", code, codage, "\n".join(hautes[k:k + 3]))
        collees = [l for l in lignes if MOT_MOT.search(l)][:300]
        for k, l in enumerate(collees):
            tiret = "—" if k % 2 else "–"
            ligne = MOT_MOT.sub(tiret, l, count=1)
            m = re.search(r"[^\W\d_]+" + tiret + r"[^\W\d_]+", ligne)
            for codage in ("win", "mac"):
                corpus.ajouter("qt, tiret colle", code, codage, ligne)
                if m:
                    corpus.ajouter("qt, tiret colle, deux mots", code, codage, m.group(0))
        apos = [l.replace("'", "’") for l in lignes if re.search(r"[^\W\d_]'[^\W\d_]", l)][:300]
        for l in apos:
            for codage in ("win", "mac"):
                corpus.ajouter("qt, ’", code, codage, l)
        mots = sorted({m for l in lignes for m in MOT.findall(l)})
        rng.shuffle(mots)
        ascii_ = [m for m in mots if m.isascii() and "'" not in m]
        hauts = [m for m in mots if not m.isascii()][:300]
        for k, m in enumerate(hauts):
            for codage in ("win", "mac"):
                corpus.ajouter("qt, mot", code, codage, m)
                if ascii_ and k % 2 == 0:
                    autres = [ascii_[(k * 7 + j) % len(ascii_)] for j in range(rng.randint(4, 19))]
                    autres.insert(rng.randrange(len(autres) + 1), m)
                    corpus.ajouter("qt, mot, liste", code, codage, "\n".join(autres))
    corpus.ecrire(dossier)


if __name__ == "__main__":
    corpus_noms.lancer(construire, __doc__)
