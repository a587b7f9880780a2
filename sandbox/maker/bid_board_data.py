"""What the maker relays from the bid board for a quote: contract lines, approved sources and clause texts."""

from .. import view_out
from . import query, site
from .downloads import catalog

LINES = {
    "rev_no_j30": "I", "solino_j28": "C(6)", "nsn_pn_j28": "C(37)", "qtyqot_j28": "I", "qty_ui_j28": "C(2)",
    "dlyaro_j28": "I",
    **{f"{code}_j28": "C(1)" for code in "idsind hlqsin fobcod inspcd busflg nf1flg pbaifl fawacd".split()},
    **{f"qty{end}{number}_j28": "I" for number in (1, 2, 3) for end in ("lo", "hi")},
}
SOURCES = {"idnj30_j30": "I", "e_code_j02": "C(5)", "pn_j29": "C(32)"}
CLAUSES = {
    1: "PLACE OF PERFORMANCE\r\n\r\nThe offeror shall give the address of each plant that it means to use.",
    2: "ROYALTY INFORMATION\r\n\r\nThe offeror shall state any royalty that its price includes, and to whom it is paid.",
    3: "SHELF LIFE\r\n\r\nThe offeror shall state how many months of shelf life will be left at delivery.",
}


@query("sol_no_to_j28_view")
def contract_lines(request):
    items = catalog(request.sandbox).by_solicitation(request.keys.get("sol_no", ""))
    return view_out.table(LINES, [line for item in items for line in revisions(item)])


@query("niin_sol_no_to_j29_view")
def approved_sources(request):
    items = catalog(request.sandbox).by_solicitation(request.keys.get("sol_no", ""))
    return view_out.table(SOURCES, [
        (item.id, source.maker.cage, source.part_number)
        for item in items if item.part.niin == request.keys.get("niin")
        for source in item.part.sources if source.approved
    ])


@query("idnj22_to_j21_view")
def clause_text(request):
    texts = [text for number, text in CLAUSES.items() if str(number) == request.keys.get("idnj22")]
    return view_out.table({"clstxt_j21": "M"}, [texts]) if texts else view_out.failure("No such clause.")


@site.page(r"/Queries/dibbsol10\.asp")
def solicitation_in_one_line(request):
    """For the older quote wizard, which sends no login. Every third item has an option for as many again."""
    number = request.keys.get("sol", "")
    fields = ["Tarnwick1.0", "quote1.0", f"solicitation={number}"]
    items = catalog(request.sandbox).by_solicitation(number)
    item = next((item for item in items if item.purchase_request == request.keys.get("prno")), None)
    if item is None:
        fields.append("status=\"'not found'\"")
    else:
        terms = terms_of(item)
        fields += [
            "status=\"'found'\"", f"basic={item.quantity}", f"fat={int(item.needs_first_article)}",
            f"option={0 if item.number % 3 else item.quantity}", f"fob={terms['fobcod_j28']}",
            f"inspection={terms['inspcd_j28']}",
        ]
    return ",".join(fields).encode("cp1252") + b"\r\n"


def revisions(item):
    """Every fifth solicitation has been amended: it first asked for twice as many."""
    lines = list(lines_of(item))
    if item.number % 5:
        return lines
    return [line | {"qtyqot_j28": 2 * line["qtyqot_j28"]} for line in lines] + [
        line | {"rev_no_j30": 1} for line in lines
    ]


def lines_of(item):
    terms = terms_of(item)
    for line in item.lines:
        yield terms | price_breaks(item) | dict(
            solino_j28=line.clin, nsn_pn_j28=item.part.nsn.replace("-", ""), qtyqot_j28=line.quantity,
            dlyaro_j28=line.delivery_days,
        )
    if item.needs_first_article:
        yield terms | dict(solino_j28="9907", nsn_pn_j28="0001 S00000053", qtyqot_j28=1, dlyaro_j28=30)


def terms_of(item):
    """The first item of a notice is a plain purchase by part number; later ones ask for more."""
    random = item.random("bid board")

    def pick(codes):
        return codes[0] if item.number == 1 else random.choice(codes)

    buy_american, trade_agreement = pick(("YN", "YN", "YN", "NY", "NA", "IN"))
    return dict(
        rev_no_j30=0, qty_ui_j28=item.part.unit, idsind_j28=pick("PPPPBDQ"), hlqsin_j28=pick("NNNN67"),
        fobcod_j28=pick("DDO"), inspcd_j28=pick("DDO"), busflg_j28=buy_american, nf1flg_j28=trade_agreement,
        pbaifl_j28="Y" if item.quantity_ranges else "N",
    )


def price_breaks(item):
    return {
        f"qty{end}{number}_j28": quantity
        for number, quantities in enumerate(item.quantity_ranges, 1)
        for end, quantity in zip(("lo", "hi"), quantities)
    }
