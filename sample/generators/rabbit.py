#!/usr/bin/python3
"""Writes the sample's character, a skinned rabbit with four clips, as a binary glTF file:
rabbit.py OUTPUT [--shadow] [--fur RRGGBB] [--scarf RRGGBB]

The rabbit stands at the origin, faces +Z, and is made of ellipsoids with coloured vertices. With --shadow its mesh has
a second primitive, the same body again, for a planar shadow to be drawn with. --fur and --scarf recolour it, which is
how the sample's heroes tell themselves apart.
"""

import json
import pathlib
import struct
import sys
from math import cos, hypot, pi, radians, sin

FUR, BELLY, PINK = (0.96, 0.88, 0.78), (1.0, 0.98, 0.94), (1.0, 0.62, 0.64)
INK, WHITE, SCARF = (0.13, 0.09, 0.14), (1.0, 1.0, 1.0), (0.2, 0.74, 0.7)
SIDES = {"Left": 1, "Right": -1}
RINGS, SEGMENTS = 16, 24
KEYS_PER_SECOND = 30

# Each bone's parent, and its place in the model. Parents come first.
BONES = {
    "Hips": (None, (0, 0.3, 0)),
    "Chest": ("Hips", (0, 0.52, 0)),
    "Head": ("Chest", (0, 0.76, 0)),
    "Eyes": ("Head", (0, 1.05, 0.3)),
}
for side, x in SIDES.items():
    BONES[side + "Ear"] = ("Head", (0.16 * x, 1.3, 0))
    BONES[side + "EarTip"] = (side + "Ear", (0.21 * x, 1.62, 0))
    BONES[side + "Arm"] = ("Chest", (0.21 * x, 0.62, 0.04))
    BONES[side + "Leg"] = ("Hips", (0.14 * x, 0.26, 0))
BONE_INDEX = {name: index for index, name in enumerate(BONES)}


def smooth(value, start, end):
    t = min(max((value - start) / (end - start), 0), 1)
    return t * t * (3 - 2 * t)


def rigid(bone):
    return bending(bone, bone, 0, 1)


def bending(lower, upper, start, end):
    """A skin that passes from one bone to another between two heights."""
    return lambda y: ((BONE_INDEX[lower], BONE_INDEX[upper]), smooth(y, start, end))


def shapes():
    """Each is a centre, radii, a lean about Z in degrees, a colour and a skin."""
    trunk, head = bending("Hips", "Chest", 0.3, 0.65), rigid("Head")
    yield (0, 0.46, 0), (0.29, 0.33, 0.26), 0, FUR, trunk
    yield (0, 0.42, 0.13), (0.18, 0.2, 0.17), 0, BELLY, trunk
    yield (0, 0.3, -0.29), (0.1, 0.1, 0.1), 0, BELLY, rigid("Hips")
    yield (0, 0.71, 0.01), (0.27, 0.075, 0.25), 0, SCARF, trunk
    yield (0.13, 0.58, 0.24), (0.06, 0.14, 0.035), 14, SCARF, trunk
    yield (0, 1.05, 0), (0.42, 0.34, 0.35), 0, FUR, head
    yield (0, 0.995, 0.348), (0.036, 0.025, 0.025), 0, PINK, head
    yield (0, 0.925, 0.318), (0.03, 0.026, 0.016), 0, INK, head
    for side, x in SIDES.items():
        ear = bending(side + "Ear", side + "EarTip", 1.45, 1.8)
        yield (0.21 * x, 1.6, 0), (0.11, 0.36, 0.06), -9 * x, FUR, ear
        yield (0.213 * x, 1.62, 0.032), (0.062, 0.26, 0.04), -9 * x, PINK, ear
        yield (0.16 * x, 1.06, 0.31), (0.046, 0.064, 0.03), 0, INK, rigid("Eyes")
        yield (0.16 * x - 0.012, 1.085, 0.335), (0.016, 0.018, 0.01), 0, WHITE, rigid("Eyes")
        yield (0.255 * x, 0.965, 0.24), (0.066, 0.044, 0.045), 0, PINK, head
        yield (0.32 * x, 0.5, 0.04), (0.075, 0.19, 0.075), 40 * x, FUR, rigid(side + "Arm")
        yield (0.14 * x, 0.18, 0), (0.095, 0.15, 0.095), 0, FUR, rigid(side + "Leg")
        yield (0.15 * x, 0.065, 0.07), (0.105, 0.065, 0.17), 0, BELLY, rigid(side + "Leg")


