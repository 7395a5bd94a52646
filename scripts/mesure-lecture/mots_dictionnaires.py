#!/usr/bin/env python3
"""Builds resources/encodages/mots-dictionnaires.bin, the words of the
hunspell dictionaries expanded by their affixes (their plurals, their other
forms and the names they hold) whose only letters above 0x7F are ñ and ó, in
lower case, with the apostrophes typed ' inside them (Breton « c'h », the
elided « d' » of Breton and Catalan), as a Bloom filter: where Windows-1252
reads their bytes as dashes glued inside one word alone on its line
(« Trevi–o »), a word of a dictionary in Mac OS Roman (« treviño ») is
evidence for it. The filter also holds the words of ASCII letters with an
apostrophe inside them of the dictionaries of APOSTROPHES (the Irish
« m'orlaigh », « d'fhiosaithe », the Scottish Gaelic « dh'obadh »), but those that make a word of a dictionary
where Mac OS Roman reads í for the apostrophe (« d'fhostaithe »,
« dífhostaithe »): where Windows-1252 reads the byte as ’ inside such a
word, the word is evidence for it. It holds as well the words of the
dictionaries that Mac OS Roman reads with í before one of the Turkish
endings of TURQUES or VERBE or, after e, the Polish ones of POLONAISES (Slovak
« pyramída », Icelandic « hvítur », Spanish « poseía »): where
Windows-1252 reads their byte 0x92 as the ’ before such an ending
(« Cem’siz », « git’ten », « Morse’a »), they keep it í; and so the words
in í before -an (Spanish « tenían »), which a name's ’ before -an does not
take (« Kana’an »). Run by hand,
with the dictionaries of corpus_noms.py and of AUTRES installed:

    scripts/mesure-lecture/mots_dictionnaires.py CACHE [SORTIE [SUEDOIS]]

CACHE is the folder where corpus_noms.py keeps each dictionary's expanded
words (DOSSIER/cache of « mesurer noms DOSSIER »). SUEDOIS, next to SORTIE
unless given, gets the filter of the Swedish words (see SUEDOIS), and
mots-en-i.bin, next to SORTIE, the filter of the words in í where Russian
in Latin letters sets its soft sign (see BITS_EN_I).

Layout: « QVMD », the version (u16, little-endian), the number of bits (u32),
the number of probes (u8), then the bits, bit i being bit i % 8 of byte
i / 8; the word's hash is FNV-1a over its UTF-16 code units, xored with
GRAIN and mixed, as src/platform/ModeleLangues.cpp reads it.
"""
import importlib.machinery
import importlib.util
import os
import re
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import corpus_noms  # noqa: E402

ICI = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BITS_PAR_MOT = 32
SONDES = 22
GRAIN = 0xD1B54A32D192ED03
MASQUE = (1 << 64) - 1
APOSTROPHES = ["ga_IE", "ca", "gd_GB"]
# Dictionaries of languages that write ñ or ó, beside those of the corpus of
# names: Basque (« Larrañaga », « Añorga »), Faroese (« snjóuglan »), Polish
# (« góra », « wózka ») and Scottish Gaelic (« Mórag »). Installed with
# « apt-get install hunspell-eu myspell-fo hunspell-pl hunspell-gd ».
AUTRES = ["eu", "fo", "pl_PL", "gd_GB"]
# Dictionaries whose affixes make too many forms to expand whole (Basque:
# sixty million forms of its four hundred entries with ñ): each entry with ñ
# or ó gives its first forms only, those of the commonest endings.
PAR_ENTREE = {"eu": 300}
# Dictionaries whose affixes unmunch cannot expand, which give their entries
# only (Hungarian: « metódus », not « metódusa », « metódusok »): each entry
# whose only letter above 0x7F is ó takes each ending of the list (of
# possession, number and case, those that Windows-1252 and Mac OS Roman
# write alike), and the forms that hunspell accepts join the filter.
# Needs « apt-get install hunspell ».
PAR_HUNSPELL = {"hu_HU": [
    "a", "e", "ja", "je", "ai", "ei", "jai", "jei", "uk", "juk", "ik", "aik", "eik", "jaik", "jeik", "m", "om",
    "em", "am", "d", "od", "ed", "ad", "unk", "ink", "tok", "tek", "otok", "etek", "atok", "k", "ok", "ek", "ak",
    "t", "ot", "et", "at", "ban", "ben", "ba", "be", "ból", "ra", "re", "ról", "nak", "nek", "val", "vel", "kal",
    "kel", "hoz", "hez", "on", "en", "n", "nal", "nel", "tól", "ig", "kent", "okat", "eket", "akat", "okban",
    "ekben", "okra", "ekre", "oknak", "eknek", "ait", "eit", "jait", "jeit", "aiban", "eiben"]}
