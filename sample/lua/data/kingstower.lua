-- The King's tower: its groups ("kingstower_group", by group) and its floors ("kingstower", by group x 10000 plus the
-- floor's number). Group 1 goes down forty floors; its race decides the tower's look.
local GROUP_INTERVAL = 10000
local groups = {[1] = {name = "The Sunken Keep", maxFloor = 40}}
local floors = {}
local GUARDS = {"Knight", "Archer", "Warden", "Mystic"}
for number = 1, groups[1].maxFloor do
    floors[GROUP_INTERVAL + number] = {
        race = "2",
        guard = GUARDS[(number - 1) % #GUARDS + 1],
        power = 800 + 135 * number,
    }
end
return {groups = groups, floors = floors}
