"""The two roads through the program, each from a new program folder to what the maker's server receives.

    roads.py solicitation|award|reading PROGRAM PROGRAM-FOLDER FOLDER-OF-UPLOADS"""

import sys
import tempfile
import zipfile
from pathlib import Path

import pyatspi
from dbfread import DBF

from desktop import Program


def expect(actual, wanted):
    assert actual == wanted, f"{actual} is not {wanted}"


def rows_of(table, *columns):
    return [tuple(row[column] for column in columns) for row in DBF(table, lowernames=True)]


def quote_lines_in(archive):
    with tempfile.TemporaryDirectory() as unpacked:
        zipfile.ZipFile(archive).extractall(unpacked)
        (table,) = Path(unpacked).rglob("qtb_tab.dbf")
        return rows_of(table, "scage_qtb", "up1_qtb", "aro1_qtb")


def set_up_company(program):
    program.choose_menu("Tarnwick", "Company SetUp")
    program.fill({"CAGE": "1abc2", "Company Name": "Miami Valley Supply", "Address": "12 Mill Road",
                  "Address line 2": "Dayton, OH 45402", "eMail Address": "bids@example.com"})
    program.click("FTP")
    program.click("Save")
    program.expect_status("detected")
    program.press("Escape")


def go_on(program, *headings):
    for heading in headings:
        program.click("Next")
        program.expect_heading(heading)
        program.expect_reading(heading)


def quote_current_item(program):
    program.click("Quote")
    program.expect_reading("Price and Delivery")
    program.fill({"unit price 1": "12.125", "delivery 1": "30"})
    program.look("wizard")
    program.click("Next")
    program.fill({"CAGE Code": "1abc2", "Company Name": "Miami Valley Supply", "Address line 1": "12 Mill Road",
                  "City and State": "Dayton, OH"})
    program.click("Next")
    program.expect_reading("IQS Organization Information")
    program.fill({"Taxpayer Id No (TIN)": "12-3456789"})
    go_on(program, "Production Facilities", "Additional Quote Details")
    program.fill({"Validity (in days)": "90"})
    go_on(program, "Unstructured Quote Information", "Miscellaneous Details", "QPL, NAFTA, PACE and IQS",
          "Save Quotation in the Database")
    program.click("Add Quote")
    program.expect_status("New quote has been added.")


def back_up_and_exit(program):
    program.choose_menu("Tarnwick", "Maintenance")
    program.fill({"BackUp generations (3 recommended)": "3"})
    program.click("Save")
    program.click("BackUp & Exit")
    program.expect_end()


def solicitation(start, folder, uploads):
    with start() as program:
        set_up_company(program)
        program.click("Download Notices")
        program.expect_status("imported")
        program.look("notices")
        program.click("View Notice")
        program.click_cell("Items", 0)
        program.look("viewer")
        quote_current_item(program)
        program.click("Export Quote File")
        program.expect_status("a1-1ABC2.twz FTPed")
        program.press("Escape")
        back_up_and_exit(program)

    (backup,) = (folder / "bku_twx").iterdir()
    quote = ("1ABC2", 12.125, 30)
    assert quote in quote_lines_in(backup)
    (package,) = uploads.iterdir()
    expect(quote_lines_in(package), [quote])

    with start() as program:
        program.choose_menu("Quotes", "Quotation History")
        program.expect_status("1 quotes found.")
        program.exit()


def award(start, _, uploads):
    with start() as program:
        set_up_company(program)
        program.choose_menu("Contracts", "Contracts Manager")
        program.click("Download Contracts")
        program.expect_status("2 new contract files download and imported.")
        program.click("Contract")
        program.fill({"ACO Name": "Dana Whitlock", "Contract Mgr": "Lee Marsden", "Phone No": "(937) 555-0142"})
        program.click("Save")
        program.click("CLIN Detail")
        program.fill({"Unit Price": "20.25"})
        program.click("Save")
        program.fill({"Quantity": "5"})
        program.click("Add to EDI batch")
        program.fill({"Invoice Number": "26-0417", "Shipment Number": "net0001"})
        program.click("Save")
        program.look("contracts")
        program.click("Export & Print")
        program.click("Process Batch")
        program.expect_status("EDI batch process completed successfully.")
        program.press("Escape")
        program.exit()

    (table,) = uploads.iterdir()
    expect(rows_of(table, "inv_no_k04", "invqty_k05", "invext_k05"), [("26-0417", 5, 101.25)])


def walk_pages(program, title, passing=()):
    """Reads each page that can be chosen, as a screen reader would."""
    program.expect_reading(title)
    for tab in [each.name for each in program.tabs()][1:]:
        if tab not in passing and program.is_enabled(tab, pyatspi.ROLE_PAGE_TAB):
            program._point_at(program.find(tab, pyatspi.ROLE_PAGE_TAB))
            program.expect_reading(f"{title}, {tab}")


MENU = [("Tarnwick", "Maintenance"), ("Tarnwick", "Diagnostics"), ("Solicitations", "Solicitation Query"),
        ("Solicitations", "Tarnwick Library"), ("Quotes", "Quote Files"), ("Quotes", "Quotation History"),
        ("Contracts", "Terms of Payment"), ("Contracts", "Contracts Setup")]


def reading(start, _, __):
    """Every screen that the menu opens, each of its pages and the pages of the quote wizard."""
    with start() as program:
        program.choose_menu("Tarnwick", "Company SetUp")
        walk_pages(program, "Company SetUp")
        # A changed page locks the others, and says so when Escape cannot close its screen.
        program.click("Demographics")
        program.fill({"Fax": "937 555 0100"})
        assert not program.is_enabled("RFQ form", pyatspi.ROLE_PAGE_TAB), "a locked tab reports itself enabled"
        program.press("Escape")
        program.expect_status("Please save or undo the changes first.")
        program.click("Undo")
        assert program.is_enabled("RFQ form", pyatspi.ROLE_PAGE_TAB)
        program.press("Escape")
        set_up_company(program)

        program.click("Download Notices")
        program.expect_status("imported")
        main = program.front_screen().name
        walk_pages(program, main)
        program.click("View Notice")
        program.click_cell("Items", 0)
        # The bid board's page waits on the agency's site, and the Quote page starts the wizard.
        walk_pages(program, "the viewer", passing=("Internet", "Quote"))
        quote_current_item(program)
        program.press("Escape")

        program.choose_menu("Contracts", "Contracts Manager")
        program.click("Download Contracts")
        program.expect_status("new contract files download and imported.")
        walk_pages(program, "Contracts Manager")
        program.click("Summary")
        program.press("Escape")

        program.choose_menu("Quotes", "Older Quote Wizard")
        program._wait_for("the older wizard", lambda: program.front_screen().name != main)
        program.expect_reading("the older wizard")
        program.click("Cancel")

        for menu, entry in MENU:
            program.choose_menu(menu, entry)
            program._wait_for(entry, lambda: program.front_screen().name != main)
            walk_pages(program, program.front_screen().name)
            program.press("Escape")
            program.expect_front(main)
        program.exit()


if __name__ == "__main__":
    road, executable, folder, uploads = sys.argv[1:]
    {"solicitation": solicitation, "award": award, "reading": reading}[road](
        lambda: Program(executable, folder), Path(folder), Path(uploads))
