"""Invented contract awards, and the contract files in which the maker would deliver them."""

from datetime import timedelta

from . import vocabulary as words
from .catalog import fiscal_year, make_part
from .packages import package
from .tables import layout, table_files


def address_columns(party):
    return f"{party}_cod:C6 {party}_na1:C35 {party}_na2:C35 {party}_ad1:C35 {party}_cty:C30 {party}_stt:C6 {party}_zip:C11"


STEMS = f"""
    gs03:C15 beg01:C2 po_no:C22 rel_no:C6 cntdte:D tcn:C17 c4_cod:C6 st_typ:C2 mf_cod:C6 cntpri:C8 ordrno:C20
    {address_columns("pr")} {address_columns("pe")} {address_columns("st")}
    clin:C6 clnqty:I cln_ui:C2 cln_up:N12.4 po105:C2 mcage:C5 mpn:C32 vcage:C5 vpn:C32 nsn:C16 desc:M
"""
AWARDS = layout(STEMS.replace(":", "_c66:"))

PAYEE = words.DEALERS[0]
PAYING_OFFICE = ("SC0700", "CENTRAL PAYMENT OFFICE", "VENDOR ACCOUNTS", "PO BOX 4100", "COLUMBUS", "OH", "43218")
PAY_TO = (PAYEE.cage, PAYEE.name, "", "18 FOUNDRY LANE", "DAYTON", "OH", "45402")
DEPOTS = [
    ("SW3110", "EASTERN SUPPLY DEPOT", "RECEIVING, BLDG 12", "200 DEPOT ROAD", "HARRISBURG", "PA", "17110"),
    ("SW3220", "WESTERN SUPPLY DEPOT", "WAREHOUSE 4", "75 SIDING AVENUE", "STOCKTON", "CA", "95206"),
]
QUANTITIES = (40, 12, 150)


def address(party, parts):
    stems = ("cod", "na1", "na2", "ad1", "cty", "stt", "zip")
    return {f"{party}_{stem}": text for stem, text in zip(stems, parts)}


def award_rows(number, day):
    """The line items of one contract: three for the first, two for the second, one for the third, and so on."""
    for line, quantity in enumerate(QUANTITIES[: 3 - (number - 1) % 3], 1):
        part = make_part(number * 10 + line)
        source = part.sources[0]
        row = dict(
            gs03=PAYEE.cage, beg01="00", po_no=f"SPE7M1-{fiscal_year(day)}-V-{1000 + number}", cntdte=day,
            rel_no="" if number % 2 else "0002", tcn=f"SW3110606{number:04}XXXX", c4_cod="S3605A",
            cntpri="DO-C9", ordrno=f"70{number:08}", clin=f"{line:04}", clnqty=quantity, cln_ui=part.unit,
            cln_up=part.price, po105="PE", mcage=source.maker.cage, mpn=source.part_number, nsn=part.nsn,
            desc=part.name, **address("pr", PAYING_OFFICE), **address("pe", PAY_TO),
            **address("st", DEPOTS[number % len(DEPOTS)]),
        )
        yield {f"{stem}_c66": value for stem, value in row.items()}


def contract_package(sequence, contracts, day):
    """A contract file with the contracts of those numbers, awarded in the days up to that one."""
    rows = [row for number in contracts for row in award_rows(number, day - timedelta(max(contracts) - number))]
    return package(table_files(f"C66{sequence:05}", AWARDS, rows))
