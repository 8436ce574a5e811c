#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/sample.ged, the bundled sample: an invented family over seven
generations. Deterministic, so the file only changes when this script does.
Run: python3 data/make_sample.py > data/sample.ged"""
import random
import sys

rng = random.Random(1794)

MALE = ["Tobias", "Anselm", "Jasper", "Corwin", "Edric", "Hollis", "Ivo", "Laurent", "Matthias", "Osric",
        "Piers", "Rufus", "Silas", "Teodor", "Wendel", "José", "Søren", "Émile", "Benedikt", "Aurel"]
FEMALE = ["Élise", "Marit", "Odile", "Henrietta", "Clemency", "Ysolde", "Rosalind", "Verity", "Zoë", "Agathe",
          "Brígida", "Liesel", "Perpetua", "Wilhelmina", "Ottilie", "Maëlle", "Ingrid", "Dorothea", "Sabine", "Aurélie"]
IN_LAW_SURNAMES = ["Duvernay", "Quillfeather", "Østergård", "Brandwyn", "Castellanos", "Mörike", "Penhallow",
                   "Łaskowa", "Vantongeren", "Fairweather", "Nuñez", "Delacroix-Moy", "Thistlewood", "Kallström"]
PLACES = ["Harrowgate Mill, Wessfield", "Nordby, Jutmark", "Saint-Aubin-des-Prés, Vellonne", "Port Evander, Caldria",
          "Lower Tenby, Wessfield", "Kvarnholm, Jutmark", "Ashcombe, Wessfield", "Marrowdean, Caldria",
          "Les Trois-Ponts, Vellonne", "Grünwalde, Ostmark"]
OCCUPATIONS = {
    0: ["Miller", "Weaver", "Farmer", "Blacksmith", "Carter"],
    1: ["Miller", "Schoolmaster", "Wheelwright", "Farmer", "Innkeeper"],
    2: ["Clerk", "Railway porter", "Stonemason", "Dressmaker", "Chemist"],
    3: ["Engine driver", "Telegraphist", "Nurse", "Printer", "Bookbinder"],
    4: ["Engineer", "Teacher", "Librarian", "Mechanic", "Civil servant"],
    5: ["Architect", "Pharmacist", "Software developer", "Midwife", "Surveyor"],
    6: ["Student", "Designer", "Physiotherapist"],
}
MONTHS = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]

people = []   # dicts
families = []


def date(year, qualified_ok=True):
    r = rng.random()
    if qualified_ok and r < 0.06:
        return "ABT %d" % year
    if qualified_ok and r < 0.09:
        return "BEF %d" % year
    if qualified_ok and r < 0.11:
        return "BET %d AND %d" % (year - 2, year + 1)
    if r < 0.20:
        return "%s %d" % (MONTHS[rng.randrange(12)], year)
    return "%d %s %d" % (rng.randint(1, 28), MONTHS[rng.randrange(12)], year)


def person(given, surname, sex, born, gen, place=None):
    p = {"id": len(people) + 1, "given": given, "surname": surname, "sex": sex, "born": born, "gen": gen,
         "birt": date(born), "bplac": place or rng.choice(PLACES), "fams": [], "famc": None,
         "occu": rng.choice(OCCUPATIONS[min(gen, 6)]) if born < 2000 and rng.random() < 0.8 else None,
         "deat": None, "dplac": None, "note": None, "sour": None}
    lifespan = rng.randint(48, 93)
    if born + lifespan < 2021:
        p["deat"] = date(born + lifespan)
        p["dplac"] = rng.choice(PLACES)
    people.append(p)
    return p


def family(husb, wife, married, children=None, divorced=False):
    f = {"id": len(families) + 1, "husb": husb, "wife": wife, "marr": date(married, qualified_ok=False),
         "mplac": rng.choice(PLACES), "chil": [], "div": divorced}
    families.append(f)
    husb["fams"].append(f)
    wife["fams"].append(f)
    return f


def child(f, given, sex, born):
    c = person(given, f["husb"]["surname"], sex, born, f["husb"]["gen"] + 1)
    c["famc"] = f
    f["chil"].append(c)
    return c


def pick(names, used):
    free = [n for n in names if n not in used]
    n = rng.choice(free or names)
    used.add(n)
    return n


def spouse_for(p, gen_year):
    sex = "F" if p["sex"] == "M" else "M"
    given = rng.choice(FEMALE if sex == "F" else MALE)
    return person(given, rng.choice(IN_LAW_SURNAMES), sex, gen_year + rng.randint(-3, 3), p["gen"])


def descend(f, gen, budget):
    """Children of family f and, for some of them, their own families."""
    if gen > 6:
        return
    n = rng.randint(2, 4) if gen <= 3 else rng.randint(1, 3)
    base = max(f["husb"]["born"], f["wife"]["born"]) + rng.randint(22, 30)
    used = set()
    for i in range(n):
        if len(people) >= budget:
            return
        sex = "M" if gen == 1 and i == 0 else rng.choice("MF")
        c = child(f, pick(MALE if sex == "M" else FEMALE, used), sex, base + 2 * i + rng.randint(0, 1))
        if c["born"] > 1995 or (gen > 1 and rng.random() < 0.25):
            continue
        s = spouse_for(c, c["born"])
        husb, wife = (c, s) if c["sex"] == "M" else (s, c)
        # Only sons carry the surname on; daughters' families still count
        # as descendants, so both lines continue.
        g = family(husb, wife, c["born"] + rng.randint(20, 28))
        descend(g, gen + 1, budget)


# Generation 1.
tobias = person("Tobias", "Harrowgate", "M", 1788, 0, "Harrowgate Mill, Wessfield")
tobias["birt"] = "ABT 1788"
tobias["occu"] = "Miller"
elise = person("Élise", "Duvernay", "F", 1791, 0, "Saint-Aubin-des-Prés, Vellonne")
root = family(tobias, elise, 1812)
root["marr"] = "14 JUN 1812"
descend(root, 1, 110)

# A widower's second marriage: the eldest son of the first generation.
first_son = next(c for c in root["chil"] if c["sex"] == "M")
first_wife = first_son["fams"][0]["wife"]
last_child = max([c["born"] for c in first_son["fams"][0]["chil"]] or [first_son["born"] + 30])
first_wife["deat"] = "BEF %d" % (last_child + 3)
first_wife["dplac"] = None
first_son["deat"] = "3 NOV %d" % (last_child + 26)
second = person("Perpetua", "Thistlewood", "F", last_child - 12, first_son["gen"], "Ashcombe, Wessfield")
g2 = family(first_son, second, last_child + 5)
child(g2, "Hollis", "M", last_child + 7)

# A divorce and a remarriage in the fifth generation.
candidates = [p for p in people if p["gen"] == 4 and p["sex"] == "F" and p["famc"] and p["fams"]]
div_wife = candidates[0]
div_wife["fams"][0]["div"] = True
new_husband = person("Søren", "Kallström", "M", div_wife["born"] + 2, div_wife["gen"], "Kvarnholm, Jutmark")
g3 = family(new_husband, div_wife, div_wife["born"] + 34)
child(g3, "Ingrid", "F", div_wife["born"] + 36)

# Shared notes and sources.
notes = [
    ("The mill at Harrowgate was held by the family from 1790 until it burned in the winter of 1868.",
     ["The parish book records that every household of the village sent a man to fight the fire; the wheel",
      "house alone was saved and still stands beside the lower race."]),
    ("Letters between the two branches were kept by Wilhelmina Harrowgate, who copied each one into a ",
     ["bound book before she answered it.", "", "The book passed to her niece and is now with the family archive."]),
    ("Spellings of the surname vary: Harrowgate, Harrogate and Harowgate all appear in the registers.", []),
]
sources = [
    ("Parish register of St Wendel, Harrowgate, 1780-1880", "Wessfield County Record Office", "Manuscript, 4 volumes",
     "Baptisms, marriages and burials; the volume for 1812-1840 is water-damaged."),
    ("Registres paroissiaux de Saint-Aubin-des-Prés", "Archives de Vellonne", "Microfilm 1 Mi 204", ""),
    ("Family letters, 1851-1902", "Wilhelmina Harrowgate", "Private collection", "Transcribed by the family."),
    ("Jutmark emigration lists", "Nordby Harbour Office", "Printed 1910", ""),
]

for p in people:
    if p["gen"] <= 1 and rng.random() < 0.7:
        p["sour"] = 1 if p["bplac"].startswith(("Harrowgate", "Ashcombe", "Lower")) else 2
tobias["note"] = "@N1@"
tobias["sour"] = 1
elise["sour"] = 2
people[len(people) // 3]["note"] = "@N2@"
people[len(people) // 2]["note"] = "@N3@"
inline_notes = [
    ("Emigrated with two of her brothers; the passage took nine weeks.", ["They settled first at Port Evander."]),
    ("Served as parish clerk for thirty years and kept the bell-ringers' ", ["book in his own hand."]),
    ("Remembered for the orchard she planted behind the schoolhouse.", []),
]
for (text, more), p in zip(inline_notes, [people[7], people[21], people[40]]):
    p["note"] = (text, more)


def name_line(p):
    return "%s /%s/" % (p["given"], p["surname"])


out = []
w = out.append
w("0 HEAD")
w("1 SOUR TOVEL_SAMPLE")
w("2 NAME Tovel sample generator")
w("1 DATE 2 MAR 2024")
w("1 GEDC")
w("2 VERS 5.5.1")
w("2 FORM LINEAGE-LINKED")
w("1 CHAR UTF-8")
w("1 SUBM @SUBM1@")
w("0 @SUBM1@ SUBM")
w("1 NAME Harrowgate family archive")
for p in people:
    w("0 @I%d@ INDI" % p["id"])
    w("1 NAME " + name_line(p))
    w("2 GIVN " + p["given"])
    w("2 SURN " + p["surname"])
    w("1 SEX " + p["sex"])
    if p["occu"]:
        w("1 OCCU " + p["occu"])
    w("1 BIRT")
    w("2 DATE " + p["birt"])
    w("2 PLAC " + p["bplac"])
    if p["sour"]:
        w("2 SOUR @S%d@" % p["sour"])
    if p["deat"]:
        w("1 DEAT")
        w("2 DATE " + p["deat"])
        if p["dplac"]:
            w("2 PLAC " + p["dplac"])
    for f in p["fams"]:
        w("1 FAMS @F%d@" % f["id"])
    if p["famc"]:
        w("1 FAMC @F%d@" % p["famc"]["id"])
    if isinstance(p["note"], str):
        w("1 NOTE " + p["note"])
    elif p["note"]:
        text, more = p["note"]
        w("1 NOTE " + text)
        for i, line in enumerate(more):
            w(("2 CONC " if i == 0 and text.endswith(" ") else "2 CONT ") + line)
for f in families:
    w("0 @F%d@ FAM" % f["id"])
    w("1 HUSB @I%d@" % f["husb"]["id"])
    w("1 WIFE @I%d@" % f["wife"]["id"])
    w("1 MARR")
    w("2 DATE " + f["marr"])
    w("2 PLAC " + f["mplac"])
    if f["div"]:
        w("1 DIV Y")
    for c in sorted(f["chil"], key=lambda c: c["born"]):
        w("1 CHIL @I%d@" % c["id"])
for i, (title, auth, publ, note) in enumerate(sources, 1):
    w("0 @S%d@ SOUR" % i)
    w("1 TITL " + title)
    w("1 AUTH " + auth)
    w("1 PUBL " + publ)
    if note:
        w("1 NOTE " + note)
for i, (first, rest) in enumerate(notes, 1):
    # The text after NOTE on the record's own line is not read, so the text
    # starts on the next line: CONC continues a line, CONT starts a new one.
    w("0 @N%d@ NOTE" % i)
    cut = first.rfind(" ", 0, 60) + 1
    w("1 CONC " + first[:cut])
    w("1 CONC " + first[cut:])
    for line in rest:
        w("1 CONT " + line)
w("0 TRLR")

sys.stdout.buffer.write(("\r\n".join(out) + "\r\n").encode("utf-8"))
gens = max(p["gen"] for p in people) + 1
print("%d people, %d families, %d generations" % (len(people), len(families), gens), file=sys.stderr)
