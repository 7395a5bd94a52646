#!/usr/bin/env python3
"""Builds corpora of names, place names and dictionary words for
scripts/mesure-lecture/mesurer (subcommand « noms DOSSIER »): sources the
other corpora never drew on, run by hand, never by the tests.

Sources, where installed (apt-get install hunspell-es hunspell-gl hunspell-br
hunspell-hu hunspell-is hunspell-sk hunspell-pt-pt hunspell-pt-br myspell-ga
hunspell-ca hunspell-oc hunspell-tools iso-codes tzdata):
  - the hunspell dictionaries, their words expanded by their affixes
    (unmunch: the plurals and the other forms);
  - iso-codes' names of countries, subdivisions and languages, as written
    (the JSON files) and translated (the catalogues iso_*.mo of each language);
  - tzdata's names of cities.

Families (each word falls in one half by a hash of it: « réglage » to tune
on, « témoin » never tuned on; the family's name ends with its half):
  - « ñ ó seuls »: a word whose only letters above 0x7F are ñ and ó, in
    Mac OS Roman (where their bytes are Windows-1252's dashes) and in
    Windows-1252, alone, in a list of 5 to 20 words among ASCII words (one a
    line), and alone on its line between two lines of ASCII words;
  - « ’ dans un mot »: a word or name with an apostrophe typed ’, in
    Windows-1252 (where its byte is Mac OS Roman í), alone and in a list;
  - « tiret colle, noms »: two ASCII words or names glued by an em or en
    dash, in Windows-1252 and Mac OS Roman, alone and in a line of words.

The same expanded words (the cache, DOSSIER/cache) make the program's filter
of dictionary words (mots_dictionnaires.py): the words of the hunspell
languages are then in it, both halves; the names of iso-codes and tzdata
(the languages « noms … ») are not, and are the part never tuned on. To
measure the filter on words it does not hold, build it from one half
(corpus_noms.moitie) and read the other.
"""
import glob
import hashlib
import json
import os
import random
import re
import struct
import subprocess
import sys
import unicodedata

HUNSPELL = {
    "es": ["es_ES"], "gl": ["gl_ES"], "br": ["br_FR"], "hu": ["hu_HU"], "is": ["is_IS", "is"],
    "sk": ["sk_SK"], "pt": ["pt_PT", "pt_BR"], "ga": ["ga_IE"], "ca": ["ca"], "oc": ["oc_FR"],
}
CODAGES = {"win": "cp1252", "mac": "mac_roman", "latin9": "iso8859_15", "utf8": "utf-8"}
MOT = re.compile(r"^[^\W\d_](?:[^\W\d_]|['’-](?=[^\W\d_]))*['’]?$")


def nfc(t):
    return unicodedata.normalize("NFC", t)


def moitie(mot):
    return "réglage" if hashlib.md5(mot.encode("utf-8")).digest()[0] % 2 == 0 else "témoin"


def encoder(texte, codage, sans_c1=False):
    """The bytes of the text in the encoding, or None where it cannot write
    it (nor the five bytes that Windows-1252 leaves unassigned); sans_c1:
    None as well for ISO-8859-15 and UTF-8 where the text holds a control
    character of 0x80 to 0x9F."""
    try:
        b = texte.encode(CODAGES[codage])
    except UnicodeEncodeError:
        return None
    if codage == "win" and any(c in (0x81, 0x8D, 0x8F, 0x90, 0x9D) for c in b):
        return None
    if sans_c1 and codage in ("latin9", "utf8") and any(0x80 <= ord(c) <= 0x9F for c in texte):
        return None
    return b