# Dictionaries whose words in í before a Turkish ending join the filter
# beside those of the corpus of names: Czech (« Kratochvíla », « Podílu »).
# Installed with « apt-get install hunspell-cs ».
AUTRES_I = ["cs_CZ"]
# Faroese, whose words in í join the filter of the words in í where the
# soft sign of Russian in Latin letters may stand (EN_I) beside those of the
# corpus of names and of AUTRES_I (« fíla », « hvítur »). Installed with
# « apt-get install myspell-fo ».
AUTRES_EN_I = ["fo"]
# The letters that the soft sign of Russian written in Latin letters stands
# between, « $ » for the end of a word: the list kPaires of
# src/platform/ModeleLangues.cpp, counted by corpus_russe.py (paires).
PAIRES_RUSSES = set("""
    b$ be bi bj bt by d$ db de di dj dk dm do ds dt dy f$ fe fi fj fo ft fy h$ he hi hj hs ht hy kj ky l$ lb lc ld le
    lf lg lh li lj lk lm ln lo lp ls lt lv ly lz m$ me mi mj mt my n$ nc nd ne ng ni nj nk nl nm nn no ns nt ny nz p$
    pe pj pt py r$ rb rc re rg ri rj rk rm rs rt ry s$ sb se si sj sk sm so st sy t$ tb te tf ti tj tk tm ts tt tv ty
    v$ ve vi vj vt vy z$ zb ze zj zk zm zt zy""".split())
# The filter of the words of the dictionaries in í
# (resources/encodages/mots-en-i.bin, « QVMI »), those where an í stands
# after two ASCII letters as the soft sign of Russian stands between them
# (Czech « skrytí », Portuguese « multimídia », Catalan « sacrílega »):
# where Windows-1252 reads the byte 0x92 there as ’ (« Kazan’ »,
# « kal’tsiya »), the rules that count such a byte against the apostrophe
# count it only where Mac OS Roman reads a word of this filter. 24 bits a
# word and 17 probes: a made-up word passes for one of them about once in a
# hundred thousand.
BITS_EN_I = 24
SONDES_EN_I = 17
GRAIN_EN_I = 0xA0761D6478BD642F


def en_i(m):
    """Whether an í of the word stands after two ASCII letters, between the
    letters of one of PAIRES_RUSSES."""
    for i, c in enumerate(m):
        if c != "í" or i < 2 or not (m[i - 1].isascii() and m[i - 1].isalpha() and m[i - 2].isascii() and
                                     m[i - 2].isalpha()):
            continue
        suivante = m[i + 1] if i + 1 < len(m) and m[i + 1].isascii() and m[i + 1].isalpha() else "$"
        if m[i - 1] + suivante in PAIRES_RUSSES:
            return True
    return False


# The endings that Turkish sets apart after a name or a word of computing
# with an apostrophe: the list kTurques of src/platform/Encodings.cpp.
TURQUES = {
    "a", "ca", "ce", "da", "daki", "dan", "de", "deki", "den", "dir", "dur", "e", "i", "in", "la", "lar", "lara",
    "larda", "lardan", "larla", "le", "ler", "lerde", "lerdeki", "lerden", "lere", "leri", "lerin", "lerinde",
    "lerine", "lerini", "lerinin", "lerle", "li", "lide", "liden", "lik", "liler", "lileri", "lilerin", "linin",
    "lisi", "liye", "liyi", "lu", "luk", "lular", "nda", "ndan", "nde", "nden", "nin", "nun", "si", "sinde",
    "sinden", "sine", "sini", "sinin", "siyle", "siz", "su", "suna", "sunda", "sundan", "sunu", "sunun", "suz",
    "ta", "taki", "tan", "te", "teki", "ten", "tir", "tur", "un", "ya", "ye", "yi", "yla", "yle", "yu"}
