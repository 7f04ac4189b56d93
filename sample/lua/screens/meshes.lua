-- The mesh tools: a cube modelled with many small triangles is welded and simplified down to its twelve, and keeps its
-- outline; a cube with nothing to remove is rewritten all the same, and loses its colours; and a sliver that cannot be
-- simplified is left as it was.
local kit, theme = require "ui.kit", require "ui.theme"
local Tools = MeshExtendTools

local SIZE, CUTS = 2, 8
local BUCKET_STEP = 0.5
local TURN = {25, 35, 0}

-- A colour for each corner, from where it is, so that colours that go are plain to see.
local function tint(point)
    return {0.5 + point[1] / SIZE, 0.5 + point[2] / SIZE, 0.5 + point[3] / SIZE, 1}
end

-- A cube SIZE across, each face cut into CUTS x CUTS quads whose triangles each have three vertices of their own.
local function modelledCube()
    local positions, colors, triangles = {}, {}, {}
    local function corner(point)
        positions[#positions + 1], colors[#colors + 1] = point, tint(point)
        triangles[#triangles + 1] = #positions - 1
    end
    for axis = 1, 3 do
        for _, side in ipairs{-1, 1} do
            local function at(i, j)
                local point = {}
                point[axis] = side * SIZE / 2
                point[axis % 3 + 1] = (i / CUTS - 0.5) * SIZE
                point[(axis + 1) % 3 + 1] = (j / CUTS - 0.5) * SIZE
                return point
            end
            local order = side > 0 and {1, 2, 3, 1, 3, 4} or {1, 3, 2, 1, 4, 3}
            for i = 0, CUTS - 1 do
                for j = 0, CUTS - 1 do
                    local quad = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)}
                    for _, k in ipairs(order) do corner(quad[k]) end
                end
            end
        end
    end
    return Engine.Mesh({positions = positions, colors = colors, subMeshes = {triangles}})
end

local function count(n, one, many)
    return n == 0 and "no " .. many or ("%d %s"):format(n, n == 1 and one or many)
end

local function describe(mesh)
    local data = mesh.data
    return ("%s, %s, %s"):format(count(#data.subMeshes[1] / 3, "triangle", "triangles"),
        count(mesh.vertexCount, "vertex", "vertices"), count(#data.colors, "colour", "colours"))
end

local function show(name, mesh, material, x)
    local object = Engine.SceneObject(name)
    object.transform.position, object.transform.eulerAngles = {x, 0.4, 0}, TURN
    local renderer = object:AddComponent(Engine.MeshRenderer)
    renderer.mesh, renderer.sharedMaterial = mesh, material
    return object, renderer
end

local function open(page)
    local eye = Engine.SceneObject("Eye")
    eye.transform.position = {0, 0, -9}
    eye:AddComponent(Engine.Camera).backgroundColor = theme.color.night
    local paint = Engine.Material(Engine.Shader.Find("Torvik/Unlit"))
    paint:SetColor("_Color", theme.color.accent)

    local modelled, simplified = modelledCube(), modelledCube()
    Tools.Weld(simplified, 0, BUCKET_STEP)
    Tools.Simplify(simplified)

    -- Eight shared corners, each a corner of the surface: there is nothing to remove.
    local closed = Engine.Mesh(Engine.Mesh.cube.data)
    Tools.Weld(closed, 0, BUCKET_STEP)
    local corners = {}
    for i, point in ipairs(closed.data.positions) do corners[i] = tint({point.x * SIZE, point.y * SIZE, point.z * SIZE}) end
    closed.data = {positions = closed.data.positions, colors = corners, subMeshes = closed.data.subMeshes}
    local rewritten = Engine.Mesh(closed.data)
    Tools.Simplify(rewritten)

    -- A triangle that is a straight line: its middle corner would slide onto an edge with one face.
    local sliver = Engine.Mesh({positions = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}, colors = {tint{0, 0, 0}, tint{0, 0, 0},
        tint{0, 0, 0}}, subMeshes = {{0, 1, 2}}})
    local ok, failure = pcall(Tools.Simplify, sliver)

    local cube, cubeRenderer = show("Cube", modelled, paint, -2.4)
    local box, boxRenderer = show("Closed", closed, paint, 2.4)
    box.transform.localScale = {SIZE, SIZE, SIZE}

    local cubeText = kit.text(page, "CubeCount", {0, 330, 540, 32}, "", "body", {align = "Center"})
    local boxText = kit.text(page, "ClosedCount", {580, 330, 540, 32}, "", "body", {align = "Center"})
    local reason = not ok and (tostring(failure):match("Simplify: ([^\n]*)") or tostring(failure))
    local sliverText = ok and "The sliver was simplified" or
        ("A sliver is left as it was, %s: %s"):format(describe(sliver), reason)
    kit.text(page, "Sliver", {0, 376, 1120, 32}, sliverText, "caption", {align = "Center"})

    local after = false
    local _, label
    local function refresh()
        cubeRenderer.mesh, boxRenderer.mesh = after and simplified or modelled, after and rewritten or closed
        cubeText.text = (after and "Welded and simplified: " or "As modelled: ") .. describe(cubeRenderer.mesh)
        boxText.text = (after and "Rewritten: " or "Closed: ") .. describe(boxRenderer.mesh)
        label.text = after and "Show them as modelled" or "Weld and simplify"
    end
    _, label = kit.button(page, "Toggle", {344, 430, 432, 60}, "", function()
        after = not after
        refresh()
    end)
    refresh()

    return function()
        eye:Destroy()
        cube:Destroy()
        box:Destroy()
        for _, mesh in ipairs{modelled, simplified, closed, rewritten, sliver} do mesh:Destroy() end
        paint:Destroy()
    end
end

return {
    title = "Meshes",
    summary = "A cube of many triangles welded and simplified to twelve, with the same outline.",
    seeThrough = true,
    open = open,
}
