#!/usr/bin/python3
"""Writes the summon die into the given folder: dice.py FOLDER

The die is an icosahedron of radius 1 around the origin. Its body ("dice_body") takes the die type's tint; each of its
twenty faces carries a raised plate ("dice_head_001" to "dice_head_0020") that shows a face picture, and seven sets of
gems at its corners ("dice_all" ... "dice_hreat", "dice_gold") are its decorations. It writes the meshes, the template
dice.prefab, and the four regions' face pictures (albedo, normal and metallic-smoothness maps) as TGA files in HeroHead/,
with a plain picture for a face that has none.
"""

import json
import math
import pathlib
import struct
import sys

PHI = (1 + 5 ** 0.5) / 2
PLATE_INSET = 0.84
PLATE_LIFT = 0.012
PICTURE = 128
# Where a face's corners lie on its picture: its top corner first, then clockwise.
CORNER_UVS = [(0.5, 0.97), (0.935, 0.22), (0.065, 0.22)]
DECORATIONS = {
    "dice_all": "#ffd0c8", "dice_blue": "#7fb0ff", "dice_green": "#8fe0b0", "dice_orange": "#ffa040",
    "dice_purple": "#d0a0ff", "dice_hreat": "#ff7090", "dice_gold": "#ffd040",
}


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def scale(a, k):
    return tuple(x * k for x in a)


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    return scale(a, 1 / math.sqrt(dot(a, a)))


def rounded(values):
    return [round(value, 5) for value in values]


def icosahedron():
    """The corners, and the faces as corner triples ordered so that each one's front looks outwards."""
    corners = []
    for a in (-1, 1):
        for b in (-PHI, PHI):
            corners += [(0, a, b), (a, b, 0), (b, 0, a)]
    corners = [unit(corner) for corner in corners]
    edge = min(math.dist(corners[0], other) for other in corners[1:])
    near = lambda i, j: abs(math.dist(corners[i], corners[j]) - edge) < 1e-6
    faces = []
    for i in range(12):
        for j in range(i + 1, 12):
            for k in range(j + 1, 12):
                if near(i, j) and near(j, k) and near(i, k):
                    a, b, c = corners[i], corners[j], corners[k]
                    # The engine's front faces wind so that (b - a) x (c - a) points out of them.
                    outward = dot(cross(sub(b, a), sub(c, a)), add(add(a, b), c)) > 0
                    faces.append((i, j, k) if outward else (i, k, j))
    # Faces in a fixed order: from the top of the die down, and round it.
    centre = lambda face: unit(add(add(corners[face[0]], corners[face[1]]), corners[face[2]]))
    faces.sort(key=lambda face: (-round(centre(face)[1], 3), math.atan2(centre(face)[0], centre(face)[2])))
    return corners, faces


def face_frame(corners, face):
    """The face's outward direction, its up direction (towards its top corner) and its corners, top corner first."""
    points = [corners[index] for index in face]
    middle = scale(add(add(points[0], points[1]), points[2]), 1 / 3)
    normal = unit(middle)
    # The top corner is the one highest up the die, so that pictures stand upright on the upper faces.
    top = max(range(3), key=lambda index: (round(points[index][1], 4), points[index][0]))
    points = points[top:] + points[:top]
    up = unit(sub(points[0], middle))
    return middle, normal, up, points


def body_mesh(corners, faces):
    data = {"positions": [], "normals": [], "uv": [], "subMeshes": [[]]}
    for face in faces:
        middle, normal, _, points = face_frame(corners, face)
        base = len(data["positions"])
        for point, uv in zip(points, CORNER_UVS):
            data["positions"].append(rounded(point))
            data["normals"].append(rounded(normal))
            data["uv"].append(list(uv))
        data["subMeshes"][0] += [base, base + 1, base + 2]
    return data