# The verbs that Turkish makes of a noun with -la- and -le- before a
# consonant, whatever their endings: verbe in apostrophesDeSuffixes.
VERBE = re.compile(r"l[ae][bcdfghjklmnpqrstvwxz][a-z]{1,10}")
# The Polish endings after a name in e: the list kPolonaises of
# src/platform/Encodings.cpp.
POLONAISES = {"a", "em", "owi", "u"}


def mots_par_entree(nom, cache, formes):
    """The first forms of each entry with ñ or ó of one dictionary, cached."""
    dic, aff = f"/usr/share/hunspell/{nom}.dic", f"/usr/share/hunspell/{nom}.aff"
    if not (os.path.exists(dic) and os.path.exists(aff)):
        return set()
    chemin = os.path.join(cache, f"{nom}-{formes}.txt")
    if not os.path.exists(chemin):
        mots = set()
        with open(dic, encoding="utf-8", errors="replace") as f:
            entrees = [l.rstrip("\n") for l in f][1:]
        un = os.path.join(cache, nom + "-entree.dic")
        for e in entrees:
            if not any(c in e for c in "ñóÑÓ"):
                continue
            with open(un, "w", encoding="utf-8") as f:
                f.write("1\n" + e + "\n")
            proc = subprocess.Popen(["unmunch", un, aff], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            for k, ligne in enumerate(proc.stdout):
                if k >= formes:
                    break
                champs = ligne.decode("utf-8", "replace").split()
                if champs:
                    mots.add(corpus_noms.nfc(champs[0].split("/")[0]))
            proc.kill()
            proc.wait()
        os.remove(un)
        with open(chemin, "w", encoding="utf-8") as f:
            f.write("\n".join(sorted(mots)))
    with open(chemin, encoding="utf-8") as f:
        return {m for m in f.read().split("\n") if m}


def formes_hunspell(nom, cache, fins):
    """The forms of the entries with ó of one dictionary with one of the
    endings fins that hunspell accepts, cached."""
    dic, aff = f"/usr/share/hunspell/{nom}.dic", f"/usr/share/hunspell/{nom}.aff"
    if not (os.path.exists(dic) and os.path.exists(aff)):
        return set()
    chemin = os.path.join(cache, nom + "-formes.txt")
    if not os.path.exists(chemin):
        entrees = {m for m in corpus_noms.mots_hunspell(nom, cache)
                   if "ó" in m.lower() and all(c.isascii() and c.isalpha() or c in "óÓ" for c in m)}
        candidats = sorted({e + f for e in entrees for f in fins})
        proc = subprocess.run(["hunspell", "-d", f"/usr/share/hunspell/{nom}", "-G"], input="\n".join(candidats),
                              capture_output=True, text=True, check=True)
        with open(chemin, "w", encoding="utf-8") as f:
            f.write(proc.stdout)
    with open(chemin, encoding="utf-8") as f:
        return {m for m in f.read().split("\n") if m}


# The Swedish words, in a filter of their own (resources/encodages/mots-suedois.bin,
# « QVMS »), that the program counts as words of the material of its model:
# the words of the Swedish list, an ISO-8859-1 file that the material was
# first read from as UTF-8, which lost its words with å, ä, ö (« gröt »),
# and the forms of the Swedish dictionary (« havregrynsgröt »,
# « jordnötsolja »), those that hold a character above 0x7F of the 8-bit
# tables. 32 bits a word and 22 probes: a made-up word passes for one of
# them about once in four million. Installed with
# « apt-get install wswedish hunspell-sv ».
SUEDOIS = "sv_SE"
BITS_SUEDOIS = 32
SONDES_SUEDOIS = 22
GRAIN_SUEDOIS = 0x5851F42D4C957F2D


def modele_langues():
    """scripts/modele-langues as a module: the Swedish words are cut and
    kept as the words of the model's material are (mots, ajouter_mots)."""
    chemin = os.path.join(ICI, "scripts", "modele-langues")
    chargeur = importlib.machinery.SourceFileLoader("modele_langues", chemin)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("modele_langues", chargeur))
    chargeur.exec_module(module)
    return module


