#!/usr/bin/env python3
"""Builds, for scripts/mesure-lecture/mesurer (subcommand « ddtp DOSSIER »), a
corpus from sources that no other corpus draws on, read only to check the
rules, never to tune them. Run by hand, never by the tests.

Sources, fetched into SOURCES (default /work/corpora-src, or the variable
QUELVINE_CORPUS_SOURCES), never installed:
  - Debian's translated package descriptions, the Translation-xx files of the
    mirror apt uses, fetched into SOURCES/lists without touching the
    machine's apt configuration:
        apt-get -o Dir::State::Lists=SOURCES/lists \\
            -o Acquire::Languages=cs,da,de,es,fi,fr,hu,it,nl,pl,pt,pt_BR,sk,sv,ru,uk,ja,zh_CN \\
            -o Acquire::IndexTargets::deb::Packages::DefaultEnabled=false update
  - translated manual pages and dictionaries, fetched with
    « apt-get download » into SOURCES/debs and unpacked with « dpkg-deb -x »
    into SOURCES/racine: manpages-de -fr -nl -pt-br -ro -cs -fi -hu;
    hunspell-cs -da -de-de -eu -fr-classical -gd -hr -it -lt -lv -nl -pl -ro
    -sl -sv -tr, myspell-et, myspell-fo; the word lists wpolish and wfaroese.

Families (the language is the source's; each text in Windows-1252, Mac OS
Roman and UTF-8 wherever the encoding writes it; the family's name begins
with its source: « desc » the descriptions, « man » the manual pages,
« mots » the dictionaries and word lists):
  - « … ligne »: a line that holds a character above 0x7F, as written;
  - « … trois lignes »: three lines in a row, one at least above 0x7F;
  - « … tiret colle »: a line whose first space between two letters is an
    em or en dash glued to both words, and « … tiret colle, deux mots », the
    two words alone (Windows-1252 and Mac OS Roman);
  - « … ’ »: a line whose apostrophes between letters are typed ’
    (Windows-1252 and Mac OS Roman);
  - « … long »: a whole manual page, or a few hundred descriptions, as one
    text of more than 4 KiB, also in ISO-8859-15;
  - « mots, un mot »: a word with a letter above 0x7F alone; « mots, liste »:
    5 to 20 words of one list, one a line; « mots, ’ »: a word that holds an
    apostrophe, typed ’.
Each text falls in one half by a hash of the text as written
(mesurer's moitie), both encodings of a text in the same half: the table can
be printed by half, but the whole corpus is held out.
"""
import glob
import gzip
import os
import random
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import corpus_noms  # noqa: E402

SOURCES = os.environ.get("QUELVINE_CORPUS_SOURCES", "/work/corpora-src")
DESCRIPTIONS = ["cs", "da", "de", "es", "fi", "fr", "hu", "it", "nl", "pl", "pt", "pt_BR", "sk", "sv",
                "ru", "uk", "ja", "zh_CN"]
PAGES = ["de", "fr", "nl", "pt_BR", "ro", "cs", "fi", "hu"]
DICTIONNAIRES = {"cs": "cs_CZ", "da": "da_DK", "de": "de_DE", "et": "et_EE", "eu": "eu", "fo": "fo",
                 "fr": "fr", "gd": "gd_GB", "hr": "hr_HR", "it": "it_IT", "lt": "lt_LT", "lv": "lv_LV",
                 "nl": "nl", "pl": "pl_PL", "ro": "ro_RO", "sl": "sl_SI", "sv": "sv_SE", "tr": "tr_TR"}
LISTES = {"pl (wpolish)": "polish", "fo (wfaroese)": "faroese"}
MOT_MOT = re.compile(r"(?<=[^\W\d_]) (?=[^\W\d_])")
APOSTROPHE = re.compile(r"(?<=[^\W\d_])'(?=[^\W\d_])")
MOT = re.compile(r"^[^\W\d_](?:[^\W\d_]|['’-](?=[^\W\d_]))*['’]?$")
# The signs groff writes for the hyphens, minus and angle brackets of a page,
# turned back into what the page's author typed.
GROFF = str.maketrans({"\u2010": "-", "\u2011": "-", "\u2212": "-", "\u27e8": "<", "\u27e9": ">",
                       "\u00ad": None, "\u200b": None})


nfc = corpus_noms.nfc


