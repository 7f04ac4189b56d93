-- Rows for the declaration Fighter.xml, which divides the attack by ten.
return {
    {name = "Knight", level = 5, attack = 215, armour = 25},
    {name = "Archer", level = 4, attack = 290, armour = 12.5},
}
