"""Release packages: a ZIP archive of tables, with a control table that lists their sizes."""

import io
import zipfile
from datetime import timedelta

from . import vocabulary as words
from .catalog import solicitation_text
from .index import column_tag, text_tag
from .tables import layout, table_files

RELEASE_CONTROL = layout("file_name:C40 file_size:I")
NEW_NOTICES = layout("ref_no:C20 ref_date:D item_count:I sol_file:C12 phs_file:C12 mcr_file:C12 dst_file:C12")
ITEMS = layout("""
    trn_id_a12:I ref_no:C20 item_no:I select:L printed:L match_type:N1 solicit_id:C17 ype_no:C14 close_date:D
    nsn:C16 part_no:C32 mfg_cage:C5 mfg_name:C40 vpn:C32 desc:C40 qty:I unit:C2 agency:C6 est_value:N10.2
    drawing:L setaside:C20 buyer_code:C5 buyer_name:C30 buyer_phon:C12 buyer_fax:C12 acq:C60 amc:C40
    clng_dry:C1 cush_mat:C2 cush_thk:C1 int_cont:C2 intcontqty:C3 lvl_presv:C1 opi:C1 pack_code:C1 pack_lvl:C1
    pres_mthd:C2 presv_mat:C2 unit_cont:C2 wrap_mat:C2 qup:C3 mark_code:C50 mark_acord:C20 pkg_data:C50
    sol_text:M amcode_a12:C2 homurl_a12:C80 isudte_a12:D solfil_a12:C20 pidtxt_a12:M techch_a12:M picode_a12:C1
""")
HISTORY = layout("""
    trn_id_a13:I date:D supplier:C40 cage:C5 quantity:N9 unit:C2 unit_price:N12.3 per:C2 agency:C10 contract:C17
""")
DESTINATIONS = layout("trn_id_a14:I qty_dst:N9 delivery:D add1_dst:C80 itemno_dst:C6")
PART_NUMBERS = layout("trn_id_a15:I part_no:C32 mcage:C5 mfg_name:C40 rncc_a15:C1 rnvc_a15:C1 aprved_a15:C1")
DOCUMENTS = layout("""
    ssdtyp_a16:C4 d_cage_a16:C5 dwg_no_a16:C32 docdte_a16:D ctdrev_a16:C3 revdte_a16:D doctyp_a16:C2
    ty_no_a16:C32 titled_a16:C80 trn_id_a16:I
""")
PRODUCT_RANGES = layout("prd_no_a17:I prdesc_a17:C80 qtylow_a17:I qty_hi_a17:I trn_id_a17:I")


def tags_on(columns, names):
    """Tags on single columns, from a text such as "nsn item=item_no"."""
    by_name = {column.name: column for column in columns}
    return [column_tag(word.split("=")[0], by_name[word.split("=")[-1]]) for word in names.split()]


def dated_tag(identity, day):
    expression = f"STR({identity},10)+DTOS({day})"
    return text_tag(day, expression, 18, lambda row: f"{row[identity]:10}{row[day]:%Y%m%d}")


ITEM_TAGS = [
    *tags_on(ITEMS, "item=item_no pn=part_no value=est_value agency_a12=agency select qty desc nsn unit"),
    *tags_on(ITEMS, "close_date vpn solicit_id drawing ype_no amcode_a12 setaside"),
    text_tag("niin", "SUBSTR(nsn,6,11)", 11, lambda row: row["nsn"][5:]),
]
PART_NUMBER_TAG = text_tag(
    "mpn", "STR(trn_id_a15,10)+part_no", 42, lambda row: f"{row['trn_id_a15']:10}{row['part_no']}"
)


