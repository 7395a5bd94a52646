#!/usr/bin/env python3
"""Builds, for scripts/mesure-lecture/mesurer (subcommand « locales DOSSIER »),
a corpus from the names of glibc's locale sources (/usr/share/i18n/locales):
each locale's names of months and days, full and abbreviated, and the names
of its language and country, each word alone, and its months and its days
each as a line. Windows-1252 and Mac OS Roman, wherever they can write the
word. Run by hand, never by the tests."""
import glob, re, struct, json, os, sys, unicodedata
U = re.compile(r"<U([0-9A-Fa-f]{4,5})>")
def dec(s): return U.sub(lambda m: chr(int(m.group(1), 16)), s)
meta, octets = [], []
def ajouter(fam, lang, cod, t):
    t = unicodedata.normalize("NFC", t)
    try: b = t.encode({"win": "cp1252", "mac": "mac_roman"}[cod])
    except UnicodeEncodeError: return
    if cod == "win" and any(c in (0x81, 0x8D, 0x8F, 0x90, 0x9D) for c in b): return
    if not any(c >= 0x80 for c in b): return
    meta.append({"f": fam, "l": lang, "c": cod, "t": t}); octets.append(b)
vus = set()
for f in sorted(glob.glob("/usr/share/i18n/locales/*_*")):
    loc = os.path.basename(f); lang = loc.split("_")[0]
    try: txt = open(f, encoding="utf-8", errors="replace").read()
    except OSError: continue
    mots, listes = [], []
    for cle in ("mon", "day", "abmon", "abday", "alt_mon", "ab_alt_mon"):
        m = re.search(r"^%s\s+(.*?)(?:\n(?!\s*\")|\Z)" % cle, txt, re.M | re.S)
        if not m: continue
        vals = [dec(v) for v in re.findall(r'"([^"]*)"', m.group(1))]
        if cle in ("mon", "day"): listes.append(" ".join(vals))
        mots += vals
    for cle in ("lang_name", "country_name"):
        for v in re.findall(r'^%s\s+"([^"]*)"' % cle, txt, re.M): mots.append(dec(v))
    for w in mots:
        for cod in ("win", "mac"):
            if (lang, w, cod) in vus: continue
            vus.add((lang, w, cod)); ajouter("locales, un mot", lang, cod, w)
    for l in listes:
        for cod in ("win", "mac"):
            if (lang, l, cod) in vus: continue
            vus.add((lang, l, cod)); ajouter("locales, liste d'une ligne", lang, cod, l)
d = sys.argv[1]
os.makedirs(d, exist_ok=True)
with open(d + "/corpus.bin", "wb") as f:
    for b in octets: f.write(struct.pack("<I", len(b)) + b)
with open(d + "/corpus.jsonl", "w", encoding="utf-8") as f:
    for m in meta: f.write(json.dumps(m, ensure_ascii=False) + "\n")
print(len(meta), "textes")
