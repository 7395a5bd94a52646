"""Corpora of valid UTF-8 with Latin look-alike letters and of long 8-bit
documents, for scripts/mesure-lecture/mesurer (subcommand utf8-longs), from
material that the first corpora never drew on:
  - the words of the Cyrillic and Greek word lists (/usr/share/dict/bulgarian,
    ukrainian; the hunspell dictionaries ru_RU, sr, el_GR; packages wbulgarian,
    wukrainian, hunspell-ru, hunspell-sr, hunspell-el), in UTF-8, with one of
    their letters swapped for the Latin letter that looks alike, as a wrong
    keyboard layout types them: a word alone, a name in capitals, a list of
    5 to 20 words one of which is so typed, and the lists as written;
  - long documents (2 KiB to 300 KiB) in Windows-1252 and Mac OS Roman made
    of real prose lines put end to end: English lines of ASCII alone from the
    README and .txt files of /usr/share/doc, whose only bytes above 0x7F are then the dashes glued between two words and the
    apostrophes and quotes that a word processor sets; and lines of Spanish,
    Italian, German and Danish from the fortunes (fortunes-es, -it, -de) and
    the manual pages (manpages-es, -it, -da), with the same signs.
Two folders: DOSSIER/reglage, the texts the rules may be tuned on (Russian,
German fortunes, the doc files of the packages a to l), and DOSSIER/temoin,
held out (the other languages and sources), and DOSSIER/temoin2, built
after the rules were set (Macedonian manual pages, the Debian Reference),
each with corpus.bin and corpus.jsonl as mesurer
writes them.
"""
import glob
import gzip
import os
import random
import re
import unicodedata

# Cyrillic and Greek letters and the Latin letter that looks like each.
SOSIES = {
    "а": "a", "е": "e", "о": "o", "р": "p", "с": "c", "у": "y", "х": "x", "і": "i", "ј": "j",
    "А": "A", "В": "B", "Е": "E", "К": "K", "М": "M", "Н": "H", "О": "O", "Р": "P", "С": "C",
    "Т": "T", "Х": "X", "І": "I",
    "ο": "o", "ν": "v", "ρ": "p", "κ": "k", "ι": "i", "υ": "u", "τ": "t",
    "Α": "A", "Β": "B", "Ε": "E", "Ζ": "Z", "Η": "H", "Ι": "I", "Κ": "K", "Μ": "M", "Ν": "N",
    "Ο": "O", "Ρ": "P", "Τ": "T", "Υ": "Y", "Χ": "X",
}


def nfc(t):
    return unicodedata.normalize("NFC", t)


def ouvrir(chemin):
    if chemin.endswith(".gz"):
        return gzip.open(chemin, "rt", encoding="utf-8", errors="strict")
    return open(chemin, encoding="utf-8", errors="strict")


def lire_lignes(chemin, codage=None):
    try:
        if codage:
            with open(chemin, encoding=codage) as f:
                return f.read().splitlines()
        with ouvrir(chemin) as f:
            return f.read().splitlines()
    except (UnicodeDecodeError, OSError, EOFError):
        return []


def mots_hunspell(chemin):
    """The words of a hunspell dictionary, in the encoding its .aff names."""
    codage = None
    for l in lire_lignes(chemin[:-4] + ".aff", "latin-1")[:40]:
        if l.startswith("SET "):
            codage = l.split()[1]
    mots = []
    for l in lire_lignes(chemin, codage)[1:]:
        m = l.split("/")[0].strip()
        if m:
            mots.append(m)
    return mots


def listes_de_mots():
    """Each language's words (in its own script, two letters at least)."""
    sources = {
        "ru": mots_hunspell("/usr/share/hunspell/ru_RU.dic"),
        "uk": lire_lignes("/usr/share/dict/ukrainian"),
        "bg": lire_lignes("/usr/share/dict/bulgarian"),
        "sr": mots_hunspell("/usr/share/hunspell/sr.dic") or mots_hunspell("/usr/share/hunspell/sr_RS.dic"),
        "el": mots_hunspell("/usr/share/hunspell/el_GR.dic"),
    }
    res = {}
    for code, mots in sources.items():
        bons = [nfc(m) for m in mots if len(m) >= 2 and all(c.isalpha() for c in m) and all(ord(c) >= 0x370 for c in m)]
        if bons:
            res[code] = sorted(set(bons))
    return res


