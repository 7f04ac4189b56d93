-- The chat room of servers/game_server.py, over TCP with Thrift bodies. The game object ticks the session.
local kit, theme = require "ui.kit", require "ui.theme"
local thrift, Msg = require "thrift", require "game_messages"

local function open(page)
    local card = kit.card(page, "Room", {0, 0, 1120, 416})
    local status = kit.text(card, "Status", {32, 20, 1056, 32}, "Connecting", "caption")
    -- Without markup, since these lines are other people's.
    local log = kit.log(card, "Log", {32, 68, 1056, 324}, {markup = false, fontSize = 20, color = theme.color.text})
    local line = kit.input(page, "Line", {0, 440, 948, 56}, "Say something")

    -- The version service names the game server.
    local server = require("cjson").decode(Ilvo.Launcher.Instance.versionServer)
    local session = Torvik.Network.TorvikSession()

    local function report(text, color)
        status.text, status.color = text, color
    end
    local function hangUp()
        if session.IsConnected or session.IsConnecting then session:Disconnect() end
    end
    local function say()
        if line.text ~= "" and session.IsConnected then
            session.LuaThriftSender:Send(Msg.Id.CHAT, thrift.encode(Msg.Chat, {text = line.text}))
            line.text = ""
        end
        -- Tapping Send took the focus: give it back, so that the next line can be typed at once.
        Engine.Ui.Events.focused = line.owner
    end

    session.OnConnected:Add(function()
        report(("Connected to %s:%d"):format(server.host, server.port), theme.color.good)
        local name = "Guest " .. Torvik.Lua.Util.Random(100, 1000)
        session.LuaThriftSender:Send(Msg.Id.JOIN, thrift.encode(Msg.Join, {name = name}))
    end)
    session.OnException:Add(function(reason)
        report("Not connected: " .. reason, theme.color.bad)
        hangUp()
    end)
    local function receive(id, body)
        if id ~= Msg.Id.CHAT or not Engine.Object.IsAlive(card) then return end
        local chat = thrift.decode(Msg.Chat, body)
        log(chat.name == "" and chat.text or chat.name .. ":  " .. chat.text)
    end
    session.LuaThriftReceiver:Listen(receive)
    session:Connect(server.host, server.port)

    line.onSubmit:Add(say)
    kit.button(page, "Send", {972, 440, 148, 56}, "Send", say)

    -- Listeners that mention the session would keep it alive.
    return function()
        session.OnConnected:Clear()
        session.OnException:Clear()
        hangUp()
    end
end

return {title = "Chat", summary = "A session with the game server: Thrift messages over TCP.", open = open}
