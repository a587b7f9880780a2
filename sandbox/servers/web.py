"""The maker's query service, download area and release site."""

import importlib
import pkgutil

from .. import maker


def start(sandbox):
    for module in pkgutil.iter_modules(maker.__path__):
        importlib.import_module(f"{maker.__name__}.{module.name}")
    address = maker.site.start(sandbox)
    sandbox.settings.update(tarnwick_home_url=address, tarnwick_web_query_url=address)
