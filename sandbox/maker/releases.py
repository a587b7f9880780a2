"""The release check and the release site. Every version 3 is offered one release, which brings its notes."""

from . import site

VERSION = "3.00.091613"
FOLDER = "V3-091613"


@site.page(r"/Queries/getver_10\.asp")
def current_version(request):
    if not request.keys.get("ver", "").startswith("3."):
        return b"Tarnwick,unknown\r\n"
    return f"Tarnwick,edition=Tarnwick3,version={VERSION},folder={FOLDER}\r\n".encode()


@site.page(rf"/Releases/{FOLDER}/tarnwick\.twz")
def release_package(request):
    from ..samples.packages import package

    return package({"Release.htm": f"<h1>Tarnwick {VERSION}</h1><p>The sandbox's release changes nothing.</p>".encode()})
