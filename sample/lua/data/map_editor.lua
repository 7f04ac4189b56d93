-- The map editor's export ("e_map_editor_export", by map id): the size of each exploration map, x tiles by y.
return {
    [101] = {name = "The isle of Varn", x = 12, y = 8, asset = "Assets/Explore/varn.asset"},
}
