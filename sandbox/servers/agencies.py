"""The agencies' sites, each on a port of its own: the bid board with its warning page, the three sites of
drawings with their logins, and the Navy's and the Army's solicitations."""

import base64
import io
import os
import zipfile
from html import escape
from urllib.parse import quote

from ..sandbox import Account
from ..site import Reply, Site, html, redirect

bid_board, packages, abi, tdmd, pdmi, services = map(Site, ("bid_board", "packages", "abi", "tdmd", "pdmi", "services"))
TDMD_ACCOUNT, PDMI_ACCOUNT = Account.invent("miami"), Account.invent("sales@example.com")
COMPANY_ID = "000000041700"
PDMI_SESSION = "session=" + os.urandom(6).hex()


def start(sandbox):
    board, drawings, others = bid_board.start(sandbox), abi.start(sandbox), services.start(sandbox)
    sandbox.settings.update(
        dibbs_home_url=board, dibbs_tdp_url=packages.start(sandbox), abi_home_url=drawings + "abi/",
        tdmd_home_url=tdmd.start(sandbox), pdmi_home_url=pdmi.start(sandbox), neco_home_url=others,
        asfi_home_url=others, dscrdg_x01=TDMD_ACCOUNT.login, dscrpw_x01=TDMD_ACCOUNT.password,
        pdmi_login=PDMI_ACCOUNT.login, pdmi_password=PDMI_ACCOUNT.password)


def page(title, body="", **options):
    style = "body {font-family: sans-serif; margin: 2em} th {text-align: left; padding: .2em 2em .2em 0}"
    return html(f"<!DOCTYPE html><title>{escape(title)}</title><link rel=icon href='data:,'><style>{style}</style>"
                f"<h2>{escape(title)}</h2>{body}", **options)


def facts(rows):
    return "<table>" + "".join(f"<tr><th>{escape(str(a))}<td>{escape(str(b))}" for a, b in rows) + "</table>"


def items(request):
    from ..maker.downloads import catalog

    return catalog(request.sandbox).items


def solicitation(request, number):
    for item in items(request):
        if item.solicitation.replace("-", "") == number:
            return facts([("Solicitation", item.solicitation), ("Item", item.part.name), ("NSN", item.part.nsn),
                          ("Quantity", f"{item.quantity} {item.part.unit}"), ("Return by", f"{item.closes:%m/%d/%Y}")])
    return f"<p>Nothing is posted for {escape(number)}.</p>"


def awards(request, nsn):
    parts = {item.part for item in items(request) if item.part.nsn.replace("-", "") == nsn.strip()}
    return facts(("Contract", award.contract) for part in parts for award in part.history)


def has_cookie(request, cookie):
    return cookie in request.headers.get("Cookie", "")


# The bid board


def behind_the_warning(pattern):
    def register(function):
        @bid_board.page(pattern)
        def guarded(request):
            if has_cookie(request, "consent=given"):
                return function(request)
            query = "&".join(f"{key}={quote(value)}" for key, value in request.keys.items())
            return redirect("/dodwarning.aspx?goto=" + quote(request.path + ("?" + query if query else ""), safe=""))

    return register


@bid_board.page("/dodwarning.aspx")
def warning(request):
    if request.method == "POST":
        return Reply(status=302, headers={"Location": request.keys["goto"], "Set-Cookie": "consent=given"})
    return page("Notice and Consent", "<form method=post><input type=submit id=butAgree value=Agree></form>")


@behind_the_warning("/default.aspx")
def home(_):
    return page("Bid Board")


@behind_the_warning("/(?:rfq/rfqrec|rfp/rfprec).aspx")
def record(request):
    return page("Request for Quotation", solicitation(request, request.keys["sn"]))


def search(request, title, button, results):
    """Posts back to its own address."""
    form = ("<form method=post><select id=ctl00_cph1_ddlCategory name=category><option>pr<option>sol<option>nsn"
            f"</select> <input id=ctl00_cph1_txtValue name=value> <input type=submit id={button} value=Search></form><p>")
    return page(title, form + (results(request, request.keys["value"]) if request.method == "POST" else ""))


@behind_the_warning("/RFQ/")
def rfq_search(request):
    return search(request, "RFQ Search", "ctl00_cph1_butDbGo", solicitation)


@behind_the_warning("/Awards/")
def award_search(request):
    return search(request, "Award Search", "ctl00_cph1_butSubmit", awards)


@packages.page("/Bidset/package.asp")
def technical_data(request):
    return page("Technical Data Package", solicitation(request, request.keys["sol_num"]))


@services.page("/biz_ops/840-v5soln.aspx|/asfi/solicitation_view.cfm")
def service_solicitation(request):
    return page("Solicitation", solicitation(request, next(iter(request.keys.values()), "")))


# ABI: the number's box is the eighth stop of the Tab key, and the button the seventh after it.


@abi.page("/abi/index.jsp")
def abi_search(_):
    def links(count):
        return " ".join(f"<a href=#>Topic {number + 1}</a>" for number in range(count))

    return page("Drawing Search", f"<form action=found.jsp>{links(7)}<p>Solicitation <input name=sol_no><p>{links(6)}"
                                  "<p><input type=submit value=Search></form>")


@abi.page("/abi/(?:found|dwg_sel).jsp")
def abi_drawings(request):
    return page("Drawings", solicitation(request, request.keys["sol_no"]))


# TDMD


@tdmd.page("/tdmd/validateMe.asp")
def tdmd_login(request):
    if (request.keys.get("UserID"), request.keys.get("PasswordT")) != TDMD_ACCOUNT:
        return page("Login Refused")
    return page("Welcome", **{"Set-Cookie": "tdmd=" + COMPANY_ID})


@tdmd.page("/tdmd/tdmd_call_sol.asp")
def tdmd_call(request):
    if not has_cookie(request, "tdmd=" + COMPANY_ID):
        return page("Please Log In")
    return redirect(f"/tdmd/menu.asp?c=1&p_coid={COMPANY_ID}&NEXT=1")


@tdmd.page("/tdmd/(?:menu|new_receive).asp")
def tdmd_documents(request):
    return page("Technical Data", facts([("NSN", request.keys.get("c_nsn", ""))]))


# The document folders want the login with every request, and after the first the session's cookie too.


@pdmi.page(r"/cfolders(?:\(.*\))?/(fol_de|fol_se_mass_zip_download).htm")
def folder(request, name):
    if request.headers.get("Authorization") != "Basic " + base64.b64encode(":".join(PDMI_ACCOUNT).encode()).decode():
        return page("Login Required", status=401, **{"WWW-Authenticate": 'Basic realm="Folders"'})
    if "sap-client" in request.keys:
        return page("Document Folders", **{"Set-Cookie": PDMI_SESSION + "; Path=/"})
    if not has_cookie(request, PDMI_SESSION):
        return page("No Session", status=403)
    if name == "fol_de":
        link = (f"{request.sandbox.settings['pdmi_home_url']}cfolders(bD1lbiZjPTEwMCZkPW1pbg==)/fol_se_mass_zip_download.htm"
                "?p_col_id=C1&amp;p_area_id=A2&amp;p_topic_id=T3&p_matnr=012345678")
        return page("Document Folder",
                    solicitation(request, request.keys["p_sol_no"]) + f'<p><a href="{link}">All documents</a>')
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as documents:
        documents.writestr("drawing.txt", f"Material {request.keys['p_matnr']}\n")
    return Reply(archive.getvalue(), headers={"Content-Disposition": "attachment; filename=documents.zip"})
