"""The maker's web host and query service. Every module in this folder is loaded, and adds its own pages."""

from .. import view_out
from ..site import Site

site = Site("web")


def query(script):
    """Decorates the function that answers Queries/SCRIPT.asp. Only the customer's requests reach it."""

    def register(function):
        @site.page(rf"/Queries/{script}\.asp")
        def checked(request):
            if not is_customer(request):
                return view_out.failure("Invalid login or password.")
            return function(request)

        return function

    return register


def is_customer(request):
    return (request.keys.get("lgn"), request.keys.get("lgp")) == request.sandbox.customer
