#!/usr/bin/python3
"""Publishes the sample, serves it on loopback, and runs the client against that. scripts/run calls this.

There are four servers: the version service, the content network, the game server and a picture server, which stops
when it is asked to. Options that are not listed here go to "torvik run", whose exit code is this program's. A server
that does not start ends it with code 1.
"""

import argparse
import contextlib
import ctypes
import functools
import http.server
import json
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import zlib

import postcards

HOST = "127.0.0.1"
SAMPLE = pathlib.Path(__file__).resolve().parent.parent
# Six seconds at the launch's frame rate.
FRAMES_WITHOUT_DISPLAY = 180
PR_SET_PDEATHSIG = 1
# The interpreter that scripts/setup installs the game server's packages for, whichever python3 runs this.
SERVER_PYTHON = "/usr/bin/python3"


class ServerDidNotStart(Exception):
    pass


class ContentHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


class VersionHandler(ContentHandler):
    """Gives every client the same record, whichever version it has installed."""

    def do_GET(self):
        body = json.dumps(self.server.record).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class PictureHandler(ContentHandler):
    """Draws the postcards at /postcards/NAME.png, until a request for /stop closes it for good."""

    def do_GET(self):
        if self.path == "/stop":
            self.send_response(204)
            self.end_headers()
            threading.Thread(target=stop, args=[self.server], daemon=True).start()
            return
        name = self.path.removeprefix("/postcards/").removesuffix(".png")
        body = postcards.draw(name) if self.path.startswith("/postcards/") else None
        if body is None:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Type", "image/png")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def stop(server):
    """Closes the socket too, so that later connections are refused rather than left waiting."""
    server.shutdown()
    server.server_close()


def address_of(server):
    return f"http://{HOST}:{server.server_port}"


def update_json(path, **changes):
    path.write_text(json.dumps(json.loads(path.read_text()) | changes))


def resource_number(source):
    """A client fetches each version's manifest only once, so other content must have another number."""
    checksum = 0
    for path in sorted(path for path in source.rglob("*") if path.is_file()):
        checksum = zlib.crc32(bytes(path.relative_to(source)) + path.read_bytes(), checksum)
    return 1 + checksum % 999_999


def publish(build, work):
    """Packs the sample into work/app and work/network. Gives the three numbers of the published version."""
    source = work / "source"
    shutil.copytree(SAMPLE, source, ignore=shutil.ignore_patterns("__pycache__"))
    shutil.copytree(build / "sample/generated", source, dirs_exist_ok=True)
    app, channel, _ = json.loads((source / "app.json").read_text())["version"].split(".")
    version = app, channel, str(resource_number(source))
    update_json(source / "app.json", version=".".join(version))
    subprocess.run([build / "bin/torvik", "pack", source, work], check=True, stdout=subprocess.DEVNULL)
    # The package stays the version that it was, like one that a player installed long ago.
    shutil.copy(SAMPLE / "app.json", work / "app")
    return version


def version_record(version, game_port, pictures):
    app, channel, resource = version
    return {
        "success": True,
        "app": app,
        "cha": channel,
        "res": resource,
        "update_type": 2,
        "app_link": "",
        "cdn_url": ["/network"],
        "loginserver": json.dumps([{"host": HOST, "port": game_port, "pictures": pictures}]),
    }


@contextlib.contextmanager
def child(command, **options):
    """A process that ends with the block, or with this program however that ends."""
    prctl = ctypes.CDLL(None).prctl
    with subprocess.Popen(command, preexec_fn=lambda: prctl(PR_SET_PDEATHSIG, signal.SIGTERM), **options) as process:
        try:
            yield process
        finally:
            process.terminate()


def copy_lines(source, destination):
    for line in source:
        destination.write(line)
        destination.flush()


def start_game_server(running):
    """Gives the game server's port, once it is listening."""
    command = [SERVER_PYTHON, SAMPLE / "servers/game_server.py"]
    try:
        game = running.enter_context(child(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True))
    except OSError as failure:
        raise ServerDidNotStart(f"the game server did not start: {failure}") from None
    port = game.stdout.readline().strip()
    if not port.isdigit():
        game.kill()
        reason = (port + "\n" + game.stderr.read()).strip() or f"it ended with code {game.wait()}"
        raise ServerDidNotStart(f"the game server ({SERVER_PYTHON}) did not start:\n{reason}")
    threading.Thread(target=copy_lines, args=[game.stderr, sys.stderr], daemon=True).start()
    return int(port)


