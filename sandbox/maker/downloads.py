"""The account's download area, and the list of what lies in it.

The options `size=N` and `date=YYYY-MM-DD` give the size of the sample notices and the day of the last one.
"""

import functools
from collections.abc import Callable
from datetime import date, datetime, time
from typing import NamedTuple

from .. import view_out
from . import query, site

COLUMNS = {
    "dnrnam_j18": "C(20)",
    "dnltyp_j18": "C(20)",
    "dnldes_j18": "C(60)",
    "dnfnam_j18": "C(40)",
    "bytsiz_j18": "I",
    "adddte_j18": "T",
    "actdir_j16": "C(20)",
}


class Download(NamedTuple):
    reference: str
    description: str
    created: datetime
    content: bytes

    @property
    def file_name(self):
        return f"{self.reference}.twz"


_offers: dict[str, Callable] = {}


def offers(file_type):
    """Decorates the function that gives a sandbox's Downloads of that type. It is called once."""

    def register(function):
        _offers[file_type] = functools.cache(function)
        return function

    return register


@functools.cache
def catalog(sandbox):
    """The sample notices of this sandbox, for every page that speaks of them."""
    from ..samples.catalog import DEFAULT_DATE, DEFAULT_SIZE, Catalog

    size = int(sandbox.options.get("size", DEFAULT_SIZE))
    return Catalog(size, date.fromisoformat(sandbox.options.get("date", str(DEFAULT_DATE))))


@offers("solicitation-file")
def solicitation_files(sandbox):
    from ..samples.packages import notice_package

    return [
        Download(
            notice.reference,
            f"{len(notice.items)} solicitation items of {notice.date:%m/%d/%Y}",
            datetime.combine(notice.date, time(5, 30)),
            notice_package(notice),
        )
        for notice in catalog(sandbox).notices
    ]


@query("get_view_download")
def download_list(request):
    file_type, folder = request.keys.get("dnt"), request.sandbox.customer.login
    files = _offers[file_type](request.sandbox) if file_type in _offers else []
    rows = [(f.reference, file_type, f.description, f.file_name, len(f.content), f.created, folder) for f in files]
    return view_out.table(COLUMNS, rows)


@site.page(r"/Public/([^/]+)/InBox/([^/]+)")
def inbox_file(request, folder, name):
    if folder != request.sandbox.customer.login:
        return None
    files = (file for offered in _offers.values() for file in offered(request.sandbox))
    return next((file.content for file in files if file.file_name == name), None)
