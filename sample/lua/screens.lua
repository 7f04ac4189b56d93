-- The menu's sections, in order, each with its screens, at most nine. A section's name is one word: its tab shows it,
-- and a replay picks it with `tap Menu/<name>`. The first is shown at the start.
--
-- Each screen is a file of screens/ that returns a table:
--   title, summary   what the menu says of it
--   open(page)       builds it inside `page`, which is theme.page in size; may return a function that tidies up
--   seeThrough       true to have no backdrop, so that cameras show
--   headerLeft       units to leave free at the left of its title, for an overlay drawn there
return {
    {
        name = "Basics",
        "panels",
        "scenes",
        "chat",
        "touches",
        "tools",
        "settings",
    },
    {
        name = "Motion",
        "character",
        "sound",
        "effects",
        "bonechains",
        "cameras",
    },
    {
        name = "Rendering",
        "materials",
        "lights",
        "shadows",
        "pipeline",
        "reflections",
        "meshes",
        "weather",
    },
    {
        name = "Games",
        "duel",
        "heroes",
        "dice",
        "cards",
        "tower",
        "stage",
        "explore",
        "chess",
    },
    {
        name = "Widgets",
        "tweens",
        "questionnaire",
        "buttons",
        "lists",
        "grid",
        "texts",
        "markers",
    },
    {
        name = "Tools",
        "overdraw",
    },
    {
        name = "Labs",
        "crowd",
        "hourglass",
        "scatter",
        "ocean",
        "tiles",
        "compress",
        "occlusion",
    },
}