def item_row(item, reference):
    part, source, random = item.part, item.part.sources[0], item.random("row")
    method, competition, data_rights = random.choice(words.ACQUISITION_METHODS)
    is_hard_hit = item.number % 4 == 1
    return dict(
        trn_id_a12=item.id, ref_no=reference, item_no=item.number, match_type=1 if is_hard_hit else 2,
        solicit_id=item.solicitation, ype_no=item.purchase_request, agency=item.agency,
        isudte_a12=item.issued, close_date=item.closes, setaside=item.set_aside,
        nsn=part.nsn, desc=part.name, qty=item.quantity, unit=part.unit, est_value=part.price * item.quantity,
        part_no=source.part_number, mfg_cage=source.maker.cage, mfg_name=source.maker.name,
        vpn=source.part_number if is_hard_hit else "", drawing=bool(part.documents),
        buyer_code=item.buyer.code, buyer_name=item.buyer.name,
        buyer_phon=item.buyer.phone, buyer_fax=item.buyer.fax,
        amcode_a12=method, acq=competition, amc=data_rights, picode_a12=random.choice("1222AC"),
        sol_text=solicitation_text(item), solfil_a12=item.solicitation.replace("-", "") + ".PDF",
        pidtxt_a12=f"{part.name}, NEW AND UNUSED, {source.maker.name} P/N {source.part_number}",
        techch_a12="\r\n".join(f"{name}: {value}" for name, value in part.characteristics),
        **{column: random.choice(choices) for column, choices in words.PACKAGING.items()},
    )


def history_rows(item):
    for award in item.part.history:
        yield dict(
            trn_id_a13=item.id, date=award.date, supplier=award.supplier.name, cage=award.supplier.cage,
            quantity=award.quantity, unit=item.part.unit, unit_price=award.unit_price, per=item.part.unit,
            agency=item.agency, contract=award.contract,
        )


def destination_rows(item):
    for line in item.lines:
        delivery = item.closes + timedelta(line.delivery_days)
        yield dict(
            trn_id_a14=item.id, qty_dst=line.quantity, delivery=delivery, add1_dst=line.ship_to, itemno_dst=line.clin
        )


def part_number_rows(item):
    for source in item.part.sources:
        yield dict(
            trn_id_a15=item.id, part_no=source.part_number, mcage=source.maker.cage, mfg_name=source.maker.name,
            rncc_a15="3" if source.approved else "5", rnvc_a15="2" if source.approved else "9",
            aprved_a15="A" if source.approved else "",
        )


def document_rows(item):
    for document in item.part.documents:
        is_drawing = document.type == "DWG"
        yield dict(
            trn_id_a16=item.id, ssdtyp_a16=document.type, d_cage_a16=document.cage, dwg_no_a16=document.number,
            docdte_a16=document.date, ctdrev_a16=document.revision, revdte_a16=document.revision_date,
            doctyp_a16="DD" if is_drawing else "", ty_no_a16="" if is_drawing else "II", titled_a16=document.title,
        )


def product_range_rows(item):
    for number, period in enumerate(item.idpo_periods, 1):
        for low, high in item.quantity_ranges:
            yield dict(trn_id_a17=item.id, prd_no_a17=number, prdesc_a17=period, qtylow_a17=low, qty_hi_a17=high)


# The letter that begins each table's name, its columns, its tags, and an item's rows in it.
CHILD_TABLES = [
    ("p", HISTORY, [dated_tag("trn_id_a13", "date")], history_rows),
    ("d", DESTINATIONS, [dated_tag("trn_id_a14", "delivery")], destination_rows),
    ("m", PART_NUMBERS, [PART_NUMBER_TAG], part_number_rows),
    ("c", DOCUMENTS, tags_on(DOCUMENTS, "trn_id_a16"), document_rows),
    ("i", PRODUCT_RANGES, tags_on(PRODUCT_RANGES, "trn_id_a17"), product_range_rows),
]


def notice_files(notice):
    """The new-notice table and the notice's six tables, by file name."""
    name = notice.reference
    row = dict(
        ref_no=name, ref_date=notice.date, item_count=len(notice.items),
        sol_file=f"s{name}", phs_file=f"p{name}", mcr_file=f"m{name}", dst_file=f"d{name}",
    )
    files = table_files("new_ref", NEW_NOTICES, [row])
    files |= table_files(f"s{name}", ITEMS, [item_row(item, name) for item in notice.items], ITEM_TAGS)
    for letter, columns, tags, rows_of in CHILD_TABLES:
        rows = [row for item in notice.items for row in rows_of(item)]
        files |= table_files(letter + name, columns, rows, tags)
    return files


def package(files):
    """The bytes of a package that holds these files, given by name, and a control table that lists them."""
    listed = [dict(file_name=name, file_size=len(content)) for name, content in files.items()]
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, content in (table_files("Release", RELEASE_CONTROL, listed) | files).items():
            archive.writestr(zipfile.ZipInfo(name, (2026, 1, 1, 0, 0, 0)), content, zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def notice_package(notice):
    return package(notice_files(notice))