def play(build, work, arguments, with_sdk):
    version = publish(build, work)
    with contextlib.ExitStack() as running:
        serve_content = functools.partial(ContentHandler, directory=work)
        content = running.enter_context(http.server.ThreadingHTTPServer((HOST, 0), serve_content))
        versions = running.enter_context(http.server.ThreadingHTTPServer((HOST, 0), VersionHandler))
        pictures = running.enter_context(http.server.ThreadingHTTPServer((HOST, 0), PictureHandler))
        versions.record = version_record(version, start_game_server(running), address_of(pictures) + "/")

        config = work / "app/Resources/Config"
        (config / "update_platform_cn.txt").write_text(address_of(versions) + "/version/{1}/{0}/{2}")
        update_json(config / "app_environment.json", media_content_host=address_of(content), create_platform=with_sdk)
        environment = os.environ | {"SAMPLE_SDK_CDN": address_of(content)}
        client = running.enter_context(child([build / "bin/torvik", "run", work / "app", *arguments], env=environment))

        for server in content, versions, pictures:
            threading.Thread(target=server.serve_forever, args=[0.05], daemon=True).start()
            running.callback(server.shutdown)
        # An interrupt from the terminal reaches the client by itself.
        signal.signal(signal.SIGINT, signal.SIG_IGN)
        signal.signal(signal.SIGTERM, lambda *_: client.terminate())
        code = client.wait()
    return code if code >= 0 else 128 - code


def torvik_run_help(build):
    """What "torvik run" itself takes, as the binary says, so that the list is never stale."""
    try:
        answer = subprocess.run([build / "bin/torvik", "run", "--help"], capture_output=True, text=True)
    except OSError:
        return "(build the client to list the options of torvik run)"
    lines = answer.stdout.splitlines()
    start = next((index for index, line in enumerate(lines) if line.strip().startswith("Options")), len(lines))
    return "\n".join(line for line in lines[start + 1 :] if "--help" not in line)


def main():
    parser = argparse.ArgumentParser(prog="scripts/run", description=__doc__, allow_abbrev=False, add_help=False,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-h", "--help", action="store_true", help="show this and the options of torvik run")
    parser.add_argument("--build", type=pathlib.Path, default=SAMPLE.parent / "build/release", metavar="DIR",
                        help="the build whose client and sample content to use (build/release; scripts/run gives its own)")
    parser.add_argument("--sdk", nargs="?", const="", metavar="CLASSPATH", help="with Java SDKs: the stand-ins by default")
    options, arguments = parser.parse_known_args()
    if options.help:
        parser.epilog = "options of torvik run, passed on as they are:\n" + torvik_run_help(options.build)
        parser.print_help()
        return 0
    if options.sdk is not None:
        arguments += ["--sdk", options.sdk or options.build / "sample/sample-sdk.jar"]

    given = {str(argument).partition("=")[0] for argument in arguments}
    screenshot = None
    if "--headless" not in given and not (os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY")):
        arguments.append("--headless")
        if not given & {"--frames", "--input"}:
            arguments += ["--frames", str(FRAMES_WITHOUT_DISPLAY)]
        if "--screenshot" not in given:
            screenshot = options.build.resolve() / "sample/screenshot.png"
            screenshot.unlink(missing_ok=True)
            arguments += ["--screenshot", screenshot]

    with tempfile.TemporaryDirectory(prefix="torvik-sample-") as work:
        code = play(options.build, pathlib.Path(work), arguments, options.sdk is not None)
    if screenshot and screenshot.exists():
        print(screenshot)
    return code


if __name__ == "__main__":
    try:
        sys.exit(main())
    except ServerDidNotStart as failure:
        print(f"scripts/run: {failure}", file=sys.stderr)
        sys.exit(1)
    except subprocess.CalledProcessError as failure:
        sys.exit(failure.returncode)