def avec_sosie(mot, rng):
    """The word with one of its letters typed as the Latin letter that looks
    like it, or None where none looks like a Latin one."""
    places = [i for i, c in enumerate(mot) if c in SOSIES]
    if not places:
        return None
    i = rng.choice(places)
    return mot[:i] + SOSIES[mot[i]] + mot[i + 1:]


def lignes_de_prose_ascii(chemins):
    lignes = []
    for chemin in chemins:
        for l in lire_lignes(chemin):
            l = l.strip()
            if 30 <= len(l) <= 200 and l.isascii() and len(l.split()) >= 5 and re.search(r"[a-z]{3} [a-z]{3}", l) \
                    and not re.search(r"[<>{}\\|@#$%^*=_~`]|http|\.\.\.|---", l):
                lignes.append(l)
    return lignes


def lignes_de_fortunes(dossier_ou_fichiers, ascii_seul=False):
    chemins = []
    for d in dossier_ou_fichiers:
        if os.path.isdir(d):
            chemins += [p for p in glob.glob(os.path.join(d, "*")) if not p.endswith(".dat") and os.path.isfile(p)]
        elif os.path.isfile(d):
            chemins.append(d)
    lignes = []
    for p in sorted(chemins):
        if os.path.islink(p):
            continue
        for l in lire_lignes(p):
            l = l.strip()
            if l == "%" or not (25 <= len(l) <= 200) or len(l.split()) < 4:
                continue
            if ascii_seul and not l.isascii():
                continue
            if re.search(r"[<>{}\\|@#$^*=_~`\t]|\.\.\.|--", l):
                continue
            lignes.append(nfc(l))
    return lignes


def lignes_html(chemins):
    """The lines of prose of HTML pages, tags and entities taken out."""
    import html
    lignes = []
    for p in chemins:
        texte = "\n".join(lire_lignes(p))
        texte = re.sub(r"(?s)<(script|style|pre)[^>]*>.*?</\1>", " ", texte)
        for bloc in re.split(r"(?i)</?(?:p|div|li|h[1-6]|tr|td|br|dd|dt)[^>]*>", texte):
            l = html.unescape(re.sub(r"<[^>]+>", "", bloc))
            l = " ".join(l.split())
            if 30 <= len(l) <= 200 and len(l.split()) >= 5 and not re.search(r"[<>{}|@#$^*=_~`\\]|--|http", l):
                lignes.append(nfc(l))
    return lignes


def lignes_des_manuels(code):
    lignes = []
    for p in sorted(glob.glob(f"/usr/share/man/{code}/man*/*.gz"))[:400]:
        for l in lire_lignes(p):
            if l.startswith((".", "'")) or "\\" in l or not (30 <= len(l) <= 200) or len(l.split()) < 5:
                continue
            if re.search(r"[<>{}|@#$^*=_~`\t]|--", l):
                continue
            lignes.append(nfc(l.strip()))
    return lignes


MOT_MOT = re.compile(r"(?<=[^\W\d_]) (?=[^\W\d_])")


def habiller(ligne, rng, tirets):
    """The line as a word processor sets it: its apostrophes between letters
    as ’, its straight double quotes as “…”, and, in one line of three, one
    space between two words turned into a dash glued to both."""
    l = re.sub(r"(?<=\w)'(?=\w)", "’", ligne)
    l = re.sub(r'"([^"]+)"', "“\\1”", l)
    if tirets and rng.random() < 0.34:
        espaces = [m.start() for m in MOT_MOT.finditer(l)]
        if espaces:
            k = rng.choice(espaces)
            l = l[:k] + rng.choice("—–") + l[k + 1:]
    return l


def document(lignes, rng, taille, codage, tirets):
    """Lines drawn in order from a random place until the text holds taille
    bytes, each dressed as a word processor sets it; None where they cannot be
    written in the encoding."""
    if not lignes:
        return None
    debut = rng.randrange(len(lignes))
    morceaux, n, k = [], 0, debut
    while n < taille and k < debut + len(lignes):
        l = habiller(lignes[k % len(lignes)], rng, tirets)
        k += 1
        try:
            b = l.encode(codage)
        except UnicodeEncodeError:
            continue
        morceaux.append(l)
        n += len(b) + 1
    return "\n".join(morceaux) + "\n"


TAILLES = [2048, 3500, 4000, 4200, 5000, 8192, 16384, 40000, 100000, 300000]


