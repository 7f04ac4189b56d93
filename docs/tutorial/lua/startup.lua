-- Catch the star: tap it as often as you can in ten seconds.

-- The game object ticks the network sessions, the sound and the game's states in every frame.
Gameplay.CGame.CreateInstance()
local game = Gameplay.CGame.Instance
game:Init()
GameUpdater.instance.owner:SetActive(false)

-- An object under `parent`, with its box {x, y, width, height} around the parent's middle, or filling the parent.
local function place(parent, name, box)
    local object = Engine.SceneObject(name)
    object.transform:SetParent(parent.transform, false)
    local rect = object:AddComponent(Engine.RectTransform)
    if box then
        rect.pin = {0.5, 0.5}
        rect.anchoredPosition = {box[1], box[2]}
        rect.sizeDelta = {box[3], box[4]}
    else
        rect.stretch = {0, 0}
    end
    return object, rect
end

local function label(parent, name, box, size)
    local text = place(parent, name, box):AddComponent(Engine.Ui.Text)
    text.fontSize, text.align, text.color = size, "Center", "#f4f1ea"
    return text
end

local canvas = Engine.SceneObject("Canvas")
canvas:AddComponent(Engine.Ui.Canvas).referenceSize = {1280, 720}
local sky = place(canvas, "Sky"):AddComponent(Engine.Ui.Panel)
sky.color, sky.bottomColor = "#1b2a4a", "#3b2d5c"
label(canvas, "Title", {0, 316, 1200, 56}, 40).text = "<b>Catch the star</b>"

local STAR = "Assets/Tutorial/star.png"
local star, starRect = place(canvas, "Star", {0, 0, 128, 128})
star:AddComponent(Engine.Ui.Image).sprite = Ilvo.ResourceManager.Instance:LoadAsset(STAR, Engine.Sprite)
local hud = label(canvas, "Hud", {0, 260, 1200, 40}, 28)

local score, best = 0, Engine.Preferences.GetInt("best")
local function showScore()
    hud.text = ("Score %d      Best %d"):format(score, best)
end
showScore()

local button = star:AddComponent(Engine.Ui.Button)
button.onClick:Add(function()
    score = score + 1
    showScore()
    starRect.anchoredPosition = {Torvik.Lua.Util.Random(-560, 561), Torvik.Lua.Util.Random(-260, 181)}
end)

local POP = "Assets/Tutorial/pop.wav"
local audio = Framework.Audio.AudioManager.Instance
button.onClick:Add(function() audio:PlaySound(POP, "UI") end)

local thrift = require "thrift"
local CHAT, JOIN = 2, 1
local Chat = thrift.struct {{1, "name", thrift.string}, {2, "text", thrift.string}}
local Join = thrift.struct {{1, "name", thrift.string}}

local name = Engine.Preferences.GetText("name")
if name == "" then
    name = "Player " .. Torvik.Lua.Util.Random(100, 1000)
    Engine.Preferences.SetText("name", name)
end
local server = label(canvas, "Server", {0, -320, 1200, 32}, 22)
local session = Torvik.Network.TorvikSession()
session.OnConnected:Add(function()
    session.LuaThriftSender:Send(JOIN, thrift.encode(Join, {name = name}))
end)
session.OnException:Add(function(reason)
    server.text = "Offline: " .. reason
    if session.IsConnected or session.IsConnecting then session:Disconnect() end
end)
session.LuaThriftReceiver:Listen(function(id, body)
    if id ~= CHAT then return end
    local chat = thrift.decode(Chat, body)
    server.text = chat.name == "" and chat.text or chat.name .. ": " .. chat.text
end)
local host, port = Engine.Preferences.GetText("server", "127.0.0.1:7000"):match("^(.+):(%d+)$")
session:Connect(host, tonumber(port))

local function say(text)
    if session.IsConnected then session.LuaThriftSender:Send(CHAT, thrift.encode(Chat, {text = text})) end
end

local ROUND_SECONDS = 10
local left = ROUND_SECONDS
local result = label(canvas, "Result", {0, -250, 1200, 40}, 28)
local again = place(canvas, "Again", {0, -180, 240, 64})
local againPanel = again:AddComponent(Engine.Ui.Panel)
againPanel.radius, againPanel.color = 16, "#f0a030"
label(again, "Label", nil, 28).text = "<b>Again</b>"

local function start()
    score, left = 0, ROUND_SECONDS
    showScore()
    star:SetActive(true)
    again:SetActive(false)
end

local function finish()
    star:SetActive(false)
    again:SetActive(true)
    result.text = ("Time's up: %d stars"):format(score)
    if score > best then
        best = score
        Engine.Preferences.SetInt("best", best)
        showScore()
    end
    say(("caught %d stars"):format(score))
end

again:AddComponent(Engine.Ui.Button).onClick:Add(start)
game.m_machine:AddState {
    Name = Gameplay.E_Game_State.HOME,
    Update = function(self, seconds)
        if left <= 0 then return end
        left = left - seconds
        result.text = ("%.1f s"):format(math.max(left, 0))
        if left <= 0 then finish() end
    end,
}
game:ChangeState(Gameplay.E_Game_State.HOME)
start()
