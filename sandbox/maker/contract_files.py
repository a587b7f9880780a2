"""The two contract files of the download area, with three contracts each."""

from datetime import datetime, time

from .downloads import Download, catalog, offers


@offers("contract-file")
def contract_files(sandbox):
    from ..samples.awards import contract_package
    from ..samples.catalog import ACCOUNT_NUMBER

    files = []
    for index, notice in enumerate(catalog(sandbox).notices[-2:]):
        sequence, contracts = 201 + index, range(3 * index + 1, 3 * index + 4)
        content = contract_package(sequence, contracts, notice.date)
        created = datetime.combine(notice.date, time(6, 0))
        files.append(Download(f"{sequence}-{ACCOUNT_NUMBER}", f"{len(contracts)} contract awards", created, content))
    return files