class Corpus(corpus_noms.Corpus):
    """Each family, encoding and text once, none with a control character."""

    def __init__(self):
        super().__init__(uniques=True, propres=True)


def descriptions(code):
    """The descriptions of one language, each as its lines: the short
    description then the long one, a paragraph break as an empty line."""
    chemins = glob.glob(os.path.join(SOURCES, "lists", "*_i18n_Translation-" + code.replace("_", "%5f") + ".lz4"))
    if not chemins:
        return []
    texte = subprocess.run(["lz4cat", chemins[0]], capture_output=True, check=True).stdout.decode("utf-8", "replace")
    res, vues = [], set()
    for bloc in texte.split("\n\n"):
        lignes = bloc.split("\n")
        desc = None
        for k, l in enumerate(lignes):
            if l.startswith("Description-"):
                desc = [l.split(":", 1)[1].strip()] + ["" if x.strip() == "." else x[1:].rstrip()
                                                       for x in lignes[k + 1:] if x.startswith(" ")]
                break
        if desc and "\ufffd" not in "".join(desc):
            cle = "\n".join(desc)
            if cle not in vues:
                vues.add(cle)
                res.append(desc)
    return res


def rendre_page(chemin):
    try:
        t = subprocess.run(f"zcat '{chemin}' | groff -k -man -rLL=72n -rHY=0 -Tutf8 -P-cbou 2>/dev/null",
                           shell=True, capture_output=True, timeout=60).stdout.decode("utf-8", "replace")
    except subprocess.TimeoutExpired:
        return ""
    # The spaces groff adds to justify a line are not the author's.
    lignes = [re.sub(r"(?<=\S) {2,}(?=\S)", " ", l.rstrip()) for l in t.translate(GROFF).split("\n")]
    # Without the running heads and feet groff writes on each page.
    lignes = lignes[1:-1] if len(lignes) > 2 else lignes
    return re.sub(r"\n{3,}", "\n\n", "\n".join(lignes)).strip("\n")


def pages(code, rng, auPlus=70):
    cache = os.path.join(SOURCES, "cache-man", code)
    os.makedirs(cache, exist_ok=True)
    tous = []
    for f in sorted(glob.glob(os.path.join(SOURCES, "racine", "usr", "share", "man", code, "man*", "*.gz"))):
        if os.path.islink(f):
            continue
        with gzip.open(f, "rb") as g:
            debut = g.read(200)
        if debut.startswith(b".so "):
            continue
        tous.append(f)
    rng.shuffle(tous)
    tous = tous[:auPlus]

    def une(f):
        c = os.path.join(cache, os.path.basename(f) + ".txt")
        if not os.path.exists(c):
            with open(c, "w", encoding="utf-8") as s:
                s.write(rendre_page(f))
        with open(c, encoding="utf-8") as s:
            return s.read()

    with ThreadPoolExecutor(4) as ex:
        res = [t for t in ex.map(une, tous) if t and "\ufffd" not in t]
    return res


def mots_hunspell(nom):
    base = os.path.join(SOURCES, "racine", "usr", "share", "hunspell", nom)
    if not os.path.exists(base + ".dic"):
        return []
    codage = "utf-8"
    with open(base + ".aff", "rb") as f:
        for l in f:
            if l.startswith(b"SET "):
                codage = l.split()[1].decode("ascii").lower().replace("microsoft-", "")
                break
    with open(base + ".dic", "rb") as f:
        lignes = f.read().decode(codage, "replace").split("\n")[1:]
    mots = {}
    for l in lignes:
        m = nfc(re.split(r"[/\t ]", l.strip(), maxsplit=1)[0])
        if m and MOT.match(m) and "\ufffd" not in m:
            mots[m] = None
    return list(mots)


def mots_liste(nom):
    chemin = os.path.join(SOURCES, "racine", "usr", "share", "dict", nom)
    if not os.path.exists(chemin):
        return []
    with open(chemin, "rb") as f:
        brut = f.read()
    try:
        texte = brut.decode("utf-8")
    except UnicodeDecodeError:
        texte = brut.decode("latin-1")
    return list(dict.fromkeys(nfc(m.strip()) for m in texte.split("\n") if MOT.match(m.strip())))


