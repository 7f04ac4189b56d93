-- The texts screen's language table, and the global function through which LanguageHelper reads it:
-- get_lan_table_value(table, column, id) gives the entry in the current language, or in English where it has none.
local tables = {
    panel_static_language = {
        [101] = {t_panellanguage = {
            EN = "Welcome back, traveller",
            CHS = "欢迎回来，旅行者",
            JP = "おかえりなさい、旅人さん",
        }},
        [102] = {t_panellanguage = {
            EN = "English, with the flag of its folder",
            CHS = "简体中文，配上它文件夹里的旗帜",
            JP = "日本語、フォルダーの旗とともに",
        }},
        [103] = {t_panellanguage = {
            EN = "The old lighthouse at the end of the quay has watched the sea for three hundred years. Each "
                .. "evening its keeper climbs the ninety-nine steps, polishes the great copper mirror and lights the "
                .. "wick, and the boats coming home see that small warm light before the smoke of their own chimneys.",
            CHS = "港口尽头的老灯塔已经守望了三百年。每当黄昏降临，守塔人便沿着九十九级石阶登上塔顶，擦亮那面巨大的"
                .. "铜镜，点燃灯芯。渔船从远方归来时，总会先看见这一点温暖的光，然后才看见家中的炊烟。有一年冬天，暴风"
                .. "雪连续刮了七天七夜，海面上什么也看不清。守塔人把最后一桶灯油全部倒进灯里，整夜没有合眼。第二天清晨，"
                .. "十二条渔船一条不少地驶进了港湾。从那以后，镇上的孩子们都说，只要灯塔还亮着，大海就不会把任何人带走。"
                .. "如今守塔人的孙女接过了钥匙，每天傍晚依旧登上塔顶，擦亮铜镜，点燃灯火，等待远方的船只平安归来。",
            JP = "港の端に立つ古い灯台は、三百年ものあいだ海を見守ってきた。夕暮れになると、灯台守は九十九段の石段を"
                .. "上り、大きな銅の鏡を磨いて火をともす。遠くから戻る漁船は、まずこの小さな温かい光を見つけ、それから"
                .. "家々の煙を見る。ある冬、嵐が七日七晩続き、海は何も見えなくなった。灯台守は最後の油をすべて灯に注ぎ、"
                .. "一晩じゅう眠らなかった。翌朝、十二隻の漁船が一隻も欠けることなく港に戻ってきた。",
        }},
    },
}

local languages = {}

--- The language that the player chose, kept from run to run where the native side reads it.
function languages.current()
    local code = Gameplay.CGameSetting.CurLanguage_Code
    return code ~= "" and code or "EN"
end

function get_lan_table_value(tab, column, id)
    local row = tables[tab] and tables[tab][id]
    local texts = row and row[column]
    if not texts then
        error(("no text %s.%s for id %d"):format(tab, column, id), 0)
    end
    return texts[languages.current()] or texts.EN
end

return languages
