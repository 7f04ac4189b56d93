-- A questionnaire of the four kinds of question: one choice, several choices (one of them typed in), a grid with one
-- choice a row, and free text. Each page's rows are clones of the page's own template, linked to the page's record;
-- Next keeps each page's answer, and Submit prints them with the last page's own. The scripts' event bus carries what
-- happens around it: a page that has slid in queues an event, Escape or a right click sends the "return" event that
-- presses Previous, and touches are relayed as they come.
local kit, theme = require "ui.kit", require "ui.theme"
local color = theme.color
local Q, Ui, Tween = Questionnaire, Engine.Ui, Engine.Tween
local bus = GameEventManager.Instance

local RETURN = "C_UI_RETURN_BUTTON_CLICK_MSG"
local HINT = "Esc or a right click goes back"
local ERRORS = {"NONE", "EmptySelect", "OverSelect", "TextEmpty", "UNKNOWN"}
-- The survey card's content, and the room of a page inside it: its question, a hint, and its rows from ROWS_Y down.
local WIDTH, PAGE_Y, PAGE_HEIGHT, ROWS_Y = 656, 92, 312, 80

local PAGES = {
    {name = "Single", kind = "One choice", question = "How often do you play?", hint = "Pick one.",
        options = {"Every day", "A few times a week", "At weekends", "Now and then"}},
    {name = "Multiple", kind = "Several choices", question = "What do you enjoy most?", hint = "Pick up to two.",
        limit = 2, options = {"The story", "Duels with friends", "Climbing the tower"}, other = "Something else"},
    {name = "Matrix", kind = "A grid", question = "How do you rate them?", hint = "One mark on each row.",
        rows = {"Graphics", "Sound", "Controls"}, columns = {"Poor", "Fair", "Good", "Great"}},
    {name = "Short", kind = "Free text", question = "What would you add to the game?",
        hint = "A few words: this one may not stay empty."},
}

local IDEAS = {"Guild battles", "A photo mode", "More maps"}

local function errorName(error)
    for _, name in ipairs(ERRORS) do
        if error == Q.ResultValidError[name] then return name end
    end
    return tostring(error)
end

local function place(object, x, y)
    object:GetComponent(Engine.RectTransform).anchoredPosition = {x, -y}
end

--- A chosen row stands out: its border and its letter take the accent.
local function showChosen(choice, on)
    choice.owner:GetComponent(Ui.Panel).borderColor = on and color.accent or color.line
    local badge = choice.IndexLabel and choice.IndexLabel.owner.transform.parent.owner:GetComponent(Ui.Panel)
    if badge then
        badge.color, badge.bottomColor = on and color.accent or color.line, on and color.accentDeep or color.line
        choice.IndexLabel.color = on and color.onAccent or color.text
    end
end

--- The box that a toggle marks: round for one choice, square for several.
local function addBox(parent, x, y, round)
    local box = kit.panel(parent, "Box", {x, y, 24, 24},
        {radius = round and 12 or 6, color = color.night, borderWidth = 2, borderColor = color.muted})
    return kit.panel(box, "Mark", {5, 5, 14, 14}, {radius = round and 7 or 3, color = color.accent,
        bottomColor = color.accentDeep})
end

--- An option's row, hidden: a letter, a text, a box on the right and, with `typed`, an input field for free text.
local function newChoiceTemplate(root, height, round, typed)
    local row = kit.panel(root, "Template", {0, 0, WIDTH, height},
        {radius = 12, color = color.well, borderWidth = 1, borderColor = color.line})
    local badge = kit.panel(row, "Badge", {10, (height - 32) / 2, 32, 32}, {radius = 16, color = color.line})
    local choice = row.owner:AddComponent(Q.UIChoice)
    choice.IndexLabel = kit.text(badge, "Letter", nil, "", "body", {bold = true, align = "Center"})
    choice.QuestionLabel = kit.text(row, "Label", {58, 0, typed and 184 or WIDTH - 110, height}, "")
    choice.toggle = row.owner:AddComponent(Ui.Toggle)
    choice.toggle.checkmark = addBox(row, WIDTH - 42, (height - 24) / 2, round)
    if typed then
        choice.input = kit.input(row, "Input", {250, 7, WIDTH - 250 - 58, height - 14}, "Type it here")
    end
    row.owner:SetActive(false)
    return choice
