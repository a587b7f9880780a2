"""The sample notices, their items, and the parts that the items ask for.

Each object is drawn from a generator seeded with its own number, so it is the same on every run and whatever
the size of its notice. Whatever else answers for the maker or an agency should speak of these same objects.
"""

import textwrap
from dataclasses import dataclass
from datetime import date, timedelta
from decimal import Decimal
from functools import cache
from random import Random

from . import vocabulary as words

ACCOUNT_NUMBER = 417
FIRST_SEQUENCE = 101
DEFAULT_SIZE = 60
DEFAULT_DATE = date(2026, 3, 9)
# The size of each notice of a catalog, in hundredths of the catalog's size.
NOTICE_SIZES = (100, 60, 140, 40, 80)
ITEMS_PER_SEQUENCE = 100_000


@dataclass(frozen=True)
class Source:
    maker: words.Company
    part_number: str
    approved: bool


@dataclass(frozen=True)
class Award:
    date: date
    supplier: words.Company
    quantity: int
    unit_price: Decimal
    contract: str


@dataclass(frozen=True)
class Document:
    type: str
    cage: str
    number: str
    title: str
    date: date
    revision: str
    revision_date: date | None


@dataclass(frozen=True)
class Part:
    nsn: str
    name: str
    unit: str
    price: Decimal
    characteristics: tuple[tuple[str, str], ...]
    sources: tuple[Source, ...]
    history: tuple[Award, ...]
    documents: tuple[Document, ...]

    @property
    def niin(self):
        return self.nsn[5:]


@dataclass(frozen=True)
class Line:
    """A contract line: a quantity for one destination."""

    clin: str
    quantity: int
    delivery_days: int
    ship_to: str


@dataclass(frozen=True)
class Item:
    id: int
    number: int
    part: Part
    agency: str
    solicitation: str
    purchase_request: str
    issued: date
    closes: date
    buyer: words.Buyer
    set_aside: str
    lines: tuple[Line, ...]
    # Lowest and highest quantities. An IDPO has them for each of its periods; other items as price breaks.
    quantity_ranges: tuple[tuple[int, int], ...]
    idpo_periods: tuple[str, ...]
    needs_first_article: bool

    @property
    def quantity(self):
        return sum(line.quantity for line in self.lines)

    def random(self, purpose):
        """A generator for further facts about this item, which gives the same ones every time."""
        return Random(f"{purpose} {self.id}")


@dataclass(frozen=True)
class Notice:
    sequence: int
    date: date
    items: tuple[Item, ...]

    @property
    def reference(self):
        return f"{self.sequence}-{ACCOUNT_NUMBER}"


def cents(amount):
    return Decimal(max(1, round(amount * 100))).scaleb(-2)


def fiscal_year(day):
    return (day.year + (day.month >= 10)) % 100


def quantity_at(price, random):
    """A quantity that makes an order of a likely value."""
    return max(2, int(random.choice((900, 2500, 6000, 15000, 48000)) * random.uniform(0.6, 1.4) / float(price)))


def make_sources(random):
    def part_number():
        pattern = random.choice(("{0}-{1}", "{2}{0}", "{2}-{0}-{1}", "{0}{2}{1}"))
        return pattern.format(random.randint(1000, 99999), random.randint(1, 120), random.choice(("A", "KT", "RS")))

    makers = random.sample(words.MANUFACTURERS, random.choice((1, 1, 2, 2, 3, 4)))
    return tuple(Source(maker, part_number(), index < 2) for index, maker in enumerate(makers))


def make_history(random, price, sources):
    awards, day = [], DEFAULT_DATE
    for age in range(random.choice((0, 1, 2, 3, 4, 6, 12))):
        day -= timedelta(random.randint(60, 400))
        supplier = random.choice([source.maker for source in sources] + words.DEALERS)
        unit_price = cents(float(price) * 0.97**age * random.uniform(0.88, 1.12))
        contract = f"{random.choice(words.AGENCIES).office}-{fiscal_year(day):02}-P-{random.randint(1, 9999):04}"
        awards.append(Award(day, supplier, quantity_at(price, random), unit_price, contract))
    return tuple(awards)


def make_documents(random, name, maker):
    documents = []
    for kind, title in (("DWG", name), ("SPEC", f"{name}, GENERAL REQUIREMENTS"))[: random.choice((0, 0, 1, 2))]:
        day = DEFAULT_DATE - timedelta(random.randint(3000, 12000))
        revision = random.choice(("", "A", "B", "F"))
        revised = day + timedelta(random.randint(200, 2500)) if revision else None
        documents.append(Document(kind, maker.cage, str(random.randint(10**6, 10**8)), title, day, revision, revised))
    return tuple(documents)


@cache
def make_part(number):
    random = Random(f"part {number}")
    family = random.choice(words.FAMILIES)
    # Multiplying by a number prime to ten scatters the stock numbers and keeps them apart.
    serial = f"{number * 7_654_321 % 10**7:07}"
    nsn = f"{family.supply_class}-{random.choice(('00', '01', '01'))}-{serial[:3]}-{serial[3:]}"
    price = cents(random.uniform(*family.prices))
    characteristics = (
        ("MATERIAL", random.choice(words.MATERIALS)),
        ("SURFACE TREATMENT", random.choice(words.FINISHES)),
        *((feature, f"{random.randint(2, 96) / 16:.3f} INCHES NOMINAL") for feature in family.features),
        ("END ITEM", random.choice(words.END_ITEMS)),
    )
    sources = make_sources(random)
    history = make_history(random, price, sources)
    documents = make_documents(random, family.name, sources[0].maker)
    return Part(nsn, family.name, family.unit, price, characteristics, sources, history, documents)