def leaned(x, y, z, degrees):
    angle = radians(degrees)
    return x * cos(angle) - y * sin(angle), x * sin(angle) + y * cos(angle), z


def mesh():
    """Gives the vertices, each a position, a normal, a colour, joints and weights, and the triangles' indices."""
    vertices, indices = [], []
    for centre, radii, lean, color, skin in shapes():
        for ring in range(RINGS + 1):
            for segment in range(SEGMENTS + 1):
                down, around = pi * ring / RINGS, 2 * pi * segment / SEGMENTS
                unit = sin(down) * sin(around), cos(down), sin(down) * cos(around)
                position = [c + d for c, d in zip(centre, leaned(*(u * r for u, r in zip(unit, radii)), lean))]
                normal = leaned(*(u / r for u, r in zip(unit, radii)), lean)
                joints, share = skin(position[1])
                if ring < RINGS and segment < SEGMENTS:
                    here, below = len(vertices), len(vertices) + SEGMENTS + 1
                    indices += [here, below, below + 1, here, below + 1, here + 1]
                normal = [n / hypot(*normal) for n in normal]
                vertices.append((position, normal, color, (*joints, 0, 0), (1 - share, share, 0, 0)))
    return vertices, indices


# A clip is a function of its phase, from 0 to 2 pi. It gives what each bone does: "lift" it, "turn" it by degrees about
# X, Y and Z, or "squash" it.


def idle(phase):
    yield "Hips", "lift", 0.01 * sin(2 * phase)
    yield "Chest", "squash", 1 + 0.02 * sin(2 * phase)
    yield "Head", "turn", (2 * sin(2 * phase), 9 * sin(phase), 4 * sin(phase + 1))
    yield "Eyes", "squash", 0.1 + 0.9 * smooth(abs(phase - 5), 0.04, 0.2)
    yield "LeftEarTip", "turn", (8 + 6 * sin(2 * phase - 1), 0, -6)
    yield "RightEarTip", "turn", (35 + 8 * sin(2 * phase - 2), 0, 50)
    for side, x in SIDES.items():
        yield side + "Arm", "turn", (0, 0, x * (3 * sin(2 * phase) - 8))


def walk(phase):
    yield "Hips", "lift", 0.03 + 0.03 * cos(2 * phase)
    yield "Hips", "turn", (4, 8 * sin(phase), 4 * cos(phase))
    yield "Head", "turn", (3 * sin(2 * phase), -7 * sin(phase), -4 * cos(phase))
    for side, x in SIDES.items():
        yield side + "Leg", "turn", (38 * x * sin(phase), 0, 0)
        yield side + "Arm", "turn", (-45 * x * sin(phase), 0, 0)
        yield side + "Ear", "turn", (-10 + 7 * sin(2 * phase - 1), 0, 0)
        yield side + "EarTip", "turn", (-16 + 18 * sin(2 * phase - 2), 0, 0)


def dance(phase):
    height = abs(sin(phase))
    yield "Hips", "lift", 0.24 * height - 0.02
    yield "Hips", "squash", 0.92 + 0.14 * height
    yield "Hips", "turn", (0, 22 * sin(phase), 10 * sin(phase))
    yield "Head", "turn", (-6 * height, 0, 9 * sin(phase - 0.7))
    for side, x in SIDES.items():
        yield side + "Leg", "turn", (0, 0, 24 * x * height)
        yield side + "Arm", "turn", (0, 0, 25 * x * height + 15 * sin(phase))
        yield side + "Ear", "turn", (0, 0, 12 * sin(phase - 1) - 8 * x)
        yield side + "EarTip", "turn", (0, 0, 38 * sin(phase - 1.8))


def wave(phase):
    """Made to be added to the others, so it starts and ends at rest."""
    raised = smooth(phase, 0, 0.7) * smooth(phase, 2 * pi, 2 * pi - 0.7)
    yield "RightArm", "turn", (0, 0, raised * (20 * sin(5 * phase) - 72))
    yield "Chest", "turn", (0, 0, -7 * raised)
    yield "Head", "turn", (0, 0, -9 * raised)


CLIPS = {"Idle": (idle, 3.2), "Walk": (walk, 0.7), "Dance": (dance, 1.1), "Wave": (wave, 2.4)}