def mots_suedois(cache):
    """The words of the Swedish list and the forms of the Swedish dictionary
    with a character above 0x7F, in lower case, with ’ for ', cached."""
    chemin = os.path.join(cache, "sv-suedois.txt")
    if not os.path.exists(chemin):
        ml = modele_langues()
        lignes = [m for liste in ml.LISTES["sv"] for m in ml.mots(liste, "sv")]
        dic, aff = f"/usr/share/hunspell/{SUEDOIS}.dic", f"/usr/share/hunspell/{SUEDOIS}.aff"
        proc = subprocess.Popen(["unmunch", dic, aff], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        for ligne in proc.stdout:
            champs = ligne.decode("utf-8", "replace").split()
            if champs:
                lignes.append(corpus_noms.nfc(champs[0].split("/")[0]))
        proc.wait()
        mots = set()
        ml.ajouter_mots(lignes, mots)
        with open(chemin, "w", encoding="utf-8") as f:
            f.write("\n".join(sorted(mots)))
    with open(chemin, encoding="utf-8") as f:
        return {m for m in f.read().split("\n") if m}


def ecrire_filtre(sortie, magie, mots, taille, sondes, grain):
    """Writes the Bloom filter of the words: magie, the version, the number
    of bits, the number of probes, then the bits."""
    bits = bytearray(taille // 8)
    for mot in sorted(mots):
        h1 = melange(empreinte(mot) ^ grain)
        h2 = melange(h1) | 1
        for k in range(sondes):
            i = ((h1 + k * h2) & MASQUE) % taille
            bits[i >> 3] |= 1 << (i & 7)
    with open(sortie, "wb") as f:
        f.write(magie + struct.pack("<H", 1) + struct.pack("<IB", taille, sondes) + bytes(bits))


def ecrire_suedois(cache, sortie):
    mots = mots_suedois(cache)
    ecrire_filtre(sortie, b"QVMS", mots, max(64, (len(mots) * BITS_SUEDOIS + 63) // 64 * 64), SONDES_SUEDOIS,
                  GRAIN_SUEDOIS)
    print(f"{len(mots)} mots suédois -> {sortie}", file=sys.stderr)


def mots_i(nom, cache):
    """The words of one dictionary expanded by its affixes whose only
    letters above 0x7F are í, ñ and ó, with one í at least, cached."""
    dic, aff = f"/usr/share/hunspell/{nom}.dic", f"/usr/share/hunspell/{nom}.aff"
    if not (os.path.exists(dic) and os.path.exists(aff)):
        return set()
    chemin = os.path.join(cache, nom + "-i.txt")
    if not os.path.exists(chemin):
        codage = "utf-8"
        with open(aff, "rb") as f:
            for l in f:
                if l.startswith(b"SET "):
                    codage = l.split()[1].decode("ascii").lower().replace("microsoft-", "")
                    break
        mots = set()
        proc = subprocess.Popen(["unmunch", dic, aff], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        for k, ligne in enumerate(proc.stdout):
            if k > 40_000_000:
                break
            champs = ligne.decode(codage, "replace").split()
            if champs:
                m = corpus_noms.nfc(champs[0].split("/")[0]).lower()
                if "í" in m and all(c.isascii() and (c.isalpha() or c == "'") or c in "íñó" for c in m):
                    mots.add(m)
        proc.kill()
        proc.wait()
        with open(chemin, "w", encoding="utf-8") as f:
            f.write("\n".join(sorted(mots)))
    with open(chemin, encoding="utf-8") as f:
        return {m for m in f.read().split("\n") if m}


def empreinte(mot):
    h = 0xCBF29CE484222325
    octets = mot.encode("utf-16-le")
    for i in range(0, len(octets), 2):
        h ^= octets[i] | (octets[i + 1] << 8)
        h = (h * 0x100000001B3) & MASQUE
    return h


def melange(h):
    h = ((h ^ (h >> 30)) * 0xBF58476D1CE4E5B9) & MASQUE
    h = ((h ^ (h >> 27)) * 0x94D049BB133111EB) & MASQUE
    return h ^ (h >> 31)


def main():
    if len(sys.argv) not in (2, 3, 4):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    cache = sys.argv[1]
    sortie = sys.argv[2] if len(sys.argv) >= 3 else os.path.join(ICI, "resources", "encodages",
                                                                  "mots-dictionnaires.bin")
    ecrire_suedois(cache, sys.argv[3] if len(sys.argv) == 4 else
                   os.path.join(os.path.dirname(sortie), "mots-suedois.bin"))
    mots = set()
    for nom in [n for noms in corpus_noms.HUNSPELL.values() for n in noms] + AUTRES:
        formes = mots_par_entree(nom, cache, PAR_ENTREE[nom]) if nom in PAR_ENTREE else \
            corpus_noms.mots_hunspell(nom, cache)
        for m in formes:
            m = corpus_noms.nfc(m).lower()
            if not m.isascii() and all(c.isascii() and c.isalpha() or c in "ñó'" for c in m) and \
                    not m.startswith("'") and not m.endswith("'"):
                mots.add(m)
    for nom, fins in PAR_HUNSPELL.items():
        formes = formes_hunspell(nom, cache, fins)
        print(f"{len(formes)} formes de {nom}", file=sys.stderr)
        mots |= {corpus_noms.nfc(m).lower() for m in formes}
    motsI = set()
    for noms in corpus_noms.HUNSPELL.values():
        for nom in noms:
            motsI |= mots_i(nom, cache)
    apostrophes = 0
    for nom in APOSTROPHES:
        for m in corpus_noms.mots_hunspell(nom, cache):
            m = corpus_noms.nfc(m).lower()
            if "'" in m and all(c.isascii() and (c.isalpha() or c == "'") for c in m) and \
                    not m.startswith("'") and not m.endswith("'") and m.replace("'", "í") not in motsI \
                    and m not in mots:
                mots.add(m)
                apostrophes += 1
    print(f"{apostrophes} mots avec une apostrophe", file=sys.stderr)
    avantTurques = len(mots)
    # The filter keeps the size of the words above: the few words in í join
    # their bits without moving them, so that every other word is answered
    # as before (the false positives of a Bloom filter move with its size).
    taille = max(64, (len(mots) * BITS_PAR_MOT + 63) // 64 * 64)
    for nom in AUTRES_I:
        motsI |= mots_i(nom, cache)
    for m in motsI:
        avant, _, apres = m.rpartition("í")
        if (apres in TURQUES or (apres in POLONAISES and avant.endswith("e")) or VERBE.fullmatch(apres) or
                apres == "an") and avant.isascii() and avant.isalpha():
            mots.add(m)
    print(f"{len(mots) - avantTurques} mots en í avant une fin turque", file=sys.stderr)
    enI = {m for m in motsI | {m for nom in AUTRES_EN_I for m in mots_i(nom, cache)} if en_i(m)}
    sortieI = os.path.join(os.path.dirname(sortie), "mots-en-i.bin")
    ecrire_filtre(sortieI, b"QVMI", enI, max(64, (len(enI) * BITS_EN_I + 63) // 64 * 64), SONDES_EN_I, GRAIN_EN_I)
    print(f"{len(enI)} mots en í -> {sortieI}", file=sys.stderr)
    ecrire_filtre(sortie, b"QVMD", mots, taille, SONDES, GRAIN)
    print(f"{len(mots)} mots -> {sortie}", file=sys.stderr)


if __name__ == "__main__":
    main()