def mots_hunspell(nom, cache):
    """The words of one dictionary expanded by its affixes, cached."""
    dic, aff = f"/usr/share/hunspell/{nom}.dic", f"/usr/share/hunspell/{nom}.aff"
    if not (os.path.exists(dic) and os.path.exists(aff)):
        return []
    chemin = os.path.join(cache, nom + ".txt")
    if not os.path.exists(chemin):
        codage = "utf-8"
        with open(aff, "rb") as f:
            for l in f:
                if l.startswith(b"SET "):
                    codage = l.split()[1].decode("ascii").lower().replace("microsoft-", "")
                    break
        # Streamed and bounded: some dictionaries expand to hundreds of
        # millions of forms. Only the forms the families use are kept: the
        # ASCII words (a few tens of thousands), those whose only letters
        # above 0x7F are ñ and ó, and those with an apostrophe.
        mots, ascii_, autres = set(), 0, 0
        proc = subprocess.Popen(["unmunch", dic, aff], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        for k, ligne in enumerate(proc.stdout):
            if k > 40_000_000:
                break
            champs = ligne.decode(codage, "replace").split()
            if not champs:
                continue
            m = nfc(champs[0].split("/")[0])
            if len(m) < 2 or not MOT.match(m):
                continue
            if m.isascii() and "'" not in m:
                if ascii_ >= 60_000 or m in mots:
                    continue
                ascii_ += 1
            elif "'" in m or "’" in m:
                if autres >= 200_000 or m in mots:
                    continue
                autres += 1
            elif not all(c.isascii() or c in "ñóÑÓ" for c in m):
                continue
            mots.add(m)
        proc.kill()
        proc.wait()
        with open(chemin, "w", encoding="utf-8") as f:
            f.write("\n".join(sorted(mots)))
    with open(chemin, encoding="utf-8") as f:
        return [m for m in f.read().split("\n") if m]


def lire_mo(chemin):
    data = open(chemin, "rb").read()
    e = "<" if struct.unpack("<I", data[:4])[0] == 0x950412DE else ">"
    n, _, ttab = struct.unpack(e + "III", data[8:20])
    res = []
    for i in range(1, n):
        longueur, pos = struct.unpack(e + "II", data[ttab + 8 * i: ttab + 8 * i + 8])
        try:
            res.append(data[pos: pos + longueur].decode("utf-8"))
        except UnicodeDecodeError:
            pass
    return res


def noms_iso():
    """The names of iso-codes by language: « iso » for those as written."""
    par = {}
    for f in glob.glob("/usr/share/iso-codes/json/iso_*.json"):
        if "schema" in f:
            continue
        with open(f, encoding="utf-8") as g:
            d = json.load(g)
        for liste in d.values():
            for e in liste:
                for cle in ("name", "official_name", "common_name"):
                    if cle in e:
                        par.setdefault("iso", set()).add(nfc(e[cle]))
    for f in glob.glob("/usr/share/locale/*/LC_MESSAGES/iso_*.mo"):
        code = f.split("/")[4].split("_")[0].split("@")[0]
        for m in lire_mo(f):
            par.setdefault(code, set()).add(nfc(m))
    for f in glob.glob("/usr/share/zoneinfo/*/*"):
        par.setdefault("tz", set()).add(os.path.basename(f).replace("_", " "))
    return par


def mots_de(noms):
    """The words of names (« Rio de Janeiro » gives its three words)."""
    res = set()
    for n in noms:
        for m in re.split(r"[\s,;:()/\"]+", n):
            m = m.strip(".-")
            if MOT.match(m) and len(m) >= 2:
                res.add(m)
    return res


class Corpus:
    """The texts of a corpus and their bytes, each text in NFC with a byte
    above 0x7F in its encoding. uniques: each family, encoding and text
    once. propres: no text with a control character (but line ends and
    tabs), nor one of 0x80 to 0x9F in ISO-8859-15 or UTF-8."""

    def __init__(self, uniques=False, propres=False):
        self.meta, self.octets = [], []
        self.vus = set() if uniques else None
        self.propres = propres

    def ajouter(self, famille, langue, codage, texte):
        texte = nfc(texte)
        if self.propres and any(ord(c) < 0x20 and c not in "\n\t" for c in texte):
            return False
        b = encoder(texte, codage, self.propres)
        if b is None or not any(c >= 0x80 for c in b):
            return False
        if self.vus is not None:
            if (famille, codage, texte) in self.vus:
                return False
            self.vus.add((famille, codage, texte))
        self.meta.append({"f": famille, "l": langue, "c": codage, "t": texte})
        self.octets.append(b)
        return True

    def ecrire(self, dossier):
        os.makedirs(dossier, exist_ok=True)
        with open(os.path.join(dossier, "corpus.bin"), "wb") as f:
            for b in self.octets:
                f.write(struct.pack("<I", len(b)) + b)
        with open(os.path.join(dossier, "corpus.jsonl"), "w", encoding="utf-8") as f:
            for m in self.meta:
                f.write(json.dumps(m, ensure_ascii=False) + "\n")
        print(f"{len(self.meta)} textes", file=sys.stderr)


def construire(dossier):
    rng = random.Random(71)
    cache = os.path.join(dossier, "cache")
    os.makedirs(cache, exist_ok=True)
    langues = {}
    for code, noms in HUNSPELL.items():
        mots = set()
        for nom in noms:
            mots.update(mots_hunspell(nom, cache))
        if mots:
            langues[code] = mots
    iso = noms_iso()
    for code, noms in iso.items():
        mots = mots_de(noms)
        cle = "noms " + code
        langues[cle] = mots
    corpus = Corpus()
    for code in sorted(langues):
        mots = sorted(langues[code])
        rng.shuffle(mots)
        ascii_ = [m for m in mots if m.isascii() and "'" not in m]
        seuls = [m for m in mots if not m.isascii() and all(c.isascii() or c in "ñóÑÓ" for c in m)]
        apos = [m.replace("'", "’") for m in mots if "'" in m or "’" in m]
        apos = [m for m in apos if all(c.isascii() or c == "’" for c in m)]
        for moit in ("réglage", "témoin"):
            s = [m for m in seuls if moitie(m) == moit][:300]
            for codage in ("mac", "win"):
                for m in s:
                    corpus.ajouter(f"ñ ó seuls, un mot [{moit}]", code, codage, m)
                if ascii_:
                    for k in range(0, len(s), 2):
                        autres = [ascii_[(k * 7 + j) % len(ascii_)] for j in range(rng.randint(4, 19))]
                        autres.insert(rng.randrange(len(autres) + 1), s[k])
                        corpus.ajouter(f"ñ ó seuls, liste [{moit}]", code, codage, "\n".join(autres))
                        l1 = " ".join(ascii_[(k * 5 + j) % len(ascii_)] for j in range(4))
                        l2 = " ".join(ascii_[(k * 3 + j + 1) % len(ascii_)] for j in range(3))
                        corpus.ajouter(f"ñ ó seuls, seul sur sa ligne [{moit}]", code, codage,
                                       "\n".join([l1, s[k], l2]))
            a = [m for m in apos if moitie(m) == moit][:300]
            for m in a:
                corpus.ajouter(f"’ dans un mot [{moit}]", code, "win", m)
            if ascii_:
                for k in range(0, len(a), 2):
                    autres = [ascii_[(k * 11 + j) % len(ascii_)] for j in range(rng.randint(4, 19))]
                    autres.insert(rng.randrange(len(autres) + 1), a[k])
                    corpus.ajouter(f"’ dans un mot, liste [{moit}]", code, "win", "\n".join(autres))
            # Glued dashes between words of the language: the guard.
            paires = [m for m in ascii_ if moitie(m) == moit][:400]
            for k in range(0, len(paires) - 1, 2):
                tiret = "—" if k % 4 else "–"
                t = paires[k] + tiret + paires[k + 1]
                for codage in ("win", "mac"):
                    corpus.ajouter(f"tiret colle, noms [{moit}]", code, codage, t)
                    if k % 3 == 0 and len(paires) > k + 5:
                        corpus.ajouter(f"tiret colle, noms, ligne [{moit}]", code, codage,
                                       " ".join([paires[k + 2], t, paires[k + 3], paires[k + 4]]))
    corpus.ecrire(dossier)


def lancer(construire, aide):
    """Runs a corpus script: construire(DOSSIER), or its help without one."""
    if len(sys.argv) != 2:
        print(aide, file=sys.stderr)
        sys.exit(2)
    construire(sys.argv[1])


if __name__ == "__main__":
    lancer(construire, __doc__)
