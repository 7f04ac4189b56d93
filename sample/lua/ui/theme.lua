-- The sample's look: the loading screen's palette, one scale of type and one unit of spacing.
local color = {
    sky = "#1a2848",
    night = "#0b1120",
    surface = "#1b2947",
    well = "#0d1426",
    line = "#2f426b",
    text = "#eef2fb",
    muted = "#93a3c4",
    accent = "#ffb347",
    accentDeep = "#f0762b",
    onAccent = "#2a1503",
    good = "#4fd1c5",
    bad = "#ef5d6c",
}

return {
    color = color,
    text = {
        title = {fontSize = 44, bold = true, color = color.text},
        heading = {fontSize = 28, bold = true, color = color.text},
        body = {fontSize = 20, color = color.text},
        caption = {fontSize = 18, color = color.muted},
    },
    gap = 24,
    radius = 20,
    screen = {width = 1280, height = 720},
    page = {x = 80, y = 152, width = 1120, height = 496},
}
