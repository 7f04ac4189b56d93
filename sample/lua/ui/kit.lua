-- The sample's widgets. Each takes a parent (an object, or any of its components), a name, and a box
-- {x, y, width, height} from the parent's top-left corner, or nil to fill the parent. A last table of `fields`, where
-- there is one, overrides the theme.
local theme = require "ui.theme"
local Ui, color = Engine.Ui, theme.color

local kit = {}

local function set(component, ...)
    for _, fields in ipairs{...} do
        for name, value in pairs(fields) do component[name] = value end
    end
    return component
end

--- An empty object. Gives it, and its Engine.RectTransform.
function kit.node(parent, name, box)
    local object = Engine.SceneObject(name)
    object.transform:SetParent(parent.transform, false)
    local rect = object:AddComponent(Engine.RectTransform)
    if box then
        rect.pin = {0, 1}
        rect.anchoredPosition = {box[1], -box[2]}
        rect.sizeDelta = {box[3], box[4]}
    else
        rect.stretch = {0, 0}
    end
    return object, rect
end

--- A plain Engine.Ui.Panel.
function kit.panel(parent, name, box, fields)
    return set(kit.node(parent, name, box):AddComponent(Ui.Panel), fields)
end

--- The panel that groups things.
function kit.card(parent, name, box, fields)
    local look = {radius = theme.radius, color = color.surface, borderWidth = 1, borderColor = color.line}
    return set(kit.panel(parent, name, box, look), fields)
end

--- `style` names one of theme.text, "body" by default.
function kit.text(parent, name, box, text, style, fields)
    local label = kit.node(parent, name, box):AddComponent(Ui.Text)
    return set(label, {text = text, align = "Left"}, theme.text[style or "body"], fields)
end

local function button(parent, name, box, text, onClick, look, textColor)
    local face = kit.panel(parent, name, box, look)
    local label = kit.text(face, "Label", nil, text, "body", {bold = true, align = "Center", color = textColor})
    local control = face.owner:AddComponent(Ui.Button)
    control.onClick:Add(onClick)
    return control, label, face
end

--- For a page's main action. Gives the Engine.Ui.Button and its text.
function kit.button(parent, name, box, text, onClick)
    local look = {radius = 14, color = color.accent, bottomColor = color.accentDeep}
    return button(parent, name, box, text, onClick, look, color.onAccent)
end

--- For any other action.
function kit.quietButton(parent, name, box, text, onClick)
    return button(parent, name, box, text, onClick, {radius = 14, color = color.line}, color.text)
end

--- A row of tabs in a well across `box`, one for each of `names`: a button below `parent` named after it. The player's
--- choice calls `onPick(name)`. Gives a function that shows a name as the chosen one.
function kit.tabs(parent, name, box, names, onPick)
    local inset = 4
    kit.panel(parent, name, box, {radius = 14, color = color.well, borderWidth = 1, borderColor = color.line})
    local width = (box[3] - inset) / #names - inset
    local faces, labels = {}, {}
    for index, tab in ipairs(names) do
        local place = {box[1] + inset + (index - 1) * (width + inset), box[2] + inset, width, box[4] - 2 * inset}
        local _, label, face = button(parent, tab, place, tab, function() onPick(tab) end, {radius = 10})
        faces[tab], labels[tab] = face, label
    end
    return function(chosen)
        for tab, face in pairs(faces) do
            local on = tab == chosen
            face.color, face.bottomColor = on and color.accent or color.well, on and color.accentDeep or color.well
            labels[tab].color = on and color.onAccent or color.muted
        end
    end
end

--- A caption at `y` and a row of quiet buttons below it, across a card's 420 units of content. Each choice is
--- {name, onClick}, or {name, onClick, label} for a button whose text is not its name.
function kit.choiceRow(card, y, title, choices)
    kit.text(card, title, {32, y, 420, 28}, title, "caption")
    local width = (420 + 12) / #choices
    for index, choice in ipairs(choices) do
        local box = {32 + (index - 1) * width, y + 36, width - 12, 52}
        kit.quietButton(card, choice[1], box, choice[3] or choice[1], choice[2])
    end
end

--- An Engine.Ui.Slider that only shows its `value`, from 0 to 1.
function kit.bar(parent, name, box, fillColor)
    local radius = box[4] / 2
    local track = kit.panel(parent, name, box, {radius = radius, color = color.well})
    local fill = kit.panel(track, "Fill", nil, {radius = radius, color = fillColor or color.accent})
    local slider = track.owner:AddComponent(Ui.Slider)
    return set(slider, {transition = "None", interactable = false, fill = fill.rectTransform})
end

--- A bar with a knob, for the player to move.
function kit.slider(parent, name, box, value, onChanged)
    local slider = kit.bar(parent, name, box)
    local knob = kit.panel(slider, "Knob", {0, 0, 28, 28}, {radius = 14, color = color.text}).rectTransform
    knob.pin = {0.5, 0.5}
    set(slider, {interactable = true, knob = knob}, {value = value})
    slider.onValueChanged:Add(onChanged)
    return slider
