"""The user's mail server, and behind it the maker's quote mailbox."""

import asyncio
import base64
import email.policy
import json
import logging
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, syntax

from ..sandbox import HOST, Account, Fault, in_background


class Mailbox:
    def __init__(self, sandbox, account):
        self.sandbox, self.account = sandbox, account

    def check_login(self, server, session, envelope, mechanism, given):
        login = given.login.decode()
        secure = session.ssl is not None or server.transport.get_extra_info("ssl_object") is not None
        request = f"AUTH {login}" + (" over TLS" if secure else "")
        self.sandbox.note_request("smtp", request)
        refused = self.sandbox.fault("smtp", request, named=True) is Fault.REFUSE
        return AuthResult(success=(login, given.password.decode()) == self.account and not refused, handled=False)

    async def handle_DATA(self, server, session, envelope):
        request = "DATA " + " ".join(envelope.rcpt_tos)
        self.sandbox.note_request("smtp", request)
        match self.sandbox.fault("smtp", request):
            case Fault.REFUSE:
                return "554 Refused"
            case Fault.STALL | Fault.MUTE:
                await asyncio.Event().wait()
            case Fault.CUT:
                server.transport.abort()
            case None:
                self.keep(envelope)
        return "250 OK"

    def keep(self, envelope):
        """As it came, and taken apart for the tests."""
        folder = self.sandbox.subfolder("received", "smtp")
        file = folder / f"{len(list(folder.glob('*.eml'))) + 1:04}.eml"
        file.write_bytes(envelope.content)

        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        body = message.get_body()
        parts = {
            "sender": envelope.mail_from,
            "recipients": envelope.rcpt_tos,
            "subject": message.get("Subject", ""),
            "text": body.get_content() if body else "",
            "attachments": {
                part.get_filename(): base64.b64encode(part.get_payload(decode=True)).decode()
                for part in message.iter_attachments()
            },
        }
        file.with_suffix(".json").write_text(json.dumps(parts, indent=2))


class Session(SMTP):
    """With `refuse STARTTLS` among the faults it answers STARTTLS with 454, and with `stall STARTTLS` not at
    all; `refuse greeting` greets with 554 and hangs up. A fault without a piece leaves these steps alone."""

    async def push(self, status):
        # Under `refuse greeting` the first words turn the client away.
        if isinstance(status, str) and status.startswith("220 ") and not getattr(self, "greeted", False):
            self.greeted = True
            if self.event_handler.sandbox.fault("smtp", "greeting", named=True) is Fault.REFUSE:
                await super().push("554 5.3.2 No mail service here")
                self.transport.close()
                return
        await super().push(status)

    @syntax("STARTTLS", when="tls_context")
    async def smtp_STARTTLS(self, arg):
        match self.event_handler.sandbox.fault("smtp", "STARTTLS", named=True):
            case Fault.REFUSE:
                return await self.push("454 4.7.0 TLS not available due to temporary reason")
            case Fault.STALL:
                await asyncio.Event().wait()
        return await super().smtp_STARTTLS(arg)


def start(sandbox):
    """By STARTTLS, unless `--option smtp=plain` (no TLS at all) or `smtp=implicit` (TLS from the first byte)."""
    account = Account.invent("sales@supplier.invalid")
    mailbox = Mailbox(sandbox, account)
    form = sandbox.options.get("smtp", "starttls")
    context = None
    if form != "plain":
        from ..certificate import tls_context

        context = tls_context(sandbox)
    # A login before STARTTLS is for the client to refuse, and the library need not say otherwise.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    warnings.filterwarnings("ignore", module="aiosmtpd")

    def session():
        return Session(mailbox, hostname="sandbox.invalid", tls_context=context if form == "starttls" else None,
                       authenticator=mailbox.check_login, auth_required=True, auth_require_tls=False)

    loop = asyncio.new_event_loop()
    implicit = context if form == "implicit" else None
    server = loop.run_until_complete(loop.create_server(session, HOST, 0, ssl=implicit))
    in_background(loop.run_forever)

    address = f"{HOST}:{server.sockets[0].getsockname()[1]}"
    sandbox.settings.update(
        email_server=f"smtps://{address}" if implicit else address,
        email_server_login=account.login,
        email_server_password=account.password,
        email_client_sw="SMTP",
        zestor_eMail_account="quotes@tarnwick.invalid",
    )