def plate_mesh(corners, face):
    """The picture's plate on one face, in the die's own space, with a tangent along the picture's width."""
    middle, normal, up, points = face_frame(corners, face)
    lifted = [add(add(middle, scale(sub(point, middle), PLATE_INSET)), scale(normal, PLATE_LIFT)) for point in points]
    (u0, v0), (u1, v1), (u2, v2) = CORNER_UVS
    e1, e2 = sub(lifted[1], lifted[0]), sub(lifted[2], lifted[0])
    determinant = (u1 - u0) * (v2 - v0) - (u2 - u0) * (v1 - v0)
    tangent = unit(scale(sub(scale(e1, v2 - v0), scale(e2, v1 - v0)), 1 / determinant))
    bitangent = scale(sub(scale(e2, u1 - u0), scale(e1, u2 - u0)), 1 / determinant)
    sign = 1 if dot(cross(normal, tangent), bitangent) > 0 else -1
    order = [0, 1, 2] if dot(cross(e1, e2), normal) > 0 else [0, 2, 1]
    return {
        "positions": [rounded(point) for point in lifted],
        "normals": [rounded(normal)] * 3,
        "tangents": [rounded(tangent) + [sign]] * 3,
        "uv": [list(uv) for uv in CORNER_UVS],
        "subMeshes": [order],
    }, normal, up


def gems_mesh(corners):
    """A small octahedron at each corner, standing out of it."""
    data = {"positions": [], "subMeshes": [[]]}
    for corner in corners:
        out = corner
        side = unit(cross(out, (0.3, 1, 0.1)))
        other = cross(out, side)
        tip, foot = scale(out, 1.1), scale(out, 0.95)
        ring = [add(scale(out, 1.015), scale(direction, 0.075))
                for direction in (side, other, scale(side, -1), scale(other, -1))]
        for end in (tip, foot):
            for index in range(4):
                a, b = ring[index], ring[(index + 1) % 4]
                base = len(data["positions"])
                data["positions"] += [rounded(end), rounded(a), rounded(b)]
                triangle = [base, base + 1, base + 2]
                if dot(cross(sub(a, end), sub(b, end)), sub(add(add(end, a), b), scale(out, 3.04))) < 0:
                    triangle = [base, base + 2, base + 1]
                data["subMeshes"][0] += triangle
    return data


# The pictures. Each shape gives how far inside it a point is; both coordinates run from -1 to 1 over the picture,
# and the shape's own centre is put on the plate's.
CENTRE = sum(v for _, v in CORNER_UVS) / 3 * 2 - 1
EMBLEM_SIZE = 0.6


def tower(x, y):
    body = min(0.3 - abs(x), 0.42 - abs(y + 0.02))
    merlons = min(0.36 - abs(x), 0.1 - abs(y - 0.46), 0.045 - abs(abs(x) % 0.24 - 0.12) + 0.04)
    gate = -min(0.1 - abs(x), 0.18 - abs(y + 0.26), 0.1 - math.hypot(x, y + 0.1) + 0.1)
    return min(max(body, merlons), gate)


def horns(x, y):
    ring = 0.11 - abs(math.hypot(abs(x) - 0.05, y + 0.35) - 0.55)
    upper = y + 0.3
    mask = 0.22 - math.hypot(x, y + 0.16)
    return max(min(ring, upper, 0.5 - abs(x)), mask)


def leaf(x, y):
    tilt = (x + y) * 0.7071, (y - x) * 0.7071
    blade = 0.62 - math.hypot(tilt[0] * 1.9, tilt[1]) - 0.25 * abs(tilt[0])
    vein = -(0.025 - abs(tilt[0]))
    stem = min(0.03 - abs(tilt[0]), 0.14 - abs(tilt[1] + 0.62))
    return max(min(blade, vein if abs(tilt[1]) < 0.5 else blade), stem)


def moon(x, y):
    crescent = min(0.5 - math.hypot(x + 0.05, y + 0.02), math.hypot(x - 0.17, y - 0.09) - 0.42)
    angle = math.atan2(y - 0.24, x - 0.3)
    star = 0.09 + 0.05 * math.cos(5 * angle) - math.hypot(x - 0.3, y - 0.24)
    return max(crescent, star)


def star(x, y):
    angle = math.atan2(y, x) - math.pi / 2
    return 0.32 + 0.14 * math.cos(5 * angle) - math.hypot(x, y)


REGIONS = {"cb": tower, "mh": horns, "cl": leaf, "yn": moon}


def coverage(depth):
    return min(max(depth * PICTURE / 3 + 0.5, 0), 1)


