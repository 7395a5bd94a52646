#!/usr/bin/env python3
"""Builds, for scripts/mesure-lecture/mesurer (subcommand « russe DOSSIER »),
the corpus of Russian written in Latin letters, its soft sign ь typed ’ as a
word processor types the apostrophe: in the atlases' transliteration
(« Tver’ », « Tat’yana », х kh, й y, я ya) and in the scholars' (« Tat’jana »,
х h, й j, я ja). Windows-1252 reads the byte 0x92 of these texts as ’, Mac
OS Roman as í, which Czech, Slovak, Irish, Spanish and Portuguese words end
and hold in the same shapes (« skrytí » and « skryt’ »).

Two sources, each in both transliterations, in Windows-1252, Mac OS Roman
and UTF-8:
  - « russe, dictionnaire »: forms with ь of the Russian hunspell dictionary
    (ru_RU, expanded by unmunch), each word alone, ten a list, six a line;
    the letters that the soft sign stands between in these forms gave the
    list kPaires of src/platform/ModeleLangues.cpp (« paires »);
  - « russe, catalogues »: the Russian translation catalogues of
    /usr/share/locale, their lines holding ь, each word with ь alone and each
    line, a source that no rule was tuned on.

    scripts/mesure-lecture/corpus_russe.py DOSSIER
    scripts/mesure-lecture/corpus_russe.py --paires

Needs « apt-get install hunspell-ru hunspell gettext ». Run by hand, never by
the tests."""
import glob
import json
import os
import random
import re
import struct
import subprocess
import sys
import tempfile

DIC, AFF = "/usr/share/hunspell/ru_RU.dic", "/usr/share/hunspell/ru_RU.aff"
ATLAS = {"а": "a", "б": "b", "в": "v", "г": "g", "д": "d", "е": "e", "ё": "ë", "ж": "zh", "з": "z", "и": "i",
         "й": "y", "к": "k", "л": "l", "м": "m", "н": "n", "о": "o", "п": "p", "р": "r", "с": "s", "т": "t",
         "у": "u", "ф": "f", "х": "kh", "ц": "ts", "ч": "ch", "ш": "sh", "щ": "shch", "ъ": "”", "ы": "y",
         "ь": "’", "э": "e", "ю": "yu", "я": "ya"}
SAVANTS = dict(ATLAS, **{"ё": "e", "й": "j", "х": "h", "ц": "c", "щ": "shh", "ю": "ju", "я": "ja", "ъ": ""})
CODAGES = {"win": "cp1252", "mac": "mac_roman", "utf8": "utf-8"}
RUSSE = re.compile(r"[А-Яа-яЁё-]+")


def translitterer(mot, table):
    res = ""
    for c in mot:
        x = table.get(c.lower(), c)
        if c != c.lower() and x:
            x = x[0].upper() + x[1:]
        res += x
    return res


def entrees():
    with open(DIC, encoding="utf-8") as f:
        return [l for l in f][1:]


def formes(lignes):
    """The forms with ь of the dictionary's lines, through unmunch."""
    with tempfile.TemporaryDirectory() as d:
        chemin = os.path.join(d, "ru.dic")
        with open(chemin, "w", encoding="utf-8") as f:
            f.write(str(len(lignes)) + "\n" + "".join(lignes))
        sortie = subprocess.run(["unmunch", chemin, AFF], capture_output=True, check=True).stdout
    return {w.split("/")[0] for w in sortie.decode("utf-8", "replace").split()}


def mots_du_dictionnaire():
    hasard = random.Random(71)
    lignes = entrees()
    avec = [l.split("/")[0].strip() for l in lignes]
    avec = [e for e in avec if RUSSE.fullmatch(e) and "ь" in e.lower() and len(e) >= 3]
    choisies = set(hasard.sample(avec, 3000))
    mots = sorted(w for w in formes([l for l in lignes if l.split("/")[0].strip() in choisies])
                  if "ь" in w.lower() and RUSSE.fullmatch(w))
    hasard.shuffle(mots)
    return mots[:6000]


def lignes_des_catalogues():
    lignes = set()
    for f in glob.glob("/usr/share/locale/ru/LC_MESSAGES/*.mo"):
        po = subprocess.run(["msgunfmt", f], capture_output=True).stdout.decode("utf-8", "replace")
        for m in re.finditer(r'^msgstr(?:\[\d\])? "(.*)"$', po, re.M):
            s = re.sub(r"%\S+|\\t", "", m.group(1).replace("\\n", " ").replace('\\"', '"'))
            mots = re.findall(r"[А-Яа-яЁё]+", s)
            if mots and any("ь" in w.lower() for w in mots):
                lignes.add(" ".join(mots[:8]))
    hasard = random.Random(1971)
    lignes = sorted(lignes)
    hasard.shuffle(lignes)
    mots = sorted({w for l in lignes for w in l.split() if "ь" in w.lower()})
    hasard.shuffle(mots)
    return mots, lignes


def paires():
    """The pairs of letters that the soft sign stands between in five forms at
    least of the dictionary, in both transliterations (« $ »: the end of a
    word, or a letter that is not an ASCII one)."""
    compte = {}
    tout = [w.lower() for w in formes([l for l in entrees() if "ь" in l.split("/")[0].lower()]) if "ь" in w.lower()]
    for table in (ATLAS, SAVANTS):
        for w in set(tout):
            t = translitterer(w, dict(table, **{"ь": "@", "ъ": ""}))
            for m in re.finditer("@", t):
                i = m.start()
                if i and t[i - 1].isascii() and t[i - 1].isalpha():
                    suivante = t[i + 1] if i + 1 < len(t) else "$"
                    cle = t[i - 1] + (suivante if suivante.isascii() and suivante.isalpha() else "$")
                    compte[cle] = compte.get(cle, 0) + 1
    return sorted(k for k, v in compte.items() if v >= 5)


def main():
    if sys.argv[1:] == ["--paires"]:
        print(" ".join(paires()))
        return
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    textes = []
    mots = mots_du_dictionnaire()
    for nom, table in (("atlas", ATLAS), ("savants", SAVANTS)):
        t = [translitterer(w, table) for w in mots]
        textes += [(f"russe, dictionnaire, {nom}, un mot", w) for w in t[:2500]]
        textes += [(f"russe, dictionnaire, {nom}, liste", "\n".join(t[2500 + i:2510 + i])) for i in range(0, 1500, 10)]
        textes += [(f"russe, dictionnaire, {nom}, ligne", " ".join(t[4000 + i:4006 + i])) for i in range(0, 1200, 6)]
    mots, lignes = lignes_des_catalogues()
    for nom, table in (("atlas", ATLAS), ("savants", SAVANTS)):
        textes += [(f"russe, catalogues, {nom}, un mot", translitterer(w, table)) for w in mots[:1500]]
        textes += [(f"russe, catalogues, {nom}, ligne", translitterer(l, table)) for l in lignes[:800]]
    d = sys.argv[1]
    os.makedirs(d, exist_ok=True)
    n = 0
    with open(os.path.join(d, "corpus.bin"), "wb") as fb, open(os.path.join(d, "corpus.jsonl"), "w",
                                                               encoding="utf-8") as fj:
        for famille, t in textes:
            for cod, codage in CODAGES.items():
                try:
                    b = t.encode(codage)
                except UnicodeEncodeError:
                    continue
                fb.write(struct.pack("<I", len(b)) + b)
                fj.write(json.dumps({"f": famille, "l": "ru", "c": cod, "t": t}, ensure_ascii=False) + "\n")
                n += 1
    print(n, "textes")


if __name__ == "__main__":
    main()
