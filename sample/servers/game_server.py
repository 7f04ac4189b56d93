#!/usr/bin/python3
"""A small game server on loopback: a chat room, and a few services for trying out a client.

It prints its port, P, on a line of its own, and then serves TCP and UDP on P and WebSocket on P + 1.
The messages are in game.thrift:

    JOIN     names this client; it gets the recent chat, and everyone hears that it has come
    CHAT     goes to everyone who has joined, the sender included
    PROFILE  comes back one level higher
    BLOB     comes back, compressed if it asks for that
    DIGEST   is answered with the MD5 of the data of all this client's blobs
    REPLAY   has its body written back as it is, outside any frame
    LEAVE    closes the connection

A frame with any other id is echoed. Needs Debian's python3-thrift, python3-websockets and thrift-compiler.
"""

import argparse
import asyncio
import collections
import contextlib
import hashlib
import importlib
import pathlib
import random
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import zlib

import websockets
from thrift import TSerialization

HOST = "127.0.0.1"
# Message id, compression flag, last received id, body length.
HEADER = struct.Struct(">ixBxBxxi")
MAX_FRAME = 1 << 20


def compile_messages():
    with tempfile.TemporaryDirectory() as folder:
        definitions = pathlib.Path(__file__).with_name("game.thrift")
        subprocess.run(["thrift", "--gen", "py", "-out", folder, definitions], check=True)
        sys.path.insert(0, folder)
        try:
            return importlib.import_module("game.ttypes")
        finally:
            sys.path.remove(folder)


game = compile_messages()
Id = game.MessageId


def frame(message_id, body, compress=False):
    if compress:
        deflater = zlib.compressobj(wbits=-zlib.MAX_WBITS)
        body = deflater.compress(body) + deflater.flush()
    return HEADER.pack(message_id, compress, 0, len(body)) + body


class Room:
    def __init__(self):
        self.members = []
        self.history = collections.deque(maxlen=20)

    def say(self, name, text):
        line = game.Chat(name=name, text=text)
        self.history.append(line)
        for member in self.members:
            member.send(Id.CHAT, line)


class Client:
    """One peer, whatever the transport. `write` takes the bytes to send, or None to hang up."""

    def __init__(self, room, write):
        self.room = room
        self.write = write
        self.name = None
        self.pending = bytearray()
        self.digest = hashlib.md5()

    def send(self, message_id, message, compress=False):
        self.write(frame(message_id, TSerialization.serialize(message), compress))

    def feed(self, data):
        self.pending += data
        while len(self.pending) >= HEADER.size:
            message_id, _, _, length = HEADER.unpack_from(self.pending)
            end = HEADER.size + length
            if not HEADER.size <= end <= MAX_FRAME:
                raise ValueError(f"a frame of {end} bytes")
            if len(self.pending) < end:
                return
            body = bytes(self.pending[HEADER.size:end])
            del self.pending[:end]
            self.handle(message_id, body)

    def handle(self, message_id, body):
        if message_id == Id.JOIN:
            self.join(TSerialization.deserialize(game.Join(), body).name or "Guest")
        elif message_id == Id.CHAT:
            if self.name:
                self.room.say(self.name, TSerialization.deserialize(game.Chat(), body).text or "")
        elif message_id == Id.PROFILE:
            profile = TSerialization.deserialize(game.Profile(), body)
            profile.level = (profile.level or 0) + 1
            self.send(Id.PROFILE, profile)
        elif message_id == Id.BLOB:
            blob = TSerialization.deserialize(game.Blob(), body)
            self.digest.update(blob.data or b"")
            self.send(Id.BLOB, blob, bool(blob.compressReply))
        elif message_id == Id.DIGEST:
            self.send(Id.DIGEST, game.Digest(md5=self.digest.hexdigest()))
        elif message_id == Id.REPLAY:
            self.write(body)
        elif message_id == Id.LEAVE:
            self.write(None)
        else:
            self.write(frame(message_id, body))

    def join(self, name):
        self.leave()
        self.name = name
        for line in self.room.history:
            self.send(Id.CHAT, line)
        self.room.members.append(self)
        self.room.say("", f"{name} has joined")

    def leave(self):
        if self in self.room.members:
            self.room.members.remove(self)
            self.room.say("", f"{self.name} has left")


class Server(asyncio.DatagramProtocol):
    def __init__(self, options):
        self.options = options
        self.random = random.Random(options.fragment)
        self.room = Room()
        self.datagram_clients = {}
        self.datagrams = None

    def pieces(self, data):
        start = 0
        while start < len(data):
            size = len(data) if self.options.fragment is None else int(2 ** self.random.uniform(0, 16))
            yield data[start:start + size]
            start += size

    async def converse(self, incoming, send):
        """Serves one connection until either side has had enough."""
        outbox = asyncio.Queue()
        client = Client(self.room, outbox.put_nowait)

        async def read():
            async for data in incoming:
                client.feed(data)
                await asyncio.sleep(self.options.read_delay)

        async def write():
            while (data := await outbox.get()) is not None:
                for piece in self.pieces(data):
                    await send(piece)

        tasks = [asyncio.create_task(read()), asyncio.create_task(write())]
        await asyncio.wait(tasks, return_when=asyncio.FIRST_COMPLETED)
        client.leave()
        for task in tasks:
            task.cancel()
        for outcome in await asyncio.gather(*tasks, return_exceptions=True):
            if isinstance(outcome, Exception):
                print(f"dropped a client: {outcome!r}", file=sys.stderr)

    async def serve_tcp(self, reader, writer):
        async def incoming():
            while data := await reader.read(65536):
                yield data

        async def send(piece):
            writer.write(piece)
            await writer.drain()

        await self.converse(incoming(), send)
        writer.close()

    async def serve_websocket(self, connection):
        await self.converse(connection, connection.send)

    def connection_made(self, transport):
        self.datagrams = transport

    def datagram_received(self, data, address):
        if address not in self.datagram_clients:
            self.datagram_clients[address] = Client(self.room, lambda reply: self.send_datagram(reply, address))
        self.datagram_clients[address].feed(data)

    def send_datagram(self, data, address):
        if data is None:
            self.datagram_clients.pop(address).leave()
        else:
            self.datagrams.sendto(data, address)


def bind(port):
    """The TCP, WebSocket and UDP sockets. For port 0 it tries until the system picks one whose neighbours are free."""
    while True:
        try:
            with contextlib.ExitStack() as opened:
                tcp = opened.enter_context(socket.create_server((HOST, port)))
                picked = tcp.getsockname()[1]
                web = opened.enter_context(socket.create_server((HOST, picked + 1)))
                udp = opened.enter_context(socket.socket(type=socket.SOCK_DGRAM))
                udp.bind((HOST, picked))
                opened.pop_all()
                return tcp, web, udp
        except OSError:
            if port:
                raise


async def serve(options):
    tcp, web, udp = bind(options.port)
    server = Server(options)
    loop = asyncio.get_running_loop()
    await asyncio.start_server(server.serve_tcp, sock=tcp)
    await websockets.serve(server.serve_websocket, sock=web, max_size=MAX_FRAME, max_queue=1)
    await loop.create_datagram_endpoint(lambda: server, sock=udp)
    print(tcp.getsockname()[1], flush=True)
    await loop.create_future()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=0, help="by default the system picks one")
    parser.add_argument("--fragment", type=int, metavar="SEED", help="cut what is sent into pieces of random size")
    parser.add_argument("--read-delay", type=float, default=0, metavar="SECONDS", help="pause after each read")
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    asyncio.run(serve(parser.parse_args()))


if __name__ == "__main__":
    main()