def quaternion(degrees):
    (sx, cx), (sy, cy), (sz, cz) = ((sin(radians(angle) / 2), cos(radians(angle) / 2)) for angle in degrees)
    return (sx * cy * cz - cx * sy * sz, cx * sy * cz + sx * cy * sz,
            cx * cy * sz - sx * sy * cz, cx * cy * cz + sx * sy * sz)


def offset(bone, lift=0):
    parent, place = BONES[bone]
    x, y, z = (a - b for a, b in zip(place, BONES[parent][1] if parent else (0, 0, 0)))
    return x, y + lift, z


def key(bone, action, amount):
    """Gives the property that an action animates, and its value."""
    if action == "lift":
        return "translation", offset(bone, amount)
    return ("rotation", quaternion(amount)) if action == "turn" else ("scale", (1, amount, 1))


class Buffer:
    COMPONENTS = {"f": 5126, "H": 5123}
    TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}

    def __init__(self):
        self.data, self.views, self.accessors = b"", [], []

    def add(self, rows, code="f"):
        """Stores rows of numbers, and gives their accessor."""
        packed = b"".join(struct.pack(f"<{len(row)}{code}", *row) for row in rows)
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed)})
        self.data += packed + bytes(-len(packed) % 4)
        columns = list(zip(*rows))
        self.accessors.append({
            "bufferView": len(self.views) - 1, "componentType": self.COMPONENTS[code], "count": len(rows),
            "type": self.TYPES[len(columns)], "min": [*map(min, columns)], "max": [*map(max, columns)]})
        return len(self.accessors) - 1


def animation(buffer, name, clip, length):
    steps = round(length * KEYS_PER_SECOND)
    tracks = {}
    for step in range(steps + 1):
        for bone, action, amount in clip(2 * pi * step / steps):
            path, value = key(bone, action, amount)
            tracks.setdefault((BONE_INDEX[bone], path), []).append(value)
    times = buffer.add([[length * step / steps] for step in range(steps + 1)])
    return {
        "name": name,
        "samplers": [{"input": times, "output": buffer.add(values)} for values in tracks.values()],
        "channels": [{"sampler": i, "target": {"node": node, "path": path}} for i, (node, path) in enumerate(tracks)],
    }


def bone_node(bone):
    children = [BONE_INDEX[child] for child, (parent, _) in BONES.items() if parent == bone]
    return {"name": bone, "translation": offset(bone)} | ({"children": children} if children else {})


def document(buffer, shadow):
    vertices, indices = mesh()
    names = "POSITION", "NORMAL", "COLOR_0", "JOINTS_0", "WEIGHTS_0"
    attributes = {name: buffer.add(rows, "H" if name == "JOINTS_0" else "f") for name, rows in zip(names, zip(*vertices))}
    bind_poses = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1) for _, (x, y, z) in BONES.values()]
    primitive = {"attributes": attributes, "indices": buffer.add([[index] for index in indices], "H"), "material": 0}
    return {
        "asset": {"version": "2.0"},
        "scenes": [{"nodes": [BONE_INDEX["Hips"], len(BONES)]}],
        "nodes": [*map(bone_node, BONES), {"name": "Body", "mesh": 0, "skin": 0}],
        "skins": [{"joints": list(BONE_INDEX.values()), "inverseBindMatrices": buffer.add(bind_poses)}],
        "meshes": [{"primitives": [primitive] + ([dict(primitive)] if shadow else [])}],
        "materials": [{"name": "Fur", "pbrMetallicRoughness": {"metallicFactor": 0}}],
        "animations": [animation(buffer, name, *clip) for name, clip in CLIPS.items()],
        "accessors": buffer.accessors,
        "bufferViews": buffer.views,
        "buffers": [{"byteLength": len(buffer.data)}],
    }


def main(output, shadow):
    buffer = Buffer()
    text = json.dumps(document(buffer, shadow)).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(buffer.data), b"BIN") + buffer.data
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def option(arguments, name, default):
    """The colour that follows the option, as three floats; the default without it."""
    if name not in arguments:
        return default
    code = arguments[arguments.index(name) + 1]
    return tuple(int(code[i:i + 2], 16) / 255 for i in (0, 2, 4))


if __name__ == "__main__":
    FUR = option(sys.argv[2:], "--fur", FUR)
    SCARF = option(sys.argv[2:], "--scarf", SCARF)
    main(pathlib.Path(sys.argv[1]), "--shadow" in sys.argv[2:])