def make_lines(random, price):
    depots = random.sample(words.DEPOTS, random.choice((1, 1, 1, 2, 2, 3, 5)))
    days = random.choice((30, 45, 60, 90, 120, 165))
    quantities = (max(2, quantity_at(price, random) // len(depots)) for _ in depots)
    return tuple(
        Line(f"{index + 1:04}", quantity, days + 15 * index, depot)
        for index, (quantity, depot) in enumerate(zip(quantities, depots))
    )


def make_item(sequence, number, issued):
    """The agencies take turns. Of every eight items the seventh is an IDPO; of every ten the last asks for a
    part that all notices ask for; of every six the second has price breaks and the third a first article."""
    identity = sequence * ITEMS_PER_SEQUENCE + number
    random = Random(f"item {identity}")
    part = make_part(number if number % 10 == 0 else identity)
    agency = words.AGENCIES[(number - 1) % len(words.AGENCIES)]
    is_idpo = number % 8 == 7

    letter = random.choice("TTTQ")
    serial = f"{(sequence * 500 + number) % 10_000:04}"
    request = f"00{random.randint(10**7, 10**8 - 1)}"
    if is_idpo and agency.idpo_prefix:
        letter, request = "Q", agency.idpo_prefix + request
    elif is_idpo:
        letter, serial = "U", "ABCDEFGHJK"[int(serial[0])] + serial[1:]

    step = random.choice((5, 10, 25))
    ranges = ((1, step - 1), (step, 5 * step - 1), (5 * step, 10 * step - 1))
    return Item(
        id=identity,
        number=number,
        part=part,
        agency=agency.code,
        solicitation=f"{agency.office}-{fiscal_year(issued):02}-{letter}-{serial}",
        purchase_request=request,
        issued=issued,
        closes=issued + timedelta(random.choice((10, 14, 21, 30))),
        buyer=random.choice(words.BUYERS),
        set_aside=random.choice(words.SET_ASIDES),
        lines=(Line("0001", 1, 90, random.choice(words.DEPOTS)),) if is_idpo else make_lines(random, part.price),
        quantity_ranges=ranges if is_idpo or number % 6 == 2 else (),
        idpo_periods=("Base year", "Option year 1", "Option year 2")[: random.randint(1, 3)] if is_idpo else (),
        needs_first_article=number % 6 == 3,
    )


def make_notice(sequence=FIRST_SEQUENCE, size=DEFAULT_SIZE, day=DEFAULT_DATE):
    return Notice(sequence, day, tuple(make_item(sequence, number, day) for number in range(1, size + 1)))


@cache
def wrapped(paragraph):
    return textwrap.wrap(paragraph, 76)


def solicitation_text(item):
    """The text of the request for quotations; that of every twelfth item runs to several pages."""
    part, random = item.part, item.random("text")
    lines = [
        f"REQUEST FOR QUOTATIONS {item.solicitation}",
        f"PURCHASE REQUEST {item.purchase_request}   ISSUED {item.issued:%m/%d/%Y}   RETURN BY {item.closes:%m/%d/%Y}",
        f"BUYER {item.buyer.name} ({item.buyer.code})   PHONE {item.buyer.phone}",
        "",
        f"NSN {part.nsn}   {part.name}",
        *(f"    {name}: {value}" for name, value in part.characteristics),
        "",
        *(f"{s.maker.name} ({s.maker.cage}) P/N {s.part_number}" for s in part.sources if s.approved),
        "",
    ]
    for line in item.lines:
        lines += [f"CLIN {line.clin}   {line.quantity} {part.unit}   {line.delivery_days} DAYS ARO", line.ship_to]
    if item.idpo_periods:
        lines += ["", "THIS IS AN INDEFINITE DELIVERY PURCHASE ORDER. QUOTE EACH QUANTITY RANGE OF EACH PERIOD."]
    if item.needs_first_article:
        lines += ["", "FIRST ARTICLE TESTING IS REQUIRED."]
    notes = words.NOTES * 4 if item.number % 12 == 0 else random.sample(words.NOTES, random.randint(1, 4))
    for index, note in enumerate(notes, 1):
        lines += ["", f"NOTE {index}", *wrapped(note)]
    return "\r\n".join(lines) + "\r\n"


class Catalog:
    """The notices that the maker has for the account: one a day, the last on `last_day`."""

    def __init__(self, size=DEFAULT_SIZE, last_day=DEFAULT_DATE):
        self.notices = [
            make_notice(
                FIRST_SEQUENCE + index,
                max(1, size * share // 100),
                last_day - timedelta(len(NOTICE_SIZES) - 1 - index),
            )
            for index, share in enumerate(NOTICE_SIZES)
        ]
        self.items = [item for notice in self.notices for item in notice.items]

    def by_solicitation(self, number):
        """The items of a solicitation number, given with or without its hyphens."""
        return [item for item in self.items if plain(item.solicitation) == plain(number)]

    def by_stock_number(self, number):
        """The items that ask for an NSN or a NIIN, given with or without its hyphens."""
        return [item for item in self.items if plain(number) in (plain(item.part.nsn), plain(item.part.niin))]


def plain(number):
    return number.replace("-", "").strip().upper()
