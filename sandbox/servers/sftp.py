"""The maker's SFTP upload server."""

import io
import logging
import os
import shlex
import socket

import paramiko

from ..sandbox import HOST, Account, Fault, in_background, stall


class Login(paramiko.ServerInterface):
    def __init__(self, sandbox, account):
        self.sandbox, self.account = sandbox, account

    def check_auth_password(self, login, password):
        request = f"login {login}"
        self.sandbox.note_request("sftp", request)
        if self.sandbox.fault("sftp", request, named=True) is Fault.REFUSE:
            return paramiko.AUTH_FAILED
        return paramiko.AUTH_SUCCESSFUL if (login, password) == self.account else paramiko.AUTH_FAILED

    def check_channel_request(self, kind, channel):
        return paramiko.OPEN_SUCCEEDED

    def check_channel_exec_request(self, channel, command):
        """Runs nothing: it only takes note of the words that a shell would see."""
        self.sandbox.note_request("sftp", "exec " + "|".join(shlex.split(command.decode())))
        channel.send_exit_status(0)
        return True


class Upload(paramiko.SFTPHandle):
    def __init__(self, file, fault, transport):
        super().__init__()
        self.writefile, self.fault, self.transport = file, fault, transport

    def write(self, offset, data):
        if self.fault is Fault.STALL:
            stall()
        if self.fault is Fault.CUT:
            self.transport.close()
            return paramiko.SFTP_CONNECTION_LOST
        return super().write(offset, data)


class Files(paramiko.SFTPServerInterface):
    def __init__(self, login, transport):
        self.sandbox, self.transport = login.sandbox, transport

    def local(self, path):
        return self.sandbox.subfolder("received", "sftp") / os.path.basename(path)

    def open(self, path, flags, attributes):
        request = f"open {path}"
        self.sandbox.note_request("sftp", request)
        fault = self.sandbox.fault("sftp", request)
        if fault is Fault.REFUSE or not flags & os.O_WRONLY:
            return paramiko.SFTP_PERMISSION_DENIED
        return Upload(self.local(path).open("wb"), fault, self.transport)

    def rename(self, old, new):
        self.sandbox.note_request("sftp", f"rename {old} {new}")
        self.local(old).rename(self.local(new))
        return paramiko.SFTP_OK

    def remove(self, path):
        self.local(path).unlink(missing_ok=True)
        return paramiko.SFTP_OK


def serve(listener, keys, login):
    while True:
        connection, _ = listener.accept()
        connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, True)
        in_background(converse, paramiko.Transport(connection), keys, login)


def converse(transport, keys, login):
    for key in keys:
        transport.add_server_key(key)
    transport.set_subsystem_handler("sftp", paramiko.SFTPServer, Files, transport)
    try:
        transport.start_server(server=login)
    except (paramiko.SSHException, EOFError, OSError):
        pass  # The client left before the keys were exchanged.


def ed25519_key():
    """paramiko makes none itself."""
    from cryptography.hazmat.primitives.asymmetric.ed25519 import Ed25519PrivateKey
    from cryptography.hazmat.primitives.serialization import Encoding, NoEncryption, PrivateFormat

    private = Ed25519PrivateKey.generate().private_bytes(Encoding.PEM, PrivateFormat.OpenSSH, NoEncryption())
    return paramiko.Ed25519Key(file_obj=io.StringIO(private.decode()))


def start(sandbox):
    """The server has an RSA and an Ed25519 host key; host_keys/ holds their public halves, as OpenSSH writes
    them, for `ssh-keygen -l`."""
    account = Account.invent("upload")
    key = paramiko.RSAKey.generate(2048)
    keys = [key, ed25519_key()]
    for each in keys:
        name = each.get_name().removeprefix("ssh-")
        (sandbox.subfolder("host_keys") / f"{name}.pub").write_text(f"{each.get_name()} {each.get_base64()}\n")
    logging.getLogger("paramiko").setLevel(logging.CRITICAL)
    listener = socket.create_server((HOST, 0))
    in_background(serve, listener, keys, Login(sandbox, account))

    sandbox.settings.setdefault("tarnwick_ftp_url", "SFTP")
    sandbox.settings.update(
        tarnwick_sftp_host=f"{HOST}:{listener.getsockname()[1]}",
        tarnwick_sftp_host_key=f"ssh-rsa 2048 {key.get_fingerprint().hex(':')}",
        tarnwick_sftp_login=account.login,
        tarnwick_sftp_password=account.password,
    )