def pictures(shape):
    """The albedo, normal and metallic-smoothness pixels (RGBA rows, bottom row first) of one emblem."""
    albedo, normal, metal = bytearray(), bytearray(), bytearray()
    step = 2 / PICTURE

    def emblem(x, y):
        return coverage(shape(x / EMBLEM_SIZE, (y - CENTRE) / EMBLEM_SIZE) * EMBLEM_SIZE)

    def height(x, y):
        inside = emblem(x, y)
        rim = coverage(0.035 - abs(plate_edge(x, y) - 0.07))
        return max(inside, rim * 0.8)

    for row in range(PICTURE):
        y = (2 * row + 1) / PICTURE - 1
        for column in range(PICTURE):
            x = (2 * column + 1) / PICTURE - 1
            inside = emblem(x, y)
            rim = coverage(0.035 - abs(plate_edge(x, y) - 0.07))
            glow = max(0.0, 1 - math.hypot(x, y - CENTRE) / 1.1)
            ground = 0.22 + 0.22 * glow
            value = max(ground, inside * 0.98, rim * 0.9)
            albedo += bytes([round(255 * value)] * 3 + [255])
            dx = (height(x + step, y) - height(x - step, y)) / (2 * step)
            dy = (height(x, y + step) - height(x, y - step)) / (2 * step)
            n = unit((-dx * 0.06, -dy * 0.06, 1))
            normal += bytes([round(255 * (c * 0.5 + 0.5)) for c in n] + [255])
            shiny = max(inside, rim)
            metal += bytes([round(255 * (0.35 + 0.65 * shiny)), 0, 0, round(255 * (0.55 + 0.45 * shiny))])
    return albedo, normal, metal


def plate_edge(x, y):
    """How far inside the plate's triangle a point of the picture is, in the picture's units."""
    u, v = (x + 1) / 2, (y + 1) / 2
    distances = []
    for index in range(3):
        a, b = CORNER_UVS[index], CORNER_UVS[(index + 1) % 3]
        edge = (b[0] - a[0], b[1] - a[1])
        # The corners run clockwise, so the inside lies to the right of each edge.
        distances.append(((u - a[0]) * edge[1] - (v - a[1]) * edge[0]) / math.hypot(*edge))
    return min(distances) * 2


