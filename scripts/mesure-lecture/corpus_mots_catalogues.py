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
import json
import os
import random
import re
import struct
import sys
import unicodedata

LANGUES = ["eu", "pl", "fo", "gd"]
CODAGES = {"win": "cp1252", "mac": "mac_roman", "utf8": "utf-8"}
MOT = re.compile(r"[^\W\d_]+(?:['’][^\W\d_]+)*")
NON_TEXTE = re.compile(r"%(\([a-z_]+\))?[-+ #0-9.*$]*[a-zA-Z]|\{[^}]*\}|<[^>]*>|&[a-z]+;|\\[a-z]|(?<![\w])[_&](?=\w)")


def encoder(texte, codage):
    try:
        b = texte.encode(CODAGES[codage])
    except UnicodeEncodeError:
        return None
    if codage == "win" and any(c in (0x81, 0x8D, 0x8F, 0x90, 0x9D) for c in b):
        return None
    return b


def mots(langue):
    vus = []
    for chemin in sorted(glob.glob(f"/usr/share/locale/{langue}/LC_MESSAGES/*.mo")):
        try:
            with open(chemin, "rb") as f:
                cat = gettext.GNUTranslations(f)
        except Exception:
            continue
        for v in cat._catalog.values():
            for t in (v if isinstance(v, (list, tuple)) else [v]):
                t = unicodedata.normalize("NFC", NON_TEXTE.sub(" ", str(t)))
                vus.extend(m.group(0) for m in MOT.finditer(t))
    return vus


def construire(dossier):
    octets, meta, deja = [], [], set()

    def ajouter(famille, langue, codage, texte):
        b = encoder(texte, codage)
        if b is None or not any(c >= 0x80 for c in b) or (famille, codage, texte) in deja:
            return
        deja.add((famille, codage, texte))
        octets.append(b)
        meta.append({"f": famille, "l": langue, "c": codage, "t": texte})

    for langue in LANGUES:
        tous = mots(langue)
        uniques = sorted({m for m in tous if len(m) >= 2})
        hauts = [m for m in uniques if not m.isascii()]
        for m in hauts:
            for codage in CODAGES:
                ajouter("catalogues, mot", langue, codage, m)
        alea = random.Random(langue)
        for k in range(0, len(hauts), 7):
            liste = alea.sample(uniques, min(len(uniques), alea.randint(4, 19))) + [hauts[k]]
            alea.shuffle(liste)
            for codage in CODAGES:
                ajouter("catalogues, mot, liste", langue, codage, "\n".join(liste))
    os.makedirs(dossier, exist_ok=True)
    with open(os.path.join(dossier, "corpus.bin"), "wb") as f:
        for b in octets:
            f.write(struct.pack("<I", len(b)) + b)
    with open(os.path.join(dossier, "corpus.jsonl"), "w", encoding="utf-8") as f:
        for m in meta:
            f.write(json.dumps(m, ensure_ascii=False) + "\n")
    print(f"{len(meta)} textes", file=sys.stderr)


if __name__ == "__main__":
    construire(sys.argv[1])
