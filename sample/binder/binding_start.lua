-- The binding layer runs this when the Lua state starts, before startup.lua: what every script may take as given.
-- Lua's own random numbers vary from run to run, as Torvik.Lua.Util.Random's do.
math.randomseed(os.time())