end

--- A clone of the page's template for each option, each linked to its record in the page's question.
local function addChoices(page, options, other, group)
    local records = {}
    local count = #options + (other and 1 or 0)
    for index = 0, count - 1 do
        local row = page.choiceTemplate.owner:Clone(page.choiceRoot)
        row.name = Q.QuestionBase.NumberToAlphabet(index)
        row:SetActive(true)
        place(row, 0, index * 58)
        local choice = row:GetComponent(Q.UIChoice)
        choice:SetIndex(index)
        choice:SetText(options[index + 1] or other)
        choice.toggle.group = group
        choice.toggle.onValueChanged:Add(function(on) showChosen(choice, on) end)

        local record = Q.choiceData.New()
        record.index, record.UIObject, record.UIChoice = index, row, choice
        record.type = options[index + 1] and Q.choiceDataType.Simple or Q.choiceDataType.Custom
        record:UpdateUIChoiceInputFromType()
        if choice.input then
            -- Typing the other answer chooses it.
            choice.input.onValueChanged:Add(function(text)
                if text ~= "" then choice.toggle.isOn = true end
            end)
        end
        records[index + 1] = record
    end
    return records
end

local function addHeading(node, entry)
    local question = kit.text(node, "Question", {0, 0, WIDTH, 36}, entry.question, "heading")
    kit.text(node, "Hint", {0, 40, WIDTH, 26}, entry.hint, "caption")
    return question
end

local function addChoicePage(node, entry, Page)
    local page = node:AddComponent(Page)
    page.QuestionLabel = addHeading(node, entry)
    page.choiceRoot = kit.node(node, "Options", {0, ROWS_Y, WIDTH, PAGE_HEIGHT - ROWS_Y}).transform
    local single = Page == Q.UIQuestionSingle
    page.choiceTemplate = newChoiceTemplate(page.choiceRoot, 50, single, entry.other ~= nil)
    local group = single and page.choiceRoot.owner:AddComponent(Ui.ToggleGroup) or nil
    page.data.data = addChoices(page, entry.options, entry.other, group)
    if entry.limit then page.data.choiceLimit = entry.limit end
    return page
end

local CELL, LABEL_WIDTH = 110, 196

--- A grid row's template, hidden: its label, and one cell that it clones for each column.
local function newRowTemplate(root)
    local row = kit.panel(root, "Template", {0, 0, WIDTH, 56},
        {radius = 12, color = color.well, borderWidth = 1, borderColor = color.line})
    local template = row.owner:AddComponent(Q.UIChoiceRow)
    template.QuestionLabel = kit.text(row, "Label", {20, 0, LABEL_WIDTH - 20, 56}, "", "body", {bold = true})
    local cell = kit.panel(row, "Cell", {LABEL_WIDTH, 6, CELL, 44}, {radius = 10, color = color.well})
    local choice = cell.owner:AddComponent(Q.UIChoice)
    choice.toggle = cell.owner:AddComponent(Ui.Toggle)
    choice.toggle.checkmark = addBox(cell, (CELL - 24) / 2, 10, true)
    template.UIChoiceTemplate = choice
    cell.owner:SetActive(false)
    row.owner:SetActive(false)
    return template
end