def familles_de_lignes(corpus, rng, source, code, lignes, n1=400, n3=120, ntiret=200, napos=200):
    """The line families of one source and language, lignes in their order."""
    codages3 = ("win", "mac", "utf8")
    hautes = [k for k, l in enumerate(lignes) if l and not l.isascii() and sum(c.isalpha() for c in l) >= 3]
    rng.shuffle(hautes)
    for k in hautes[:n1]:
        for c in codages3:
            corpus.ajouter(f"{source}, ligne", code, c, lignes[k])
    for k in hautes[n1:n1 + n3]:
        debut = max(0, min(k - rng.randrange(3), len(lignes) - 3))
        trois = [l for l in lignes[debut:debut + 3]]
        if all(trois):
            for c in codages3:
                corpus.ajouter(f"{source}, trois lignes", code, c, "\n".join(trois))
    collables = [l for l in dict.fromkeys(lignes) if l and MOT_MOT.search(l)]
    rng.shuffle(collables)
    for k, l in enumerate(collables[:ntiret]):
        tiret = "—" if k % 2 else "–"
        ligne = MOT_MOT.sub(tiret, l, count=1)
        m = re.search(r"[^\W\d_]+" + tiret + r"[^\W\d_]+", ligne)
        for c in ("win", "mac"):
            corpus.ajouter(f"{source}, tiret colle", code, c, ligne)
            if m:
                corpus.ajouter(f"{source}, tiret colle, deux mots", code, c, m.group(0))
    apos = [APOSTROPHE.sub("’", l) for l in dict.fromkeys(lignes) if l and APOSTROPHE.search(l)]
    rng.shuffle(apos)
    for l in apos[:napos]:
        for c in ("win", "mac"):
            corpus.ajouter(f"{source}, ’", code, c, l)


def longs(corpus, source, code, documents):
    for d in documents:
        if len(d.encode("utf-8")) <= 4096:
            continue
        for c in ("win", "mac", "latin9", "utf8"):
            corpus.ajouter(f"{source}, long", code, c, d)


def familles_de_mots(corpus, rng, code, mots, n1=600, nliste=300, napos=200):
    hauts = [m for m in mots if not m.isascii() and "'" not in m]
    rng.shuffle(hauts)
    for m in hauts[:n1]:
        for c in ("win", "mac", "utf8"):
            corpus.ajouter("mots, un mot", code, c, m)
    tirage = [m for m in mots if "'" not in m]
    for _ in range(nliste):
        liste = rng.sample(tirage, min(len(tirage), rng.randint(5, 20)))
        for c in ("win", "mac", "utf8"):
            corpus.ajouter("mots, liste", code, c, "\n".join(liste))
    apos = [m.replace("'", "’") for m in mots if "'" in m]
    rng.shuffle(apos)
    for m in apos[:napos]:
        for c in ("win", "mac"):
            corpus.ajouter("mots, ’", code, c, m)


def construire(dossier):
    rng = random.Random(75)
    corpus = Corpus()
    for code in DESCRIPTIONS:
        descs = descriptions(code)
        if len(descs) < 50:
            continue
        rng.shuffle(descs)
        lignes = []
        for d in descs[:3000]:
            lignes += d + [""]
        familles_de_lignes(corpus, rng, "desc", code, lignes)
        documents = []
        for k in range(12):
            lot = descs[rng.randrange(len(descs)):][:rng.randint(100, 300)]
            documents.append("\n\n".join("\n".join(d) for d in lot))
        longs(corpus, "desc", code, documents)
        print(f"desc {code}: {len(corpus.meta)}", file=sys.stderr)
    for code in PAGES:
        textes = pages(code, rng)
        lignes = []
        for t in textes:
            lignes += [l.strip() for l in t.split("\n")] + [""]
        familles_de_lignes(corpus, rng, "man", code, lignes)
        longs(corpus, "man", code, textes[:25])
        print(f"man {code}: {len(corpus.meta)}", file=sys.stderr)
    for code, nom in sorted(DICTIONNAIRES.items()):
        familles_de_mots(corpus, rng, code, mots_hunspell(nom))
    for code, nom in sorted(LISTES.items()):
        familles_de_mots(corpus, rng, code, mots_liste(nom))
    print(f"mots: {len(corpus.meta)}", file=sys.stderr)
    corpus.ecrire(dossier)


if __name__ == "__main__":
    corpus_noms.lancer(construire, __doc__)