def targa(pixels):
    """Uncompressed true colour with alpha, bottom row first, in the file's blue-green-red order."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, PICTURE, PICTURE, 32, 8)
    swapped = bytearray(pixels)
    swapped[0::4], swapped[2::4] = pixels[2::4], pixels[0::4]
    return header + bytes(swapped)


def glow(name, emitter, position=(0, 0, 0), active=False):
    """An effect object: one emitter of soft additive light, off until the die switches it on."""
    return {"name": name, "active": active, "position": list(position), "components": [
        dict({"class": "Engine.ParticleEmitter"}, **emitter),
        {"class": "Engine.ParticleRenderer", "sharedMaterial": "materials/glow"}]}


def fading(color):
    return [[0, color + "00"], [0.25, color + "c0"], [1, color + "00"]]


def effects():
    """The die's effect objects by list, in the order that the lists' indices count."""
    motes = {"rate": 14, "shape": "Sphere", "radius": 1.2, "lifetime": [1.5, 2.5], "speed": [0.02, 0.05],
             "size": [0.04, 0.1], "colorOverLife": fading("#ffe8c0")}
    whirl = {"rate": 90, "shape": "Sphere", "radius": 1.25, "lifetime": [0.4, 0.7], "speed": 0.2, "swirl": 420,
             "size": [0.05, 0.12], "colorOverLife": fading("#a0d8ff")}
    ring = lambda color, size: {"rate": 10, "lifetime": 0.8, "speed": 0, "size": [size, size * 1.15],
                                "colorOverLife": [[0, color + "00"], [0.5, color + "70"], [1, color + "00"]]}
    burst = lambda color, count: {"looping": False, "rate": 0, "bursts": [{"time": 0, "count": count}],
                                  "shape": "Sphere", "radius": 0.9, "lifetime": [0.5, 0.9], "speed": [2, 4],
                                  "drag": 2.5, "size": [0.06, 0.14], "colorOverLife": fading(color)}
    face = lambda speed: {"rate": 50, "shape": "Cone", "angle": 25, "radius": 0.4, "lifetime": 0.35,
                          "speed": speed, "size": [0.05, 0.1], "colorOverLife": fading("#fff4d0")}
    return {
        "idleSFX": [glow("IdleMotes", motes)],
        "openningRotateSFX": [glow("Whirl", whirl)],
        "openningStopSFX": [glow("StopWhite", ring("#e0f0ff", 3.2)), glow("StopPurple", ring("#c080ff", 3.4)),
                            glow("StopGold", ring("#ffc040", 3.6)), glow("StopGod", ring("#fff0a0", 4.4)),
                            glow("StopDevil", ring("#ff3040", 4.4))],
        "openningBlowSFX": [glow("BlowWhite", burst("#e0f0ff", 60)), glow("BlowPurple", burst("#c080ff", 90)),
                            glow("BlowGold", burst("#ffc040", 130))],
        "cardSFX": [glow("CardLight", ring("#ffffff", 2.4), (0, 0, -1.2)),
                    glow("CardGold", ring("#ffd060", 2.8), (0, 0, -1.2))],
        # Each takes the rotation that looks out of a face, so its light stands on that face.
        "faceInOutSFX": [{"name": "FaceIn", "active": False, "children": [glow("Sparks", face(-1.5), (0, 0, 1.4),
                                                                                True)]},
                         {"name": "FaceOut", "active": False, "children": [glow("Sparks", face(2.5), (0, 0, 1.05),
                                                                                 True)]}],
    }


def prefab(corners, faces, folder):
    heads = []
    for index, face in enumerate(faces, start=1):
        mesh, normal, up = plate_mesh(corners, face)
        (folder / f"plate_{index:02}.mesh").write_text(json.dumps(mesh))
        heads.append({"name": f"dice_head_00{index}", "components": [
            {"class": "Engine.MeshRenderer", "mesh": f"plate_{index:02}.mesh", "sharedMaterial": "face.mat"},
            {"class": "Gameplay.Character.Dice.DiceFace", "_forwardVec": rounded(normal), "_upVec": rounded(up)}]})
    decorations = [{"name": name, "active": name == "dice_all", "components": [
        {"class": "Engine.MeshRenderer", "mesh": "gems.mesh", "sharedMaterial": f"gems/{name}.mat"}]}
        for name in DECORATIONS]
    body = {"name": "dice_body", "components": [
        {"class": "Engine.MeshRenderer", "mesh": "body.mesh", "sharedMaterial": "body.mat"}]}
    lists = effects()
    controller = {"class": "Gameplay.Character.Dice.DiceController", "diceObject": "#dice",
                  "touchCollider": "#dice:Engine.BoxCollider"}
    for field, objects in lists.items():
        controller[field] = [f"#Effects/{effect['name']}" for effect in objects]
    # The die turns inside its root, and the effects stay upright beside it.
    die = {"name": "dice", "components": [{"class": "Engine.BoxCollider", "size": [2, 2, 2]}, controller],
           "children": [body] + decorations + heads}
    everything = [effect for objects in lists.values() for effect in objects]
    return {"name": "Dice", "children": [die, {"name": "Effects", "children": everything}]}


def main():
    folder = pathlib.Path(sys.argv[1])
    (folder / "HeroHead").mkdir(parents=True, exist_ok=True)
    (folder / "gems").mkdir(parents=True, exist_ok=True)
    corners, faces = icosahedron()
    (folder / "body.mesh").write_text(json.dumps(body_mesh(corners, faces)))
    (folder / "gems.mesh").write_text(json.dumps(gems_mesh(corners)))
    for name, color in DECORATIONS.items():
        glint = "#" + "".join(f"{int(color[i:i + 2], 16) // 4:02x}" for i in (1, 3, 5))
        material = {"values": {"_Color": color, "_Glossiness": 0.85, "_EmissionColor": glint}}
        (folder / "gems" / f"{name}.mat").write_text(json.dumps(material))
    (folder / "dice.prefab").write_text(json.dumps(prefab(corners, faces, folder), indent=1))
    for region, shape in list(REGIONS.items()) + [("blank", star)]:
        for kind, pixels in zip("dnm", pictures(shape)):
            (folder / "HeroHead" / f"dice_head_{region}_{kind}.tga").write_bytes(targa(pixels))


main()