end

--- An Engine.Ui.InputField.
function kit.input(parent, name, box, placeholder)
    local well = kit.card(parent, name, box, {radius = 14, color = color.well})
    local inside = {16, 0, box[3] - 32, box[4]}
    local hint = kit.text(well, "Placeholder", inside, placeholder, "body", {color = color.muted})
    local label = kit.text(well, "Text", inside, "", "body", {markup = false, wrap = false})
    return set(well.owner:AddComponent(Ui.InputField), {label = label, placeholder = hint})
end

--- A list of the latest lines that fit. Gives a function that adds a line, and one that clears them.
function kit.log(parent, name, box, fields)
    local label = set(kit.text(parent, name, box, "", "caption", {align = "TopLeft", lineSpacing = 1.3}), fields)
    local lines = {}
    local function add(line)
        lines[#lines + 1] = line
        label.text = table.concat(lines, "\n")
        while #lines > 1 and label.preferredHeight > box[4] do
            table.remove(lines, 1)
            label.text = table.concat(lines, "\n")
        end
    end
    local function clear()
        lines, label.text = {}, ""
    end
    return add, clear
end

--- A well named "Trace" of the latest callbacks, newest last. Gives `tell(key, line)` and
--- `count(key, name, index, format, range)`. A line takes the place of a recent one with its key, so that callbacks that
--- interleave keep a line each; `count` keeps a run of indices given to one callback on that line, as
--- "name first … latest (how many)", or with `range` as "name lowest–highest (how many)".
function kit.callbackLog(parent, box)
    local well = kit.panel(parent, "Trace", box, {radius = 12, color = color.well})
    kit.text(well, "Heading", {16, 12, box[3] - 32, 20}, "CALLBACKS", "caption", {fontSize = 14, bold = true})
    local height = box[4] - 52
    local label = kit.text(well, "Lines", {16, 40, box[3] - 32, height}, "Drag a list.", "caption",
        {fontSize = 16, align = "TopLeft", lineSpacing = 1.3})
    local entries = {}

    local function entryFor(key)
        for index = #entries, math.max(#entries - 2, 1), -1 do
            if entries[index].key == key then return entries[index] end
        end
        entries[#entries + 1] = {key = key}
        return entries[#entries]
    end

    local function show()
        local lines = {}
        for index, entry in ipairs(entries) do lines[index] = entry.line end
        label.text, label.color = table.concat(lines, "\n"), color.text
        if label.preferredHeight > height and #entries > 1 then
            table.remove(entries, 1)
            return show()
        end
    end

    local function tell(key, line)
        entryFor(key).line = line
        show()
    end

    local function count(key, name, index, format, range)
        local entry = entryFor(key)
        entry.first, entry.count = entry.first or index, (entry.count or 0) + 1
        entry.low, entry.high = math.min(entry.low or index, index), math.max(entry.high or index, index)
        local span = range and format(entry.low) .. "–" .. format(entry.high)
            or format(entry.first) .. " … " .. format(index)
        if entry.count == 1 then span = format(index) end
        entry.line = ("<color=%s>%s</color> %s (%d)"):format(color.accent, name, span, entry.count)
        show()
    end

    return tell, count
end

--- A gradient, top colour first, for the item or row `index` of a long list: neighbours differ, and every sixth is
--- alike, so that a glance shows which ones moved in.
local HUES = {
    {"#4fd1c5", "#2c8f8a"}, {"#7f9cf5", "#4c5fbf"}, {"#f687b3", "#b84d7c"},
    {"#ffb347", "#f0762b"}, {"#9ae6b4", "#4a9e6b"}, {"#b794f4", "#7451b8"},
}
function kit.hue(index)
    return HUES[index % #HUES + 1]
end

--- 10000 as "10,000".
function kit.grouped(number)
    local text = tostring(number)
    repeat
        local done
        text, done = text:gsub("^(%d+)(%d%d%d)", "%1,%2")
    until done == 0
    return text
end

--- A UI.ProgressBar: two filled images over a rounded well, the front showing the value at once and the middle
--- trailing it. `look` gives the well's `radius`, the `front` colour (and `trail`, red if absent), and the bar's
--- `speed` and `delay`.
function kit.trailingBar(parent, name, box, look)
    local well = kit.panel(parent, name, box, {radius = look.radius, color = color.well})
    local function layer(layerName, tint)
        local image = kit.node(well, layerName):AddComponent(Ui.Image)
        image.color, image.mode, image.fillDirection = tint, "Filled", "Right"
        return image
    end
    local bar = well.owner:AddComponent(UI.ProgressBar)
    bar.mid, bar.front = layer("Mid", look.trail or color.bad), layer("Front", look.front)
    bar.tweenSpeed, bar.delayTime = look.speed, look.delay
    bar:SetValue(1, true)
    return bar
end

return kit
