#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a large, realistic lineage-linked GEDCOM 5.5 file for benchmarks and
for trying the viewer on a file of real size.

    python3 data/make_large.py --individuals N [--seed S] [--out FILE] [--lf] [--shuffle] [--quiet]

The file holds exactly N individuals, of any number, descending from a few
dozen founding couples (a few hundred for a million) over many generations
(19 for 40000, 20 from about 50000 on), with families of several children, twins, second marriages,
divorces, families with one parent unknown, marriages between cousins, in-laws
from across Europe with their own names and places (UTF-8, many accented),
emigrants to America, sources and notes. With --shuffle the records between
the header and the trailer come in a random order, as a program writing its
records from a hash table would give them, so that every pointer names a
record anywhere in the file. The same arguments give the same bytes; without
--out the file goes to standard output."""
import argparse
import math
import os
import random
import sys

# Families, sources and notes are at most what the record store holds by
# default, or, in a larger file, as many per person as a file of that size.
MAX_FAMILIES = 40000
MAX_SOURCES = 4000
MAX_NOTES = 4000
DEFAULT_INDIVIDUALS = 40000
MAX_CHILDREN = 16        # per family; the store holds 20
LAST_YEAR = 2023         # nobody is born, married or dies after it
MONTHS = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]
MONTH_DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]

# Name pools and places, one entry per region. "style" decides how surnames
# pass on: fixed, patronymic until the middle of the 19th century, or with a
# feminine form.
REGIONS = {
    "england": dict(
        weight=16, style="fixed", church="St {saint}", body="Church of England",
        places=["Banbury, Oxfordshire, England", "Witney, Oxfordshire, England", "Ashford, Kent, England",
                "Maidstone, Kent, England", "Tiverton, Devon, England", "Barnstaple, Devon, England",
                "Kendal, Westmorland, England", "Whitby, Yorkshire, England", "Halifax, Yorkshire, England",
                "Bury St Edmunds, Suffolk, England", "Ludlow, Shropshire, England", "Stroud, Gloucestershire, England",
                "Spalding, Lincolnshire, England", "Horsham, Sussex, England"],
        male=["John", "William", "Thomas", "George", "James", "Richard", "Henry", "Edward", "Robert", "Samuel",
              "Joseph", "Charles", "Francis", "Walter", "Albert", "Arthur", "Frederick", "Alfred", "Daniel", "Peter",
              "Michael", "David", "Stephen", "Christopher", "Matthew", "Benjamin", "Nathaniel"],
        female=["Mary", "Elizabeth", "Sarah", "Ann", "Jane", "Margaret", "Alice", "Hannah", "Susanna", "Martha",
                "Catherine", "Emma", "Eliza", "Harriet", "Charlotte", "Edith", "Florence", "Ada", "Dorothy",
                "Joan", "Agnes", "Rebecca", "Lucy", "Emily", "Rose", "Grace", "Olivia"],
        surnames=["Smith", "Taylor", "Fletcher", "Cooper", "Hardwick", "Ashdown", "Pennington", "Whitlock",
                  "Barlow", "Hollis", "Marchbank", "Thornton", "Fairbrother", "Kingsley", "Dunmore", "Pettifer",
                  "Ridley", "Wainwright", "Coverdale", "Ellery", "Hatherley", "Lovell", "Mayhew", "Osborne",
                  "Pickering", "Rowntree", "Sallis", "Tebbutt", "Underhill", "Walcott", "Smith-Ellery"]),
    "scotland": dict(
        weight=5, style="fixed", church="{town} parish", body="Church of Scotland",
        places=["Dunfermline, Fife, Scotland", "Paisley, Renfrewshire, Scotland", "Elgin, Moray, Scotland",
                "Perth, Perthshire, Scotland", "Dumfries, Dumfriesshire, Scotland",
                "Stornoway, Ross and Cromarty, Scotland"],
        male=["John", "James", "Alexander", "Donald", "Duncan", "Hugh", "Angus", "Archibald", "Malcolm", "Neil",
              "Robert", "William", "Andrew", "Kenneth", "Lachlan", "Murdo"],
        female=["Margaret", "Janet", "Isabella", "Christina", "Agnes", "Marion", "Euphemia", "Flora", "Catherine",
                "Elspeth", "Jean", "Helen", "Ishbel", "Morag", "Mary"],
        surnames=["MacLeod", "McDonald", "Campbell", "Fraser", "Buchanan", "Drummond", "Ferguson", "Gunn",
                  "Innes", "MacKay", "Munro", "Rattray", "Sutherland", "Urquhart", "Wemyss"]),
    "ireland": dict(
        weight=5, style="fixed", church="{town} parish", body="Catholic Church",
        places=["Tralee, Kerry, Ireland", "Ennis, Clare, Ireland", "Kilkenny, Kilkenny, Ireland",
                "Castlebar, Mayo, Ireland", "Mallow, Cork, Ireland", "Clonmel, Tipperary, Ireland"],
        male=["Patrick", "Michael", "John", "Thomas", "Denis", "Cornelius", "Timothy", "Seán", "Pádraig",
              "Eoin", "Daniel", "Bartholomew", "Jeremiah"],
        female=["Mary", "Bridget", "Catherine", "Johanna", "Honora", "Ellen", "Margaret", "Siobhán", "Máire",
                "Nóra", "Áine", "Winifred", "Julia"],
        surnames=["O'Brien", "O'Sullivan", "Ó Súilleabháin", "McCarthy", "Keane", "Fitzgerald", "Brosnan",
                  "Cronin", "Dineen", "Flaherty", "Hennessy", "Mulcahy", "Ní Bhriain"]),
    "germany": dict(
        weight=12, style="fixed", church="Ev. Kirche {town}", body="Evangelische Kirche",
        places=["Münster, Westfalen, Germany", "Göttingen, Hannover, Germany", "Lüneburg, Hannover, Germany",
                "Tübingen, Württemberg, Germany", "Würzburg, Bayern, Germany", "Nördlingen, Bayern, Germany",
                "Fürth, Bayern, Germany", "Oldenburg, Oldenburg, Germany", "Görlitz, Schlesien, Germany",
                "Köln, Rheinprovinz, Germany", "Detmold, Lippe, Germany"],
        male=["Johann", "Friedrich", "Heinrich", "Wilhelm", "Karl", "Georg", "Jürgen", "Jörg", "Günther",
              "Ludwig", "Konrad", "Matthäus", "Andreas", "Christoph", "Hermann", "Ernst", "Otto", "Bernd",
              "Klaus", "Dieter"],
        female=["Anna", "Maria", "Katharina", "Elisabeth", "Margaretha", "Barbara", "Dorothea", "Käthe",
                "Bärbel", "Gertrud", "Hedwig", "Luise", "Sophie", "Ursula", "Helga", "Jutta", "Ilse", "Renate"],
        surnames=["Müller", "Schäfer", "Köhler", "Böhm", "Krüger", "Jäger", "Weiß", "Strauß", "Groß",
                  "Hoffmann", "Becker", "Vogt", "Lindemann", "Brandt", "Fröhlich", "Kühn", "Wöhler", "Zimmermann",
                  "Hölzl", "Schröder", "von Ahlen", "Meyer zu Hage"]),
    "france": dict(
        weight=10, style="fixed", church="Saint-{saint_fr}", body="Archives départementales",
        places=["Besançon, Doubs, France", "Saint-Étienne, Loire, France", "Quimper, Finistère, France",
                "Périgueux, Dordogne, France", "Nîmes, Gard, France", "Épinal, Vosges, France",
                "Angoulême, Charente, France", "Rodez, Aveyron, France", "Évreux, Eure, France",
                "Saint-Malo, Ille-et-Vilaine, France"],
        male=["Jean", "Pierre", "Jacques", "Louis", "François", "André", "Léon", "Honoré", "Jérôme", "Étienne",
              "Michel", "Antoine", "Joseph", "Nicolas", "Benoît", "René", "Gérard", "Théodore"],
        female=["Marie", "Jeanne", "Marguerite", "Élise", "Hélène", "Thérèse", "Anaïs", "Célestine",
                "Geneviève", "Françoise", "Louise", "Madeleine", "Joséphine", "Léonie", "Zoé", "Agnès"],
        surnames=["Lefèvre", "Bénard", "Gérard", "Thévenot", "Duprès", "Lemaître", "Moreau", "Rousseau",
                  "Girard", "Fournier", "Chevalier", "Le Gall", "de la Fontaine", "Mérel", "Péron", "Lévêque",
                  "Barbier", "Caillaux"]),
    "sweden": dict(
        weight=6, style="patronymic-se", church="{town} församling", body="Riksarkivet",
        places=["Växjö, Kronoberg, Sweden", "Jönköping, Jönköping, Sweden", "Skövde, Skaraborg, Sweden",
                "Norrköping, Östergötland, Sweden", "Ljungby, Kronoberg, Sweden", "Örebro, Örebro, Sweden",
                "Härnösand, Västernorrland, Sweden"],
        male=["Anders", "Nils", "Per", "Johan", "Lars", "Olof", "Karl", "Sven", "Gustaf", "Erik", "Göran",
              "Örjan", "Magnus", "Håkan"],
        female=["Anna", "Maria", "Kerstin", "Brita", "Ingrid", "Karin", "Märta", "Åsa", "Elin", "Sigrid",
                "Stina", "Ulla", "Birgitta"],
        surnames=["Söderberg", "Sjöberg", "Löfgren", "Bäckström", "Ström", "Lindqvist", "Åkesson", "Hägg",
                  "Ekdahl", "Norén"]),
    "denmark": dict(
        weight=5, style="patronymic-dk", church="{town} sogn", body="Rigsarkivet",
        places=["Ålborg, Nordjylland, Denmark", "Århus, Århus, Denmark", "Odense, Fyn, Denmark",
                "Næstved, Præstø, Denmark", "Bergen, Hordaland, Norway", "Tromsø, Troms, Norway",
                "Lærdal, Sogn og Fjordane, Norway"],
        male=["Jens", "Niels", "Hans", "Peder", "Søren", "Rasmus", "Jørgen", "Bjørn", "Christen", "Ole",
              "Knud", "Morten"],
        female=["Karen", "Kirsten", "Mette", "Ane", "Inger", "Maren", "Åse", "Sølvi", "Birthe", "Dorthe",
                "Gunhild"],
        surnames=["Møller", "Kjær", "Løvdal", "Brække", "Ødegård", "Holm", "Dahl", "Bakke", "Vestergaard"]),
    "poland": dict(
        weight=5, style="feminine-pl", church="parafia {town}", body="Archiwum Państwowe",
        places=["Kraków, Małopolska, Poland", "Łódź, Łódzkie, Poland", "Poznań, Wielkopolska, Poland",
                "Rzeszów, Podkarpacie, Poland", "Częstochowa, Śląsk, Poland", "Białystok, Podlasie, Poland"],
        male=["Józef", "Jan", "Stanisław", "Wojciech", "Łukasz", "Jędrzej", "Tadeusz", "Kazimierz", "Piotr",
              "Andrzej", "Mikołaj"],
        female=["Zofia", "Małgorzata", "Jadwiga", "Bożena", "Agnieszka", "Katarzyna", "Helena", "Bronisława",
                "Stanisława", "Urszula"],
        surnames=["Wójcik", "Kowalczyk", "Dąbrowski", "Wiśniewski", "Łukasiewicz", "Zieliński", "Nowicki",
                  "Kamiński", "Górecki", "Mazur", "Pawlak"]),
    "bohemia": dict(
        weight=3, style="feminine-cz", church="farnost {town}", body="Státní oblastní archiv",
        places=["České Budějovice, Bohemia, Czech Republic", "Plzeň, Bohemia, Czech Republic",
                "Brno, Moravia, Czech Republic", "Třeboň, Bohemia, Czech Republic"],
        male=["Jiří", "Tomáš", "Václav", "František", "Josef", "Jan", "Šimon", "Matěj"],
        female=["Marie", "Anna", "Božena", "Ludmila", "Šárka", "Kateřina", "Alžběta", "Věra"],
        surnames=["Dvořák", "Novák", "Černý", "Svoboda", "Procházka", "Kučera", "Veselý", "Růžička"]),
    "italy": dict(
        weight=4, style="fixed", church="parrocchia di {town}", body="Archivio di Stato",
        places=["Lucca, Toscana, Italy", "Cefalù, Sicilia, Italy", "Bergamo, Lombardia, Italy",
                "Forlì, Emilia-Romagna, Italy", "Potenza, Basilicata, Italy"],
        male=["Giuseppe", "Giovanni", "Antonio", "Francesco", "Niccolò", "Luigi", "Salvatore", "Pietro",
              "Domenico", "Vincenzo"],
        female=["Maria", "Giuseppina", "Lucrezia", "Caterina", "Rosa", "Teresa", "Angela", "Francesca",
                "Concetta"],
        surnames=["Rossi", "Bianchi", "D'Angelo", "De Luca", "Esposito", "Ferrara", "Galli", "Lombardi",
                  "Mancini", "Niccolò", "Sanfilippo"]),
    "spain": dict(
        weight=4, style="fixed", church="parroquia de {town}", body="Archivo Diocesano",
        places=["Cádiz, Andalucía, Spain", "León, León, Spain", "Logroño, La Rioja, Spain",
                "Cáceres, Extremadura, Spain", "Málaga, Andalucía, Spain"],
        male=["José", "Jesús", "Ramón", "Joaquín", "Juan", "Manuel", "Andrés", "Tomás", "Sebastián", "Íñigo"],
        female=["María", "Dolores", "Inés", "Carmen", "Josefa", "Pilar", "Ángela", "Mercedes", "Rosalía"],
        surnames=["Núñez", "Martínez", "Gómez", "Sánchez", "Pérez", "Domínguez", "de la Cruz", "Ibáñez",
                  "Muñoz", "Gutiérrez"]),
    "netherlands": dict(
        weight=4, style="fixed", church="Hervormde gemeente {town}", body="Regionaal Archief",
        places=["Leeuwarden, Friesland, Netherlands", "Zwolle, Overijssel, Netherlands",
                "Delft, Zuid-Holland, Netherlands", "Middelburg, Zeeland, Netherlands",
                "'s-Hertogenbosch, Noord-Brabant, Netherlands"],
        male=["Jan", "Pieter", "Hendrik", "Cornelis", "Sjoerd", "Willem", "Gerrit", "Klaas", "Dirk"],
        female=["Geertruida", "Grietje", "Johanna", "Aaltje", "Trijntje", "Neeltje", "Maartje", "Anneke"],
        surnames=["de Vries", "van den Berg", "Bakker", "Jansen", "Visser", "de Boer", "Smit",
                  "van der Meulen", "Mulder", "ter Horst"]),
    # Where emigrants settle: their places, and names from every region.
    "usa": dict(
        weight=0, style="fixed", church="First {denom} Church, {town}", body="County Clerk",
        places=["Boston, Suffolk, Massachusetts, USA", "Lowell, Middlesex, Massachusetts, USA",
                "Milwaukee, Milwaukee, Wisconsin, USA", "Minneapolis, Hennepin, Minnesota, USA",
                "Chicago, Cook, Illinois, USA", "Cincinnati, Hamilton, Ohio, USA",
                "Pittsburgh, Allegheny, Pennsylvania, USA", "Lancaster, Lancaster, Pennsylvania, USA",
                "Brooklyn, Kings, New York, USA", "St. Louis, St. Louis, Missouri, USA",
                "New Ulm, Brown, Minnesota, USA", "Fredericksburg, Gillespie, Texas, USA"]),
    "canada": dict(
        weight=0, style="fixed", church="{town} parish", body="Provincial Archives",
        places=["Québec, Québec, Canada", "Trois-Rivières, Québec, Canada", "Halifax, Nova Scotia, Canada",
                "Kingston, Ontario, Canada", "Winnipeg, Manitoba, Canada"]),
}
HOMELANDS = [r for r, d in REGIONS.items() if d["weight"] > 0]
HOMELAND_WEIGHTS = [REGIONS[r]["weight"] for r in HOMELANDS]
NEW_WORLD = ["usa", "usa", "usa", "canada"]
SAINTS = ["Mary", "Peter", "Andrew", "Michael", "John the Baptist", "Lawrence", "Margaret", "Nicholas", "Giles"]
SAINTS_FR = ["Pierre", "Martin", "Étienne", "Jean-Baptiste", "Rémi", "Germain", "Sulpice"]
DENOMINATIONS = ["Lutheran", "Presbyterian", "Baptist", "Methodist", "Catholic"]

OCCUPATIONS_MEN = [
    (1700, ["Husbandman", "Yeoman", "Labourer", "Weaver", "Miller", "Blacksmith", "Carpenter", "Tailor",
            "Shoemaker", "Cooper", "Thatcher", "Mason", "Innkeeper", "Shepherd", "Chandler", "Vicar"]),
    (1850, ["Farmer", "Agricultural labourer", "Weaver", "Miller", "Blacksmith", "Wheelwright", "Carpenter",
            "Carter", "Shoemaker", "Schoolmaster", "Mariner", "Fisherman", "Saddler", "Baker", "Butcher"]),
    (1920, ["Farmer", "Coal miner", "Railway porter", "Engine driver", "Clerk", "Stonemason", "Printer",
            "Grocer", "Police constable", "Factory hand", "Bricklayer", "Joiner", "Telegraphist", "Sailor"]),
    (1970, ["Engineer", "Machinist", "Bus driver", "Electrician", "Teacher", "Salesman", "Civil servant",
            "Plumber", "Mechanic", "Accountant", "Draughtsman", "Postman"]),
    (9999, ["Software developer", "Electrician", "Teacher", "Nurse", "Physician", "Architect", "Consultant",
            "Chef", "Project manager", "Pharmacist", "Student", "Graphic designer", "Lorry driver"]),
]
OCCUPATIONS_WOMEN = [
    (1850, ["Spinner", "Servant", "Laundress", "Seamstress", "Lacemaker", "Dairymaid", "Midwife", "Weaver"]),
    (1920, ["Dressmaker", "Domestic servant", "Cook", "Milliner", "Mill worker", "Schoolmistress", "Nurse"]),
    (1970, ["Typist", "Shop assistant", "Teacher", "Nurse", "Secretary", "Telephonist", "Clerk"]),
    (9999, ["Teacher", "Nurse", "Physician", "Lawyer", "Engineer", "Accountant", "Pharmacist", "Student",
            "Midwife", "Software developer", "Journalist"]),
]
LOCAL_OCCUPATIONS = {
    "germany": ["Bauer", "Tagelöhner", "Schneidermeister", "Müller", "Ackerer"],
    "france": ["Cultivateur", "Journalier", "Laboureur", "Tisserand", "Meunier"],
    "sweden": ["Bonde", "Torpare", "Dräng", "Soldat", "Hemmansägare"],
    "denmark": ["Gårdmand", "Husmand", "Smed", "Tjenestekarl"],
    "poland": ["Rolnik", "Kowal", "Młynarz"],
    "italy": ["Contadino", "Bracciante", "Calzolaio"],
    "spain": ["Labrador", "Jornalero", "Carpintero"],
    "netherlands": ["Landbouwer", "Arbeider", "Schipper", "Boerenknecht"],
}
CAUSES = ["consumption", "typhus", "cholera", "smallpox", "a fever", "pneumonia", "influenza", "dropsy",
          "an accident at the mill", "old age", "a fall from a horse", "scarlet fever"]
FARMS = ["the upper farm", "Hollow Farm", "the mill house", "the corner croft", "the old forge", "Brookside",
         "the glebe farm", "the inn by the bridge"]


class Person:
    __slots__ = ("id", "sex", "given", "middle", "surname", "line", "pool", "region", "born", "bdate", "bplace",
                 "died", "occu", "famc", "fams", "gen", "marry", "note")

    def __init__(self, pid, sex, pool, region, born, gen):
        self.id = pid
        self.sex = sex
        self.pool = pool        # the region whose names the person bears
        self.region = region    # the region the person lives in
        self.born = born
        self.gen = gen
        self.given = self.middle = self.surname = self.line = ""
        self.bdate = None
        self.bplace = None
        self.died = None        # year; None while living
        self.occu = None
        self.famc = None
        self.fams = []
        self.marry = None       # planned kind of marriage until families are formed
        self.note = None


class Family:
    __slots__ = ("id", "husb", "wife", "married", "mdate", "mplace", "chil", "div", "region", "home", "start",
                 "end", "next_year", "gap", "target")

    def __init__(self, fid):
        self.id = fid
        self.husb = self.wife = None
        self.chil = []
        self.div = None
        self.mdate = self.mplace = None
        self.gap = self.target = 0


class Generator:
    def __init__(self, n, seed):
        self.n = n
        self.seed = seed
        self.rng = random.Random(seed)
        self.people = []
        self.families = []
        self.sources = []
        self.notes = []
        self.sources_by_region = {}
        self.generations = 0
        self.cost_per_child = 1.5
        scale = max(1.0, n / DEFAULT_INDIVIDUALS)
        self.max_families = int(MAX_FAMILIES * scale)
        self.max_sources = int(MAX_SOURCES * scale)
        self.max_notes = int(MAX_NOTES * scale)

    # ---- small helpers -------------------------------------------------
    def date(self, year, exact=False):
        r = self.rng.random()
        # Older records are vaguer.
        if year < 1700:
            cut = (0.35, 0.50, 0.68, 0.83, 0.87, 0.90, 0.97)
        elif year < 1900:
            cut = (0.65, 0.75, 0.83, 0.92, 0.94, 0.96, 0.99)
        else:
            cut = (0.88, 0.93, 0.96, 0.985, 0.99, 0.995, 0.999)
        if exact or r < cut[0]:
            m = self.rng.randrange(12)
            days = MONTH_DAYS[m] + (1 if m == 1 and year % 4 == 0 and (year % 100 or year % 400 == 0) else 0)
            return "%d %s %d" % (self.rng.randint(1, days), MONTHS[m], year)
        if r < cut[1]:
            return "%s %d" % (MONTHS[self.rng.randrange(12)], year)
        if r < cut[2]:
            return "%d" % year
        if r < cut[3]:
            return "ABT %d" % year
        if r < cut[4]:
            return "BEF %d" % year
        if r < cut[5]:
            return "AFT %d" % year
        if r < cut[6]:
            lo = year - self.rng.randint(1, 3)
            return "BET %d AND %d" % (lo, min(LAST_YEAR, year + self.rng.randint(1, 3)))
        return "EST %d" % year

    def place(self, region):
        return self.rng.choice(REGIONS[region]["places"])

    def town(self, place):
        return place.split(",")[0]

    def lifespan(self, born, child_ok=True):
        rng = self.rng
        if child_ok:
            p = 0.22 if born < 1750 else 0.15 if born < 1900 else 0.04 if born < 1950 else 0.01
            if rng.random() < p:
                return rng.choice([0, 0, 0, 1, 1, 2, 3, 4, 6, 9, 12])
        mean = 60 if born < 1800 else 65 if born < 1900 else 74 if born < 1950 else 80
        return max(16, min(101, int(rng.gauss(mean, 14))))

    def set_death(self, p, age):
        year = p.born + age
        if year > LAST_YEAR:
            if LAST_YEAR - p.born <= 100:
                return  # still living
            year = min(LAST_YEAR, p.born + self.rng.randint(85, 100))
        p.died = year

    def occupation(self, p):
        rng = self.rng
        if p.died is not None and p.died - p.born < 16:
            return None
        if LAST_YEAR - p.born < 16:
            return None
        adult = p.born + 25
        if p.sex == "M":
            chance, table = 0.6, OCCUPATIONS_MEN
        else:
            chance, table = (0.25 if adult < 1900 else 0.55), OCCUPATIONS_WOMEN
        if rng.random() >= chance:
            return None
        if p.sex == "M" and adult < 1900 and p.pool in LOCAL_OCCUPATIONS and rng.random() < 0.5:
            return rng.choice(LOCAL_OCCUPATIONS[p.pool])
        if p.sex == "M" and p.famc and p.famc.husb and p.famc.husb.occu and rng.random() < 0.3 and adult < 1950:
            return p.famc.husb.occu
        for until, names in table:
            if adult < until:
                return rng.choice(names)
        return rng.choice(table[-1][1])

    def names(self, p, father=None, mother=None, siblings=()):
        """Given and middle names from the person's pool, a surname from the
        father's line (or the mother's when there is no father)."""
        rng = self.rng
        pool = REGIONS[p.pool]
        first = pool["male"] if p.sex == "M" else pool["female"]
        taken = {s.given for s in siblings if s.died is None or s.died > p.born}
        parent = father if p.sex == "M" else mother
        given = None
        if parent is not None and parent.pool == p.pool and rng.random() < 0.2 and parent.given not in taken:
            given = parent.given
        for _ in range(4):
            if given is None or given in taken:
                given = rng.choice(first)
        p.given = given
        if rng.random() < (0.12 if p.born < 1750 else 0.45):
            middle = rng.choice(first)
            if middle != given:
                p.middle = middle
            elif mother is not None and mother.line and p.pool in ("england", "scotland") and " " not in mother.line:
                p.middle = mother.line
        # The surname.
        style = pool["style"]
        if father is not None:
            if style.startswith("patronymic") and p.born < 1860 and p.region == p.pool:
                p.line = self.patronymic(father.given, p.sex, style)
            else:
                p.line = father.line
        elif mother is not None:
            p.line = mother.line
        else:
            p.line = rng.choice(pool["surnames"])
        p.surname = self.surname_form(p.line, p.sex, style)

    @staticmethod
    def patronymic(father_given, sex, style):
        s = father_given.endswith("s")
        if style == "patronymic-se":
            return father_given + ("son" if s else "sson") if sex == "M" else father_given + ("dotter" if s else "sdotter")
        return father_given + ("en" if s else "sen") if sex == "M" else father_given + ("datter" if s else "sdatter")

    @staticmethod
    def surname_form(line, sex, style):
        if sex != "F":
            return line
        if style == "feminine-pl":
            for m, f in (("ski", "ska"), ("cki", "cka"), ("dzki", "dzka")):
                if line.endswith(m):
                    return line[:-len(m)] + f
        if style == "feminine-cz":
            if line.endswith("ý"):
                return line[:-1] + "á"
            if line.endswith("a"):
                return line[:-1] + "ová"
            return line + "ová"
        return line

    def new_person(self, sex, pool, region, born, gen):
        p = Person(len(self.people) + 1, sex, pool, region, born, gen)
        self.people.append(p)
        return p

    def outsider(self, partner, married, gen):
        """An in-law: the partner's region mostly, born a few years off."""
        rng = self.rng
        sex = "F" if partner.sex == "M" else "M"
        region = partner.region
        if region in ("usa", "canada"):
            pool = partner.pool if rng.random() < 0.5 else rng.choices(HOMELANDS, HOMELAND_WEIGHTS)[0]
        elif rng.random() < 0.06:
            pool = rng.choices(HOMELANDS, HOMELAND_WEIGHTS)[0]
        else:
            pool = region
        gap = rng.randint(-1, 8)
        born = partner.born - gap if sex == "M" else partner.born + gap
        born = min(born, married - 16)
        s = self.new_person(sex, pool, region, born, gen)
        self.names(s)
        if s.sex == "F" and rng.random() < 0.005:
            s.line = s.surname = ""  # maiden name not known
        age = self.lifespan(born, child_ok=False)
        if born + age <= married:
            age = married - born + rng.randint(1, 40)
        self.set_death(s, age)
        s.bplace = self.place(region if region == pool or rng.random() < 0.5 else pool)
        if rng.random() < 0.07:
            s.bdate = None
        else:
            s.bdate = self.date(born)
        s.occu = self.occupation(s)
        return s

    def new_family(self, husb, wife, married, region):
        rng = self.rng
        f = Family(len(self.families) + 1)
        self.families.append(f)
        f.husb, f.wife, f.married, f.region = husb, wife, married, region
        for p in (husb, wife):
            if p is not None:
                p.fams.append(f)
        bride = wife or husb
        # Couples mostly settle where the husband was born, or the wife.
        if husb is not None and husb.region == region and husb.bplace and rng.random() < 0.6:
            f.home = husb.bplace
        elif wife is not None and wife.region == region and wife.bplace and rng.random() < 0.5:
            f.home = wife.bplace
        else:
            f.home = self.place(region)
        if husb is not None and wife is not None and rng.random() < 0.92:
            f.mdate = self.date(married) if rng.random() < 0.93 else None
            f.mplace = (bride.bplace if bride.region == region and rng.random() < 0.7 else f.home) \
                if rng.random() < 0.9 else None
        # The years children can be born in.
        f.start = married + (1 if rng.random() < 0.85 else 0)
        end = married + 24
        if wife is not None:
            end = min(end, wife.born + 44)
            if wife.died is not None:
                end = min(end, wife.died)
        else:
            end = min(end, husb.born + 55)
        if husb is not None and husb.died is not None:
            end = min(end, husb.died + 1)
        f.end = min(end, LAST_YEAR)
        f.next_year = f.start
        return f

    # ---- the people ----------------------------------------------------
    def plan(self):
        """How many people each generation holds: growing by a steady rate
        from a few dozen founders to exactly N."""
        n = self.n
        gens = max(1, min(20, round(2 + 3.7 * math.log10(n)), n // 4))
        first = max(2, round(n ** 0.35)) if gens > 1 else n
        first = min(first, n // gens) if gens > 1 else n
        lo, hi = 1.0, 4.0
        for _ in range(60):
            r = (lo + hi) / 2
            total = sum(first * r ** g for g in range(gens))
            lo, hi = (r, hi) if total < n else (lo, r)
        sizes = [max(1, round(first * lo ** g)) for g in range(gens)]
        sizes[-1] += n - sum(sizes)
        while sizes[-1] < 1:  # rounding took too much; give it back
            k = max(range(gens - 1), key=lambda i: sizes[i])
            sizes[k] -= 1
            sizes[-1] += 1
        return sizes

    def founders(self, count, gen, born_around):
        """Unrelated couples (and one single when count is odd)."""
        rng = self.rng
        fams = []
        while count > 0:
            region = rng.choices(HOMELANDS, HOMELAND_WEIGHTS)[0]
            born = born_around + rng.randint(-12, 12)
            married = born + rng.randint(21, 30)
            h = self.new_person("M", region, region, born, gen)
            self.names(h)
            self.set_death(h, max(married - born + rng.randint(5, 30), self.lifespan(born, child_ok=False)))
            h.bplace = self.place(region)
            h.bdate = self.date(born)
            h.occu = self.occupation(h)
            count -= 1
            if count == 0 or married >= LAST_YEAR:
                continue
            w = self.outsider(h, married, gen)
            count -= 1
            fams.append(self.new_family(h, w, married, region))
        return fams

    def plan_life(self, c, spare):
        """Death, and whether and how the child will marry; spare is how
        many in-laws the generation's quota still allows."""
        rng = self.rng
        self.set_death(c, self.lifespan(c.born))
        c.marry = None
        age_at = rng.randint(21, 33) if c.sex == "M" else rng.randint(18, 29)
        married = c.born + age_at
        # Many a child's own family is never traced, the youngest
        # generation's least: its children would come after the file ends.
        chance = 0.2 if c.gen == self.generations - 1 else 0.6 if c.born < 1975 else 0.35
        if married > LAST_YEAR - 1 or (c.died is not None and c.died <= married) or rng.random() > chance:
            return
        if len(self.families) >= self.max_families - 2:
            return
        r = rng.random()
        if r < 0.07:
            c.marry = ("inside", married)  # to another child of the generation
        elif r < 0.09:
            c.marry = ("alone", married)   # the other parent is not known
        elif spare >= 1:
            c.marry = ("outsider", married)

    def marry(self, c, gen, spare):
        """Forms the families of a child whose plan is to marry; spare is how
        many in-laws beyond the first the quota still allows."""
        rng = self.rng
        kind, married = c.marry
        c.marry = None
        region = c.region
        if region not in ("usa", "canada") and married >= 1700 and rng.random() < 0.03:
            region = rng.choice(NEW_WORLD)  # emigrates before marrying
            c.region = region
        if kind == "alone":
            self.new_family(c, None, married, region) if c.sex == "M" else self.new_family(None, c, married, region)
            return
        s = self.outsider(c, married, gen)
        f = self.new_family(c, s, married, region) if c.sex == "M" else self.new_family(s, c, married, region)
        # A second marriage after the first spouse's early death, or after a divorce.
        again = None
        if s.died is not None and (c.died is None or s.died < c.died - 4) and s.died < c.born + 55 \
                and rng.random() < 0.55:
            again = s.died + rng.randint(1, 3)
        elif 1950 <= married <= LAST_YEAR - 3 and rng.random() < 0.12:
            f.div = min(LAST_YEAR, married + rng.randint(3, 15))
            if rng.random() < 0.6:
                again = f.div + rng.randint(1, 4)
        if again is not None and spare >= 1 and again < LAST_YEAR and (c.died is None or c.died > again) \
                and len(c.fams) < 3 and len(self.families) < self.max_families - 2:
            f.end = min(f.end, (f.div or again) - 1)
            s2 = self.outsider(c, again, gen)
            self.new_family(c, s2, again, region) if c.sex == "M" else self.new_family(s2, c, again, region)

    def child(self, f, gen, spare):
        rng = self.rng
        father, mother = f.husb, f.wife
        parent = father or mother
        twin_of = None
        if f.chil and rng.random() < 0.012 and (len(f.chil) < 2 or f.chil[-2].born != f.chil[-1].born):
            twin_of = f.chil[-1]  # born on the same day as the last child
            if not twin_of.bdate or not twin_of.bdate[0].isdigit() or twin_of.bdate.count(" ") != 2:
                twin_of.bdate = self.date(twin_of.born, exact=True)
        born = twin_of.born if twin_of else f.next_year
        sex = rng.choice("MF")
        c = self.new_person(sex, parent.pool, f.region, born, gen)
        c.famc = f
        self.names(c, father, mother, f.chil)
        if twin_of:
            c.bdate = twin_of.bdate
            c.bplace = twin_of.bplace
        else:
            c.bdate = None if rng.random() < 0.06 else self.date(born)
            c.bplace = f.home if rng.random() < 0.85 else self.place(f.region)
            if rng.random() < 0.04:
                c.bplace = None
            f.gap = rng.choice([1, 1, 2, 2, 2, 2, 3, 3, 4, 5])
            f.next_year = born + f.gap
        f.chil.append(c)
        self.plan_life(c, spare)
        c.occu = self.occupation(c)

    def make_generation(self, parents, gen, quota):
        """Children of the previous generation's families, their in-laws and
        their families, exactly quota people."""
        rng = self.rng
        start = len(self.people)
        pool = [f for f in parents if f.next_year <= f.end]
        rng.shuffle(pool)
        # Each child brings in some in-laws (as many as in the generation
        # before), so about this many children fill the quota; families get
        # shares of very different size, the older ones larger.
        mean = quota / self.cost_per_child / max(1, len(pool))
        weights = [1.5 if f.married < 1880 else 1.0 if f.married < 1950 else 0.6 for f in pool]
        mean /= max(0.1, sum(weights) / max(1, len(weights)))
        for f, wt in zip(pool, weights):
            f.target = int(rng.gammavariate(1.3, mean * wt / 1.3) + 0.5)
        children = []

        def left():
            return quota - (len(self.people) - start)

        def add(f):
            spare = left() - 1
            self.child(f, gen, spare)
            c = f.chil[-1]
            children.append(c)
            if c.marry and c.marry[0] == "outsider":
                # The in-laws come at once, so that a spouse's number is next
                # to the partner's, as a researcher enters them.
                self.marry(c, gen, left() - 1)

        for f in pool:
            while f.target > 0 and left() > 0 and f.next_year <= f.end and len(f.chil) < MAX_CHILDREN:
                add(f)
                f.target -= 1
            if left() <= 0:
                break
        while left() > 0:
            open_ = [f for f in pool if f.next_year <= f.end and len(f.chil) < MAX_CHILDREN]
            if not open_:
                break
            for f in open_:
                if left() <= 0:
                    break
                if f.next_year <= f.end and rng.random() < 0.5:
                    add(f)
        # Marriages between two of the generation's own children.
        sons = sorted((c for c in children if c.marry and c.marry[0] == "inside" and c.sex == "M"),
                      key=lambda c: c.born)
        daughters = [c for c in children if c.marry and c.marry[0] == "inside" and c.sex == "F"]
        daughters.sort(key=lambda c: c.born)
        def parents(c):
            return {id(p) for p in (c.famc.husb, c.famc.wife) if p is not None}

        for h in sons:
            h.marry = None
            for i, w in enumerate(daughters):
                if abs(w.born - h.born) <= 8 and not parents(h) & parents(w) and len(self.families) < self.max_families:
                    del daughters[i]
                    w.marry = None
                    married = max(h.born + 21, w.born + 18)
                    if married < LAST_YEAR and (h.died is None or h.died > married) and \
                            (w.died is None or w.died > married):
                        self.new_family(h, w, married, h.region)
                    break
        for c in children:
            if c.marry and c.marry[0] == "alone":
                self.marry(c, gen, 0)
            c.marry = None
        if children:
            self.cost_per_child = (len(self.people) - start) / len(children)
        # People who came from elsewhere, when the families ran out of room.
        while left() > 0:
            born_around = int(sum(c.born for c in children) / len(children)) if children else 1900
            self.founders(min(left(), 2), gen, born_around)

    def build(self):
        sizes = self.plan()
        self.generations = len(sizes)
        first_year = 1980 - round(29.5 * (len(sizes) - 1))
        self.founders(sizes[0], 0, first_year)
        prev = 0
        for gen in range(1, len(sizes)):
            now = len(self.families)
            self.make_generation(self.families[prev:now], gen, sizes[gen])
            prev = now
        assert len(self.people) == self.n, (len(self.people), self.n)

    # ---- sources and notes ---------------------------------------------
    def make_sources(self):
        rng = self.rng
        count = min(self.max_sources, max(3, self.n // 150))
        regions = list(REGIONS)
        for i in range(count):
            region = regions[i % len(regions)] if i < len(regions) else rng.choice(regions)
            d = REGIONS[region]
            place = rng.choice(d["places"])
            town = self.town(place)
            county = place.split(", ")[1]
            kind = rng.random()
            src = {"id": i + 1, "region": region}
            if kind < 0.45:
                church = d["church"].format(saint=rng.choice(SAINTS), saint_fr=rng.choice(SAINTS_FR),
                                            town=town, denom=rng.choice(DENOMINATIONS))
                y = rng.randrange(1540, 1800, 10)
                src["titl"] = "Parish registers of %s, %s, %d-%d" % (church, town, y, y + rng.randrange(60, 200, 10))
                src["auth"] = "%s. %s" % (d["body"], town)
                if rng.random() < 0.5:
                    src["publ"] = "Microfilm %d" % rng.randint(100000, 999999)
            elif kind < 0.6:
                y = rng.randrange(1841, 1951, 10)
                src["titl"] = "Census of %d, %s" % (y, county)
                src["auth"] = d["body"]
            elif kind < 0.72:
                src["titl"] = "Civil registration: births, marriages and deaths, %s" % county
                src["auth"] = "Registrar of %s" % town
                src["publ"] = "Index volumes, %d-%d" % (rng.randrange(1837, 1880), rng.randrange(1920, 2000))
            elif kind < 0.84:
                sur = rng.choice(d.get("surnames") or REGIONS["england"]["surnames"])
                giv = rng.choice(d.get("male") or REGIONS["england"]["male"])
                src["titl"] = "The %s family of %s" % (sur, town)
                src["auth"] = "%s %s" % (giv, sur)
                src["publ"] = "%s, %d" % (town, rng.randint(1890, 2015))
            elif kind < 0.92:
                sur = rng.choice(d.get("surnames") or REGIONS["england"]["surnames"])
                src["titl"] = "%s family Bible" % sur
                src["auth"] = "%s family" % sur
                src["publ"] = "Private collection"
            else:
                src["titl"] = "%s newspaper, obituaries" % town
                src["auth"] = "%s Library" % town
            if rng.random() < 0.15:
                src["note"] = rng.choice(["Searched page by page; the index is incomplete.",
                                          "Some years are missing and several pages are damaged by water.",
                                          "Transcribed by a volunteer; checked against the original."])
            if rng.random() < 0.3:
                src["abbr"] = " ".join(src["titl"].split()[:3]).rstrip(",")
            self.sources.append(src)
            self.sources_by_region.setdefault(region, []).append(src["id"])

    def cite(self, region):
        ids = self.sources_by_region.get(region) or self.sources_by_region[next(iter(self.sources_by_region))]
        return self.rng.choice(ids)

    def page(self):
        rng = self.rng
        return rng.choice(["p. %d" % rng.randint(1, 480), "folio %d%s" % (rng.randint(1, 300), rng.choice("rv")),
                           "entry %d" % rng.randint(1, 900), "vol. %d, p. %d" % (rng.randint(1, 12), rng.randint(1, 400)),
                           "no. %d" % rng.randint(1, 3000)])

    def person_text(self, p):
        """One to three paragraphs about a person, each plausible for the
        person's years."""
        rng = self.rng
        he, his = ("He", "his") if p.sex == "M" else ("She", "her")
        town = self.town(p.bplace) if p.bplace else "the parish"
        end = min(LAST_YEAR, p.died if p.died is not None else LAST_YEAR)
        out = []
        if p.famc and p.region != p.famc.region:
            out.append("Emigrated from %s to %s about %d, travelling with two cousins; the passage took %d weeks."
                       % (town, self.town(p.fams[0].home if p.fams else self.place(p.region)),
                          min(end, p.born + rng.randint(18, 28)), rng.randint(5, 11)))
        choices = ["Some records give the surname as %s." % (p.surname + p.surname[-1] if p.surname else "unknown")]
        census = (p.born // 10 + 2) * 10 + 1
        if 1841 <= census <= min(end, 1921):
            choices.append("%s is listed in the census of %d at %s." % (he, census, town))
        if p.famc and p.famc.husb:
            choices.append("The baptism register gives %s father's name as %s." % (his, p.famc.husb.given))
        elif p.born < 1900:
            choices.append("No baptism has been found in the registers of %s." % town)
        if p.sex == "M" and p.born + 40 < end:
            y = p.born + rng.randint(30, 40)
            choices.append("Served as churchwarden of %s from %d to %d." % (town, y, min(end, y + rng.randint(3, 20))))
        if p.born + 15 <= end:
            choices.append("Apprenticed to a %s in %s at the age of %d."
                           % ((p.occu or "weaver").lower(), town, rng.randint(11, 15)))
        if p.died is not None:
            choices.append("Buried in the churchyard at %s; the headstone can no longer be read." % town)
            choices.append("Died of %s after a short illness." % rng.choice(CAUSES))
            if p.died - p.born > 40:
                choices.append("The will was proved at %s; the house went to the eldest son and the furniture "
                               "to %s daughters." % (town, his))
        choices.append("Letters kept by a granddaughter mention %s often, always as \u201cthe old %s\u201d."
                       % (p.given, "man" if p.sex == "M" else "lady"))
        for _ in range(rng.choice([1, 1, 2, 2, 3])):
            out.append(rng.choice(choices))
        return out

    def family_text(self, p):
        rng = self.rng
        town = self.town(p.bplace) if p.bplace else "the village"
        y = min(LAST_YEAR - 2, p.born + rng.randint(20, 40))
        family = "The %s family" % (p.line or p.surname) if p.line or p.surname else "The family"
        text = ["%s held %s at %s from about %d until %d, when it was sold to pay the debts of a failed harvest "
                "and the family moved into the town." % (family, rng.choice(FARMS), town, y,
                                                         min(LAST_YEAR, y + rng.randint(20, 90)))]
        if rng.random() < 0.6:
            lo = max(p.born - 10, 1500)
            text.append("")
            text.append("Research notes: the registers of %s for the years %d-%d are lost; dates in those years come "
                        "from a later family Bible and may be a year out." % (town, lo, lo + rng.randint(2, 9)))
        if rng.random() < 0.3:
            text.append("See also the letters in the family archive.")
        return text

    def shared_note(self, p):
        """A note record for the person: one shared with a sibling or parent
        now and then, otherwise a new one while there is room."""
        rng = self.rng
        kin = [s.note for s in ((p.famc.husb, p.famc.wife) + tuple(p.famc.chil) if p.famc else ())
               if s is not None and isinstance(s.note, int)]
        if kin and rng.random() < 0.5:
            return kin[0]
        limit = min(self.max_notes, max(1, self.n // 60))
        if len(self.notes) >= limit:
            return rng.randint(1, len(self.notes))
        self.notes.append(self.family_text(p))
        return len(self.notes)

    # ---- writing -------------------------------------------------------
    def wrap(self, tag_level, first_tag, paragraphs, out):
        """A text over a first line and CONC/CONT lines: long lines are cut
        at about 70 characters, mostly after a blank, now and then inside a
        word as some programs do."""
        rng = self.rng
        width = rng.randint(60, 90)
        first = True
        lvl = str(tag_level + 1)
        for para in paragraphs:
            pieces = []
            rest = para
            while len(rest) > width:
                cut = rest.rfind(" ", 0, width)
                if cut <= 0 or rng.random() < 0.15:
                    cut = width - 1
                    while cut > 1 and (rest[cut] == " " or rest[cut - 1] == " "):
                        cut -= 1
                else:
                    cut += 1  # the blank stays at the end of the line
                pieces.append(rest[:cut])
                rest = rest[cut:]
            pieces.append(rest)
            for i, piece in enumerate(pieces):
                if first:
                    out.append(first_tag + (" " + piece if piece else ""))
                    first = False
                elif i == 0:
                    out.append(lvl + " CONT" + (" " + piece if piece else ""))
                else:
                    out.append(lvl + " CONC " + piece)

    def chan(self, out):
        rng = self.rng
        if rng.random() < 0.2:
            out.append("1 CHAN")
            out.append("2 DATE %s" % self.date(rng.randint(1998, 2023), exact=True))
            out.append("3 TIME %02d:%02d:%02d" % (rng.randrange(24), rng.randrange(60), rng.randrange(60)))

    def write_person(self, p, out):
        rng = self.rng
        w = out.append
        w("0 @I%d@ INDI" % p.id)
        given = p.given + (" " + p.middle if p.middle else "")
        w("1 NAME %s /%s/" % (given, p.surname))
        w("2 GIVN " + given)
        if p.surname:
            w("2 SURN " + p.surname)
        w("1 SEX " + p.sex)
        if p.bdate or p.bplace or rng.random() < 0.3:
            w("1 BIRT")
            if p.bdate:
                w("2 DATE " + p.bdate)
            if p.bplace:
                w("2 PLAC " + p.bplace)
            if rng.random() < 0.3:
                w("2 SOUR @S%d@" % self.cite(p.region))
                w("3 PAGE " + self.page())
        if p.born < 1900 and p.bplace and rng.random() < 0.25:
            w("1 CHR")
            w("2 DATE " + self.date(p.born))
            w("2 PLAC " + p.bplace)
        if p.died is not None:
            dplace = (p.fams[-1].home if p.fams else p.bplace) or self.place(p.region)
            if rng.random() < 0.04:
                w("1 DEAT Y")
            else:
                w("1 DEAT")
                if rng.random() < 0.94:
                    w("2 DATE " + self.date(p.died))
                if rng.random() < 0.85:
                    w("2 PLAC " + dplace)
                if rng.random() < 0.25:
                    w("2 SOUR @S%d@" % self.cite(p.region))
                    w("3 PAGE " + self.page())
                if rng.random() < 0.2:
                    w("2 CAUS " + rng.choice(CAUSES))
            if rng.random() < 0.3:
                w("1 BURI")
                w("2 PLAC " + dplace)
        if p.occu:
            w("1 OCCU " + p.occu)
        for f in p.fams:
            w("1 FAMS @F%d@" % f.id)
        if p.famc:
            w("1 FAMC @F%d@" % p.famc.id)
        r = rng.random()
        if r < 0.025:
            p.note = self.shared_note(p)
            w("1 NOTE @N%d@" % p.note)
        elif r < 0.075:
            self.wrap(1, "1 NOTE", self.person_text(p), out)
        if rng.random() < 0.1:
            w("1 SOUR @S%d@" % self.cite(p.region))
            w("2 PAGE " + self.page())
            if rng.random() < 0.3:
                w("2 QUAY %d" % rng.randint(0, 3))
        self.chan(out)

    def write_family(self, f, out):
        rng = self.rng
        w = out.append
        w("0 @F%d@ FAM" % f.id)
        if f.husb:
            w("1 HUSB @I%d@" % f.husb.id)
        if f.wife:
            w("1 WIFE @I%d@" % f.wife.id)
        if f.mdate or f.mplace:
            w("1 MARR")
            if f.mdate:
                w("2 DATE " + f.mdate)
            if f.mplace:
                w("2 PLAC " + f.mplace)
            if rng.random() < 0.3:
                w("2 SOUR @S%d@" % self.cite(f.region))
                w("3 PAGE " + self.page())
        if f.div:
            if rng.random() < 0.3:
                w("1 DIV Y")
            else:
                w("1 DIV")
                w("2 DATE " + self.date(f.div))
        for c in f.chil:
            w("1 CHIL @I%d@" % c.id)
        if rng.random() < 0.03:
            self.wrap(1, "1 NOTE", ["The marriage was by licence; the bride's father was a witness."], out)
        self.chan(out)

    def write(self, lf, shuffle=False):
        out = []
        w = out.append
        w("0 HEAD")
        w("1 SOUR TOVEL_MAKE_LARGE")
        w("2 VERS 1.0")
        w("2 NAME Tovel large file generator")
        w("1 DEST ANY")
        w("1 DATE 1 JAN 2024")
        w("2 TIME 12:00:00")
        w("1 SUBM @U1@")
        w("1 GEDC")
        w("2 VERS 5.5")
        w("2 FORM LINEAGE-LINKED")
        w("1 CHAR UTF-8")
        w("0 @U1@ SUBM")
        w("1 NAME Tovel benchmark archive")
        for p in self.people:
            self.write_person(p, out)
        for f in self.families:
            self.write_family(f, out)
        for s in self.sources:
            w("0 @S%d@ SOUR" % s["id"])
            w("1 TITL " + s["titl"])
            w("1 AUTH " + s["auth"])
            if "publ" in s:
                w("1 PUBL " + s["publ"])
            if "abbr" in s:
                w("1 ABBR " + s["abbr"])
            if "note" in s:
                w("1 NOTE " + s["note"])
        for i, text in enumerate(self.notes, 1):
            # Most programs start the text on the next line; some put its
            # first piece on the record's own line.
            if self.rng.random() < 0.2:
                self.wrap(0, "0 @N%d@ NOTE" % i, text, out)
            else:
                w("0 @N%d@ NOTE" % i)
                self.wrap(0, "1 CONC", text, out)
        if shuffle:
            out = self.shuffled(out)
        w = out.append
        w("0 TRLR")
        end = "\n" if lf else "\r\n"
        return (end.join(out) + end).encode("utf-8")

    def shuffled(self, lines):
        """The header first, then every record in an order of its own random
        numbers, so that the content is that of the file in order."""
        records = []
        for line in lines:
            if line.startswith("0 "):
                records.append([])
            records[-1].append(line)
        head, rest = records[0], records[1:]
        random.Random(self.seed * 7919 + 1).shuffle(rest)
        return [line for record in [head] + rest for line in record]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--individuals", "-n", type=int, default=DEFAULT_INDIVIDUALS, metavar="N",
                    help="exact number of individuals, 1 or more (default %d)" % DEFAULT_INDIVIDUALS)
    ap.add_argument("--seed", "-s", type=int, default=1, metavar="S", help="random seed (default 1)")
    ap.add_argument("--out", "-o", metavar="FILE", help="output file (default: standard output)")
    ap.add_argument("--lf", action="store_true", help="end lines with LF instead of CR LF")
    ap.add_argument("--shuffle", action="store_true",
                    help="the records between header and trailer in a random order")
    ap.add_argument("--quiet", "-q", action="store_true", help="no summary on standard error")
    a = ap.parse_args()
    if a.individuals < 1:
        ap.error("--individuals must be 1 or more")
    g = Generator(a.individuals, a.seed)
    g.build()
    g.make_sources()
    data = g.write(a.lf, a.shuffle)
    if a.out:
        # Written beside the target and renamed, so that a half-written file
        # is never taken for a finished one.
        tmp = "%s.%d.tmp" % (a.out, os.getpid())
        with open(tmp, "wb") as fh:
            fh.write(data)
        os.replace(tmp, a.out)
    else:
        sys.stdout.buffer.write(data)
    if not a.quiet:
        print("make_large: %d individuals, %d families, %d sources, %d notes, %d generations, %d bytes"
              % (len(g.people), len(g.families), len(g.sources), len(g.notes), g.generations, len(data)),
              file=sys.stderr)


if __name__ == "__main__":
    main()
