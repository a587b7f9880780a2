"""The library's queries: the parts of the sample notices, their past purchases, their makers and dealers, and
the solicitations of a part or a maker."""

import re
from datetime import timedelta
from random import Random

from .. import view_out
from . import query
from .downloads import catalog

ITEM = {"fsc_j01": "C(4)", "niin_j01": "C(11)", "desc_j01": "C(40)"}
FIRM = {"e_code_j02": "C(5)", "e_name_j02": "C(40)"}
PARTS = {"idnj01_j01": "I", **ITEM, **FIRM, "pn_j03": "C(32)", "rncc_j03": "C(1)", "rnvc_j03": "C(1)"}
PURCHASES = {
    **FIRM, "qty_j04": "I", "ui_j04": "C(2)", "up_j04": "N(13,3)", "cntdte_j04": "T", "cntrct_j04": "C(20)",
    "agency_j04": "C(6)",
}
ORGANIZATIONS = {
    "idnj02_j02": "I", **FIRM, "phone_j02": "C(14)", "fax_j02": "C(14)",
    "addr1_j02": "C(36)", "addr2_j02": "C(36)", "addr3_j02": "C(36)",
}
SOLICITATIONS = {
    "idnj08_j08": "I", "o_stat_j07": "C(10)", "sol_no_j07": "C(20)", "soldte_j07": "T", "clsdte_j07": "T",
    "pr_no_j08": "C(16)", "reqqty_j08": "I", **ITEM,
}
STREETS = ("FOUNDRY RD", "MILL RACE DR", "COMMERCE PKWY", "DEPOT ST", "QUARRY LN")
TOWNS = ("HARLOW FALLS OH 44101", "EAST DENBY PA 19104", "CALDER SPRINGS TX 75201", "PORT ANSEL WA 98101")


@query("niin_to_mcr_view")
def parts_by_niin(request):
    return part_rows(request, lambda part, source: part.niin == request.keys.get("niin"))


@query("pn_to_mcr_view")
def parts_by_number(request):
    """A generic match goes by the beginning, and by letters and digits alone."""
    number = request.keys.get("pn", "")
    if request.keys.get("gen") == "y":
        return part_rows(request, lambda part, source: generic(source.part_number).startswith(generic(number)))
    return part_rows(request, lambda part, source: source.part_number == number)


@query("niin_to_ph_view")
def purchases(request):
    return view_out.table(PURCHASES, [
        firm_columns(award.supplier) | dict(
            qty_j04=award.quantity, ui_j04=part.unit, up_j04=award.unit_price, cntdte_j04=award.date,
            cntrct_j04=award.contract, agency_j04=award.contract.partition("-")[0],
        )
        for part in parts(request).values() if part.niin == request.keys.get("niin")
        for award in part.history
    ])


@query("name_to_entity_view")
def organizations_by_name(request):
    """A closing "*" stands for any rest."""
    name = request.keys.get("name", "").upper()
    return organization_rows(lambda firm: firm.name.startswith(name[:-1]) if name.endswith("*") else firm.name == name)


@query("code_to_entity_view")
def organization_by_cage(request):
    return organization_rows(lambda firm: firm.cage == request.keys.get("code", "").upper())


@query("src_to_j08_view")
def solicitations(request):
    """Those of the sample notices are open, and each part's last purchase has left a closed one."""
    kind, number = request.keys.get("srctyp"), request.keys.get("idnsrc", "")
    if kind not in ("j01", "j02") or not number.isdecimal():
        return view_out.failure("Unknown source.")
    if kind == "j01":
        wanted = [part for identity, part in parts(request).items() if identity == int(number)]
    else:
        firm = firms().get(int(number))
        wanted = [part for part in parts(request).values() if any(s.maker == firm for s in part.sources)]
    return view_out.table(SOLICITATIONS, [
        *(open_line(item) for item in catalog(request.sandbox).items if item.part in wanted),
        *(closed_line(part, part.history[0]) for part in wanted if part.history),
    ])


def parts(request):
    """Each part by its id, which is that of the last item to ask for it."""
    latest = {item.part.nsn: item for item in catalog(request.sandbox).items}
    return {item.id: item.part for item in latest.values()}


def firms():
    from ..samples.vocabulary import DEALERS, MANUFACTURERS

    return dict(enumerate(MANUFACTURERS + DEALERS, 1))


def generic(part_number):
    return re.sub("[^A-Z0-9]", "", part_number.upper())


def item_columns(part):
    return dict(fsc_j01=part.nsn[:4], niin_j01=part.niin, desc_j01=part.name)


def firm_columns(firm):
    return dict(e_code_j02=firm.cage, e_name_j02=firm.name)


def part_rows(request, matches):
    return view_out.table(PARTS, [
        item_columns(part) | firm_columns(source.maker) | dict(
            idnj01_j01=identity, pn_j03=source.part_number, rncc_j03=3 if source.approved else 5,
            rnvc_j03=2 if source.approved else 9,
        )
        for identity, part in parts(request).items()
        for source in part.sources if matches(part, source)
    ])


def organization_rows(matches):
    return view_out.table(ORGANIZATIONS, [
        firm_columns(firm) | address_columns(identity) for identity, firm in firms().items() if matches(firm)
    ])


def address_columns(identity):
    random = Random(f"address {identity}")
    area = random.choice((216, 215, 214, 206))
    return dict(
        idnj02_j02=identity, phone_j02=f"{area}-555-01{identity:02}", fax_j02=f"{area}-555-01{identity + 50:02}",
        addr1_j02=f"{random.randint(10, 4800)} {random.choice(STREETS)}",
        addr2_j02=random.choice(("", "SUITE 200", "BLDG 4")), addr3_j02=random.choice(TOWNS),
    )


def open_line(item):
    return item_columns(item.part) | dict(
        idnj08_j08=item.id, o_stat_j07="open", sol_no_j07=item.solicitation, soldte_j07=item.issued,
        clsdte_j07=item.closes, pr_no_j08=item.purchase_request, reqqty_j08=item.quantity,
    )


def closed_line(part, award):
    serial = Random(award.contract).randint(10**7, 10**8 - 1)
    return item_columns(part) | dict(
        idnj08_j08=serial, o_stat_j07="awarded", sol_no_j07=award.contract.replace("-P-", "-T-"),
        soldte_j07=award.date - timedelta(40), clsdte_j07=award.date - timedelta(19), pr_no_j08=f"00{serial}",
        reqqty_j08=award.quantity,
    )
