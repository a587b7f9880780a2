"""A web site on a port of its own, whose pages are functions from a Request to a Reply."""

import mimetypes
import re
from dataclasses import dataclass, field
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qsl, unquote

from .sandbox import HOST, Fault, Sandbox, in_background, stall

# The bid board's pages, when a test serves one of its own.
mimetypes.add_type("text/html", ".aspx")


@dataclass
class Request:
    sandbox: Sandbox
    method: str
    path: str
    keys: dict
    """Those of the query and of a posted form."""
    headers: dict


@dataclass
class Reply:
    body: bytes = b""
    status: int = 200
    content_type: str = "application/octet-stream"
    headers: dict = field(default_factory=dict)


def html(text, status=200, **headers):
    return Reply(text.encode(), status, "text/html; charset=utf-8", headers)


def redirect(address):
    return Reply(status=302, headers={"Location": address})


class Site:
    def __init__(self, name):
        self.name = name
        self._pages = []

    def page(self, pattern):
        """Decorates the function for the paths that match, in any case; the pattern's groups are its further
        arguments. It returns a Reply, a file's bytes, a page's text, or None when it has no such page."""

        def register(function):
            self._pages.append((re.compile(pattern, re.IGNORECASE), function))
            return function

        return register

    def start(self, sandbox):
        """Returns the site's address, which ends in a slash."""
        server = ThreadingHTTPServer((HOST, 0), _Handler)
        server.site, server.sandbox = self, sandbox
        scheme = "http"
        if "tls" in sandbox.options:
            from .certificate import tls_context

            server.socket, scheme = tls_context(sandbox).wrap_socket(server.socket, server_side=True), "https"
        in_background(server.serve_forever)
        return f"{scheme}://{HOST}:{server.server_port}/"

    def answer(self, request):
        for reply in self._offers(request):
            if isinstance(reply, str):
                return html(reply)
            if reply is not None:
                return Reply(reply) if isinstance(reply, bytes) else reply
        return html("<h1>Not found</h1>", 404)

    def _offers(self, request):
        root = request.sandbox.folder / "pages" / self.name
        file = (root / request.path.lstrip("/")).resolve()
        if file.is_relative_to(root) and file.is_file():
            yield Reply(file.read_bytes(), content_type=mimetypes.guess_type(file)[0] or Reply.content_type)
        for pattern, function in self._pages:
            if match := pattern.fullmatch(request.path):
                yield function(request, *match.groups())


class _Handler(BaseHTTPRequestHandler):
    def do_GET(self):
        site, sandbox = self.server.site, self.server.sandbox
        form = self.rfile.read(int(self.headers.get("Content-Length", 0))).decode("latin-1")
        line = f"{self.command} {self.path} {form}".rstrip()
        sandbox.note_request(site.name, line)

        fault = sandbox.fault(site.name, line)
        if fault is Fault.STALL:
            stall()
        if fault is Fault.REFUSE:
            return self._send(html("<h1>Service unavailable</h1>", 503))
        path, _, query = self.path.partition("?")
        keys = dict(parse_qsl(f"{query}&{form}", keep_blank_values=True, encoding="cp1252"))
        self._send(site.answer(Request(sandbox, self.command, unquote(path), keys, self.headers)), fault is Fault.CUT)

    do_POST = do_GET

    def _send(self, reply, cut=False):
        self.send_response(reply.status)
        headers = {"Content-Type": reply.content_type, "Content-Length": len(reply.body), **reply.headers}
        for name, value in headers.items():
            self.send_header(name, value)
        try:
            self.end_headers()
            self.wfile.write(reply.body[: len(reply.body) // 2] if cut else reply.body)
        except ConnectionError:
            pass  # The client has lost interest.

    def log_message(self, *_):
        pass