local function addMatrixPage(node, entry)
    local page = node:AddComponent(Q.UIQuestionSingleMatrix)
    page.QuestionLabel = addHeading(node, entry)

    page.AnswerTitleRoot = kit.node(node, "Columns", {LABEL_WIDTH, ROWS_Y, CELL * #entry.columns, 28}).transform
    page.AnswerTitleTemplate = kit.text(page.AnswerTitleRoot, "Template", {0, 0, CELL, 28}, "", "caption",
        {align = "Center"})
    page.AnswerTitleTemplate.owner:SetActive(false)
    local titles = {}
    for index, column in ipairs(entry.columns) do
        local title = page.AnswerTitleTemplate.owner:Clone(page.AnswerTitleRoot)
        title.name = column
        title:SetActive(true)
        place(title, (index - 1) * CELL, 0)
        local text = title:GetComponent(Ui.Text)
        text.text = column
        titles[index] = {ID = index - 1, text = text}
    end
    page.AnswerTitleList = titles

    page.MatrixRoot = kit.node(node, "Rows", {0, ROWS_Y + 36, WIDTH, PAGE_HEIGHT - ROWS_Y - 36}).transform
    page.choiceRowTemplate = newRowTemplate(page.MatrixRoot)
    local rows, questions = {}, {}
    for index, label in ipairs(entry.rows) do
        local object = page.choiceRowTemplate.owner:Clone(page.MatrixRoot)
        object.name = label
        object:SetActive(true)
        place(object, 0, (index - 1) * 64)
        local row = object:GetComponent(Q.UIChoiceRow)
        row.QuestionID, row.QuestionLabel.text = index - 1, label
        local group, cells, toggles, records = object:AddComponent(Ui.ToggleGroup), {}, {}, {}
        for column = 1, #entry.columns do
            local cell = row.UIChoiceTemplate.owner:Clone(object.transform)
            cell.name = entry.columns[column]
            cell:SetActive(true)
            place(cell, LABEL_WIDTH + (column - 1) * CELL, 6)
            local choice = cell:GetComponent(Q.UIChoice)
            choice.toggle.group = group
            local record = Q.choiceData.New()
            record.index, record.UIObject, record.UIChoice = column - 1, cell, choice
            cells[column], toggles[column], records[column] = choice, choice.toggle, record
        end
        row.UIChoiceList, row.UIToggleList = cells, toggles
        local question = Q.QuestionSingle.New()
        question.data = records
        rows[index], questions[index] = row, question
    end
    page.UIChoiceRowList = rows
    page.data.data = questions
    return page
end

local function addShortPage(node, entry, onEnter)
    local page = node:AddComponent(Q.UIQuestionShortAnswer)
    page.QuestionLabel = addHeading(node, entry)
    local input = kit.input(node, "Answer", {0, ROWS_Y, WIDTH, 56}, "Your idea")
    input.maxLength = 60
    local count = kit.text(node, "Count", {0, ROWS_Y + 64, WIDTH, 26}, "0 / 60", "caption", {align = "Right"})
    input.onValueChanged:Add(function(text) count.text = ("%d / 60"):format(select(2, text:gsub("[^\128-\191]", ""))) end)
    input.onSubmit:Add(onEnter)
    page.answerInput = input
    kit.text(node, "Ideas", {0, ROWS_Y + 112, WIDTH, 26}, "Or start from one of these:", "caption")
    local x = 0
    for index, idea in ipairs(IDEAS) do
        local width = 36 + #idea * 10
        kit.quietButton(node, "Idea" .. index, {x, ROWS_Y + 146, width, 44}, idea, function() input.text = idea end)
        x = x + width + 12
    end
    return page
end

--- The answers as they stand, one row a page, and below them what the bus has carried.
local function addAnswers(parent)
    local card = kit.card(parent, "Answers", {744, 0, 376, 496})
    kit.text(card, "Title", {28, 24, 320, 40}, "Answers", "heading")
    kit.text(card, "Note", {28, 64, 320, 26}, "As the records write them", "caption")
    local rows = {}
    for index, entry in ipairs(PAGES) do
        local row = kit.node(card, "Page" .. index, {28, 100 + (index - 1) * 54, 320, 50})
        kit.text(row, "Kind", {0, 0, 320, 22}, ("%d · %s"):format(index, entry.kind), "caption")
        rows[index] = kit.text(row, "Answer", {0, 22, 320, 28}, "", "body", {markup = false, truncate = true})
    end
    kit.panel(card, "Rule", {28, 326, 320, 1}, {color = color.line})
    kit.text(card, "BusTitle", {28, 338, 320, 26}, "On the bus", "caption", {bold = true, color = color.text})
    local touches = kit.text(card, "Touches", {28, 364, 320, 26}, "", "caption")
    local log = kit.log(card, "Bus", {28, 392, 320, 82}, {markup = false})
    return rows, touches, log
end

local function describe(name, arguments)
    local values = {}
    for index, value in ipairs(arguments) do values[index] = type(value) == "string" and ("%q"):format(value)
        or tostring(value) end
    return ("%s(%s)"):format(name, table.concat(values, ", "))
end

local function open(page)
    page:AddComponent(Framework.Utils.EngineEx.ScreenToucher)
    local answerRows, touchCount, addBusLine = addAnswers(page)

    -- The bus's scripts' side, for this screen: handlers by name, as native components register them.
    local handlers, touches, openedIn = {}, 0, Engine.Time.frameCount
    bus:RegisterHandlerEvent(function(name, handler) handlers[handler] = name end)
    bus:RegisterRemoveHandlerEvent(function(name, handler) handlers[handler] = nil end)
    bus:RegisterSendHandlerEvent(function(name, arguments)
        if name:find "^SCREEN_TOUCH_" then
            -- The menu's tap that opened this screen ends in this very frame.
            if Engine.Time.frameCount == openedIn then return end
            touches = touches + 1
            local at = arguments[2]
            touchCount.text = ("%d touch events, the last at %d, %d"):format(touches, at.x, at.y)
        else
            addBusLine(describe(name, arguments))
        end
        for handler, wanted in pairs(handlers) do
            if wanted == name then bus:RunGameEventHandler(handler, arguments) end
        end
    end)
    page:AddComponent(UI.ScreenToucherTransponder)
    touchCount.text = "No touches yet"

    local card = kit.card(page, "Survey", {0, 0, 720, 496})
    local step = kit.text(card, "Step", {32, 22, 300, 28}, "", "caption")
    local chip = kit.panel(card, "Kind", {508, 20, 180, 30},
        {radius = 15, color = color.well, borderWidth = 1, borderColor = color.line})
    local kind = kit.text(chip, "Label", nil, "", "caption", {align = "Center", bold = true, color = color.accent})
    local bar = kit.bar(card, "Progress", {32, 60, WIDTH, 8})
    local status = kit.text(card, "Status", {198, 420, 324, 52}, "", "caption", {align = "Center", wrap = true})
    local notifier = card.owner:AddComponent(UI.UIAnimationNotification)
    local questionnaire = card.owner:AddComponent(Q.UIQuestionnaire)
    questionnaire.progressBar = bar

    local pages, left, sent = {}, {}, false
    local slide
    local function showPage()
        local current = questionnaire.QuestionIndex
        for index, each in ipairs(pages) do each.owner:SetActive(index - 1 == current) end
        local entry, node = PAGES[current + 1], pages[current + 1].owner
        step.text = ("Question %d of %d"):format(current + 1, #pages)
        kind.text = entry.kind
        Tween.Field(bar, "value", sent and 1 or current / #pages, 0.3)
        -- Its slide-in ends with the event that an animation clip would send.
        if slide then slide:Kill() end
        local rect, group = node:GetComponent(Engine.RectTransform), node:GetComponent(Ui.Group)
        rect.anchoredPosition, group.alpha = {72, -PAGE_Y}, 0
        Tween.Field(group, "alpha", 1, 0.25)
        slide = Tween.AnchoredPosition(rect, {32, -PAGE_Y}, 0.25)
        slide.onComplete:Add(function() notifier:SendEventIntParam2("QUESTION_SHOWN", current + 1, #pages) end)
    end

    local function showAnswers()
        local results = questionnaire.QuestionnaireResult
        for index, label in ipairs(answerRows) do
            local answer, reason = results[index - 1], left[index - 1]
            if answer and answer ~= "" then
                label.text, label.color = answer, color.good
            elseif answer and reason and reason ~= Q.ResultValidError.NONE then
                label.text, label.color = "Left incomplete: " .. errorName(reason), color.bad
            elseif index - 1 == questionnaire.QuestionIndex then
                label.text, label.color = "Answering…", color.muted
            else
                label.text, label.color = "—", color.muted
            end
        end
    end

    local function setStatus(text, tone)
        status.text, status.color = text, tone or color.muted
    end

    local function onNext()
        local leaving = questionnaire.QuestionIndex
        local reason = questionnaire:OnBtnNext()
        left[leaving] = reason
        showPage()
        showAnswers()
        if reason == Q.ResultValidError.NONE then
            setStatus(HINT)
        else
            setStatus(("Question %d left incomplete: %s"):format(leaving + 1, errorName(reason)), color.bad)
        end
    end

    local function onPrev()
        questionnaire:OnBtnPrev()
        showPage()
        showAnswers()
        setStatus "Back one question: its answer is kept until Next"
    end

    local function onSubmit()
        questionnaire:OnBtnSubmit()
        local last = pages[#pages]
        local reason, answer = last:GetResult()
        if reason ~= Q.ResultValidError.NONE then
            setStatus(("Not sent: %s"):format(errorName(reason)), color.bad)
            return
        end
        local entries, results = {}, questionnaire.QuestionnaireResult
        for index in pairs(results) do entries[#entries + 1] = index end
        table.sort(entries)
        for at, index in ipairs(entries) do entries[at] = ("%d = %q"):format(index, results[index]) end
        print(("QuestionnaireResult {%s}"):format(table.concat(entries, ", ")))
        print(("Last page GetResult: %s %q"):format(errorName(reason), answer))
        sent = true
        showAnswers()
        answerRows[#answerRows].text, answerRows[#answerRows].color = answer, color.good
        Tween.Field(bar, "value", 1, 0.3)
        setStatus("Sent: the answers are printed", color.good)
        notifier:SendEventStringParam1("QUESTIONNAIRE_SENT", answer)
    end

    local builders = {Single = Q.UIQuestionSingle, Multiple = Q.UIQuestionMultiple}
    for index, entry in ipairs(PAGES) do
        local node = kit.node(card, entry.name, {32, PAGE_Y, WIDTH, PAGE_HEIGHT})
        node:AddComponent(Ui.Group)
        if builders[entry.name] then
            pages[index] = addChoicePage(node, entry, builders[entry.name])
        elseif entry.rows then
            pages[index] = addMatrixPage(node, entry)
        else
            pages[index] = addShortPage(node, entry, onSubmit)
        end
    end
    questionnaire.UIQuestionList = pages

    local prev = kit.quietButton(card, "Prev", {32, 420, 150, 52}, "Previous", onPrev)
    prev.owner:AddComponent(UI.ReturnButtonReceiver)
    local forward = kit.button(card, "Next", {538, 420, 150, 52}, "Next", onNext)
    local submit = kit.button(card, "Submit", {538, 420, 150, 52}, "Submit", onSubmit)
    questionnaire.Btn_Prev, questionnaire.Btn_Next, questionnaire.Btn_Submit = prev.owner, forward.owner, submit.owner
    questionnaire:UpdateButtons()
    showPage()
    showAnswers()
    setStatus "Answers are kept as you go on"

    -- A right click sends the return event through every receiver; Escape sends it from here.
    local checked = UI.ReturnButtonReceiver.CheckMouseButton
    UI.ReturnButtonReceiver.CheckMouseButton = true
    local function tick()
        if Engine.Input.WasKeyPressed "Escape" then bus:SendEvent(RETURN) end
    end
    Ilvo.Launcher.Instance:ListenUpdate(tick)

    return function()
        Ilvo.Launcher.Instance:UnlistenUpdate(tick)
        UI.ReturnButtonReceiver.CheckMouseButton = checked
        bus:ClearAllCallback()
    end
end

return {
    title = "Questionnaire",
    summary = "Four kinds of question, a typed-in option among them, and the answers as their records write them.",
    open = open,
}
