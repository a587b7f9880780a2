"""The maker's FTP upload host."""

import logging

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

from ..sandbox import HOST, Account, Fault, in_background


class Transfer(DTPHandler):
    def handle_read(self):
        super().handle_read()
        if self.tot_bytes_received and self.cmd_channel.fault("STOR") is Fault.CUT:
            self._resp = ("426 Connection closed; transfer aborted.", logging.debug)
            self.close()

    handle_read_event = handle_read

    def close(self):
        if self.receive and self.cmd_channel.fault("STOR") is Fault.MUTE:
            self._resp = ()
        super().close()


class Session(FTPHandler):
    sandbox = None
    dtp_handler = Transfer
    auth_failed_timeout = 0

    def fault(self, request):
        return self.sandbox.fault("ftp", request)

    def pre_process_command(self, line, command, argument):
        self.sandbox.note_request("ftp", command if command == "PASS" else line)
        fault = self.fault(line)
        if fault is Fault.REFUSE:
            self.respond("550 Refused.")
        elif command != "STOR" and self.sandbox.fault("ftp", line, named=True) is Fault.CUT:
            # The server ends the session, as one does that is shutting down.
            self.respond("421 Service not available, closing control connection.")
            self.close_when_done()
        elif fault is not Fault.STALL:
            super().pre_process_command(line, command, argument)


def start(sandbox):
    account = Account.invent("upload")
    logging.getLogger("pyftpdlib").addHandler(logging.NullHandler())
    Session.sandbox = sandbox
    Session.authorizer = DummyAuthorizer()
    Session.authorizer.add_user(*account, str(sandbox.subfolder("received", "ftp")), perm="elwdf")
    server = FTPServer((HOST, 0), Session)
    in_background(server.serve_forever)

    host = f"{HOST}:{server.address[1]}"
    sandbox.settings.update(
        tarnwick_ftp_url=host,
        tarnwick_default_ftp_host=host,
        tarnwick_ftp_login=account.login,
        tarnwick_ftp_password=account.password,
    )
