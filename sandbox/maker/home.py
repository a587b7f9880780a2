"""The maker's home page."""

from ..site import redirect
from . import site


@site.page("/")
def entrance(request):
    return redirect("/home.htm")


@site.page(r"/home\.htm")
def home(request):
    return "<title>Tarnwick Corp</title><h1>Tarnwick Corp</h1><p>This is the sandbox on your own machine.</p>"
