-- The table "actor", by template id. Rows 1 and 2 are fighters for the declaration Fighter.xml, which divides the attack
-- by ten. From 101 on are the heroes that screens show as models: "model" is the asset, "animGroup" the folder of
-- their clips and "animGroupExt" that of the clips played on top, "photostudio" the lighting they ask for.
local HEROES = "Assets/InBundle/UI/UIModel/Heroes"

local rows = {
    [1] = {name = "Knight", level = 5, attack = 215, armour = 25},
    [2] = {name = "Archer", level = 4, attack = 290, armour = 12.5},
}
for index, hero in ipairs {{"Amber", "Warm"}, {"Moss"}, {"Sky", "Cool"}, {"Rose"}, {"Slate"}, {"Gold", "Warm"}} do
    rows[100 + index] = {
        name = hero[1],
        model = ("%s/hero_%d.glb"):format(HEROES, index),
        skin = hero[1]:lower(),
        showup = "hero",
        animGroup = "Assets/Character",
        animGroupExt = HEROES,
        photostudio = hero[2],
    }
end
return rows
