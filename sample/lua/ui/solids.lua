-- Colours and meshes for the screens' small worlds.
local solids = {}

--- "#rrggbb" as an opaque colour table.
function solids.hex(text)
    local function channel(at) return tonumber(text:sub(at, at + 1), 16) / 255 end
    return {channel(2), channel(4), channel(6), 1}
end

--- The built-in cube, shaded by its normals towards one light, in `tint`, for an unlit material.
function solids.shadedCube(tint)
    local data, colors = Engine.Mesh.cube.data, {}
    local light = Engine.Vector3.New(0.4, 0.8, -0.45)
    for index, normal in ipairs(data.normals) do
        local shade = 0.55 + 0.45 * math.max(0, Engine.Vector3.Dot(normal, light))
        colors[index] = {tint[1] * shade, tint[2] * shade, tint[3] * shade, 1}
    end
    return Engine.Mesh.New{positions = data.positions, normals = data.normals, colors = colors,
                           subMeshes = data.subMeshes}
end

return solids
