-- The menu's entries, in order. Each is a file of screens/ that returns a table:
--
--   title, summary   what the menu says of it
--   open(page)       builds it inside `page`, which is theme.page in size; may return a function that tidies up
--   seeThrough       true to have no backdrop, so that cameras show
return {
    "panels",
    "duel",
    "character",
    "heroes",
    "dice",
    "materials",
    "chat",
    "scenes",
    "touches",
    "sound",
    "effects",
    "lights",
    "shadows",
    "pipeline",
    "reflections",
    "bonechains",
    "cameras",
    "tower",
    "tools",
    "meshes",
    "weather",
    "stage",
    "cards",
    "settings",
}