def construire(dossier, Corpus, ecrire):
    rng = random.Random(71)
    reglage, temoin = Corpus(), Corpus()
    # Valid UTF-8 with a look-alike letter.
    for code, mots in sorted(listes_de_mots().items()):
        corpus = reglage if code == "ru" else temoin
        r = random.Random(code)
        tires = r.sample(mots, min(len(mots), 900))
        for mot in tires[:400]:
            s = avec_sosie(mot, r)
            if s:
                corpus.ajouter("sosie latin, un mot", code, "utf8", s)
        for mot in tires[400:600]:
            s = avec_sosie(mot.upper(), r)
            if s:
                corpus.ajouter("sosie latin, en capitales", code, "utf8", s)
        for k in range(150):
            liste = r.sample(mots, r.randint(5, 20))
            corpus.ajouter("liste en UTF-8", code, "utf8", "\n".join(liste))
            j = r.randrange(len(liste))
            s = avec_sosie(liste[j], r)
            if s:
                liste[j] = s
                corpus.ajouter("sosie latin, dans une liste", code, "utf8", "\n".join(liste))
    # Long documents.
    docs = sorted(glob.glob("/usr/share/doc/*/README*") + glob.glob("/usr/share/doc/*/*.txt*"))
    premiers = [p for p in docs if p.split("/")[4][:1] < "m"]
    sources = [
        (reglage, "en", "doc a-l", lignes_de_prose_ascii(premiers), True),
        (temoin, "en", "doc m-z", lignes_de_prose_ascii([p for p in docs if p not in premiers]), True),
        (reglage, "de", "fortunes", lignes_de_fortunes(["/usr/share/games/fortunes/de"]), False),
        (temoin, "es", "fortunes", lignes_de_fortunes(["/usr/share/games/fortunes/es"]), False),
        (temoin, "it", "fortunes", lignes_de_fortunes(["/usr/share/games/fortunes/it"]), False),
        (temoin, "es", "manuels", lignes_des_manuels("es"), False),
        (temoin, "it", "manuels", lignes_des_manuels("it"), False),
        (temoin, "da", "manuels", lignes_des_manuels("da"), False),
    ]
    for corpus, code, origine, lignes, ascii_seul in sources:
        if not lignes:
            continue
        for codage, nom in (("cp1252", "win"), ("mac_roman", "mac")):
            for taille in TAILLES:
                for _ in range(6 if taille < 50000 else 3):
                    t = document(lignes, rng, taille, codage, True)
                    if t:
                        famille = "long, tirets et ’ seuls" if ascii_seul else "long, prose"
                        corpus.ajouter(f"{famille} ({origine})", code, nom, t)
    # A second held-out set, of material drawn on by none of the above:
    # Macedonian manual pages (manpages-mk) with a look-alike letter in one
    # word of a line, and long documents of the Debian Reference in Spanish
    # and Italian (debian-reference-es, -it).
    temoin2 = Corpus()
    r = random.Random("mk")
    for l in lignes_des_manuels("mk"):
        if not re.search(r"[\u0400-\u04FF]{3}", l):
            continue
        mots = l.split(" ")
        places = [k for k, m in enumerate(mots) if re.fullmatch(r"[\u0400-\u04FF]{2,}", m) and avec_sosie(m, r)]
        if places:
            k = r.choice(places)
            mots[k] = avec_sosie(mots[k], r)
            temoin2.ajouter("sosie latin, dans une ligne", "mk", "utf8", " ".join(mots))
    for code in ("es", "it"):
        lignes = lignes_html(sorted(glob.glob(f"/usr/share/debian-reference/*.{code}.html")))
        for codage, nom in (("cp1252", "win"), ("mac_roman", "mac")):
            for taille in (3000, 4500, 6000, 12000, 30000, 80000, 200000):
                for _ in range(8 if taille < 50000 else 3):
                    t = document(lignes, rng, taille, codage, True)
                    if t:
                        temoin2.ajouter("long, prose (Debian Reference)", code, nom, t)
                    # The same lines without their accents: only the
                    # dashes, quotes and apostrophes stay above 0x7F.
                    t = document([unicodedata.normalize("NFKD", l).encode("ascii", "ignore").decode() for l in lignes],
                                 rng, taille, codage, True)
                    if t:
                        temoin2.ajouter("long, tirets et ’ seuls (Debian Reference)", code, nom, t)
    for nom, corpus in (("reglage", reglage), ("temoin", temoin), ("temoin2", temoin2)):
        d = os.path.join(dossier, nom)
        os.makedirs(d, exist_ok=True)
        ecrire(corpus, d)
