---@meta
-- What scripts reach in Torvik, for the Lua language server. Written by scripts/docs: do not edit.

---Fades the particles below it with the UI groups above it.
---@class AlphaEffectHandler : Engine.Component
---@field FollowAlpha boolean
AlphaEffectHandler = {}

---A harness that drives the layered animation player from the keyboard.
---@class Animation
Animation = {}

---Drives a layered animation player: U, I and O play the idle, move and attack pairs, J, K and L fade into them.
---@class Animation.TestLayerPlayer : Engine.Component
---@field m_animator Engine.AnimationController? Set it before the object first becomes active: the player is made then.
---@field m_avatarMask Engine.BoneMask?
---@field Anim_idle Engine.MotionClip?
---@field Anim_idle_Ext Engine.MotionClip?
---@field Anim_move Engine.MotionClip?
---@field Anim_move_Ext Engine.MotionClip?
---@field Anim_Atk Engine.MotionClip?
---@field Anim_Atk_Ext Engine.MotionClip?
---@field player Torvik.Experimental.Animation.AnimationLayerPlayer Read-only. The layered player, nil when there was no controller to make it with.
Animation.TestLayerPlayer = {}

---Destroys its object after some seconds of game time.
---@class AutoDestroy : Engine.Component
---@field remainTime number
---@field speed number
AutoDestroy = {}

---Destroys its particle effect after some seconds, and keeps it moving at the game's speed.
---@class AutoDestroyParticle : AutoDestroy
---@field particle Engine.ParticleEmitter?
AutoDestroyParticle = {}

---Destroys its trail after some seconds.
---@class AutoDestroyTrail : AutoDestroy
---@field trail Engine.Trail?
AutoDestroyTrail = {}

---Deactivates or destroys its object a while after each enabling.
---@class AutoDisable : Engine.Component
---@field delayTime number Seconds of scaled time; 0 never ends it.
---@field destroy boolean
---@field onCloseDisable boolean Being disabled by a parent deactivates the object itself too.
---@field _timer number Read-only.
AutoDisable = {}

---Scrolls the list on its object while the pointer is held near the screen's top or bottom edge.
---@class AutoRoll : Engine.Component
---@field scroll Engine.Ui.ScrollRect?
---@field speed number
---@field openAutoRoll boolean
---@field moveSpeed number The share of the scroll range moved in each frame.
---@field topEdgeDistance number Pixels from the screen's bottom; at or above it the list scrolls up.
---@field bottomEdgeDistance number At or below it the list scrolls down.
AutoRoll = {}

function AutoRoll:StartRoll() end

function AutoRoll:StopRoll() end

---What every other type stands on: objects, callbacks and events.
---@class Base
Base = {}

---A function that C++ hands to a script; call it like any function.
---@class Base.Callback
Base.Callback = {}

---An event of an object: Add and Remove a function, or Clear them all.
---@class Base.Event
Base.Event = {}

---@param arg1 any
function Base.Event:Add(arg1) end

function Base.Event:Clear() end

---@param arg1 any
function Base.Event:Remove(arg1) end

---The root of every object that scripts can hold.
---@class Base.Object
Base.Object = {}

---The Lua binding: states, the frame events and the script file loader.
---@class Binding
Binding = {}

---What scripts subscribe to for work in every frame: the global `Frame`.
---@class Binding.FrameEvents
---@field onUpdate Base.Event Event.
---@field onLateUpdate Base.Event Event.
---@field onFixedUpdate Base.Event Event.
Binding.FrameEvents = {}

---A Lua function that C++ holds.
---@class Binding.LuaFunction
Binding.LuaFunction = {}

---One Lua state: runs files and binds the registered types.
---@class Binding.LuaState
---@field bytesInUse integer Read-only.
Binding.LuaState = {}

---@param arg1 string
function Binding.LuaState:AddSearchRoot(arg1) end

function Binding.LuaState:BindTypes() end

---@param arg1 string
---@return any
function Binding.LuaState:DoFile(arg1) end

---A Lua table that C++ holds.
---@class Binding.LuaTable
Binding.LuaTable = {}

---The component that raises the frame events of a Lua state.
---@class Binding.ScriptDriver : Engine.Component
Binding.ScriptDriver = {}

---Turns a script's name into its bytes, through search roots.
---@class Binding.ScriptFileLoader
---@field current Binding.ScriptFileLoader Read-only.
---@field searchRoots string[] Read-only.
Binding.ScriptFileLoader = {}

---@param arg1 string
---@return boolean
function Binding.ScriptFileLoader:AddSearchRoot(arg1) end

function Binding.ScriptFileLoader:Dispose() end

---@param arg1 string
---@return string
function Binding.ScriptFileLoader:FindFile(arg1) end

---@param arg1 string
---@return string?
function Binding.ScriptFileLoader:ReadFile(arg1) end

---Finds a model's bones by name, among authored pairs or under its object.
---@class BoneBinder : Engine.Component
---@field boneNames string[]
---@field boneTrans (Engine.Transform?)[]
---@field m_boneMap table<any, Engine.Transform?>
BoneBinder = {}

function BoneBinder:FindBones() end

---@param arg1 string
---@return Engine.Transform?
function BoneBinder:GetBone(arg1) end

---The names of the battle's standard animations.
---@class CAssetPathConsts
---@field ANIM_STAND_LOOP string Read-only.
---@field ANIM_MOVE_LOOP string Read-only.
---@field ANIM_HURT string Read-only.
---@field ANIM_KNOCKAWAY string Read-only.
---@field ANIM_LIE_LOOP string Read-only.
---@field ANIM_GETUP string Read-only.
---@field ANIM_DIE string Read-only.
---@field ANIM_DIE_LYING string Read-only.
---@field ANIM_STUN_LOOP string Read-only.
---@field ANIM_TRIAL_BOSS_STAND_LOOP string Read-only.
---@field ANIM_TRIAL_BOSS_JUMP_IN string Read-only.
---@field ANIM_TRIAL_BOSS_GOUND_STAND_LOOP string Read-only.
---@field ANIM_TRIAL_BOSS_DIE string Read-only.
---@field COMMON_ANIMS string[] Read-only.
---@field KNOCK_AWAY_LAND_EFFECT string Read-only.
---@field COMMON_SFXS string[] Read-only.
---@field SFX_SIZE_FIXS string[] Read-only.
---@field UI_BATTLE string Read-only.
---@field MAZE_SHADOW_DEFAULT_CHESSMAN string Read-only.
---@field MAZE_PERFORMANCE_TRAIL_SFX string Read-only.
---@field MAZE_PACE_SOUND string Read-only.
---@field SOUND_CAST_ULT string Read-only.
---@field BGM_LOGIN string Read-only.
---@field BGM_HOME string Read-only.
---@field BGM_TRIAL string Read-only.
CAssetPathConsts = {}

---Builds the resource paths of the battle's actors, animations and effects.
---@class CAssetPathHelper
CAssetPathHelper = {}

---@param arg1 integer
---@return string
function CAssetPathHelper.GetActorExtraDeclarationXmlName(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetActorHeadIcon(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetBadWordsFilePath(arg1) end

---@param arg1 string
---@param arg2 string
---@return string
function CAssetPathHelper.GetBattleActorAnimOffsetPath(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return string
function CAssetPathHelper.GetBattleActorAnimPath(arg1, arg2) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetBattleActorPrefabPath(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetBattleArtifactPrefabPath(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetBattleCardPath(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetBattleCutscenePath(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetDeclarationXmlFilePath(arg1) end

---@param arg1 integer
---@return string
function CAssetPathHelper.GetElfExtraDeclarationXmlName(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetEquipmentIcon(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetHeadFrame(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetHeroCardIcon(arg1) end

---@param arg1 integer
---@return string
function CAssetPathHelper.GetMythicalAnimalsFrameIcon(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetMythicalAnimalsHeadIcon(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetMythicalBattlePath(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetMythicalShowcasePath(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetRunestoneIcon(arg1) end

---@param arg1 string
---@param arg2 string
---@return string
function CAssetPathHelper.GetShowcaseActorAnimPath(arg1, arg2) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetShowcaseActorPhotostudioPath(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetShowcaseActorPrefabPath(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetShowcaseActorShowupPath(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetSkillIcon(arg1) end

---@param arg1 string
---@return string
function CAssetPathHelper.GetTalentIcon(arg1) end

---Loads XML data files through the text loader, anew each time, and finds their elements by id.
---@class CDataHelper
CDataHelper = {}

---@param arg1 string
---@return Framework.XmlDocument
function CDataHelper.GetXmlDocument(arg1) end

---@param arg1 string
---@param arg2 integer
---@return Framework.XmlElement?
---@overload fun(arg1: string, arg2: integer, arg3: IXmlElement?)
function CDataHelper.GetXmlElementByID(arg1, arg2) end

---@param arg1 string
---@return Framework.XmlElement
function CDataHelper.GetXmlRoot(arg1) end

---A colour of four floats, as the game's data tables carry it.
---@class CSColor
---@field r number
---@field g number
---@field b number
---@field a number
---@field black CSColor Read-only.
---@field white CSColor Read-only.
CSColor = {}

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
---@return CSColor
function CSColor.GetBy32(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return CSColor
function CSColor.New(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@return CSColor
function CSColor.Parse(arg1) end

---@param arg1? string Default "".
function CSColor:Deserialize(arg1) end

---@param arg1 any
---@return boolean
function CSColor:Equals(arg1) end

---@return integer
function CSColor:GetHashCode() end

---@param arg1? string Default "".
---@return string
function CSColor:Serialize(arg1) end

---@return string
function CSColor:ToString() end

---Tells a click from a long press, and passes drags on to scripts.
---@class CUIEventTrigger : Engine.Component
---@field OnEventClick function?
---@field OnEventPressed function?
---@field OnEventDrag function?
CUIEventTrigger = {}

---@param arg1 Engine.SceneObject
---@return CUIEventTrigger?
function CUIEventTrigger.Get(arg1) end

---Typed values from the attributes of one XML element, and objects to and from one element.
---@class CXmlHelper
CXmlHelper = {}

---@param arg1 Framework.XmlElement
---@param arg2 Base.Object
function CXmlHelper.DeserializeObjectFromXml(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@param arg3 table|string
---@return any
function CXmlHelper.GetAttribute(arg1, arg2, arg3) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return boolean
function CXmlHelper.GetAttributeBool(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return integer
function CXmlHelper.GetAttributeByte(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return CSColor
function CXmlHelper.GetAttributeCsColor(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@param arg3 table|string
---@return any
function CXmlHelper.GetAttributeEnum(arg1, arg2, arg3) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return number
function CXmlHelper.GetAttributeF32(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return number
function CXmlHelper.GetAttributeF64(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return FixedPoint.FP
function CXmlHelper.GetAttributeFFactor(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return FixedPoint.FP
function CXmlHelper.GetAttributeFp(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return FixedPoint.FPVector2
function CXmlHelper.GetAttributeFpVector2(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return FixedPoint.FPVector3
function CXmlHelper.GetAttributeFpVector3(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return integer
function CXmlHelper.GetAttributeI16(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return integer
function CXmlHelper.GetAttributeI32(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return integer
function CXmlHelper.GetAttributeI64(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return string
function CXmlHelper.GetAttributeStr(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return integer
function CXmlHelper.GetAttributeU16(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return integer
function CXmlHelper.GetAttributeU32(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 string
---@return integer
function CXmlHelper.GetAttributeU64(arg1, arg2) end

---@param arg1 Framework.XmlElement
---@param arg2 Base.Object
function CXmlHelper.SerializeObjectDataToXml(arg1, arg2) end

---The publisher's SDK and plug-ins.
---@class Calvenport
Calvenport = {}

---The publisher's SDK and plug-ins for the engine.
---@class Calvenport.Engine
Calvenport.Engine = {}

---The publisher's plug-ins.
---@class Calvenport.Engine.Plugins
Calvenport.Engine.Plugins = {}

---The configuration of mini-game hosts.
---@class Calvenport.Engine.Plugins.WebGL
Calvenport.Engine.Plugins.WebGL = {}

---The mini-game settings for the Alipay host.
---@class Calvenport.Engine.Plugins.WebGL.Aliminigame
---@field ali_appId string?
---@field sdkVersion string?
Calvenport.Engine.Plugins.WebGL.Aliminigame = {}

---The mini-game configuration: package, debug switch, publisher and login settings.
---@class Calvenport.Engine.Plugins.WebGL.ConfigData
---@field package string?
---@field debug string?
---@field halcyraParam Calvenport.Engine.Plugins.WebGL.HalcyraParam
---@field login Calvenport.Engine.Plugins.WebGL.Login
Calvenport.Engine.Plugins.WebGL.ConfigData = {}

---The publisher's ids in the mini-game configuration.
---@class Calvenport.Engine.Plugins.WebGL.HalcyraParam
---@field appId string?
---@field gameId string?
---@field projectId string?
---@field clientId string?
---@field cloudId string?
---@field serverUrl string?
---@field channelType string?
Calvenport.Engine.Plugins.WebGL.HalcyraParam = {}

---The mini-game settings for the JD host.
---@class Calvenport.Engine.Plugins.WebGL.JingdongMinigame
---@field jingdongAppId string?
---@field sdkVersion string?
---@field packageType string?
Calvenport.Engine.Plugins.WebGL.JingdongMinigame = {}

---The mini-game settings for the Kuaishou host.
---@class Calvenport.Engine.Plugins.WebGL.KuaishouMinigame
---@field kuaishouAppId string?
---@field sdkVersion string?
Calvenport.Engine.Plugins.WebGL.KuaishouMinigame = {}

---The login settings of each mini-game host.
---@class Calvenport.Engine.Plugins.WebGL.Login
---@field aliminigame Calvenport.Engine.Plugins.WebGL.Aliminigame
---@field wxminigame Calvenport.Engine.Plugins.WebGL.WxMinigame
---@field zijieminigame Calvenport.Engine.Plugins.WebGL.Zijieminigame
---@field jingdongminigame Calvenport.Engine.Plugins.WebGL.JingdongMinigame
---@field oppominigame Calvenport.Engine.Plugins.WebGL.OppoMinigame
---@field meituanminigame Calvenport.Engine.Plugins.WebGL.MeituanMinigame
---@field kuaishouminigame Calvenport.Engine.Plugins.WebGL.KuaishouMinigame
---@field xiaomiminigame Calvenport.Engine.Plugins.WebGL.Xiaomiminigame
Calvenport.Engine.Plugins.WebGL.Login = {}

---The mini-game settings for the Meituan host.
---@class Calvenport.Engine.Plugins.WebGL.MeituanMinigame
---@field meituanAppId string?
---@field sdkVersion string?
Calvenport.Engine.Plugins.WebGL.MeituanMinigame = {}

---Loads the mini-game configuration, and tells the channel.
---@class Calvenport.Engine.Plugins.WebGL.MiniGameConfigManager
---@field configData Calvenport.Engine.Plugins.WebGL.ConfigData?
---@field configJsonString string?
Calvenport.Engine.Plugins.WebGL.MiniGameConfigManager = {}

---@return string?
function Calvenport.Engine.Plugins.WebGL.MiniGameConfigManager.GetChannelType() end

function Calvenport.Engine.Plugins.WebGL.MiniGameConfigManager.LoadConfig() end

---The mini-game settings for the OPPO host.
---@class Calvenport.Engine.Plugins.WebGL.OppoMinigame
---@field oppoAppId string?
---@field sdkVersion string?
---@field packageType string?
Calvenport.Engine.Plugins.WebGL.OppoMinigame = {}

---The mini-game settings for the WeChat host.
---@class Calvenport.Engine.Plugins.WebGL.WxMinigame
---@field wx_appId string?
---@field sdkVersion string?
---@field shareManagerUrl string?
---@field txAdSetId integer
---@field txAdSetKey string?
---@field openFeatureFilter boolean
---@field wxShareEnable boolean
---@field pullShareConfig boolean
---@field adManagerMode boolean
---@field txAdEventReportMode boolean
---@field errorLogMode boolean
Calvenport.Engine.Plugins.WebGL.WxMinigame = {}

---The mini-game settings for the Xiaomi host.
---@class Calvenport.Engine.Plugins.WebGL.Xiaomiminigame
---@field xiaomiAppId string?
---@field sdkVersion string?
Calvenport.Engine.Plugins.WebGL.Xiaomiminigame = {}

---The mini-game settings for the ByteDance host.
---@class Calvenport.Engine.Plugins.WebGL.Zijieminigame
---@field bytedanceAppId string?
---@field sdkVersion string?
---@field shareManagerUrl string?
---@field pullShareConfig boolean
Calvenport.Engine.Plugins.WebGL.Zijieminigame = {}

---The publisher SDK: its requests, their builders and its callbacks.
---@class Calvenport.Engine.SDK
Calvenport.Engine.SDK = {}

---Hears the customer service's events.
---@class Calvenport.Engine.SDK.AIHelpCallback : Java.Proxy
Calvenport.Engine.SDK.AIHelpCallback = {}

---@param arg1? function
---@return Calvenport.Engine.SDK.AIHelpCallback
function Calvenport.Engine.SDK.AIHelpCallback.New(arg1) end

---@param arg1 string?
---@param arg2 Java.Object?
function Calvenport.Engine.SDK.AIHelpCallback:onEvent(arg1, arg2) end

---How the customer service starts: in India, in mainland China.
---@class Calvenport.Engine.SDK.AIHelpInitType
---@field isInIndia boolean
---@field isInChinaMainland boolean
Calvenport.Engine.SDK.AIHelpInitType = {}

---@return Calvenport.Engine.SDK.AIHelpInitType
---@overload fun(arg1: boolean, arg2: boolean): Calvenport.Engine.SDK.AIHelpInitType
function Calvenport.Engine.SDK.AIHelpInitType.New() end

---Builds the user's details for the customer service.
---@class Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder
Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder = {}

---@return Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder
function Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder.New() end

---@return Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder.AIHelpSetLoginUserInfoType
function Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder
function Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder:SetCustomData(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder
function Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder:SetServerId(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder
function Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder:SetTag(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder
function Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder:SetUserId(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder
function Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder:SetUserName(arg1) end

---The user's details for the customer service.
---@class Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder.AIHelpSetLoginUserInfoType
---@field userId string?
---@field serverId string?
---@field userName string?
---@field customData string?
---@field tag string?
Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder.AIHelpSetLoginUserInfoType = {}

---@return Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder.AIHelpSetLoginUserInfoType
function Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder.AIHelpSetLoginUserInfoType.New() end

---Builds the request that opens the customer service.
---@class Calvenport.Engine.SDK.AIHelpShowTypeBuilder
Calvenport.Engine.SDK.AIHelpShowTypeBuilder = {}

---@return Calvenport.Engine.SDK.AIHelpShowTypeBuilder
function Calvenport.Engine.SDK.AIHelpShowTypeBuilder.New() end

---@return Calvenport.Engine.SDK.AIHelpShowTypeBuilder.AIHelpShowType
function Calvenport.Engine.SDK.AIHelpShowTypeBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.AIHelpShowTypeBuilder
function Calvenport.Engine.SDK.AIHelpShowTypeBuilder:SetEntranceId(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.AIHelpShowTypeBuilder
function Calvenport.Engine.SDK.AIHelpShowTypeBuilder:SetWelcomeMsg(arg1) end

---The request that opens the customer service: entrance and welcome.
---@class Calvenport.Engine.SDK.AIHelpShowTypeBuilder.AIHelpShowType
---@field entranceId string?
---@field welcomeMsg string?
Calvenport.Engine.SDK.AIHelpShowTypeBuilder.AIHelpShowType = {}

---@return Calvenport.Engine.SDK.AIHelpShowTypeBuilder.AIHelpShowType
function Calvenport.Engine.SDK.AIHelpShowTypeBuilder.AIHelpShowType.New() end

---Builds the request that checks the player's age range.
---@class Calvenport.Engine.SDK.AgeRangeTypeBuilder
Calvenport.Engine.SDK.AgeRangeTypeBuilder = {}

---@return Calvenport.Engine.SDK.AgeRangeTypeBuilder
function Calvenport.Engine.SDK.AgeRangeTypeBuilder.New() end

---@return Calvenport.Engine.SDK.AgeRangeTypeBuilder.AgeRangeType
function Calvenport.Engine.SDK.AgeRangeTypeBuilder:Build() end

---@param arg1 integer
---@return Calvenport.Engine.SDK.AgeRangeTypeBuilder
function Calvenport.Engine.SDK.AgeRangeTypeBuilder:SetTestMode(arg1) end

---@param arg1 integer
---@return Calvenport.Engine.SDK.AgeRangeTypeBuilder
function Calvenport.Engine.SDK.AgeRangeTypeBuilder:SetThreshold1(arg1) end

---@param arg1 integer
---@return Calvenport.Engine.SDK.AgeRangeTypeBuilder
function Calvenport.Engine.SDK.AgeRangeTypeBuilder:SetThreshold2(arg1) end

---@param arg1 integer
---@return Calvenport.Engine.SDK.AgeRangeTypeBuilder
function Calvenport.Engine.SDK.AgeRangeTypeBuilder:SetThreshold3(arg1) end

---The request that checks the player's age range.
---@class Calvenport.Engine.SDK.AgeRangeTypeBuilder.AgeRangeType
---@field testMode integer
---@field threshold1 integer
---@field threshold2 integer?
---@field threshold3 integer?
Calvenport.Engine.SDK.AgeRangeTypeBuilder.AgeRangeType = {}

---@return Calvenport.Engine.SDK.AgeRangeTypeBuilder.AgeRangeType
function Calvenport.Engine.SDK.AgeRangeTypeBuilder.AgeRangeType.New() end

---The customer service's events, sent by name.
---@enum Calvenport.Engine.SDK.AiHelpEventType
Calvenport.Engine.SDK.AiHelpEventType = {
    INITIALIZATION = 0,
    USER_LOGIN = 1,
    ENTERPRISE_AUTH = 2,
    SESSION_OPEN = 3,
    SESSION_CLOSE = 4,
    MESSAGE_ARRIVAL = 5,
    LOG_UPLOAD = 6,
    URL_CLICK = 7,
}

---Passes the SDK's requests to its Java bridge class.
---@class Calvenport.Engine.SDK.AndroidInterface : Calvenport.Engine.SDK.ISDKInterface
Calvenport.Engine.SDK.AndroidInterface = {}

---@return Calvenport.Engine.SDK.AndroidInterface
function Calvenport.Engine.SDK.AndroidInterface.New() end

---Builds the request that binds an account.
---@class Calvenport.Engine.SDK.BindEventBuilder
Calvenport.Engine.SDK.BindEventBuilder = {}

---@return Calvenport.Engine.SDK.BindEventBuilder
function Calvenport.Engine.SDK.BindEventBuilder.New() end

---@return Calvenport.Engine.SDK.BindEventBuilder.BindEvent
function Calvenport.Engine.SDK.BindEventBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.BindEventBuilder
function Calvenport.Engine.SDK.BindEventBuilder:SetEmailCode(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.BindEventBuilder
function Calvenport.Engine.SDK.BindEventBuilder:SetEmailNumber(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.BindEventBuilder
function Calvenport.Engine.SDK.BindEventBuilder:SetLoginType(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.BindEventBuilder
function Calvenport.Engine.SDK.BindEventBuilder:SetPhoneCode(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.BindEventBuilder
function Calvenport.Engine.SDK.BindEventBuilder:SetPhoneNumber(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.BindEventBuilder
function Calvenport.Engine.SDK.BindEventBuilder:SetToken(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.BindEventBuilder
function Calvenport.Engine.SDK.BindEventBuilder:SetUserId(arg1) end

---The request that binds an account.
---@class Calvenport.Engine.SDK.BindEventBuilder.BindEvent
---@field loginType string?
---@field userId string?
---@field token string?
---@field phoneNumber string?
Calvenport.Engine.SDK.BindEventBuilder.BindEvent = {}

---@return Calvenport.Engine.SDK.BindEventBuilder.BindEvent
function Calvenport.Engine.SDK.BindEventBuilder.BindEvent.New() end

---Binds an account by an e-mail code.
---@class Calvenport.Engine.SDK.BindEventBuilder.EmailCodeBind : Calvenport.Engine.SDK.BindEventBuilder.BindEvent
---@field emailNumber string?
---@field emailCode string?
Calvenport.Engine.SDK.BindEventBuilder.EmailCodeBind = {}

---@return Calvenport.Engine.SDK.BindEventBuilder.EmailCodeBind
function Calvenport.Engine.SDK.BindEventBuilder.EmailCodeBind.New() end

---Binds an account by a phone code.
---@class Calvenport.Engine.SDK.BindEventBuilder.PhoneCodeBind : Calvenport.Engine.SDK.BindEventBuilder.BindEvent
---@field phoneCode string?
Calvenport.Engine.SDK.BindEventBuilder.PhoneCodeBind = {}

---@return Calvenport.Engine.SDK.BindEventBuilder.PhoneCodeBind
function Calvenport.Engine.SDK.BindEventBuilder.PhoneCodeBind.New() end

---Builds the request that certifies a player's identity.
---@class Calvenport.Engine.SDK.CertificationEventBuilder
Calvenport.Engine.SDK.CertificationEventBuilder = {}

---@return Calvenport.Engine.SDK.CertificationEventBuilder
function Calvenport.Engine.SDK.CertificationEventBuilder.New() end

---@return Calvenport.Engine.SDK.CertificationEventBuilder.CertificationEvent
function Calvenport.Engine.SDK.CertificationEventBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.CertificationEventBuilder
function Calvenport.Engine.SDK.CertificationEventBuilder:SetCitizenId(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.CertificationEventBuilder
function Calvenport.Engine.SDK.CertificationEventBuilder:SetCitizenName(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.CertificationEventBuilder
function Calvenport.Engine.SDK.CertificationEventBuilder:SetOldId(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.CertificationEventBuilder
function Calvenport.Engine.SDK.CertificationEventBuilder:SetOldName(arg1) end

---The request that certifies a player's identity.
---@class Calvenport.Engine.SDK.CertificationEventBuilder.CertificationEvent
---@field citizenId string?
---@field citizenName string?
---@field oldId string?
---@field oldName string?
Calvenport.Engine.SDK.CertificationEventBuilder.CertificationEvent = {}

---@return Calvenport.Engine.SDK.CertificationEventBuilder.CertificationEvent
function Calvenport.Engine.SDK.CertificationEventBuilder.CertificationEvent.New() end

---What the SDK reports when the certification changes.
---@class Calvenport.Engine.SDK.CertificationInfoChangedCallbackType : Calvenport.Engine.SDK.CertificationProxy
Calvenport.Engine.SDK.CertificationInfoChangedCallbackType = {}

---@param arg1? function
---@return Calvenport.Engine.SDK.CertificationInfoChangedCallbackType
function Calvenport.Engine.SDK.CertificationInfoChangedCallbackType.New(arg1) end

---Hears about certification.
---@class Calvenport.Engine.SDK.CertificationProxy : Java.Proxy
Calvenport.Engine.SDK.CertificationProxy = {}

---@param arg1? string
function Calvenport.Engine.SDK.CertificationProxy:onFail(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.CertificationProxy:onSuccess(arg1) end

---What the SDK reports about a certification.
---@class Calvenport.Engine.SDK.CertificationSetCallbackType : Calvenport.Engine.SDK.CertificationProxy
Calvenport.Engine.SDK.CertificationSetCallbackType = {}

---@param arg1? function
---@return Calvenport.Engine.SDK.CertificationSetCallbackType
function Calvenport.Engine.SDK.CertificationSetCallbackType.New(arg1) end

---Builds the SDK's configuration request.
---@class Calvenport.Engine.SDK.ConfigEventBuilder
Calvenport.Engine.SDK.ConfigEventBuilder = {}

---@return Calvenport.Engine.SDK.ConfigEventBuilder
function Calvenport.Engine.SDK.ConfigEventBuilder.New() end

---@return Calvenport.Engine.SDK.ConfigEventBuilder.ConfigEvent
function Calvenport.Engine.SDK.ConfigEventBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.ConfigEventBuilder
function Calvenport.Engine.SDK.ConfigEventBuilder:SetChannelType(arg1) end

---@param arg1? table<any, any>
---@return Calvenport.Engine.SDK.ConfigEventBuilder
function Calvenport.Engine.SDK.ConfigEventBuilder:SetConfigContent(arg1) end

---The SDK's configuration request.
---@class Calvenport.Engine.SDK.ConfigEventBuilder.ConfigEvent
---@field channelType string?
---@field configContent table<any, any>?
Calvenport.Engine.SDK.ConfigEventBuilder.ConfigEvent = {}

---@return Calvenport.Engine.SDK.ConfigEventBuilder.ConfigEvent
function Calvenport.Engine.SDK.ConfigEventBuilder.ConfigEvent.New() end

---Builds a tracking event for the Douyin channel.
---@class Calvenport.Engine.SDK.DYTrackEventBuilder
Calvenport.Engine.SDK.DYTrackEventBuilder = {}

---@return Calvenport.Engine.SDK.DYTrackEventBuilder
function Calvenport.Engine.SDK.DYTrackEventBuilder.New() end

---@return Calvenport.Engine.SDK.DYTrackEventBuilder.DYTrackEvent
function Calvenport.Engine.SDK.DYTrackEventBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.DYTrackEventBuilder
function Calvenport.Engine.SDK.DYTrackEventBuilder:SetAppId(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.DYTrackEventBuilder
function Calvenport.Engine.SDK.DYTrackEventBuilder:SetExtraJson(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.DYTrackEventBuilder
function Calvenport.Engine.SDK.DYTrackEventBuilder:SetIndieToken(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.DYTrackEventBuilder
function Calvenport.Engine.SDK.DYTrackEventBuilder:SetLoginToken(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.DYTrackEventBuilder
function Calvenport.Engine.SDK.DYTrackEventBuilder:SetUserId(arg1) end

---A tracking event for the Douyin channel.
---@class Calvenport.Engine.SDK.DYTrackEventBuilder.DYTrackEvent
---@field userId string?
---@field extraJson string?
---@field indieToken string?
---@field loginToken string?
---@field appId string?
Calvenport.Engine.SDK.DYTrackEventBuilder.DYTrackEvent = {}

---@return Calvenport.Engine.SDK.DYTrackEventBuilder.DYTrackEvent
function Calvenport.Engine.SDK.DYTrackEventBuilder.DYTrackEvent.New() end

---Hears of purchases that the game has to deliver.
---@class Calvenport.Engine.SDK.EngineCallback : Java.Proxy
Calvenport.Engine.SDK.EngineCallback = {}

---@return Calvenport.Engine.SDK.EngineCallback
function Calvenport.Engine.SDK.EngineCallback.New() end

---@param arg1 string?
---@param arg2 Java.Object?
function Calvenport.Engine.SDK.EngineCallback:notifyDeliver(arg1, arg2) end

---Calls the SDK's Java methods by name.
---@class Calvenport.Engine.SDK.EnginePlayerUtils
Calvenport.Engine.SDK.EnginePlayerUtils = {}

---@param arg1 string
---@param arg2? string
---@param arg3? string
function Calvenport.Engine.SDK.EnginePlayerUtils.invokeWithAll(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? string
---@param arg3? string
---@param arg4? string
---@param arg5? string
---@param arg6? string
function Calvenport.Engine.SDK.EnginePlayerUtils.invokeWithAllFourCallback(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 string
---@param arg2? string
---@param arg3? string
---@return any
function Calvenport.Engine.SDK.EnginePlayerUtils.invokeWithAllReturn(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? string
function Calvenport.Engine.SDK.EnginePlayerUtils.invokeWithCallback(arg1, arg2) end

---@param arg1 string
---@param arg2 Java.Proxy
---@overload fun(arg1: string, arg2: string?, arg3: Java.Proxy)
function Calvenport.Engine.SDK.EnginePlayerUtils.invokeWithJavaObject(arg1, arg2) end

---@param arg1 string
function Calvenport.Engine.SDK.EnginePlayerUtils.invokeWithNone(arg1) end

---@param arg1 string
---@return string?
function Calvenport.Engine.SDK.EnginePlayerUtils.invokeWithNoneReturn(arg1) end

---@param arg1 string
---@param arg2? string
function Calvenport.Engine.SDK.EnginePlayerUtils.invokeWithParams(arg1, arg2) end

---@param arg1 string
---@param arg2? string
---@param arg3? string
---@param arg4? string
function Calvenport.Engine.SDK.EnginePlayerUtils.invokeWithThreeParams(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? string
---@param arg3? string
function Calvenport.Engine.SDK.EnginePlayerUtils.invokeWithTwoCallback(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? string
---@param arg3? string
---@param arg4? string
function Calvenport.Engine.SDK.EnginePlayerUtils.invokeWithTwoParamOneCallback(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? string
---@param arg3? string
function Calvenport.Engine.SDK.EnginePlayerUtils.invokeWithTwoParams(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? string
---@param arg3? string
---@return string?
function Calvenport.Engine.SDK.EnginePlayerUtils.invokeWithTwoReturn(arg1, arg2, arg3) end

---Builds a custom key for crash reports.
---@class Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder
Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder = {}

---@return Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder
function Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder.New() end

---@return Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder.FirebaseCrashCustomKeyType
function Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder
function Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder:SetKey(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder
function Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder:SetValue(arg1) end

---A custom key for crash reports.
---@class Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder.FirebaseCrashCustomKeyType : Calvenport.Engine.SDK.KeyValueType
Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder.FirebaseCrashCustomKeyType = {}

---@return Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder.FirebaseCrashCustomKeyType
function Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder.FirebaseCrashCustomKeyType.New() end

---Builds an exception for crash reports.
---@class Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder
Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder = {}

---@return Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder
function Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder.New() end

---@return Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder.FirebaseCrashExceptionType
function Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder:Build() end

---@param arg1 integer
---@return Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder
function Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder:SetCode(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder
function Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder:SetDomain(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder
function Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder:SetMessage(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder
function Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder:SetName(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder
function Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder:SetStackTrace(arg1) end

---An exception for crash reports.
---@class Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder.FirebaseCrashExceptionType
---@field domain string?
---@field code integer
---@field name string?
---@field message string?
---@field stackTrace string?
Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder.FirebaseCrashExceptionType = {}

---@return Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder.FirebaseCrashExceptionType
function Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder.FirebaseCrashExceptionType.New() end

---Builds a log line for crash reports.
---@class Calvenport.Engine.SDK.FirebaseCrashLogBuilder
Calvenport.Engine.SDK.FirebaseCrashLogBuilder = {}

---@return Calvenport.Engine.SDK.FirebaseCrashLogBuilder
function Calvenport.Engine.SDK.FirebaseCrashLogBuilder.New() end

---@return Calvenport.Engine.SDK.FirebaseCrashLogBuilder.FirebaseCrashLogType
function Calvenport.Engine.SDK.FirebaseCrashLogBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.FirebaseCrashLogBuilder
function Calvenport.Engine.SDK.FirebaseCrashLogBuilder:SetMessage(arg1) end

---A log line for crash reports.
---@class Calvenport.Engine.SDK.FirebaseCrashLogBuilder.FirebaseCrashLogType : Calvenport.Engine.SDK.MessageType
Calvenport.Engine.SDK.FirebaseCrashLogBuilder.FirebaseCrashLogType = {}

---@return Calvenport.Engine.SDK.FirebaseCrashLogBuilder.FirebaseCrashLogType
function Calvenport.Engine.SDK.FirebaseCrashLogBuilder.FirebaseCrashLogType.New() end

---Builds the user id for crash reports.
---@class Calvenport.Engine.SDK.FirebaseCrashUserIdentifierBuilder
Calvenport.Engine.SDK.FirebaseCrashUserIdentifierBuilder = {}

---@return Calvenport.Engine.SDK.FirebaseCrashUserIdentifierBuilder
function Calvenport.Engine.SDK.FirebaseCrashUserIdentifierBuilder.New() end

---@return Calvenport.Engine.SDK.FirebaseCrashUserIdentifierBuilder.FirebaseCrashUserIdentifierType
function Calvenport.Engine.SDK.FirebaseCrashUserIdentifierBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.FirebaseCrashUserIdentifierBuilder
function Calvenport.Engine.SDK.FirebaseCrashUserIdentifierBuilder:SetIdentifier(arg1) end

---The user id for crash reports.
---@class Calvenport.Engine.SDK.FirebaseCrashUserIdentifierBuilder.FirebaseCrashUserIdentifierType : Calvenport.Engine.SDK.IdentifierType
Calvenport.Engine.SDK.FirebaseCrashUserIdentifierBuilder.FirebaseCrashUserIdentifierType = {}

---@return Calvenport.Engine.SDK.FirebaseCrashUserIdentifierBuilder.FirebaseCrashUserIdentifierType
function Calvenport.Engine.SDK.FirebaseCrashUserIdentifierBuilder.FirebaseCrashUserIdentifierType.New() end

---Builds the module of a panel of other games.
---@class Calvenport.Engine.SDK.GridGameModuleBuilder
Calvenport.Engine.SDK.GridGameModuleBuilder = {}

---@return Calvenport.Engine.SDK.GridGameModuleBuilder
function Calvenport.Engine.SDK.GridGameModuleBuilder.New() end

---@return Calvenport.Engine.SDK.GridGameModuleBuilder.GridGameModule
function Calvenport.Engine.SDK.GridGameModuleBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.GridGameModuleBuilder
function Calvenport.Engine.SDK.GridGameModuleBuilder:SetGridCount(arg1) end

---@param arg1? table<any, integer>
---@return Calvenport.Engine.SDK.GridGameModuleBuilder
function Calvenport.Engine.SDK.GridGameModuleBuilder:SetPosition(arg1) end

---@param arg1? table<any, string?>
---@return Calvenport.Engine.SDK.GridGameModuleBuilder
function Calvenport.Engine.SDK.GridGameModuleBuilder:SetQuery(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.GridGameModuleBuilder
function Calvenport.Engine.SDK.GridGameModuleBuilder:SetSize(arg1) end

---The module of a panel of other games.
---@class Calvenport.Engine.SDK.GridGameModuleBuilder.GridGameModule
---@field gridGamePanelId string?
---@field gridCount string?
---@field size string?
---@field position table<any, integer>?
---@field query table<any, string?>?
Calvenport.Engine.SDK.GridGameModuleBuilder.GridGameModule = {}

---@return Calvenport.Engine.SDK.GridGameModuleBuilder.GridGameModule
function Calvenport.Engine.SDK.GridGameModuleBuilder.GridGameModule.New() end

---Drives a panel of other games.
---@class Calvenport.Engine.SDK.GridGamePanel
Calvenport.Engine.SDK.GridGamePanel = {}

---@return Calvenport.Engine.SDK.GridGamePanel
function Calvenport.Engine.SDK.GridGamePanel.New() end

---@param arg1 Calvenport.Engine.SDK.GridGameModuleBuilder.GridGameModule?
---@param arg2? function
---@return Calvenport.Engine.SDK.GridGamePanel
function Calvenport.Engine.SDK.GridGamePanel:CreateGridGamePanel(arg1, arg2) end

---@return Calvenport.Engine.SDK.GridGamePanel
function Calvenport.Engine.SDK.GridGamePanel:DestroyGridGamePanel() end

---@return Calvenport.Engine.SDK.GridGamePanel
function Calvenport.Engine.SDK.GridGamePanel:HideGridGamePanel() end

---@return Calvenport.Engine.SDK.GridGamePanel
function Calvenport.Engine.SDK.GridGamePanel:ShowGridGamePanel() end

---Every request that the publisher SDK takes; the base of its implementations.
---@class Calvenport.Engine.SDK.ISDKInterface
Calvenport.Engine.SDK.ISDKInterface = {}

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:AlreadyBindList(arg1) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.ISDKInterface:AppsFlyerEventReport(arg1) end

---@param arg1 Calvenport.Engine.SDK.BindEventBuilder.BindEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:Bind(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:CanBindList(arg1) end

---@param arg1 Calvenport.Engine.SDK.CertificationEventBuilder.CertificationEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:Certificate(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.PayEventBuilder.PayEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:Charge(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.BindEventBuilder.BindEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:Check(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.AgeRangeTypeBuilder.AgeRangeType
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:CheckAgeRange(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:CheckIsSupportMidasPayment(arg1) end

---@param arg1 Calvenport.Engine.SDK.GridGameModuleBuilder.GridGameModule
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:CreateGridGamePanel(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:ExitGame(arg1) end

function Calvenport.Engine.SDK.ISDKInterface:FetchAIHelpUnreadMessageCount() end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.ISDKInterface:FirebaseEventReport(arg1) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.ISDKInterface:GAEventTrack(arg1) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.ISDKInterface:GAProfileTrack(arg1) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.ISDKInterface:GDTEventReport(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:GetAPIVersion(arg1) end

---@param arg1? function
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:GetAdInfoFromMarketService(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:GetAppsFlyerDeviceId(arg1) end

---@param arg1 Calvenport.Engine.SDK.BindEventBuilder.BindEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:GetBindUserList(arg1, arg2) end

---@return string?
function Calvenport.Engine.SDK.ISDKInterface:GetCertificationInfo() end

---@param arg1? string
---@param arg2? string
---@return string?
function Calvenport.Engine.SDK.ISDKInterface:GetCustomKeyValue(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:GetDeviceId(arg1) end

---@param arg1? function
---@return string?
function Calvenport.Engine.SDK.ISDKInterface:GetDeviceLevel(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:GetLiveInfo(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:GetLocalProductInfo(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:GetShareInfoFromMarketService(arg1) end

---@param arg1 Calvenport.Engine.SDK.ShareEventBuilder.ShareEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:GetSharePointInfoFromMarketService(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:GetStoreRegion(arg1) end

---@param arg1 Calvenport.Engine.SDK.DYTrackEventBuilder.DYTrackEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:GetUserInfo(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:GetWXAuthInfo(arg1) end

---@param arg1 Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:GetYiDunCaptcha(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:HasGeneratedGuest(arg1) end

function Calvenport.Engine.SDK.ISDKInterface:Init() end

---@param arg1? function
---@overload fun(self: Calvenport.Engine.SDK.ISDKInterface, arg1: Calvenport.Engine.SDK.InitEventBuilder.InitEvent, arg2?: function)
function Calvenport.Engine.SDK.ISDKInterface:InitSDK(arg1) end

---@return boolean
function Calvenport.Engine.SDK.ISDKInterface:IsCertificationEnable() end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:IsEligibleForAgeFeatures(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:IsWxInstalled(arg1) end

---@param arg1 Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:LiveDetect(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:Login(arg1) end

---@param arg1 Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:LoginByType(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:Logout(arg1) end

function Calvenport.Engine.SDK.ISDKInterface:LogoutAIHelp() end

---@param arg1 Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:LogoutChannel(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.PayEventBuilder.PayEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:MicroPayment(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.PayEventBuilder.PayEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:Pay(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.CertificationEventBuilder.CertificationEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:ReCertificate(arg1, arg2) end

function Calvenport.Engine.SDK.ISDKInterface:RefreshCertification() end

---@param arg1 Calvenport.Engine.SDK.AiHelpEventType|string
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:RegisterAIHelpEventListener(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder.FirebaseCrashExceptionType
function Calvenport.Engine.SDK.ISDKInterface:ReportFirebaseCrashException(arg1) end

---@param arg1 Calvenport.Engine.SDK.FirebaseCrashLogBuilder.FirebaseCrashLogType
function Calvenport.Engine.SDK.ISDKInterface:ReportFirebaseCrashLog(arg1) end

---@param arg1 Calvenport.Engine.SDK.MchTransferBuilder.MchTransferEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:RequestMerchantTransfer(arg1, arg2) end

function Calvenport.Engine.SDK.ISDKInterface:RequestNotificationPermission() end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:RequestTrackingAuthorization(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:RequestUserRiskRank(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:RequestWXAuthorize(arg1) end

---@param arg1 Calvenport.Engine.SDK.DYTrackEventBuilder.DYTrackEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:ResetUserInfo(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:SendCode(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.ISDKInterface:SetAppsFlyerCommonParam(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:SetCertificationListener(arg1) end

---@param arg1 Calvenport.Engine.SDK.ConfigEventBuilder.ConfigEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:SetConfig(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.ShareEventBuilder.ShareEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:SetDefaultShareInfo(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.ISDKInterface:SetFirebaseCommonParam(arg1) end

---@param arg1 Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder.FirebaseCrashCustomKeyType
function Calvenport.Engine.SDK.ISDKInterface:SetFirebaseCrashCustomKey(arg1) end

---@param arg1 Calvenport.Engine.SDK.FirebaseCrashUserIdentifierBuilder.FirebaseCrashUserIdentifierType
function Calvenport.Engine.SDK.ISDKInterface:SetFirebaseCrashUserIdentifier(arg1) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.ISDKInterface:SetFirebaseUserProperty(arg1) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.ISDKInterface:SetGACommonParam(arg1) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.ISDKInterface:SetGDTCommonParam(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:SetLocalDeliverListener(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.ISDKInterface:SetLoginUIOrientation(arg1) end

---@param arg1 boolean
function Calvenport.Engine.SDK.ISDKInterface:SetLoginUIShowWXLogin(arg1) end

---@param arg1 Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder.AIHelpSetLoginUserInfoType
function Calvenport.Engine.SDK.ISDKInterface:SetLoginUserInfo(arg1) end

---@param arg1 Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:SetPrivacy(arg1, arg2) end

---@param arg1? function
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:SetPushResultHandler(arg1, arg2) end

---@param arg1? string
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:SetServerLanguage(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.SetWxUserInfoEventBuilder.SetWxUserInfoEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:SetWxUserInfo(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.ShareEventBuilder.ShareEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:Share(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.AIHelpShowTypeBuilder.AIHelpShowType
function Calvenport.Engine.SDK.ISDKInterface:ShowAIHelp(arg1) end

function Calvenport.Engine.SDK.ISDKInterface:ShowCollectThirdInfo() end

function Calvenport.Engine.SDK.ISDKInterface:ShowCollectUserInfo() end

---@param arg1? function
function Calvenport.Engine.SDK.ISDKInterface:SilentLogin(arg1) end

---@param arg1 Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:SilentLoginWithParam(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.TxAdSDKReportEventBuilder.TxAdSDKReportEvent
function Calvenport.Engine.SDK.ISDKInterface:TxAdSDKReport(arg1) end

---@param arg1 string?
---@param arg2 integer
function Calvenport.Engine.SDK.ISDKInterface:TxAdSDKReportPurchaseOnDelivery(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.BindEventBuilder.BindEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:UnBind(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:UpdatePassword(arg1, arg2) end

---@param arg1? string
function Calvenport.Engine.SDK.ISDKInterface:UpdateServerUrl(arg1) end

---@param arg1? (string?)[]
function Calvenport.Engine.SDK.ISDKInterface:UpdateServerUrlList(arg1) end

---@param arg1 Calvenport.Engine.SDK.PayEventBuilder.PayEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:WxMinigameiOSCustomerServicePay(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.PayEventBuilder.PayEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:WxMinigameiOSOfficialPay(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.SetWxUserInfoEventBuilder.SetWxUserInfoEvent
---@param arg2? function
function Calvenport.Engine.SDK.ISDKInterface:setWxUserInfo(arg1, arg2) end

---An identifier that the SDK reports.
---@class Calvenport.Engine.SDK.IdentifierType
---@field identifier string?
Calvenport.Engine.SDK.IdentifierType = {}

---@return Calvenport.Engine.SDK.IdentifierType
function Calvenport.Engine.SDK.IdentifierType.New() end

---An image to share.
---@class Calvenport.Engine.SDK.ImageResource : Calvenport.Engine.SDK.Resource
---@field path string?
---@field des string?
---@field title string?
Calvenport.Engine.SDK.ImageResource = {}

---@return Calvenport.Engine.SDK.ImageResource
function Calvenport.Engine.SDK.ImageResource.New() end

---Builds the SDK's start-up request.
---@class Calvenport.Engine.SDK.InitEventBuilder
Calvenport.Engine.SDK.InitEventBuilder = {}

---@return Calvenport.Engine.SDK.InitEventBuilder
function Calvenport.Engine.SDK.InitEventBuilder.New() end

---@return Calvenport.Engine.SDK.InitEventBuilder.InitEvent
function Calvenport.Engine.SDK.InitEventBuilder:Build() end

---@param arg1 Calvenport.Engine.SDK.AIHelpInitType?
---@return Calvenport.Engine.SDK.InitEventBuilder
function Calvenport.Engine.SDK.InitEventBuilder:SetAIHelpInitType(arg1) end

---@param arg1? function
---@return Calvenport.Engine.SDK.InitEventBuilder
function Calvenport.Engine.SDK.InitEventBuilder:SetAutoLogoutCallback(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.InitEventBuilder
function Calvenport.Engine.SDK.InitEventBuilder:SetServerURL(arg1) end

---@param arg1? (string?)[]
---@return Calvenport.Engine.SDK.InitEventBuilder
function Calvenport.Engine.SDK.InitEventBuilder:SetServerURLs(arg1) end

---The SDK's start-up request.
---@class Calvenport.Engine.SDK.InitEventBuilder.InitEvent
---@field serverURL string?
---@field serverURLs (string?)[]?
---@field autoLogoutCallback function?
---@field aihelp Calvenport.Engine.SDK.AIHelpInitType?
Calvenport.Engine.SDK.InitEventBuilder.InitEvent = {}

---@return Calvenport.Engine.SDK.InitEventBuilder.InitEvent
function Calvenport.Engine.SDK.InitEventBuilder.InitEvent.New() end

---A key and a value that the SDK reports.
---@class Calvenport.Engine.SDK.KeyValueType
---@field key string?
---@field value string?
Calvenport.Engine.SDK.KeyValueType = {}

---@return Calvenport.Engine.SDK.KeyValueType
function Calvenport.Engine.SDK.KeyValueType.New() end

---A link to share.
---@class Calvenport.Engine.SDK.LinkResource : Calvenport.Engine.SDK.Resource
---@field url string?
---@field title string?
---@field des string?
---@field picResPath string?
---@field picRes string?
Calvenport.Engine.SDK.LinkResource = {}

---@return Calvenport.Engine.SDK.LinkResource
function Calvenport.Engine.SDK.LinkResource.New() end

---Builds a login request.
---@class Calvenport.Engine.SDK.LoginEventBuilder
Calvenport.Engine.SDK.LoginEventBuilder = {}

---@return Calvenport.Engine.SDK.LoginEventBuilder
function Calvenport.Engine.SDK.LoginEventBuilder.New() end

---@return Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
function Calvenport.Engine.SDK.LoginEventBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.LoginEventBuilder
function Calvenport.Engine.SDK.LoginEventBuilder:SetEmailCode(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.LoginEventBuilder
function Calvenport.Engine.SDK.LoginEventBuilder:SetEmailNumber(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.LoginEventBuilder
function Calvenport.Engine.SDK.LoginEventBuilder:SetEmailPwd(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.LoginEventBuilder
function Calvenport.Engine.SDK.LoginEventBuilder:SetExtraParams(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.LoginEventBuilder
function Calvenport.Engine.SDK.LoginEventBuilder:SetLoginType(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.LoginEventBuilder
function Calvenport.Engine.SDK.LoginEventBuilder:SetPhoneCode(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.LoginEventBuilder
function Calvenport.Engine.SDK.LoginEventBuilder:SetPhoneNumber(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.LoginEventBuilder
function Calvenport.Engine.SDK.LoginEventBuilder:SetPhonePwd(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.LoginEventBuilder
function Calvenport.Engine.SDK.LoginEventBuilder:SetResetCode(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.LoginEventBuilder
function Calvenport.Engine.SDK.LoginEventBuilder:SetToken(arg1) end

---@param arg1? string
---@param arg2? string
---@return Calvenport.Engine.SDK.LoginEventBuilder
function Calvenport.Engine.SDK.LoginEventBuilder:SetUidWithPwd(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.VerifyCodeType|string
---@return Calvenport.Engine.SDK.LoginEventBuilder
function Calvenport.Engine.SDK.LoginEventBuilder:SetVerifyCodeType(arg1) end

---@param arg1 Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent?
---@return Calvenport.Engine.SDK.LoginEventBuilder
function Calvenport.Engine.SDK.LoginEventBuilder:SetYiDunConfig(arg1) end

---Logs in by an e-mail code.
---@class Calvenport.Engine.SDK.LoginEventBuilder.EmailCodeLogin : Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@field emailNumber string?
---@field emailCode string?
---@field verifyCodeType Calvenport.Engine.SDK.VerifyCodeType
Calvenport.Engine.SDK.LoginEventBuilder.EmailCodeLogin = {}

---@return Calvenport.Engine.SDK.LoginEventBuilder.EmailCodeLogin
function Calvenport.Engine.SDK.LoginEventBuilder.EmailCodeLogin.New() end

---Logs in by e-mail and password.
---@class Calvenport.Engine.SDK.LoginEventBuilder.EmailPwdLogin : Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@field emailNumber string?
---@field password string?
---@field resetCode string?
Calvenport.Engine.SDK.LoginEventBuilder.EmailPwdLogin = {}

---@return Calvenport.Engine.SDK.LoginEventBuilder.EmailPwdLogin
function Calvenport.Engine.SDK.LoginEventBuilder.EmailPwdLogin.New() end

---A login request.
---@class Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@field loginType string?
---@field token string?
---@field extraParams string?
Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent = {}

---@return Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
function Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent.New() end

---Logs in by a phone code.
---@class Calvenport.Engine.SDK.LoginEventBuilder.PhoneCodeLogin : Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@field phoneNumber string?
---@field phoneCode string?
---@field verifyCodeType Calvenport.Engine.SDK.VerifyCodeType
Calvenport.Engine.SDK.LoginEventBuilder.PhoneCodeLogin = {}

---@return Calvenport.Engine.SDK.LoginEventBuilder.PhoneCodeLogin
function Calvenport.Engine.SDK.LoginEventBuilder.PhoneCodeLogin.New() end

---Logs in by phone and password.
---@class Calvenport.Engine.SDK.LoginEventBuilder.PhonePwdLogin : Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@field phoneNumber string?
---@field password string?
---@field resetCode string?
Calvenport.Engine.SDK.LoginEventBuilder.PhonePwdLogin = {}

---@return Calvenport.Engine.SDK.LoginEventBuilder.PhonePwdLogin
function Calvenport.Engine.SDK.LoginEventBuilder.PhonePwdLogin.New() end

---Logs in by user id and password.
---@class Calvenport.Engine.SDK.LoginEventBuilder.UidPwdLogin : Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@field uid string?
---@field password string?
Calvenport.Engine.SDK.LoginEventBuilder.UidPwdLogin = {}

---@return Calvenport.Engine.SDK.LoginEventBuilder.UidPwdLogin
function Calvenport.Engine.SDK.LoginEventBuilder.UidPwdLogin.New() end

---Logs in by the one-tap phone check.
---@class Calvenport.Engine.SDK.LoginEventBuilder.YiDunLogin : Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@field yiDunEvent Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent?
Calvenport.Engine.SDK.LoginEventBuilder.YiDunLogin = {}

---@return Calvenport.Engine.SDK.LoginEventBuilder.YiDunLogin
function Calvenport.Engine.SDK.LoginEventBuilder.YiDunLogin.New() end

---The orientations of the SDK's login screen.
---@class Calvenport.Engine.SDK.LoginUIOrientation
---@field PORTRAIT string Read-only.
---@field LANDSCAPE string Read-only.
---@field LANDSCAPE_LEFT string Read-only.
---@field LANDSCAPE_RIGHT string Read-only.
Calvenport.Engine.SDK.LoginUIOrientation = {}

---Builds a merchant transfer request.
---@class Calvenport.Engine.SDK.MchTransferBuilder
Calvenport.Engine.SDK.MchTransferBuilder = {}

---@return Calvenport.Engine.SDK.MchTransferBuilder
function Calvenport.Engine.SDK.MchTransferBuilder.New() end

---@return Calvenport.Engine.SDK.MchTransferBuilder.MchTransferEvent
function Calvenport.Engine.SDK.MchTransferBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.MchTransferBuilder
function Calvenport.Engine.SDK.MchTransferBuilder:SetGameOrderId(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.MchTransferBuilder
function Calvenport.Engine.SDK.MchTransferBuilder:SetMchId(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.MchTransferBuilder
function Calvenport.Engine.SDK.MchTransferBuilder:SetPackageInfo(arg1) end

---A merchant transfer request.
---@class Calvenport.Engine.SDK.MchTransferBuilder.MchTransferEvent
---@field mch_id string?
---@field package_info string?
---@field game_order_id string?
Calvenport.Engine.SDK.MchTransferBuilder.MchTransferEvent = {}

---@return Calvenport.Engine.SDK.MchTransferBuilder.MchTransferEvent
function Calvenport.Engine.SDK.MchTransferBuilder.MchTransferEvent.New() end

---A media item to share.
---@class Calvenport.Engine.SDK.MediaResource : Calvenport.Engine.SDK.Resource
---@field sharePoint string?
---@field sharePointId string?
---@field shareSchemeId string?
---@field title string?
---@field desc string?
---@field path string?
---@field content string?
---@field bgImgUrl string?
---@field scImgUrl string?
---@field imageUrl string?
---@field extraParams string?
---@field activityData string?
---@field shareTemplateId string?
---@field shareTopic string?
---@field videoContent string?
---@field videoShareTemplateId string?
---@field shareDefaultBgm string?
---@field shareCutTemplateId string?
---@field shareVideoPath string?
---@field useDefault boolean
Calvenport.Engine.SDK.MediaResource = {}

---@return Calvenport.Engine.SDK.MediaResource
function Calvenport.Engine.SDK.MediaResource.New() end

---A message that the SDK reports.
---@class Calvenport.Engine.SDK.MessageType
---@field message string?
Calvenport.Engine.SDK.MessageType = {}

---@return Calvenport.Engine.SDK.MessageType
function Calvenport.Engine.SDK.MessageType.New() end

---Mini-program data to share.
---@class Calvenport.Engine.SDK.MiniDataResource : Calvenport.Engine.SDK.Resource
---@field appId string?
---@field miniPath string?
---@field miniProgramType string?
---@field title string?
---@field desc string?
---@field picResPath string?
Calvenport.Engine.SDK.MiniDataResource = {}

---@return Calvenport.Engine.SDK.MiniDataResource
function Calvenport.Engine.SDK.MiniDataResource.New() end

---Receives the publisher SDK's answers.
---@class Calvenport.Engine.SDK.NativeCallBack : Calvenport.Engine.SDK.SDKBehaviour
---@field setDeliverResultCallback function?
---@field initResultCallback function?
---@field silentLoginResultCallback function?
---@field loginResultCallback function?
---@field sendCodeResultCallback function?
---@field logoutResultCallback function?
---@field logoutChannelResultCallback function?
---@field exitGameResultCallback function?
---@field chargeResultCallback function?
---@field payResultCallback function?
---@field getLocalProductInfoCallback function?
---@field onPushResultReceiveCallback function?
---@field onPushResultClickCallback function?
---@field getAFDeviceIdCallback function?
---@field checkResultCallback function?
---@field bindCallback function?
---@field canBindListResultCallback function?
---@field alreadyBindListResultCallback function?
---@field userBindListResultCallback function?
---@field getDeviceIdResultCallback function?
---@field liveDetectResultCallback function?
---@field requestWXAuthorizeResultCallback function?
---@field getWXAuthInfoResultCallback function?
---@field getYiDunCaptchaResultCallback function?
---@field getAPIVersionResultCallback function?
---@field hasGeneratedGuestResultCallback function?
---@field setPrivacyResultCallback function?
---@field shareResultCallback function?
---@field getShareInfoCallback function?
---@field getIconInfoCallback function?
---@field getNewIconInfoCallback function?
---@field setWxUserInfoCallback function?
---@field resetUserInfoResultCallback function?
---@field getUserInfoResultCallback function?
---@field getLiveInfoResultCallback function?
---@field autoLogoutResultCallback function?
---@field setConfigResultCallback function?
---@field isWxInstalledResultCallback function?
---@field setCertificationListenerCallback function?
---@field certificationResultCallback function?
---@field reCertificationResultCallback function?
---@field getDeviceLevelCallback function?
---@field userRiskRankCallback function?
---@field mchTransferCallback function?
Calvenport.Engine.SDK.NativeCallBack = {}

---@param arg1? function
function Calvenport.Engine.SDK.NativeCallBack.Enqueue(arg1) end

---@param arg1 string
---@param arg2? function
function Calvenport.Engine.SDK.NativeCallBack.Put(arg1, arg2) end

---@param arg1 string
---@param arg2? function
function Calvenport.Engine.SDK.NativeCallBack.PutKeyed(arg1, arg2) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:AlreadyBindListResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:AutoLogoutResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:CanBindListResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:CertificationResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:ChargeResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:CheckResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:ExitGameResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:GetAFDeviceId(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:GetAPIVersionResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:GetDeviceIdResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:GetDeviceLevelResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:GetIconInfoResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:GetLiveInfoResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:GetLocalProductInfoResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:GetNewIconInfoResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:GetShareInfoResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:GetUserInfoResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:GetWXAuthInfoResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:GetYiDunCaptchaResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:HasGeneratedGuestResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:InitResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:IsWxInstalledResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:LiveDetectResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:LoginResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:LogoutChannelResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:LogoutResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:MchTransferResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:PayResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:ReCertificationResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:RequestWXAuthorizeResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:ResetUserInfoResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:SendCodeResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:SetCertificationListener(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:SetConfigResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:SetPrivacyResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:SetWxInfoResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:ShareResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:SilentLoginResult(arg1) end

---@param arg1 string
function Calvenport.Engine.SDK.NativeCallBack:UnifiedNativeCallback(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:UserBindListResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:UserRiskRankResult(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:onBindSnsInfoFail(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:onBindSucc(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:onCheckSnsInfoFail(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:onGetSnsInfoFail(arg1) end

---@param arg1 string
function Calvenport.Engine.SDK.NativeCallBack:onNativeCallback(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:onPushResultClick(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeCallBack:onPushResultReceive(arg1) end

---The scripts' door to the publisher SDK: one function for each request.
---@class Calvenport.Engine.SDK.NativeInterface
---@field SdkVersion string Read-only.
Calvenport.Engine.SDK.NativeInterface = {}

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.AlreadyBindList(arg1) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.NativeInterface.AppsFlyerEventReport(arg1) end

---@param arg1 Calvenport.Engine.SDK.BindEventBuilder.BindEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.Bind(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.CanBindList(arg1) end

---@param arg1 Calvenport.Engine.SDK.CertificationEventBuilder.CertificationEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.Certificate(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.PayEventBuilder.PayEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.Charge(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.BindEventBuilder.BindEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.Check(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.AgeRangeTypeBuilder.AgeRangeType
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.CheckAgeRange(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.GridGameModuleBuilder.GridGameModule
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.CreateGridGamePanel(arg1, arg2) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeInterface.DestroyGridGamePanel(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.ExitGame(arg1) end

function Calvenport.Engine.SDK.NativeInterface.FetchAIHelpUnreadMessageCount() end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.NativeInterface.FirebaseEventReport(arg1) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.NativeInterface.GAEventTrack(arg1) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.NativeInterface.GAProfileTrack(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.GetAPIVersion(arg1) end

---@param arg1? function
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.GetAdInfoFromMarketService(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.GetAppsFlyerDeviceId(arg1) end

---@param arg1 Calvenport.Engine.SDK.BindEventBuilder.BindEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.GetBindUserList(arg1, arg2) end

---@return string?
function Calvenport.Engine.SDK.NativeInterface.GetCertificationInfo() end

---@param arg1? string
---@param arg2? string
---@return string?
function Calvenport.Engine.SDK.NativeInterface.GetCustomKeyValue(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.GetDeviceId(arg1) end

---@param arg1? function
---@return string?
function Calvenport.Engine.SDK.NativeInterface.GetDeviceLevel(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.GetLiveInfo(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.GetLocalProductInfo(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.GetShareInfoFromMarketService(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.GetStoreRegion(arg1) end

---@param arg1 Calvenport.Engine.SDK.DYTrackEventBuilder.DYTrackEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.GetUserInfo(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.GetWXAuthInfo(arg1) end

---@param arg1 Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.GetYiDunCaptcha(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.HasGeneratedGuest(arg1) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeInterface.HideGridGamePanel(arg1) end

function Calvenport.Engine.SDK.NativeInterface.Init() end

---@param arg1? function
---@overload fun(arg1: Calvenport.Engine.SDK.InitEventBuilder.InitEvent, arg2?: function)
function Calvenport.Engine.SDK.NativeInterface.InitSDK(arg1) end

---@return boolean
function Calvenport.Engine.SDK.NativeInterface.IsCertificationEnable() end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.IsEligibleForAgeFeatures(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.IsWxInstalled(arg1) end

---@param arg1 Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.LiveDetect(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.Login(arg1) end

---@param arg1 Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.LoginByType(arg1, arg2) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.Logout(arg1) end

function Calvenport.Engine.SDK.NativeInterface.LogoutAIHelp() end

---@param arg1 Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.LogoutChannel(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.PayEventBuilder.PayEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.Pay(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.CertificationEventBuilder.CertificationEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.ReCertificate(arg1, arg2) end

function Calvenport.Engine.SDK.NativeInterface.RefreshCertification() end

---@param arg1 Calvenport.Engine.SDK.AiHelpEventType|string
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.RegisterAIHelpEventListener(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.FirebaseCrashExceptionTypeBuilder.FirebaseCrashExceptionType
function Calvenport.Engine.SDK.NativeInterface.ReportFirebaseCrashException(arg1) end

---@param arg1 Calvenport.Engine.SDK.FirebaseCrashLogBuilder.FirebaseCrashLogType
function Calvenport.Engine.SDK.NativeInterface.ReportFirebaseCrashLog(arg1) end

function Calvenport.Engine.SDK.NativeInterface.RequestNotificationPermission() end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.RequestWXAuthorize(arg1) end

---@param arg1 Calvenport.Engine.SDK.DYTrackEventBuilder.DYTrackEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.ResetUserInfo(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.SendCode(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.NativeInterface.SetAppsFlyerCommonParam(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.SetCertificationListener(arg1) end

---@param arg1 Calvenport.Engine.SDK.ConfigEventBuilder.ConfigEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.SetConfig(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.ShareEventBuilder.ShareEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.SetDefaultShareInfo(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.NativeInterface.SetFirebaseCommonParam(arg1) end

---@param arg1 Calvenport.Engine.SDK.FirebaseCrashCustomKeyBuilder.FirebaseCrashCustomKeyType
function Calvenport.Engine.SDK.NativeInterface.SetFirebaseCrashCustomKey(arg1) end

---@param arg1 Calvenport.Engine.SDK.FirebaseCrashUserIdentifierBuilder.FirebaseCrashUserIdentifierType
function Calvenport.Engine.SDK.NativeInterface.SetFirebaseCrashUserIdentifier(arg1) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.NativeInterface.SetFirebaseUserProperty(arg1) end

---@param arg1 Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.NativeInterface.SetGACommonParam(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.SetLocalDeliverListener(arg1) end

---@param arg1 Calvenport.Engine.SDK.AIHelpSetLoginUserInfoTypeBuilder.AIHelpSetLoginUserInfoType
function Calvenport.Engine.SDK.NativeInterface.SetLoginUserInfo(arg1) end

---@param arg1 Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.SetPrivacy(arg1, arg2) end

---@param arg1? function
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.SetPushResultHandler(arg1, arg2) end

---@param arg1? string
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.SetServerLanguage(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.ShareEventBuilder.ShareEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.Share(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.AIHelpShowTypeBuilder.AIHelpShowType
function Calvenport.Engine.SDK.NativeInterface.ShowAIHelp(arg1) end

function Calvenport.Engine.SDK.NativeInterface.ShowCollectThirdInfo() end

function Calvenport.Engine.SDK.NativeInterface.ShowCollectUserInfo() end

---@param arg1? string
function Calvenport.Engine.SDK.NativeInterface.ShowGridGamePanel(arg1) end

---@param arg1? function
function Calvenport.Engine.SDK.NativeInterface.SilentLogin(arg1) end

---@param arg1 Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.SilentLoginWithParam(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.TxAdSDKReportEventBuilder.TxAdSDKReportEvent
function Calvenport.Engine.SDK.NativeInterface.TxAdSDKReport(arg1) end

---@param arg1 Calvenport.Engine.SDK.BindEventBuilder.BindEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.UnBind(arg1, arg2) end

---@param arg1 Calvenport.Engine.SDK.LoginEventBuilder.LoginEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.UpdatePassword(arg1, arg2) end

---@param arg1? string
function Calvenport.Engine.SDK.NativeInterface.UpdateServerUrl(arg1) end

---@param arg1? (string?)[]
function Calvenport.Engine.SDK.NativeInterface.UpdateServerUrlList(arg1) end

---@param arg1 Calvenport.Engine.SDK.SetWxUserInfoEventBuilder.SetWxUserInfoEvent
---@param arg2? function
function Calvenport.Engine.SDK.NativeInterface.setWxUserInfo(arg1, arg2) end

---Builds a payment request.
---@class Calvenport.Engine.SDK.PayEventBuilder
Calvenport.Engine.SDK.PayEventBuilder = {}

---@return Calvenport.Engine.SDK.PayEventBuilder
function Calvenport.Engine.SDK.PayEventBuilder.New() end

---@return Calvenport.Engine.SDK.PayEventBuilder.PayEvent
function Calvenport.Engine.SDK.PayEventBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.PayEventBuilder
function Calvenport.Engine.SDK.PayEventBuilder:SetChargeService(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.PayEventBuilder
function Calvenport.Engine.SDK.PayEventBuilder:SetExtraParams(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.PayEventBuilder
function Calvenport.Engine.SDK.PayEventBuilder:SetGameId(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.PayEventBuilder
function Calvenport.Engine.SDK.PayEventBuilder:SetGameOrderId(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.PayEventBuilder
function Calvenport.Engine.SDK.PayEventBuilder:SetProductCount(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.PayEventBuilder
function Calvenport.Engine.SDK.PayEventBuilder:SetProductId(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.PayEventBuilder
function Calvenport.Engine.SDK.PayEventBuilder:SetProductName(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.PayEventBuilder
function Calvenport.Engine.SDK.PayEventBuilder:SetProductPrice(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.PayEventBuilder
function Calvenport.Engine.SDK.PayEventBuilder:SetServerAppInfo(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.PayEventBuilder
function Calvenport.Engine.SDK.PayEventBuilder:SetUserId(arg1) end

---A payment request.
---@class Calvenport.Engine.SDK.PayEventBuilder.PayEvent
---@field userId string?
---@field productId string?
---@field productName string?
---@field productCount string?
---@field chargeService string?
---@field gameOrderId string?
---@field serverAppInfo string?
---@field gameId string?
---@field productPrice string?
---@field extraParams string?
Calvenport.Engine.SDK.PayEventBuilder.PayEvent = {}

---@return Calvenport.Engine.SDK.PayEventBuilder.PayEvent
function Calvenport.Engine.SDK.PayEventBuilder.PayEvent.New() end

---What the SDK reports about a new certification.
---@class Calvenport.Engine.SDK.ReCertificationSetCallbackType : Calvenport.Engine.SDK.CertificationProxy
Calvenport.Engine.SDK.ReCertificationSetCallbackType = {}

---@param arg1? function
---@return Calvenport.Engine.SDK.ReCertificationSetCallbackType
function Calvenport.Engine.SDK.ReCertificationSetCallbackType.New(arg1) end

---Builds an analytics event.
---@class Calvenport.Engine.SDK.ReportEventBuilder
Calvenport.Engine.SDK.ReportEventBuilder = {}

---@return Calvenport.Engine.SDK.ReportEventBuilder
function Calvenport.Engine.SDK.ReportEventBuilder.New() end

---@return Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.ReportEventBuilder:Build() end

---@param arg1 string
---@param arg2? string
---@return Calvenport.Engine.SDK.ReportEventBuilder
function Calvenport.Engine.SDK.ReportEventBuilder:addReportEvent(arg1, arg2) end

---@param arg1? string
---@return Calvenport.Engine.SDK.ReportEventBuilder
function Calvenport.Engine.SDK.ReportEventBuilder:setEventName(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.ReportEventBuilder
function Calvenport.Engine.SDK.ReportEventBuilder:setProfileSubjectPrimary(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.ReportEventBuilder
function Calvenport.Engine.SDK.ReportEventBuilder:setProfileSubjectType(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.ReportEventBuilder
function Calvenport.Engine.SDK.ReportEventBuilder:setProfileType(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.ReportEventBuilder
function Calvenport.Engine.SDK.ReportEventBuilder:setTypeName(arg1) end

---An analytics event.
---@class Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
---@field typeName string?
---@field eventName string?
---@field profileType string?
---@field profileSubjectType string?
---@field profileSubjectPrimary string?
---@field reportEvent table<any, string?>?
Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent = {}

---@return Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent
function Calvenport.Engine.SDK.ReportEventBuilder.ReportEvent.New() end

---The kinds of analytics event.
---@class Calvenport.Engine.SDK.ReportEventType
---@field TRACK string Read-only.
---@field GAME string Read-only.
---@field COIN string Read-only.
---@field LOGIN string Read-only.
---@field PAY string Read-only.
---@field PUSH string Read-only.
---@field PROFILE string Read-only.
---@field PREFORMANCE string Read-only.
---@field ADBOX string Read-only.
---@field SDK string Read-only.
---@field ABTEST string Read-only.
Calvenport.Engine.SDK.ReportEventType = {}

---Whom an analytics profile describes.
---@class Calvenport.Engine.SDK.ReportProfileSubjectType
---@field USERS string Read-only.
---@field DEVICES string Read-only.
---@field ROLES string Read-only.
Calvenport.Engine.SDK.ReportProfileSubjectType = {}

---How an analytics profile is changed.
---@class Calvenport.Engine.SDK.ReportProfileType
---@field PROFILE_SET string Read-only.
---@field PROFILE_SET_ONCE string Read-only.
---@field PROFILE_INCREMENT string Read-only.
---@field PROFILE_DELETE string Read-only.
---@field PROFILE_UNSET string Read-only.
Calvenport.Engine.SDK.ReportProfileType = {}

---Something to share; the base of the shared resources.
---@class Calvenport.Engine.SDK.Resource
---@field type string?
---@field extra table<any, string?>?
Calvenport.Engine.SDK.Resource = {}

---@return Calvenport.Engine.SDK.Resource
function Calvenport.Engine.SDK.Resource.New() end

---The base of the SDK bridge's components.
---@class Calvenport.Engine.SDK.SDKBehaviour : Engine.Component
---@field cachedTransform Engine.Transform? Read-only.
---@field cachedOwner Engine.SceneObject? Read-only.
Calvenport.Engine.SDK.SDKBehaviour = {}

---The ways to log in.
---@class Calvenport.Engine.SDK.SDKType
---@field TOKEN string Read-only.
---@field PHONE_CODE string Read-only.
---@field PHONE_PWD string Read-only.
---@field EMAIL_CODE string Read-only.
---@field EMAIL_PWD string Read-only.
---@field UID_PWD string Read-only.
---@field YIDUN string Read-only.
Calvenport.Engine.SDK.SDKType = {}

---The languages that the SDK's servers speak.
---@class Calvenport.Engine.SDK.ServerLanguage
---@field zh_CN string Read-only.
---@field zh_TW string Read-only.
---@field en_US string Read-only.
---@field ja_JP string Read-only.
---@field ko_KR string Read-only.
---@field vi_VN string Read-only.
---@field tl_PH string Read-only.
---@field ar string Read-only.
---@field nl_NL string Read-only.
---@field fr_FR string Read-only.
---@field de_DE string Read-only.
---@field it_IT string Read-only.
---@field pt_PT string Read-only.
---@field es_ES string Read-only.
---@field bn_BD string Read-only.
---@field hr_HR string Read-only.
---@field cs_CZ string Read-only.
---@field da_DK string Read-only.
---@field el_GR string Read-only.
---@field hi_IN string Read-only.
---@field hu_HU string Read-only.
---@field in_ID string Read-only.
---@field ms_MY string Read-only.
---@field fa_IR string Read-only.
---@field pl_PL string Read-only.
---@field ro_RO string Read-only.
---@field ru_RU string Read-only.
---@field sr_RS string Read-only.
---@field sv_SE string Read-only.
---@field th_TH string Read-only.
---@field tr_TR string Read-only.
---@field fi_FI string Read-only.
---@field af_ZA string Read-only.
---@field km_KH string Read-only.
Calvenport.Engine.SDK.ServerLanguage = {}

---WeChat's encrypted user data, with its ids.
---@class Calvenport.Engine.SDK.SetThreeWxEncData : Calvenport.Engine.SDK.WxUserInfo
---@field wxOpenId string?
---@field unionId string?
---@field session_key string?
Calvenport.Engine.SDK.SetThreeWxEncData = {}

---@return Calvenport.Engine.SDK.SetThreeWxEncData
function Calvenport.Engine.SDK.SetThreeWxEncData.New() end

---WeChat's encrypted user data.
---@class Calvenport.Engine.SDK.SetWxEncData : Calvenport.Engine.SDK.WxUserInfo
---@field encryptedData string?
---@field iv string?
---@field setattr string?
Calvenport.Engine.SDK.SetWxEncData = {}

---@return Calvenport.Engine.SDK.SetWxEncData
function Calvenport.Engine.SDK.SetWxEncData.New() end

---A WeChat user's profile.
---@class Calvenport.Engine.SDK.SetWxUserInfo : Calvenport.Engine.SDK.WxUserInfo
---@field province string?
---@field nickName string?
---@field avatarUrl string?
---@field gender string?
---@field city string?
---@field country string?
---@field language string?
Calvenport.Engine.SDK.SetWxUserInfo = {}

---@return Calvenport.Engine.SDK.SetWxUserInfo
function Calvenport.Engine.SDK.SetWxUserInfo.New() end

---Builds the request that sets the WeChat user's details.
---@class Calvenport.Engine.SDK.SetWxUserInfoEventBuilder
Calvenport.Engine.SDK.SetWxUserInfoEventBuilder = {}

---@return Calvenport.Engine.SDK.SetWxUserInfoEventBuilder
function Calvenport.Engine.SDK.SetWxUserInfoEventBuilder.New() end

---@return Calvenport.Engine.SDK.SetWxUserInfoEventBuilder.SetWxUserInfoEvent
function Calvenport.Engine.SDK.SetWxUserInfoEventBuilder:Build() end

---@param arg1 Calvenport.Engine.SDK.WxUserInfo?
---@return Calvenport.Engine.SDK.SetWxUserInfoEventBuilder
function Calvenport.Engine.SDK.SetWxUserInfoEventBuilder:setWxUserInfo(arg1) end

---The request that sets the WeChat user's details.
---@class Calvenport.Engine.SDK.SetWxUserInfoEventBuilder.SetWxUserInfoEvent
---@field wxUserInfo Calvenport.Engine.SDK.WxUserInfo?
Calvenport.Engine.SDK.SetWxUserInfoEventBuilder.SetWxUserInfoEvent = {}

---@return Calvenport.Engine.SDK.SetWxUserInfoEventBuilder.SetWxUserInfoEvent
function Calvenport.Engine.SDK.SetWxUserInfoEventBuilder.SetWxUserInfoEvent.New() end

---Where to share.
---@class Calvenport.Engine.SDK.ShareChannel
---@field WX string Read-only.
---@field FB string Read-only.
---@field MINI string Read-only.
Calvenport.Engine.SDK.ShareChannel = {}

---Builds a share request.
---@class Calvenport.Engine.SDK.ShareEventBuilder
Calvenport.Engine.SDK.ShareEventBuilder = {}

---@return Calvenport.Engine.SDK.ShareEventBuilder
function Calvenport.Engine.SDK.ShareEventBuilder.New() end

---@return Calvenport.Engine.SDK.ShareEventBuilder.ShareEvent
function Calvenport.Engine.SDK.ShareEventBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.ShareEventBuilder
function Calvenport.Engine.SDK.ShareEventBuilder:SetChannel(arg1) end

---@param arg1 Calvenport.Engine.SDK.Resource?
---@return Calvenport.Engine.SDK.ShareEventBuilder
function Calvenport.Engine.SDK.ShareEventBuilder:SetResource(arg1) end

---A share request.
---@class Calvenport.Engine.SDK.ShareEventBuilder.ShareEvent
---@field channel string?
---@field resource Calvenport.Engine.SDK.Resource?
Calvenport.Engine.SDK.ShareEventBuilder.ShareEvent = {}

---@return Calvenport.Engine.SDK.ShareEventBuilder.ShareEvent
function Calvenport.Engine.SDK.ShareEventBuilder.ShareEvent.New() end

---What is shared.
---@class Calvenport.Engine.SDK.ShareType
---@field TEXT string Read-only.
---@field LINK string Read-only.
---@field IMAGE string Read-only.
---@field VIDEO string Read-only.
---@field MiniData string Read-only.
Calvenport.Engine.SDK.ShareType = {}

---A text to share.
---@class Calvenport.Engine.SDK.TextResource : Calvenport.Engine.SDK.Resource
Calvenport.Engine.SDK.TextResource = {}

---@return Calvenport.Engine.SDK.TextResource
function Calvenport.Engine.SDK.TextResource.New() end

---Builds an advertising report.
---@class Calvenport.Engine.SDK.TxAdSDKReportEventBuilder
Calvenport.Engine.SDK.TxAdSDKReportEventBuilder = {}

---@return Calvenport.Engine.SDK.TxAdSDKReportEventBuilder
function Calvenport.Engine.SDK.TxAdSDKReportEventBuilder.New() end

---@return Calvenport.Engine.SDK.TxAdSDKReportEventBuilder.TxAdSDKReportEvent
function Calvenport.Engine.SDK.TxAdSDKReportEventBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.TxAdSDKReportEventBuilder
function Calvenport.Engine.SDK.TxAdSDKReportEventBuilder:setAction(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.TxAdSDKReportEventBuilder
function Calvenport.Engine.SDK.TxAdSDKReportEventBuilder:setExtraParams(arg1) end

---An advertising report.
---@class Calvenport.Engine.SDK.TxAdSDKReportEventBuilder.TxAdSDKReportEvent
---@field actionType string?
---@field actionParams string?
Calvenport.Engine.SDK.TxAdSDKReportEventBuilder.TxAdSDKReportEvent = {}

---@return Calvenport.Engine.SDK.TxAdSDKReportEventBuilder.TxAdSDKReportEvent
function Calvenport.Engine.SDK.TxAdSDKReportEventBuilder.TxAdSDKReportEvent.New() end

---What a verification code is for.
---@enum Calvenport.Engine.SDK.VerifyCodeType
Calvenport.Engine.SDK.VerifyCodeType = {
    Login = 0,
    Bind = 1,
    ResetPassword = 2,
    UnBind = 3,
}

---A video to share.
---@class Calvenport.Engine.SDK.VideoResource : Calvenport.Engine.SDK.Resource
Calvenport.Engine.SDK.VideoResource = {}

---@return Calvenport.Engine.SDK.VideoResource
function Calvenport.Engine.SDK.VideoResource.New() end

---WeChat user data; the base of the WeChat records.
---@class Calvenport.Engine.SDK.WxUserInfo
Calvenport.Engine.SDK.WxUserInfo = {}

---@return Calvenport.Engine.SDK.WxUserInfo
function Calvenport.Engine.SDK.WxUserInfo.New() end

---Builds a request of the security checks: captcha, face or one-tap login.
---@class Calvenport.Engine.SDK.YiDunEventBuilder
Calvenport.Engine.SDK.YiDunEventBuilder = {}

---@return Calvenport.Engine.SDK.YiDunEventBuilder
function Calvenport.Engine.SDK.YiDunEventBuilder.New() end

---@param arg1? string
---@return Calvenport.Engine.SDK.YiDunEventBuilder
function Calvenport.Engine.SDK.YiDunEventBuilder:AddHidenType(arg1) end

---@return Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent
function Calvenport.Engine.SDK.YiDunEventBuilder:Build() end

---@param arg1? string
---@return Calvenport.Engine.SDK.YiDunEventBuilder
function Calvenport.Engine.SDK.YiDunEventBuilder:SetAuthMsgOne(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.YiDunEventBuilder
function Calvenport.Engine.SDK.YiDunEventBuilder:SetAuthMsgTwo(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.YiDunEventBuilder
function Calvenport.Engine.SDK.YiDunEventBuilder:SetCaptchaId(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.YiDunEventBuilder
function Calvenport.Engine.SDK.YiDunEventBuilder:SetCaptchaTrackId(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.YiDunEventBuilder
function Calvenport.Engine.SDK.YiDunEventBuilder:SetFaceTrackId(arg1) end

---@param arg1? table<any, string?>
---@return Calvenport.Engine.SDK.YiDunEventBuilder
function Calvenport.Engine.SDK.YiDunEventBuilder:SetPrivacy(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.YiDunEventBuilder
function Calvenport.Engine.SDK.YiDunEventBuilder:SetType(arg1) end

---@param arg1? string
---@return Calvenport.Engine.SDK.YiDunEventBuilder
function Calvenport.Engine.SDK.YiDunEventBuilder:SetYiDunOrientation(arg1) end

---A captcha check.
---@class Calvenport.Engine.SDK.YiDunEventBuilder.YiDunCaptcha : Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent
---@field captchaTrackId string?
---@field captchaId string?
Calvenport.Engine.SDK.YiDunEventBuilder.YiDunCaptcha = {}

---@return Calvenport.Engine.SDK.YiDunEventBuilder.YiDunCaptcha
function Calvenport.Engine.SDK.YiDunEventBuilder.YiDunCaptcha.New() end

---A request of the security checks; the base of its kinds.
---@class Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent
---@field type string?
Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent = {}

---@return Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent
function Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent.New() end

---A face check.
---@class Calvenport.Engine.SDK.YiDunEventBuilder.YiDunFaceDetect : Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent
---@field faceTrackId string?
---@field authMsgOne string?
---@field authMsgTwo string?
Calvenport.Engine.SDK.YiDunEventBuilder.YiDunFaceDetect = {}

---@return Calvenport.Engine.SDK.YiDunEventBuilder.YiDunFaceDetect
function Calvenport.Engine.SDK.YiDunEventBuilder.YiDunFaceDetect.New() end

---The settings of the one-tap login screen.
---@class Calvenport.Engine.SDK.YiDunEventBuilder.YiDunLoginConfig : Calvenport.Engine.SDK.YiDunEventBuilder.YiDunEvent
---@field orientation string?
---@field hideLogin (string?)[]?
---@field privacy table<any, string?>?
Calvenport.Engine.SDK.YiDunEventBuilder.YiDunLoginConfig = {}

---@return Calvenport.Engine.SDK.YiDunEventBuilder.YiDunLoginConfig
function Calvenport.Engine.SDK.YiDunEventBuilder.YiDunLoginConfig.New() end

---The orientations of the one-tap login screen.
---@class Calvenport.Engine.SDK.YiDunOrientation
Calvenport.Engine.SDK.YiDunOrientation = {}

---Places the camera on its object at an animated bone, and turns it to another.
---@class CameraAnimationBinder : Engine.Component
---@field cameraBone Engine.Transform?
---@field cameraTargetBone Engine.Transform?
---@field _camera Engine.Camera?
CameraAnimationBinder = {}

---Compares two files of the data folder byte by byte over several frames, and logs each run of differing bytes.
---@class CompareBytes : Engine.Component
---@field kFirstFile string Read-only.
---@field kSecondFile string Read-only.
---@field bar Engine.Transform? A progress bar, scaled along x by the share compared; it may be nil.
CompareBytes = {}

---Sizes its rectangle to what the text, image or grid beside it asks for, between a minimum and a maximum.
---@class ContentSizeFitterEx : Engine.Component
---@field horizontalFit ContentSizeFitterEx.FitMode
---@field verticalFit ContentSizeFitterEx.FitMode
---@field minSize Engine.Vector2
---@field maxSize Engine.Vector2 Where the two clash the minimum wins: an axis whose maximum is 0 takes the minimum.
ContentSizeFitterEx = {}

---How a content-size fitter sizes an axis: not at all, or to the minimum or preferred size.
---@enum ContentSizeFitterEx.FitMode
ContentSizeFitterEx.FitMode = {
    Unconstrained = 0,
    MinSize = 1,
    PreferredSize = 2,
}

---A shader's own clock, which may wait, loop and follow a curve.
---@class CurveTimer : Engine.Component
---@field start number
---@field speed number
---@field duration number
---@field resetTimeWhenEnable boolean
---@field animation_curve Engine.Curve
---@field useSystemTime boolean
---@field cur_value number
CurveTimer = {}

---@return Engine.Vector4
function CurveTimer:GetTimer() end

---The way from native code to the data tables that the scripts hold.
---@class DataPoolProxy
---@field Instance DataPoolProxy Read-only.
---@field inited boolean
---@field dicQuery table<any, DataVariableTableQuery> Read-only.
DataPoolProxy = {}

function DataPoolProxy:Clear() end

function DataPoolProxy:Dispose() end

---@param arg1 string
---@param arg2 integer
---@param arg3? boolean Default false.
---@return DataVariableTable
function DataPoolProxy:FindByKey(arg1, arg2, arg3) end

---@param arg1 string
---@return DataVariableTable[]
function DataPoolProxy:GetDataAll(arg1) end

---@param arg1 string
---@return DataVariableTable[]
function DataPoolProxy:GetDataList(arg1) end

---@param arg1 string
---@return DataVariableTableQuery
function DataPoolProxy:GetDataQuery(arg1) end

---@return string
function DataPoolProxy:GetMemoryStats() end

---@return string
function DataPoolProxy:GetTableVersion() end

---@return string
function DataPoolProxy:GetTableVersionCode() end

---@return string
function DataPoolProxy:GetTableVersionConfig() end

---@return string
function DataPoolProxy:GetTableVersionXml() end

---@param arg1? boolean Default false.
function DataPoolProxy:InitEditorData(arg1) end

---One row of a data table, as native code reads it.
---@class DataVariableTable
---@operator len: integer
DataVariableTable = {}

---@param arg1 Binding.LuaTable?
---@return DataVariableTable
function DataVariableTable.New(arg1) end

---@param arg1 any
---@return boolean
function DataVariableTable:Contains(arg1) end

---@param arg1 any
---@return boolean
function DataVariableTable:GetBoolByString(arg1) end

---@param arg1 any
---@return number
function DataVariableTable:GetDouble(arg1) end

---@return DataVariableTable.DataVariableTableEnumerator
function DataVariableTable:GetEnumerator() end

---@param arg1 any
---@return FixedPoint.FP
function DataVariableTable:GetFPByFactorString(arg1) end

---@param arg1 any
---@return FixedPoint.FP
function DataVariableTable:GetFPFloat(arg1) end

---@param arg1 any
---@return FixedPoint.FP
function DataVariableTable:GetFPFloatByString(arg1) end

---@param arg1 any
---@return FixedPoint.FP
function DataVariableTable:GetFPInt(arg1) end

---@param arg1 any
---@return FixedPoint.FP
function DataVariableTable:GetFPIntByString(arg1) end

---@param arg1 any
---@param arg2 boolean
---@return FixedPoint.FPVector3
function DataVariableTable:GetFPVector3(arg1, arg2) end

---@param arg1 any
---@return number
function DataVariableTable:GetFloat(arg1) end

---@param arg1 any
---@return number
function DataVariableTable:GetFloatByString(arg1) end

---@param arg1 string
---@return FixedPoint.FP
function DataVariableTable:GetFpByString(arg1) end

---@param arg1 any
---@return integer
function DataVariableTable:GetInt(arg1) end

---@param arg1 any
---@return integer
function DataVariableTable:GetInt64ByString(arg1) end

---@param arg1 any
---@return integer
function DataVariableTable:GetIntByString(arg1) end

---@return integer
function DataVariableTable:GetLength() end

---@param arg1 any
---@return string?
function DataVariableTable:GetString(arg1) end

---@param arg1 any
---@return string?
function DataVariableTable:GetStringCheckEmpty(arg1) end

---@param arg1 any
---@return DataVariableTable
function DataVariableTable:GetTable(arg1) end

---@param arg1 any
---@return integer
function DataVariableTable:GetUInt64ByString(arg1) end

---@param arg1 any
---@return integer
function DataVariableTable:GetUIntByString(arg1) end

---@param arg1 any
---@param arg2 boolean
---@return Engine.Vector3
function DataVariableTable:GetVector3(arg1, arg2) end

---@param arg1 any
---@param arg2? FixedPoint.FP|table
---@return boolean
---@return FixedPoint.FP
function DataVariableTable:TryGetFPFloat(arg1, arg2) end

---@param arg1 any
---@param arg2? FixedPoint.FP|table
---@return boolean
---@return FixedPoint.FP
function DataVariableTable:TryGetFPInt(arg1, arg2) end

---Walks the values of a data row.
---@class DataVariableTable.DataVariableTableEnumerator
---@field Current any Read-only.
DataVariableTable.DataVariableTableEnumerator = {}

---@return boolean
function DataVariableTable.DataVariableTableEnumerator:MoveNext() end

function DataVariableTable.DataVariableTableEnumerator:Reset() end

---Calls the scripts' functions for one data table.
---@class DataVariableTableQuery
---@field CacheCount integer Read-only.
DataVariableTableQuery = {}

---@param arg1 string
---@return DataVariableTableQuery
function DataVariableTableQuery.New(arg1) end

---@param arg1 integer
---@param arg2? boolean Default false.
---@return DataVariableTable
function DataVariableTableQuery:Query(arg1, arg2) end

---@return DataVariableTable[]
function DataVariableTableQuery:QueryAll() end

---@return DataVariableTable[]
function DataVariableTableQuery:QueryList() end

---Deactivates its object once it has been enabled for a number of seconds.
---@class DelayDisable : Engine.Component
---@field time number
---@field _timer number
DelayDisable = {}

---An orbit camera for demonstrations: the wheel moves it in, the mouse turns it.
---@class DemoCameraCtrl : Engine.Component
---@field Instance DemoCameraCtrl? Read-only.
---@field minDistance number
---@field maxDistance number
---@field minPitchAngle number
---@field maxPitchAngle number
---@field minFov number
---@field maxFov number
---@field dist number
---@field pitch number
---@field yaw number
---@field fov number
---@field m_yawTrans Engine.Transform?
---@field m_pitchTrans Engine.Transform?
---@field m_distTrans Engine.Transform?
---@field p_camera Engine.Camera?
DemoCameraCtrl = {}

---The engine: scene objects and components, assets, graphics, sound, input, UI and time.
---@class Engine
Engine = {}

---Poses its object's hierarchy by a state chart, and raises the chart's events and state changes.
---@class Engine.AnimationController : Engine.Component
---@field chart Engine.StateChart?
---@field speed number
---@field onEvent Base.Event Event.
---@field onStateEnter Base.Event Event.
---@field onStateExit Base.Event Event.
Engine.AnimationController = {}

---@param arg1 string
---@param arg2 number
---@param arg3? integer Default -1.
function Engine.AnimationController:FadeTo(arg1, arg2, arg3) end

---@param arg1 string
---@return boolean
function Engine.AnimationController:GetFlag(arg1) end

---@param arg1 string
---@return number
function Engine.AnimationController:GetNumber(arg1) end

---@param arg1 string
---@param arg2? integer Default -1.
---@param arg3? number Default 0.
function Engine.AnimationController:Play(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2? integer Default -1.
---@param arg3? number Default 0.
function Engine.AnimationController:PlayHash(arg1, arg2, arg3) end

---@param arg1? integer Default 0.
---@return Engine.StateProgress
function Engine.AnimationController:Progress(arg1) end

---@param arg1 Engine.PoseGraph
function Engine.AnimationController:Run(arg1) end

---@param arg1 number
---@param arg2? integer Default 0.
function Engine.AnimationController:Seek(arg1, arg2) end

---@param arg1 string
---@param arg2? boolean Default true.
function Engine.AnimationController:SetFlag(arg1, arg2) end

---@param arg1 integer
---@param arg2 number
function Engine.AnimationController:SetLayerWeight(arg1, arg2) end

---@param arg1 string
---@param arg2 number
function Engine.AnimationController:SetNumber(arg1, arg2) end

---@param arg1? integer Default 0.
---@return string
function Engine.AnimationController:StateName(arg1) end

---@param arg1 number
function Engine.AnimationController:Step(arg1) end

---@param arg1 Engine.PoseGraph
function Engine.AnimationController:Stop(arg1) end

---How the post effects smooth edges.
---@enum Engine.Antialiasing
Engine.Antialiasing = {
    None = 0,
    SmoothEdges = 1,
}

---The application's name, identifier, version and boot scene.
---@class Engine.AppInfo
---@field name string
---@field identifier string
---@field version string
---@field bootScene string
Engine.AppInfo = {}

---The running application: quitting, whether it is paused or focused, the target frame rate and low memory.
---@class Engine.Application
---@field targetFrameRate integer
---@field isPaused boolean Read-only.
---@field isFocused boolean Read-only.
---@field onLowMemory Base.Event Event.
---@field onQuitting Base.Event Event.
Engine.Application = {}

---@param arg1? integer Default 0.
function Engine.Application.Quit(arg1) end

---A scene's ambient light and fog.
---@class Engine.Atmosphere : Engine.Component
---@field current Engine.Atmosphere? Read-only.
---@field ambientColor Engine.Color
---@field fogMode Engine.FogMode
---@field fogColor Engine.Color
---@field fogStart number
---@field fogEnd number
---@field fogDensity number
Engine.Atmosphere = {}

---A tween written into a template, made when its object is created and kept to be found by id and restarted.
---@class Engine.AuthoredTween : Engine.Component
---@field kind Engine.AuthoredTween.Kind
---@field id string
---@field target Engine.Object? The object that moves; this one when nil.
---@field to Engine.Vector3
---@field from Engine.Vector3
---@field useFrom boolean Starts from `from`, not from the value that it finds.
---@field text string
---@field richText boolean
---@field scramble Engine.Ui.TextScramble
---@field duration number
---@field delay number
---@field ease Engine.Ease
---@field loops integer
---@field autoPlay boolean Off: the tween waits, paused, for a Restart.
---@field tween Engine.Tween Read-only.
Engine.AuthoredTween = {}

---What an authored tween moves: its target's scale, its rectangle's anchored position, or its text.
---@enum Engine.AuthoredTween.Kind
Engine.AuthoredTween.Kind = {
    Scale = 0,
    AnchoredPosition = 1,
    Text = 2,
}

---A pose node that gives the weighted mean of its inputs.
---@class Engine.BlendNode : Engine.MixerNode
Engine.BlendNode = {}

---@return Engine.BlendNode
function Engine.BlendNode.New() end

---An asset that names the part of a body that an animation layer may move.
---@class Engine.BoneMask : Engine.Object
---@field include string[]
---@field exclude string[]
Engine.BoneMask = {}

---@return Engine.BoneMask
function Engine.BoneMask.New() end

---A box along the axes.
---@class Engine.Bounds
---@field center Engine.Vector3
---@field extents Engine.Vector3
---@field min Engine.Vector3 Read-only.
---@field max Engine.Vector3 Read-only.
---@field size Engine.Vector3 Read-only.
Engine.Bounds = {}

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return Engine.Bounds
function Engine.Bounds.FromCorners(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return Engine.Bounds
function Engine.Bounds.New(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@return boolean
function Engine.Bounds:Contains(arg1) end

---@param arg1 Engine.Ray|table
---@return number?
function Engine.Bounds:Hit(arg1) end

---@param arg1 Engine.Vector3|table
---@overload fun(self: Engine.Bounds, arg1: Engine.Bounds|table)
function Engine.Bounds:Include(arg1) end

---@param arg1 Engine.Bounds|table
---@return boolean
function Engine.Bounds:Overlaps(arg1) end

---@param arg1 Engine.Matrix4|table
---@return Engine.Bounds
function Engine.Bounds:Transformed(arg1) end

---A box, turned and scaled with its object, that a ray can hit; screens test touches against it.
---@class Engine.BoxCollider : Engine.Component
---@field center Engine.Vector3
---@field size Engine.Vector3
Engine.BoxCollider = {}

---@param ray Engine.Ray|table
---@param maxDistance number
---@return number?
function Engine.BoxCollider:Raycast(ray, maxDistance) end

---Loads the resources that are built into the program, by name.
---@class Engine.BuiltIn
Engine.BuiltIn = {}

---@param arg1 string
---@param arg2? table|string
---@return Engine.Object?
function Engine.BuiltIn.Load(arg1, arg2) end

---@param arg1 string
---@param arg2? table|string
---@return Engine.LoadOperation
function Engine.BuiltIn.LoadAsync(arg1, arg2) end

---@param arg1 string
---@return string?
function Engine.BuiltIn.Read(arg1) end

---An open zip archive of assets; its assets and scenes load by name while it is loaded.
---@class Engine.Bundle : Engine.Object
---@field all (Engine.Bundle?)[] Read-only.
---@field assetNames string[] Read-only.
Engine.Bundle = {}

---@param arg1 string
---@param arg2? integer Default 32.
---@return Engine.Bundle?
function Engine.Bundle.Open(arg1, arg2) end

---@param arg1 string
---@param arg2? integer Default 32.
---@return Engine.LoadOperation
function Engine.Bundle.OpenAsync(arg1, arg2) end

function Engine.Bundle.UnloadUnusedAssets() end

---@param arg1 string
---@return boolean
function Engine.Bundle:Contains(arg1) end

---@param arg1 string
---@param arg2? table|string
---@return Engine.Object?
function Engine.Bundle:Load(arg1, arg2) end

---@param arg1? table|string
---@return (Engine.Object?)[]
function Engine.Bundle:LoadAll(arg1) end

---@param arg1 string
---@param arg2? table|string
---@return Engine.LoadOperation
function Engine.Bundle:LoadAsync(arg1, arg2) end

---@param arg1? boolean Default true.
function Engine.Bundle:Unload(arg1) end

---Particles that an emitter lets out together, at a time in each cycle.
---@class Engine.Burst
---@field time number
---@field count integer
Engine.Burst = {}

---Draws the scene as seen along its object's +Z, in order of depth.
---@class Engine.Camera : Engine.Component
---@field main Engine.Camera? Read-only.
---@field current Engine.Camera? Read-only.
---@field all (Engine.Camera?)[] Read-only.
---@field clearMode Engine.ClearMode
---@field backgroundColor Engine.Color
---@field cullingMask integer
---@field depth number
---@field orthographic boolean
---@field orthographicSize number
---@field fieldOfView number
---@field nearPlane number
---@field farPlane number
---@field viewport Engine.Rect
---@field target Engine.RenderTexture?
---@field depthTarget Engine.RenderTexture? Whose depth and stencil buffer it draws with; nil: its target's own.
---@field depthTexture boolean Whether each render makes "_CameraDepthTexture" of its opaque things, for its shaders to sample.
---@field depthNormalsTexture boolean Whether each render makes "_CameraDepthNormalsTexture": view-space normals and depth over far.
---@field clearStencilAfterLighting boolean Clears the stencil before the opaque things draw, so that it holds only their marks.
---@field allowDynamicResolution boolean
---@field aspect number
---@field projectionMatrix Engine.Matrix4
---@field viewMatrix Engine.Matrix4 Read-only.
---@field pixelRect Engine.Rect Read-only.
---@field onPreRender Base.Event Event.
---@field onPostRender Base.Event Event.
Engine.Camera = {}

---The projection as the GPU takes it: GL's convention, the same matrix here.
---@param projection Engine.Matrix4|table
---@param intoTexture boolean
---@return Engine.Matrix4
function Engine.Camera.GpuProjectionMatrix(projection, intoTexture) end

---Plays the list at that stage of each of its renders, for as long as it is attached.
---@param stage Engine.CameraStage|string
---@param commands Engine.CommandList
function Engine.Camera:AddCommands(stage, commands) end

---Takes every setting of the other camera, but not its place or command lists.
---@param other Engine.Camera
function Engine.Camera:CopyFrom(other) end

---@param stage Engine.CameraStage|string
---@param commands Engine.CommandList
function Engine.Camera:RemoveCommands(stage, commands) end

---Renders now, also while it is disabled.
function Engine.Camera:Render() end

---Renders now with every draw through that shader.
---@param shader Engine.Shader?
function Engine.Camera:RenderWithShader(shader) end

---@param arg1 Engine.Vector2|table
---@return Engine.Ray
function Engine.Camera:ScreenRay(arg1) end

---@param arg1 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Camera:ScreenToWorld(arg1) end

---Draws into the colour of one texture with the depth and stencil of another; nil is the screen's.
---@param color Engine.RenderTexture?
---@param depth Engine.RenderTexture?
function Engine.Camera:SetTargetBuffers(color, depth) end

---@param arg1 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Camera:ViewportToWorld(arg1) end

---@param arg1 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Camera:WorldToScreen(arg1) end

---@param arg1 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Camera:WorldToViewport(arg1) end

---A place and a lens that a rigged camera can take.
---@class Engine.CameraMount : Engine.Component
---@field priority integer
---@field fieldOfView number
Engine.CameraMount = {}

---Keeps its object's camera on the live mount.
---@class Engine.CameraRig : Engine.Component
---@field liveMount Engine.CameraMount? Read-only.
Engine.CameraRig = {}

---Where in a camera's render its command lists play.
---@enum Engine.CameraStage
Engine.CameraStage = {
    AfterDepthTexture = 0,
    BeforeOpaque = 1,
    AfterOpaque = 2,
    AfterSkybox = 3,
    BeforeOpaqueEffects = 4,
    AfterTransparent = 5,
    AfterEverything = 6,
}

---What a camera clears before it draws.
---@enum Engine.ClearMode
Engine.ClearMode = {
    Color = 0,
    Depth = 1,
    Nothing = 2,
}

---The settings of one clip of a timeline; the base of the kinds of clip, which make its behaviours.
---@class Engine.ClipAsset
Engine.ClipAsset = {}

---Code that a timeline's clip runs while a director plays it; the base of such behaviours.
---@class Engine.ClipBehaviour
Engine.ClipBehaviour = {}

---A pose node that plays one clip.
---@class Engine.ClipNode : Engine.PoseNode
---@field clip Engine.MotionClip?
Engine.ClipNode = {}

---@param arg1 Engine.MotionClip?
---@return Engine.ClipNode
function Engine.ClipNode.New(arg1) end

---A colour with channels from 0 to 1; alpha is not premultiplied.
---@class Engine.Color
---@field r number
---@field g number
---@field b number
---@field a number
---@field white Engine.Color Read-only.
---@field black Engine.Color Read-only.
---@field transparent Engine.Color Read-only.
---@operator add(Engine.Color|table): Engine.Color
---@operator sub(Engine.Color|table): Engine.Color
---@operator mul(number): Engine.Color
---@operator mul(Engine.Color|table): Engine.Color
Engine.Color = {}

---@param arg1 Engine.Color|table
---@param arg2 Engine.Color|table
---@param arg3 number
---@return Engine.Color
function Engine.Color.Lerp(arg1, arg2, arg3) end

---@param arg1? number Default 0.
---@param arg2? number Default 0.
---@param arg3? number Default 0.
---@param arg4? number Default 1.
---@return Engine.Color
function Engine.Color.New(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@return Engine.Color?
function Engine.Color.Parse(arg1) end

---@return string
function Engine.Color:ToString() end

---Post-processing settings: the tint and saturation of the picture.
---@class Engine.ColorAdjustments : Engine.PostEffectSettings
---@field tint Engine.Color
---@field saturation number
Engine.ColorAdjustments = {}

---@return Engine.ColorAdjustments
function Engine.ColorAdjustments.New() end

---Drawing recorded once and played at a camera's stage, with the values of the moment it plays.
---@class Engine.CommandList
---@field name string
---@field count integer Read-only.
Engine.CommandList = {}

---@return Engine.CommandList
function Engine.CommandList.New() end

---Copies the source over the destination; nil for either is what is being drawn into.
---@param source Engine.Texture?
---@param destination Engine.RenderTexture?
---@param material? Engine.Material Default nil.
---@param pass? integer Default -1.
function Engine.CommandList:Blit(source, destination, material, pass) end

---Copies between targets named by id; copying what is being drawn into copies it aside first.
---@param source Engine.RenderTargetId|table
---@param destination Engine.RenderTargetId|table
---@param material? Engine.Material Default nil.
---@param pass? integer Default -1.
function Engine.CommandList:BlitIds(source, destination, material, pass) end

---Covers the destination with the material, which gets no source texture.
---@param destination Engine.RenderTargetId|table
---@param material Engine.Material?
---@param pass? integer Default -1.
function Engine.CommandList:BlitMaterial(destination, material, pass) end

function Engine.CommandList:Clear() end

function Engine.CommandList:ClearStencil() end

---@param color? Engine.Color|table
---@param depth? boolean Default true.
function Engine.CommandList:ClearTarget(color, depth) end

---@param shader Engine.ComputeShader?
---@param kernel integer
---@param groupsX integer
---@param groupsY integer
---@param groupsZ? integer Default 1.
function Engine.CommandList:Dispatch(shader, kernel, groupsX, groupsY, groupsZ) end

---A sub-mesh placed by the matrix, with that pass of the material, or all of them.
---@param mesh Engine.Mesh?
---@param model Engine.Matrix4|table
---@param material Engine.Material?
---@param subMesh? integer Default 0.
---@param pass? integer Default -1.
function Engine.CommandList:DrawMesh(mesh, model, material, subMesh, pass) end

---A sub-mesh of the renderer as it is when the list plays (posed, particles turned to the viewer), under its blocks for that slot.
---@param renderer Engine.Renderer?
---@param material Engine.Material?
---@param subMesh? integer Default 0.
---@param pass? integer Default -1.
function Engine.CommandList:DrawRenderer(renderer, material, subMesh, pass) end

---Plays the list now, over the screen.
function Engine.CommandList:Execute() end

---Borrows a pooled texture under that name, also a global texture, until released or played out.
---@param name string
---@param width integer
---@param height integer
---@param depthBits? integer Default 0.
---@param filter? Engine.TextureFilter|string Default "Bilinear".
---@param format? Engine.PixelFormat|string Default "Rgba8".
function Engine.CommandList:GetTemporary(name, width, height, depthBits, filter, format) end

---@param name string
function Engine.CommandList:ReleaseTemporary(name) end

---@param name string
---@param value Engine.Color|table
function Engine.CommandList:SetGlobalColor(name, value) end

---@param name string
---@param value number
function Engine.CommandList:SetGlobalFloat(name, value) end

---@param name string
---@param value Engine.Texture?
function Engine.CommandList:SetGlobalTexture(name, value) end

---@param name string
---@param value Engine.RenderTargetId|table
function Engine.CommandList:SetGlobalTextureId(name, value) end

---@param name string
---@param value Engine.Vector4|table
function Engine.CommandList:SetGlobalVector(name, value) end

---@param shader Engine.ComputeShader?
---@param kernel integer
---@param name string
---@param buffer Engine.ComputeBuffer?
function Engine.CommandList:SetKernelBuffer(shader, kernel, name, buffer) end

---Set on the program when the list plays, as are the other kernel values and bindings.
---@param shader Engine.ComputeShader?
---@param name string
---@param value number
function Engine.CommandList:SetKernelFloat(shader, name, value) end

---@param shader Engine.ComputeShader?
---@param name string
---@param values number[]
function Engine.CommandList:SetKernelFloats(shader, name, values) end

---@param shader Engine.ComputeShader?
---@param name string
---@param value integer
function Engine.CommandList:SetKernelInt(shader, name, value) end

---@param shader Engine.ComputeShader?
---@param name string
---@param values integer[]
function Engine.CommandList:SetKernelInts(shader, name, values) end

---@param shader Engine.ComputeShader?
---@param name string
---@param value Engine.Matrix4|table
function Engine.CommandList:SetKernelMatrix(shader, name, value) end

---A texture or target by id, as it is when the list plays.
---@param shader Engine.ComputeShader?
---@param kernel integer
---@param name string
---@param texture Engine.RenderTargetId|table
function Engine.CommandList:SetKernelTexture(shader, kernel, name, texture) end

---@param shader Engine.ComputeShader?
---@param name string
---@param value Engine.Vector4|table
function Engine.CommandList:SetKernelVector(shader, name, value) end

---For the rest of the list; nil is the screen.
---@param target Engine.RenderTexture?
function Engine.CommandList:SetTarget(target) end

---@param target Engine.RenderTargetId|table
function Engine.CommandList:SetTargetId(target) end

---Draws into the colour of one target with the depth and stencil buffer of another of its size.
---@param color Engine.RenderTargetId|table
---@param depth Engine.RenderTargetId|table
function Engine.CommandList:SetTargetWithDepth(color, depth) end

---Draws into up to four colour targets at once, a shader's outputs 0 to 3, with one's depth.
---@param colors (Engine.RenderTargetId|table)[]
---@param depth Engine.RenderTargetId|table
function Engine.CommandList:SetTargets(colors, depth) end

---A part of a scene object, with the frame's callbacks; the base of every component.
---@class Engine.Component : Engine.Object
---@field owner Engine.SceneObject? Read-only.
---@field transform Engine.Transform? Read-only.
---@field enabled boolean
---@field isRunning boolean Read-only.
Engine.Component = {}

---@param arg1 table|string
---@param arg2? Engine.Search|string Default "Self".
---@return Engine.Component?
function Engine.Component:GetComponent(arg1, arg2) end

---@param arg1 Engine.Task
---@return Engine.Task
function Engine.Component:StartTask(arg1) end

function Engine.Component:StopAllTasks() end

---Numbers on the GPU that compute kernels read and write.
---@class Engine.ComputeBuffer : Engine.Object
---@field count integer Read-only.
---@field stride integer Read-only.
---@field isAllocated boolean Read-only.
Engine.ComputeBuffer = {}

function Engine.ComputeBuffer.ClearRandomWriteTargets() end

---@param name string
---@return Engine.ComputeBuffer?
function Engine.ComputeBuffer.GetGlobal(name) end

---@param count integer
---@param stride integer
---@return Engine.ComputeBuffer
function Engine.ComputeBuffer.New(count, stride) end

---Scene shaders read it through the storage block of that name; nil removes it.
---@param name string
---@param buffer Engine.ComputeBuffer?
function Engine.ComputeBuffer.SetGlobal(name, buffer) end

---Draws bind it at that storage binding, for shaders that write while they draw; nil clears it.
---@param index integer
---@param buffer Engine.ComputeBuffer?
function Engine.ComputeBuffer.SetRandomWriteTarget(index, buffer) end

---Reads the whole buffer as 32-bit floats.
---@return number[]
function Engine.ComputeBuffer:GetFloats() end

---Reads the whole buffer as 32-bit integers.
---@return integer[]
function Engine.ComputeBuffer:GetInts() end

function Engine.ComputeBuffer:Release() end

---Writes 32-bit floats from the start.
---@param values number[]
function Engine.ComputeBuffer:SetFloats(values) end

---Writes 32-bit integers from the start.
---@param values integer[]
function Engine.ComputeBuffer:SetInts(values) end

---GLSL compute kernels, each dispatched in work groups over buffers and textures.
---@class Engine.ComputeShader : Engine.Object
---@field isSupported boolean Read-only.
---@field kernelCount integer Read-only.
Engine.ComputeShader = {}

---@param arg1 string
---@return Engine.ComputeShader
function Engine.ComputeShader.New(arg1) end

---@param kernel integer
---@param groupsX integer
---@param groupsY integer
---@param groupsZ? integer Default 1.
function Engine.ComputeShader:Dispatch(kernel, groupsX, groupsY, groupsZ) end

---@param name string
---@return integer
function Engine.ComputeShader:FindKernel(name) end

---@param name string
---@return boolean
function Engine.ComputeShader:HasKernel(name) end

---@param name string
---@param value boolean
function Engine.ComputeShader:SetBool(name, value) end

---@param kernel integer
---@param name string
---@param buffer Engine.ComputeBuffer?
function Engine.ComputeShader:SetBuffer(kernel, name, buffer) end

---@param name string
---@param value number
function Engine.ComputeShader:SetFloat(name, value) end

---Fills a float, vector or matrix uniform, or an array of them, in order; the rest is zero.
---@param name string
---@param values number[]
function Engine.ComputeShader:SetFloats(name, values) end

---@param name string
---@param value integer
function Engine.ComputeShader:SetInt(name, value) end

---@param name string
---@param values integer[]
function Engine.ComputeShader:SetInts(name, values) end

---@param name string
---@param value Engine.Matrix4|table
function Engine.ComputeShader:SetMatrix(name, value) end

---A sampler, or a storage image (a render texture with enableRandomWrite) at that mip level.
---@param kernel integer
---@param name string
---@param texture Engine.Texture?
---@param mip? integer Default 0.
function Engine.ComputeShader:SetTexture(kernel, name, texture, mip) end

---@param name string
---@param value Engine.Vector4|table
function Engine.ComputeShader:SetVector(name, value) end

---@param name string
---@param values (Engine.Vector4|table)[]
function Engine.ComputeShader:SetVectorArray(name, values) end

---A value over time: cubic segments between keys.
---@class Engine.Curve
---@field keys Engine.CurveKey[]
---@field wrapBefore Engine.WrapMode
---@field wrapAfter Engine.WrapMode
Engine.Curve = {}

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return Engine.Curve
function Engine.Curve.Eased(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.Curve|table
---@param arg2 number
---@return number
function Engine.Curve.Evaluate(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return Engine.Curve
function Engine.Curve.Line(arg1, arg2, arg3, arg4) end

---One key of a curve: its time, value, slopes and weights.
---@class Engine.CurveKey
---@field time number
---@field value number
---@field inSlope number
---@field outSlope number
---@field inWeight number
---@field outWeight number
---@field weightedMode Engine.WeightedMode
Engine.CurveKey = {}

---Lines that the cameras draw over the scene for one frame, while debug drawing is on.
---@class Engine.DebugDraw
---@field enabled boolean Off at the start of a run unless it is run with --debug-draw.
Engine.DebugDraw = {}

---Drawn in this frame by the cameras that see the layer; nothing while debug drawing is off.
---@param from Engine.Vector3|table
---@param to Engine.Vector3|table
---@param color? Engine.Color|table
---@param layer? integer Default 0.
function Engine.DebugDraw.DrawLine(from, to, color, layer) end

---A sphere's wire frame, drawn as `DrawLine` draws a line.
---@param center Engine.Vector3|table
---@param radius number
---@param color? Engine.Color|table
---@param layer? integer Default 0.
function Engine.DebugDraw.DrawWireSphere(center, radius, color, layer) end

---A straight line in the world, in one colour, for `Engine.DebugDraw`.
---@class Engine.DebugLine
---@field from Engine.Vector3
---@field to Engine.Vector3
---@field color Engine.Color
Engine.DebugLine = {}

---Draws only the renderers of the level of detail that suits its size on screen.
---@class Engine.DetailGroup : Engine.Component
---@field levels Engine.DetailLevel[]
---@field center Engine.Vector3
---@field size number
Engine.DetailGroup = {}

---@param arg1 Engine.Camera
---@return integer
function Engine.DetailGroup:LevelFor(arg1) end

function Engine.DetailGroup:Measure() end

---One level of a detail group: the screen height from which it shows, and its renderers.
---@class Engine.DetailLevel
---@field height number
---@field renderers (Engine.Renderer?)[]
Engine.DetailLevel = {}

---The graphics device: its name, whether there is a window, draws counted, extensions and what it offers.
---@class Engine.Device
---@field name string Read-only.
---@field hasWindow boolean Read-only.
---@field drawCount integer Read-only.
---@field supportsComputeShaders boolean Read-only.
---@field graphicsShaderLevel integer Read-only. 50 where compute kernels run; 0 while there is no device.
---@field supportsImageEffects boolean Read-only.
---@field supportsDepthTextures boolean Read-only.
---@field supportsTextureCopy boolean Read-only. Whether textures and render textures copy into each other on the GPU, compressed ones among them.
Engine.Device = {}

---@param arg1 string
---@return boolean
function Engine.Device.HasExtension(arg1) end

---What the host knows of the device: name, model, type, operating system and id.
---@class Engine.DeviceFacts
---@field name string
---@field model string
---@field type string
---@field operatingSystem string
---@field uniqueId string
---@field processorCount integer
---@field memoryMegabytes integer
---@field language Engine.Language
Engine.DeviceFacts = {}

---Which way up the device is held.
---@enum Engine.DeviceOrientation
Engine.DeviceOrientation = {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
}

---Plays a timeline on its object, calls its clips' behaviours, and binds its exposed references.
---@class Engine.Director : Engine.Component
---@field timeline Engine.Timeline? Setting another one stops the graph of the old.
---@field playOnAwake boolean Plays when the director starts, in the frame after it is made.
---@field wrap Engine.Director.Wrap
---@field references table<any, Engine.Object?> The objects that the timeline's exposed references name.
---@field time number Seconds of the timeline; the next step moves on from a time that is set.
---@field state Engine.Director.State Read-only.
---@field duration number Read-only.
---@field graphValid boolean Read-only. Whether there is a graph: from Play until Stop.
---@field rootSpeed number How fast the graph's time runs; 0 holds it without pausing the clips. An error without a graph.
Engine.Director = {}

---@param name string
---@return Engine.Object?
function Engine.Director:GetReference(name) end

function Engine.Director:Pause() end

---Builds the graph and plays the clips at the present time; resumes when paused.
function Engine.Director:Play() end

---Plays again the clips that the time stands in.
function Engine.Director:Resume() end

---Binds a name for the next build of the graph; nil unbinds it.
---@param name string
---@param object Engine.Object?
function Engine.Director:SetReference(name, object) end

---Drops the graph and goes back to the start.
function Engine.Director:Stop() end

---Whether a director plays, holds its time, or has no graph.
---@enum Engine.Director.State
Engine.Director.State = {
    Stopped = 0,
    Playing = 1,
    Paused = 2,
}

---What a director does at its timeline's end: hold the last moment, or stop.
---@enum Engine.Director.Wrap
Engine.Director.Wrap = {
    Hold = 0,
    None = 1,
}

---The easing curves of tweens.
---@enum Engine.Ease
Engine.Ease = {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InBack = 13,
    OutBack = 14,
    InOutBack = 15,
}

---Post-processing settings: smooths the edges of the picture.
---@class Engine.EdgeSmoothing : Engine.PostEffectSettings
Engine.EdgeSmoothing = {}

---@return Engine.EdgeSmoothing
function Engine.EdgeSmoothing.New() end

---Where particles are born, and which way they leave.
---@enum Engine.EmitterShape
Engine.EmitterShape = {
    Cone = 0,
    Sphere = 1,
    Ring = 2,
    Box = 3,
    Surface = 4,
}

---A name in a timeline's clip that its director binds to an object of the scene; a text stands for one.
---@class Engine.ExposedReference
---@field name string
Engine.ExposedReference = {}

---How fog thickens with distance.
---@enum Engine.FogMode
Engine.FogMode = {
    Off = 0,
    Linear = 1,
    Exponential = 2,
    ExponentialSquared = 3,
}

---A push on an emitter's particles along the world's axes, besides gravity.
---@class Engine.ForceOverLifetime
---@field enabled boolean
---@field multiplier Engine.Vector3
Engine.ForceOverLifetime = {}

---A colour over time: straight blends between stops.
---@class Engine.Gradient
---@field stops Engine.GradientStop[]
Engine.Gradient = {}

---@param arg1 Engine.Gradient|table
---@param arg2 number
---@return Engine.Color
function Engine.Gradient.Evaluate(arg1, arg2) end

---One stop of a gradient: a time and a colour.
---@class Engine.GradientStop
---@field time number
---@field color Engine.Color
Engine.GradientStop = {}

---Copies between textures that leave the pixels as they are, on the GPU where the device allows it.
---@class Engine.Graphics
Engine.Graphics = {}

---The whole source, in texels of one size; a block of a compressed format counts as one texel.
---@param source Engine.Texture?
---@param destination Engine.Texture?
function Engine.Graphics.CopyTexture(source, destination) end

---A region of a mip level into a mip level of the destination, in pixels of each.
---@param source Engine.Texture?
---@param sourceElement integer
---@param sourceMip integer
---@param sourceX integer
---@param sourceY integer
---@param width integer
---@param height integer
---@param destination Engine.Texture?
---@param destinationElement integer
---@param destinationMip integer
---@param destinationX integer
---@param destinationY integer
function Engine.Graphics.CopyTextureRegion(source, sourceElement, sourceMip, sourceX, sourceY, width, height, destination, destinationElement, destinationMip, destinationX, destinationY) end

---The immediate-mode GUI, drawn each frame: labels, boxes, buttons, text fields and draggable windows.
---@class Engine.Gui
---@field skin Engine.GuiSkin Read-only.
---@field color Engine.Color
Engine.Gui = {}

---@param arg1 Engine.Rect|table
---@param arg2 string
---@param arg3? Engine.GuiStyle|table
function Engine.Gui.Box(arg1, arg2, arg3) end

---@param arg1 Engine.Rect|table
---@param arg2 string
---@param arg3? Engine.GuiStyle|table
---@return boolean
function Engine.Gui.Button(arg1, arg2, arg3) end

---@param arg1? Engine.Rect|table Default nil.
function Engine.Gui.DragWindow(arg1) end

---@param arg1 Engine.Rect|table
---@param arg2 string
---@param arg3? Engine.GuiStyle|table
function Engine.Gui.Label(arg1, arg2, arg3) end

---@param arg1 Engine.Rect|table
---@param arg2 string
---@param arg3? Engine.GuiStyle|table
---@return string
function Engine.Gui.TextField(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 Engine.Rect|table
---@param arg3 function?
---@param arg4 string
---@param arg5? Engine.GuiStyle|table
---@return Engine.Rect
function Engine.Gui.Window(arg1, arg2, arg3, arg4, arg5) end

---The style that each kind of immediate-mode GUI element has when nothing else is asked for.
---@class Engine.GuiSkin
---@field label Engine.GuiStyle
---@field box Engine.GuiStyle
---@field button Engine.GuiStyle
---@field window Engine.GuiStyle
---@field textField Engine.GuiStyle
Engine.GuiSkin = {}

---How the immediate-mode GUI draws text: font, size, colour, alignment and wrapping.
---@class Engine.GuiStyle
---@field font Engine.Ui.Font?
---@field fontSize number
---@field bold boolean
---@field wrap boolean
---@field color Engine.Color
---@field align Engine.Ui.Align?
---@field background Engine.Color?
Engine.GuiStyle = {}

---What the host gives: the application's facts, the clock, folders, device, safe area, network, clipboard and URLs.
---@class Engine.Host
---@field app Engine.AppInfo Read-only.
---@field utcSeconds number Read-only.
---@field folders Engine.HostFolders Read-only.
---@field device Engine.DeviceFacts Read-only.
---@field safeArea Engine.SafeArea? Nil when the whole screen is safe. Setting it fakes a notch on a desktop, to try layouts with.
---@field orientation Engine.DeviceOrientation Which way up the device is held. Setting it fakes a turn on a desktop.
---@field reachability Engine.Reachability Read-only.
---@field clipboard string
Engine.Host = {}

---@param arg1 string
function Engine.Host.OpenUrl(arg1) end

---The persistent, packaged, temporary and data folders, as absolute paths.
---@class Engine.HostFolders
---@field persistent string
---@field packaged string
---@field data string
Engine.HostFolders = {}

---Drawing at once into the active render texture, without a camera, through a matrix stack.
---@class Engine.Immediate
Engine.Immediate = {}

---Four corners in order with their texture coordinates, with one pass of the material.
---@param corners (Engine.Vector3|table)[]
---@param uvs (Engine.Vector2|table)[]
---@param material Engine.Material?
---@param pass? integer Default 0.
function Engine.Immediate.DrawQuad(corners, uvs, material, pass) end

---Shows the texture upright over the area, through the material if there is one.
---@param area Engine.Rect|table
---@param texture Engine.Texture?
---@param material? Engine.Material Default nil.
---@param pass? integer Default -1.
function Engine.Immediate.DrawTexture(area, texture, material, pass) end

function Engine.Immediate.LoadIdentity() end

---Pixels from left to right and bottom to top (a top of 0 makes y grow downwards); none: the viewport's, y up.
---@param left? number
---@param right? number
---@param bottom? number
---@param top? number
function Engine.Immediate.LoadPixelMatrix(left, right, bottom, top) end

---@param projection Engine.Matrix4|table
function Engine.Immediate.LoadProjectionMatrix(projection) end

function Engine.Immediate.PopMatrix() end

function Engine.Immediate.PushMatrix() end

---Makes it the active target, nil the screen, with the viewport all of it.
---@param target Engine.RenderTexture?
function Engine.Immediate.SetTarget(target) end

---Draws into up to four colour targets at once, with the depth of one; nil: the first's own.
---@param colors (Engine.RenderTexture?)[]
---@param depth Engine.RenderTexture?
function Engine.Immediate.SetTargets(colors, depth) end

---@param viewport Engine.Rect|table
function Engine.Immediate.SetViewport(viewport) end

---Touches, mouse, wheel and keys, read each frame; input can also be injected.
---@class Engine.Input
---@field mouseFinger integer Read-only.
---@field touches Engine.Touch[] Read-only.
---@field mouseActsAsTouch boolean
---@field mousePosition Engine.Vector2 Read-only.
---@field wheel Engine.Vector2 Read-only.
Engine.Input = {}

---@param arg1 Engine.Key|string
---@param arg2 boolean
function Engine.Input.InjectKey(arg1, arg2) end

---@param arg1 Engine.MouseButton|string
---@param arg2 boolean
function Engine.Input.InjectMouseButton(arg1, arg2) end

---@param arg1 Engine.Vector2|table
function Engine.Input.InjectMouseMove(arg1) end

---@param arg1 string
function Engine.Input.InjectText(arg1) end

---@param arg1 integer
---@param arg2 Engine.TouchPhase|string
---@param arg3 Engine.Vector2|table
function Engine.Input.InjectTouch(arg1, arg2, arg3) end

---@param arg1 Engine.Vector2|table
function Engine.Input.InjectWheel(arg1) end

---@param arg1 Engine.MouseButton|string
---@return boolean
function Engine.Input.IsButtonHeld(arg1) end

---@param arg1 Engine.Key|string
---@return boolean
function Engine.Input.IsKeyHeld(arg1) end

---@param arg1 Engine.MouseButton|string
---@return boolean
function Engine.Input.WasButtonPressed(arg1) end

---@param arg1 Engine.MouseButton|string
---@return boolean
function Engine.Input.WasButtonReleased(arg1) end

---@param arg1 Engine.Key|string
---@return boolean
function Engine.Input.WasKeyPressed(arg1) end

---@param arg1 Engine.Key|string
---@return boolean
function Engine.Input.WasKeyReleased(arg1) end

---How an animation track runs between its keys.
---@enum Engine.Interpolation
Engine.Interpolation = {
    Step = 0,
    Linear = 1,
    Cubic = 2,
}

---The keys of a keyboard.
---@enum Engine.Key
Engine.Key = {
    A = 0,
    B = 1,
    C = 2,
    D = 3,
    E = 4,
    F = 5,
    G = 6,
    H = 7,
    I = 8,
    J = 9,
    K = 10,
    L = 11,
    M = 12,
    N = 13,
    O = 14,
    P = 15,
    Q = 16,
    R = 17,
    S = 18,
    T = 19,
    U = 20,
    V = 21,
    W = 22,
    X = 23,
    Y = 24,
    Z = 25,
    Digit0 = 26,
    Digit1 = 27,
    Digit2 = 28,
    Digit3 = 29,
    Digit4 = 30,
    Digit5 = 31,
    Digit6 = 32,
    Digit7 = 33,
    Digit8 = 34,
    Digit9 = 35,
    F1 = 36,
    F2 = 37,
    F3 = 38,
    F4 = 39,
    F5 = 40,
    F6 = 41,
    F7 = 42,
    F8 = 43,
    F9 = 44,
    F10 = 45,
    F11 = 46,
    F12 = 47,
    Escape = 48,
    Enter = 49,
    Space = 50,
    Tab = 51,
    Backspace = 52,
    Delete = 53,
    Left = 54,
    Right = 55,
    Up = 56,
    Down = 57,
    Home = 58,
    End = 59,
    PageUp = 60,
    PageDown = 61,
    Shift = 62,
    Control = 63,
    Alt = 64,
}

---Shader keywords: macros defined while a shader compiles.
---@class Engine.KeywordSet
---@field keywords string[]
Engine.KeywordSet = {}

---@param arg1 string
---@return boolean
function Engine.KeywordSet:HasKeyword(arg1) end

---@param arg1 string
---@param arg2 boolean
function Engine.KeywordSet:SetKeyword(arg1, arg2) end

---The languages that the host can report; the numbers are stored, so they never change.
---@enum Engine.Language
Engine.Language = {
    Chinese = 6,
    Dutch = 9,
    English = 10,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hungarian = 18,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Polish = 27,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
}

---A pose node that lays each input over those before it.
---@class Engine.LayerNode : Engine.MixerNode
Engine.LayerNode = {}

---@return Engine.LayerNode
function Engine.LayerNode.New() end

---@param arg1 integer
---@param arg2 boolean
function Engine.LayerNode:SetAdditive(arg1, arg2) end

---@param arg1 integer
---@param arg2 Engine.BoneMask?
function Engine.LayerNode:SetMask(arg1, arg2) end

---The names of the 32 layers of scene objects.
---@class Engine.Layers
Engine.Layers = {}

---@param arg1 string
---@return integer?
function Engine.Layers.Find(arg1) end

---@param arg1 integer
---@param arg2 string
function Engine.Layers.SetName(arg1, arg2) end

---Shines along its object's +Z, or all around; readable while disabled.
---@class Engine.Light : Engine.Component
---@field kind Engine.LightKind
---@field color Engine.Color
---@field intensity number
---@field range number
---@field spotAngle number
---@field shadows Engine.LightShadows
---@field shadowBias number
---@field bounceIntensity number
---@field bakeType Engine.LightBakeType
---@field publishedElsewhere boolean Left out of each render's own lights, since something else hands it to shaders.
Engine.Light = {}

---Whether a light shines on moving things, is baked into the lightmaps, or both.
---@enum Engine.LightBakeType
Engine.LightBakeType = {
    Realtime = 0,
    Mixed = 1,
    Baked = 2,
}

---Directional, point or spot.
---@enum Engine.LightKind
Engine.LightKind = {
    Directional = 0,
    Point = 1,
    Spot = 2,
}

---The ambient light at one point.
---@class Engine.LightProbe
---@field position Engine.Vector3
---@field color Engine.Color
Engine.LightProbe = {}

---A scene's ambient light where it differs from place to place.
---@class Engine.LightProbes : Engine.Component
---@field inUse Engine.LightProbes?
---@field probes Engine.LightProbe[]
Engine.LightProbes = {}

function Engine.LightProbes.Refresh() end

---Whether a light casts shadows.
---@enum Engine.LightShadows
Engine.LightShadows = {
    None = 0,
    Soft = 1,
}

---A load or an unload that the engine carries out over later frames; poll or await it.
---@class Engine.LoadOperation
---@field isDone boolean Read-only.
---@field progress number Read-only.
---@field result Engine.Object? Read-only.
Engine.LoadOperation = {}

---@param arg1? function
function Engine.LoadOperation:WhenDone(arg1) end

---Writes info, warnings and errors to the log; onMessage hears what the main thread logs.
---@class Engine.Log
---@field onMessage Base.Event Event.
Engine.Log = {}

---@param arg1 string
function Engine.Log.Error(arg1) end

---@param arg1 string
function Engine.Log.Info(arg1) end

---@param arg1 string
function Engine.Log.Warning(arg1) end

---The kinds of log message.
---@enum Engine.LogKind
Engine.LogKind = {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Info = 3,
    Exception = 4,
}

---A shader with values and keywords for it.
---@class Engine.Material : Engine.Object, Engine.PropertySet, Engine.KeywordSet
---@field shader Engine.Shader?
---@field queue integer
---@field values table<any, any>
---@field textures table<any, Engine.Texture?>
Engine.Material = {}

---@param arg1 Engine.Shader?
---@return Engine.Material
function Engine.Material.New(arg1) end

---@return Engine.Material?
function Engine.Material:Copy() end

---@param arg1 any
---@return boolean
function Engine.Material:HasProperty(arg1) end

---Scalar helpers: clamping, interpolation, repeating and the like.
---@class Engine.Maths
Engine.Maths = {}

---@param arg1 number
---@param arg2 number
---@return number
function Engine.Maths.AngleDifference(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return boolean
function Engine.Maths.Approximately(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return number
function Engine.Maths.Bounce(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return number
function Engine.Maths.Clamp(arg1, arg2, arg3) end

---@param arg1 number
---@return number
function Engine.Maths.Clamp01(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return number
function Engine.Maths.InverseLerp(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return number
function Engine.Maths.Lerp(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return number
function Engine.Maths.MoveTowards(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@return number
function Engine.Maths.Repeat(arg1, arg2) end

---@param current number
---@param target number
---@param velocity number
---@param smoothTime number
---@param deltaTime number
---@param maxSpeed? number Default inf.
---@return number
---@return number
function Engine.Maths.SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed) end

---A 4x4 matrix, for places, rotations and scales.
---@class Engine.Matrix4
---@field identity Engine.Matrix4 Read-only.
---@field inverse Engine.Matrix4 Read-only.
---@field transposed Engine.Matrix4 Read-only.
---@operator mul(Engine.Matrix4|table): Engine.Matrix4
---@operator mul(Engine.Vector4|table): Engine.Vector4
Engine.Matrix4 = {}

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Quaternion|table
---@param arg3 Engine.Vector3|table
---@return Engine.Matrix4
function Engine.Matrix4.Compose(arg1, arg2, arg3) end

---@return Engine.Matrix4
function Engine.Matrix4.New() end

---@param arg1 integer
---@param arg2 integer
---@return number
function Engine.Matrix4:Get(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Matrix4:MapPoint(arg1) end

---@param arg1 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Matrix4:MapVector(arg1) end

---@param arg1 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Matrix4:ProjectPoint(arg1) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 number
function Engine.Matrix4:Set(arg1, arg2, arg3) end

---Geometry to draw; it may change every frame.
---@class Engine.Mesh : Engine.Object
---@field quad Engine.Mesh? Read-only.
---@field cube Engine.Mesh? Read-only.
---@field sphere Engine.Mesh? Read-only.
---@field data Engine.MeshData
---@field vertexCount integer Read-only.
---@field subMeshCount integer Read-only.
---@field bounds Engine.Bounds Read-only.
---@field readable boolean
Engine.Mesh = {}

---@return Engine.Mesh
---@overload fun(arg1: Engine.MeshData|table): Engine.Mesh
function Engine.Mesh.New() end

function Engine.Mesh:Clear() end

---The vertices and triangles of a mesh.
---@class Engine.MeshData
---@field positions Engine.Vector3[]
---@field normals Engine.Vector3[]
---@field tangents Engine.Vector4[]
---@field colors Engine.Color[]
---@field uv Engine.Vector2[]
---@field subMeshes integer[][]
Engine.MeshData = {}

---Draws a mesh where its object is.
---@class Engine.MeshRenderer : Engine.Renderer
---@field mesh Engine.Mesh?
Engine.MeshRenderer = {}

---An audio mixer: a tree of groups and named snapshots of their values.
---@class Engine.Mixer : Engine.Object
---@field groups (Engine.MixerGroup?)[] Read-only.
Engine.Mixer = {}

---@param arg1 string
---@return number?
function Engine.Mixer:Exposed(arg1) end

---@param arg1 string
---@return Engine.MixerGroup?
function Engine.Mixer:FindGroup(arg1) end

---@param arg1 string
---@return boolean
function Engine.Mixer:HasSnapshot(arg1) end

---@param arg1 string
---@param arg2 number
function Engine.Mixer:MoveTo(arg1, arg2) end

---@param arg1 string[]
---@param arg2 number[]
---@param arg3 number
function Engine.Mixer:MoveToBlend(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? number
---@return boolean
function Engine.Mixer:SetExposed(arg1, arg2) end

---A group of a mixer that sources play through; its volume and speed multiply theirs.
---@class Engine.MixerGroup : Engine.Object
---@field parent Engine.MixerGroup? Read-only.
---@field gain number Read-only.
---@field speed number Read-only.
Engine.MixerGroup = {}

---A pose node with weighted inputs.
---@class Engine.MixerNode : Engine.PoseNode
Engine.MixerNode = {}

---@param arg1 Engine.PoseNode
---@param arg2? number Default 1.
---@return integer
function Engine.MixerNode:AddInput(arg1, arg2) end

---@param arg1 integer
---@param arg2 number
function Engine.MixerNode:SetWeight(arg1, arg2) end

---@param arg1 integer
---@return number
function Engine.MixerNode:Weight(arg1) end

---An animation asset: tracks and events over a stretch of time.
---@class Engine.MotionClip : Engine.Object
---@field length number Read-only.
---@field looping boolean
---@field events Engine.MotionEvent[]
Engine.MotionClip = {}

---A message that a clip sends to its object's components as it passes a time.
---@class Engine.MotionEvent
---@field time number
---@field method string
---@field argument any
Engine.MotionEvent = {}

---The buttons of a mouse.
---@enum Engine.MouseButton
Engine.MouseButton = {
    Left = 0,
    Right = 1,
    Middle = 2,
}

---A video file, still compressed.
---@class Engine.Movie : Engine.Object
Engine.Movie = {}

---Plays a movie into a render texture.
---@class Engine.MoviePlayer : Engine.Component
---@field movie Engine.Movie?
---@field target Engine.RenderTexture?
---@field loop boolean
---@field isPrepared boolean Read-only.
---@field isPlaying boolean Read-only.
---@field position number Read-only.
---@field onPrepared Base.Event Event.
Engine.MoviePlayer = {}

function Engine.MoviePlayer:Play() end

function Engine.MoviePlayer:Prepare() end

function Engine.MoviePlayer:Stop() end

---Anything the engine keeps until it is destroyed: scene objects, components and assets.
---@class Engine.Object
---@field name string
---@field instanceId integer Read-only.
Engine.Object = {}

---@param arg1 any
---@return boolean
function Engine.Object.IsAlive(arg1) end

---@return Engine.Object?
function Engine.Object:Clone() end

---@param arg1? number Default 0.
function Engine.Object:Destroy(arg1) end

function Engine.Object:DestroyNow() end

---@return string
function Engine.Object:ToString() end

---Planes that an emitter's particles do not pass.
---@class Engine.ParticleCollision
---@field enabled boolean
---@field planes (Engine.Transform?)[]
---@field bounce number
Engine.ParticleCollision = {}

---Makes and moves particles, which a particle renderer on its object draws.
---@class Engine.ParticleEmitter : Engine.Component
---@field playOnEnable boolean
---@field delay number
---@field duration number
---@field looping boolean
---@field space Engine.ParticleSpace
---@field maxParticles integer
---@field rate number
---@field ratePerUnit number
---@field bursts Engine.Burst[]
---@field shape Engine.EmitterShape
---@field radius number
---@field angle number
---@field box Engine.Vector3
---@field surface Engine.Renderer?
---@field lifetime Engine.Spread
---@field speed Engine.Spread
---@field size Engine.Spread
---@field roll Engine.Spread
---@field spin Engine.Spread
---@field color Engine.Gradient
---@field sizeOverLife Engine.Curve
---@field colorOverLife Engine.Gradient
---@field gravity Engine.Vector3
---@field drag number
---@field swirl number
---@field forceOverLifetime Engine.ForceOverLifetime
---@field collision Engine.ParticleCollision
---@field trails boolean
---@field trailTime number
---@field textureSheet Engine.TextureSheet
---@field hasTrails boolean Read-only.
---@field isEmitting boolean Read-only.
---@field isBusy boolean Read-only.
---@field elapsed number Read-only.
---@field count integer Read-only.
Engine.ParticleEmitter = {}

function Engine.ParticleEmitter:Clear() end

function Engine.ParticleEmitter:Play() end

---@param arg1 number
---@param arg2? boolean Default false.
function Engine.ParticleEmitter:Simulate(arg1, arg2) end

function Engine.ParticleEmitter:Stop() end

---Whether each particle is a card that faces the viewer or a copy of a mesh.
---@enum Engine.ParticleRenderMode
Engine.ParticleRenderMode = {
    Billboard = 0,
    Mesh = 1,
}

---Draws the particles of the emitter on its object.
---@class Engine.ParticleRenderer : Engine.Renderer
---@field stretch number
---@field trailWidth number
---@field renderMode Engine.ParticleRenderMode
---@field mesh Engine.Mesh?
---@field trailMaterial Engine.Material? Read-only.
Engine.ParticleRenderer = {}

---Whether particles move with their emitter or stay in the world.
---@enum Engine.ParticleSpace
Engine.ParticleSpace = {
    Local = 0,
    World = 1,
}

---The layouts of a texture's pixels: bytes, 565, half and full floats, integers and compressed ETC2 blocks.
---@enum Engine.PixelFormat
Engine.PixelFormat = {
    Rgba8 = 0,
    Alpha8 = 1,
    RgbaHalf = 2,
    RgbaFloat = 3,
    RedFloat = 4,
    Rgb8 = 5,
    RgbPackedFloat = 6,
    Red8 = 7,
    Rg8 = 8,
    Rgb565 = 9,
    RgHalf = 10,
    RgFloat = 11,
    RgInt = 12,
    RgbaUInt = 13,
    Etc2Rgba8 = 14,
}

---A plane, for ray casts.
---@class Engine.Plane
---@field normal Engine.Vector3
---@field distance number
Engine.Plane = {}

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return Engine.Plane
function Engine.Plane.Through(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@return number
function Engine.Plane:DistanceTo(arg1) end

---@param arg1 Engine.Ray|table
---@return number?
function Engine.Plane:Hit(arg1) end

---Draws a line through given points.
---@class Engine.Polyline : Engine.RibbonRenderer
---@field points Engine.Vector3[]
---@field inWorld boolean
Engine.Polyline = {}

---A tree of pose nodes that poses one controller's objects.
---@class Engine.PoseGraph
---@field name string
---@field root Engine.PoseNode
Engine.PoseGraph = {}

---@param arg1 Engine.AnimationController?
---@param arg2? string Default "".
---@return Engine.PoseGraph
function Engine.PoseGraph.New(arg1, arg2) end

---@param arg1 number
function Engine.PoseGraph:Step(arg1) end

---A node of a pose graph; the base of clip, blend, layer and mixer nodes.
---@class Engine.PoseNode
---@field time number
---@field speed number
Engine.PoseNode = {}

---One kind of setting in a post-processing profile; each kind is a class of its own.
---@class Engine.PostEffectSettings
---@field enabled boolean
Engine.PostEffectSettings = {}

---Reworks the finished picture of its object's camera.
---@class Engine.PostEffects : Engine.Component
---@field profile Engine.PostProfile? When set, its enabled settings take the place of antialiasing, tint and saturation.
---@field antialiasing Engine.Antialiasing
---@field tint Engine.Color
---@field saturation number
Engine.PostEffects = {}

---Post-processing settings that cameras share: a list of typed settings, the first of each kind counting.
---@class Engine.PostProfile : Engine.Object
---@field settings Engine.PostEffectSettings[]
Engine.PostProfile = {}

---@return Engine.PostProfile
function Engine.PostProfile.New() end

---Small values kept from run to run, by key.
---@class Engine.Preferences
Engine.Preferences = {}

function Engine.Preferences.Clear() end

---@param key string
---@param fallback? number Default 0.
---@return number
function Engine.Preferences.GetFloat(key, fallback) end

---@param key string
---@param fallback? integer Default 0.
---@return integer
function Engine.Preferences.GetInt(key, fallback) end

---@param key string
---@param fallback? string Default "".
---@return string
function Engine.Preferences.GetText(key, fallback) end

---@param key string
---@return boolean
function Engine.Preferences.Has(key) end

---@param key string
function Engine.Preferences.Remove(key) end

---@return boolean
function Engine.Preferences.Save() end

---@param key string
---@param value number
function Engine.Preferences.SetFloat(key, value) end

---@param key string
---@param value integer
function Engine.Preferences.SetInt(key, value) end

---@param key string
---@param value string
function Engine.Preferences.SetText(key, value) end

---Shader values that override a material's for one renderer or draw.
---@class Engine.PropertyBlock : Engine.PropertySet
Engine.PropertyBlock = {}

---@return Engine.PropertyBlock
function Engine.PropertyBlock.New() end

---Values for shaders' uniforms, by name.
---@class Engine.PropertySet
---@field isEmpty boolean Read-only.
Engine.PropertySet = {}

function Engine.PropertySet:Clear() end

---@param arg1 any
---@return Engine.Color
function Engine.PropertySet:GetColor(arg1) end

---@param arg1 any
---@return number
function Engine.PropertySet:GetFloat(arg1) end

---@param arg1 any
---@return Engine.Matrix4
function Engine.PropertySet:GetMatrix(arg1) end

---@param arg1 any
---@return Engine.Texture?
function Engine.PropertySet:GetTexture(arg1) end

---@param arg1 any
---@return Engine.Vector2
function Engine.PropertySet:GetTextureOffset(arg1) end

---@param arg1 any
---@return Engine.Vector2
function Engine.PropertySet:GetTextureScale(arg1) end

---@param arg1 any
---@return Engine.Vector4
function Engine.PropertySet:GetTiling(arg1) end

---@param arg1 any
---@return Engine.Vector4
function Engine.PropertySet:GetVector(arg1) end

---@param arg1 any
---@param arg2 Engine.Color|table
function Engine.PropertySet:SetColor(arg1, arg2) end

---@param arg1 any
---@param arg2 number
function Engine.PropertySet:SetFloat(arg1, arg2) end

---@param arg1 any
---@param arg2 number[]
function Engine.PropertySet:SetFloats(arg1, arg2) end

---@param arg1 any
---@param arg2 Engine.Matrix4|table
function Engine.PropertySet:SetMatrix(arg1, arg2) end

---@param arg1 any
---@param arg2 Engine.Texture?
function Engine.PropertySet:SetTexture(arg1, arg2) end

---@param arg1 any
---@param arg2 Engine.Vector2|table
function Engine.PropertySet:SetTextureOffset(arg1, arg2) end

---@param arg1 any
---@param arg2 Engine.Vector2|table
function Engine.PropertySet:SetTextureScale(arg1, arg2) end

---@param arg1 any
---@param arg2 Engine.Vector2|table
---@param arg3 Engine.Vector2|table
function Engine.PropertySet:SetTiling(arg1, arg2, arg3) end

---@param arg1 any
---@param arg2 Engine.Vector4|table
function Engine.PropertySet:SetVector(arg1, arg2) end

---@param arg1 any
---@param arg2 (Engine.Vector4|table)[]
function Engine.PropertySet:SetVectors(arg1, arg2) end

---A rotation.
---@class Engine.Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@field euler Engine.Vector3
---@field normalized Engine.Quaternion Read-only.
---@field inverse Engine.Quaternion Read-only.
---@field identity Engine.Quaternion Read-only.
---@operator mul(Engine.Vector3|table): Engine.Vector3
---@operator mul(Engine.Quaternion|table): Engine.Quaternion
Engine.Quaternion = {}

---@param arg1 Engine.Quaternion|table
---@param arg2 Engine.Quaternion|table
---@return number
function Engine.Quaternion.Angle(arg1, arg2) end

---@param arg1 number
---@param arg2 Engine.Vector3|table
---@return Engine.Quaternion
function Engine.Quaternion.AngleAxis(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@return Engine.Quaternion
---@overload fun(arg1: number, arg2: number, arg3: number): Engine.Quaternion
function Engine.Quaternion.FromEuler(arg1) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return Engine.Quaternion
function Engine.Quaternion.FromToRotation(arg1, arg2) end

---@param arg1 Engine.Quaternion|table
---@param arg2 Engine.Quaternion|table
---@param arg3 number
---@return Engine.Quaternion
function Engine.Quaternion.Lerp(arg1, arg2, arg3) end

---@param arg1 Engine.Vector3|table
---@param arg2? Engine.Vector3|table
---@return Engine.Quaternion
function Engine.Quaternion.LookRotation(arg1, arg2) end

---@param arg1? number Default 0.
---@param arg2? number Default 0.
---@param arg3? number Default 0.
---@param arg4? number Default 1.
---@return Engine.Quaternion
function Engine.Quaternion.New(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.Quaternion|table
---@param arg2 Engine.Quaternion|table
---@param arg3 number
---@return Engine.Quaternion
function Engine.Quaternion.RotateTowards(arg1, arg2, arg3) end

---@param arg1 Engine.Quaternion|table
---@param arg2 Engine.Quaternion|table
---@param arg3 number
---@return Engine.Quaternion
function Engine.Quaternion.Slerp(arg1, arg2, arg3) end

---@return string
function Engine.Quaternion:ToString() end

---The shared random numbers; integers exclude the upper bound, floats include it.
---@class Engine.Random
Engine.Random = {}

---@return Engine.Vector3
function Engine.Random.Direction() end

---@param arg1? number Default 0.
---@param arg2? number Default 1.
---@return number
function Engine.Random.Float(arg1, arg2) end

---@return Engine.Vector2
function Engine.Random.InCircle() end

---@return Engine.Vector3
function Engine.Random.InSphere() end

---@param arg1 integer
---@param arg2 integer
---@return integer
function Engine.Random.Integer(arg1, arg2) end

---@param arg1 integer
function Engine.Random.Seed(arg1) end

---A ray: an origin and a direction of unit length.
---@class Engine.Ray
---@field origin Engine.Vector3
---@field direction Engine.Vector3
Engine.Ray = {}

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return Engine.Ray
function Engine.Ray.New(arg1, arg2) end

---@param arg1 number
---@return Engine.Vector3
function Engine.Ray:PointAt(arg1) end

---How the device reaches the network, if at all.
---@enum Engine.Reachability
Engine.Reachability = {
    NotReachable = 0,
    CarrierData = 1,
    LocalNetwork = 2,
}

---A rectangle; (x, y) is its corner with the least coordinates.
---@class Engine.Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@field min Engine.Vector2 Read-only.
---@field max Engine.Vector2 Read-only.
---@field size Engine.Vector2 Read-only.
---@field center Engine.Vector2 Read-only.
Engine.Rect = {}

---@param arg1? number Default 0.
---@param arg2? number Default 0.
---@param arg3? number Default 0.
---@param arg4? number Default 0.
---@return Engine.Rect
function Engine.Rect.New(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.Vector2|table
---@return boolean
function Engine.Rect:Contains(arg1) end

---@param arg1 Engine.Rect|table
---@return boolean
function Engine.Rect:Overlaps(arg1) end

---@return string
function Engine.Rect:ToString() end

---Gives a UI object a rectangle, laid out inside its parent's by anchors, pivot and size.
---@class Engine.RectTransform : Engine.Component
---@field anchorMin Engine.Vector2
---@field anchorMax Engine.Vector2
---@field pivot Engine.Vector2
---@field sizeDelta Engine.Vector2
---@field anchoredPosition Engine.Vector2
---@field offsetMin Engine.Vector2
---@field offsetMax Engine.Vector2
---@field size Engine.Vector2
---@field pin Engine.Vector2
---@field stretch Engine.Vector2
---@field rect Engine.Rect Read-only.
---@field worldCorners Engine.Vector3[] Read-only.
---@field onResized Base.Event Event.
Engine.RectTransform = {}

---What a command list draws into or copies: a texture or one of its mip levels, a temporary texture by name, what is being drawn into, or the camera's target.
---@class Engine.RenderTargetId
---@field kind Engine.RenderTargetId.Kind
---@field texture Engine.Texture?
---@field name any
---@field mip integer
---@field current Engine.RenderTargetId Read-only.
---@field cameraTarget Engine.RenderTargetId Read-only.
Engine.RenderTargetId = {}

---@param arg1 Engine.Texture?
---@param arg2? integer Default 0.
---@return Engine.RenderTargetId
function Engine.RenderTargetId.Of(arg1, arg2) end

---@param arg1 string
---@return Engine.RenderTargetId
function Engine.RenderTargetId.Temporary(arg1) end

---What a render target id names.
---@enum Engine.RenderTargetId.Kind
Engine.RenderTargetId.Kind = {
    Texture = 0,
    Temporary = 1,
    Current = 2,
    CameraTarget = 3,
}

---A texture that cameras and command buffers draw into, with mip levels that can be drawn one by one.
---@class Engine.RenderTexture : Engine.Texture
---@field active Engine.RenderTexture?
---@field defaultHdrFormat Engine.PixelFormat Read-only.
---@field depthBits integer Read-only.
---@field mipCount integer Read-only.
---@field unscaledSize Engine.Vector2 Read-only.
---@field useDynamicScale boolean
---@field autoGenerateMips boolean
---@field enableRandomWrite boolean Whether compute kernels may write it; set it before the first use.
---@field isCreated boolean Read-only.
Engine.RenderTexture = {}

---@param arg1 integer
---@param arg2 integer
---@param arg3? integer Default 24.
---@param arg4? Engine.PixelFormat|string Default "Rgba8".
---@return Engine.RenderTexture
function Engine.RenderTexture.New(arg1, arg2, arg3, arg4) end

---How a kernel declares the image of that format on this device, such as "rg32f", or its four-channel widening where the device has no such image format.
---@param arg1 Engine.PixelFormat|string
---@return string
function Engine.RenderTexture.StorageFormatName(arg1) end

---@param arg1 Engine.PixelFormat|string
---@return boolean
function Engine.RenderTexture.SupportsBlending(arg1) end

---@param arg1 Engine.PixelFormat|string
---@return boolean
function Engine.RenderTexture.SupportsFormat(arg1) end

---Whether kernels can write a texture of that format as a storage image.
---@param arg1 Engine.PixelFormat|string
---@return boolean
function Engine.RenderTexture.SupportsRandomWrite(arg1) end

---@param source Engine.Texture?
---@param material? Engine.Material Default nil.
---@param pass? integer Default -1.
---@param mip? integer Default 0.
function Engine.RenderTexture:Blit(source, material, pass, mip) end

---Takes GPU memory now, cleared, rather than at the first use.
function Engine.RenderTexture:Create() end

---@param arg1 integer
---@return Engine.Texture?
function Engine.RenderTexture:ReadMip(arg1) end

function Engine.RenderTexture:Release() end

---A component that cameras draw, with a material for each slot; the base of every renderer.
---@class Engine.Renderer : Engine.Component
---@field sharedMaterials (Engine.Material?)[]
---@field sharedMaterial Engine.Material?
---@field sortingOrder integer
---@field lightmapIndex integer
---@field lightmapTiling Engine.Vector4
---@field bounds Engine.Bounds Read-only.
---@field onWillRender Base.Event Event.
Engine.Renderer = {}

---@param arg1 Engine.PropertyBlock
---@param arg2? integer Default -1.
function Engine.Renderer:GetBlock(arg1, arg2) end

---@return Engine.Material?
function Engine.Renderer:OwnMaterial() end

---@return (Engine.Material?)[]
function Engine.Renderer:OwnMaterials() end

---@param arg1 Engine.PropertyBlock?
---@param arg2? integer Default -1.
function Engine.Renderer:SetBlock(arg1, arg2) end

---Draws a band through points, turned to the camera.
---@class Engine.RibbonRenderer : Engine.Renderer
---@field width number
---@field widthAlong Engine.Curve
---@field colorAlong Engine.Gradient
Engine.RibbonRenderer = {}

---The part of the screen clear of notches and rounded corners, in pixels.
---@class Engine.SafeArea
---@field x number
---@field y number
---@field width number
---@field height number
Engine.SafeArea = {}

---The dynamic scale that render textures with useDynamicScale take, and cameras that draw into the screen with allowDynamicResolution.
---@class Engine.ScalableBuffers
---@field scale Engine.Vector2 Read-only.
Engine.ScalableBuffers = {}

---@param arg1 number
---@param arg2 number
function Engine.ScalableBuffers.Resize(arg1, arg2) end

---An ordered set of root objects.
---@class Engine.Scene : Engine.Object
---@field active Engine.Scene?
---@field all (Engine.Scene?)[] Read-only.
---@field roots (Engine.SceneObject?)[] Read-only.
Engine.Scene = {}

---@param arg1 string
---@return Engine.Scene?
function Engine.Scene.Find(arg1) end

---@param arg1 string
---@return Engine.Scene
function Engine.Scene.New(arg1) end

---Whether a loaded scene replaces the others or joins them.
---@enum Engine.SceneLoadMode
Engine.SceneLoadMode = {
    Single = 0,
    Additive = 1,
}

---Loads and unloads scenes by name, at once or over frames.
---@class Engine.SceneLoader
---@field onLoaded Base.Event Event.
---@field onUnloaded Base.Event Event.
Engine.SceneLoader = {}

---@param arg1 string
---@param arg2? Engine.SceneLoadMode|string Default "Single".
---@return Engine.Scene?
function Engine.SceneLoader.Load(arg1, arg2) end

---@param arg1 string
---@param arg2? Engine.SceneLoadMode|string Default "Single".
---@return Engine.LoadOperation
function Engine.SceneLoader.LoadAsync(arg1, arg2) end

---@param arg1 Engine.Scene?
function Engine.SceneLoader.Unload(arg1) end

---@param arg1 Engine.Scene?
---@return Engine.LoadOperation
function Engine.SceneLoader.UnloadAsync(arg1) end

---A node of the hierarchy: a name, a transform, components and children.
---@class Engine.SceneObject : Engine.Object
---@field transform Engine.Transform? Read-only.
---@field scene Engine.Scene? Read-only.
---@field tag string
---@field layer integer
---@field active boolean
---@field activeInHierarchy boolean Read-only.
Engine.SceneObject = {}

---@param path string
---@return Engine.SceneObject?
function Engine.SceneObject.Find(path) end

---@param arg1 table|string
---@return (Engine.Component?)[]
function Engine.SceneObject.FindComponents(arg1) end

---@param arg1 string
---@return (Engine.SceneObject?)[]
function Engine.SceneObject.FindTagged(arg1) end

---@param name? string Default "SceneObject".
---@return Engine.SceneObject
function Engine.SceneObject.New(name) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
function Engine.SceneObject.PostMessage(arg1, arg2, arg3) end

---@param class table|string
---@return Engine.Component?
function Engine.SceneObject:AddComponent(class) end

---@param parent? Engine.Transform Default nil.
---@param keepWorldPlacement? boolean Default false.
---@return Engine.SceneObject?
function Engine.SceneObject:Clone(parent, keepWorldPlacement) end

---@param class table|string
---@param search? Engine.Search|string Default "Self".
---@return Engine.Component?
function Engine.SceneObject:GetComponent(class, search) end

---@param class table|string
---@param search? Engine.Search|string Default "Self".
---@return (Engine.Component?)[]
function Engine.SceneObject:GetComponents(class, search) end

function Engine.SceneObject:KeepAcrossScenes() end

---@param arg1 Engine.Scene
function Engine.SceneObject:MoveToScene(arg1) end

---@param arg1 string
---@param ... any
---@return boolean
function Engine.SceneObject:Send(arg1, ...) end

---@param active boolean
function Engine.SceneObject:SetActive(active) end

---The screen's size, safe area and sleep, and screenshots.
---@class Engine.Screen
---@field width integer Read-only.
---@field height integer Read-only.
---@field safeArea Engine.Rect Read-only.
---@field currentResolution any Read-only. The resolution of the display's mode: the monitor's or the panel's, else the window's.
---@field sleepTimeout integer
---@field neverSleep integer Read-only.
---@field onResized Base.Event Event.
Engine.Screen = {}

---@return Engine.Texture?
function Engine.Screen.Capture() end

---@param arg1 string
function Engine.Screen.SavePng(arg1) end

---@param arg1 integer
---@param arg2 integer
---@param arg3? boolean Default false.
function Engine.Screen.SetResolution(arg1, arg2, arg3) end

---Where a search for components looks: the object, its children or its parents.
---@enum Engine.Search
Engine.Search = {
    Self = 0,
    ActiveChildren = 1,
    AllChildren = 2,
    ActiveParents = 3,
    AllParents = 4,
}

---Numbered passes of GLSL with their render state.
---@class Engine.Shader : Engine.Object
---@field globals Engine.ShaderGlobals? Read-only.
---@field passCount integer Read-only.
---@field isSupported boolean Read-only.
Engine.Shader = {}

---@param arg1 string
---@return Engine.Shader?
function Engine.Shader.Find(arg1) end

---@param arg1 string
---@return Engine.Shader
function Engine.Shader.New(arg1) end

---@param arg1 any
---@return any
function Engine.Shader.PropertyId(arg1) end

---Shader values for every draw where neither a block nor the material has one.
---@class Engine.ShaderGlobals : Engine.PropertySet, Engine.KeywordSet
Engine.ShaderGlobals = {}

---The pages of a 2D skeleton's pictures, each a material with its texture as "_MainTex", and their regions.
---@class Engine.SkeletonAtlas : Engine.Object
---@field materials (Engine.Material?)[]
---@field regions Engine.SkeletonAtlas.Region[]
Engine.SkeletonAtlas = {}

---@return Engine.SkeletonAtlas
function Engine.SkeletonAtlas.New() end

---A picture of a 2D skeleton's part: a rectangle of one atlas page, and its size in the skeleton's units.
---@class Engine.SkeletonAtlas.Region
---@field name string
---@field page integer
---@field uv Engine.Rect
---@field size Engine.Vector2
Engine.SkeletonAtlas.Region = {}

---A 2D skeleton: its bones, the slots drawn on them in order, and the atlases they draw from.
---@class Engine.SkeletonData : Engine.Object
---@field bones Engine.SkeletonData.Bone[]
---@field slots Engine.SkeletonData.Slot[]
---@field atlasAssets (Engine.SkeletonAtlas?)[]
Engine.SkeletonData = {}

---@return Engine.SkeletonData
function Engine.SkeletonData.New() end

function Engine.SkeletonData:Validate() end

---A bone of a 2D skeleton in its setup pose: a parent that comes before it (or -1), place, turn in degrees anticlockwise, and scale.
---@class Engine.SkeletonData.Bone
---@field name string
---@field parent integer
---@field position Engine.Vector2
---@field rotation number
---@field scale Engine.Vector2
Engine.SkeletonData.Bone = {}

---What a bone shows: a region of the skeleton's atlases, tinted.
---@class Engine.SkeletonData.Slot
---@field name string
---@field bone integer
---@field region string
---@field color Engine.Color
Engine.SkeletonData.Slot = {}

---A 2D skeleton drawn by the mesh renderer beside it, built again every frame, with one material for each atlas page.
---@class Engine.SkeletonMesh : Engine.Component
---@field all (Engine.SkeletonMesh?)[] Read-only.
---@field data Engine.SkeletonData?
---@field onRebuilt Base.Event Event. Raised after each rebuild of the mesh and the renderer's materials.
Engine.SkeletonMesh = {}

function Engine.SkeletonMesh:Rebuild() end

---Moves and turns a bone of the pose; the next rebuild shows it.
---@param name string
---@param position Engine.Vector2|table
---@param rotation number
function Engine.SkeletonMesh:SetBone(name, position, rotation) end

---Draws a mesh bent by bones.
---@class Engine.SkinnedRenderer : Engine.Renderer
---@field mesh Engine.Mesh?
---@field bones (Engine.Transform?)[]
Engine.SkinnedRenderer = {}

---@return Engine.Mesh?
function Engine.SkinnedRenderer:PosedMesh() end

---A recording, held whole in memory.
---@class Engine.SoundClip : Engine.Object
---@field channels integer Read-only.
---@field rate integer Read-only.
---@field frames integer Read-only.
---@field length number Read-only.
Engine.SoundClip = {}

---@param arg1 number[]
---@param arg2 integer
---@param arg3 integer
---@return Engine.SoundClip
function Engine.SoundClip.New(arg1, arg2, arg3) end

---@return number[]
function Engine.SoundClip:Samples() end

---Plays one sound clip at a time.
---@class Engine.SoundSource : Engine.Component
---@field clip Engine.SoundClip?
---@field group Engine.MixerGroup?
---@field volume number
---@field speed number
---@field loop boolean
---@field playOnEnable boolean
---@field isPlaying boolean Read-only.
---@field position number Read-only.
Engine.SoundSource = {}

---@param arg1? number Default 0.
function Engine.SoundSource:Play(arg1) end

function Engine.SoundSource:Stop() end

---A number that each particle draws between two bounds.
---@class Engine.Spread
---@field min number
---@field max number
Engine.Spread = {}

---A rectangle of a texture.
---@class Engine.Sprite : Engine.Object
---@field texture Engine.Texture?
---@field rect Engine.Rect
---@field pivot Engine.Vector2
---@field border Engine.Vector4
---@field pixelsPerUnit number
Engine.Sprite = {}

---@param arg1 Engine.Texture?
---@return Engine.Sprite
---@overload fun(arg1: Engine.Texture?, arg2: Engine.Rect|table): Engine.Sprite
function Engine.Sprite.New(arg1) end

---Draws a sprite in its object's XY plane.
---@class Engine.SpriteRenderer : Engine.Renderer
---@field sprite Engine.Sprite?
---@field color Engine.Color
---@field flipX boolean
---@field flipY boolean
Engine.SpriteRenderer = {}

---Code that runs with a state of a state chart; the base of such behaviours.
---@class Engine.StateBehaviour
Engine.StateBehaviour = {}

---An asset: the states that an animation controller moves through, and when.
---@class Engine.StateChart : Engine.Object
Engine.StateChart = {}

---@param arg1 string
---@return integer
function Engine.StateChart.Hash(arg1) end

---One condition of a transition: a parameter, a test and a value.
---@class Engine.StateChart.Condition
---@field parameter string
---@field test Engine.StateChart.Test
---@field value any
Engine.StateChart.Condition = {}

---A state chart as its file has it: layers, parameters and triggers.
---@class Engine.StateChart.Document
---@field layers Engine.StateChart.Layer[]
---@field parameters table<any, any>
---@field triggers string[]
Engine.StateChart.Document = {}

---One layer of a state chart: its states, transitions and mask.
---@class Engine.StateChart.Layer
---@field weight number
---@field additive boolean
---@field mask Engine.BoneMask?
---@field states Engine.StateChart.State[]
---@field transitions Engine.StateChart.Transition[]
Engine.StateChart.Layer = {}

---One state of a state chart: its clip or graph, speed and behaviours.
---@class Engine.StateChart.State
---@field name string
---@field clip Engine.MotionClip?
---@field speed number
---@field transitions Engine.StateChart.Transition[]
---@field behaviours Engine.StateBehaviour[]
Engine.StateChart.State = {}

---How a condition compares a parameter with its value.
---@enum Engine.StateChart.Test
Engine.StateChart.Test = {
    Equal = 0,
    NotEqual = 1,
    Less = 2,
    Greater = 3,
}

---A way from one state to another: its target, duration and conditions.
---@class Engine.StateChart.Transition
---@field to string
---@field duration number
---@field after number
---@field when Engine.StateChart.Condition[]
Engine.StateChart.Transition = {}

---How far one layer of an animation controller has come in its state.
---@class Engine.StateProgress
---@field layer integer
---@field hash integer
---@field time number
---@field fraction number
Engine.StateProgress = {}

---A task as an object: start it on a component, then ask whether it is done or stop it.
---@class Engine.Task
---@field isDone boolean Read-only.
Engine.Task = {}

function Engine.Task:Stop() end

---A file as it is: a script, a table, any bytes.
---@class Engine.TextAsset : Engine.Object
---@field bytes string Read-only.
---@field text string Read-only.
Engine.TextAsset = {}

---A picture that shaders sample, with its origin at the bottom left.
---@class Engine.Texture : Engine.Object
---@field width integer Read-only.
---@field height integer Read-only.
---@field format Engine.PixelFormat Read-only.
---@field filter Engine.TextureFilter
---@field wrap Engine.TextureWrap
---@field mipmaps boolean
---@field anisoLevel integer
---@field isReadable boolean Read-only. Whether its pixels are in memory; false for one drawn into, or whose content was copied on the GPU.
---@field memoryBytes integer Read-only. Of the pixels that it keeps in memory.
---@field gpuBytes integer Read-only. Of its copy on the GPU, with its smaller copies and depth buffer; 0 while it has none.
Engine.Texture = {}

---@param arg1 string
---@return Engine.Texture?
function Engine.Texture.Decode(arg1) end

---@param arg1 integer
---@param arg2 integer
---@param arg3? Engine.PixelFormat|string Default "Rgba8".
---@return Engine.Texture
function Engine.Texture.New(arg1, arg2, arg3) end

---@param arg1 Engine.Color|table
---@return Engine.Texture?
function Engine.Texture.Plain(arg1) end

---@return string
function Engine.Texture:EncodePng() end

---@param arg1 integer
---@param arg2 integer
---@return Engine.Color
function Engine.Texture:GetPixel(arg1, arg2) end

---Copies an area of the active render target, or of the screen, into the pixels at (x, y).
---@param area Engine.Rect|table
---@param x integer
---@param y integer
function Engine.Texture:ReadPixels(area, x, y) end

---@param arg1 integer
---@param arg2 integer
function Engine.Texture:Resize(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 Engine.Color|table
function Engine.Texture:SetPixel(arg1, arg2, arg3) end

---A volume of pixels that shaders sample through a sampler3D, slice by slice.
---@class Engine.Texture3D : Engine.Texture
---@field depth integer Read-only.
Engine.Texture3D = {}

---@param width integer
---@param height integer
---@param depth integer
---@param format? Engine.PixelFormat|string Default "Rgba8".
---@return Engine.Texture3D
function Engine.Texture3D.New(width, height, depth, format) end

---@param x integer
---@param y integer
---@param z integer
---@return Engine.Color
function Engine.Texture3D:GetVoxel(x, y, z) end

---@param x integer
---@param y integer
---@param z integer
---@param color Engine.Color|table
function Engine.Texture3D:SetVoxel(x, y, z, color) end

---How a texture is sampled between its pixels.
---@enum Engine.TextureFilter
Engine.TextureFilter = {
    Point = 0,
    Bilinear = 1,
    Trilinear = 2,
}

---What the living textures take, in memory and on the GPU.
---@class Engine.TextureMemory
---@field textures integer
---@field memoryBytes integer
---@field gpuBytes integer
---@field renderTextures integer
---@field renderTextureBytes integer
Engine.TextureMemory = {}

---Sums over every texture that has not been destroyed; it walks all engine objects.
---@return Engine.TextureMemory
function Engine.TextureMemory.Measure() end

---Frames that each particle of an emitter shows in turn over its life.
---@class Engine.TextureSheet
---@field enabled boolean
---@field mode Engine.TextureSheetMode
---@field columns integer
---@field rows integer
---@field sprites (Engine.Sprite?)[]
---@field cycles number
Engine.TextureSheet = {}

---Whether a texture sheet's frames are tiles of a grid or sprites.
---@enum Engine.TextureSheetMode
Engine.TextureSheetMode = {
    Grid = 0,
    Sprites = 1,
}

---How a texture is sampled outside its edges.
---@enum Engine.TextureWrap
Engine.TextureWrap = {
    Repeat = 0,
    Clamp = 1,
    Mirror = 2,
}

---The frame's clocks: scaled, unscaled and real time, deltas, the time scale and the fixed step.
---@class Engine.Time
---@field delta number Read-only.
---@field unscaledDelta number Read-only.
---@field scaled number Read-only.
---@field unscaled number Read-only.
---@field real number Read-only.
---@field frameCount integer Read-only.
---@field scale number
---@field fixedDelta number
Engine.Time = {}

---An asset: clips laid out in time, which a director plays.
---@class Engine.Timeline : Engine.Object
---@field duration number Read-only.
---@field clips Engine.Timeline.Clip[] Read-only.
Engine.Timeline = {}

---One clip of a timeline: when it starts, how long it lasts, and its settings.
---@class Engine.Timeline.Clip
---@field start number
---@field duration number
---@field asset Engine.ClipAsset
Engine.Timeline.Clip = {}

---A timeline as its file has it: its clips.
---@class Engine.Timeline.Document
---@field clips Engine.Timeline.Clip[]
Engine.Timeline.Document = {}

---One finger on the screen, in pixels from the bottom-left corner.
---@class Engine.Touch
---@field finger integer
---@field phase Engine.TouchPhase
---@field position Engine.Vector2
---@field delta Engine.Vector2
Engine.Touch = {}

---Where a touch is in its life.
---@enum Engine.TouchPhase
Engine.TouchPhase = {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Cancelled = 4,
}

---Draws the way that its object has come lately.
---@class Engine.Trail : Engine.RibbonRenderer
---@field time number
---@field spacing number
---@field pointCount integer Read-only.
Engine.Trail = {}

function Engine.Trail:Clear() end

---An object's place in the hierarchy and in space.
---@class Engine.Transform : Engine.Component
---@field parent Engine.Transform?
---@field root Engine.Transform? Read-only.
---@field children (Engine.Transform?)[] Read-only.
---@field childCount integer Read-only.
---@field path string Read-only.
---@field siblingIndex integer
---@field localPosition Engine.Vector3
---@field localRotation Engine.Quaternion
---@field localScale Engine.Vector3
---@field localEulerAngles Engine.Vector3
---@field position Engine.Vector3
---@field rotation Engine.Quaternion
---@field eulerAngles Engine.Vector3
---@field worldScale Engine.Vector3 Read-only.
---@field right Engine.Vector3 Read-only.
---@field up Engine.Vector3
---@field forward Engine.Vector3 Read-only.
---@field localToWorld Engine.Matrix4 Read-only.
---@field worldToLocal Engine.Matrix4 Read-only.
Engine.Transform = {}

---@param arg1 integer
---@return Engine.Transform?
function Engine.Transform:Child(arg1) end

---@param arg1 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Transform:DirectionToLocal(arg1) end

---@param arg1 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Transform:DirectionToWorld(arg1) end

---@param arg1 string
---@return Engine.Transform?
function Engine.Transform:Find(arg1) end

---@param arg1 Engine.Transform
---@return boolean
function Engine.Transform:IsInside(arg1) end

---@param arg1 Engine.Vector3|table
---@param arg2? Engine.Vector3|table
function Engine.Transform:LookAt(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Transform:PointToLocal(arg1) end

---@param arg1 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Transform:PointToWorld(arg1) end

---@param parent Engine.Transform?
---@param keepWorldPlacement? boolean Default true.
function Engine.Transform:SetParent(parent, keepWorldPlacement) end

---Changes a value over time; made by the tween functions and played at once.
---@class Engine.Tween
---@field ease Engine.Ease
---@field delay number
---@field loops integer
---@field backAndForth boolean
---@field unscaledTime boolean
---@field keep boolean
---@field id string
---@field target Engine.Object?
---@field duration number Read-only.
---@field isPlaying boolean Read-only.
---@field isDone boolean Read-only.
---@field onComplete Base.Event Event.
Engine.Tween = {}

---@param arg1 Engine.RectTransform
---@param arg2 Engine.Vector2|table
---@param arg3 number
---@return Engine.Tween
function Engine.Tween.AnchoredPosition(arg1, arg2, arg3) end

---@param arg1 Engine.RectTransform
---@param arg2 number
---@param arg3 number
---@return Engine.Tween
function Engine.Tween.AnchoredX(arg1, arg2, arg3) end

---@param arg1 Engine.Object
---@param arg2 string
---@param arg3 any
---@param arg4 number
---@return Engine.Tween
function Engine.Tween.Field(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? Engine.Object Default nil.
---@return Engine.Tween[]
function Engine.Tween.Find(arg1, arg2) end

---@param arg1 string
---@param arg2? Engine.Object Default nil.
function Engine.Tween.KillAll(arg1, arg2) end

---@param arg1 Engine.Transform
---@param arg2 Engine.Vector3|table
---@param arg3 number
---@return Engine.Tween
function Engine.Tween.Scale(arg1, arg2, arg3) end

---@param arg1 function?
---@param arg2 function?
---@param arg3 number
---@param arg4 number
---@param arg5? Engine.Object Default nil.
---@return Engine.Tween
function Engine.Tween.To(arg1, arg2, arg3, arg4, arg5) end

function Engine.Tween:Complete() end

function Engine.Tween:Kill() end

function Engine.Tween:Pause() end

---@param arg1? boolean Default true.
function Engine.Tween:Restart(arg1) end

function Engine.Tween:Resume() end

---The UI: canvases, graphics, controls and their events.
---@class Engine.Ui
Engine.Ui = {}

---Where text sits in its rectangle.
---@enum Engine.Ui.Align
Engine.Ui.Align = {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
}

---A control that is clicked by a pointer, or by Enter while it has the focus.
---@class Engine.Ui.Button : Engine.Ui.Control
---@field onClick Base.Event Event.
Engine.Ui.Button = {}

function Engine.Ui.Button:Click() end

---Draws the UI graphics below it, in screen or world space.
---@class Engine.Ui.Canvas : Engine.Component
---@field space Engine.Ui.CanvasSpace
---@field camera Engine.Camera?
---@field distance number
---@field referenceSize Engine.Vector2
---@field fit Engine.Ui.CanvasFit
---@field ownsOrder boolean
---@field sortingOrder integer
---@field worldDensity number
---@field shaderChannels integer
---@field root Engine.Ui.Canvas? Read-only.
---@field scale number Read-only.
---@field drawCount integer Read-only.
---@field onWillPrepare Base.Event Event.
Engine.Ui.Canvas = {}

---@param arg1 Engine.Vector3|table
---@return Engine.Vector2
function Engine.Ui.Canvas:ToScreen(arg1) end

---Which sides of the reference size decide a canvas's scale.
---@enum Engine.Ui.CanvasFit
Engine.Ui.CanvasFit = {
    Inside = 0,
    Cover = 1,
    Width = 2,
    Height = 3,
}

---Where a canvas draws: over the screen, before a camera or in the world.
---@enum Engine.Ui.CanvasSpace
Engine.Ui.CanvasSpace = {
    Screen = 0,
    Camera = 1,
    World = 2,
}

---What buttons, sliders and input fields share: pointer and focus state, shown on a graphic.
---@class Engine.Ui.Control : Engine.Component
---@field interactable boolean
---@field graphic Engine.Ui.Graphic?
---@field transition Engine.Ui.Transition
---@field colors Engine.Ui.StateColors
---@field sprites Engine.Ui.StateSprites
---@field isUsable boolean Read-only.
Engine.Ui.Control = {}

---The kinds of pointer and focus event.
---@enum Engine.Ui.EventKind
Engine.Ui.EventKind = {
    Enter = 0,
    Exit = 1,
    Down = 2,
    Up = 3,
    Click = 4,
    BeginDrag = 5,
    Drag = 6,
    EndDrag = 7,
    Scroll = 8,
    Focus = 9,
    Blur = 10,
    Typing = 11,
    Submit = 12,
}

---Hands its object's UI events to script functions.
---@class Engine.Ui.EventRelay : Engine.Component
Engine.Ui.EventRelay = {}

---@param arg1 Engine.Ui.EventKind|string
---@param arg2? function
function Engine.Ui.EventRelay:Add(arg1, arg2) end

function Engine.Ui.EventRelay:Clear() end

---The UI's event system: the focused object, what lies under a point, and whether a pointer is over the UI.
---@class Engine.Ui.Events
---@field focused Engine.SceneObject?
Engine.Ui.Events = {}

---@param arg1 Engine.SceneObject?
---@param arg2 Engine.Ui.EventKind|string
---@return Engine.SceneObject?
function Engine.Ui.Events.FindReceiver(arg1, arg2) end

---@param arg1 integer
---@return boolean
function Engine.Ui.Events.IsPointerOverUi(arg1) end

---@param arg1 Engine.Vector2|table
---@return (Engine.SceneObject?)[]
function Engine.Ui.Events.ObjectsAt(arg1) end

---@param arg1 Engine.RectTransform
---@return Engine.Vector2
function Engine.Ui.Events.ScreenCentre(arg1) end

---@param arg1 Engine.SceneObject?
---@param arg2 Engine.Ui.EventKind|string
---@param arg3 Engine.Ui.Pointer
function Engine.Ui.Events.Send(arg1, arg2, arg3) end

---Which way a filled image fills.
---@enum Engine.Ui.FillDirection
Engine.Ui.FillDirection = {
    Right = 0,
    Left = 1,
    Up = 2,
    Down = 3,
    Clockwise = 4,
    Anticlockwise = 5,
}

---A scalable typeface.
---@class Engine.Ui.Font : Engine.Object
---@field default Engine.Ui.Font? Read-only.
Engine.Ui.Font = {}

---Something that a canvas draws; the base of images, panels and texts.
---@class Engine.Ui.Graphic : Engine.Component
---@field color Engine.Color
---@field alpha number
---@field material Engine.Material?
---@field catchesPointer boolean
---@field rectTransform Engine.RectTransform? Read-only.
---@field canvas Engine.Ui.Canvas? Read-only.
---@field stencilDepth integer Read-only.
Engine.Ui.Graphic = {}

function Engine.Ui.Graphic:MarkStale() end

---Which way a grid places its next child: along a row or down a column.
---@enum Engine.Ui.GridAxis
Engine.Ui.GridAxis = {
    Horizontal = 0,
    Vertical = 1,
}

---What decides a grid's number of columns.
---@enum Engine.Ui.GridConstraint
Engine.Ui.GridConstraint = {
    Flexible = 0,
    FixedColumnCount = 1,
    FixedRowCount = 2,
}

---Places the active children of its object in equal cells, row after row or column after column.
---@class Engine.Ui.GridLayout : Engine.Component
---@field cellSize Engine.Vector2
---@field spacing Engine.Vector2
---@field padding Engine.Ui.Padding
---@field startAxis Engine.Ui.GridAxis
---@field constraint Engine.Ui.GridConstraint
---@field constraintCount integer
Engine.Ui.GridLayout = {}

---Fades, locks or lets pointers through everything at and below its object.
---@class Engine.Ui.Group : Engine.Component
---@field alpha number
---@field catchesPointer boolean
---@field interactable boolean
Engine.Ui.Group = {}

---Shows a sprite, simple, sliced or filled.
---@class Engine.Ui.Image : Engine.Ui.Graphic
---@field sprite Engine.Sprite?
---@field mode Engine.Ui.ImageMode
---@field keepsAspect boolean
---@field fillDirection Engine.Ui.FillDirection
---@field fill number
Engine.Ui.Image = {}

function Engine.Ui.Image:SizeToSprite() end

---How an image lays out its sprite.
---@enum Engine.Ui.ImageMode
Engine.Ui.ImageMode = {
    Simple = 0,
    Sliced = 1,
    Filled = 2,
}

---One line of text that the player edits while it has the focus.
---@class Engine.Ui.InputField : Engine.Ui.Control
---@field label Engine.Ui.Text?
---@field placeholder Engine.Ui.Graphic?
---@field secret boolean
---@field maxLength integer
---@field text string
---@field isEditing boolean Read-only.
---@field onValueChanged Base.Event Event.
---@field onEndEdit Base.Event Event.
---@field onSubmit Base.Event Event.
Engine.Ui.InputField = {}

---Rebuilds of the layouts that place UI objects, which otherwise run once a frame before drawing.
---@class Engine.Ui.Layout
Engine.Ui.Layout = {}

---@param arg1 Engine.RectTransform?
function Engine.Ui.Layout.MarkForRebuild(arg1) end

---@param arg1 Engine.RectTransform?
function Engine.Ui.Layout.RebuildNow(arg1) end

---Clips everything below its object, drawing and pointers, to the shape of the graphic beside it.
---@class Engine.Ui.Mask : Engine.Component
---@field showMaskGraphic boolean
Engine.Ui.Mask = {}

---Space kept free inside a rectangle, in units, on each side.
---@class Engine.Ui.Padding
---@field left integer
---@field right integer
---@field top integer
---@field bottom integer
Engine.Ui.Padding = {}

---A rounded rectangle with a gradient, a border and a shadow, without art.
---@class Engine.Ui.Panel : Engine.Ui.Graphic
---@field radius number
---@field bottomColor Engine.Color?
---@field borderWidth number
---@field borderColor Engine.Color
---@field shadowColor Engine.Color
---@field shadowOffset Engine.Vector2
---@field shadowBlur number
Engine.Ui.Panel = {}

---A pointer as the handlers of its events see it: one for each finger.
---@class Engine.Ui.Pointer
---@field finger integer Read-only.
---@field position Engine.Vector2 Read-only.
---@field delta Engine.Vector2 Read-only.
---@field pressPosition Engine.Vector2 Read-only.
---@field scroll Engine.Vector2 Read-only.
---@field hovered Engine.SceneObject? Read-only.
---@field pressed Engine.SceneObject? Read-only.
---@field dragging boolean Read-only.
---@field mayClick boolean
Engine.Ui.Pointer = {}

---@param arg1 Engine.RectTransform
---@return Engine.Vector2?
function Engine.Ui.Pointer:PositionIn(arg1) end

---Shows any texture, or a part of it.
---@class Engine.Ui.RawImage : Engine.Ui.Graphic
---@field texture Engine.Texture?
---@field uv Engine.Rect
Engine.Ui.RawImage = {}

---Lets pointers reach the graphics at and below its object while enabled; disabled, they pass through.
---@class Engine.Ui.RayCaster : Engine.Component
Engine.Ui.RayCaster = {}

---What a scroll rect's content does past the viewport's edges.
---@enum Engine.Ui.ScrollMovement
Engine.Ui.ScrollMovement = {
    Unrestricted = 0,
    Elastic = 1,
    Clamped = 2,
}

---Lets pointers and the wheel move a content rectangle behind a viewport, with inertia.
---@class Engine.Ui.ScrollRect : Engine.Component
---@field content Engine.RectTransform?
---@field viewport Engine.RectTransform?
---@field horizontal boolean
---@field vertical boolean
---@field movement Engine.Ui.ScrollMovement
---@field elasticity number
---@field inertia boolean
---@field decelerationRate number
---@field scrollSensitivity number
---@field normalizedPosition Engine.Vector2
---@field horizontalNormalizedPosition number
---@field verticalNormalizedPosition number
---@field velocity Engine.Vector2
---@field isDragging boolean Read-only.
---@field onValueChanged Base.Event Event.
Engine.Ui.ScrollRect = {}

function Engine.Ui.ScrollRect:StopMovement() end

---A 2D skeleton on a canvas, drawn from its override texture, else from its first atlas page through its override map.
---@class Engine.Ui.SkeletonGraphic : Engine.Ui.Graphic
---@field all (Engine.Ui.SkeletonGraphic?)[] Read-only.
---@field data Engine.SkeletonData?
---@field overrideTexture Engine.Texture?
---@field mainTexture Engine.Texture? Read-only.
---@field textureOverrideCount integer Read-only.
Engine.Ui.SkeletonGraphic = {}

function Engine.Ui.SkeletonGraphic:ClearTextureOverrides() end

---@param from Engine.Texture?
---@return Engine.Texture?
function Engine.Ui.SkeletonGraphic:GetTextureOverride(from) end

---@param from Engine.Texture?
---@param to Engine.Texture?
function Engine.Ui.SkeletonGraphic:SetTextureOverride(from, to) end

---A value in a range, which a pointer can set.
---@class Engine.Ui.Slider : Engine.Ui.Control
---@field min number
---@field max number
---@field wholeNumbers boolean
---@field direction Engine.Ui.SliderDirection
---@field fill Engine.RectTransform?
---@field knob Engine.RectTransform?
---@field value number
---@field fraction number
---@field onValueChanged Base.Event Event.
Engine.Ui.Slider = {}

---Which way a slider's value grows.
---@enum Engine.Ui.SliderDirection
Engine.Ui.SliderDirection = {
    Right = 0,
    Left = 1,
    Up = 2,
    Down = 3,
}

---The tints of a control's graphic in each of its states.
---@class Engine.Ui.StateColors
---@field normal Engine.Color
---@field highlighted Engine.Color
---@field pressed Engine.Color
---@field selected Engine.Color
---@field disabled Engine.Color
Engine.Ui.StateColors = {}

---The sprites of a control's image in each of its states.
---@class Engine.Ui.StateSprites
---@field highlighted Engine.Sprite?
---@field pressed Engine.Sprite?
---@field selected Engine.Sprite?
---@field disabled Engine.Sprite?
Engine.Ui.StateSprites = {}

---UTF-8 text in a rectangle, with colour markup, wrapping and best fit.
---@class Engine.Ui.Text : Engine.Ui.Graphic
---@field text string
---@field markup boolean
---@field bestFitMinSize number
---@field shadowColor Engine.Color
---@field shadowOffset Engine.Vector2
---@field preferredWidth number Read-only.
---@field preferredHeight number Read-only.
---@field font Engine.Ui.Font?
---@field fontSize number
---@field bold boolean
---@field italic boolean
---@field align Engine.Ui.Align
---@field wrap boolean
---@field truncate boolean
---@field lineSpacing number
Engine.Ui.Text = {}

---The number of the <link=id> under a point of the screen, from 1; 0 where there is none.
---@param screenPoint Engine.Vector2|table
---@param camera? Engine.Camera Default nil.
---@return integer
function Engine.Ui.Text:FindLink(screenPoint, camera) end

---The id of a link by its number.
---@param link integer
---@return string
function Engine.Ui.Text:LinkId(link) end

---@param text string
---@param seconds number
---@param rich? boolean Default true.
---@param scramble? Engine.Ui.TextScramble|string Default "None".
---@return Engine.Tween
function Engine.Ui.Text:Type(text, seconds, rich, scramble) end

---What a typed text shows in place of the letters still to come.
---@enum Engine.Ui.TextScramble
Engine.Ui.TextScramble = {
    None = 0,
    All = 1,
    Uppercase = 2,
    Lowercase = 3,
    Numerals = 4,
}

---A control that a click switches on and off, showing its checkmark while it is on.
---@class Engine.Ui.Toggle : Engine.Ui.Control
---@field checkmark Engine.Ui.Graphic?
---@field group Engine.Ui.ToggleGroup?
---@field isOn boolean
---@field onValueChanged Base.Event Event.
Engine.Ui.Toggle = {}

---What a click does: switches the state if the toggle is usable.
function Engine.Ui.Toggle:Press() end

---Sets the state, raising no `onValueChanged` here or in the group.
---@param on boolean
function Engine.Ui.Toggle:SetIsOnWithoutNotify(on) end

---Toggles that are on one at a time: one that turns on turns the others off.
---@class Engine.Ui.ToggleGroup : Engine.Component
---@field allowSwitchOff boolean Whether a click may turn off the toggle that is on, leaving none on.
---@field anyOn boolean Read-only.
Engine.Ui.ToggleGroup = {}

---The members that are on, in the order they joined.
---@return (Engine.Ui.Toggle?)[]
function Engine.Ui.ToggleGroup:OnToggles() end

function Engine.Ui.ToggleGroup:SetAllOff() end

---How a control shows its state: a tint, a sprite swap or nothing.
---@enum Engine.Ui.Transition
Engine.Ui.Transition = {
    None = 0,
    ColorTint = 1,
    SpriteSwap = 2,
}

---A vector of two floats.
---@class Engine.Vector2
---@field x number
---@field y number
---@field length number Read-only.
---@field squaredLength number Read-only.
---@field normalized Engine.Vector2 Read-only.
---@field zero Engine.Vector2 Read-only.
---@field one Engine.Vector2 Read-only.
---@operator add(Engine.Vector2|table): Engine.Vector2
---@operator sub(Engine.Vector2|table): Engine.Vector2
---@operator mul(number): Engine.Vector2
---@operator mul(Engine.Vector2|table): Engine.Vector2
---@operator div(number): Engine.Vector2
---@operator unm: Engine.Vector2
Engine.Vector2 = {}

---@param arg1 Engine.Vector2|table
---@param arg2 Engine.Vector2|table
---@return number
function Engine.Vector2.Angle(arg1, arg2) end

---@param arg1 Engine.Vector2|table
---@param arg2 number
---@return Engine.Vector2
function Engine.Vector2.ClampLength(arg1, arg2) end

---@param arg1 Engine.Vector2|table
---@param arg2 Engine.Vector2|table
---@return number
function Engine.Vector2.Distance(arg1, arg2) end

---@param arg1 Engine.Vector2|table
---@param arg2 Engine.Vector2|table
---@return number
function Engine.Vector2.Dot(arg1, arg2) end

---@param arg1 Engine.Vector2|table
---@param arg2 Engine.Vector2|table
---@param arg3 number
---@return Engine.Vector2
function Engine.Vector2.Lerp(arg1, arg2, arg3) end

---@param arg1 Engine.Vector2|table
---@param arg2 Engine.Vector2|table
---@param arg3 number
---@return Engine.Vector2
function Engine.Vector2.LerpUnclamped(arg1, arg2, arg3) end

---@param arg1 Engine.Vector2|table
---@param arg2 Engine.Vector2|table
---@return Engine.Vector2
function Engine.Vector2.Max(arg1, arg2) end

---@param arg1 Engine.Vector2|table
---@param arg2 Engine.Vector2|table
---@return Engine.Vector2
function Engine.Vector2.Min(arg1, arg2) end

---@param arg1 Engine.Vector2|table
---@param arg2 Engine.Vector2|table
---@param arg3 number
---@return Engine.Vector2
function Engine.Vector2.MoveTowards(arg1, arg2, arg3) end

---@param arg1? number Default 0.
---@param arg2? number Default 0.
---@return Engine.Vector2
function Engine.Vector2.New(arg1, arg2) end

---@return string
function Engine.Vector2:ToString() end

---A vector of three floats.
---@class Engine.Vector3
---@field x number
---@field y number
---@field length number Read-only.
---@field squaredLength number Read-only.
---@field normalized Engine.Vector3 Read-only.
---@field zero Engine.Vector3 Read-only.
---@field one Engine.Vector3 Read-only.
---@field z number
---@field right Engine.Vector3 Read-only.
---@field up Engine.Vector3 Read-only.
---@field forward Engine.Vector3 Read-only.
---@operator add(Engine.Vector3|table): Engine.Vector3
---@operator sub(Engine.Vector3|table): Engine.Vector3
---@operator mul(number): Engine.Vector3
---@operator mul(Engine.Vector3|table): Engine.Vector3
---@operator div(number): Engine.Vector3
---@operator unm: Engine.Vector3
Engine.Vector3 = {}

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return number
function Engine.Vector3.Angle(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@param arg2 number
---@return Engine.Vector3
function Engine.Vector3.ClampLength(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Vector3.Cross(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return number
function Engine.Vector3.Distance(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return number
function Engine.Vector3.Dot(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@param arg3 number
---@return Engine.Vector3
function Engine.Vector3.Lerp(arg1, arg2, arg3) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@param arg3 number
---@return Engine.Vector3
function Engine.Vector3.LerpUnclamped(arg1, arg2, arg3) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Vector3.Max(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Vector3.Min(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@param arg3 number
---@return Engine.Vector3
function Engine.Vector3.MoveTowards(arg1, arg2, arg3) end

---@param arg1? number Default 0.
---@param arg2? number Default 0.
---@param arg3? number Default 0.
---@return Engine.Vector3
function Engine.Vector3.New(arg1, arg2, arg3) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Vector3.Project(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return Engine.Vector3
function Engine.Vector3.ProjectOnPlane(arg1, arg2) end

---@param current Engine.Vector3|table
---@param target Engine.Vector3|table
---@param maxRadians number
---@param maxLengthChange number
---@return Engine.Vector3
function Engine.Vector3.RotateTowards(current, target, maxRadians, maxLengthChange) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@param arg3 Engine.Vector3|table
---@return number
function Engine.Vector3.SignedAngle(arg1, arg2, arg3) end

---@param current Engine.Vector3|table
---@param target Engine.Vector3|table
---@param velocity Engine.Vector3|table
---@param smoothTime number
---@param deltaTime number
---@param maxSpeed? number Default inf.
---@return Engine.Vector3
---@return Engine.Vector3
function Engine.Vector3.SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed) end

---@return string
function Engine.Vector3:ToString() end

---A vector of four floats.
---@class Engine.Vector4
---@field x number
---@field y number
---@field length number Read-only.
---@field squaredLength number Read-only.
---@field normalized Engine.Vector4 Read-only.
---@field zero Engine.Vector4 Read-only.
---@field one Engine.Vector4 Read-only.
---@field z number
---@field w number
---@operator add(Engine.Vector4|table): Engine.Vector4
---@operator sub(Engine.Vector4|table): Engine.Vector4
---@operator mul(number): Engine.Vector4
---@operator mul(Engine.Vector4|table): Engine.Vector4
---@operator div(number): Engine.Vector4
---@operator unm: Engine.Vector4
Engine.Vector4 = {}

---@param arg1 Engine.Vector4|table
---@param arg2 number
---@return Engine.Vector4
function Engine.Vector4.ClampLength(arg1, arg2) end

---@param arg1 Engine.Vector4|table
---@param arg2 Engine.Vector4|table
---@return number
function Engine.Vector4.Distance(arg1, arg2) end

---@param arg1 Engine.Vector4|table
---@param arg2 Engine.Vector4|table
---@return number
function Engine.Vector4.Dot(arg1, arg2) end

---@param arg1 Engine.Vector4|table
---@param arg2 Engine.Vector4|table
---@param arg3 number
---@return Engine.Vector4
function Engine.Vector4.Lerp(arg1, arg2, arg3) end

---@param arg1 Engine.Vector4|table
---@param arg2 Engine.Vector4|table
---@param arg3 number
---@return Engine.Vector4
function Engine.Vector4.LerpUnclamped(arg1, arg2, arg3) end

---@param arg1 Engine.Vector4|table
---@param arg2 Engine.Vector4|table
---@return Engine.Vector4
function Engine.Vector4.Max(arg1, arg2) end

---@param arg1 Engine.Vector4|table
---@param arg2 Engine.Vector4|table
---@return Engine.Vector4
function Engine.Vector4.Min(arg1, arg2) end

---@param arg1 Engine.Vector4|table
---@param arg2 Engine.Vector4|table
---@param arg3 number
---@return Engine.Vector4
function Engine.Vector4.MoveTowards(arg1, arg2, arg3) end

---@param arg1? number Default 0.
---@param arg2? number Default 0.
---@param arg3? number Default 0.
---@param arg4? number Default 0.
---@return Engine.Vector4
function Engine.Vector4.New(arg1, arg2, arg3, arg4) end

---@return string
function Engine.Vector4:ToString() end

---One HTTP, HTTPS, FTP or file transfer on a thread of its own; poll it or await it.
---@class Engine.WebRequest
---@field url string Read-only.
---@field isDone boolean Read-only.
---@field error string? Read-only.
---@field isHttpError boolean Read-only.
---@field isNetworkError boolean Read-only.
---@field status integer Read-only.
---@field receivedBytes integer Read-only.
---@field progress number Read-only.
---@field text string Read-only.
Engine.WebRequest = {}

---@param arg1 string
---@return Engine.WebRequest
function Engine.WebRequest.Get(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3? string Default "application/x-www-form-urlencoded".
---@return Engine.WebRequest
function Engine.WebRequest.Post(arg1, arg2, arg3) end

function Engine.WebRequest:Abort() end

---@param arg1? integer Default 0.
---@return string
function Engine.WebRequest:Body(arg1) end

---@param arg1 string
---@return string?
function Engine.WebRequest:ResponseHeader(arg1) end

---@param arg1 string
function Engine.WebRequest:SaveTo(arg1) end

---@return Engine.WebRequest
function Engine.WebRequest:Send() end

---@param arg1 string
---@param arg2 string
function Engine.WebRequest:SetHeader(arg1, arg2) end

---@param arg1 number
function Engine.WebRequest:SetTimeout(arg1) end

---@return Engine.WebRequest
function Engine.WebRequest:Wait() end

---Which of a curve key's two weights count.
---@enum Engine.WeightedMode
Engine.WeightedMode = {
    None = 0,
    In = 1,
    Out = 2,
    Both = 3,
}

---What a curve gives beyond its ends.
---@enum Engine.WrapMode
Engine.WrapMode = {
    Clamp = 0,
    Loop = 1,
    Bounce = 2,
}

---Components that keep bundle sprites loaded.
---@class EngineEngine
EngineEngine = {}

---Keeps a sprite renderer's sprite loaded while it shows it.
---@class EngineEngine.TorvikSpriteRendererShield : Engine.Component
---@field _isBundleSprite boolean
---@field _spritePath string
EngineEngine.TorvikSpriteRendererShield = {}

---@param arg1 Torvik.Lua.LuaAssetHelper.SpriteInfo?
function EngineEngine.TorvikSpriteRendererShield:SetSprite(arg1) end

---Switches the scenery that an application may ship for its updates.
---@class EntryUpdateSceneUtil
---@field UpdatePrefab Engine.SceneObject?
EntryUpdateSceneUtil = {}

---@param arg1 boolean
---@param arg2 boolean
function EntryUpdateSceneUtil.SetEnable(arg1, arg2) end

---Runs work from other threads, and tasks, on the main thread for the expansion packs.
---@class ExpansionPackMainThreadTask : Engine.Component
ExpansionPackMainThreadTask = {}

function ExpansionPackMainThreadTask.Init() end

---@return boolean
function ExpansionPackMainThreadTask.IsMainThread() end

---@param arg1? function
---@overload fun(arg1: Engine.Task)
function ExpansionPackMainThreadTask.RunAsync(arg1) end

---@class Explore
Explore = {}

---How many blockers cover each tile of the map being explored; one grid for the whole game.
---@class Explore.DynamicBlockDataMap
---@field m_Width integer Read-only.
---@field m_Height integer Read-only.
---@field m_isShowDebug boolean Read-only.
Explore.DynamicBlockDataMap = {}

---One more blocker on the tile (at most 255), false outside the map; a list adds each of its tiles and is true even when some lie outside, false for nil.
---@param u integer
---@param v integer
---@return boolean
---@overload fun(tile: Explore.TilePos|table): boolean
---@overload fun(tiles?: (Explore.TilePos|table)[]): boolean
function Explore.DynamicBlockDataMap.Add(u, v) end

---A marker on every blocked tile, under the object "Debug DynamicBlockDataMap".
---@param show boolean
function Explore.DynamicBlockDataMap.DebugShow(show) end

---A grid of width × height tiles, none blocked.
---@param width integer
---@param height integer
function Explore.DynamicBlockDataMap.Init(width, height) end

---No grid; the debug markers stay.
function Explore.DynamicBlockDataMap.Release() end

---One blocker fewer on the tile (not below 0), false outside the map; a list as for Add.
---@param u integer
---@param v integer
---@return boolean
---@overload fun(tile: Explore.TilePos|table): boolean
---@overload fun(tiles?: (Explore.TilePos|table)[]): boolean
function Explore.DynamicBlockDataMap.Remove(u, v) end

---Whether (u, v) lies in the map, and how many blockers cover it.
---@param u integer
---@param v integer
---@return boolean
---@return integer
function Explore.DynamicBlockDataMap.TryGetTile(u, v) end

---@param u integer
---@param v integer
---@return boolean
function Explore.DynamicBlockDataMap.isBlocked(u, v) end

---Which tiles of an exploration map have been revealed, row by row.
---@class Explore.FogDataMap : Torvik.Experimental.Chess.FogMapData
Explore.FogDataMap = {}

---A map of the size in that row of the table "e_map_editor_export" ("x", "y"), or nil.
---@param mapTpId integer
---@return Explore.FogDataMap
function Explore.FogDataMap.CreateFromTemplateID(mapTpId) end

---@return Explore.FogDataMap
function Explore.FogDataMap.New() end

---The map being explored. Maps are not loaded through here: load the asset through the resource manager.
---@class Explore.RegionalMap
---@field RawExploreMapData Explore.RegionalMapClientScriptableObject? The current map asset.
Explore.RegionalMap = {}

---@return boolean
function Explore.RegionalMap.CloseMap() end

---Forgets the current map and loads nothing; true.
---@param mapID integer
---@return boolean
function Explore.RegionalMap.LoadMap(mapID) end

---An exploration map asset (".asset"): its size, width × height tiles row by row, and its triggers.
---@class Explore.RegionalMapClientScriptableObject : Engine.Object
---@field mapId integer
---@field width integer
---@field height integer
---@field tiles Explore.RegionalTileClientScriptableObject[]
---@field triggers Explore.RegionalTriggerClientScriptableObject[]
Explore.RegionalMapClientScriptableObject = {}

---@return Explore.RegionalMapClientScriptableObject
function Explore.RegionalMapClientScriptableObject.New() end

---A tile of a map asset.
---@class Explore.RegionalTileClientScriptableObject
---@field walkable boolean
---@field style integer
---@field darkzone boolean
Explore.RegionalTileClientScriptableObject = {}

---A trigger of a map asset: an entity of a template on tile (x, y).
---@class Explore.RegionalTriggerClientScriptableObject
---@field entityId integer
---@field tempId integer
---@field x integer
---@field y integer
Explore.RegionalTriggerClientScriptableObject = {}

---The terrain of an exploration map: a TileData for each tile.
---@class Explore.TerrainData
---@field Width integer Read-only.
---@field Height integer Read-only.
Explore.TerrainData = {}

---The terrain of a map asset; each unwalkable tile gets a blocker in DynamicBlockDataMap, which must be made first. Nil for an asset with fewer tiles than its size.
---@param obj Explore.RegionalMapClientScriptableObject?
---@return Explore.TerrainData
function Explore.TerrainData.CreateFromExploreMapScriptableObject(obj) end

---@return Explore.TerrainData
function Explore.TerrainData.New() end

---m00, m01, m10, m11 of a turn by 0 to 3 quarters; any other byte turns by three.
---@param Rotate integer
---@return number
---@return number
---@return number
---@return number
function Explore.TerrainData.RotateByteToMatrix2X2(Rotate) end

---Nil: no tile names a base asset.
---@param u integer
---@param v integer
---@return string?
function Explore.TerrainData:GetBaseAssetName(u, v) end

---@param u integer
---@param v integer
---@return Explore.e_TileDataBlendType
function Explore.TerrainData:GetBlendTileType(u, v) end

---Takes the tiles (index u + v × width) only when there are width × height of them.
---@param width integer
---@param height integer
---@param Tiles (Explore.TileData|table)[]
function Explore.TerrainData:Init(width, height, Tiles) end

---@param u integer
---@param v integer
---@param value Explore.TileData|table
function Explore.TerrainData:SetTile(u, v, value) end

---The dark zone as [u][v], counted from 1 in Lua.
---@return boolean[][]
function Explore.TerrainData:ToHoleTileArray2D() end

---Whether (u, v) lies in the map, and its tile (all false and 0 outside).
---@param u integer
---@param v integer
---@return boolean
---@return Explore.TileData
function Explore.TerrainData:TryGetTile(u, v) end

---Whether the tile lies in the map and in its dark zone.
---@param u integer
---@param v integer
---@return boolean
function Explore.TerrainData:isExplorableTile(u, v) end

---One tile of a map's terrain: walkable, in the dark zone (yet to be explored), and its style.
---@class Explore.TileData
---@field isWalkable boolean
---@field isDarkzone boolean
---@field style integer
Explore.TileData = {}

---@return Explore.TileData
function Explore.TileData.New() end

---A tile of an exploration map: x along world x, y along world z.
---@class Explore.TilePos
---@field x integer
---@field y integer
---@field zero Explore.TilePos Read-only.
---@operator add(Explore.TilePos|table): Explore.TilePos
---@operator sub(Explore.TilePos|table): Explore.TilePos
Explore.TilePos = {}

---@param x? integer Default 0.
---@param y? integer Default 0.
---@return Explore.TilePos
function Explore.TilePos.New(x, y) end

---Whether the other value is a TilePos on the same tile.
---@param arg1 any
---@return boolean
function Explore.TilePos:Equals(arg1) end

---x × 49157 + y × 98317, wrapping in 32 bits.
---@return integer
function Explore.TilePos:GetHashCode() end

---@param x integer
---@param y integer
---@return boolean
function Explore.TilePos:isEqual(x, y) end

---The trigger on each tile of the map being explored, 0 for none; one grid for the whole game.
---@class Explore.TriggerIDMap
---@field m_Width integer Read-only.
---@field m_Height integer Read-only.
---@field m_isShowDebug boolean Read-only.
Explore.TriggerIDMap = {}

---Puts the trigger on the tile, over one that is there (logged as an overlap), false outside the map; a list puts it on each of its tiles and is true even when some lie outside, false for nil.
---@param u integer
---@param v integer
---@param TriggerID integer
---@return boolean
---@overload fun(tile: Explore.TilePos|table, TriggerID: integer): boolean
---@overload fun(tiles: (Explore.TilePos|table)[]?, TriggerID: integer): boolean
function Explore.TriggerIDMap.Add(u, v, TriggerID) end

---A marker on every tile with a trigger, under the object "Debug TriggerIDMap".
---@param show boolean
function Explore.TriggerIDMap.DebugShow(show) end

---@param u integer
---@param v integer
---@return boolean
function Explore.TriggerIDMap.HasTrigger(u, v) end

---A grid of width × height tiles without triggers.
---@param width integer
---@param height integer
function Explore.TriggerIDMap.Init(width, height) end

---No grid; the debug markers stay.
function Explore.TriggerIDMap.Release() end

---Clears the tile, false outside the map; a list clears each of its tiles.
---@param u integer
---@param v integer
---@return boolean
---@overload fun(tile: Explore.TilePos|table): boolean
---@overload fun(tiles?: (Explore.TilePos|table)[]): boolean
function Explore.TriggerIDMap.Remove(u, v) end

---Whether (u, v) lies in the map and holds a trigger, and its id (else 0).
---@param u integer
---@param v integer
---@return boolean
---@return integer
function Explore.TriggerIDMap.TryGetTile(u, v) end

---The triggers of an exploration map in asset order, and the templates they use.
---@class Explore.TriggerMapData
Explore.TriggerMapData = {}

---@param obj Explore.RegionalMapClientScriptableObject?
---@return Explore.TriggerMapData
function Explore.TriggerMapData.CreateFromExploreMapScriptableObject(obj) end

---A copy of the list.
---@return Explore.TriggerTileData[]
function Explore.TriggerMapData:GetAllTriggerTileData() end

---@param ID integer
---@return boolean
---@return Explore.TriggerTileTemplateData
function Explore.TriggerMapData:GetTriggerTileTemplateDataByID(ID) end

---A trigger placed on the map.
---@class Explore.TriggerTileData
---@field entityId integer
---@field tempId integer
---@field worldPos Explore.TilePos
---@field triggerType integer
Explore.TriggerTileData = {}

---The tiles that the trigger blocks, on the map; nil when its template blocks none.
---@param data Explore.TriggerTileData|table
---@param tempdata Explore.TriggerTileTemplateData|table
---@return Explore.TilePos[]?
function Explore.TriggerTileData.GetBlockArea(data, tempdata) end

---The tiles on which it reacts, on the map; nil when its template names none.
---@param data Explore.TriggerTileData|table
---@param tempdata Explore.TriggerTileTemplateData|table
---@return Explore.TilePos[]?
function Explore.TriggerTileData.GetTriggerArea(data, tempdata) end

---@param tempdata Explore.TriggerTileTemplateData|table
---@return integer
function Explore.TriggerTileData.GetTriggerType(tempdata) end

---@param entityId integer
---@param tempId integer
---@param worldPos Explore.TilePos|table
---@param triggerType integer
---@return Explore.TriggerTileData
function Explore.TriggerTileData.New(entityId, tempId, worldPos, triggerType) end

---A kind of trigger: name, picture, interaction, and the tiles it blocks and reacts on as offsets.
---@class Explore.TriggerTileTemplateData
---@field mapTriggerID integer
---@field mapTriggerName string
---@field mapTriggerImage string
---@field InteractType integer
---@field BlockArea Explore.TilePos[]
---@field InteractArea Explore.TilePos[]
Explore.TriggerTileTemplateData = {}

---An all-default template: there is no source of templates.
---@param tempId integer
---@return Explore.TriggerTileTemplateData
function Explore.TriggerTileTemplateData.CreateFromTemplateID(tempId) end

---How a terrain tile blends with its neighbours.
---@enum Explore.e_TileDataBlendType
Explore.e_TileDataBlendType = {
    NONE_BASE = 0,
    NONE_UPPER = 1,
    BLEND = 2,
    UNKNOWN = 3,
}

---Fixed-point numbers, vectors, maths and random numbers that every device computes alike.
---@class FixedPoint
FixedPoint = {}

---A fixed-point number, 44 integer bits and 20 fraction bits, the same on every device.
---@class FixedPoint.FP
---@field SIZE integer Read-only.
---@field rawValue integer
---@field integer integer Read-only.
---@field fractional integer Read-only.
---@field max FixedPoint.FP Read-only.
---@field min FixedPoint.FP Read-only.
---@field usable_max FixedPoint.FP Read-only.
---@field usable_min FixedPoint.FP Read-only.
---@field _0 FixedPoint.FP Read-only.
---@field _1 FixedPoint.FP Read-only.
---@field _2 FixedPoint.FP Read-only.
---@field _3 FixedPoint.FP Read-only.
---@field _4 FixedPoint.FP Read-only.
---@field _5 FixedPoint.FP Read-only.
---@field _6 FixedPoint.FP Read-only.
---@field _7 FixedPoint.FP Read-only.
---@field _8 FixedPoint.FP Read-only.
---@field _9 FixedPoint.FP Read-only.
---@field _10 FixedPoint.FP Read-only.
---@field _15 FixedPoint.FP Read-only.
---@field _20 FixedPoint.FP Read-only.
---@field _50 FixedPoint.FP Read-only.
---@field _60 FixedPoint.FP Read-only.
---@field _99 FixedPoint.FP Read-only.
---@field _100 FixedPoint.FP Read-only.
---@field _180 FixedPoint.FP Read-only.
---@field _200 FixedPoint.FP Read-only.
---@field _360 FixedPoint.FP Read-only.
---@field _500 FixedPoint.FP Read-only.
---@field _800 FixedPoint.FP Read-only.
---@field _1000 FixedPoint.FP Read-only.
---@field _2000 FixedPoint.FP Read-only.
---@field _3000 FixedPoint.FP Read-only.
---@field _4000 FixedPoint.FP Read-only.
---@field _5000 FixedPoint.FP Read-only.
---@field _10000 FixedPoint.FP Read-only.
---@field _100000 FixedPoint.FP Read-only.
---@field _65536 FixedPoint.FP Read-only.
---@field _1000000 FixedPoint.FP Read-only.
---@field _0_001 FixedPoint.FP Read-only.
---@field _0_01 FixedPoint.FP Read-only.
---@field _0_02 FixedPoint.FP Read-only.
---@field _0_03 FixedPoint.FP Read-only.
---@field _0_04 FixedPoint.FP Read-only.
---@field _0_05 FixedPoint.FP Read-only.
---@field _0_066 FixedPoint.FP Read-only.
---@field _0_10 FixedPoint.FP Read-only.
---@field _0_20 FixedPoint.FP Read-only.
---@field _0_25 FixedPoint.FP Read-only.
---@field _0_33 FixedPoint.FP Read-only.
---@field _0_50 FixedPoint.FP Read-only.
---@field _0_75 FixedPoint.FP Read-only.
---@field _0_95 FixedPoint.FP Read-only.
---@field _0_99 FixedPoint.FP Read-only.
---@field _1_01 FixedPoint.FP Read-only.
---@field _1_10 FixedPoint.FP Read-only.
---@field _1_50 FixedPoint.FP Read-only.
---@field minus_one FixedPoint.FP Read-only.
---@field pi FixedPoint.FP Read-only.
---@field pi2 FixedPoint.FP Read-only.
---@field pi_quarter FixedPoint.FP Read-only.
---@field pi_half FixedPoint.FP Read-only.
---@field pi_180 FixedPoint.FP Read-only.
---@field one_div_pi2 FixedPoint.FP Read-only.
---@field epsilon FixedPoint.FP Read-only.
---@field e FixedPoint.FP Read-only.
---@field Log2Max FixedPoint.FP Read-only.
---@field Log2Min FixedPoint.FP Read-only.
---@field Ln2 FixedPoint.FP Read-only.
---@field TO_STRING_PRECISION integer Read-only.
---@field TO_STRING_PRECISION_V integer Read-only.
---@field LOG2_MAX integer Read-only.
---@field LOG2_MIN integer Read-only.
---@operator add(FixedPoint.FP|table): FixedPoint.FP
---@operator add(FixedPoint.FPVector4|table): FixedPoint.FPVector4
---@operator sub(FixedPoint.FP|table): FixedPoint.FP
---@operator sub(FixedPoint.FPVector4|table): FixedPoint.FPVector4
---@operator mul(FixedPoint.FP|table): FixedPoint.FP
---@operator mul(FixedPoint.FPVector2|table): FixedPoint.FPVector2
---@operator mul(FixedPoint.FPVector3|table): FixedPoint.FPVector3
---@operator mul(FixedPoint.FPVector4|table): FixedPoint.FPVector4
---@operator div(FixedPoint.FP|table): FixedPoint.FP
---@operator div(FixedPoint.FPVector2|table): FixedPoint.FPVector2
---@operator div(FixedPoint.FPVector3|table): FixedPoint.FPVector3
---@operator div(FixedPoint.FPVector4|table): FixedPoint.FPVector4
---@operator mod(FixedPoint.FP|table): FixedPoint.FP
---@operator mod(FixedPoint.FPVector4|table): FixedPoint.FPVector4
---@operator unm: FixedPoint.FP
FixedPoint.FP = {}

---@param arg1 integer
---@return integer
function FixedPoint.FP.CountLeadingZeroes(arg1) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return boolean
function FixedPoint.FP.FP_Bigger(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return boolean
function FixedPoint.FP.FP_BiggerOrEqual(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return boolean
function FixedPoint.FP.FP_Equal(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return boolean
function FixedPoint.FP.FP_Less(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return boolean
function FixedPoint.FP.FP_LessOrEqual(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FP.FastMul(arg1, arg2) end

---@param arg1? string
---@return FixedPoint.FP
function FixedPoint.FP.FromFactorString(arg1) end

---@param arg1 number
---@return FixedPoint.FP
function FixedPoint.FP.FromFloat(arg1) end

---@param arg1 integer
---@return FixedPoint.FP
function FixedPoint.FP.FromInt(arg1) end

---@param arg1 integer
---@return FixedPoint.FP
function FixedPoint.FP.FromLong(arg1) end

---@param arg1? string
---@return FixedPoint.FP
---@overload fun(arg1: integer): FixedPoint.FP
function FixedPoint.FP.Parse(arg1) end

---@param arg1 integer
---@return FixedPoint.FP
function FixedPoint.FP.ParseRaw(arg1) end

---@param arg1 number
---@return FixedPoint.FP
---@overload fun(arg1: string): FixedPoint.FP
function FixedPoint.FP.ParseUnsafe(arg1) end

---@return number
function FixedPoint.FP:AsDouble() end

---@return number
function FixedPoint.FP:AsDoubleCeil() end

---@return number
function FixedPoint.FP:AsDoubleFloor() end

---@return number
function FixedPoint.FP:AsDoubleRounded() end

---@return number
function FixedPoint.FP:AsFloat() end

---@return number
function FixedPoint.FP:AsFloatRounded() end

---@return integer
function FixedPoint.FP:AsInt() end

---@return integer
function FixedPoint.FP:AsLong() end

---@return integer
function FixedPoint.FP:CeilToInt() end

---@return integer
function FixedPoint.FP:CeilToLong() end

---@param arg1 FixedPoint.FP|table
---@return integer
function FixedPoint.FP:CompareTo(arg1) end

---@param arg1? string Default "".
function FixedPoint.FP:Deserialize(arg1) end

---@param arg1 any
---@return boolean
function FixedPoint.FP:Equals(arg1) end

---@return integer
function FixedPoint.FP:GetHashCode() end

---@param arg1? string Default "".
---@return string
function FixedPoint.FP:Serialize(arg1) end

---@return string
function FixedPoint.FP:ToSmartString() end

---@return string
---@overload fun(self: FixedPoint.FP, arg1: string): string
function FixedPoint.FP:ToString() end

---Orders fixed-point numbers.
---@class FixedPoint.FP.Comparer
---@field instance FixedPoint.FP.Comparer Read-only.
FixedPoint.FP.Comparer = {}

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return integer
function FixedPoint.FP.Comparer:Compare(arg1, arg2) end

---Tells whether two values of the type that it is part of are equal.
---@class FixedPoint.FP.EqualityComparer
---@field instance FixedPoint.FP.EqualityComparer Read-only.
FixedPoint.FP.EqualityComparer = {}

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return boolean
function FixedPoint.FP.EqualityComparer:Equals(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@return integer
function FixedPoint.FP.EqualityComparer:GetHashCode(arg1) end

---Fixed-point maths: roots, trigonometry, clamping and geometry.
---@class FixedPoint.FPMath
---@field Precision integer Read-only.
---@field FloatPrecision number Read-only.
---@field PrecisionFactor number Read-only.
FixedPoint.FPMath = {}

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector2|table): FixedPoint.FPVector2
---@overload fun(arg1: FixedPoint.FPVector3|table): FixedPoint.FPVector3
---@overload fun(arg1: FixedPoint.FPVector4|table): FixedPoint.FPVector4
function FixedPoint.FPMath.Abs(arg1) end

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Acos(arg1) end

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FPVector2|table
---@return FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FPVector3|table): FixedPoint.FP
function FixedPoint.FPMath.Angle(arg1, arg2) end

---@param arg1 FixedPoint.FPVector3|table
---@param arg2 FixedPoint.FPVector3|table
---@param arg3 FixedPoint.FPVector3|table
---@return FixedPoint.FP
function FixedPoint.FPMath.AngleSigned(arg1, arg2, arg3) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Atan2(arg1, arg2) end

---@param arg1 integer
---@return integer
function FixedPoint.FPMath.BitScanReverse(arg1) end

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Ceil(arg1) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@param arg3 FixedPoint.FP|table
---@return FixedPoint.FP
---@overload fun(arg1: integer, arg2: integer, arg3: integer): integer
---@overload fun(arg1: FixedPoint.FPVector2|table, arg2: FixedPoint.FPVector2|table, arg3: FixedPoint.FPVector2|table): FixedPoint.FPVector2
function FixedPoint.FPMath.Clamp(arg1, arg2, arg3) end

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Clamp01(arg1) end

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FP|table
---@return FixedPoint.FPVector2
function FixedPoint.FPMath.ClampMagnitude(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Cos(arg1) end

---@param arg1 integer
---@return integer
function FixedPoint.FPMath.CountLeadingZeroes(arg1) end

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FPVector2|table
---@return FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector2|table, arg2: FixedPoint.FP|table): FixedPoint.FPVector2
---@overload fun(arg1: FixedPoint.FP|table, arg2: FixedPoint.FPVector2|table): FixedPoint.FPVector2
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FPVector3|table): FixedPoint.FPVector3
function FixedPoint.FPMath.Cross(arg1, arg2) end

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FPVector2|table
---@return FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FPVector3|table): FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector4|table, arg2: FixedPoint.FPVector4|table): FixedPoint.FP
function FixedPoint.FPMath.Distance(arg1, arg2) end

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FPVector2|table
---@return FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FPVector3|table): FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector4|table, arg2: FixedPoint.FPVector4|table): FixedPoint.FP
function FixedPoint.FPMath.DistanceSqr(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return FixedPoint.FP
---@overload fun(arg1: FixedPoint.FP|table, arg2: FixedPoint.FP|table, arg3: FixedPoint.FP|table): FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector2|table, arg2: FixedPoint.FP|table): FixedPoint.FPVector2
---@overload fun(arg1: FixedPoint.FPVector2|table, arg2: FixedPoint.FP|table, arg3: FixedPoint.FP|table): FixedPoint.FPVector2
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FP|table): FixedPoint.FPVector3
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FP|table, arg3: FixedPoint.FP|table): FixedPoint.FPVector3
function FixedPoint.FPMath.Divide(arg1, arg2) end

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FPVector2|table
---@return FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FPVector3|table): FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector4|table, arg2: FixedPoint.FPVector4|table): FixedPoint.FP
function FixedPoint.FPMath.Dot(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Exp(arg1) end

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Floor(arg1) end

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Fractions(arg1) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return boolean
function FixedPoint.FPMath.IsOppositeSign(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@param arg3 FixedPoint.FP|table
---@return FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector2|table, arg2: FixedPoint.FPVector2|table, arg3: FixedPoint.FP|table): FixedPoint.FPVector2
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FPVector3|table, arg3: FixedPoint.FP|table): FixedPoint.FPVector3
function FixedPoint.FPMath.Lerp(arg1, arg2, arg3) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@param arg3 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.LerpAngle(arg1, arg2, arg3) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@param arg3 FixedPoint.FP|table
---@return FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector2|table, arg2: FixedPoint.FPVector2|table, arg3: FixedPoint.FP|table): FixedPoint.FPVector2
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FPVector3|table, arg3: FixedPoint.FP|table): FixedPoint.FPVector3
function FixedPoint.FPMath.LerpUnclamped(arg1, arg2, arg3) end

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Log2(arg1) end

---@param arg1 FixedPoint.FPVector2|table
---@return FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector3|table): FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector4|table): FixedPoint.FP
function FixedPoint.FPMath.Magnitude(arg1) end

---@param arg1 FixedPoint.FPVector3|table
---@param arg2 FixedPoint.FP|table
---@return FixedPoint.FPVector3
---@overload fun(arg1: FixedPoint.FPVector4|table, arg2: FixedPoint.FP|table): FixedPoint.FPVector4
function FixedPoint.FPMath.MagnitudeClamp(arg1, arg2) end

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FP|table
---@return FixedPoint.FPVector2
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FP|table): FixedPoint.FPVector3
---@overload fun(arg1: FixedPoint.FPVector4|table, arg2: FixedPoint.FP|table): FixedPoint.FPVector4
function FixedPoint.FPMath.MagnitudeSet(arg1, arg2) end

---@param arg1 FixedPoint.FPVector2|table
---@return FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector3|table): FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector4|table): FixedPoint.FP
function FixedPoint.FPMath.MagnitudeSqr(arg1) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return FixedPoint.FP
---@overload fun(arg1: integer, arg2: integer): integer
---@overload fun(arg1: FixedPoint.FP|table, arg2: FixedPoint.FP|table, arg3: FixedPoint.FP|table): FixedPoint.FP
---@overload fun(arg1: (FixedPoint.FP|table)[]): FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector2|table, arg2: FixedPoint.FPVector2|table): FixedPoint.FPVector2
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FPVector3|table): FixedPoint.FPVector3
---@overload fun(arg1: FixedPoint.FPVector4|table, arg2: FixedPoint.FPVector4|table): FixedPoint.FPVector4
function FixedPoint.FPMath.Max(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return FixedPoint.FP
---@overload fun(arg1: integer, arg2: integer): integer
---@overload fun(arg1: (FixedPoint.FP|table)[]): FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector2|table, arg2: FixedPoint.FPVector2|table): FixedPoint.FPVector2
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FPVector3|table): FixedPoint.FPVector3
---@overload fun(arg1: FixedPoint.FPVector4|table, arg2: FixedPoint.FPVector4|table): FixedPoint.FPVector4
function FixedPoint.FPMath.Min(arg1, arg2) end

---@param arg1 FixedPoint.FPVector3|table
---@param arg2 FixedPoint.FPVector3|table
---@param arg3 FixedPoint.FP|table
---@return FixedPoint.FPVector3
function FixedPoint.FPMath.MoveTowards(arg1, arg2, arg3) end

---@param arg1 FixedPoint.FPVector2|table
---@return FixedPoint.FPVector2
---@return FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector3|table): FixedPoint.FPVector3, FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector4|table): FixedPoint.FPVector4, FixedPoint.FP
function FixedPoint.FPMath.Normalize(arg1) end

---@param arg1 FixedPoint.FPVector3|table
---@param arg2 integer
---@return FixedPoint.FPVector3
function FixedPoint.FPMath.NormalizeTo(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Pow(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Pow2(arg1) end

---@param arg1 FixedPoint.FPVector3|table
---@param arg2 FixedPoint.FPVector3|table
---@return FixedPoint.FPVector3
function FixedPoint.FPMath.Project(arg1, arg2) end

---@param arg1 FixedPoint.FPVector3|table
---@param arg2 FixedPoint.FPVector3|table
---@return FixedPoint.FPVector3
function FixedPoint.FPMath.ProjectOnPlane(arg1, arg2) end

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FPVector2|table
---@return FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FPVector3|table): FixedPoint.FP
function FixedPoint.FPMath.Radians(arg1, arg2) end

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FPVector2|table
---@return FixedPoint.FP
function FixedPoint.FPMath.RadiansSigned(arg1, arg2) end

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FPVector2|table
---@return FixedPoint.FP
function FixedPoint.FPMath.RadiansSignedSkipNormalize(arg1, arg2) end

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FPVector2|table
---@return FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FPVector3|table): FixedPoint.FP
function FixedPoint.FPMath.RadiansSkipNormalize(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Rcp(arg1) end

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FPVector2|table
---@return FixedPoint.FPVector2
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FPVector3|table): FixedPoint.FPVector3
function FixedPoint.FPMath.Reflect(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Repeat(arg1, arg2) end

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FP|table
---@return FixedPoint.FPVector2
function FixedPoint.FPMath.Rotate(arg1, arg2) end

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FPVector2|table
---@param arg3 FixedPoint.FP|table
---@return FixedPoint.FPVector2
function FixedPoint.FPMath.RotatePoint(arg1, arg2, arg3) end

---@param arg1 FixedPoint.FPVector3|table
---@param arg2 FixedPoint.FPVector3|table
---@return integer
function FixedPoint.FPMath.RotationAngleXZ2D(arg1, arg2) end

---@param arg1 FixedPoint.FPVector3|table
---@param arg2 FixedPoint.FPVector3|table
---@return FixedPoint.FP
function FixedPoint.FPMath.RotationAngleXZ2DRadians(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@return integer
function FixedPoint.FPMath.RoundToInt(arg1) end

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Rsqrt(arg1) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.SetSameSign(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Sign(arg1) end

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Sin(arg1) end

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
---@return FixedPoint.FP
function FixedPoint.FPMath.SinCos(arg1) end

---@param arg1 FixedPoint.FP|table
---@return FixedPoint.FP
function FixedPoint.FPMath.Sqrt(arg1) end

---@param arg1 FixedPoint.FPVector2|table
---@return FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector3|table): FixedPoint.FP
---@overload fun(arg1: FixedPoint.FPVector4|table): FixedPoint.FP
function FixedPoint.FPMath.Sum(arg1) end

---@param arg1 FixedPoint.FPVector3|table
---@param arg2 FixedPoint.FPVector3|table
---@param arg3 FixedPoint.FPVector3|table
---@return FixedPoint.FPVector3
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FPVector3|table, arg3: FixedPoint.FPVector3|table, arg4: FixedPoint.FPVector3|table, arg5: FixedPoint.FPVector3|table): FixedPoint.FPVector3
function FixedPoint.FPMath.Transform(arg1, arg2, arg3) end

---A seeded random generator that gives the same fixed-point numbers on every device.
---@class FixedPoint.FPRandom
---@field SIZE integer Read-only.
---@field state integer
FixedPoint.FPRandom = {}

---@param arg1 integer
---@return FixedPoint.FPRandom
---@overload fun(arg1: FixedPoint.FPRandom|table): FixedPoint.FPRandom
function FixedPoint.FPRandom.New(arg1) end

---@return boolean
function FixedPoint.FPRandom:NextBool() end

---@return FixedPoint.FPVector2
function FixedPoint.FPRandom:NextDirection2D() end

---@return FixedPoint.FPVector3
function FixedPoint.FPRandom:NextDirection3D() end

---@return FixedPoint.FP
---@overload fun(self: FixedPoint.FPRandom, arg1: FixedPoint.FP|table): FixedPoint.FP
---@overload fun(self: FixedPoint.FPRandom, arg1: FixedPoint.FP|table, arg2: FixedPoint.FP|table): FixedPoint.FP
function FixedPoint.FPRandom:NextFp() end

---@return FixedPoint.FPVector2
---@overload fun(self: FixedPoint.FPRandom, arg1: FixedPoint.FPVector2|table): FixedPoint.FPVector2
---@overload fun(self: FixedPoint.FPRandom, arg1: FixedPoint.FPVector2|table, arg2: FixedPoint.FPVector2|table): FixedPoint.FPVector2
function FixedPoint.FPRandom:NextFpVector2() end

---@return FixedPoint.FPVector3
---@overload fun(self: FixedPoint.FPRandom, arg1: FixedPoint.FPVector3|table): FixedPoint.FPVector3
---@overload fun(self: FixedPoint.FPRandom, arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FPVector3|table): FixedPoint.FPVector3
function FixedPoint.FPRandom:NextFpVector3() end

---@return FixedPoint.FPVector4
---@overload fun(self: FixedPoint.FPRandom, arg1: FixedPoint.FPVector4|table): FixedPoint.FPVector4
---@overload fun(self: FixedPoint.FPRandom, arg1: FixedPoint.FPVector4|table, arg2: FixedPoint.FPVector4|table): FixedPoint.FPVector4
function FixedPoint.FPRandom:NextFpVector4() end

---@return integer
---@overload fun(self: FixedPoint.FPRandom, arg1: integer): integer
---@overload fun(self: FixedPoint.FPRandom, arg1: integer, arg2: integer): integer
function FixedPoint.FPRandom:NextInt() end

---@param arg1 integer
function FixedPoint.FPRandom:SetState(arg1) end

---A vector of two fixed-point numbers.
---@class FixedPoint.FPVector2
---@field SIZE integer Read-only.
---@field x FixedPoint.FP
---@field y FixedPoint.FP
---@field zero FixedPoint.FPVector2 Read-only.
---@field one FixedPoint.FPVector2 Read-only.
---@field minus_one FixedPoint.FPVector2 Read-only.
---@field left FixedPoint.FPVector2 Read-only.
---@field right FixedPoint.FPVector2 Read-only.
---@field up FixedPoint.FPVector2 Read-only.
---@field down FixedPoint.FPVector2 Read-only.
---@field sqrMagnitude FixedPoint.FP Read-only.
---@field magnitude FixedPoint.FP Read-only.
---@field normalized FixedPoint.FPVector2 Read-only.
---@operator add(FixedPoint.FPVector2|table): FixedPoint.FPVector2
---@operator sub(FixedPoint.FPVector2|table): FixedPoint.FPVector2
---@operator mul(FixedPoint.FPVector2|table): FixedPoint.FPVector2
---@operator mul(FixedPoint.FP|table): FixedPoint.FPVector2
---@operator div(FixedPoint.FPVector2|table): FixedPoint.FPVector2
---@operator div(FixedPoint.FP|table): FixedPoint.FPVector2
---@operator unm: FixedPoint.FPVector2
FixedPoint.FPVector2 = {}

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return FixedPoint.FPVector2
---@overload fun(arg1: FixedPoint.FPVector2|table): FixedPoint.FPVector2
function FixedPoint.FPVector2.New(arg1, arg2) end

---@param arg1? string
---@return FixedPoint.FPVector2
function FixedPoint.FPVector2.Parse(arg1) end

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FPVector2|table
---@param arg3 FixedPoint.FP|table
---@return FixedPoint.FPVector2
function FixedPoint.FPVector2.RotatePoint(arg1, arg2, arg3) end

---@param arg1? string Default "".
function FixedPoint.FPVector2:Deserialize(arg1) end

---@param arg1 any
---@return boolean
function FixedPoint.FPVector2:Equals(arg1) end

---@return integer
function FixedPoint.FPVector2:GetHashCode() end

---@return Engine.Vector2
function FixedPoint.FPVector2:GetVector() end

---@return FixedPoint.FP
function FixedPoint.FPVector2:Magnitude() end

---@return FixedPoint.FP
function FixedPoint.FPVector2:MagnitudeSqr() end

---@return FixedPoint.FPVector2
function FixedPoint.FPVector2:Normalize() end

---@param arg1? string Default "".
---@return string
function FixedPoint.FPVector2:Serialize(arg1) end

---@return string
function FixedPoint.FPVector2:ToString() end

---Tells whether two values of the type that it is part of are equal.
---@class FixedPoint.FPVector2.EqualityComparer
---@field instance FixedPoint.FPVector2.EqualityComparer Read-only.
FixedPoint.FPVector2.EqualityComparer = {}

---@param arg1 FixedPoint.FPVector2|table
---@param arg2 FixedPoint.FPVector2|table
---@return boolean
function FixedPoint.FPVector2.EqualityComparer:Equals(arg1, arg2) end

---@param arg1 FixedPoint.FPVector2|table
---@return integer
function FixedPoint.FPVector2.EqualityComparer:GetHashCode(arg1) end

---A vector of three fixed-point numbers.
---@class FixedPoint.FPVector3
---@field SIZE integer Read-only.
---@field x FixedPoint.FP
---@field y FixedPoint.FP
---@field zero FixedPoint.FPVector3 Read-only.
---@field one FixedPoint.FPVector3 Read-only.
---@field minus_one FixedPoint.FPVector3 Read-only.
---@field left FixedPoint.FPVector3 Read-only.
---@field right FixedPoint.FPVector3 Read-only.
---@field up FixedPoint.FPVector3 Read-only.
---@field down FixedPoint.FPVector3 Read-only.
---@field sqrMagnitude FixedPoint.FP Read-only.
---@field magnitude FixedPoint.FP Read-only.
---@field normalized FixedPoint.FPVector3 Read-only.
---@field z FixedPoint.FP
---@field forward FixedPoint.FPVector3 Read-only.
---@field backward FixedPoint.FPVector3 Read-only.
---@field xz FixedPoint.FPVector2 Read-only.
---@field sqrMagnitude2D FixedPoint.FP Read-only.
---@field magnitude2D FixedPoint.FP Read-only.
---@operator add(FixedPoint.FPVector3|table): FixedPoint.FPVector3
---@operator sub(FixedPoint.FPVector3|table): FixedPoint.FPVector3
---@operator mul(FixedPoint.FPVector3|table): FixedPoint.FPVector3
---@operator mul(FixedPoint.FP|table): FixedPoint.FPVector3
---@operator div(FixedPoint.FPVector3|table): FixedPoint.FPVector3
---@operator div(FixedPoint.FP|table): FixedPoint.FPVector3
---@operator unm: FixedPoint.FPVector3
FixedPoint.FPVector3 = {}

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@param arg3 FixedPoint.FP|table
---@return FixedPoint.FPVector3
---@overload fun(arg1: FixedPoint.FPVector2|table, arg2: FixedPoint.FP|table): FixedPoint.FPVector3
---@overload fun(arg1: FixedPoint.FPVector3|table): FixedPoint.FPVector3
function FixedPoint.FPVector3.New(arg1, arg2, arg3) end

---@param arg1? string
---@return FixedPoint.FPVector3
function FixedPoint.FPVector3.Parse(arg1) end

---@param arg1? string Default "".
function FixedPoint.FPVector3:Deserialize(arg1) end

---@param arg1 any
---@return boolean
function FixedPoint.FPVector3:Equals(arg1) end

---@return integer
function FixedPoint.FPVector3:GetHashCode() end

---@return Engine.Vector3
function FixedPoint.FPVector3:GetVector() end

---@return FixedPoint.FPVector3
function FixedPoint.FPVector3:Normalize() end

---@param arg1? string Default "".
---@return string
function FixedPoint.FPVector3:Serialize(arg1) end

---@return string
function FixedPoint.FPVector3:ToString() end

---Tells whether two values of the type that it is part of are equal.
---@class FixedPoint.FPVector3.EqualityComparer
---@field instance FixedPoint.FPVector3.EqualityComparer Read-only.
FixedPoint.FPVector3.EqualityComparer = {}

---@param arg1 FixedPoint.FPVector3|table
---@param arg2 FixedPoint.FPVector3|table
---@return boolean
function FixedPoint.FPVector3.EqualityComparer:Equals(arg1, arg2) end

---@param arg1 FixedPoint.FPVector3|table
---@return integer
function FixedPoint.FPVector3.EqualityComparer:GetHashCode(arg1) end

---A vector of four fixed-point numbers.
---@class FixedPoint.FPVector4
---@field SIZE integer Read-only.
---@field x FixedPoint.FP
---@field y FixedPoint.FP
---@field zero FixedPoint.FPVector4 Read-only.
---@field one FixedPoint.FPVector4 Read-only.
---@field minus_one FixedPoint.FPVector4 Read-only.
---@field z FixedPoint.FP
---@field w FixedPoint.FP
---@operator add(FixedPoint.FPVector4|table): FixedPoint.FPVector4
---@operator add(FixedPoint.FP|table): FixedPoint.FPVector4
---@operator sub(FixedPoint.FPVector4|table): FixedPoint.FPVector4
---@operator sub(FixedPoint.FP|table): FixedPoint.FPVector4
---@operator mul(FixedPoint.FPVector4|table): FixedPoint.FPVector4
---@operator mul(FixedPoint.FP|table): FixedPoint.FPVector4
---@operator div(FixedPoint.FPVector4|table): FixedPoint.FPVector4
---@operator div(FixedPoint.FP|table): FixedPoint.FPVector4
---@operator mod(FixedPoint.FPVector4|table): FixedPoint.FPVector4
---@operator mod(FixedPoint.FP|table): FixedPoint.FPVector4
FixedPoint.FPVector4 = {}

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@param arg3 FixedPoint.FP|table
---@param arg4 FixedPoint.FP|table
---@return FixedPoint.FPVector4
---@overload fun(arg1: FixedPoint.FPVector2|table, arg2: FixedPoint.FPVector2|table): FixedPoint.FPVector4
---@overload fun(arg1: FixedPoint.FPVector3|table, arg2: FixedPoint.FP|table): FixedPoint.FPVector4
function FixedPoint.FPVector4.New(arg1, arg2, arg3, arg4) end

---@param arg1 any
---@return boolean
function FixedPoint.FPVector4:Equals(arg1) end

---@return integer
function FixedPoint.FPVector4:GetHashCode() end

---The constants of the fixed-point format and its lookup tables.
---@class FixedPoint.FixLut
---@field PRECISION integer Read-only.
---@field NUM_BITS integer Read-only.
---@field INTEGER_BITS integer Read-only.
---@field ONE integer Read-only.
---@field HALF integer Read-only.
---@field ZERO integer Read-only.
---@field FRACTION_MASK integer Read-only.
---@field INTEGER_MASK integer Read-only.
---@field FRACTION_RANGE integer Read-only.
---@field SinLut integer[] Read-only.
---@field CosLut integer[] Read-only.
---@field TanLut integer[] Read-only.
---@field ACosLut integer[] Read-only.
FixedPoint.FixLut = {}

---The game framework: assets, files, logging, notifications, state machines, scenes, sound and effects.
---@class Framework
Framework = {}

---Animation players for models.
---@class Framework.Animation
Framework.Animation = {}

---Turns a clip's "GameEvent" events into game events.
---@class Framework.Animation.AnimationGameMsgEvent : Engine.Component
Framework.Animation.AnimationGameMsgEvent = {}

---@param arg1? string
function Framework.Animation.AnimationGameMsgEvent:GameEvent(arg1) end

---Plays clips on a model by their resource paths, without a state chart.
---@class Framework.Animation.AnimationPlayer
---@field OnAnimFinished Base.Event Event.
Framework.Animation.AnimationPlayer = {}

---@param arg1 Engine.AnimationController?
---@param arg2 string
---@return Framework.Animation.AnimationPlayer
function Framework.Animation.AnimationPlayer.New(arg1, arg2) end

function Framework.Animation.AnimationPlayer:Dispose() end

---@return string?
function Framework.Animation.AnimationPlayer:GetCurrAnimPath() end

---@return boolean
function Framework.Animation.AnimationPlayer:IsAnimFinished() end

---@param arg1 string
---@return boolean
function Framework.Animation.AnimationPlayer:IsCurrAnim(arg1) end

---@param arg1 string
---@param arg2 number
---@param arg3 boolean
---@param arg4 number
function Framework.Animation.AnimationPlayer:PushAnimQuest(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 number
---@param arg3 boolean
---@param arg4 number
function Framework.Animation.AnimationPlayer:PushAnimQuestAsync(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3 number
---@param arg4 boolean
---@param arg5 number
function Framework.Animation.AnimationPlayer:PushAnimQuestAsyncWithExt(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 string
---@param arg3 number
---@param arg4 boolean
---@param arg5 number
function Framework.Animation.AnimationPlayer:PushAnimQuestWithExt(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 number
function Framework.Animation.AnimationPlayer:SetAnimTime(arg1) end

---@param arg1 number
function Framework.Animation.AnimationPlayer:SetPlayerSpeed(arg1) end

---@param arg1 Framework.Animation.AnimationPlayer
---@param arg2? string
---@param arg3? string
function Framework.Animation.AnimationPlayer:SyncAnimPlayer(arg1, arg2, arg3) end

---@param arg1 number
function Framework.Animation.AnimationPlayer:Tick(arg1) end

---Gives its object an animation player, and ticks it every frame.
---@class Framework.Animation.AnimationPlayerAgent : Engine.Component
---@field animPlayer Framework.Animation.AnimationPlayer Read-only.
---@field animator Engine.AnimationController? Read-only.
Framework.Animation.AnimationPlayerAgent = {}

---Loading assets and data files.
---@class Framework.Asset
Framework.Asset = {}

---Loads the assets and bundles that the file system knows, by their exact paths.
---@class Framework.Asset.AssetManager
---@field Instance Framework.Asset.AssetManager Read-only.
Framework.Asset.AssetManager = {}

---@param arg1 string
---@return boolean
function Framework.Asset.AssetManager:ContainsAssetRequest(arg1) end

function Framework.Asset.AssetManager:Dispose() end

---@param arg1 string
---@param arg2 table|string
---@param arg3? boolean Default false.
---@return Framework.Asset.IAssetRequest
function Framework.Asset.AssetManager:LoadAsset(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 table|string
---@param arg3? function Default nil.
---@param arg4? boolean Default false.
---@return Framework.Asset.IAssetRequest
function Framework.Asset.AssetManager:LoadAssetAsync(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? boolean Default false.
---@return Framework.Asset.BundleRequest
function Framework.Asset.AssetManager:LoadBundle(arg1, arg2) end

---@param arg1 string
---@param arg2? function Default nil.
---@param arg3? boolean Default false.
---@return Framework.Asset.BundleRequest
function Framework.Asset.AssetManager:LoadBundleAsync(arg1, arg2, arg3) end

---@param arg1 string
function Framework.Asset.AssetManager:UnloadAsset(arg1) end

---@param arg1 string
function Framework.Asset.AssetManager:UnloadBundle(arg1) end

---Switches that scripts consult about asset loading.
---@class Framework.Asset.AssetManagerSettings
---@field ASSETDATABASE_FALL_BACK boolean
---@field TEMP_FILE_IO_FALL_BACK boolean
Framework.Asset.AssetManagerSettings = {}

---A request that loads an asset from its bundle.
---@class Framework.Asset.BundleAssetRequest : Framework.Asset.IAssetRequest
---@field bundleRequest Framework.Asset.BundleRequest Read-only.
Framework.Asset.BundleAssetRequest = {}

---A request that loads a bundle and the bundles that it depends on.
---@class Framework.Asset.BundleRequest : Framework.Asset.IAssetRequest
---@field realPath string? Read-only.
Framework.Asset.BundleRequest = {}

---@return Framework.Asset.BundleRequest[]
function Framework.Asset.BundleRequest:GetDependentRequests() end

---What data files are loaded through; the loader is chosen by the first call.
---@class Framework.Asset.CTextLoader
Framework.Asset.CTextLoader = {}

---@param arg1 string
---@return string?
function Framework.Asset.CTextLoader.LoadAllBytes(arg1) end

---@param arg1 string
---@return string
function Framework.Asset.CTextLoader.LoadAllText(arg1) end

---@param arg1 string
---@param arg2? function
function Framework.Asset.CTextLoader.LoadAllTextAsync(arg1, arg2) end

---@param arg1 string
function Framework.Asset.CTextLoader.UnloadFile(arg1) end

---A request for an editor's asset, which fails at once: there is no editor.
---@class Framework.Asset.EditorAssetRequest : Framework.Asset.IAssetRequest
Framework.Asset.EditorAssetRequest = {}

---A request of the asset manager: its path, progress, asset and state.
---@class Framework.Asset.IAssetRequest
---@field asset Engine.Object? Read-only.
---@field path string Read-only.
---@field progress number Read-only.
---@field isDone boolean Read-only.
---@field hasError boolean Read-only.
---@field referenceCount integer Read-only.
---@field error string
---@field isPersist boolean
---@field onFinished Base.Event Event.
Framework.Asset.IAssetRequest = {}

function Framework.Asset.IAssetRequest:Dispose() end

---@return boolean
function Framework.Asset.IAssetRequest:HasReference() end

---@return boolean
function Framework.Asset.IAssetRequest:IsDone() end

function Framework.Asset.IAssetRequest:Reference() end

function Framework.Asset.IAssetRequest:UnReference() end

---Where data files come from; the base of the text loaders.
---@class Framework.Asset.ITextLoader
Framework.Asset.ITextLoader = {}

---A text loader that reads plain files.
---@class Framework.Asset.LocalTextLoader : Framework.Asset.ITextLoader
Framework.Asset.LocalTextLoader = {}

---A request that loads a built-in resource.
---@class Framework.Asset.ResourceAssetRequest : Framework.Asset.IAssetRequest
Framework.Asset.ResourceAssetRequest = {}

---The default text loader: data files come from bundles, through the resource manager.
---@class Framework.Asset.TextLoader : Framework.Asset.ITextLoader
Framework.Asset.TextLoader = {}

---@return Framework.Asset.TextLoader
function Framework.Asset.TextLoader.New() end

---The scripts' timers, which move only when the scripts call Update each frame.
---@class Framework.Asset.TimerMod
---@field Instance Framework.Asset.TimerMod Read-only.
---@field Pause boolean
Framework.Asset.TimerMod = {}

function Framework.Asset.TimerMod.ClearAllCanPaused() end

---@param arg1 integer
---@return string
function Framework.Asset.TimerMod.GetDoubleTimer(arg1) end

---@param arg1? function
---@return boolean
function Framework.Asset.TimerMod.HasAction(arg1) end

---@param arg1? function
function Framework.Asset.TimerMod.RemoveTimeaction(arg1) end

---@param arg1 function?
---@param arg2 number
---@param arg3? boolean Default true.
function Framework.Asset.TimerMod.SetTimeInterval(arg1, arg2, arg3) end

---@param arg1 function?
---@param arg2 number
---@param arg3? boolean Default true.
function Framework.Asset.TimerMod.SetTimeIntervalScaled(arg1, arg2, arg3) end

---@param arg1 function?
---@param arg2 number
---@param arg3? boolean Default false.
---@param arg4? boolean Default true.
---@param arg5? boolean Default false.
function Framework.Asset.TimerMod.SetTimeout(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 function?
---@param arg2 number
---@param arg3? boolean Default false.
---@param arg4? boolean Default true.
function Framework.Asset.TimerMod.SetTimeoutScaled(arg1, arg2, arg3, arg4) end

function Framework.Asset.TimerMod:ClearAllAction() end

function Framework.Asset.TimerMod:Update() end

---The audio manager, its players and names.
---@class Framework.Audio
Framework.Audio = {}

---Plays a sound whenever it is enabled.
---@class Framework.Audio.AudioAutoPlayer : Engine.Component
---@field audioPath string
---@field mixerGroup string
---@field autoStop boolean
Framework.Audio.AudioAutoPlayer = {}

---The names of the mixer's groups.
---@class Framework.Audio.AudioGroupName
---@field Master string Read-only.
---@field BGM string Read-only.
---@field Effect string Read-only.
---@field UI string Read-only.
---@field Environmental string Read-only.
---@field Voice string Read-only.
Framework.Audio.AudioGroupName = {}

---Loads sound clips for the audio manager.
---@class Framework.Audio.AudioLoader
Framework.Audio.AudioLoader = {}

---@return Framework.Audio.AudioLoader
function Framework.Audio.AudioLoader.New() end

---Plays music, ambience, effects and voices by path, through the mixer.
---@class Framework.Audio.AudioManager
---@field Instance Framework.Audio.AudioManager Read-only.
---@field BGM_LRU_CAPACITY integer Read-only.
---@field ENV_LRU_CAPACITY integer Read-only.
---@field SOUND_LRU_CAPACITY integer Read-only.
---@field ENABLE_LRU boolean Read-only.
---@field rootTrans Engine.Transform? Read-only.
---@field isSkip boolean
---@field MixerGroup_Master Engine.MixerGroup? Read-only.
---@field MixerGroup_BGM Engine.MixerGroup? Read-only.
---@field MixerGroup_Effect Engine.MixerGroup? Read-only.
---@field MixerGroup_UI Engine.MixerGroup? Read-only.
---@field MixerGroup_Environmental Engine.MixerGroup? Read-only.
---@field MixerGroup_Voice Engine.MixerGroup? Read-only.
Framework.Audio.AudioManager = {}

---@param arg1 string
function Framework.Audio.AudioManager:AddResRef(arg1) end

---@return (Engine.MixerGroup?)[]?
function Framework.Audio.AudioManager:AllMixerGroups() end

function Framework.Audio.AudioManager:Dispose() end

---@param arg1 string
---@return boolean
---@return number
function Framework.Audio.AudioManager:GetFloat(arg1) end

---@return Engine.Mixer?
function Framework.Audio.AudioManager:GetMixer() end

---@param arg1 string
---@return Engine.MixerGroup?
function Framework.Audio.AudioManager:GetMixerGroup(arg1) end

---@param arg1 integer
---@return Framework.Audio.AudioPlayer
---@overload fun(self: Framework.Audio.AudioManager, arg1: string): Framework.Audio.AudioPlayer
function Framework.Audio.AudioManager:GetSound(arg1) end

---@param arg1 string
---@return number
---@overload fun(self: Framework.Audio.AudioManager, arg1: Engine.MixerGroup?): number
function Framework.Audio.AudioManager:GetVolumeScale(arg1) end

---@param arg1 string
---@param arg2? number Default 0.
---@param arg3? number Default 1.
---@param arg4? number Default 1.
---@param arg5? number Default 0.
function Framework.Audio.AudioManager:PlayBGM(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2? number Default 0.
---@param arg3? number Default 1.
---@param arg4? number Default 1.
---@param arg5? number Default 0.
---@return Engine.SoundClip?
function Framework.Audio.AudioManager:PlayBGMSync(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2? number Default 0.
---@param arg3? number Default 1.
---@param arg4? number Default 1.
---@param arg5? number Default 0.
function Framework.Audio.AudioManager:PlayEnvironmental(arg1, arg2, arg3, arg4, arg5) end

---@param path string
---@param group string
---@param tag? string Default nil.
---@param looping? boolean Default false.
---@param volume? number Default 1.
---@param speed? number Default 1.
---@param startTime? number Default 0.
---@param cooldown? number Default 0.
---@param fadeOut? number Default 0.
---@return Framework.Audio.AudioPlayer
function Framework.Audio.AudioManager:PlaySound(path, group, tag, looping, volume, speed, startTime, cooldown, fadeOut) end

---@param arg1 string
function Framework.Audio.AudioManager:ReduceResRef(arg1) end

---@param arg1 string
function Framework.Audio.AudioManager:ReleaseRes(arg1) end

---@param arg1 string
---@param arg2 number
---@return boolean
function Framework.Audio.AudioManager:SetFloat(arg1, arg2) end

---@param arg1 string
---@param arg2 number
---@return boolean
function Framework.Audio.AudioManager:SetVolumeScale(arg1, arg2) end

function Framework.Audio.AudioManager:StopAllSounds() end

---@param arg1? number Default 0.
function Framework.Audio.AudioManager:StopBGM(arg1) end

---@param arg1? number Default 0.
function Framework.Audio.AudioManager:StopEnvironmental(arg1) end

---@param arg1 string
function Framework.Audio.AudioManager:StopGroupSounds(arg1) end

---@param arg1 integer
---@param arg2? number Default 0.
---@overload fun(self: Framework.Audio.AudioManager, arg1?: string, arg2?: number)
function Framework.Audio.AudioManager:StopSound(arg1, arg2) end

---@param arg1 number
function Framework.Audio.AudioManager:Tick(arg1) end

---@param arg1 string
---@param arg2 number
function Framework.Audio.AudioManager:TransitionTo(arg1, arg2) end

---@param arg1 string[]
---@param arg2 number[]
---@param arg3 number
function Framework.Audio.AudioManager:TransitionToSnapshots(arg1, arg2, arg3) end

---Plays one clip at a time on one source.
---@class Framework.Audio.AudioPlayer
---@field OnStop Base.Event Event.
---@field OnStopAction function?
---@field ID integer Read-only.
---@field soundTag string
---@field groupName string Read-only.
---@field volume_scale number Read-only.
Framework.Audio.AudioPlayer = {}

---@param arg1 Engine.SoundSource?
---@return Framework.Audio.AudioPlayer
function Framework.Audio.AudioPlayer.New(arg1) end

function Framework.Audio.AudioPlayer:Dispose() end

---@param arg1 number
function Framework.Audio.AudioPlayer:FadeOut(arg1) end

---@param arg1 string
---@param arg2 boolean
---@param arg3 number
---@param arg4 number
---@param arg5 number
function Framework.Audio.AudioPlayer:PushAnimQuestAsync(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 boolean
---@param arg3 number
---@param arg4 number
---@param arg5 number
function Framework.Audio.AudioPlayer:PushAudioQuest(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Engine.MixerGroup?
function Framework.Audio.AudioPlayer:SetAudioMixer(arg1) end

---@param arg1 boolean
function Framework.Audio.AudioPlayer:SetPlayerPaused(arg1) end

---@param arg1 number
function Framework.Audio.AudioPlayer:SetPlayerSpeed(arg1) end

function Framework.Audio.AudioPlayer:Stop() end

---@param arg1 number
---@return boolean
function Framework.Audio.AudioPlayer:Tick(arg1) end

---The names of the mixer's snapshots that scripts use.
---@class Framework.Audio.AudioSnapshotName
---@field UI_Common string Read-only.
---@field Battle_Common string Read-only.
---@field Battle_Ult string Read-only.
Framework.Audio.AudioSnapshotName = {}

---Cross-fades from one clip to the next between two sources.
---@class Framework.Audio.DoubleAudioPlayer
---@field soundTag string
---@field audioPath string? Read-only.
---@field volume_scale number Read-only.
Framework.Audio.DoubleAudioPlayer = {}

---@param arg1 Engine.SoundSource?
---@param arg2 Engine.SoundSource?
---@param arg3? Engine.MixerGroup Default nil.
---@return Framework.Audio.DoubleAudioPlayer
function Framework.Audio.DoubleAudioPlayer.New(arg1, arg2, arg3) end

function Framework.Audio.DoubleAudioPlayer:Dispose() end

---@param arg1 number
function Framework.Audio.DoubleAudioPlayer:FadeOut(arg1) end

---@param arg1 string
---@param arg2 number
---@param arg3 boolean
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@return Engine.SoundClip?
function Framework.Audio.DoubleAudioPlayer:PushAudioQuest(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 string
---@param arg2 number
---@param arg3 boolean
---@param arg4 number
---@param arg5 number
---@param arg6 number
function Framework.Audio.DoubleAudioPlayer:PushAudioQuestAsync(arg1, arg2, arg3, arg4, arg5, arg6) end

function Framework.Audio.DoubleAudioPlayer:Stop() end

---@param arg1 number
---@return boolean
function Framework.Audio.DoubleAudioPlayer:Tick(arg1) end

---The UI's sound tags: a sound replaces the last one of its tag.
---@enum Framework.Audio.UISoundTag
Framework.Audio.UISoundTag = {
    UI_NONE = 0,
    UI_CLICK = 1,
    UI_EFFECT = 2,
    UI_POP = 3,
}

---The second content stack: text manifests, file sessions, downloads and expansion packs.
---@class Framework.FileSys
Framework.FileSys = {}

---One line of a file catalogue.
---@class Framework.FileSys.ABFileInfo
---@field name string
---@field md5 string
---@field size integer
---@field dependencies string[]?
---@field assets string[]?
Framework.FileSys.ABFileInfo = {}

---One asset of a file catalogue: its name and its bundle.
---@class Framework.FileSys.AssetFileInfo
---@field path string
---@field belongBundle Framework.FileSys.BundleFileInfo
Framework.FileSys.AssetFileInfo = {}

---@return Framework.FileSys.AssetFileInfo
function Framework.FileSys.AssetFileInfo.New() end

---One bundle file of a catalogue: name, MD5, size, dependencies and where it lies.
---@class Framework.FileSys.BundleFileInfo
---@field name string
---@field md5 string
---@field size integer
---@field dependencies string[]?
---@field assets string[]?
---@field locate Framework.FileSys.FileLocate
---@field fileMD5Name string Read-only.
---@field filePath string? Read-only.
---@field tempPath string Read-only.
---@field targetPath string Read-only.
Framework.FileSys.BundleFileInfo = {}

---@return Framework.FileSys.BundleFileInfo
function Framework.FileSys.BundleFileInfo.New() end

---The process's file system, chosen by the first call.
---@class Framework.FileSys.CFileSystem
---@field DI_FILE string Read-only.
---@field DEFAULT string Read-only.
Framework.FileSys.CFileSystem = {}

---@param arg1 string
---@return boolean
function Framework.FileSys.CFileSystem.AssetExists(arg1) end

---@param arg1 string
---@return boolean
function Framework.FileSys.CFileSystem.BundleExists(arg1) end

function Framework.FileSys.CFileSystem.CheckInstance() end

---@param arg1? function
---@param arg2? function
---@return Engine.Task
function Framework.FileSys.CFileSystem.DoUpdate(arg1, arg2) end

---@param arg1 string
---@return string[]?
function Framework.FileSys.CFileSystem.GetBundleDependencies(arg1) end

---@return Framework.FileSys.IFileSystem
function Framework.FileSys.CFileSystem.GetInstance() end

---@return integer
function Framework.FileSys.CFileSystem.GetNeedDownloadBytes() end

---@return integer
function Framework.FileSys.CFileSystem.GetNeedDownloadFileCount() end

---@param arg1? function
---@return Engine.Task
function Framework.FileSys.CFileSystem.PreUpdate(arg1) end

---@param arg1 boolean
function Framework.FileSys.CFileSystem.SetCarrierDataNetworkPremitted(arg1) end

---@param arg1 string
---@return boolean
---@return Framework.FileSys.AssetFileInfo
function Framework.FileSys.CFileSystem.TryGetAssetFileInfo(arg1) end

---@param arg1 string
---@return boolean
---@return Framework.FileSys.BundleFileInfo
function Framework.FileSys.CFileSystem.TryGetBundleFileInfo(arg1) end

---A file system without a catalogue, which takes asset paths for plain files.
---@class Framework.FileSys.EmptyFileSystem : Framework.FileSys.IFileSystem
Framework.FileSys.EmptyFileSystem = {}

---@return Framework.FileSys.EmptyFileSystem
function Framework.FileSys.EmptyFileSystem.New() end

---One expansion pack: its name, address, MD5 and size.
---@class Framework.FileSys.ExpansionPackInfo
---@field name string
---@field url string
---@field md5 string
---@field size string
Framework.FileSys.ExpansionPackInfo = {}

---Where an expansion pack is: missing, downloaded or installed.
---@enum Framework.FileSys.ExpansionPackStateType
Framework.FileSys.ExpansionPackStateType = {
    Missing = -1,
    None = 0,
    Downloaded = 1,
    Installed = 2,
}

---Downloads and installs the expansion packs.
---@class Framework.FileSys.ExpansionPackSystem
---@field LOCAL_ROOT string Read-only.
---@field TEMP_LOCAL_ROOT string Read-only.
---@field PackInfoDict table<any, Framework.FileSys.ExpansionPackInfo>
---@field DownloadEndEvent Base.Event Event.
Framework.FileSys.ExpansionPackSystem = {}

---@return Framework.FileSys.ExpansionPackSystem
function Framework.FileSys.ExpansionPackSystem.New() end

function Framework.FileSys.ExpansionPackSystem:AddAllTaskToDownloadManager() end

---@param arg1 string
---@return boolean
---@return Torvik.NetworkDownloader.DownloadTaskInfo
function Framework.FileSys.ExpansionPackSystem:GetDownloadingInfo(arg1) end

function Framework.FileSys.ExpansionPackSystem:Init() end

---@param arg1 string
---@param arg2 boolean
---@return boolean
function Framework.FileSys.ExpansionPackSystem:IsPackInstalled(arg1, arg2) end

function Framework.FileSys.ExpansionPackSystem:PauseAllTask() end

---@param arg1 string
---@param arg2 boolean
---@param arg3 Torvik.NetworkDownloader.DownloadTaskErrorCode|string
function Framework.FileSys.ExpansionPackSystem:RaiseDownloadEndEvent(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 boolean
---@param arg3 boolean
---@param arg4 boolean
---@return boolean
function Framework.FileSys.ExpansionPackSystem:StartDownload(arg1, arg2, arg3, arg4) end

---What the end of an expansion pack's download reports.
---@class Framework.FileSys.ExpansionPackSystem.DownloadEndEventArgs
---@field id string
---@field bSucceeded boolean
---@field errorCode Torvik.NetworkDownloader.DownloadTaskErrorCode
Framework.FileSys.ExpansionPackSystem.DownloadEndEventArgs = {}

---Helpers for the expansion packs' files and states.
---@class Framework.FileSys.ExpansionPackUtil
---@field System Framework.FileSys.ExpansionPackSystem Read-only.
Framework.FileSys.ExpansionPackUtil = {}

---@param arg1 string
---@return Torvik.NetworkDownloader.DownloadTaskStatus
function Framework.FileSys.ExpansionPackUtil.GetDownloadingInfo(arg1) end

---@param arg1 string
---@return number
function Framework.FileSys.ExpansionPackUtil.GetDownloadingProgress(arg1) end

function Framework.FileSys.ExpansionPackUtil.Init() end

---@param arg1 string
---@param arg2 boolean
function Framework.FileSys.ExpansionPackUtil.IsPackInstalled(arg1, arg2) end

function Framework.FileSys.ExpansionPackUtil.PauseAllTask() end

---@param ... any
---@return boolean
function Framework.FileSys.ExpansionPackUtil.SetPackInfo(...) end

---@param arg1 string
---@param arg2 boolean
---@param arg3 boolean
---@param arg4 boolean
function Framework.FileSys.ExpansionPackUtil.StartDownload(arg1, arg2, arg3, arg4) end

---Reads a web address, a built-in resource or a plain file, by what the path looks like.
---@class Framework.FileSys.FileHelper
---@field CacheMd5Ext string Read-only.
Framework.FileSys.FileHelper = {}

---@param arg1 string
---@return string
function Framework.FileSys.FileHelper.CalcFileMd5(arg1) end

---@param arg1 string
---@return string
function Framework.FileSys.FileHelper.CalcMd5(arg1) end

---@param arg1 string
---@return string
function Framework.FileSys.FileHelper.CalcMd5ByStr(arg1) end

---@param arg1 string
---@param arg2 string
---@return string
function Framework.FileSys.FileHelper.Copy(arg1, arg2) end

---@param arg1 string
function Framework.FileSys.FileHelper.CreateDirectoriesByPath(arg1) end

---@param arg1 integer
---@return string
function Framework.FileSys.FileHelper.GenerateRandomURLParam(arg1) end

---@param arg1 string
---@return boolean
function Framework.FileSys.FileHelper.IsBundleFile(arg1) end

---@param arg1 string
---@return boolean
function Framework.FileSys.FileHelper.IsRemoteRequest(arg1) end

---@param arg1 string
---@return boolean
function Framework.FileSys.FileHelper.IsResourceRequest(arg1) end

---@param arg1 string
---@return boolean
function Framework.FileSys.FileHelper.NeedWebRequest(arg1) end

---@param arg1 string
function Framework.FileSys.FileHelper.RawDeleteFileMd5Cache(arg1) end

---@param arg1 string
---@param arg2 string
function Framework.FileSys.FileHelper.RawWriteFileMd5Cache(arg1, arg2) end

---@param arg1 string
---@return string[]?
---@return string
function Framework.FileSys.FileHelper.ReadAllLines(arg1) end

---@param arg1 string
---@return string
---@return string
---@overload fun(arg1: string[]): string, string
---@overload fun(arg1: string[], arg2?: function): Engine.Task
function Framework.FileSys.FileHelper.ReadAllText(arg1) end

---@param arg1 string
---@return string
function Framework.FileSys.FileHelper.ReadFileMd5Cache(arg1) end

---Where the usable copy of a bundle file lies.
---@enum Framework.FileSys.FileLocate
Framework.FileSys.FileLocate = {
    None = 0,
    Package = 1,
    Local = 2,
    Remote = 3,
}

---A catalogue of bundle files, and its text form.
---@class Framework.FileSys.FileManifest
---@field START_FILE_LIST_SIGN string Read-only.
---@field END_FILE_LIST_SIGN string Read-only.
---@field START_COPY_LIST_SIGN string Read-only.
---@field END_COPY_LIST_SIGN string Read-only.
---@field resources table<any, Framework.FileSys.BundleFileInfo> Read-only.
---@field resourceInvalids Framework.FileSys.BundleFileInfo[] Read-only.
---@field copyFileBundleNameList string[]? Read-only.
Framework.FileSys.FileManifest = {}

---@param arg1 string
---@param arg2 boolean
---@param arg3 Framework.FileSys.FileLocate|string
---@return Framework.FileSys.FileManifest
function Framework.FileSys.FileManifest.LoadManifest(arg1, arg2, arg3) end

---@return Framework.FileSys.FileManifest
function Framework.FileSys.FileManifest.New() end

---@param arg1 Framework.FileSys.BundleFileInfo
function Framework.FileSys.FileManifest:AddBundleFile(arg1) end

---@param arg1 string
---@return Framework.FileSys.BundleFileInfo
function Framework.FileSys.FileManifest:GetFile(arg1) end

---@param arg1 string
---@param arg2 Framework.FileSys.FileLocate|string
function Framework.FileSys.FileManifest:LoadFromOldVersion(arg1, arg2) end

---@param arg1 string
---@param arg2 Framework.FileSys.FileLocate|string
---@return boolean
function Framework.FileSys.FileManifest:LoadFromText(arg1, arg2) end

---@param arg1 Framework.FileSys.FileManifest
function Framework.FileSys.FileManifest:Merge(arg1) end

---@return string
function Framework.FileSys.FileManifest:SerializeToString() end

---@param arg1 string
---@return boolean
---@return Framework.FileSys.BundleFileInfo
function Framework.FileSys.FileManifest:TryGetBundleFileInfo(arg1) end

---The text-manifest file system: updates the catalogue and finds the files.
---@class Framework.FileSys.FileSystem : Framework.FileSys.IFileSystem, Framework.FileSys.RemoteVersion
---@field UPDATE_CONFIG_PLATFORM_TYPE_FILEPATH string Read-only.
---@field UPDATE_LANGUAGE_FILEPATH string Read-only.
---@field APP_ENVIRONMENT_FILEPATH string Read-only.
---@field PACKAGE_BUILD_NO_PATH string Read-only.
---@field PACKAGE_APP_VERSION_PATH string Read-only.
---@field FILES_MD5_NAME string Read-only.
---@field BUILD_NO_NAME string Read-only.
---@field DEFAULT_REQUEST_TIME_OUT integer Read-only.
---@field REQUEST_MAX_RETRY_TIMES integer Read-only.
---@field LOWEST_DOWNLOAD_SPEED integer Read-only.
---@field EXTRACT_EXTENSIONS string[] Read-only.
---@field CENTER_SERVER_URL string?
---@field CHECK_VERSION boolean
---@field PACKAGE_APP_NO integer
---@field PACKAGE_CHANEL_NO integer
---@field PACKAGE_RES_NO integer
---@field LOCAL_RES_NO integer
---@field needInterruptDownload boolean
---@field PACKAGE_ROOT string Read-only.
---@field LOCAL_ROOT string Read-only.
---@field TEMP_LOCAL_ROOT string Read-only.
---@field PACKAGE_BUNDLE_PATH string Read-only.
---@field LOCAL_BUNDLE_PATH string Read-only.
---@field EXTRA_FILE_PATH string Read-only.
---@field UPDATE_LANGUAGE_FILEPATH_OVERRIDE string Read-only.
---@field UPDATE_LANGUAGE_SELECT string Read-only.
---@field PACKAGE_FILES_MD5_PATH string Read-only.
---@field LOCAL_FILES_MD5_PATH string Read-only.
---@field LOCAL_BUILD_NO_PATH string Read-only.
---@field LOCAL_RES_FILE_NAME string Read-only.
---@field REMOTE_RES_FILE_NAME string Read-only.
---@field LOCAL_REMOTE_RES_FILE_NAME string Read-only.
Framework.FileSys.FileSystem = {}

---@return Framework.FileSys.FileSystem
function Framework.FileSys.FileSystem.New() end

---@param arg1 boolean
---@return Framework.FileSys.FileSystem.FileSession[]
---@return Framework.FileSys.FileSystem.FileSession[]
---@return boolean
function Framework.FileSys.FileSystem:GatherDownloadAndExtractRequests(arg1) end

---@return Engine.Task
function Framework.FileSys.FileSystem:ValidateResource() end

---What an application update asks of the player.
---@enum Framework.FileSys.FileSystem.APPUPDATETYPE
Framework.FileSys.FileSystem.APPUPDATETYPE = {
    IGNORE = 0,
    FORCE = 1,
    RECOMMEND = 2,
}

---One file to download, or to copy out of the package.
---@class Framework.FileSys.FileSystem.FileSession
---@field name string
---@field urls string[]
---@field md5 string
---@field size integer
---@field downloadBytes integer
---@field error string?
---@field fileName string Read-only.
---@field tempPath string Read-only.
---@field targetPath string Read-only.
Framework.FileSys.FileSystem.FileSession = {}

---@param arg1 Framework.FileSys.BundleFileInfo
---@return Framework.FileSys.FileSystem.FileSession
---@overload fun(arg1: integer, arg2: string[], arg3: string, arg4: integer, arg5: string): Framework.FileSys.FileSystem.FileSession
function Framework.FileSys.FileSystem.FileSession.New(arg1) end

---Fetches a file into memory and writes it once it is whole.
---@class Framework.FileSys.HttpDownLoad
---@field MAX_TRY_TIMES integer Read-only.
---@field totalLength integer Read-only.
---@field fileLength integer Read-only.
---@field done boolean Read-only.
Framework.FileSys.HttpDownLoad = {}

---@return Framework.FileSys.HttpDownLoad
function Framework.FileSys.HttpDownLoad.New() end

---@param arg1 Framework.FileSys.FileSystem.FileSession
---@param arg2? function
---@param arg3? function
---@param arg4? function
---@return Engine.Task
function Framework.FileSys.HttpDownLoad:Start(arg1, arg2, arg3, arg4) end

---Where the asset manager finds bundles and assets; the base of the file systems.
---@class Framework.FileSys.IFileSystem
Framework.FileSys.IFileSystem = {}

---@param arg1 string
---@return boolean
function Framework.FileSys.IFileSystem:AssetExists(arg1) end

---@param arg1 string
---@return boolean
function Framework.FileSys.IFileSystem:BundleExists(arg1) end

---@param arg1? function
---@param arg2? function
---@return Engine.Task
function Framework.FileSys.IFileSystem:DoUpdate(arg1, arg2) end

---@param arg1 string
---@return string[]?
function Framework.FileSys.IFileSystem:GetBundleDependencies(arg1) end

---@return integer
function Framework.FileSys.IFileSystem:GetNeedDownloadBytes() end

---@return integer
function Framework.FileSys.IFileSystem:GetNeedDownloadFileCount() end

---@param arg1? function
---@return Engine.Task
function Framework.FileSys.IFileSystem:PreUpdate(arg1) end

---@param arg1 boolean
function Framework.FileSys.IFileSystem:SetCarrierDataNetworkPremitted(arg1) end

---@param arg1 string
---@return boolean
---@return Framework.FileSys.AssetFileInfo
function Framework.FileSys.IFileSystem:TryGetAssetFileInfo(arg1) end

---@param arg1 string
---@return boolean
---@return Framework.FileSys.BundleFileInfo
function Framework.FileSys.IFileSystem:TryGetBundleFileInfo(arg1) end

---The update settings that the platform's configuration gives.
---@class Framework.FileSys.PlatformUpdateConfig
---@field Center_server_RemoteIP string?
Framework.FileSys.PlatformUpdateConfig = {}

---@return Framework.FileSys.PlatformUpdateConfig
function Framework.FileSys.PlatformUpdateConfig.CreateFromConfig() end

---@return Framework.FileSys.PlatformUpdateConfig
function Framework.FileSys.PlatformUpdateConfig.New() end

---The remote version record's values, once it has been read.
---@class Framework.FileSys.RemoteVersion
---@field CENTER_SERVER_STATE boolean
---@field CENTER_SERVER_USE_TIME integer
---@field REMOTE_APP_NO integer
---@field REMOTE_CHANEL_NO integer
---@field REMOTE_RES_NO integer
---@field APP_UPDATE_TYPE Framework.FileSys.FileSystem.APPUPDATETYPE
---@field REMOTE_RES_URLS string[]
---@field MARKET_URL string?
---@field LOGIN_SERVER string?
---@field PAY_CALLBACK_URL string?
---@field CHANEL_NO integer Read-only.
Framework.FileSys.RemoteVersion = {}

---@param arg1 string
---@return string[]
---@overload fun(arg1: string, arg2: string): string[]
function Framework.FileSys.RemoteVersion.GetRemoteResUrls(arg1) end

---@param arg1 string
function Framework.FileSys.RemoteVersion.ParseRemoteVersionStr(arg1) end

---Fetches one address straight into a file, and checks its MD5.
---@class Framework.FileSys.SimpleDownloader
---@field downloadProgress number Read-only.
---@field done boolean Read-only.
---@field error string? Read-only.
---@field errorType Framework.FileSys.SimpleDownloader.e_DownLoadErrorType Read-only.
Framework.FileSys.SimpleDownloader = {}

---@return Framework.FileSys.SimpleDownloader
function Framework.FileSys.SimpleDownloader.New() end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@return Engine.Task
function Framework.FileSys.SimpleDownloader:Start(arg1, arg2, arg3) end

---Why a simple download failed.
---@enum Framework.FileSys.SimpleDownloader.e_DownLoadErrorType
Framework.FileSys.SimpleDownloader.e_DownLoadErrorType = {
    NONE = 0,
    NETWORK_ERROR = 1,
    MD5_ERROR = 2,
}

---Logging for framework code and scripts.
---@class Framework.Log
Framework.Log = {}

---What framework code and scripts log through, from any thread.
---@class Framework.Log.CLogger
Framework.Log.CLogger = {}

---@param arg1 boolean
---@param arg2? string
---@param ... any
function Framework.Log.CLogger.Assert(arg1, arg2, ...) end

---@param arg1 any
---@param arg2? Engine.Object Default nil.
---@overload fun(arg1: Framework.Log.e_LogLevel|string, arg2: Engine.Object?, arg3: any)
---@overload fun(arg1: string, arg2: string[])
function Framework.Log.CLogger.Log(arg1, arg2) end

---@param arg1 any
---@param arg2? Engine.Object Default nil.
function Framework.Log.CLogger.LogError(arg1, arg2) end

---@param arg1 string
---@param arg2? Engine.Object Default nil.
function Framework.Log.CLogger.LogException(arg1, arg2) end

---@param arg1 Framework.Log.e_LogLevel|string
---@param arg2 Engine.Object?
---@param arg3 string
---@param ... any
function Framework.Log.CLogger.LogFormat(arg1, arg2, arg3, ...) end

---@param arg1 any
---@param arg2? Engine.Object Default nil.
function Framework.Log.CLogger.LogWarning(arg1, arg2) end

---A logger that discards everything.
---@class Framework.Log.EmptyLogger : Framework.Log.ILogger
Framework.Log.EmptyLogger = {}

---A logger that writes to the engine's log while the battle logger setting is on.
---@class Framework.Log.EngineLogger : Framework.Log.ILogger
---@field s_Logger boolean Read-only.
Framework.Log.EngineLogger = {}

---What stands behind CLogger; the base of the loggers.
---@class Framework.Log.ILogger
Framework.Log.ILogger = {}

---The levels of CLogger's messages.
---@enum Framework.Log.e_LogLevel
Framework.Log.e_LogLevel = {
    Normal = 0,
    Warning = 1,
    Error = 2,
    Exception = 3,
}

---Notifications: publish and subscribe by name.
---@class Framework.Noti
Framework.Noti = {}

---The names of the framework's own notifications, such as the screen-touch ones.
---@class Framework.Noti.FrameworkNotis
---@field ASSET_REQUEST_FINISHED string Read-only.
---@field SCREEN_TOUCH_DOWN string Read-only.
---@field SCREEN_TOUCH_DOWN_IGNORE_UI string Read-only.
---@field SCREEN_TOUCH_UP string Read-only.
---@field SCREEN_TOUCH_UP_IGNORE_UI string Read-only.
---@field SCREEN_TOUCH_CLICK string Read-only.
---@field SCREEN_TOUCH_CLICK_IGNORE_UI string Read-only.
---@field SCREEN_TOUCH_MOVE string Read-only.
Framework.Noti.FrameworkNotis = {}

---Publish and subscribe by name: one table for each center, and one for the whole process.
---@class Framework.Noti.NotiCenter
Framework.Noti.NotiCenter = {}

---@param arg1 string
---@param arg2? function
function Framework.Noti.NotiCenter.AddStaticListener(arg1, arg2) end

---@param arg1 Framework.Noti.Notification
---@overload fun(arg1: string, arg2?: boolean)
function Framework.Noti.NotiCenter.DispatchStatic(arg1) end

---@return Framework.Noti.NotiCenter
function Framework.Noti.NotiCenter.New() end

---@param arg1 string
---@param arg2? function
function Framework.Noti.NotiCenter.RemoveStaticListener(arg1, arg2) end

---@param arg1 string
---@param arg2? function
function Framework.Noti.NotiCenter:AddListener(arg1, arg2) end

---@param arg1 Framework.Noti.Notification
---@overload fun(self: Framework.Noti.NotiCenter, arg1: string, arg2?: boolean)
function Framework.Noti.NotiCenter:Dispatch(arg1) end

---@param arg1 string
---@param arg2? function
function Framework.Noti.NotiCenter:RemoveListener(arg1, arg2) end

---The scripts' way to one notification center and to the global table.
---@class Framework.Noti.NotiCenterProxy
Framework.Noti.NotiCenterProxy = {}

---@return Framework.Noti.NotiCenterProxy
function Framework.Noti.NotiCenterProxy.New() end

---@param arg1 string
---@param arg2? function
function Framework.Noti.NotiCenterProxy:AddListener(arg1, arg2) end

---@param arg1 string
---@param arg2? function
function Framework.Noti.NotiCenterProxy:AddStaticListener(arg1, arg2) end

---@param arg1 Framework.Noti.Notification
function Framework.Noti.NotiCenterProxy:Dispatch(arg1) end

---@param arg1 Framework.Noti.Notification
function Framework.Noti.NotiCenterProxy:DispatchStatic(arg1) end

---@param arg1 string
---@param arg2 FixedPoint.FP|table
function Framework.Noti.NotiCenterProxy:DispatchStatic_FP_1(arg1, arg2) end

---@param arg1 string
---@param arg2 FixedPoint.FP|table
---@param arg3 FixedPoint.FP|table
function Framework.Noti.NotiCenterProxy:DispatchStatic_FP_2(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 FixedPoint.FP|table
---@param arg3 FixedPoint.FP|table
---@param arg4 FixedPoint.FP|table
function Framework.Noti.NotiCenterProxy:DispatchStatic_FP_3(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 FixedPoint.FP|table
---@param arg3 FixedPoint.FP|table
---@param arg4 FixedPoint.FP|table
---@param arg5 FixedPoint.FP|table
function Framework.Noti.NotiCenterProxy:DispatchStatic_FP_4(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 number
function Framework.Noti.NotiCenterProxy:DispatchStatic_Float_1(arg1, arg2) end

---@param arg1 string
---@param arg2 number
---@param arg3 number
function Framework.Noti.NotiCenterProxy:DispatchStatic_Float_2(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 number
---@param arg3 number
---@param arg4 number
function Framework.Noti.NotiCenterProxy:DispatchStatic_Float_3(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
function Framework.Noti.NotiCenterProxy:DispatchStatic_Float_4(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 integer
function Framework.Noti.NotiCenterProxy:DispatchStatic_Int_1(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
function Framework.Noti.NotiCenterProxy:DispatchStatic_Int_2(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
function Framework.Noti.NotiCenterProxy:DispatchStatic_Int_3(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
---@param arg5 integer
function Framework.Noti.NotiCenterProxy:DispatchStatic_Int_4(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 string
function Framework.Noti.NotiCenterProxy:DispatchStatic_String_1(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
function Framework.Noti.NotiCenterProxy:DispatchStatic_String_2(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
function Framework.Noti.NotiCenterProxy:DispatchStatic_String_3(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@param arg5 string
function Framework.Noti.NotiCenterProxy:DispatchStatic_String_4(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 FixedPoint.FP|table
function Framework.Noti.NotiCenterProxy:Dispatch_FP_1(arg1, arg2) end

---@param arg1 string
---@param arg2 FixedPoint.FP|table
---@param arg3 FixedPoint.FP|table
function Framework.Noti.NotiCenterProxy:Dispatch_FP_2(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 FixedPoint.FP|table
---@param arg3 FixedPoint.FP|table
---@param arg4 FixedPoint.FP|table
function Framework.Noti.NotiCenterProxy:Dispatch_FP_3(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 FixedPoint.FP|table
---@param arg3 FixedPoint.FP|table
---@param arg4 FixedPoint.FP|table
---@param arg5 FixedPoint.FP|table
function Framework.Noti.NotiCenterProxy:Dispatch_FP_4(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 number
function Framework.Noti.NotiCenterProxy:Dispatch_Float_1(arg1, arg2) end

---@param arg1 string
---@param arg2 number
---@param arg3 number
function Framework.Noti.NotiCenterProxy:Dispatch_Float_2(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 number
---@param arg3 number
---@param arg4 number
function Framework.Noti.NotiCenterProxy:Dispatch_Float_3(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
function Framework.Noti.NotiCenterProxy:Dispatch_Float_4(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 integer
function Framework.Noti.NotiCenterProxy:Dispatch_Int_1(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
function Framework.Noti.NotiCenterProxy:Dispatch_Int_2(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
function Framework.Noti.NotiCenterProxy:Dispatch_Int_3(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
---@param arg5 integer
function Framework.Noti.NotiCenterProxy:Dispatch_Int_4(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 string
function Framework.Noti.NotiCenterProxy:Dispatch_String_1(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
function Framework.Noti.NotiCenterProxy:Dispatch_String_2(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
function Framework.Noti.NotiCenterProxy:Dispatch_String_3(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@param arg5 string
function Framework.Noti.NotiCenterProxy:Dispatch_String_4(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Framework.Noti.NotiCenter?
function Framework.Noti.NotiCenterProxy:Init(arg1) end

---@param arg1 string
---@param arg2? function
function Framework.Noti.NotiCenterProxy:RemoveListener(arg1, arg2) end

---@param arg1 string
---@param arg2? function
function Framework.Noti.NotiCenterProxy:RemoveStaticListener(arg1, arg2) end

---A notification as its listeners see it: a name and up to eight values.
---@class Framework.Noti.Notification
---@field name string
---@field data any Read-only.
---@field data1 any Read-only.
---@field data2 any Read-only.
---@field data3 any Read-only.
---@field data4 any Read-only.
---@field data5 any Read-only.
---@field data6 any Read-only.
---@field data7 any Read-only.
---@field data8 any Read-only.
Framework.Noti.Notification = {}

---@param arg1 string
---@param ... any
---@return Framework.Noti.Notification
function Framework.Noti.Notification.Create(arg1, ...) end

function Framework.Noti.Notification:Release() end

---State machines.
---@class Framework.SM
Framework.SM = {}

---A state of a state machine written in Lua.
---@class Framework.SM.ScriptState : Framework.SM.State
---@field table Binding.LuaTable Read-only.
Framework.SM.ScriptState = {}

---One named state of a state machine; the base of states.
---@class Framework.SM.State
---@field Name string Read-only.
Framework.SM.State = {}

---Named states, of which at most one is current and gets the ticks.
---@class Framework.SM.StateMachine
---@field owner any Read-only.
---@field currState Framework.SM.State Read-only.
---@field currStateName string Read-only.
Framework.SM.StateMachine = {}

---@param arg1? any Default nil.
---@return Framework.SM.StateMachine
function Framework.SM.StateMachine.New(arg1) end

---@param arg1 Binding.LuaTable
function Framework.SM.StateMachine:AddState(arg1) end

---@param arg1 string
---@param arg2? any Default nil.
---@param arg3? boolean Default true.
---@param arg4? any Default nil.
function Framework.SM.StateMachine:ChangeState(arg1, arg2, arg3, arg4) end

function Framework.SM.StateMachine:Dispose() end

---@param arg1 FixedPoint.FP|table
function Framework.SM.StateMachine:FixedTick(arg1) end

---@param arg1 number
function Framework.SM.StateMachine:LateUpdate(arg1) end

---@param arg1 string
function Framework.SM.StateMachine:RemoveState(arg1) end

---@param arg1 number
function Framework.SM.StateMachine:Update(arg1) end

---Scenes loaded side by side, hidden and shown.
---@class Framework.SceneMgr
Framework.SceneMgr = {}

---Lets scenes be hidden and shown again as they were made.
---@class Framework.SceneMgr.SceneEx
Framework.SceneMgr.SceneEx = {}

function Framework.SceneMgr.SceneEx.ClearAllCache() end

---@param arg1 Engine.Scene
function Framework.SceneMgr.SceneEx.ClearStateCache(arg1) end

---@param arg1 Engine.Scene
---@param arg2 string
---@return Engine.SceneObject?
function Framework.SceneMgr.SceneEx.FindRootGameObject(arg1, arg2) end

---@param arg1 string
function Framework.SceneMgr.SceneEx.FlushSceneFog(arg1) end

---@param arg1 Engine.Scene
---@return Framework.SceneMgr.SceneEx.SceneStates
function Framework.SceneMgr.SceneEx.GetSceneStates(arg1) end

function Framework.SceneMgr.SceneEx.Initialize() end

function Framework.SceneMgr.SceneEx.Release() end

---@param arg1 Engine.Scene?
---@param arg2 boolean
function Framework.SceneMgr.SceneEx.SetActive(arg1, arg2) end

---What SceneEx remembers of a hidden scene.
---@class Framework.SceneMgr.SceneEx.SceneStates
---@field cached boolean
---@field objStates table<any, boolean>
Framework.SceneMgr.SceneEx.SceneStates = {}

---Keeps the scenes loaded side by side, and shows just the current one.
---@class Framework.SceneMgr.SceneMan
---@field Instance Framework.SceneMgr.SceneMan Read-only.
---@field SceneAssetPathFormat string Read-only.
---@field onSceneNodeLoaded Base.Event Event.
---@field onSceneNodeUnloaded Base.Event Event.
Framework.SceneMgr.SceneMan = {}

---@param arg1 string
---@return string
function Framework.SceneMgr.SceneMan.GetSceneAssetPath(arg1) end

---@param arg1 string
---@return string
function Framework.SceneMgr.SceneMan.GetSceneBundleName(arg1) end

---@param arg1 string
---@return boolean
function Framework.SceneMgr.SceneMan.IsSceneLoaded(arg1) end

---@param arg1 string
---@return boolean
function Framework.SceneMgr.SceneMan.IsSceneLoading(arg1) end

---@param arg1 string
---@return boolean
function Framework.SceneMgr.SceneMan.IsSceneUnLoading(arg1) end

---@param arg1 string
---@return boolean
---@return number
function Framework.SceneMgr.SceneMan.TryGetSceneLoadingProgress(arg1) end

---@param arg1 string
---@return boolean
---@return number
function Framework.SceneMgr.SceneMan.TryGetSceneUnLoadingProgress(arg1) end

---@param arg1? string[]
function Framework.SceneMgr.SceneMan:ClearAllScenes(arg1) end

function Framework.SceneMgr.SceneMan:Dispose() end

function Framework.SceneMgr.SceneMan:FlushCurSceneFog() end

---@return (Engine.Scene?)[]
function Framework.SceneMgr.SceneMan:GetAllScenes() end

---@return Engine.Scene?
function Framework.SceneMgr.SceneMan:GetCurActiveScene() end

---@return string
function Framework.SceneMgr.SceneMan:GetCurActiveSceneName() end

---@param arg1 string
---@param arg2 boolean
---@param arg3? function
---@return boolean
function Framework.SceneMgr.SceneMan:LoadSceneBackground(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 boolean
---@param arg3? function
---@return boolean
function Framework.SceneMgr.SceneMan:LoadSceneBackgroundByID(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 boolean
---@return boolean
function Framework.SceneMgr.SceneMan:LoadSceneSync(arg1, arg2) end

---@return boolean
function Framework.SceneMgr.SceneMan:Release() end

---@param arg1 string
---@return boolean
function Framework.SceneMgr.SceneMan:SetCurActiveScene(arg1) end

---@param arg1 integer
---@return boolean
function Framework.SceneMgr.SceneMan:SetCurActiveSceneByID(arg1) end

---@param arg1 string
function Framework.SceneMgr.SceneMan:SetInactiveScene(arg1) end

---@param arg1 string
function Framework.SceneMgr.SceneMan:UnloadScene(arg1) end

---@param arg1 string
function Framework.SceneMgr.SceneMan:UnloadSceneBackground(arg1) end

---@param arg1 integer
function Framework.SceneMgr.SceneMan:UnloadSceneBackgroundByID(arg1) end

---Finds scenes by the last part of their name.
---@class Framework.SceneMgr.SceneManUtility
Framework.SceneMgr.SceneManUtility = {}

---@return (Engine.Scene?)[]
function Framework.SceneMgr.SceneManUtility.GetAllScenes() end

---@param arg1 string
---@return boolean
function Framework.SceneMgr.SceneManUtility.SetActiveScene(arg1) end

---@param arg1 string[]
function Framework.SceneMgr.SceneManUtility.SetInactiveScene(arg1) end

---One additive load of one scene.
---@class Framework.SceneMgr.SceneNode
---@field sceneName string Read-only.
---@field scene Engine.Scene? Read-only.
---@field isDone boolean Read-only.
---@field progress number Read-only.
---@field onSceneNodeLoaded Base.Event Event.
---@field onSceneNodeUnloaded Base.Event Event.
---@field onSceneNodeFailed Base.Event Event.
Framework.SceneMgr.SceneNode = {}

---@param arg1 string
---@return Framework.SceneMgr.SceneNode
function Framework.SceneMgr.SceneNode.New(arg1) end

function Framework.SceneMgr.SceneNode:Clear() end

---@param arg1? boolean Default true.
function Framework.SceneMgr.SceneNode:Load(arg1) end

---@param arg1? boolean Default true.
function Framework.SceneMgr.SceneNode:LoadSync(arg1) end

---@param arg1 boolean
---@return boolean
function Framework.SceneMgr.SceneNode:SetActive(arg1) end

function Framework.SceneMgr.SceneNode:Unload() end

---Visual effects by resource path.
---@class Framework.Sfx
Framework.Sfx = {}

---Stretches its object's lines from a point of the parent to a target.
---@class Framework.Sfx.LineSfxPlayer : Framework.Sfx.SfxPlayer
Framework.Sfx.LineSfxPlayer = {}

---@param arg1 integer
---@param arg2 string
---@return Framework.Sfx.LineSfxPlayer
function Framework.Sfx.LineSfxPlayer.New(arg1, arg2) end

---Plays visual effects by resource path, and reuses stopped ones.
---@class Framework.Sfx.SfxManager
---@field Instance Framework.Sfx.SfxManager Read-only.
---@field LRU_CAPACITY integer Read-only.
---@field ENABLE_LRU boolean Read-only.
---@field nextSfxID integer Read-only.
Framework.Sfx.SfxManager = {}

---@param arg1 integer
---@param arg2 Engine.Transform?
---@param arg3 boolean
---@param arg4 boolean
function Framework.Sfx.SfxManager:AttachSfx(arg1, arg2, arg3, arg4) end

function Framework.Sfx.SfxManager:Dispose() end

---@param arg1 integer
---@return Framework.Sfx.SfxPlayer
function Framework.Sfx.SfxManager:GetSfx(arg1) end

---@param arg1 string
---@param arg2 number
---@param arg3 string?
---@param arg4 string?
---@param arg5 Engine.Transform?
---@param arg6 Engine.Transform?
---@param arg7 Engine.Vector3|table
---@param arg8? string
---@return Framework.Sfx.LineSfxPlayer
function Framework.Sfx.SfxManager:PlayLineSfx(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@param arg1 string
---@param arg2 number
---@param arg3 string?
---@param arg4 string?
---@param arg5 Engine.Transform?
---@param arg6 Engine.Transform?
---@param arg7 Engine.Vector3|table
---@param arg8 Engine.Vector3|table
---@param arg9 Engine.Vector3|table
---@param arg10 Framework.Sfx.e_SfxRotationType|string
---@param arg11 Framework.Sfx.e_SfxLinkType|string
---@param arg12? string
---@return Framework.Sfx.SfxPlayer
function Framework.Sfx.SfxManager:PlaySfx(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12) end

---@param arg1 Engine.Component?
function Framework.Sfx.SfxManager:RegisterAutoDestroyObject(arg1) end

function Framework.Sfx.SfxManager:ReleaseAllCache() end

---@param arg1 string
function Framework.Sfx.SfxManager:ReleaseCache(arg1) end

function Framework.Sfx.SfxManager:StopAllSfx() end

---@param arg1 integer
function Framework.Sfx.SfxManager:StopSfx(arg1) end

---@param arg1 number
---@param arg2 number
function Framework.Sfx.SfxManager:Tick(arg1, arg2) end

---One visual effect: a copy of a template that follows its parent.
---@class Framework.Sfx.SfxPlayer
---@field ID integer Read-only.
---@field resPath string Read-only.
---@field sfxObj Engine.SceneObject? Read-only.
---@field sfxTrans Engine.Transform? Read-only.
---@field isExpire boolean Read-only.
---@field OnStop Base.Event Event.
---@field OnResReady Base.Event Event.
---@field OnStopAction function?
---@field OnResReadyAction function?
---@field TTL number
---@field timeStamp number
---@field lifeTime number
---@field linkType Framework.Sfx.e_SfxLinkType
---@field targetBone string
---@field parentBone string
---@field speed number
---@field visible boolean
---@field layerName string
---@field enabled boolean
---@field parent Engine.Transform?
---@field target Engine.Transform?
---@field localPosition Engine.Vector3
---@field worldPosition Engine.Vector3
---@field localRotation Engine.Quaternion
---@field worldRotation Engine.Quaternion
---@field localEulerAngles Engine.Vector3
---@field worldEulerAngles Engine.Vector3
---@field localScale Engine.Vector3
Framework.Sfx.SfxPlayer = {}

---@param arg1 integer
---@param arg2 string
---@return Framework.Sfx.SfxPlayer
function Framework.Sfx.SfxPlayer.New(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return boolean
function Framework.Sfx.SfxPlayer:LateTick(arg1, arg2) end

function Framework.Sfx.SfxPlayer:LoadRes() end

---@param arg1 Ilvo.Resource
function Framework.Sfx.SfxPlayer:OnAssetLoaded(arg1) end

function Framework.Sfx.SfxPlayer:PostProcessAsset() end

function Framework.Sfx.SfxPlayer:ReleaseRes() end

function Framework.Sfx.SfxPlayer:Stop() end

function Framework.Sfx.SfxPlayer:SyncTransform() end

---What an effect follows of its parent.
---@enum Framework.Sfx.e_SfxLinkType
Framework.Sfx.e_SfxLinkType = {
    None = 0,
    PosRotate = 1,
    PosOnly = 2,
    RotOnly = 3,
}

---Whether an effect's rotation is local or in the world.
---@enum Framework.Sfx.e_SfxRotationType
Framework.Sfx.e_SfxRotationType = {
    Local = 0,
    World = 1,
}

---Developers' tools.
---@class Framework.Test
Framework.Test = {}

---A developer's tool: keys load fixed scenes in the background.
---@class Framework.Test.SceneManTest : Engine.Component
Framework.Test.SceneManTest = {}

---Helpers for the framework.
---@class Framework.Utils
Framework.Utils = {}

---Fitting cameras and the UI to the shape of the screen, screen touches, and cameras that they swing.
---@class Framework.Utils.EngineEx
Framework.Utils.EngineEx = {}

---A component kept across scene loads, to start tasks on that outlast their callers' objects.
---@class Framework.Utils.EngineEx.CoroutineProxy : Engine.Component
---@field Instance Framework.Utils.EngineEx.CoroutineProxy? Read-only.
Framework.Utils.EngineEx.CoroutineProxy = {}

---A small draggable window that shows the measured frame rate in green, yellow or red.
---@class Framework.Utils.EngineEx.FPSDisplay : Engine.Component
---@field startRect Engine.Rect
---@field updateColor boolean
---@field allowDrag boolean
---@field frequency number
---@field nbDecimal integer
---@field setTargetFrameRate boolean
---@field targetFrameRate integer
---@field accum number
---@field frames integer
---@field color Engine.Color
---@field sFPS string
---@field style Engine.GuiStyle?
Framework.Utils.EngineEx.FPSDisplay = {}

---Lets drags swing its object a little around its rest, with inertia and a spring back.
---@class Framework.Utils.EngineEx.GentlyRotation : Engine.Component
---@field maxXAngle number
---@field maxYAngle number
---@field touchSensitivity number
---@field elasticity number
---@field elasticityMaxAngleFactor number
---@field enableGyroscope boolean
---@field gyroScopeSensitivity number
---@field _dragging boolean Read-only.
---@field _damping boolean Read-only.
Framework.Utils.EngineEx.GentlyRotation = {}

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
function Framework.Utils.EngineEx.GentlyRotation:ChangeCameraParam(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
---@param arg2 Engine.Vector2|table
function Framework.Utils.EngineEx.GentlyRotation:OnTouchDown(arg1, arg2) end

---@param arg1 integer
---@param arg2 Engine.Vector2|table
---@param arg3 Engine.Vector2|table
function Framework.Utils.EngineEx.GentlyRotation:OnTouchMove(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 Engine.Vector2|table
function Framework.Utils.EngineEx.GentlyRotation:OnTouchUp(arg1, arg2) end

function Framework.Utils.EngineEx.GentlyRotation:SaveInitAngle() end

---Makes its object's post effects obey the game's switch.
---@class Framework.Utils.EngineEx.PostProcessingCtrl : Engine.Component
---@field PostProcessingEnable boolean
---@field PostProcessingEnableAntialiasing boolean
Framework.Utils.EngineEx.PostProcessingCtrl = {}

---@param arg1 boolean
function Framework.Utils.EngineEx.PostProcessingCtrl.SetPostProcessingActive(arg1) end

---@param arg1 boolean
function Framework.Utils.EngineEx.PostProcessingCtrl.SetPostProcessingAntialiasing(arg1) end

function Framework.Utils.EngineEx.PostProcessingCtrl:Reflush() end

---@param arg1 Engine.Antialiasing|string
function Framework.Utils.EngineEx.PostProcessingCtrl:SetAntialiasing(arg1) end

---The shapes of screen that the fitter tells apart.
---@enum Framework.Utils.EngineEx.ResolutionFitType
Framework.Utils.EngineEx.ResolutionFitType = {
    UNKNOWN = 0,
    LessThan_4_3 = 1,
    Approach_4_3 = 2,
    Approach_3_2 = 3,
    Approach_16_9 = 4,
    Approach_2_1 = 5,
    Greater_2_1 = 6,
}

---The kinds of camera that the screen fit knows.
---@enum Framework.Utils.EngineEx.ResolutionFit_CameraType
Framework.Utils.EngineEx.ResolutionFit_CameraType = {
    Home = 0,
    Table = 1,
    Battle = 2,
}

---The shape of the screen, as found at start.
---@class Framework.Utils.EngineEx.ResolutionFitter
---@field m_fitType Framework.Utils.EngineEx.ResolutionFitType
---@field m_fit_ratio number
Framework.Utils.EngineEx.ResolutionFitter = {}

---@param arg1 Engine.Vector3|table
---@param arg2 Framework.Utils.EngineEx.ResolutionFit_CameraType|string
---@return Engine.Vector3
function Framework.Utils.EngineEx.ResolutionFitter.GetCurrentAdjustForwardDist(arg1, arg2) end

---@return number
function Framework.Utils.EngineEx.ResolutionFitter.GetCurrentCanvasScaler() end

---@return number
function Framework.Utils.EngineEx.ResolutionFitter.GetCurrentResolutionRatio() end

---@return Framework.Utils.EngineEx.ResolutionFitType
function Framework.Utils.EngineEx.ResolutionFitter.GetCurrentResolutionType() end

---@return integer
function Framework.Utils.EngineEx.ResolutionFitter.GetCurrentResolutionTypeInt() end

function Framework.Utils.EngineEx.ResolutionFitter.Init() end

---Places its object between two positions by the shape of the screen.
---@class Framework.Utils.EngineEx.ResolutionUpdateCamera : Engine.Component
---@field Pos_Greater_16_9 Engine.Vector3
---@field Pos_Smaller_4_3 Engine.Vector3
Framework.Utils.EngineEx.ResolutionUpdateCamera = {}

---Turns each frame's touches into the screen-touch notifications.
---@class Framework.Utils.EngineEx.ScreenToucher : Engine.Component
---@field _pointerDownPosi table<any, Engine.Vector2> Read-only.
---@field _pointerDownPosiIgnoreUI table<any, Engine.Vector2> Read-only.
---@field _tempMovePosi table<any, Engine.Vector2> Read-only.
Framework.Utils.EngineEx.ScreenToucher = {}

function Framework.Utils.EngineEx.ScreenToucher:Clear() end

---@param arg1 integer
---@param arg2 Engine.Vector2|table
---@return boolean
---@overload fun(self: Framework.Utils.EngineEx.ScreenToucher, arg1: Engine.Vector2|table): boolean
function Framework.Utils.EngineEx.ScreenToucher:IsPointerOverUIObject(arg1, arg2) end

---The shape and least size that a window should keep.
---@class Framework.Utils.EngineEx.StrictWindowSizeController : Engine.Component
---@field aspectRatio Engine.Vector2
---@field minWidth integer
---@field minHeight integer
Framework.Utils.EngineEx.StrictWindowSizeController = {}

---Fits its object's camera mount to the shape of the screen.
---@class Framework.Utils.EngineEx.VirtualCameraScreenFit : Engine.Component
---@field fit_position_11 Engine.Vector3
---@field fit_fov_11 number
Framework.Utils.EngineEx.VirtualCameraScreenFit = {}

---@param arg1 number
function Framework.Utils.EngineEx.VirtualCameraScreenFit:SetScreenFitFov(arg1) end

---@param arg1 Engine.Vector3|table
function Framework.Utils.EngineEx.VirtualCameraScreenFit:SetScreenFitPosition(arg1) end

---Helpers that need no engine: tuples and arithmetic.
---@class Framework.Utils.NonEngine
Framework.Utils.NonEngine = {}

---A group of one to eight values, borrowed from a pool and closed by its last holder.
---@class Framework.Utils.NonEngine.CTuple
---@field length integer Read-only.
---@field isValid boolean Read-only.
---@field t1 any Read-only.
---@field t2 any Read-only.
---@field t3 any Read-only.
---@field t4 any Read-only.
---@field t5 any Read-only.
---@field t6 any Read-only.
---@field t7 any Read-only.
---@field t8 any Read-only.
Framework.Utils.NonEngine.CTuple = {}

---@param arg1 any
---@return any
---@overload fun(arg1: any, arg2: any): any
---@overload fun(arg1: any, arg2: any, arg3: any): any
---@overload fun(arg1: any, arg2: any, arg3: any, arg4: any): any
---@overload fun(arg1: any, arg2: any, arg3: any, arg4: any, arg5: any): any
---@overload fun(arg1: any, arg2: any, arg3: any, arg4: any, arg5: any, arg6: any): any
---@overload fun(arg1: any, arg2: any, arg3: any, arg4: any, arg5: any, arg6: any, arg7: any): any
---@overload fun(arg1: any, arg2: any, arg3: any, arg4: any, arg5: any, arg6: any, arg7: any, arg8: any): any
function Framework.Utils.NonEngine.CTuple.Create(arg1) end

function Framework.Utils.NonEngine.CTuple:Close() end

function Framework.Utils.NonEngine.CTuple:Dispose() end

---@param arg1 integer
---@return any
function Framework.Utils.NonEngine.CTuple:Item(arg1) end

---Turns 64-bit integers into bytes and back; the two use opposite byte orders.
---@class Framework.Utils.NonEngine.MathUtil
Framework.Utils.NonEngine.MathUtil = {}

---@param arg1 integer
---@return string
function Framework.Utils.NonEngine.MathUtil.LongToBytes(arg1) end

---@param arg1 string
---@return integer
function Framework.Utils.NonEngine.MathUtil.PadToLong(arg1) end

---A parsed XML document.
---@class Framework.XmlDocument
---@field DocumentElement Framework.XmlElement Read-only.
Framework.XmlDocument = {}

---@param arg1 string
---@return Framework.XmlDocument
function Framework.XmlDocument.Parse(arg1) end

---@return string
function Framework.XmlDocument:ToString() end

---One element of an XML document; it keeps its document alive.
---@class Framework.XmlElement
---@field Name string Read-only.
---@field InnerText string Read-only.
Framework.XmlElement = {}

---@param arg1 string
---@return Framework.XmlElement
function Framework.XmlElement:AppendElement(arg1) end

---@return Framework.XmlElement[]
function Framework.XmlElement:Children() end

---@param arg1 string
---@return string
function Framework.XmlElement:GetAttribute(arg1) end

---@param arg1 string
---@return boolean
function Framework.XmlElement:HasAttribute(arg1) end

---@param arg1 string
---@param arg2 string
function Framework.XmlElement:SetAttribute(arg1, arg2) end

---Lays out rows of immediate-mode GUI rectangles.
---@class GUIRectHelper
---@field orgin Engine.Vector2
---@field DefaultWidth number
---@field DefaultHeight number
---@field IntervalHorizontal number
---@field IntervalVertical number
---@field IsHorizontal boolean
---@field LastRect Engine.Rect
---@field DefaultFont Engine.Ui.Font?
---@field CurrentAreaRect Engine.Rect Read-only.
---@field GetDefaultFontLineHeight integer Read-only.
GUIRectHelper = {}

---@return GUIRectHelper
function GUIRectHelper.New() end

---@param arg1 string
---@param arg2? Engine.Ui.Font Default nil.
---@return integer
function GUIRectHelper:GetGUIStringWidth(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@return Engine.Rect
function GUIRectHelper:GetRect(arg1, arg2) end

---@param arg1? Engine.Vector2|table
---@param arg2? number
---@param arg3? number
---@overload fun(self: GUIRectHelper, arg1: Engine.Rect|table)
function GUIRectHelper:Initialize(arg1, arg2, arg3) end

---Routes the game's events by name to the handlers that scripts and C++ register.
---@class GameEventManager
---@field Instance GameEventManager Read-only.
GameEventManager = {}

function GameEventManager:Clear() end

function GameEventManager:ClearAllCallback() end

---@param arg1 string
---@param arg2? function
---@return function?
function GameEventManager:RegisterEvent(arg1, arg2) end

---@param arg1? function
function GameEventManager:RegisterHandlerEvent(arg1) end

---@param arg1? function
function GameEventManager:RegisterRemoveHandlerEvent(arg1) end

---@param arg1? function
function GameEventManager:RegisterRemoveHandlerEventAll(arg1) end

---@param arg1? function
function GameEventManager:RegisterSendHandlerEvent(arg1) end

---@param arg1 string
---@param arg2? function
function GameEventManager:RemoveEvent(arg1, arg2) end

---@param arg1 string
function GameEventManager:RemoveEventAll(arg1) end

---@param arg1? function
---@param arg2? any[]
function GameEventManager:RunGameEventHandler(arg1, arg2) end

---@param arg1? string
---@param arg2? any[]
function GameEventManager:SendEvent(arg1, arg2) end

---@param arg1 string
---@param arg2? any[]
function GameEventManager:SendEventImmediately(arg1, arg2) end

function GameEventManager:Tick() end

---Helpers for scene objects: set the layer of a hierarchy, or get an object's path.
---@class GameObjectExtensiton
GameObjectExtensiton = {}

---@param arg1 Engine.SceneObject
---@return string
function GameObjectExtensiton.GetUIPathInHierarchy(arg1) end

---@param arg1 any
---@param arg2 integer
function GameObjectExtensiton.SetLayer(arg1, arg2) end

---The launcher of the boot scene: starts the SDK, fetches the content and starts the scripts.
---@class GameRoot : Ilvo.Launcher
---@field isSimWindows boolean
---@field isWindowsDevQA boolean
GameRoot = {}

---@return Engine.Vector2
function GameRoot:GetCurrResolution() end

function GameRoot:PrepareDesktop() end

---The loading screen: progress, texts, logo, music and video.
---@class GameUpdater : Engine.Component
---@field canvas Engine.Ui.Canvas?
---@field txt_debug Engine.Ui.Text?
---@field logo Engine.SceneObject?
---@field bgm Engine.SoundSource?
---@field login_video LoginVideo?
---@field img_diban Engine.SceneObject?
---@field mask Engine.SceneObject?
---@field cnRoot Engine.SceneObject?
---@field text_cn Engine.Ui.Text?
---@field versionTxt Engine.Ui.Text?
---@field logo_ilvo Engine.SceneObject?
---@field logo1_ilvo Engine.SceneObject?
---@field logo2_ilvo Engine.SceneObject?
---@field logo_cn Engine.SceneObject?
---@field logo1_cn Engine.SceneObject?
---@field logo2_cn Engine.SceneObject?
---@field panel_start Engine.SceneObject?
---@field panel_go Engine.SceneObject?
---@field btn_go Engine.Ui.Button?
---@field label_btn_go Engine.Ui.Text?
---@field tips_network Engine.SceneObject?
---@field panel_update Engine.SceneObject?
---@field tips_update Engine.SceneObject?
---@field label_update_progress Engine.Ui.Text?
---@field label_update_speed Engine.Ui.Text?
---@field label_update_maxSize Engine.Ui.Text?
---@field update_progress_bar_total Engine.Ui.Slider?
---@field touchScreen Engine.Ui.Text?
---@field panel_loading Engine.SceneObject?
---@field tips_loading Engine.SceneObject?
---@field label_loading_progress Engine.Ui.Text?
---@field loading_progress_bar Engine.Ui.Slider?
---@field dialogRoot Engine.SceneObject?
---@field dialogStyleOk Engine.SceneObject?
---@field dialogStyleYesNo Engine.SceneObject?
---@field dialogTitleGo Engine.SceneObject?
---@field dialogTitle Engine.Ui.Text?
---@field dialogContent Engine.Ui.Text?
---@field dialogBtnOk Engine.Ui.Button?
---@field dialogBtnYes Engine.Ui.Button?
---@field dialogBtnNo Engine.Ui.Button?
---@field dialogBtnYesIcon Engine.SceneObject?
---@field dialogBtnNoIcon Engine.SceneObject?
---@field dialogBtnYesLabel Engine.Ui.Text?
---@field dialogBtnNoLabel Engine.Ui.Text?
---@field instance GameUpdater?
GameUpdater = {}

function GameUpdater:Begin() end

function GameUpdater:CloseDialog() end

---@return Engine.Task
function GameUpdater:DoUpdate() end

---@param arg1 boolean
function GameUpdater:EnableRoot(arg1) end

function GameUpdater:End() end

---@param arg1 number
---@param arg2 number
---@param arg3 number
function GameUpdater:FakeProgress(arg1, arg2, arg3) end

---@param arg1 string
---@return string
function GameUpdater:GetText(arg1) end

---@param arg1 number
---@param arg2 string
function GameUpdater:OnLoadingProgress(arg1, arg2) end

---@param arg1 number
---@param arg2 string
---@param arg3 string
---@param arg4 string
function GameUpdater:OnUpdateProgress(arg1, arg2, arg3, arg4) end

---@param arg1? function
function GameUpdater:PlayLoadingVideo(arg1) end

---@param arg1? function
function GameUpdater:PlayVideo(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 string
---@param arg4 boolean
---@overload fun(self: GameUpdater, arg1: string)
function GameUpdater:SetLabelContents(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? function
function GameUpdater:ShowDialogOk(arg1, arg2) end

---@param arg1 string
---@param arg2? function
---@param arg3? function
---@param arg4? string
---@param arg5? string
function GameUpdater:ShowDialogYesNo(arg1, arg2, arg3, arg4, arg5) end

function GameUpdater:StopVideo() end

---The game: its object, settings, pools, preferences and battle.
---@class Gameplay
Gameplay = {}

---The battle: time scaling and property tables.
---@class Gameplay.Battle
Gameplay.Battle = {}

---Slow motion for a battle: a factor that ramps to a target, holds and ramps back.
---@class Gameplay.Battle.BattleTimeScaler
---@field timeScale number
---@field timeScaleFixed FixedPoint.FP Read-only.
Gameplay.Battle.BattleTimeScaler = {}

---@return Gameplay.Battle.BattleTimeScaler
function Gameplay.Battle.BattleTimeScaler.New() end

function Gameplay.Battle.BattleTimeScaler:Dispose() end

---@param arg1 integer
function Gameplay.Battle.BattleTimeScaler:KillTask(arg1) end

---@param arg1? Framework.Noti.Notification Default nil.
function Gameplay.Battle.BattleTimeScaler:OnBeginUltShowTime(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return integer
function Gameplay.Battle.BattleTimeScaler:PushTask(arg1, arg2, arg3, arg4) end

function Gameplay.Battle.BattleTimeScaler:Reset() end

function Gameplay.Battle.BattleTimeScaler:Update() end

---Property tables and the expressions that compute their values.
---@class Gameplay.Battle.CC
Gameplay.Battle.CC = {}

---Evaluates the operators of battle expressions.
---@class Gameplay.Battle.CC.CEvaluator
Gameplay.Battle.CC.CEvaluator = {}

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return Gameplay.Battle.CC.COperandFP
function Gameplay.Battle.CC.CEvaluator.Add(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return Gameplay.Battle.CC.COperandFP
function Gameplay.Battle.CC.CEvaluator.Div(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return Gameplay.Battle.CC.COperandFP
function Gameplay.Battle.CC.CEvaluator.Mul(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return Gameplay.Battle.CC.COperandFP
function Gameplay.Battle.CC.CEvaluator.Step(arg1, arg2) end

---@param arg1 FixedPoint.FP|table
---@return Gameplay.Battle.CC.COperandFP
function Gameplay.Battle.CC.CEvaluator.Strip(arg1) end

---@param arg1 FixedPoint.FP|table
---@param arg2 FixedPoint.FP|table
---@return Gameplay.Battle.CC.COperandFP
function Gameplay.Battle.CC.CEvaluator.Sub(arg1, arg2) end

---A compiled battle expression, one for each distinct text.
---@class Gameplay.Battle.CC.CExpressionParser
---@field expression string Read-only.
---@field tokens Gameplay.Battle.CC.IToken[] Read-only.
Gameplay.Battle.CC.CExpressionParser = {}

---@param arg1 string
---@return Gameplay.Battle.CC.CExpressionParser
function Gameplay.Battle.CC.CExpressionParser.GetParser(arg1) end

---A fixed-point number in an expression.
---@class Gameplay.Battle.CC.COperandFP : Gameplay.Battle.CC.IOperand
---@field value FixedPoint.FP
Gameplay.Battle.CC.COperandFP = {}

---@return Gameplay.Battle.CC.COperandFP
---@overload fun(arg1: FixedPoint.FP|table): Gameplay.Battle.CC.COperandFP
function Gameplay.Battle.CC.COperandFP.New() end

---@param arg1? FixedPoint.FP|table
function Gameplay.Battle.CC.COperandFP:Init(arg1) end

---Pools of temporary operands.
---@class Gameplay.Battle.CC.COperandFactory
Gameplay.Battle.CC.COperandFactory = {}

---@param arg1 Gameplay.Battle.CC.OPERAND_TYPE|string
---@return Gameplay.Battle.CC.IOperand[]
function Gameplay.Battle.CC.COperandFactory.GetPool(arg1) end

---@param arg1 Gameplay.Battle.CC.OPERAND_TYPE|string
---@param arg2 FixedPoint.FP|table
---@return any
---@overload fun(arg1: Gameplay.Battle.CC.OPERAND_TYPE|string, arg2: string): any
function Gameplay.Battle.CC.COperandFactory.GetTempOperand(arg1, arg2) end

---@param arg1 Gameplay.Battle.CC.IOperand
function Gameplay.Battle.CC.COperandFactory.RecycleTempOperand(arg1) end

---A property named in an expression.
---@class Gameplay.Battle.CC.COperandField : Gameplay.Battle.CC.IOperand
---@field value string
---@field tempIndex integer Read-only.
---@field isGlobal boolean Read-only.
Gameplay.Battle.CC.COperandField = {}

---@return Gameplay.Battle.CC.COperandField
---@overload fun(arg1: string): Gameplay.Battle.CC.COperandField
function Gameplay.Battle.CC.COperandField.New() end

---@param arg1 Gameplay.Battle.CC.CProperty
---@return Gameplay.Battle.CC.CProperty
function Gameplay.Battle.CC.COperandField:GetFreshPropertyInTable(arg1) end

---@param arg1? string Default "".
function Gameplay.Battle.CC.COperandField:Init(arg1) end

---An operator of an expression, with its priority.
---@class Gameplay.Battle.CC.COperator : Gameplay.Battle.CC.IToken
---@field type Gameplay.Battle.CC.OPERATOR_TYPE Read-only.
Gameplay.Battle.CC.COperator = {}

---@param arg1 Gameplay.Battle.CC.OPERATOR_TYPE|string
---@param arg2 Gameplay.Battle.CC.OPERATOR_TYPE|string
---@return integer
function Gameplay.Battle.CC.COperator.ComparePriority(arg1, arg2) end

---@param arg1 string
---@param arg2? boolean Default true.
---@return Gameplay.Battle.CC.OPERATOR_TYPE
function Gameplay.Battle.CC.COperator.ConvertOperator(arg1, arg2) end

---@param arg1 Gameplay.Battle.CC.OPERATOR_TYPE|string
---@return Gameplay.Battle.CC.COperator
function Gameplay.Battle.CC.COperator.New(arg1) end

---One value of a property table, computed lazily from its expression.
---@class Gameplay.Battle.CC.CProperty
---@field value FixedPoint.FP
---@field isDirty boolean
---@field table Gameplay.Battle.CC.CPropertyTable?
---@field decl Gameplay.Battle.CC.CPropertyDeclaration Read-only.
---@field name string Read-only.
Gameplay.Battle.CC.CProperty = {}

---@param arg1 Gameplay.Battle.CC.CPropertyDeclaration?
---@return Gameplay.Battle.CC.CProperty
function Gameplay.Battle.CC.CProperty.New(arg1) end

---@param arg1 string
function Gameplay.Battle.CC.CProperty:AddRelatedKey(arg1) end

function Gameplay.Battle.CC.CProperty:ClearRelatedKey() end

function Gameplay.Battle.CC.CProperty:ConfirmInitState() end

---@param arg1 string
---@return string
function Gameplay.Battle.CC.CProperty:GetEventExpression(arg1) end

---@param arg1 string
---@param arg2? integer Default -1.
---@param arg3? boolean Default false.
---@return Gameplay.Battle.CC.CProperty
function Gameplay.Battle.CC.CProperty:GetFreshPropertyInTable(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? integer Default -1.
---@param arg3? boolean Default false.
---@return Gameplay.Battle.CC.CProperty
function Gameplay.Battle.CC.CProperty:GetPropertyInTable(arg1, arg2, arg3) end

function Gameplay.Battle.CC.CProperty:InitValue() end

---@param arg1 string
function Gameplay.Battle.CC.CProperty:OnEvent(arg1) end

function Gameplay.Battle.CC.CProperty:ReleaseValue() end

---@param arg1 string
function Gameplay.Battle.CC.CProperty:RemoveRelatedKey(arg1) end

function Gameplay.Battle.CC.CProperty:RevertToInitState() end

---@param arg1 Gameplay.Battle.CC.CProperty
---@param arg2 Gameplay.Battle.CC.CExpressionParser
function Gameplay.Battle.CC.CProperty:RunExpression(arg1, arg2) end

---@param arg1 Gameplay.Battle.CC.CProperty
---@param arg2 boolean
function Gameplay.Battle.CC.CProperty:SetRelatedPropertiesDirty(arg1, arg2) end

---@return boolean
function Gameplay.Battle.CC.CProperty:UpdateValue() end

---What a declaration file says of one property.
---@class Gameplay.Battle.CC.CPropertyDeclaration
---@field name string Read-only.
---@field valueType string Read-only.
---@field InitValue FixedPoint.FP Read-only.
---@field MinValueStr string Read-only.
---@field MaxValueStr string Read-only.
---@field divideValue number Read-only.
---@field parser Gameplay.Battle.CC.CExpressionParser Read-only.
Gameplay.Battle.CC.CPropertyDeclaration = {}

---@param arg1 string
---@param arg2 string
---@param arg3 FixedPoint.FP|table
---@param arg4 string
---@param arg5 string
---@param arg6 string
---@param arg7 string
---@return Gameplay.Battle.CC.CPropertyDeclaration
function Gameplay.Battle.CC.CPropertyDeclaration.New(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 string
---@return boolean
function Gameplay.Battle.CC.CPropertyDeclaration:ContainsEventExpression(arg1) end

---@return table<any, Gameplay.Battle.CC.CExpressionParser>
function Gameplay.Battle.CC.CPropertyDeclaration:GetAllEventParsers() end

---@param arg1 string
---@return string
function Gameplay.Battle.CC.CPropertyDeclaration:GetEventExpression(arg1) end

---@param arg1 string
---@return Gameplay.Battle.CC.CExpressionParser?
function Gameplay.Battle.CC.CPropertyDeclaration:GetEventExpressionParser(arg1) end

---@param arg1 string
---@param arg2 string
function Gameplay.Battle.CC.CPropertyDeclaration:RegisterEventExpression(arg1, arg2) end

---The battle values of one fighter, skill or effect.
---@class Gameplay.Battle.CC.CPropertyTable : IDataPoolElement
---@field FP_I string Read-only.
---@field FP_F string Read-only.
---@field FP_NAME string Read-only.
---@field logUpdateProperty boolean
---@field name string
---@field cacheKey string
---@field dirtyProperties Gameplay.Battle.CC.CProperty[] Read-only.
---@field onUpdatedDirtyProperties Base.Event Event.
Gameplay.Battle.CC.CPropertyTable = {}

---@return Gameplay.Battle.CC.CPropertyTable
function Gameplay.Battle.CC.CPropertyTable.New() end

---@param arg1 DataVariableTable
function Gameplay.Battle.CC.CPropertyTable:AddData(arg1) end

---@param arg1 string
---@param arg2 integer
function Gameplay.Battle.CC.CPropertyTable:AddValueInt32(arg1, arg2) end

function Gameplay.Battle.CC.CPropertyTable:ConfirmInitState() end

---@param arg1 string
---@return boolean
function Gameplay.Battle.CC.CPropertyTable:ContainsProperty(arg1) end

---@return table<any, Gameplay.Battle.CC.CProperty>
function Gameplay.Battle.CC.CPropertyTable:GetAllProperty() end

---@return table<any, FixedPoint.FP>
function Gameplay.Battle.CC.CPropertyTable:GetAllPropertyValue() end

---@return any[][]
function Gameplay.Battle.CC.CPropertyTable:GetEnumerator() end

---@param arg1 string
---@param arg2? integer Default -1.
---@param arg3? boolean Default false.
---@return Gameplay.Battle.CC.CProperty
function Gameplay.Battle.CC.CPropertyTable:GetProperty(arg1, arg2, arg3) end

---@param arg1 string
---@return FixedPoint.FP
function Gameplay.Battle.CC.CPropertyTable:GetValue(arg1) end

---@param arg1 string
---@return number
function Gameplay.Battle.CC.CPropertyTable:GetValueDouble(arg1) end

---@param arg1 string
---@param ... any
function Gameplay.Battle.CC.CPropertyTable:NotifyTableEvent(arg1, ...) end

---@param arg1 string
---@param arg2 string
---@param ... any
function Gameplay.Battle.CC.CPropertyTable:NotifyTableEventToProperty(arg1, arg2, ...) end

function Gameplay.Battle.CC.CPropertyTable:RevertToInitState() end

---@param arg1 string
---@param arg2 Gameplay.Battle.CC.CProperty
function Gameplay.Battle.CC.CPropertyTable:SetProperty(arg1, arg2) end

---@param arg1 string
---@param arg2 FixedPoint.FP|table
function Gameplay.Battle.CC.CPropertyTable:SetValue(arg1, arg2) end

---@param arg1 string
function Gameplay.Battle.CC.CPropertyTable:UpdateValue(arg1) end

function Gameplay.Battle.CC.CPropertyTable:UpdateValues() end

---One declaration file, which makes property tables.
---@class Gameplay.Battle.CC.CPropertyTableDeclaration
---@field name string Read-only.
Gameplay.Battle.CC.CPropertyTableDeclaration = {}

function Gameplay.Battle.CC.CPropertyTableDeclaration.ClearCache() end

---@param arg1 string
---@param arg2 string[]
---@return Gameplay.Battle.CC.CPropertyTable
function Gameplay.Battle.CC.CPropertyTableDeclaration.CreateTable(arg1, arg2) end

---@param arg1 string
---@return Gameplay.Battle.CC.CPropertyTableDeclaration
function Gameplay.Battle.CC.CPropertyTableDeclaration.GetDeclaration(arg1) end

---@param arg1 Gameplay.Battle.CC.CPropertyTable
function Gameplay.Battle.CC.CPropertyTableDeclaration.ReleaseTable(arg1) end

---@param arg1 string
---@return Gameplay.Battle.CC.CPropertyDeclaration
function Gameplay.Battle.CC.CPropertyTableDeclaration:GetPropertyDeclaration(arg1) end

---Holds the global property table that every expression can read.
---@class Gameplay.Battle.CC.CPropertyTableGlobalEnvironment
---@field instance Gameplay.Battle.CC.CPropertyTableGlobalEnvironment Read-only.
---@field globalTable Gameplay.Battle.CC.CPropertyTable Read-only.
Gameplay.Battle.CC.CPropertyTableGlobalEnvironment = {}

---@param arg1 string
---@return Gameplay.Battle.CC.CProperty
function Gameplay.Battle.CC.CPropertyTableGlobalEnvironment:GetPropertyFromGlobalTable(arg1) end

function Gameplay.Battle.CC.CPropertyTableGlobalEnvironment:Rebuild() end

---A number or a property in an expression; the base of operands.
---@class Gameplay.Battle.CC.IOperand : Gameplay.Battle.CC.IToken
---@field type Gameplay.Battle.CC.OPERAND_TYPE Read-only.
---@field isTemp boolean Read-only.
Gameplay.Battle.CC.IOperand = {}

---@param arg1 Gameplay.Battle.CC.IOperand
---@param arg2 Gameplay.Battle.CC.CProperty
---@return Gameplay.Battle.CC.COperandFP
function Gameplay.Battle.CC.IOperand:EvaluateAdd(arg1, arg2) end

---@param arg1 Gameplay.Battle.CC.IOperand
---@param arg2 Gameplay.Battle.CC.CProperty
---@return Gameplay.Battle.CC.COperandFP
function Gameplay.Battle.CC.IOperand:EvaluateDiv(arg1, arg2) end

---@param arg1 Gameplay.Battle.CC.IOperand
---@param arg2 Gameplay.Battle.CC.CProperty
---@return Gameplay.Battle.CC.COperandFP
function Gameplay.Battle.CC.IOperand:EvaluateMul(arg1, arg2) end

---@param arg1 Gameplay.Battle.CC.IOperand
---@param arg2 Gameplay.Battle.CC.CProperty
---@return Gameplay.Battle.CC.COperandFP
function Gameplay.Battle.CC.IOperand:EvaluateStep(arg1, arg2) end

---@param arg1 Gameplay.Battle.CC.CProperty
---@return Gameplay.Battle.CC.COperandFP
function Gameplay.Battle.CC.IOperand:EvaluateStrip(arg1) end

---@param arg1 Gameplay.Battle.CC.IOperand
---@param arg2 Gameplay.Battle.CC.CProperty
---@return Gameplay.Battle.CC.COperandFP
function Gameplay.Battle.CC.IOperand:EvaluateSub(arg1, arg2) end

function Gameplay.Battle.CC.IOperand:Release() end

---An operand or an operator of an expression.
---@class Gameplay.Battle.CC.IToken
---@field tokenType Gameplay.Battle.CC.TOKEN_TYPE Read-only.
Gameplay.Battle.CC.IToken = {}

---Whether an operand is a number or a property.
---@enum Gameplay.Battle.CC.OPERAND_TYPE
Gameplay.Battle.CC.OPERAND_TYPE = {
    FP = 0,
    FIELD = 1,
}

---The operators of expressions; a lower value binds tighter.
---@enum Gameplay.Battle.CC.OPERATOR_TYPE
Gameplay.Battle.CC.OPERATOR_TYPE = {
    LB = 10,
    RB = 11,
    PS = 21,
    NS = 22,
    MUL = 30,
    DIV = 31,
    ADD = 40,
    SUB = 41,
    STEP = 50,
    STRIP = 60,
    END = 255,
    ERR = 256,
}

---Whether a token is an operand or an operator.
---@enum Gameplay.Battle.CC.TOKEN_TYPE
Gameplay.Battle.CC.TOKEN_TYPE = {
    OPERAND = 1,
    OPERATOR = 2,
}

---The running game: states, pause, time scale, and what each frame drives.
---@class Gameplay.CGame
---@field Instance Gameplay.CGame? Read-only.
---@field isValid boolean Read-only.
---@field SfxMgr Framework.Sfx.SfxManager Read-only.
---@field AudioMgr Framework.Audio.AudioManager Read-only.
---@field LuaMgr Torvik.Lua.LuaScriptMgr Read-only.
---@field uiModelMgr Gameplay.Character.CCharacterUIModelMgr Read-only.
---@field m_machine Framework.SM.StateMachine Read-only.
---@field battleTimeScaler Gameplay.Battle.BattleTimeScaler Read-only.
---@field MazePool any Read-only.
---@field ShowcasePool any Read-only.
---@field notiCenter Framework.Noti.NotiCenter Read-only.
---@field LuaBattleProxy Binding.LuaTable Read-only.
---@field totalTimeScaleWithPaused number Read-only.
---@field uiCamera_front Engine.Camera?
---@field uiCamera_back Engine.Camera?
---@field resolutionScale number
---@field resolutionRatio number
---@field paused boolean
---@field deltaTimeScale number
---@field deltaTimeScaleFixed FixedPoint.FP
---@field deltaTimeWithoutBattleWorldTimeScale number
Gameplay.CGame = {}

function Gameplay.CGame.CreateInstance() end

---@param state string
---@param enterParam? any Default nil.
---@param exitParams? any Default nil.
function Gameplay.CGame:ChangeState(state, enterParam, exitParams) end

function Gameplay.CGame:Dispose() end

function Gameplay.CGame:DisposeMaze() end

---@return number
function Gameplay.CGame:GetBattleTimeScale() end

---@return FixedPoint.FP
function Gameplay.CGame:GetFPBattleTimeScale() end

---@param arg1? any Default nil.
---@param arg2? any Default nil.
function Gameplay.CGame:GoToBattle(arg1, arg2) end

---@param arg1? any Default nil.
---@param arg2? any Default nil.
function Gameplay.CGame:GoToCharacter(arg1, arg2) end

---@param arg1? any Default nil.
function Gameplay.CGame:GoToDungeons(arg1) end

---@param arg1? any Default nil.
---@param arg2? any Default nil.
function Gameplay.CGame:GoToHome(arg1, arg2) end

function Gameplay.CGame:GoToLogin() end

---@param arg1? any Default nil.
---@param arg2? any Default nil.
function Gameplay.CGame:GoToMaze(arg1, arg2) end

---@param arg1? any Default nil.
function Gameplay.CGame:GoToNewWorld(arg1) end

---@param arg1? any Default nil.
function Gameplay.CGame:GoToSummon(arg1) end

---@param arg1? any Default nil.
---@param arg2? any Default nil.
function Gameplay.CGame:GoToTrial(arg1, arg2) end

function Gameplay.CGame:Init() end

function Gameplay.CGame:SleepMaze() end

---The player's options for this device, kept in a settings file.
---@class Gameplay.CGameSetting
---@field IniFilePath string
---@field CurLanguage integer Read-only.
---@field CurLanguage_Code string Read-only.
---@field IsLuaProfiler boolean
---@field Volume_Efect_Fix number
---@field Volume_BGM_Fix number
---@field Volume_Voice_Fix number
---@field Volume_Effect number
---@field Volume_BGM number
---@field Volume_Voice number
---@field ShowTouchSfx boolean
---@field PowerSaveMode boolean
---@field Battle_DisplayHealthBar boolean
---@field Battle_DisplayText boolean
---@field Battle_UnitCastUlt boolean
---@field Battle_HeroVoice boolean
---@field HighDetails boolean
---@field PlayVideo boolean
Gameplay.CGameSetting = {}

function Gameplay.CGameSetting.ApplySettings() end

function Gameplay.CGameSetting.DeleteSettingData() end

---@return number
function Gameplay.CGameSetting.JustSeekBGMVolumeFromIniFile() end

---@return boolean
function Gameplay.CGameSetting.LoadSettingData() end

---@return boolean
function Gameplay.CGameSetting.SaveSettingData() end

---@param arg1? string Default "".
function Gameplay.CGameSetting.SetCurrentLanguage(arg1) end

function Gameplay.CGameSetting.SetDefaultSettings() end

---@param arg1 boolean
function Gameplay.CGameSetting.SetPowerSaveMode(arg1) end

---@param arg1 boolean
function Gameplay.CGameSetting.SetTouchSfxActive(arg1) end

---@param arg1 number
function Gameplay.CGameSetting.SetVolume_BGM(arg1) end

---@param arg1 number
function Gameplay.CGameSetting.SetVolume_Effect(arg1) end

---@param arg1 number
function Gameplay.CGameSetting.SetVolume_Voice(arg1) end

---Tells the family and model of the graphics processor, for choosing a quality.
---@class Gameplay.CGpuDetect
Gameplay.CGpuDetect = {}

---@param arg1 string
---@return string
function Gameplay.CGpuDetect.DetectAndroidType(arg1) end

---@param arg1 string[]
---@return integer
function Gameplay.CGpuDetect.GetFromTokens_AnrenoNumber(arg1) end

---@param arg1 string[]
---@return integer
function Gameplay.CGpuDetect.GetFromTokens_MailNumber(arg1) end

---@param arg1 string
---@return string[]
function Gameplay.CGpuDetect.Split2Tokens(arg1) end

---@param arg1? string
---@return boolean
---@return integer
function Gameplay.CGpuDetect.TryGetInt(arg1) end

---@param arg1 string
---@return Gameplay.CGpuDetectType
---@return string[]
function Gameplay.CGpuDetect.checkGPU_Android(arg1) end

---@param arg1 string[]
---@param arg2 string
---@return boolean
function Gameplay.CGpuDetect.isTokensContains(arg1, arg2) end

---The families of graphics processors.
---@enum Gameplay.CGpuDetectType
Gameplay.CGpuDetectType = {
    adreno = 0,
    mali = 1,
    tegra = 2,
    vivante = 3,
    powervr = 4,
    Unknown = 5,
    Unsupport = 6,
}

---Keeps clones of templates for reuse, in one queue for each tag.
---@class Gameplay.CObjectPool
Gameplay.CObjectPool = {}

---@param arg1? table|string
---@return Gameplay.CObjectPool
function Gameplay.CObjectPool.New(arg1) end

---@param arg1 string
---@param arg2? boolean Default true.
---@return Engine.Object?
function Gameplay.CObjectPool:Get(arg1, arg2) end

---@param arg1 string
---@param arg2? boolean Default false.
---@return (Engine.Object?)[]?
function Gameplay.CObjectPool:GetPool(arg1, arg2) end

---@param arg1 string
---@return Engine.Object?
function Gameplay.CObjectPool:GetTemplate(arg1) end

---@param arg1 string
---@return boolean
function Gameplay.CObjectPool:HasRegistered(arg1) end

---@param arg1 string
---@param arg2 Engine.Object?
function Gameplay.CObjectPool:RegisterPool(arg1, arg2) end

---@param arg1 string
function Gameplay.CObjectPool:Release(arg1) end

function Gameplay.CObjectPool:ReleaseAll() end

---@param arg1 Engine.Object?
function Gameplay.CObjectPool:Return(arg1) end

---@param arg1 string
---@param arg2 integer
function Gameplay.CObjectPool:Warmup(arg1, arg2) end

---Planar geometry helpers: angles, lines and circles in the XZ plane.
---@class Gameplay.CVector2Tools
Gameplay.CVector2Tools = {}

---@param arg1 Engine.Vector2|table
---@param arg2 Engine.Vector2|table
---@return number
function Gameplay.CVector2Tools.DeltaAngle(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return number
function Gameplay.CVector2Tools.DeltaAngleXZ(arg1, arg2) end

---@param arg1 Engine.Vector2|table
---@param arg2 Engine.Vector2|table
---@param arg3 Engine.Vector2|table
---@param arg4 number
---@return boolean
function Gameplay.CVector2Tools.LineCircleIntersect(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.Vector2|table
---@param arg2 Engine.Vector2|table
---@param arg3 Engine.Vector2|table
---@param arg4 number
---@return boolean
function Gameplay.CVector2Tools.RayCircleIntersect(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.Vector3|table
---@return Engine.Vector2
function Gameplay.CVector2Tools.XZ(arg1) end

---Helpers for the yaw and pitch of directions.
---@class Gameplay.CVector3Tools
Gameplay.CVector3Tools = {}

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@param arg3 number
---@param arg4 integer
---@return Engine.Vector3
---@return boolean
---@return number
function Gameplay.CVector3Tools.ClampDirection(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return Engine.Vector3
function Gameplay.CVector3Tools.Div(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@param arg3 number
---@return Engine.Vector3
function Gameplay.CVector3Tools.ExtractHorizontal(arg1, arg2, arg3) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@param arg3 number
---@return Engine.Vector3
function Gameplay.CVector3Tools.ExtractVertical(arg1, arg2, arg3) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return Engine.Vector3
function Gameplay.CVector3Tools.Flatten(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@return number
---@overload fun(arg1: Engine.Vector3|table, arg2: Engine.Vector3|table, arg3: Engine.Vector3|table, arg4: Engine.Vector3|table): number
function Gameplay.CVector3Tools.GetBank(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@return number
---@overload fun(arg1: Engine.Vector3|table, arg2: Engine.Vector3|table, arg3: Engine.Vector3|table): number
function Gameplay.CVector3Tools.GetPitch(arg1) end

---@param arg1 Engine.Vector3|table
---@return number
---@overload fun(arg1: Engine.Vector3|table, arg2: Engine.Vector3|table, arg3: Engine.Vector3|table): number
function Gameplay.CVector3Tools.GetYaw(arg1) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Quaternion|table
---@param arg3 Engine.Vector3|table
---@param arg4 Engine.Vector3|table
---@return Engine.Vector3
function Gameplay.CVector3Tools.InverseTransformPoint(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.Transform
---@param arg2 Engine.Vector3|table
---@return Engine.Vector3
function Gameplay.CVector3Tools.InverseTransformPointUnscaled(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@param arg3 number
---@return Engine.Vector3
function Gameplay.CVector3Tools.Lerp(arg1, arg2, arg3) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@param arg3 Engine.Vector3|table
---@param arg4 Engine.Vector3|table
---@return Engine.Vector3
function Gameplay.CVector3Tools.LineToPlane(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@param arg3 Engine.Vector3|table
---@return Engine.Vector3
function Gameplay.CVector3Tools.PointToPlane(arg1, arg2, arg3) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@param arg3 number
---@return Engine.Vector3
function Gameplay.CVector3Tools.Slerp(arg1, arg2, arg3) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Quaternion|table
---@param arg3 Engine.Vector3|table
---@param arg4 Engine.Vector3|table
---@return Engine.Vector3
function Gameplay.CVector3Tools.TransformPoint(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.Transform
---@param arg2 Engine.Vector3|table
---@return Engine.Vector3
function Gameplay.CVector3Tools.TransformPointUnscaled(arg1, arg2) end

---@class Gameplay.Character
Gameplay.Character = {}

---What scripts hand to the character screen: the heroes to load ahead.
---@class Gameplay.Character.CCharacterContext
---@field preloadTemplateIDs integer[]
Gameplay.Character.CCharacterContext = {}

---@return Gameplay.Character.CCharacterContext
function Gameplay.Character.CCharacterContext.New() end

---Opens hero models in the UI, parks closed ones in pools of recent heroes, and keeps the character roots.
---@class Gameplay.Character.CCharacterUIModelMgr
---@field DEFAULT_PROFILE_NAME string Read-only.
---@field LRU_MAX_NUM integer Read-only.
---@field Instance Gameplay.Character.CCharacterUIModelMgr Read-only.
---@field openModels UI.UIModel[] Read-only.
---@field poolCount integer Read-only.
---@field parkedCount integer Read-only.
---@field isRunning boolean Read-only.
Gameplay.Character.CCharacterUIModelMgr = {}

---@param type integer
---@return integer
function Gameplay.Character.CCharacterUIModelMgr.GetModelCacheMaxCount(type) end

---The most pools while a pool of that type is made, counting the pools of every type.
---@param type integer
---@param count integer
function Gameplay.Character.CCharacterUIModelMgr.SetModelCacheCount(type, count) end

---@param id integer
---@param root Gameplay.Character.CharacterRoot?
function Gameplay.Character.CCharacterUIModelMgr:AddCharacterRoot(id, root) end

---@param clearResources? boolean Default false.
function Gameplay.Character.CCharacterUIModelMgr:ClearAll(clearResources) end

function Gameplay.Character.CCharacterUIModelMgr:ClearAllPhotostudioProfiles() end

function Gameplay.Character.CCharacterUIModelMgr:CloseAllUIModels() end

---Parks the model in its pool, or with `clearRes` releases it.
---@param model UI.UIModel?
---@param clearRes? boolean Default false.
function Gameplay.Character.CCharacterUIModelMgr:CloseUIModel(model, clearRes) end

---@param id integer
---@return Gameplay.Character.CharacterRoot?
function Gameplay.Character.CCharacterUIModelMgr:GetCharacterRoot(id) end

---The profile of that name (empty: "Default"), loaded on the first request; nil if there is none.
---@param profileName? string Default "".
---@return Torvik.Graphics.PhotostudioProfile?
function Gameplay.Character.CCharacterUIModelMgr:GetPhotostudioProfile(profileName) end

---What each pool holds, most recently used first.
---@return Gameplay.Character.CCharacterUIModelMgr.UIModelPoolInfo[]
function Gameplay.Character.CCharacterUIModelMgr:GetPools() end

---@param templateID integer
---@param parent? Engine.Transform Default nil.
---@param modelType? integer Default 1.
---@param isSync? boolean Default false.
---@param scale? number Default 1.
---@return UI.UIModel
function Gameplay.Character.CCharacterUIModelMgr:OpenUIModel(templateID, parent, modelType, isSync, scale) end

---On the root of that ID, or on the first tick after it registers.
---@param templateID integer
---@param characterRootID integer
---@param resetCharacterRoot? boolean Default false.
---@param eulerY? number Default 0.
---@param modelType? integer Default 1.
---@param isSync? boolean Default false.
---@param scale? number Default 1.
---@return UI.UIModel
function Gameplay.Character.CCharacterUIModelMgr:OpenUIModelOnCharacterRoot(templateID, characterRootID, resetCharacterRoot, eulerY, modelType, isSync, scale) end

---@param templateID integer
---@param modelType? integer Default 1.
function Gameplay.Character.CCharacterUIModelMgr:PreLoadUIModel(templateID, modelType) end

---@param immediate? boolean Default false.
function Gameplay.Character.CCharacterUIModelMgr:RefreshCurPhotostudioProfile(immediate) end

---@param id integer
function Gameplay.Character.CCharacterUIModelMgr:RemoveCharacterRoot(id) end

---@param isActive boolean
function Gameplay.Character.CCharacterUIModelMgr:SetAllUIModelsActive(isActive) end

---@param photoStudio string
---@param immediate? boolean Default false.
function Gameplay.Character.CCharacterUIModelMgr:SetPhotoStudio(photoStudio, immediate) end

---How many models of one template and model type wait, parked, in their pool.
---@class Gameplay.Character.CCharacterUIModelMgr.UIModelPoolInfo
---@field templateID integer
---@field modelType integer
---@field count integer
Gameplay.Character.CCharacterUIModelMgr.UIModelPoolInfo = {}

---A numbered anchor for hero models; set its ID before it is created, as it registers then.
---@class Gameplay.Character.CharacterRoot : Engine.Component
---@field ID integer
---@field isLerping boolean Read-only.
---@field targetPos Engine.Vector3 Read-only.
Gameplay.Character.CharacterRoot = {}

---@param eulerY number
function Gameplay.Character.CharacterRoot:Reset(eulerY) end

---Jumps there with a speed of 1 or more; below that, glides, covering that share each 1/60 s.
---@param pos Engine.Vector3|table
---@param lerpSpeed number
function Gameplay.Character.CharacterRoot:SetLocalPosition(pos, lerpSpeed) end

---Turns its object about its up axis as the first finger drags, perhaps only from a collider.
---@class Gameplay.Character.CharacterTouchRotate : Engine.Component
---@field DEGREES_PER_PIXEL number Read-only.
---@field touchCollider Engine.BoxCollider?
---@field isDragging boolean Read-only.
Gameplay.Character.CharacterTouchRotate = {}

---@class Gameplay.Character.Dice
Gameplay.Character.Dice = {}

---What the summon die is doing.
---@enum Gameplay.Character.Dice.DICE_STATE_TYPE
Gameplay.Character.Dice.DICE_STATE_TYPE = {
    NONE = 0,
    IDLE = 1,
    DRAGGING = 2,
    OPENNING = 3,
    REDIRECTING = 4,
}

---The die's colour sets.
---@enum Gameplay.Character.Dice.DICE_TYPE
Gameplay.Character.Dice.DICE_TYPE = {
    ALL = 1,
    BLUE = 2,
    GREEN = 3,
    ORANGE = 4,
    PURPLE = 5,
    HEART = 6,
    GOLD = 7,
}

---The summon die: idle spin, drags and flings, the opening of a summon, and a face turned to you.
---@class Gameplay.Character.Dice.DiceController : Engine.Component
---@field FRAME_COLOR any Read-only. The body's colour for each die type.
---@field diceType Gameplay.Character.Dice.DICE_TYPE
---@field curStateType integer Read-only.
---@field _diceBodyMaterial Engine.Material?
---@field diceFaces (Gameplay.Character.Dice.DiceFace?)[]
---@field interactable boolean
---@field diceObject Engine.SceneObject?
---@field touchCollider Engine.BoxCollider?
---@field idleSFX (Engine.SceneObject?)[]
---@field openningRotateSFX (Engine.SceneObject?)[]
---@field openningStopSFX (Engine.SceneObject?)[]
---@field openningBlowSFX (Engine.SceneObject?)[]
---@field cardSFX (Engine.SceneObject?)[]
---@field faceInOutSFX (Engine.SceneObject?)[]
---@field otherSFX (Engine.SceneObject?)[]
Gameplay.Character.Dice.DiceController = {}

---@param play boolean
---@param index integer
function Gameplay.Character.Dice.DiceController:BlowSFX(play, index) end

---@param play boolean
---@param index integer
function Gameplay.Character.Dice.DiceController:CardSFX(play, index) end

---OPENNING takes {grade, cardGrade, flags, {face indices}}; REDIRECTING {face, putIn, faceInfo}.
---@param stateType integer
---@param objs? any[]
function Gameplay.Character.Dice.DiceController:ChangeState(stateType, objs) end

function Gameplay.Character.Dice.DiceController:CheckDiceDetails() end

---@param type Gameplay.Character.Dice.DICE_TYPE|string
---@return Engine.SceneObject?
function Gameplay.Character.Dice.DiceController:Decoration(type) end

---Draws those lines over the scene in this frame, while `Engine.DebugDraw` is on.
function Gameplay.Character.Dice.DiceController:DrawSelectionLines() end

---@param play boolean
---@param relativeFace Gameplay.Character.Dice.DiceFace?
---@param index integer
function Gameplay.Character.Dice.DiceController:FaceInOutSFX(play, relativeFace, index) end

---@param play boolean
---@param index integer
function Gameplay.Character.Dice.DiceController:FaceOpenSFX(play, index) end

---@param play boolean
function Gameplay.Character.Dice.DiceController:FaceOpenSFXAll(play) end

---@param index integer
---@return Gameplay.Character.Dice.DiceFace?
function Gameplay.Character.Dice.DiceController:GetDiceFace(index) end

---@param play boolean
---@param index integer
function Gameplay.Character.Dice.DiceController:IdleSFX(play, index) end

---@param play boolean
---@param index integer
function Gameplay.Character.Dice.DiceController:OtherSFX(play, index) end

---@param play boolean
---@param index integer
function Gameplay.Character.Dice.DiceController:RotatingSFX(play, index) end

---The forward axis in yellow and the up axis in red, 3 units each.
---@return Engine.DebugLine[]
function Gameplay.Character.Dice.DiceController:SelectionLines() end

---@param diceType Gameplay.Character.Dice.DICE_TYPE|string
function Gameplay.Character.Dice.DiceController:SetDiceType(diceType) end

---@param play boolean
---@param index integer
function Gameplay.Character.Dice.DiceController:StoppingSFX(play, index) end

---A die with the summon die's faces and effects and a free body colour, without states or touches.
---@class Gameplay.Character.Dice.DiceControllerNew : Engine.Component
---@field heroListRoot Engine.SceneObject?
---@field dragonRoot Engine.SceneObject?
---@field _diceBodyMaterial Engine.Material?
---@field diceFaces (Gameplay.Character.Dice.DiceFace?)[]
---@field interactable boolean
---@field diceObject Engine.SceneObject?
---@field touchCollider Engine.BoxCollider?
---@field idleSFX (Engine.SceneObject?)[]
---@field openningRotateSFX (Engine.SceneObject?)[]
---@field openningStopSFX (Engine.SceneObject?)[]
---@field openningBlowSFX (Engine.SceneObject?)[]
---@field cardSFX (Engine.SceneObject?)[]
---@field faceInOutSFX (Engine.SceneObject?)[]
---@field otherSFX (Engine.SceneObject?)[]
Gameplay.Character.Dice.DiceControllerNew = {}

---@param play boolean
---@param index integer
function Gameplay.Character.Dice.DiceControllerNew:BlowSFX(play, index) end

---@param play boolean
---@param index integer
function Gameplay.Character.Dice.DiceControllerNew:CardSFX(play, index) end

---Draws those lines over the scene in this frame, while `Engine.DebugDraw` is on.
function Gameplay.Character.Dice.DiceControllerNew:DrawSelectionLines() end

---@param play boolean
---@param relativeFace Gameplay.Character.Dice.DiceFace?
---@param index integer
function Gameplay.Character.Dice.DiceControllerNew:FaceInOutSFX(play, relativeFace, index) end

---@param play boolean
---@param index integer
function Gameplay.Character.Dice.DiceControllerNew:FaceOpenSFX(play, index) end

---@param play boolean
function Gameplay.Character.Dice.DiceControllerNew:FaceOpenSFXAll(play) end

---@param index integer
---@return Gameplay.Character.Dice.DiceFace?
function Gameplay.Character.Dice.DiceControllerNew:GetDiceFace(index) end

---@param play boolean
---@param index integer
function Gameplay.Character.Dice.DiceControllerNew:IdleSFX(play, index) end

---@param play boolean
---@param index integer
function Gameplay.Character.Dice.DiceControllerNew:OtherSFX(play, index) end

---@param play boolean
---@param index integer
function Gameplay.Character.Dice.DiceControllerNew:RotatingSFX(play, index) end

---The forward axis in yellow and the up axis in red, 3 units each.
---@return Engine.DebugLine[]
function Gameplay.Character.Dice.DiceControllerNew:SelectionLines() end

---@param color Engine.Color|table
function Gameplay.Character.Dice.DiceControllerNew:SetSkeletonType(color) end

---@param play boolean
---@param index integer
function Gameplay.Character.Dice.DiceControllerNew:StoppingSFX(play, index) end

---Ready-made face pictures for the four regions, and their colours.
---@class Gameplay.Character.Dice.DiceControllerUtility
---@field COLOR_CITY Engine.Color Read-only.
---@field COLOR_TRIBE Engine.Color Read-only.
---@field COLOR_NATURAL Engine.Color Read-only.
---@field COLOR_DARK Engine.Color Read-only.
---@field FACE_OPEN_SFX_PATH_CITY string Read-only.
---@field FACE_OPEN_SFX_PATH_TRIBE string Read-only.
---@field FACE_OPEN_SFX_PATH_NATURAL string Read-only.
---@field FACE_OPEN_SFX_PATH_DARK string Read-only.
---@field REGION_CITY_FACE_INFO Gameplay.Character.Dice.DiceFace.DiceFaceInfo Read-only.
---@field REGION_TRIBE_FACE_INFO Gameplay.Character.Dice.DiceFace.DiceFaceInfo Read-only.
---@field REGION_NATURAL_FACE_INFO Gameplay.Character.Dice.DiceFace.DiceFaceInfo Read-only.
---@field REGION_DARK_FACE_INFO Gameplay.Character.Dice.DiceFace.DiceFaceInfo Read-only.
---@field TEST_DICE_FACE_INFO Gameplay.Character.Dice.DiceFace.DiceFaceInfo[]
Gameplay.Character.Dice.DiceControllerUtility = {}

---@return Gameplay.Character.Dice.DiceFace.DiceFaceInfo
function Gameplay.Character.Dice.DiceControllerUtility.GetDiceFaceInfo() end

---One face of the summon die: shows a picture on its own renderer and tells which way it looks.
---@class Gameplay.Character.Dice.DiceFace : Engine.Component
---@field _renderer Engine.MeshRenderer?
---@field _upVec Engine.Vector3
---@field _forwardVec Engine.Vector3
---@field worldLookRotation Engine.Quaternion
---@field _curInfo Gameplay.Character.Dice.DiceFace.DiceFaceInfo Read-only.
---@field _openSFX Engine.SceneObject? Read-only.
Gameplay.Character.Dice.DiceFace = {}

---The first vertex's normal and bitangent, as a list of two.
---@return Engine.Vector3[]
function Gameplay.Character.Dice.DiceFace:CalculateVectors() end

function Gameplay.Character.Dice.DiceFace:CheckRenderer() end

---Draws those lines over the scene in this frame, while `Engine.DebugDraw` is on.
function Gameplay.Character.Dice.DiceFace:DrawSelectionLines() end

---@param isPlay boolean
function Gameplay.Character.Dice.DiceFace:PlayFaceOpenSFX(isPlay) end

---Gives back what the picture on show holds; the opening effect stays for a newInfo with its path.
---@param newInfo Gameplay.Character.Dice.DiceFace.DiceFaceInfo?
function Gameplay.Character.Dice.DiceFace:ReleaseCurDiceFaceInfo(newInfo) end

---The outward direction in blue and the up direction in green, 2 units each.
---@return Engine.DebugLine[]
function Gameplay.Character.Dice.DiceFace:SelectionLines() end

---Shows the picture in place of the one before; nil changes nothing.
---@param faceInfo Gameplay.Character.Dice.DiceFace.DiceFaceInfo?
function Gameplay.Character.Dice.DiceFace:SetDiceFaceInfo(faceInfo) end

---The picture of a die's face: maps, tint, metallic and smoothness values, and an opening effect.
---@class Gameplay.Character.Dice.DiceFace.DiceFaceInfo
---@field isAlbedoSprite boolean
---@field albedoPath string
---@field color Engine.Color
---@field normalMapPath string
---@field metallicSmoothnessPath string
---@field metallic number
---@field smoothness number
---@field openSFXPath string
---@field camp integer
Gameplay.Character.Dice.DiceFace.DiceFaceInfo = {}

---@return Gameplay.Character.Dice.DiceFace.DiceFaceInfo
function Gameplay.Character.Dice.DiceFace.DiceFaceInfo.New() end

---A hero's icon on the summon screen: a click on its button calls `onClick` with the viewer.
---@class Gameplay.Character.Dice.HeroIconViewer : Engine.Component
---@field luaView any
---@field onClick function?
Gameplay.Character.Dice.HeroIconViewer = {}

---A timeline clip that tells the scripts a hero's show-case has ended, and may change how fast the photostudio follows its profile until the timeline stops.
---@class Gameplay.Character.HeroShowEndAsset : Engine.ClipAsset
---@field changePhotostudioLerpSpeed boolean
---@field photostudioLerpSpeed number
Gameplay.Character.HeroShowEndAsset = {}

---What a show-end clip runs: "HERO_SHOW_TIMELINE_END" each time it starts, and the photostudio's default speed once the graph stops.
---@class Gameplay.Character.HeroShowEndBehavior : Engine.ClipBehaviour
---@field changePhotostudioLerpSpeed boolean
---@field photostudioLerpSpeed number
Gameplay.Character.HeroShowEndBehavior = {}

---The card lottery: its controller, its card viewers and their show-up.
---@class Gameplay.Character.PlayerCard
Gameplay.Character.PlayerCard = {}

---The phases of the card lottery.
---@enum Gameplay.Character.PlayerCard.PLAYER_CARD_LOTTERY_STATE_TYPE
Gameplay.Character.PlayerCard.PLAYER_CARD_LOTTERY_STATE_TYPE = {
    NONE = 0,
    IDLE = 1,
    OPENNING = 2,
    VIEW = 3,
    COLLECT = 4,
}

---A card draw in 3D: the camera develops the cards, they fall to be looked at, then go into a book.
---@class Gameplay.Character.PlayerCard.PlayerCardLotteryController : Engine.Component
---@field SOUND_GROUP string Read-only.
---@field SOUND_TAG string Read-only.
---@field cameraBody Engine.SceneObject?
---@field bookBody Engine.SceneObject?
---@field cardHandleBody Engine.SceneObject?
---@field cardBones (Engine.Transform?)[]
---@field cameraAnimator Engine.AnimationController?
---@field bookAnimator Engine.AnimationController?
---@field cardHandleAnimator Engine.AnimationController?
---@field cardViewers (Gameplay.Character.PlayerCard.PlayerCardViewer?)[]
---@field closeViewHandle Engine.Transform?
---@field cardPoolRoot Engine.Transform?
---@field flashLightSFX Engine.SceneObject?
---@field lensSFX Engine.SceneObject?
---@field developPhotoSFX (Engine.SceneObject?)[]
---@field developPhotoQualitySFX (Engine.SceneObject?)[]
---@field bookCollectSFX (Engine.SceneObject?)[]
---@field watchingViewer Gameplay.Character.PlayerCard.PlayerCardViewer?
---@field curStateType Gameplay.Character.PlayerCard.PLAYER_CARD_LOTTERY_STATE_TYPE Read-only. The phase that runs; NONE before the controller's first frame.
Gameplay.Character.PlayerCard.PlayerCardLotteryController = {}

---OPENNING takes {cards, best quality}, COLLECT {cards, last cards, another draw, best quality}.
---@param stateType integer
---@param objs? any[]
function Gameplay.Character.PlayerCard.PlayerCardLotteryController:ChangeState(stateType, objs) end

function Gameplay.Character.PlayerCard.PlayerCardLotteryController:ClearSFX() end

---Behaviour of the card holder's show-up state: tells each of the eleven viewers when its card shows up.
---@class Gameplay.Character.PlayerCard.PlayerCardShowUp : Engine.StateBehaviour
Gameplay.Character.PlayerCard.PlayerCardShowUp = {}

---@param index integer
---@return number
function Gameplay.Character.PlayerCard.PlayerCardShowUp.Threshold(index) end

---One card of the card lottery on a world-space canvas: it glides, tilts under a drag and reports clicks.
---@class Gameplay.Character.PlayerCard.PlayerCardViewer : Engine.Component
---@field blackMask Engine.SceneObject?
---@field card Engine.SceneObject?
---@field interactiveArea Engine.SceneObject?
---@field dragRotationMaxDegree Engine.Vector2
---@field touchRotateSpeed number
---@field touchRotateResetSpeed number
---@field onClick function?
---@field onClickBlackMask function?
---@field onPlayerCardShowUpEnter function?
---@field onPlayerCardShowUpByCard function?
---@field luaView any
---@field isDragging boolean Read-only.
---@field isLerping boolean Read-only.
---@field dragRotationEnabled boolean Read-only.
---@field canClickThrough boolean Read-only.
Gameplay.Character.PlayerCard.PlayerCardViewer = {}

function Gameplay.Character.PlayerCard.PlayerCardViewer:CheckTrans() end

---@param eventData Engine.Ui.Pointer
function Gameplay.Character.PlayerCard.PlayerCardViewer:OnBeginDrag(eventData) end

---@param eventData Engine.Ui.Pointer
function Gameplay.Character.PlayerCard.PlayerCardViewer:OnClick(eventData) end

function Gameplay.Character.PlayerCard.PlayerCardViewer:OnClickBlackMask() end

---@param eventData Engine.Ui.Pointer
function Gameplay.Character.PlayerCard.PlayerCardViewer:OnDrag(eventData) end

---@param eventData Engine.Ui.Pointer
function Gameplay.Character.PlayerCard.PlayerCardViewer:OnEndDrag(eventData) end

function Gameplay.Character.PlayerCard.PlayerCardViewer:OnPlayerCardShowUpByCard() end

function Gameplay.Character.PlayerCard.PlayerCardViewer:OnPlayerCardShowUpEnter() end

---@param eventData Engine.Ui.Pointer
function Gameplay.Character.PlayerCard.PlayerCardViewer:OnPointerDown(eventData) end

---@param eventData Engine.Ui.Pointer
function Gameplay.Character.PlayerCard.PlayerCardViewer:OnPointerUp(eventData) end

---@param bindingTrans Engine.Transform?
---@param localPosition Engine.Vector3|table
---@param localEulerAngles Engine.Vector3|table
---@overload fun(self: Gameplay.Character.PlayerCard.PlayerCardViewer, bindingTrans: Engine.Transform?)
function Gameplay.Character.PlayerCard.PlayerCardViewer:SetBindingTrans(bindingTrans, localPosition, localEulerAngles) end

---@param canClickThrough boolean
function Gameplay.Character.PlayerCard.PlayerCardViewer:SetCanClickThrough(canClickThrough) end

---@param dragRotationEnabled boolean
function Gameplay.Character.PlayerCard.PlayerCardViewer:SetDragRotationEnabled(dragRotationEnabled) end

---@param interactable boolean
function Gameplay.Character.PlayerCard.PlayerCardViewer:SetInteractable(interactable) end

---@param worldPosition Engine.Vector3|table
---@param lerpSpeed number
function Gameplay.Character.PlayerCard.PlayerCardViewer:SetPos(worldPosition, lerpSpeed) end

---@class Gameplay.Dungeons
Gameplay.Dungeons = {}

---The states of a dungeon tower: idle, dragged by a finger with inertia, and the animated floor change.
---@enum Gameplay.Dungeons.DUNGEONS_STATE_TYPE
Gameplay.Dungeons.DUNGEONS_STATE_TYPE = {
    NONE = 0,
    IDLE = 1,
    DRAGGING = 2,
    CHANGE_FLOOR = 3,
}

---The constants of dungeon towers.
---@class Gameplay.Dungeons.DungeonsDefine
---@field DUNGEONS_GROUP_INTERVAL integer Read-only. A floor's ID is its group times this, plus its number.
Gameplay.Dungeons.DungeonsDefine = {}

---One floor of a dungeon tower, with the decoration object lent to it while it is near the view.
---@class Gameplay.Dungeons.DungeonsFloor
---@field floorID integer Read-only.
---@field floorIndex integer Read-only.
---@field posY number Read-only. The floor's world height as of its last placement.
---@field controller Gameplay.Dungeons.DungeonsFloorController? Read-only.
---@field attachObj Gameplay.Dungeons.DungeonsFloorObject? Read-only.
Gameplay.Dungeons.DungeonsFloor = {}

---Ignored while the floor holds an object; raises "C_UI_TOWER_CREATE_TOWER".
---@param obj Gameplay.Dungeons.DungeonsFloorObject?
function Gameplay.Dungeons.DungeonsFloor:AttachFloorObject(obj) end

---@return Gameplay.Dungeons.DungeonsFloorObject?
function Gameplay.Dungeons.DungeonsFloor:DettachFloorObject() end

function Gameplay.Dungeons.DungeonsFloor:RefreshBadge() end

function Gameplay.Dungeons.DungeonsFloor:RefreshFire() end

function Gameplay.Dungeons.DungeonsFloor:RefreshFloorObject() end

function Gameplay.Dungeons.DungeonsFloor:RefreshHeroes() end

function Gameplay.Dungeons.DungeonsFloor:RefreshStageInfo() end

function Gameplay.Dungeons.DungeonsFloor:UpdatePos() end

---A dungeon tower of numbered floors that a finger scrolls, with a few decoration objects lent to the floors near the view and an animated change of the floor being fought.
---@class Gameplay.Dungeons.DungeonsFloorController : Engine.Component
---@field curStateType integer Read-only.
---@field focusedFloorIndex integer Read-only. The floor nearest the focus height as of the last frame.
---@field floorCount integer Read-only. The number of floors, the ground included.
---@field floorObjects (Gameplay.Dungeons.DungeonsFloorObject?)[] Read-only.
---@field floors Gameplay.Dungeons.DungeonsFloor[] Read-only. Every floor, the ground first: a long list for a tall tower; prefer GetFloor.
---@field inited boolean Read-only.
---@field pressed boolean Read-only.
---@field path string
---@field floorInterval number The height of a floor in world units.
---@field center number The world height at which the focused floor stands.
---@field maxDisplayedFloorNum integer
---@field originalFloor Gameplay.Dungeons.DungeonsFloorObject?
---@field spiritSFX Engine.SceneObject?
---@field fightingFloorIndex integer
---@field dungeonType integer
---@field group integer
---@field maxFloor integer
---@field dungeonsCommunicator any Handed to every hook as its first argument.
---@field refreshFloorObject function?
---@field refreshFire function? Called as (communicator, floor, floorObject, controller) for each floor that holds an object.
---@field refreshStageInfo function?
---@field refreshBadge function?
---@field refreshHeroes function?
---@field onTowerStartMove function? Called as (communicator) when a floor change starts and on each finger move of a drag.
---@field onTowerStopMove function? Called as (communicator) when a drag ends, and once per floor change.
---@field onClickStageInfo function? Called as (communicator, floor) when a floor's stage panel is clicked.
---@field onClickStageInfoPlayerHead function?
Gameplay.Dungeons.DungeonsFloorController = {}

---Loads the template at `path`, makes a copy and initialises it; nil if it does not load.
---@param group integer
---@param path string
---@param flagCharacterRootID integer
---@param flagName string
---@return Gameplay.Dungeons.DungeonsFloorController?
function Gameplay.Dungeons.DungeonsFloorController.CreateTower(group, path, flagCharacterRootID, flagName) end

---Destroys the tower at once and gives back the reference that CreateTower took on its template.
---@param controller any
function Gameplay.Dungeons.DungeonsFloorController.DestroyTower(controller) end

---@param index integer
function Gameplay.Dungeons.DungeonsFloorController:ChangeFightingFloor(index) end

---The animated hand-over, when `lastIndex` lies between the ground and the top floor.
---@param lastIndex integer
---@param index integer
function Gameplay.Dungeons.DungeonsFloorController:ChangeFightingFloorWithAnim(lastIndex, index) end

---Enters the state of that type (1 to 3) with its arguments; another type is logged and ignored.
---@param stateType integer
---@param objs? any[]
function Gameplay.Dungeons.DungeonsFloorController:ChangeState(stateType, objs) end

---The floor of that number, from 1 to the top, or nil.
---@param index integer
---@return Gameplay.Dungeons.DungeonsFloor?
function Gameplay.Dungeons.DungeonsFloorController:GetFloor(index) end

---@param group integer
---@param path string
---@param flagCharacterRootID integer
---@param flagName string
function Gameplay.Dungeons.DungeonsFloorController:Init(group, path, flagCharacterRootID, flagName) end

function Gameplay.Dungeons.DungeonsFloorController:RefreshBadge() end

function Gameplay.Dungeons.DungeonsFloorController:RefreshFire() end

---Raises "C_UI_TOWER_CREATE_TOWER" for every floor that holds an object.
function Gameplay.Dungeons.DungeonsFloorController:RefreshFloorObject() end

function Gameplay.Dungeons.DungeonsFloorController:RefreshHeroes() end

function Gameplay.Dungeons.DungeonsFloorController:RefreshStageInfo() end

---Stops and focuses the floor being fought at once.
---@param immediately? boolean Default false.
function Gameplay.Dungeons.DungeonsFloorController:Retarget(immediately) end

---The decoration of a tower's floor: model, lights, fires, flag, rewards, stage panel, badge, hero slots and chess effects.
---@class Gameplay.Dungeons.DungeonsFloorObject : Engine.Component
---@field owner Gameplay.Dungeons.DungeonsFloor? Read-only. The floor that the object is lent to, or nil.
---@field _initLightIntensityL number Read-only.
---@field _initLightIntensityR number Read-only.
---@field _initLightIntensityTemp number Read-only.
---@field pointLightL Torvik.Graphics.RealtimeLight?
---@field pointLightR Torvik.Graphics.RealtimeLight?
---@field pointLightTemp Torvik.Graphics.RealtimeLight?
---@field fireL Engine.SceneObject?
---@field fireR Engine.SceneObject?
---@field fireTemp Engine.SceneObject?
---@field flag Engine.SceneObject?
---@field rewards Engine.SceneObject?
---@field towerStageInfo Gameplay.Dungeons.TowerStageInfo?
---@field towerBadge Gameplay.Dungeons.TowerBadge?
---@field towerHeroes (Gameplay.Dungeons.TowerHero?)[]
---@field towerChessSFXs (Gameplay.Dungeons.TowerChessSFX?)[]
Gameplay.Dungeons.DungeonsFloorObject = {}

---Fades the three lights to `intensity`, `speed` of the way per 1/60 s; at 1 or more at once.
---@param intensity number
---@param speed number
function Gameplay.Dungeons.DungeonsFloorObject:ChangeLightsIntensity(intensity, speed) end

function Gameplay.Dungeons.DungeonsFloorObject:OnClickStageInfo() end

function Gameplay.Dungeons.DungeonsFloorObject:OnClickStageInfoPlayerHead() end

---@param speed number
function Gameplay.Dungeons.DungeonsFloorObject:RevertLightsIntensity(speed) end

---@param color Engine.Color|table
function Gameplay.Dungeons.DungeonsFloorObject:Set3DHeroImageColor(color) end

---@param active boolean
function Gameplay.Dungeons.DungeonsFloorObject:SetFireActive(active) end

---A floor's badge: its number and an arrow.
---@class Gameplay.Dungeons.TowerBadge : Engine.Component
---@field floorText Engine.Ui.Text?
---@field arrow Engine.Ui.Image?
Gameplay.Dungeons.TowerBadge = {}

---A chess effect of a floor, in a start, a loop and an end part.
---@class Gameplay.Dungeons.TowerChessSFX : Engine.Component
---@field start Engine.Transform?
---@field loop Engine.Transform?
---@field end Engine.Transform?
Gameplay.Dungeons.TowerChessSFX = {}

---A slot for a hero who guards a floor: a model, and a picture with its frame.
---@class Gameplay.Dungeons.TowerHero : Engine.Component
---@field heroModel Engine.Transform?
---@field towerHero3D Engine.Transform?
---@field towerHero3DPhoto Engine.Ui.Image?
---@field towerHero3DFrame Engine.Ui.Image?
Gameplay.Dungeons.TowerHero = {}

---A floor's stage panel, with a stage button and a player-head button.
---@class Gameplay.Dungeons.TowerStageInfo : Engine.Component
---@field stageInfoBtn Engine.Ui.Button?
---@field playerHeadBtn Engine.Ui.Button?
---@field playerHeadModel Engine.Transform?
Gameplay.Dungeons.TowerStageInfo = {}

---The names of the game's states.
---@class Gameplay.E_Game_State
---@field INITIALIZE string Read-only.
---@field LOGIN string Read-only.
---@field LOGIN_LOADING string Read-only.
---@field HOME string Read-only.
---@field HOME_LOADING string Read-only.
---@field BATTLE string Read-only.
---@field BATTLE_LOADING string Read-only.
---@field CHARACTER string Read-only.
---@field CHARACTER_LOADING string Read-only.
---@field MAZE string Read-only.
---@field MAZE_LOADING string Read-only.
---@field TRIAL_LOADING string Read-only.
---@field SUMMON_LOADING string Read-only.
---@field SUMMON string Read-only.
---@field DUNGEONS_LOADING string Read-only.
---@field DUNGEONS string Read-only.
---@field WORLD_LOADING string Read-only.
---@field WORLD string Read-only.
Gameplay.E_Game_State = {}

---The logic step, and the names of the game's scenes.
---@class Gameplay.GP_Consts
---@field FIXED_LOGIC_INTERVAL FixedPoint.FP Read-only.
---@field FIXED_LOGIC_INTERVAL_32 integer Read-only.
---@field ENTRY_SCENE_NAME string Read-only.
---@field MAIN_CITY_SCENE_NAME string Read-only.
---@field CHARACTER_SCENE_NAME string Read-only.
---@field TABLE_SCENE_NAME string Read-only.
---@field ARENA_SCENE_NAME string Read-only.
---@field CARD_SCENE_NAME string Read-only.
---@field ENTRUST_BOUNTY_SCENE_NAME string Read-only.
---@field DUNGEONS_ENTRY_SCENE_NAME string Read-only.
---@field DUNGEONS_TOWER_SCENE_NAME string Read-only.
---@field TRIAL_SCENE_NAME string Read-only.
---@field MAIN_STAGE_SCENE_NAME string Read-only.
---@field TABLE_EVENT_SCENE_NAME string Read-only.
---@field PLAYERCARD_SCENE_NAME string Read-only.
---@field EQUIP_DETAIL_SCENE_NAME string Read-only.
---@field NEW_WORLD_SCENE_NAME string Read-only.
Gameplay.GP_Consts = {}

---@param arg1 integer
---@return string?
function Gameplay.GP_Consts.Get_SCENE_NAME(arg1) end

---The names of the game's state notifications.
---@class Gameplay.GP_Notis
---@field GAME_ENTER_STATE string Read-only.
---@field GAME_EXIT_STATE string Read-only.
Gameplay.GP_Notis = {}

---Preferences that each of a player's characters has for itself.
---@class Gameplay.GP_Prefs
---@field Instance Gameplay.GP_Prefs Read-only.
---@field KEY_CHARID_FORMATER string Read-only.
---@field KEY_ACTOR_FORMATER string Read-only.
---@field BATTLE_SPEED_LEVEL string Read-only.
---@field TOTAL_AUTO_CAST_ULT string Read-only.
---@field BATTLE_CAMERA_IDX string Read-only.
---@field SINGLE_AUTO_CAST_ULT string Read-only.
---@field BATTLE_ULT_MODE string Read-only.
---@field FIRST_TIME_PUSH_TIME_SCALE_BTN_IN_STAGE string Read-only.
---@field FIRST_TIME_PUSH_AUTO_ULT_BTN_IN_STAGE string Read-only.
---@field FIRST_TIME_PUSH_ULT_CAMERA_BTN_IN_STAGE string Read-only.
---@field SP_GP_STATES string[]
---@field speedLevel integer
---@field battleCameraIdx integer
---@field totalAutoCastUlt boolean
---@field battleUltMode boolean
---@field firstTimePushTimeScaleBtn integer
---@field firstTimePushAutoUltBtn integer
---@field firstTimePushUltCameraBtn integer
Gameplay.GP_Prefs = {}

function Gameplay.GP_Prefs:ClearAll() end

function Gameplay.GP_Prefs:Dispose() end

---@param arg1 string
---@param arg2 boolean
---@param arg3? string
---@return boolean
function Gameplay.GP_Prefs:GetCustomBool(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 integer
---@param arg3? string
---@return integer
function Gameplay.GP_Prefs:GetCustomInt(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@param arg3? string
---@return string
function Gameplay.GP_Prefs:GetCustomString(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2? string
---@return boolean
function Gameplay.GP_Prefs:IsActorAutoCastUlt(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
---@param arg3? string
function Gameplay.GP_Prefs:SetActorAutoCastUlt(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 boolean
---@param arg3? string Default nil.
---@param arg4? boolean Default false.
function Gameplay.GP_Prefs:SetCustomBool(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 integer
---@param arg3? string Default nil.
---@param arg4? boolean Default false.
function Gameplay.GP_Prefs:SetCustomInt(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3? string Default nil.
---@param arg4? boolean Default false.
function Gameplay.GP_Prefs:SetCustomString(arg1, arg2, arg3, arg4) end

---@class Gameplay.MainStage
Gameplay.MainStage = {}

---Marks a chapter's object; it does nothing.
---@class Gameplay.MainStage.Chapter : Engine.Component
Gameplay.MainStage.Chapter = {}

---Draws the current chapter through its camera into a 1024 x 512 texture of its own, which it gives back when disabled.
---@class Gameplay.MainStage.ChapterPlayer : Engine.Component
---@field cam Engine.Camera?
---@field canvas Engine.Ui.Canvas? Put behind the rest of the interface on the first frame.
---@field animator Engine.AnimationController?
Gameplay.MainStage.ChapterPlayer = {}

---Holds a playing timeline where it stands, without stopping it.
---@param director Engine.Director?
function Gameplay.MainStage.ChapterPlayer.PauseDirector(director) end

---The chapter's picture, borrowed while there is none; the camera draws into it.
---@return Engine.RenderTexture?
function Gameplay.MainStage.ChapterPlayer:GetRT() end

---Plays a hero's cut-scene with its object's director from the start of a numbered stage, and switches the rig camera that films it.
---@class Gameplay.MainStage.HeroPlayer : Engine.Component
---@field _virtual_camera Engine.CameraMount?
---@field VirtualCamera Engine.CameraMount? Read-only.
---@field _playable_director Engine.Director?
---@field Playable Engine.Director? Read-only.
---@field oriTimeList number[] Each stage's start as authored: the director time that PlayInStage goes to.
---@field adapterOriTimeList number[] Each start read as seconds and sixtieths after the point (2.30 is 2.5), for the scripts.
---@field _audioSources (Engine.SoundSource?)[]
---@field _audioSourceVolumes number[]
Gameplay.MainStage.HeroPlayer = {}

---Appends each stage start, read as seconds and sixtieths, to adapterOriTimeList.
function Gameplay.MainStage.HeroPlayer:AdapterTimeRange() end

function Gameplay.MainStage.HeroPlayer:InitAllAudioSource() end

---Plays from the start of a stage, counted from 0, as oriTimeList has it; another number is logged as an error.
---@param stage integer
function Gameplay.MainStage.HeroPlayer:PlayInStage(stage) end

---Each sound source at its given volume times the "Voice" scale ("vox" in its object's name) or the "Effect" scale.
function Gameplay.MainStage.HeroPlayer:SetAllAudioSourcesDefaultVolume() end

---@param active boolean
function Gameplay.MainStage.HeroPlayer:SetCameraEnable(active) end

function Gameplay.MainStage.HeroPlayer:StopPlayable() end

---The story screen's book, whose cover material shows the chapter's picture.
---@class Gameplay.MainStage.MainStageBook : Engine.Component
---@field coverLRenderer Engine.Renderer?
---@field mainUI Engine.Transform?
---@field leftUI Engine.Transform?
---@field rightUI Engine.Transform?
---@field _coverMaterial Engine.Material? The cover renderer's shared material, unless one is set.
---@field MAIN_TEX_ID integer Read-only.
Gameplay.MainStage.MainStageBook = {}

function Gameplay.MainStage.MainStageBook:CheckMaterial() end

---Sets "_MainTex" of the shared cover material, which every renderer that uses it shows.
---@param tex Engine.Texture?
function Gameplay.MainStage.MainStageBook:SetCoverTexture(tex) end

---The story screen's root, made from a template and destroyed by the scripts; while enabled, the book's cover shows the chapter.
---@class Gameplay.MainStage.MainStageRoot : Engine.Component
---@field book Gameplay.MainStage.MainStageBook?
---@field player Gameplay.MainStage.ChapterPlayer?
Gameplay.MainStage.MainStageRoot = {}

---A placed copy of the template at `path`, or nil with the reference given back.
---@param path string
---@return Gameplay.MainStage.MainStageRoot?
function Gameplay.MainStage.MainStageRoot.CreateMainStageRoot(path) end

---Destroys the root's object at once, and gives back one reference of `path`.
---@param path string
---@param mainStageRoot Gameplay.MainStage.MainStageRoot?
function Gameplay.MainStage.MainStageRoot.DestroyMainStageRoot(path, mainStageRoot) end

---Helpers for the yaw and pitch of rotations.
---@class Gameplay.QuatTools
Gameplay.QuatTools = {}

---@param arg1 number
---@param arg2 number
---@param arg3 integer
---@return number
function Gameplay.QuatTools.ClampAngle(arg1, arg2, arg3) end

---@param arg1 Engine.Quaternion|table
---@param arg2 number
---@param arg3 integer
---@return Engine.Quaternion
function Gameplay.QuatTools.ClampRotation(arg1, arg2, arg3) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Vector3|table
---@param arg3 Engine.Vector3|table
---@return Engine.Quaternion
function Gameplay.QuatTools.FromToAroundAxis(arg1, arg2, arg3) end

---@param arg1 Engine.Quaternion|table
---@param arg2 Engine.Quaternion|table
---@return Engine.Quaternion
function Gameplay.QuatTools.FromToRotation(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@return Engine.Vector3
function Gameplay.QuatTools.GetAxis(arg1) end

---@param arg1 Engine.Quaternion|table
---@param arg2 Engine.Vector3|table
---@param arg3 Engine.Vector3|table
---@return number
---@overload fun(arg1: Engine.Quaternion|table, arg2: Engine.Quaternion|table): number
function Gameplay.QuatTools.GetBank(arg1, arg2, arg3) end

---@param arg1 Engine.Quaternion|table
---@param arg2 Engine.Vector3|table
---@return number
---@overload fun(arg1: Engine.Quaternion|table, arg2: Engine.Quaternion|table): number
function Gameplay.QuatTools.GetPitch(arg1, arg2) end

---@param arg1 Engine.Quaternion|table
---@param arg2 Engine.Vector3|table
---@return number
---@overload fun(arg1: Engine.Quaternion|table, arg2: Engine.Quaternion|table): number
function Gameplay.QuatTools.GetYaw(arg1, arg2) end

---@param arg1 Engine.Quaternion|table
---@param arg2 Engine.Quaternion|table
---@param arg3 number
---@return Engine.Quaternion
function Gameplay.QuatTools.Lerp(arg1, arg2, arg3) end

---@param arg1 Engine.Quaternion|table
---@param arg2 number
---@return Engine.Quaternion
function Gameplay.QuatTools.LinearBlend(arg1, arg2) end

---@param arg1 Engine.Quaternion|table
---@param arg2 Engine.Vector3|table
---@param arg3 Engine.Vector3|table
---@param arg4 Engine.Vector3|table
---@param arg5 Engine.Vector3|table
---@return Engine.Quaternion
function Gameplay.QuatTools.MatchRotation(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Engine.Quaternion|table
---@return Engine.Quaternion
---@overload fun(arg1: Engine.Quaternion|table, arg2: Engine.Quaternion|table): Engine.Quaternion
function Gameplay.QuatTools.MirrorYZ(arg1) end

---@param arg1 Engine.Quaternion|table
---@param arg2 Engine.Quaternion|table
---@return Engine.Quaternion
function Gameplay.QuatTools.RotationToLocalSpace(arg1, arg2) end

---@param arg1 Engine.Quaternion|table
---@param arg2 Engine.Quaternion|table
---@param arg3 number
---@return Engine.Quaternion
function Gameplay.QuatTools.Slerp(arg1, arg2, arg3) end

---@param arg1 Engine.Quaternion|table
---@param arg2 number
---@return Engine.Quaternion
function Gameplay.QuatTools.SphericalBlend(arg1, arg2) end

---@param arg1 number
---@return number
---@overload fun(arg1: Engine.Vector3|table): Engine.Vector3
function Gameplay.QuatTools.ToBiPolar(arg1) end

---@class Gameplay.TimelineCustom
Gameplay.TimelineCustom = {}

---How an animation-parameter clip means to drive its controller; carried, but nothing reads it.
---@enum Gameplay.TimelineCustom.AniPlayType
Gameplay.TimelineCustom.AniPlayType = {
    ParamPlay = 0,
    StatePlay = 1,
}

---A timeline clip that sets up to two boolean parameters of an animation controller as it starts.
---@class Gameplay.TimelineCustom.AniStateCtrlAsset : Engine.ClipAsset
---@field curPlayType Gameplay.TimelineCustom.AniPlayType
---@field animator Engine.ExposedReference The name that the director binds to the controller.
---@field targetParam1 string
---@field targetParamValue1 boolean
---@field targetParam2 string
---@field targetParamValue2 boolean
Gameplay.TimelineCustom.AniStateCtrlAsset = {}

---What an animation-parameter clip runs: the parameters whose names are not empty, each time it starts.
---@class Gameplay.TimelineCustom.AniStateCtrlBehavior : Engine.ClipBehaviour
---@field curPlayType Gameplay.TimelineCustom.AniPlayType
---@field animator Engine.AnimationController?
---@field targetParam1 string
---@field targetParamValue1 boolean
---@field targetParam2 string
---@field targetParamValue2 boolean
Gameplay.TimelineCustom.AniStateCtrlBehavior = {}

---A clip behaviour whose play callbacks take turns entering and leaving the clip, so that a director resuming inside it does not enter it twice.
---@class Gameplay.TimelineCustom.PlayableBehaviorBase : Engine.ClipBehaviour
---@field onEnter boolean Whether the last play callback entered the clip.
Gameplay.TimelineCustom.PlayableBehaviorBase = {}

---What a signal clip runs: as it enters, the pause if it asks for one, then the event.
---@class Gameplay.TimelineCustom.SignalBehavior : Gameplay.TimelineCustom.PlayableBehaviorBase
---@field curType Gameplay.TimelineCustom.SignalType
---@field msgName string
---@field msgParam string
Gameplay.TimelineCustom.SignalBehavior = {}

---What a signal clip does besides sending its event: nothing more, or pause its director.
---@enum Gameplay.TimelineCustom.SignalType
Gameplay.TimelineCustom.SignalType = {
    None = 1,
    Pause = 2,
}

---A timeline clip that sends a game event to the scripts, and with Pause holds its director until they resume it.
---@class Gameplay.TimelineCustom.SingleAsset : Engine.ClipAsset
---@field curType Gameplay.TimelineCustom.SignalType
---@field msgName string
---@field msgParam string The event's one argument.
Gameplay.TimelineCustom.SingleAsset = {}

---An object whose graphic takes one colour while selected and another while not.
---@class HelperElement
---@field selected Engine.Color
---@field unselect Engine.Color
---@field target Engine.SceneObject?
HelperElement = {}

---Makes the <link=id> parts of the text on its object clickable: a click hands the id to the listener, or opens an HTTP or HTTPS id in the browser while none was ever installed.
---@class HyperClickHelper : Engine.Component
---@field text Engine.Ui.Text? Read-only. The text on the same object, found when the component was created; it is made to catch the pointer.
---@field ui_camera Engine.Camera? Read-only. The camera of the nearest canvas above; nil over the screen.
HyperClickHelper = {}

---Replaces every listener by call(id), or by none.
---@param call? function
function HyperClickHelper:OnClickLink(call) end

---Removes the listeners; a click then does nothing at all.
function HyperClickHelper:RemoveAllListeners() end

---Something that fills itself from a data row.
---@class IDataPoolElement
IDataPoolElement = {}

---@param arg1 DataVariableTable
---@return string?
function IDataPoolElement:FormatData(arg1) end

---@param arg1 DataVariableTable
function IDataPoolElement:LoadData(arg1) end

---A distribution channel: chooses the SDK back-end and connects it to the game.
---@class IPlatform
IPlatform = {}

---@return SDKBase
function IPlatform:GetSDK() end

function IPlatform:Init() end

---What the game does with the SDK's callbacks: init, login, logout, pay and the rest.
---@class IPlatformCallbackHandler
IPlatformCallbackHandler = {}

---@param arg1 any
function IPlatformCallbackHandler:OnExitGame(arg1) end

---@param arg1 any
function IPlatformCallbackHandler:OnInit(arg1) end

---@param arg1 any
function IPlatformCallbackHandler:OnLogin(arg1) end

---@param arg1 any
function IPlatformCallbackHandler:OnLogout(arg1) end

---@param arg1 any
function IPlatformCallbackHandler:OnPay(arg1) end

---@param arg1 any
function IPlatformCallbackHandler:OnSwitchLogin(arg1) end

---An object that fills one XML element and is filled from it.
---@class IXmlElement
IXmlElement = {}

---@param arg1 Framework.XmlElement
function IXmlElement:ExportData(arg1) end

---@param arg1 Framework.XmlElement
function IXmlElement:LoadData(arg1) end

---The launcher, the resource manager and what they load, download and cache.
---@class Ilvo
Ilvo = {}

---A manifest as its JSON text has it.
---@class Ilvo.ABConfig
---@field bundles Ilvo.ABInfo[]
---@field orders string[]
Ilvo.ABConfig = {}

---@param arg1 string
---@return Ilvo.ABConfig
function Ilvo.ABConfig.CreateFromFile(arg1) end

---One bundle of a manifest: name, folder, dependencies, assets and MD5.
---@class Ilvo.ABInfo
---@field assetBundleName string
---@field dir string
---@field depends string[]
---@field assetsMetas Ilvo.AssetsMeta[]
---@field md5 string
---@field group integer
---@field priority integer
---@field size integer
---@field state Ilvo.EResourceFileState
Ilvo.ABInfo = {}

---Downloads the bundles that hold some assets, and those they depend on.
---@class Ilvo.AssetDownloadTask : Ilvo.ResourceDownloadTask
Ilvo.AssetDownloadTask = {}

---@param arg1 boolean
---@param arg2 boolean
---@param arg3 boolean
---@param arg4? integer Default 2.
---@return Ilvo.AssetDownloadTask
function Ilvo.AssetDownloadTask.New(arg1, arg2, arg3, arg4) end

---@param arg1 string
function Ilvo.AssetDownloadTask:AddAsset(arg1) end

---@param arg1 string[]
function Ilvo.AssetDownloadTask:AddAssets(arg1) end

---@param arg1? integer
function Ilvo.AssetDownloadTask:Start(arg1) end

---One asset of a manifest's bundle.
---@class Ilvo.AssetsMeta
---@field assetName string
Ilvo.AssetsMeta = {}

---Clears the events of an object or a class; the shader repair for editor bundles does nothing here.
---@class Ilvo.CommonUtils
Ilvo.CommonUtils = {}

---@param arg1 table|string
---@param arg2? string Default "_EventAll".
---@param arg3? string Default "".
---@param arg4? any Default nil.
---@overload fun(arg1: any, arg2?: string, arg3?: string)
function Ilvo.CommonUtils.ClearEvents(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.SceneObject?
---@overload fun(arg1: Engine.Scene?)
function Ilvo.CommonUtils.MakeEditorABShaderValid(arg1) end

---Runs the downloads of bundle files, with speed and errors for scripts.
---@class Ilvo.DownloadManager : Engine.Component
---@field Instance Ilvo.DownloadManager Read-only.
---@field IsValid boolean Read-only.
---@field speed number Read-only.
---@field errorCallback Base.Event Event.
Ilvo.DownloadManager = {}

function Ilvo.DownloadManager:Cleanup() end

---@param arg1 any
---@param arg2 string
---@param arg3? string Default nil.
---@param arg4? function Default nil.
---@param arg5? function Default nil.
---@param arg6? integer Default 0.
---@param arg7? integer Default -1.
---@param arg8? integer Default -1.
---@param arg9? boolean Default true.
---@param arg10? integer Default 0.
---@return Ilvo.DownloadTask
function Ilvo.DownloadManager:Download(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10) end

---@param arg1 any
---@param arg2 string
---@param arg3? string Default nil.
---@param arg4? function Default nil.
---@param arg5? function Default nil.
---@param arg6? integer Default -1.
---@param arg7? integer Default -1.
---@param arg8? boolean Default false.
---@param arg9? integer Default 0.
---@return Ilvo.DownloadTask
function Ilvo.DownloadManager:DownloadImmediate(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9) end

---@param arg1 Ilvo.DownloadTask
function Ilvo.DownloadManager:StopDownload(arg1) end

---@param arg1 Ilvo.DownloadTask
function Ilvo.DownloadManager:UpdateDownload(arg1) end

function Ilvo.DownloadManager:UpdateDownloadState() end

---One file that the download manager fetches.
---@class Ilvo.DownloadTask
---@field urls string[] Read-only.
---@field path string Read-only.
---@field md5 string Read-only.
---@field errorMsg string Read-only.
---@field errorUri string Read-only.
---@field downloading boolean Read-only.
---@field downloadBytes integer Read-only.
---@field progress number Read-only.
---@field isDone boolean Read-only.
---@field isError boolean Read-only.
---@field priority integer
---@field retryNum integer
---@field timeout integer
---@field limitSpeed boolean
---@field expectSize integer
---@field finishCallback Base.Event Event.
---@field progressCallback Base.Event Event.
Ilvo.DownloadTask = {}

---Where a resource file is: on the network, in the package or on the device.
---@enum Ilvo.EResourceFileState
Ilvo.EResourceFileState = {
    Invalid = -1,
    Network = 0,
    Install = 1,
    External = 2,
}

---How the validator checks the files of the manifest.
---@enum Ilvo.EResourceManifestUpdateMode
Ilvo.EResourceManifestUpdateMode = {
    CheckNone = 0,
    CheckFileName = 1,
    CheckMD5 = 2,
}

---Where a counted resource is in its life.
---@enum Ilvo.EResourceState
Ilvo.EResourceState = {
    Invalid = 0,
    Loading = 1,
    Unloading = 2,
    SuccessToLoad = 3,
    FailedToLoad = 4,
}

---Makes the folders that the download layer writes into.
---@class Ilvo.FileSystem
Ilvo.FileSystem = {}

---@param arg1 string
function Ilvo.FileSystem.MakeDir(arg1) end

---Finds the game's scripts, in the standalone folder first.
---@class Ilvo.HostScriptLoader : Binding.ScriptFileLoader
---@field kAssetRoot string Read-only.
---@field kStandaloneRoot string Read-only.
---@field loader Ilvo.ScriptLoader Read-only.
Ilvo.HostScriptLoader = {}

---@return Ilvo.HostScriptLoader
function Ilvo.HostScriptLoader.New() end

---GET and POST on threads of their own; the callback runs on the main thread.
---@class Ilvo.HttpClient : Engine.Component
---@field Instance Ilvo.HttpClient Read-only.
Ilvo.HttpClient = {}

---@param arg1 any
---@param arg2 any
---@param arg3 any
---@param arg4 integer
---@return boolean
function Ilvo.HttpClient.CheckValidationResult(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@return Ilvo.HttpClient.Request
function Ilvo.HttpClient.CreateGet(arg1) end

---@param arg1 string
---@return Ilvo.HttpClient.Request
function Ilvo.HttpClient.CreatePost(arg1) end

---@param arg1 string
---@param arg2? function
function Ilvo.HttpClient.Get(arg1, arg2) end

---@param arg1 string
---@param arg2? function
function Ilvo.HttpClient.GetBinary(arg1, arg2) end

---@param arg1 string
---@param arg2? function
---@param arg3? Ilvo.HttpHeaderOptions|table
---@return Engine.Task
function Ilvo.HttpClient.GetTextCoroutine(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? function
function Ilvo.HttpClient.GetTexture(arg1, arg2) end

---@param arg1 string
---@param arg2? Ilvo.HttpHeaderOptions|table
---@param arg3? string
---@param arg4? function
---@param arg5? function
---@return Engine.Task
function Ilvo.HttpClient.HttpRequest(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2? Ilvo.HttpHeaderOptions|table
---@param arg3? string
---@param arg4? function
---@param arg5? integer Default -1.
---@return string?
function Ilvo.HttpClient.HttpRequestSync(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2? Ilvo.HttpHeaderOptions|table
---@param arg3? string
---@param arg4? function
function Ilvo.HttpClient.Post(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? Ilvo.HttpHeaderOptions|table
---@param arg3? string
---@param arg4? function
function Ilvo.HttpClient.PostBinary(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? string
---@param arg3? function
---@param arg4? Ilvo.HttpHeaderOptions|table
---@return Engine.Task
function Ilvo.HttpClient.PostBinaryCoroutine(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? string
---@param arg3? function
---@param arg4? Ilvo.HttpHeaderOptions|table
---@return Engine.Task
function Ilvo.HttpClient.PostTextCoroutine(arg1, arg2, arg3, arg4) end

---Checks a server's certificate against the system's authorities.
---@class Ilvo.HttpClient.PassCertificate
---@field Instance Ilvo.HttpClient.PassCertificate Read-only.
Ilvo.HttpClient.PassCertificate = {}

---@param arg1 string
---@return boolean
function Ilvo.HttpClient.PassCertificate:ValidateCertificate(arg1) end

---The address and method of a request.
---@class Ilvo.HttpClient.Request
---@field url string
---@field method string
Ilvo.HttpClient.Request = {}

---Headers of an HTTP request: content type and keep-alive.
---@class Ilvo.HttpHeaderOptions
---@field contentType string?
---@field keepAlive boolean
Ilvo.HttpHeaderOptions = {}

---The root of the boot scene and of the program: raises the engine's callbacks as events.
---@class Ilvo.Launcher : Engine.Component
---@field Instance Ilvo.Launcher? Read-only.
---@field onTick Base.Event Event.
---@field onLateTick Base.Event Event.
---@field onFixedTick Base.Event Event.
---@field onQuit Base.Event Event.
---@field onPause Base.Event Event.
---@field onFocus Base.Event Event.
---@field onLogMessage Base.Event Event.
---@field onBindLua Base.Event Event.
---@field fixedDeltaTime number Read-only.
---@field fixedFpDeltaTime FixedPoint.FP Read-only.
---@field OLD_USER_LAST_CREATE_TIME integer Read-only.
---@field ADJUST_TIME integer Read-only.
---@field remoteInfo Ilvo.Launcher.RemoteInfo Read-only.
---@field versionChannel integer Read-only.
---@field sdkUserInfo Ilvo.Launcher.SDKUserInfo
---@field versionLanguages string
---@field versionUseENLanguages string[]
---@field versionState integer
---@field versionServer string?
---@field old_or_new_version_pref_key string
---@field old_or_new_user_pref_key string
Ilvo.Launcher = {}

---@param arg1 Binding.LuaState
function Ilvo.Launcher:BindLua(arg1) end

---@return boolean
function Ilvo.Launcher:CanPopCheckVersion() end

---@return boolean
function Ilvo.Launcher:CheckAdjust() end

---@param arg1 string
---@return string
function Ilvo.Launcher:GetUpdateText(arg1) end

---@return Ilvo.Launcher.OldNewType
function Ilvo.Launcher:GetUserCache() end

---@return Ilvo.Launcher.OldNewType
function Ilvo.Launcher:GetVersionCache() end

---@param arg1 Ilvo.Launcher.EErrorCode|string
---@param arg2? function
function Ilvo.Launcher:LaunchError(arg1, arg2) end

function Ilvo.Launcher:LaunchFinish() end

---@return Engine.Task
function Ilvo.Launcher:LaunchGame() end

---@param arg1 Ilvo.Launcher.EStatus|string
---@param arg2 number
---@param arg3 integer
---@param arg4 integer
---@param arg5 integer
---@param arg6 integer
---@param arg7 number
function Ilvo.Launcher:LaunchStatus(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? function
function Ilvo.Launcher:ListenFixedUpdate(arg1) end

---@param arg1? function
function Ilvo.Launcher:ListenFocus(arg1) end

---@param arg1? function
function Ilvo.Launcher:ListenLateUpdate(arg1) end

---@param arg1? function
function Ilvo.Launcher:ListenPause(arg1) end

---@param arg1? function
function Ilvo.Launcher:ListenQuit(arg1) end

---@param arg1? function
function Ilvo.Launcher:ListenUpdate(arg1) end

---@param arg1 string
function Ilvo.Launcher:LoadCsHotfix(arg1) end

function Ilvo.Launcher:LoadHotCode() end

---@param arg1 string
---@param arg2 string
---@param arg3? function
---@param arg4? string
function Ilvo.Launcher:MessageBox(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3? function
---@param arg4? string
function Ilvo.Launcher:MessageBoxOk(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3? function
---@param arg4? function
---@param arg5? string
---@param arg6? string
function Ilvo.Launcher:MessageBoxOkCancel(arg1, arg2, arg3, arg4, arg5, arg6) end

function Ilvo.Launcher:RepairResource() end

---@param arg1 Ilvo.Launcher.OldNewType|string
function Ilvo.Launcher:SetUserCache(arg1) end

---@param arg1 Ilvo.Launcher.OldNewType|string
function Ilvo.Launcher:SetVersionCache(arg1) end

---@param arg1 string
function Ilvo.Launcher:StatusBarAccountInfo(arg1) end

---@param arg1 string
function Ilvo.Launcher:StatusBarSetpInfo(arg1) end

---@param arg1 string
function Ilvo.Launcher:StatusBarVersionInfo(arg1) end

---@param arg1 string
---@param arg2 number
---@param arg3 number
---@overload fun(self: Ilvo.Launcher, arg1: string, arg2: number)
function Ilvo.Launcher:StatusProgressBar(arg1, arg2, arg3) end

---@param arg1 string
---@return string
function Ilvo.Launcher:TR(arg1) end

---@param arg1? function
function Ilvo.Launcher:UnlistenFixedUpdate(arg1) end

---@param arg1? function
function Ilvo.Launcher:UnlistenFocus(arg1) end

---@param arg1? function
function Ilvo.Launcher:UnlistenLateUpdate(arg1) end

---@param arg1? function
function Ilvo.Launcher:UnlistenPause(arg1) end

---@param arg1? function
function Ilvo.Launcher:UnlistenQuit(arg1) end

---@param arg1? function
function Ilvo.Launcher:UnlistenUpdate(arg1) end

---What the launcher does about a new application version.
---@enum Ilvo.Launcher.AppUpdateMode
Ilvo.Launcher.AppUpdateMode = {
    FORCE = 1,
    IGNORE = 2,
    RECOMMEND = 3,
}

---Why a launch failed.
---@enum Ilvo.Launcher.EErrorCode
Ilvo.Launcher.EErrorCode = {
    NetworkInvalid = 0,
    DownloadFailed = 1,
    LoginFailed = 2,
}

---The steps of a launch.
---@enum Ilvo.Launcher.EStatus
Ilvo.Launcher.EStatus = {
    InitializeSDK = 0,
    QueryRemoteVersionInfo = 1,
    DownloadResourceManifest = 2,
    ValidateResource = 3,
    UpdateResource = 4,
}

---Which kind of version is running: test, review or release.
---@enum Ilvo.Launcher.EVersionState
Ilvo.Launcher.EVersionState = {
    TEST = 0,
    AUDIT = 1,
    RELEASE = 2,
}

---Whether a player is new.
---@enum Ilvo.Launcher.OldNewType
Ilvo.Launcher.OldNewType = {
    NONE = 0,
    OLD = 1,
    NEW = 2,
}

---The launcher's copy of the remote version record.
---@class Ilvo.Launcher.RemoteInfo
---@field versionApp integer
---@field versionResource integer
---@field versionChannel integer
---@field cdns string[]
---@field manifestMD5 string?
---@field urlServer string?
---@field updateMode Ilvo.Launcher.AppUpdateMode
---@field manifestURL string Read-only.
Ilvo.Launcher.RemoteInfo = {}

---@return Ilvo.Launcher.RemoteInfo
function Ilvo.Launcher.RemoteInfo.New() end

---The account that the SDK logged in.
---@class Ilvo.Launcher.SDKUserInfo
---@field uid string
---@field uidV1 string
---@field token string
---@field username string
---@field userServiceCode string
---@field firstLoginTime integer
Ilvo.Launcher.SDKUserInfo = {}

---@return Ilvo.Launcher.SDKUserInfo
function Ilvo.Launcher.SDKUserInfo.New() end

---@return boolean
function Ilvo.Launcher.SDKUserInfo:IsNewUser() end

---Hands log records to observers, one for each class.
---@class Ilvo.Logger
---@field EnableEngineLog boolean
---@field EnableLogger boolean
---@field DiableLog boolean
---@field DiableWarning boolean
---@field DiableError boolean
Ilvo.Logger = {}

---@param arg1 string
function Ilvo.Logger.Error(arg1) end

---@param arg1 string
function Ilvo.Logger.ErrorEditor(arg1) end

function Ilvo.Logger.Init() end

---@param arg1 string
function Ilvo.Logger.Log(arg1) end

---@param arg1 string
function Ilvo.Logger.LogEditor(arg1) end

---@param arg1 string
function Ilvo.Logger.Warning(arg1) end

---@param arg1 string
function Ilvo.Logger.WarningEditor(arg1) end

---A counted handle to a bundle, an asset or a scene; the base of the resource handles.
---@class Ilvo.Resource
---@field count integer Read-only.
---@field status Ilvo.EResourceState Read-only.
---@field error string Read-only.
---@field name string Read-only.
---@field type table? Read-only.
---@field raw Engine.Object? Read-only.
---@field meta Ilvo.ResourceFileMeta
---@field elapsed number
---@field frames integer
---@field path string
---@field progress number Read-only.
---@field isDone boolean Read-only.
---@field isUnloaded boolean Read-only.
---@field unused boolean Read-only.
---@field hasError boolean Read-only.
---@field state integer Read-only.
---@field asset Engine.Object? Read-only.
---@field texture Engine.Texture? Read-only.
---@field sprite Engine.Sprite? Read-only.
---@field spriteRenderer Engine.SpriteRenderer? Read-only.
---@field shader Engine.Shader? Read-only.
---@field material Engine.Material? Read-only.
---@field text Engine.TextAsset? Read-only.
---@field clip Engine.MotionClip? Read-only.
---@field prefab Engine.SceneObject? Read-only.
---@field scene Engine.Scene? Read-only.
Ilvo.Resource = {}

---@param arg1? function
function Ilvo.Resource:AddCallback(arg1) end

---@param arg1? function
function Ilvo.Resource:DiscardCallback(arg1) end

function Ilvo.Resource:Release() end

---The handle of one asset.
---@class Ilvo.ResourceAsset : Ilvo.Resource
---@field subAssets (Engine.Object?)[]
---@field isSubAssets boolean
---@field owner Ilvo.Resource Read-only.
Ilvo.ResourceAsset = {}

---The handle of one bundle file.
---@class Ilvo.ResourceBundle : Ilvo.Resource
---@field depBundlesLoaded boolean
---@field assetBundle Engine.Bundle? Read-only.
---@field mainBundleLoaded boolean Read-only.
Ilvo.ResourceBundle = {}

---Hands out items, each with a reference to a resource and, for a template, an instance.
---@class Ilvo.ResourceCache
---@field defaultCache Ilvo.ResourceCache
Ilvo.ResourceCache = {}

---@param arg1 integer
---@return Ilvo.ResourceCache
function Ilvo.ResourceCache.GetCache(arg1) end

---@param arg1 integer
---@return Ilvo.ResourceCache.Item
function Ilvo.ResourceCache.GetCacheItem(arg1) end

---@return Ilvo.ResourceCache
function Ilvo.ResourceCache.New() end

---@param arg1 integer
---@return boolean
---@return Ilvo.ResourceCache
function Ilvo.ResourceCache.TryGetCache(arg1) end

---@param arg1 integer
---@return boolean
---@return Ilvo.ResourceCache.Item
function Ilvo.ResourceCache.TryGetCacheItem(arg1) end

---@return integer
function Ilvo.ResourceCache:GetID() end

---@param arg1 string
---@param arg2 table|string
---@return Ilvo.ResourceCache.Item
function Ilvo.ResourceCache:Load(arg1, arg2) end

---@param arg1 string
---@param arg2 table|string
---@param arg3? function
---@return Ilvo.ResourceCache.Item
function Ilvo.ResourceCache:LoadAsync(arg1, arg2, arg3) end

---@param arg1 Ilvo.ResourceCache.Item
function Ilvo.ResourceCache:Unload(arg1) end

---One item of a resource cache.
---@class Ilvo.ResourceCache.Item
---@field id integer Read-only.
---@field prefabInstance Engine.SceneObject? Read-only.
---@field originalLocalPosition Engine.Vector3 Read-only.
---@field originalLocalRotation Engine.Quaternion Read-only.
---@field originalLocalScale Engine.Vector3 Read-only.
---@field originalSizeDelta Engine.Vector2 Read-only.
---@field res Ilvo.Resource Read-only.
---@field cache Ilvo.ResourceCache Read-only.
---@field time number Read-only.
---@field isDone boolean Read-only.
---@field prefabKeepWorld boolean
Ilvo.ResourceCache.Item = {}

function Ilvo.ResourceCache.Item:Release() end

---Loads templates, images and other assets through the resource caches.
---@class Ilvo.ResourceCacheLoader
Ilvo.ResourceCacheLoader = {}

---@param arg1 Engine.Ui.Button
---@param arg2? string
---@param arg3? Ilvo.ResourceCache Default nil.
function Ilvo.ResourceCacheLoader.LoadButtonDisable(arg1, arg2, arg3) end

---@param arg1 Engine.Ui.Button
---@param arg2? string
---@param arg3? Ilvo.ResourceCache Default nil.
function Ilvo.ResourceCacheLoader.LoadButtonDisableAsync(arg1, arg2, arg3) end

---@param arg1 Engine.Ui.Button
---@param arg2? string
---@param arg3? Ilvo.ResourceCache Default nil.
function Ilvo.ResourceCacheLoader.LoadButtonHightlighted(arg1, arg2, arg3) end

---@param arg1 Engine.Ui.Button
---@param arg2? string
---@param arg3? Ilvo.ResourceCache Default nil.
function Ilvo.ResourceCacheLoader.LoadButtonHightlightedAsync(arg1, arg2, arg3) end

---@param arg1 Engine.Ui.Button
---@param arg2? string
---@param arg3? Ilvo.ResourceCache Default nil.
function Ilvo.ResourceCacheLoader.LoadButtonPress(arg1, arg2, arg3) end

---@param arg1 Engine.Ui.Button
---@param arg2? string
---@param arg3? Ilvo.ResourceCache Default nil.
function Ilvo.ResourceCacheLoader.LoadButtonPressAsync(arg1, arg2, arg3) end

---@param arg1 Engine.Ui.Image
---@param arg2? string
---@param arg3? Ilvo.ResourceCache Default nil.
function Ilvo.ResourceCacheLoader.LoadImage(arg1, arg2, arg3) end

---@param arg1 Engine.Ui.Image
---@param arg2? string
---@param arg3? Ilvo.ResourceCache Default nil.
function Ilvo.ResourceCacheLoader.LoadImageAsync(arg1, arg2, arg3) end

---@param arg1 Engine.Transform
---@param arg2 string?
---@param arg3 boolean
---@param arg4? Ilvo.ResourceCache Default nil.
---@overload fun(arg1: Engine.SceneObject, arg2: string?, arg3: boolean, arg4?: Ilvo.ResourceCache)
function Ilvo.ResourceCacheLoader.LoadPrefab(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.Transform
---@param arg2 string?
---@param arg3 boolean
---@param arg4? Ilvo.ResourceCache Default nil.
---@overload fun(arg1: Engine.SceneObject, arg2: string?, arg3: boolean, arg4?: Ilvo.ResourceCache)
function Ilvo.ResourceCacheLoader.LoadPrefabAsync(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.Ui.RawImage
---@param arg2? string
---@param arg3? Ilvo.ResourceCache Default nil.
function Ilvo.ResourceCacheLoader.LoadRawImage(arg1, arg2, arg3) end

---@param arg1 Engine.Ui.RawImage
---@param arg2? string
---@param arg3? Ilvo.ResourceCache Default nil.
function Ilvo.ResourceCacheLoader.LoadRawImageAsync(arg1, arg2, arg3) end

---@param arg1 Engine.SpriteRenderer
---@param arg2? string
---@param arg3? Ilvo.ResourceCache Default nil.
function Ilvo.ResourceCacheLoader.LoadSprite(arg1, arg2, arg3) end

---@param arg1 Engine.SpriteRenderer
---@param arg2? string
---@param arg3? Ilvo.ResourceCache Default nil.
function Ilvo.ResourceCacheLoader.LoadSpriteAsync(arg1, arg2, arg3) end

---@param arg1 Engine.Ui.Image
---@param arg2 Engine.Sprite?
function Ilvo.ResourceCacheLoader.SetImage(arg1, arg2) end

---@param arg1 Engine.Transform
---@param arg2 Engine.SceneObject
---@param arg3 boolean
---@param arg4? Ilvo.ResourceCache Default nil.
function Ilvo.ResourceCacheLoader.SetPrefab(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.Ui.RawImage
---@param arg2 Engine.Texture?
function Ilvo.ResourceCacheLoader.SetRawImage(arg1, arg2) end

---@param arg1 Engine.SpriteRenderer
---@param arg2 Engine.Sprite?
function Ilvo.ResourceCacheLoader.SetSprite(arg1, arg2) end

---A cache of all the sprites of one bundle, for placeholders.
---@class Ilvo.ResourceCacheMiniImage
Ilvo.ResourceCacheMiniImage = {}

---@param arg1 string
function Ilvo.ResourceCacheMiniImage.InitMiniImage(arg1) end

---@param arg1 string
---@param arg2? function
---@param arg3? function
function Ilvo.ResourceCacheMiniImage.InitMiniImageAsync(arg1, arg2, arg3) end

---@param arg1 string
---@return Engine.Sprite?
function Ilvo.ResourceCacheMiniImage.Load(arg1) end

---The reuse cache: given-back templates serve the next load of the same path.
---@class Ilvo.ResourceCachePrefab : Ilvo.ResourceCache
Ilvo.ResourceCachePrefab = {}

---@param arg1 string
---@param arg2? integer Default 15.
---@param arg3? integer Default 10.
---@param arg4? number Default 1.
---@return Ilvo.ResourceCachePrefab
function Ilvo.ResourceCachePrefab.New(arg1, arg2, arg3, arg4) end

---Passes frames, quit and low memory on to the reuse caches.
---@class Ilvo.ResourceCacheUpdater : Engine.Component
---@field IsQuit boolean Read-only.
Ilvo.ResourceCacheUpdater = {}

---A batch of resource downloads, with progress and a finish event.
---@class Ilvo.ResourceDownloadTask
---@field OnFinished Base.Event Event.
---@field OnUpdated Base.Event Event.
---@field pauseOnError boolean
---@field limitSpeed boolean
---@field isError boolean Read-only.
---@field itemError Ilvo.DownloadTask Read-only.
---@field isFinish boolean Read-only.
---@field sizeTotal integer Read-only.
---@field sizeDownloaded integer Read-only.
---@field sizeProgress number Read-only.
---@field itemTotal integer Read-only.
---@field itemDownloaded integer Read-only.
---@field itemProgress number Read-only.
---@field speed number Read-only.
Ilvo.ResourceDownloadTask = {}

---@param arg1 boolean
---@param arg2 boolean
---@param arg3 boolean
---@param arg4? integer Default 2.
---@return Ilvo.ResourceDownloadTask
function Ilvo.ResourceDownloadTask.New(arg1, arg2, arg3, arg4) end

---@param arg1 Ilvo.ResourceFileMeta
---@param arg2? integer
function Ilvo.ResourceDownloadTask:AddResourceFile(arg1, arg2) end

---@param arg1 Ilvo.ResourceFileMeta[]
---@param arg2? integer
function Ilvo.ResourceDownloadTask:AddResourceFiles(arg1, arg2) end

function Ilvo.ResourceDownloadTask:Cancel() end

function Ilvo.ResourceDownloadTask:Pause() end

function Ilvo.ResourceDownloadTask:Resume() end

function Ilvo.ResourceDownloadTask:Retry() end

function Ilvo.ResourceDownloadTask:Start() end

---One file of the manifest: MD5, name, folder, dependencies and assets.
---@class Ilvo.ResourceFileMeta
---@field md5 string
---@field name string
---@field dir string
---@field depends string[]
---@field assets string[]
---@field assetsMetes Ilvo.AssetsMeta[]
---@field group integer
---@field priority integer
---@field size integer
---@field state Ilvo.EResourceFileState
---@field assetAndSubDic table<any, string>
---@field isValid boolean Read-only.
---@field remoteName string Read-only.
---@field remotePath string Read-only.
---@field installPath string Read-only.
---@field localPath string Read-only.
---@field path string Read-only.
Ilvo.ResourceFileMeta = {}

---@return Ilvo.ResourceFileMeta
function Ilvo.ResourceFileMeta.New() end

---Holds resource references for its object, and lets them go with it.
---@class Ilvo.ResourceHolderComponent : Engine.Component
---@field kButtonSlotHightlighted integer Read-only.
---@field kButtonSlotPress integer Read-only.
---@field kButtonSlotDisable integer Read-only.
---@field m_ResItems Ilvo.ResourceHolderComponent.ResItem[]
Ilvo.ResourceHolderComponent = {}

---@param arg1 Engine.SceneObject
---@return Ilvo.ResourceHolderComponent?
---@overload fun(arg1: Engine.Component): Ilvo.ResourceHolderComponent?
function Ilvo.ResourceHolderComponent.Get(arg1) end

---One resource that a holder holds, for a slot.
---@class Ilvo.ResourceHolderComponent.ResItem
---@field owner Engine.Component?
---@field id integer
---@field slot integer
Ilvo.ResourceHolderComponent.ResItem = {}

---The resource manager: loads assets, bundles and scenes by path, counting references.
---@class Ilvo.ResourceManager
---@field Instance Ilvo.ResourceManager Read-only.
---@field IsValid boolean Read-only.
---@field cdns string[]
---@field onDownloadResource function?
---@field ms_maxUpdateTimeSlice number
---@field ms_enableUpdateTimeSlice boolean
---@field busy boolean Read-only.
---@field manifest Ilvo.ResourceManifest Read-only.
Ilvo.ResourceManager = {}

---@param arg1 any[]
---@param arg2 boolean
---@param arg3 boolean
---@param arg4 boolean
---@return Ilvo.ResourceDownloadTask
function Ilvo.ResourceManager:DownloadResources(arg1, arg2, arg3, arg4) end

---@param arg1 boolean
---@param arg2 boolean
---@return Ilvo.ResourceDownloadTask
function Ilvo.ResourceManager:DownloadResourcesAll(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
---@param arg3 boolean
---@param arg4 boolean
---@return Ilvo.ResourceDownloadTask
function Ilvo.ResourceManager:DownloadResourcesByGroup(arg1, arg2, arg3, arg4) end

---@param arg1 any[]
---@param arg2 boolean
---@param arg3 boolean
---@param arg4 boolean
---@return Ilvo.ResourceDownloadTask
function Ilvo.ResourceManager:DownloadResourcesWithDeps(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@return string
function Ilvo.ResourceManager:GetAssetPath(arg1) end

---@param arg1 string
---@return Ilvo.ResourceFileMeta
function Ilvo.ResourceManager:GetResourceFileMeta(arg1) end

---@param arg1 string
---@return Ilvo.ResourceFileMeta
function Ilvo.ResourceManager:GetResourceFileMetaByAsset(arg1) end

---@param arg1 string
---@return string[]
function Ilvo.ResourceManager:GetUrls(arg1) end

---@return integer
function Ilvo.ResourceManager:GetVersionApp() end

---@return integer
function Ilvo.ResourceManager:GetVersionChannel() end

---@return string
function Ilvo.ResourceManager:GetVersionInstall() end

---@return integer
function Ilvo.ResourceManager:GetVersionInstallRes() end

---@return string
function Ilvo.ResourceManager:GetVersionLocal() end

---@return string
function Ilvo.ResourceManager:GetVersionLocalRes() end

---@return string
function Ilvo.ResourceManager:GetVersionRemote() end

---@return integer
function Ilvo.ResourceManager:GetVersionRemoteApp() end

---@return integer
function Ilvo.ResourceManager:GetVersionRemoteChannel() end

---@return integer
function Ilvo.ResourceManager:GetVersionRemoteRes() end

function Ilvo.ResourceManager:Init() end

function Ilvo.ResourceManager:InitInEditorMode() end

---@param arg1 string
---@param arg2 table|string
---@param arg3? any[]
---@return Ilvo.Resource
function Ilvo.ResourceManager:Load(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 table|string
---@return Engine.Object?
function Ilvo.ResourceManager:LoadAsset(arg1, arg2) end

---@param arg1 string
---@param arg2 table|string
---@param arg3? function
---@param arg4? any[]
---@return Ilvo.Resource
function Ilvo.ResourceManager:LoadAsync(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@return boolean
---@return Ilvo.ResourceFileMeta
function Ilvo.ResourceManager:TryGetResourceFileMeta(arg1) end

---@param arg1 string
---@return boolean
---@return Ilvo.ResourceFileMeta
function Ilvo.ResourceManager:TryGetResourceFileMetaByAsset(arg1) end

---@param arg1 string
---@param arg2 table|string
---@param arg3? any[]
---@return Ilvo.Resource
function Ilvo.ResourceManager:TryLoad(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 table|string
---@return Engine.Object?
function Ilvo.ResourceManager:TryLoadAsset(arg1, arg2) end

---@param arg1 string
---@param arg2 table|string
---@param arg3? function
---@param arg4? any[]
---@return Ilvo.Resource
function Ilvo.ResourceManager:TryLoadAsync(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@return boolean
function Ilvo.ResourceManager:UnZipManifest(arg1, arg2, arg3, arg4) end

---@param arg1 string
function Ilvo.ResourceManager:UnloadAsset(arg1) end

---@param arg1? function
---@param arg2? function
---@param arg3? string Default "".
---@param arg4? Ilvo.EResourceManifestUpdateMode|string Default "CheckFileName".
function Ilvo.ResourceManager:UpdateLocalManifestAsync(arg1, arg2, arg3, arg4) end

function Ilvo.ResourceManager:UpdateLocalVersion() end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 string[]
---@param arg5? function
---@param arg6? function
---@param arg7? string
---@param arg8? string
---@param arg9? string
---@param arg10? Ilvo.EResourceManifestUpdateMode|string
function Ilvo.ResourceManager:UpdateRemoteManifestAsync(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10) end

---@param arg1 function?
---@param arg2 Ilvo.EResourceManifestUpdateMode|string
function Ilvo.ResourceManager:ValidateResource(arg1, arg2) end

---Ticks the resource manager once a frame.
---@class Ilvo.ResourceManager.Updater : Engine.Component
---@field Instance Ilvo.ResourceManager.Updater Read-only.
Ilvo.ResourceManager.Updater = {}

function Ilvo.ResourceManager.Updater:Init() end

---The manifest of the content: files, bundles and assets.
---@class Ilvo.ResourceManifest
---@field kVersion integer Read-only.
---@field kMagicNumber integer Read-only.
---@field resourcesInvalid Ilvo.ResourceFileMeta[] Read-only.
---@field orders string[]
---@field resources table<any, Ilvo.ResourceFileMeta> Read-only.
Ilvo.ResourceManifest = {}

---@param arg1 string
---@param arg2? boolean Default false.
---@return Ilvo.ResourceManifest
function Ilvo.ResourceManifest.Load(arg1, arg2) end

---@return Ilvo.ResourceManifest
function Ilvo.ResourceManifest.New() end

---@param arg1 string
---@param arg2 string
---@return boolean
function Ilvo.ResourceManifest.UnzipManifest(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return boolean
function Ilvo.ResourceManifest.ZipManifest(arg1, arg2) end

---@param arg1? integer[]
---@return Ilvo.ResourceFileMeta[]
function Ilvo.ResourceManifest:GetResourceMetas(arg1) end

---@param arg1 Ilvo.ResourceManifest?
function Ilvo.ResourceManifest:Megre(arg1) end

---@param arg1 string
---@param arg2? boolean Default false.
function Ilvo.ResourceManifest:Save(arg1, arg2) end

---Adds up the progress of the resource loads begun between Begin and End.
---@class Ilvo.ResourceMoniter
---@field current Ilvo.ResourceMoniter Read-only.
---@field progress number
---@field progressDownloading number
---@field progressLoading number
---@field parent Ilvo.ResourceMoniter
---@field children Ilvo.ResourceMoniter[]
---@field downloadingCount integer Read-only.
---@field loadingCount integer Read-only.
Ilvo.ResourceMoniter = {}

---@param arg1 Ilvo.DownloadTask?
function Ilvo.ResourceMoniter.AddDownloadTask(arg1) end

---@param arg1 Ilvo.Resource?
function Ilvo.ResourceMoniter.AddResourceTask(arg1) end

---@param arg1? function
---@return Ilvo.ResourceMoniter
function Ilvo.ResourceMoniter.Begin(arg1) end

---@param arg1 function?
---@param arg2 boolean
---@param arg3 number
---@return Ilvo.ResourceMoniter
function Ilvo.ResourceMoniter.BeginEx(arg1, arg2, arg3) end

---@param arg1? function
function Ilvo.ResourceMoniter:DiscardCallback(arg1) end

function Ilvo.ResourceMoniter:End() end

---The handle of one scene.
---@class Ilvo.ResourceScene : Ilvo.ResourceAsset
---@field syncLoading boolean
Ilvo.ResourceScene = {}

---Brings the manifest in line with the files on the device, on a thread of its own.
---@class Ilvo.ResourceValidator
---@field isDone boolean Read-only.
Ilvo.ResourceValidator = {}

---@param arg1 function?
---@param arg2 function?
---@param arg3 Ilvo.EResourceManifestUpdateMode|string
---@return Ilvo.ResourceValidator
function Ilvo.ResourceValidator.New(arg1, arg2, arg3) end

function Ilvo.ResourceValidator:Reset() end

---@return Engine.Task
function Ilvo.ResourceValidator:Run() end

---@return boolean
function Ilvo.ResourceValidator:Step() end

---The component of the persistent object that carries the component singletons.
---@class Ilvo.Runtime : Engine.Component
---@field Instance Ilvo.Runtime Read-only.
---@field isValid boolean Read-only.
Ilvo.Runtime = {}

---The places that a script's bytes can come from.
---@class Ilvo.ScriptLoader
---@field kScriptDebugNetEnable string Read-only.
---@field kScriptDebugNetURL string Read-only.
Ilvo.ScriptLoader = {}

---@return Ilvo.ScriptLoader
function Ilvo.ScriptLoader.New() end

function Ilvo.ScriptLoader:Dispose() end

---@param arg1 string
---@return boolean
---@return string
---@return string
function Ilvo.ScriptLoader:TryLoadFromAssetbundle(arg1) end

---@param arg1 string
---@return boolean
---@return string
---@return string
function Ilvo.ScriptLoader:TryLoadFromNetDebug(arg1) end

---@param arg1 string
---@return boolean
---@return string
---@return string
function Ilvo.ScriptLoader:TryLoadFromResource(arg1) end

---@param arg1 string
---@return boolean
---@return string
---@return string
function Ilvo.ScriptLoader:TryLoadFromStandalone(arg1) end

---The process's tunables, which scripts may change at any time.
---@class Ilvo.Settings
---@field kResourceEditorUseAB boolean
---@field kResourceEditorUseLocalScript boolean
---@field kResourceEnableLuaEncrypt boolean
---@field kResourceEnableUpdate boolean
---@field kResourceLogAssetBundleOrder boolean
---@field kResourceUseGmVersion boolean
---@field kDebugDisplayInfo boolean
---@field kDebugEnableConsole boolean
---@field kVersionMoneyType integer
---@field kVersionPaymentDirect boolean
---@field kCreatePlatformSdk boolean
---@field kSendVerifyExtraFile boolean
---@field kUseNewOrOldCheck boolean
---@field kIsCN boolean
---@field kIsVN_Partner boolean
---@field kLocalResourceVersionKey string
---@field kMediaContentHost string
---@field kHttpClientTimeOut integer
---@field kHttpClientRetryTimes integer
---@field kHttpConnectionLimit integer
---@field kScriptEnableStandalone boolean
---@field kScriptEnableNet boolean
---@field kDownloadTaskMax integer
---@field kDownloadTaskImmediateMax integer
---@field kDownloadTimeOut integer
---@field kDownloadRetryTimes integer
---@field kDownloadSpeedLimit integer
---@field kDownloadSpeedCheckInterval number
---@field kAssetBundleMaxLoadConcurrency integer
---@field kAssetBundleMaxLoadSize number
---@field kFileCacheSizeRatio number
---@field kDefaultResourcePoolCount integer
---@field kDefaultResourcePoolExistTime number
---@field kCurrentLanguage string
---@field kScripDebugNetEnableDefault boolean
---@field kScriptDebugNetURLDefault string
---@field kEditorLoadResAsyncDelayMinDefault integer
---@field kEditorLoadResAsyncDelayMaxDefault integer
---@field kAndroidLRUCount integer
---@field kIPhoneLRUCount integer
---@field kBattleLogger boolean
---@field kResourcePreloadGroup integer Read-only.
---@field kResourceNormalGroup integer Read-only.
---@field kResourceHighestPriority integer Read-only.
---@field kResourceNormalPriority integer Read-only.
---@field kResourceIgnoreCase boolean Read-only.
---@field kResourceLogAssetBundleOrderFile string Read-only.
---@field kResourceLogDirectBundleOrderFile string Read-only.
---@field kPrefabCacheTimeoutDefault integer Read-only.
---@field kPrefabCacheOverflowDefault integer Read-only.
---@field kPrefabCacheTickIntervalDefault number Read-only.
---@field kScriptStandalonePath string
---@field kResourceExternalPath string Read-only.
---@field kResourceInstallPath string Read-only.
---@field kResourceLogAssetBundleOrderPath string Read-only.
---@field kResourceLogDirectBundleOrderPath string Read-only.
Ilvo.Settings = {}

function Ilvo.Settings.Init() end

---@class Ilvo.Tools
Ilvo.Tools = {}

---The overdraw panel's draw types; they only label its button.
---@enum Ilvo.Tools.ENUM_DRAW_TYPE
Ilvo.Tools.ENUM_DRAW_TYPE = {
    Batch = 0,
    NoBatch = 1,
    SameSize = 2,
}

---The smoothed frame time and the screen's size, as one line of the immediate-mode GUI.
---@class Ilvo.Tools.FPSDrawer
---@field deltaTime number
---@field showFPS boolean
---@field extraMessage string
Ilvo.Tools.FPSDrawer = {}

---@return Ilvo.Tools.FPSDrawer
function Ilvo.Tools.FPSDrawer.New() end

---@param info string
---@return string
function Ilvo.Tools.FPSDrawer:Line(info) end

---@param rect Engine.Rect|table
---@param info string
function Ilvo.Tools.FPSDrawer:TOnGUI(rect, info) end

function Ilvo.Tools.FPSDrawer:TUpdate() end

---Measures the mean number of fragments per pixel of the camera beside it, after every frame's updates.
---@class Ilvo.Tools.FillRateDealer : Engine.Component
---@field GroupDimension integer Read-only.
---@field DataDimension integer Read-only.
---@field DataSize integer Read-only.
---@field S_AllFillRateList number[] Read-only. The last fill rate of every dealer of the run, by index; 0 for one disabled or destroyed.
---@field currentIndex integer Read-only.
---@field OverdrawRatio number Read-only.
---@field fragmentsCount integer Read-only.
---@field mIndex integer Read-only.
---@field overdrawTexture Engine.RenderTexture? Read-only.
---@field computeShader Engine.ComputeShader?
---@field replacementShader Engine.Shader?
---@field AutoUpdate boolean
---@field ShowGUI boolean
Ilvo.Tools.FillRateDealer = {}

---The block sums of a dealer's last measurement, row by row from the bottom; empty for no dealer.
---@param index integer
---@return integer[]
function Ilvo.Tools.FillRateDealer.GetGroupInfo(index) end

---Measures now; nothing while disabled.
function Ilvo.Tools.FillRateDealer:CaculateFillRate() end

---The assets of the overdraw panel: the counting shader, the summing kernels, the stress image and the checker texture.
---@class Ilvo.Tools.OverDrawSettings : Engine.Object
---@field OverDrawShader Engine.Shader?
---@field OverDrawComputerShader Engine.ComputeShader?
---@field CloneImage Engine.SceneObject?
---@field UvCheckerTex Engine.Texture?
Ilvo.Tools.OverDrawSettings = {}

---@return Ilvo.Tools.OverDrawSettings
function Ilvo.Tools.OverDrawSettings.New() end

---A developer panel beside a canvas: frame time, stress draws of images over the canvas, fill rates of every camera, per-block overdraw and the texture-coordinate checker.
---@class Ilvo.Tools.OverDrawShowTools : Engine.Component
---@field OverDrawSettings Ilvo.Tools.OverDrawSettings? Loaded from the built-in "overDrawSettings" when it is empty at start.
---@field fPSDrawer Ilvo.Tools.FPSDrawer Read-only.
---@field showFillRates Ilvo.Tools.ShowFillRates Read-only.
---@field uvChecker Ilvo.Tools.UvChecker Read-only.
---@field showSetting boolean
---@field currentDrawType integer The index of the draw type that labels the button, 0 to 2 (Ilvo.Tools.ENUM_DRAW_TYPE).
---@field iWidthRange string
---@field iHightRange string
---@field rMinWidthDrawNum integer Read-only.
---@field rMaxWidthDrawNum integer Read-only.
---@field rMinHeightDrawNum integer Read-only.
---@field rMaxHeightDrawNum integer Read-only.
---@field drawNum integer Read-only.
---@field showCount integer Read-only.
---@field cacheCount integer Read-only.
---@field showOneOverNum boolean
---@field showFillRate boolean Read-only.
Ilvo.Tools.OverDrawShowTools = {}

function Ilvo.Tools.OverDrawShowTools:Clear() end

---What "开始绘制" does over a size: tiles the canvas with images.
---@param size Engine.Vector2|table
function Ilvo.Tools.OverDrawShowTools:DrawOver(size) end

function Ilvo.Tools.OverDrawShowTools:ToggleFillRate() end

---Attaches and switches the fill-rate dealers of cameras, and adds their rates up.
---@class Ilvo.Tools.ShowFillRates
Ilvo.Tools.ShowFillRates = {}

---In a GUI pass: each block's rounded overdraw, over the screen.
---@param style Engine.GuiStyle|table
function Ilvo.Tools.ShowFillRates.DrawFullScreenFill(style) end

---The numbers that DrawFullScreenFill shows, by column, then by row from the bottom.
---@param screenWidth integer
---@param screenHeight integer
---@return integer[][]
function Ilvo.Tools.ShowFillRates.FullScreenCounts(screenWidth, screenHeight) end

---@return number
function Ilvo.Tools.ShowFillRates.GetTotalFillRate() end

---@return Ilvo.Tools.ShowFillRates
function Ilvo.Tools.ShowFillRates.New() end

---@param camera Engine.Camera?
---@return Ilvo.Tools.FillRateDealer?
function Ilvo.Tools.ShowFillRates:DealerOf(camera) end

---@param camera Engine.Camera?
---@return boolean
function Ilvo.Tools.ShowFillRates:IsShowing(camera) end

---@param isShow boolean
---@param camera Engine.Camera?
---@param overDrawShader Engine.Shader?
---@param computeShader Engine.ComputeShader?
function Ilvo.Tools.ShowFillRates:SetShowState(isShow, camera, overDrawShader, computeShader) end

---Swaps the texture of every 2D skeleton on screen for a checker, and back on the second press.
---@class Ilvo.Tools.UvChecker
---@field isCheckUv boolean Read-only.
---@field recordCount integer Read-only. How many records the three maps hold together: 0 once reset.
Ilvo.Tools.UvChecker = {}

---@return Ilvo.Tools.UvChecker
function Ilvo.Tools.UvChecker.New() end

---Puts the checker on every running skeleton, as the first press does.
function Ilvo.Tools.UvChecker:DoCheck() end

---Records a skeleton drawn as a mesh, which takes the checker from its next rebuild on.
---@param item Engine.SkeletonMesh?
function Ilvo.Tools.UvChecker:DoSkeletonAnimation(item) end

---Records a skeleton on a canvas and gives it the checker.
---@param item Engine.Ui.SkeletonGraphic?
function Ilvo.Tools.UvChecker:DoSkeletonGraphic(item) end

---Gives a rebuilt mesh skeleton's renderer the checker in each of its slots.
---@param skeletonRenderer Engine.SkeletonMesh?
function Ilvo.Tools.UvChecker:OnSkeleUpdated(skeletonRenderer) end

function Ilvo.Tools.UvChecker:Reset() end

---@param checkTex Engine.Texture?
function Ilvo.Tools.UvChecker:UvCheck(checkTex) end

---What a UI exporter exports: a panel, a sub-panel or an item.
---@enum Ilvo.UIExportType
Ilvo.UIExportType = {
    UI = 0,
    SubPanel = 1,
    Item = 2,
    Tip = 3,
    ActGroupFirstBase = 4,
    ActBase = 5,
}

---Lists the objects and components of a UI panel for its script.
---@class Ilvo.UIExporterComponent : Engine.Component
---@field m_type Ilvo.UIExportType
---@field m_exportUI (Engine.SceneObject?)[]
---@field exportComponents (Engine.Object?)[]?
---@field exportFilePath string
---@field ExportFilePath string
Ilvo.UIExporterComponent = {}

---@param arg1 Engine.Object?
function Ilvo.UIExporterComponent:AddExportComponent(arg1) end

---@return (Engine.Object?)[]?
function Ilvo.UIExporterComponent:GetUIList() end

---@param arg1 Engine.Object?
function Ilvo.UIExporterComponent:Test(arg1) end

---A list of the item objects of a UI list.
---@class Ilvo.UIItemList : Engine.Component
---@field item_list (Engine.SceneObject?)[]
Ilvo.UIItemList = {}

---@return (Engine.SceneObject?)[]
function Ilvo.UIItemList:GetList() end

---Packs files and folders into zip archives, and unpacks them.
---@class Ilvo.ZipUtils
---@field m_SameConflictExt string
Ilvo.ZipUtils = {}

---@param arg1 string
---@param arg2? string Default "".
---@return boolean
function Ilvo.ZipUtils.IsZipFile(arg1, arg2) end

---@param arg1? string
---@param arg2? string
---@param arg3? string
---@param arg4? Ilvo.ZipUtils.Callbacks|table
---@return boolean
function Ilvo.ZipUtils.UnzipBytes(arg1, arg2, arg3, arg4) end

---@param arg1? string
---@param arg2? string
---@param arg3? string
---@param arg4? Ilvo.ZipUtils.Callbacks|table
---@return boolean
function Ilvo.ZipUtils.UnzipFile(arg1, arg2, arg3, arg4) end

---@param arg1? string[]
---@param arg2? string
---@param arg3? boolean
---@param arg4? string
---@param arg5? Ilvo.ZipUtils.Callbacks|table
---@return boolean
function Ilvo.ZipUtils.Zip(arg1, arg2, arg3, arg4, arg5) end

---The functions that a zip operation calls before and after.
---@class Ilvo.ZipUtils.Callbacks
---@field OnPreZip function?
---@field OnPostZip function?
---@field OnPreUnzip function?
---@field OnPostUnzip function?
---@field OnFinished function?
Ilvo.ZipUtils.Callbacks = {}

---One entry of a zip archive: its name and size.
---@class Ilvo.ZipUtils.Entry
---@field name string
---@field size integer
Ilvo.ZipUtils.Entry = {}

---Sets up the UI.RecycledList on its object with cells cloned from a template and labelled with their index, and serves requests to refill, remove and scroll in the next frame.
---@class InitScrollLoop : Engine.Component
---@field cellTemplate Engine.SceneObject? Its root has an Engine.RectTransform, and its first child the Engine.Ui.Text of the label.
---@field content Engine.RectTransform?
---@field start_index integer
---@field fill_count integer
---@field refill boolean Set it to refill fill_count elements, gliding to start_index.
---@field remove_index integer
---@field remove boolean Set it to remove the element remove_index.
---@field scroll_to integer
---@field scroll_time number
---@field scroll boolean Set it to glide to scroll_to in scroll_time seconds.
---@field m_loop UI.RecycledList? Read-only.
InitScrollLoop = {}

---Java objects and proxies, for the SDKs.
---@class Java
Java = {}

---A Java object that scripts hold.
---@class Java.Object
Java.Object = {}

---Implements a Java interface with script functions.
---@class Java.Proxy
Java.Proxy = {}

---The game's languages.
---@enum Language
Language = {
    en_US = 0,
    zh_CN = 1,
    zh_TW = 2,
    ko_KR = 3,
    ja_JP = 4,
    fr_FR = 5,
    de_DE = 6,
    ru_RU = 7,
    th_TH = 8,
    vi_VN = 9,
}

---Fills the text on its object from the scripts' language tables, through the global function get_lan_table_value(table, column, id), and again on the event UI_COMMOM_CHANGE_LANGUAGE.
---@class LanguageHelper : Engine.Component
---@field tab string The language table; empty for "panel_static_language".
---@field param string The column; empty for "t_panellanguage".
---@field id integer The entry; 0 for none, which logs an error on every refresh.
---@field text Engine.Ui.Text? Read-only. The text on the same object, found when the component was created.
LanguageHelper = {}

---The names from the root down to the object, joined by "/".
---@param go Engine.SceneObject
---@return string
function LanguageHelper.GetUIPathInHierarchy(go) end

function LanguageHelper:DeRegist() end

---The language-change handler: refreshes the text.
---@param objects any[]
function LanguageHelper:OnLocation(objects) end

---Asks the scripts for the text again.
function LanguageHelper:RefreshContent() end

---Listens for language changes; enabling the component does this.
function LanguageHelper:Regist() end

---Plays the loading clip while the loading screen's start panel is shown.
---@class LoadingVideo : Engine.Component
---@field video LoginVideo?
LoadingVideo = {}

---Times one activity at a time, and reports its length and frame rate to analytics.
---@class LogStatistics : Engine.Component
---@field Instance LogStatistics?
---@field eventId string?
---@field eventKey string?
---@field classifiedId string?
---@field classifiedName string?
---@field cur_act_id string? Read-only.
---@field cur_act_name string? Read-only.
---@field start_time number Read-only.
---@field total_time number Read-only.
---@field total_frames integer Read-only.
---@field avg_fps integer Read-only.
LogStatistics = {}

---@param arg1? string
---@param arg2? string
function LogStatistics:Begin(arg1, arg2) end

function LogStatistics:Clear() end

---@param arg1? string
function LogStatistics:End(arg1) end

---Shows the login or loading clip in a raw image.
---@class LoginVideo : Engine.Component
---@field videoPlayer Engine.MoviePlayer?
---@field rawImage Engine.Ui.RawImage?
---@field width integer
---@field height integer
---@field loadingSource Engine.Movie?
---@field loginSource Engine.Movie?
---@field OnPrepare function?
LoginVideo = {}

function LoginVideo:CheckRT() end

---@param arg1? function
function LoginVideo:Play(arg1) end

---@param arg1? function
function LoginVideo:PlayLoading(arg1) end

function LoginVideo:Stop() end

---Turns its object every frame to face a target.
---@class LookAt : Engine.Component
---@field target Engine.Transform?
LookAt = {}

---Turns its object every frame to face the way a target faces.
---@class LookBack : Engine.Component
---@field target Engine.Transform?
LookBack = {}

---Binds a panel's script functions to the buttons and pointer events of objects.
---@class LuaBehaviour : Engine.Component
---@field data string
LuaBehaviour = {}

---@param arg1 Engine.SceneObject?
---@param arg2? function
function LuaBehaviour:AddClick(arg1, arg2) end

---@param arg1 Engine.SceneObject?
---@param arg2 function?
---@param arg3 string
---@overload fun(self: LuaBehaviour, arg1: Engine.SceneObject?, arg2: function?, arg3: Engine.Ui.EventKind|string)
function LuaBehaviour:AddEventListener(arg1, arg2, arg3) end

function LuaBehaviour:ClearClick() end

---@param arg1 Engine.SceneObject?
function LuaBehaviour:RemoveClick(arg1) end

---@param arg1 Engine.SceneObject?
function LuaBehaviour:RemoveEventListener(arg1) end

---The carousel item that scripts fill; its animator's state "scroll", held at the item's position, places it.
---@class LuaCarouselItem : TavrelTools.CarouselItem
---@field mAnimator Engine.AnimationController?
---@field curve Engine.Curve?
---@field siblingIndex integer
---@field Scroll integer Read-only.
LuaCarouselItem = {}

function LuaCarouselItem:OnPointerClick() end

---Starts the massive-shadow lightmapper when created and ends it when destroyed.
---@class MShadowLightmapperTest : Engine.Component
MShadowLightmapperTest = {}

---Starts the massive shadows when created and drops a casting copy of casterTemplate every hundredth frame, keeping at most 70.
---@class MShadowTest : Engine.Component
---@field kEveryFrames integer Read-only.
---@field casterTemplate Engine.SceneObject? Copied at a random whole-unit spot within 20 of the origin, turned by whole degrees.
---@field copies (Engine.SceneObject?)[] Read-only. The copies that it keeps, oldest first.
MShadowTest = {}

---Rewrites a mesh in place: snaps it to a grid, welds its coincident vertices, removes the vertices that do not shape it.
---@class MeshExtendTools
MeshExtendTools = {}

---(mesh) Collapses the vertices inside flat regions and along straight creases and borders. Only positions and triangles stay; on an error the mesh is left as it was.
---@param arg1 Engine.Mesh
function MeshExtendTools.Simplify(arg1) end

---(mesh, gridDelta) Rounds every position to the nearest multiple of gridDelta, halves to the even one; nothing for a gridDelta below 1e-5.
---@param arg1 Engine.Mesh
---@param arg2 number
function MeshExtendTools.SnapToGrid(arg1, arg2) end

---(mesh, threshold, bucketStep) Merges vertices closer than about 0.03 that share a cube of bucketStep, which must be finite and above 0; threshold is unused. Only positions and triangles stay.
---@param arg1 Engine.Mesh
---@param arg2 number
---@param arg3 number
function MeshExtendTools.Weld(arg1, arg2, arg3) end

---The newbie guide's leftward swipe that turns the main stage's camera and tells the scripts once.
---@class NBGGentlyRotation : Engine.Component
---@field maxYAngle number
---@field touchSensitivity number
---@field elasticity number
---@field elasticityMaxAngleFactor number
---@field gyroScopeSensitivity number
---@field m_CameraTrans Engine.Transform?
---@field EndPercentage number
---@field IsFreeRotate boolean
NBGGentlyRotation = {}

---@param arg1 Engine.Transform?
function NBGGentlyRotation:SetGameraTransform(arg1) end

---Compares two values deeply: collections item by item, objects by the fields that the inspector shows.
---@class ObjectExtensiton
ObjectExtensiton = {}

---@param arg1 any
---@param arg2 any
---@return boolean
function ObjectExtensiton.IsSameAs(arg1, arg2) end

---The overseas SDK's callbacks: passes the store's product list on to the scripts.
---@class OrvexSDKCallBackHandlers : IPlatformCallbackHandler
OrvexSDKCallBackHandlers = {}

---@return OrvexSDKCallBackHandlers
function OrvexSDKCallBackHandlers.New() end

---@param arg1 any
function OrvexSDKCallBackHandlers:OrvexProductListCallBack(arg1) end

---Marks the object that would receive a desktop SDK's callbacks.
---@class OrvexSdkWindowsCallBackHandlers : Engine.Component
OrvexSdkWindowsCallBackHandlers = {}

---The overseas SDK on Android, through the activity's Java methods.
---@class OrvexSdk_Android : SDKBase
OrvexSdk_Android = {}

---@return OrvexSdk_Android
function OrvexSdk_Android.New() end

---The overseas SDK on HarmonyOS.
---@class OrvexSdk_Harmony : SDKBase
OrvexSdk_Harmony = {}

---@return OrvexSdk_Harmony
function OrvexSdk_Harmony.New() end

---The overseas SDK on iOS.
---@class OrvexSdk_IOS : SDKBase
OrvexSdk_IOS = {}

---@return OrvexSdk_IOS
function OrvexSdk_IOS.New() end

---A developer's tool for shaping motion curves.
---@class Other
Other = {}

---Holds an authored curve and tells how long it lasts.
---@class Other.AnimationCurveEx : Engine.Component
---@field animationCurve Engine.Curve
Other.AnimationCurveEx = {}

---@return number
function Other.AnimationCurveEx:GetCurveTime() end

---The shape of a segment that the curve tool records.
---@enum Other.CurveType
Other.CurveType = {
    Liner = 0,
    Curve1 = 1,
    Up = 2,
    Down = 3,
}

---A developer's tool that records drop-and-bounce curves and asks the game to replay a boss's drop.
---@class Other.CustomAniCurve : Engine.Component
---@field animationCurve Engine.Curve
---@field height number
---@field timer number
---@field curveType Other.CurveType
---@field _ori_timer number
---@field _count_down boolean
---@field _last_timer number
---@field _total_time number
---@field DropHeightMin number
---@field DropHeightMax number
---@field Radius number
---@field DropTime number
---@field BounceTime number
---@field BounceHeightRatio number
---@field BounceRadiusRatio number
Other.CustomAniCurve = {}

---A row of indicator dots, a toggle for each page, copied from a template.
---@class PageControl : Engine.Component
---@field indicatorBase Engine.Ui.Toggle?
---@field indicators (Engine.Ui.Toggle?)[] Read-only.
PageControl = {}

---@param index integer
function PageControl:SetCurrentPage(index) end

---@param number integer
function PageControl:SetNumberOfPages(number) end

---A scroll view over a grid of pages that snaps to whole pages, enlarges the current one and reports it.
---@class PagingScrollViewController : ViewController
---@field animationDuration number
---@field inScale number
---@field pageControl PageControl?
---@field prevPageIndex integer Read-only.
---@field currentViewRect Engine.Rect Read-only. The rectangle that the pages were last centred in.
---@field CachedScrollRect Engine.Ui.ScrollRect? Read-only.
---@field onScroll Base.Event Event.
PagingScrollViewController = {}

---Jumps to the page, clamped to those there are, and reports it.
---@param pageIndex integer
function PagingScrollViewController:SetCurrentPage(pageIndex) end

---Holds an emitter back for some seconds each time it is enabled.
---@class ParticelDelay : Engine.Component
---@field particle Engine.ParticleEmitter?
---@field delayTicks integer
---@field _delay number
ParticelDelay = {}

---Ties the life of a particle renderer's own material to its own.
---@class ParticleCacheMaterial : Engine.Component
---@field m_clone_mat Engine.Material? Read-only.
ParticleCacheMaterial = {}

function ParticleCacheMaterial:CacheMaterial() end

---Lists the shader properties to carry from a property block to a material.
---@class ParticleEffectMatModify : Engine.Component
---@field Modifies ParticleEffectMatModify.Modify[]
ParticleEffectMatModify = {}

---The kinds of property that it carries.
---@enum ParticleEffectMatModify.ENUM_MAT_PROPERTY_TYPE
ParticleEffectMatModify.ENUM_MAT_PROPERTY_TYPE = {
    Color = 0,
    Vector = 1,
    Float = 2,
}

---One property to carry: its name and kind.
---@class ParticleEffectMatModify.Modify
---@field Name string
---@field PropertyType ParticleEffectMatModify.ENUM_MAT_PROPERTY_TYPE
ParticleEffectMatModify.Modify = {}

---@param arg1 ParticleEffectMatModify.Modify|table
---@param arg2 Engine.PropertyBlock?
---@param arg3 Engine.Material?
function ParticleEffectMatModify.Modify.CopyBlockToMat(arg1, arg2, arg3) end

---Marks an emitter that is never switched off for a slow device.
---@class ParticleForceShow : Engine.Component
ParticleForceShow = {}

---What stays behind in the world for a while when an effect stops.
---@class ParticleRemainer : Engine.Component
---@field remainTime number
---@field particles (Engine.ParticleEmitter?)[]
---@field trails (Engine.Trail?)[]
ParticleRemainer = {}

---Settings for previewing an effect.
---@class ParticleSimulateTest : Engine.Component
---@field particleSystems (Engine.ParticleEmitter?)[]
---@field animators (Engine.AnimationController?)[]
---@field playSpeed number
---@field timer number
ParticleSimulateTest = {}

---Further fields that a hot patch gives any object, by name, kept beside it until released.
---@class PatchField
PatchField = {}

---@param arg1 any
---@param arg2 string
---@return any
function PatchField.GetField(arg1, arg2) end

---@param arg1 any
---@overload fun(arg1: any, arg2: string)
function PatchField.ReleaseField(arg1) end

---@param arg1 any
---@param arg2 string
---@param arg3 any
function PatchField.SetField(arg1, arg2, arg3) end

---The platform facade's reports.
---@class Platform
Platform = {}

---What the reports about an existing role have in common.
---@class Platform.RoleReport
---@field serverId string?
---@field serverName string?
---@field playerId string?
---@field playerName string?
---@field playerLevel string?
---@field playerVipLevel string?
---@field playerAccountId string?
---@field playerAllSpend string?
---@field playerMonthSpent string?
---@field playerGuildName string?
Platform.RoleReport = {}

---@return string
function Platform.RoleReport:ToString() end

---Where the SDKs' messages arrive, on the boot scene's object.
---@class PlatformCallback : Engine.Component
---@field Instance PlatformCallback?
PlatformCallback = {}

---@param arg1 string
function PlatformCallback:OnKeshHalcyraSDKCallback(arg1) end

---@param arg1 string
function PlatformCallback:OnOrvexCallback(arg1) end

---The report of a new role.
---@class PlatformData_CreateRole
---@field serverId string?
---@field serverName string?
---@field playerId string?
---@field playerName string?
---@field playerLevel string?
PlatformData_CreateRole = {}

---@return PlatformData_CreateRole
function PlatformData_CreateRole.New() end

---@return string
function PlatformData_CreateRole:ToString() end

---The report of a role entering the game.
---@class PlatformData_EnterGameReport : Platform.RoleReport
PlatformData_EnterGameReport = {}

---@return PlatformData_EnterGameReport
function PlatformData_EnterGameReport.New() end

---A question to open in the customer service.
---@class PlatformData_OpenQuestion
---@field questionId string?
---@field playerLevel string?
---@field playerVipLevel string?
---@field extension string?
PlatformData_OpenQuestion = {}

---@return PlatformData_OpenQuestion
function PlatformData_OpenQuestion.New() end

---@return string
function PlatformData_OpenQuestion:ToString() end

---A payment request.
---@class PlatformData_PayRequest
---@field serverId string?
---@field playerId string?
---@field playerName string?
---@field productId string?
---@field productName string?
---@field productPrice string?
---@field productNum string?
---@field productCurrency string?
---@field productDes string?
---@field orderId string?
---@field serverTime string?
---@field orderType string?
---@field currencyType string?
---@field playerLv string?
---@field playerVipLv string?
---@field extension string?
---@field callBackUrl string?
---@field setisUserSubFree boolean
PlatformData_PayRequest = {}

---@return PlatformData_PayRequest
function PlatformData_PayRequest.New() end

---@return string
function PlatformData_PayRequest:ToString() end

---The report of a role's details.
---@class PlatformData_UserInfoUpLoad : Platform.RoleReport
PlatformData_UserInfoUpLoad = {}

---@return PlatformData_UserInfoUpLoad
function PlatformData_UserInfoUpLoad.New() end

---The one door between the game and the publisher's SDKs.
---@class PlatformManager
---@field activePlatform IPlatform
---@field enableLog boolean
---@field sdkInit boolean
PlatformManager = {}

---@param arg1? string
---@param arg2? string
function PlatformManager.AddGoogleEventValue(arg1, arg2) end

---@param arg1 string
---@param arg2 any
function PlatformManager.Call(arg1, arg2) end

function PlatformManager.CanOpenRustore() end

---@param arg1? string
---@param arg2? string
function PlatformManager.CertificateCyraSDK(arg1, arg2) end

---@param arg1 Engine.Language|string
---@return Language
function PlatformManager.ChangeLanguageToSDK(arg1) end

function PlatformManager.CheckUserWendal() end

function PlatformManager.CreatePlatform() end

function PlatformManager.ExitGame() end

function PlatformManager.FetchAiHelpUnreadMsgCount() end

---@param arg1? string
---@param arg2? string
---@param arg3? string
---@param arg4? string
function PlatformManager.GA_ReportJson(arg1, arg2, arg3, arg4) end

---@param arg1? string
---@param arg2? string
---@param arg3? string
---@param arg4? string
---@param arg5? string
---@param arg6? string
function PlatformManager.GA_ReportJson2(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? string
---@param arg2? string
---@param arg3? string
---@param arg4? string
---@param arg5? string
---@param arg6? string
---@param arg7? string
---@param arg8? string
function PlatformManager.GA_ReportJson3(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@param arg1? string
---@param arg2? string
---@param arg3? string
---@param arg4? string
---@param arg5? string
---@param arg6? string
---@param arg7? string
---@param arg8? string
---@param arg9? string
---@param arg10? string
function PlatformManager.GA_ReportJson4(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10) end

---@param arg1 PlatformData_CreateRole?
function PlatformManager.GameCreateRoleReport(arg1) end

---@param arg1? string
---@param arg2? string
---@param arg3? string
---@param arg4? string
---@param arg5? string
---@param arg6? string
---@param arg7? (string?)[]
function PlatformManager.GameLogEvent(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? string
function PlatformManager.GameLogEventError(arg1) end

---@param arg1? string
---@param arg2? string
---@param arg3? (string?)[]
function PlatformManager.GameLogEventStart(arg1, arg2, arg3) end

---@param arg1? string
---@param arg2? string
---@param arg3? string
---@param arg4? string
---@param arg5? string
---@param arg6? (string?)[]
function PlatformManager.GameLogUpdate(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 PlatformData_EnterGameReport?
function PlatformManager.GameUserEnterGameReport(arg1) end

---@param arg1 PlatformData_UserInfoUpLoad?
function PlatformManager.GameUserInfoUpLoadReport(arg1) end

---@param arg1? string
---@return string?
function PlatformManager.GetAFValue(arg1) end

function PlatformManager.GetCDNPath() end

---@return string?
function PlatformManager.GetClientIp() end

---@param arg1? string
---@param arg2? string
---@return string?
function PlatformManager.GetCustomValue(arg1, arg2) end

---@return string?
function PlatformManager.GetDeviceGroupId() end

---@return string
function PlatformManager.GetDeviceId() end

---@param arg1 integer
function PlatformManager.GetGameNotice(arg1) end

---@return string?
function PlatformManager.GetIPCountry() end

---@return string?
function PlatformManager.GetPayCallBackUrl() end

function PlatformManager.GetPayCurrency() end

---@return string?
function PlatformManager.GetServiceId() end

---@param arg1? string
---@param arg2? string
---@param arg3? string
function PlatformManager.GiftCodeExchange(arg1, arg2, arg3) end

---@param arg1? string
---@param arg2? string
function PlatformManager.GooglePlayPointRedeem(arg1, arg2) end

---@param arg1? string
function PlatformManager.GoogleUnLock(arg1) end

---@param arg1? string
---@param arg2? string
function PlatformManager.GoogleUnLockAdd(arg1, arg2) end

---@param arg1? string
function PlatformManager.Init(arg1) end

---@return boolean
function PlatformManager.IsCertificationEnable() end

---@return boolean
function PlatformManager.IsFeedbackEnable() end

---@return boolean
function PlatformManager.IsLogoutEnable() end

---@return boolean
function PlatformManager.IsSpeedUser() end

---@return boolean
function PlatformManager.IsSwitchAccountEnable() end

---@return boolean
function PlatformManager.IsUserCenterEnable() end

---@param arg1 integer
---@param arg2 string?
---@param arg3 string?
---@param arg4 string?
---@param arg5 string?
---@param arg6 string?
---@param arg7 integer
function PlatformManager.LocalPush(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? string Default "".
function PlatformManager.Log(arg1) end

---@param arg1? string Default "".
function PlatformManager.LogError(arg1) end

---@param arg1? string
---@param arg2? string
---@param arg3? string
function PlatformManager.LogEvent(arg1, arg2, arg3) end

function PlatformManager.Login() end

function PlatformManager.Logout() end

function PlatformManager.LogoutAiHelpUser() end

---@param arg1 string
function PlatformManager.OnOrvexCallback(arg1) end

---@param arg1? string
---@param arg2? string
function PlatformManager.OpenAiHelpPage(arg1, arg2) end

function PlatformManager.OpenAppStore() end

function PlatformManager.OpenAppStoreReview() end

function PlatformManager.OpenFeedBack() end

function PlatformManager.OpenForum() end

---@param arg1? string
function PlatformManager.OpenForumByParas(arg1) end

function PlatformManager.OpenGameNotice() end

function PlatformManager.OpenGoogleAchievement() end

function PlatformManager.OpenGooglePlay() end

---@param arg1? string
function PlatformManager.OpenGoogleRank(arg1) end

function PlatformManager.OpenNaverHome() end

---@param arg1 PlatformData_OpenQuestion?
function PlatformManager.OpenQuestion(arg1) end

function PlatformManager.OpenRustoreShop() end

function PlatformManager.OpenUserAgreement() end

function PlatformManager.OpenUserCenter() end

---@param arg1? string
function PlatformManager.OpenWebView(arg1) end

---@param arg1 PlatformData_PayRequest?
function PlatformManager.Pay(arg1) end

---@param arg1 string
---@param arg2 any
function PlatformManager.PlatformCallBack(arg1, arg2) end

function PlatformManager.QueryGooglePlayPoints() end

function PlatformManager.RefreshCertificationCyraSDK() end

---@param arg1 string
---@param arg2? function
function PlatformManager.RegistCallBack(arg1, arg2) end

function PlatformManager.RegisterAiHelpEvent() end

function PlatformManager.Release() end

function PlatformManager.RemoveAllLocalNotification() end

function PlatformManager.RemoveAllLocalPush() end

---@param arg1 string
---@param arg2? function
function PlatformManager.RemoveCallBack(arg1, arg2) end

---@param arg1? string
function PlatformManager.RemoveLocalNotification(arg1) end

---@param arg1? string
function PlatformManager.RemoveLocalPush(arg1) end

---@param arg1? string
---@param arg2? string
function PlatformManager.SendAnalyticsInfoLog(arg1, arg2) end

function PlatformManager.SendGameProcessExitSelectServer() end

function PlatformManager.SendGameProcessInSelectServer() end

---@param arg1? string
---@param arg2? string
function PlatformManager.SendLogWithFile(arg1, arg2) end

---@param arg1? string
---@param arg2? string
---@param arg3? string
---@param arg4? string
---@param arg5? string
function PlatformManager.SetAiHelpUserInfo(arg1, arg2, arg3, arg4, arg5) end

---@param arg1? string
function PlatformManager.SetGameResVersion(arg1) end

---@param arg1? string
---@param arg2? string
function PlatformManager.SetGoogleEvent(arg1, arg2) end

---@param arg1? string
---@param arg2? string
function PlatformManager.SetGoogleRankValue(arg1, arg2) end

---@param arg1? string
function PlatformManager.SetLoginUIOrientation(arg1) end

---@param arg1 boolean
function PlatformManager.SetLoginUIShowWXLogin(arg1) end

---@param arg1 boolean
function PlatformManager.SetLogs(arg1) end

---@param arg1? string
---@param arg2? string
---@param arg3? string
function PlatformManager.SetPushLabel(arg1, arg2, arg3) end

function PlatformManager.SetPushResultHandler() end

function PlatformManager.ShowCollectThirdInfoCyraSDK() end

function PlatformManager.ShowCollectUserInfoCyraSDK() end

function PlatformManager.ShowSubManageView() end

function PlatformManager.ShowWendalCheckWebview() end

function PlatformManager.SwitchAccount() end

---@param arg1 integer
function PlatformManager.SwitchLanguage(arg1) end

---The handlers of one callback name.
---@class PlatformManager.SDKEvent
---@field key string
PlatformManager.SDKEvent = {}

---@param arg1 string
---@param arg2? function
---@return PlatformManager.SDKEvent
function PlatformManager.SDKEvent.New(arg1, arg2) end

---@param arg1? function
function PlatformManager.SDKEvent:Add(arg1) end

---@param arg1 string
function PlatformManager.SDKEvent:Dispatch(arg1) end

---@param arg1? function
function PlatformManager.SDKEvent:Remove(arg1) end

---The platform for builds with the overseas SDK alone.
---@class Platform_Orvex : IPlatform
Platform_Orvex = {}

---@return Platform_Orvex
function Platform_Orvex.New() end

---The publisher's platform, which the platform manager makes.
---@class Platform_Publisher : IPlatform
Platform_Publisher = {}

---@return Platform_Publisher
function Platform_Publisher.New() end

---Looks up settings in a post-processing profile.
---@class PostProcessEx
PostProcessEx = {}

---The first settings of exactly that class, such as Engine.ColorAdjustments; nil when none.
---@param profile Engine.PostProfile
---@param type table|string
---@return Engine.PostEffectSettings
function PostProcessEx.GetSetting(profile, type) end

---The post effects that the player's quality settings allow.
---@class PostProcessingVolumeCtrl
---@field EnableMotionBlur boolean
---@field EnableBloom boolean
---@field EnableAO boolean
---@field EnableDof boolean
PostProcessingVolumeCtrl = {}

---The publisher SDK on Android.
---@class PublisherSdk_Android : OrvexSdk_Android
PublisherSdk_Android = {}

---@return PublisherSdk_Android
function PublisherSdk_Android.New() end

---The publisher SDK on HarmonyOS.
---@class PublisherSdk_Harmony : OrvexSdk_Harmony
PublisherSdk_Harmony = {}

---@return PublisherSdk_Harmony
function PublisherSdk_Harmony.New() end

---The publisher SDK on iOS.
---@class PublisherSdk_IOS : OrvexSdk_IOS
PublisherSdk_IOS = {}

---@return PublisherSdk_IOS
function PublisherSdk_IOS.New() end

---@class Questionnaire
Questionnaire = {}

---The title over one column of a matrix question's options.
---@class Questionnaire.MatrixAnswerTitle
---@field ID integer
---@field text Engine.Ui.Text?
Questionnaire.MatrixAnswerTitle = {}

---What every question has: its kind, its text's id, and its answer as text.
---@class Questionnaire.QuestionBase
---@field Type Questionnaire.QuestionType
---@field languageID integer
---@field Alphabet string[] Read-only. The option letters "A" to "K", in order.
Questionnaire.QuestionBase = {}

---@return Questionnaire.QuestionBase
function Questionnaire.QuestionBase.New() end

---The letter of the option at Number, from "A" at 0 and below to "K" at 10 and above.
---@param Number integer
---@return string
function Questionnaire.QuestionBase.NumberToAlphabet(Number) end

---The validity and, when it is NONE, the answer as text; else "".
---@return Questionnaire.ResultValidError
---@return string
function Questionnaire.QuestionBase:GetResult() end

---@return Questionnaire.ResultValidError
function Questionnaire.QuestionBase:IsResultValid() end

---A question with one or more options to choose; it answers their letters, joined by ",".
---@class Questionnaire.QuestionMultiple : Questionnaire.QuestionBase
---@field data Questionnaire.choiceData[]
---@field choiceLimit integer The most options that may be chosen; none when it is not positive.
Questionnaire.QuestionMultiple = {}

---@return Questionnaire.QuestionMultiple
function Questionnaire.QuestionMultiple.New() end

function Questionnaire.QuestionMultiple:UpdatedataFromUIChoice() end

---A question answered in free text, which may be left empty unless cannotSkip.
---@class Questionnaire.QuestionShortAnswer : Questionnaire.QuestionBase
---@field answerContent string
---@field cannotSkip boolean
Questionnaire.QuestionShortAnswer = {}

---@return Questionnaire.QuestionShortAnswer
function Questionnaire.QuestionShortAnswer.New() end

---A question with exactly one option to choose; it answers that option's letter.
---@class Questionnaire.QuestionSingle : Questionnaire.QuestionBase
---@field data Questionnaire.choiceData[]
Questionnaire.QuestionSingle = {}

---@return Questionnaire.QuestionSingle
function Questionnaire.QuestionSingle.New() end

---Selects the option at that position and no other.
---@param index integer
function Questionnaire.QuestionSingle:SetSelected(index) end

function Questionnaire.QuestionSingle:UpdatedataFromUIChoice() end

---Rows of one-choice questions; it answers each row as its letter, ":" and the row's answer.
---@class Questionnaire.QuestionSingleMatrix : Questionnaire.QuestionBase
---@field data Questionnaire.QuestionSingle[]
Questionnaire.QuestionSingleMatrix = {}

---@return Questionnaire.QuestionSingleMatrix
function Questionnaire.QuestionSingleMatrix.New() end

function Questionnaire.QuestionSingleMatrix:UpdatedataFromUIChoice() end

---The kinds of question: one choice, several choices, free text, or rows of one choice each.
---@enum Questionnaire.QuestionType
Questionnaire.QuestionType = {
    Single = 0,
    Multiple = 1,
    ShortAnswer = 2,
    SingleMatrix = 3,
    NONE = 4,
}

---A questionnaire's questions in order: a JSON file ".asset" with the field AllQuestion.
---@class Questionnaire.QuestionnaireData : Engine.Object
---@field AllQuestion Questionnaire.QuestionBase[]
Questionnaire.QuestionnaireData = {}

---@return Questionnaire.QuestionnaireData
function Questionnaire.QuestionnaireData.New() end

---Why an answer is not complete: nothing or too much chosen, no text, or no options; NONE when it is.
---@enum Questionnaire.ResultValidError
Questionnaire.ResultValidError = {
    NONE = 0,
    EmptySelect = 1,
    OverSelect = 2,
    TextEmpty = 3,
    UNKNOWN = 10,
}

---One option's row on the screen: its letter, its text, its toggle and, for free text, an input field.
---@class Questionnaire.UIChoice : Engine.Component
---@field IndexLabel Engine.Ui.Text?
---@field QuestionLabel Engine.Ui.Text?
---@field toggle Engine.Ui.Toggle?
---@field input Engine.Ui.InputField?
---@field isOn boolean Read-only.
Questionnaire.UIChoice = {}

---The input field's text, or "" without one.
---@return string
function Questionnaire.UIChoice:GetInputText() end

---Shows the letter of the option at i.
---@param i integer
function Questionnaire.UIChoice:SetIndex(i) end

---@param active boolean
function Questionnaire.UIChoice:SetInputActive(active) end

---@param text string
function Questionnaire.UIChoice:SetInputText(text) end

---@param text string
function Questionnaire.UIChoice:SetText(text) end

---One row of a matrix question on the screen, as its template lays it out.
---@class Questionnaire.UIChoiceRow : Engine.Component
---@field QuestionID integer
---@field QuestionLabel Engine.Ui.Text?
---@field UIChoiceTemplate Questionnaire.UIChoice?
---@field UIChoiceList (Questionnaire.UIChoice?)[]
---@field UIToggleList (Engine.Ui.Toggle?)[]
Questionnaire.UIChoiceRow = {}

---A page of the questionnaire: it reads its rows into its question record and answers.
---@class Questionnaire.UIQuestionBase : Engine.Component
Questionnaire.UIQuestionBase = {}

---@return Questionnaire.QuestionType
function Questionnaire.UIQuestionBase:GetQuestiontType() end

---The validity and, when it is NONE, the page's answer as text; else "".
---@return Questionnaire.ResultValidError
---@return string
function Questionnaire.UIQuestionBase:GetResult() end

---A page with one or more options to choose.
---@class Questionnaire.UIQuestionMultiple : Questionnaire.UIQuestionBase
---@field data Questionnaire.QuestionMultiple The page's question record, made with the page.
---@field QuestionLabel Engine.Ui.Text?
---@field choiceRoot Engine.Transform?
---@field choiceTemplate Questionnaire.UIChoice?
Questionnaire.UIQuestionMultiple = {}

---A page answered by the text typed into its input field.
---@class Questionnaire.UIQuestionShortAnswer : Questionnaire.UIQuestionBase
---@field data Questionnaire.QuestionShortAnswer The page's question record, made with the page.
---@field QuestionLabel Engine.Ui.Text?
---@field answerInput Engine.Ui.InputField?
Questionnaire.UIQuestionShortAnswer = {}

---A page with one option to choose.
---@class Questionnaire.UIQuestionSingle : Questionnaire.UIQuestionBase
---@field data Questionnaire.QuestionSingle The page's question record, made with the page.
---@field QuestionLabel Engine.Ui.Text?
---@field choiceRoot Engine.Transform?
---@field choiceTemplate Questionnaire.UIChoice?
Questionnaire.UIQuestionSingle = {}

---A page of rows that each take one of the same options.
---@class Questionnaire.UIQuestionSingleMatrix : Questionnaire.UIQuestionBase
---@field data Questionnaire.QuestionSingleMatrix The page's question record, made with the page.
---@field QuestionLabel Engine.Ui.Text?
---@field MatrixRoot Engine.Transform?
---@field choiceRowTemplate Questionnaire.UIChoiceRow?
---@field AnswerTitleRoot Engine.Transform?
---@field AnswerTitleTemplate Engine.Ui.Text?
---@field AnswerTitleList Questionnaire.MatrixAnswerTitle[]
---@field UIChoiceRowList (Questionnaire.UIChoiceRow?)[]
Questionnaire.UIQuestionSingleMatrix = {}

---Steps through its pages with Previous and Next, keeping the answer of each page left with Next.
---@class Questionnaire.UIQuestionnaire : Engine.Component
---@field progressBar Engine.Ui.Slider?
---@field Btn_Prev Engine.SceneObject?
---@field Btn_Next Engine.SceneObject?
---@field Btn_Submit Engine.SceneObject?
---@field QuestionIndex integer
---@field UIQuestionList (Questionnaire.UIQuestionBase?)[]
---@field QuestionnaireResult table<any, string> The answer of each page that was left with Next, by page index from 0.
Questionnaire.UIQuestionnaire = {}

---Keeps the page's answer and moves on, unless on the last page; returns the answer's validity.
---@return Questionnaire.ResultValidError
function Questionnaire.UIQuestionnaire:OnBtnNext() end

---Forgets the page's answer and moves back, unless on the first page.
function Questionnaire.UIQuestionnaire:OnBtnPrev() end

---Does nothing: sending the answers is the caller's.
function Questionnaire.UIQuestionnaire:OnBtnSubmit() end

function Questionnaire.UIQuestionnaire:UpdateButtons() end

---One answer option of a question, and the row on the screen that shows it.
---@class Questionnaire.choiceData
---@field index integer
---@field languageID integer
---@field isSelect boolean
---@field type Questionnaire.choiceDataType
---@field CustomText string The free text of a Custom option, which follows its letter in the answer.
---@field JumpForwardStep integer
---@field UIObject Engine.SceneObject?
---@field UIChoice Questionnaire.UIChoice?
Questionnaire.choiceData = {}

---@return Questionnaire.choiceData
function Questionnaire.choiceData.New() end

---Destroys the row's object: now, or at the end of the frame.
---@param Immediate boolean
function Questionnaire.choiceData:ClearObject(Immediate) end

---Shows the row's input field exactly when the option is Custom.
function Questionnaire.choiceData:UpdateUIChoiceInputFromType() end

---Reads the row back: isSelect from its toggle, a Custom option's text from its input field.
function Questionnaire.choiceData:UpdatedataFromUIChoice() end

---Whether an option takes free text besides its letter.
---@enum Questionnaire.choiceDataType
Questionnaire.choiceDataType = {
    Simple = 0,
    Custom = 1,
}

---Everything the game can ask of a publisher's SDK; the base of the back-ends.
---@class SDKBase
SDKBase = {}

---@return SDKBase
function SDKBase.New() end

---@param arg1? string
---@param arg2? string
function SDKBase:AddGoogleEventValue(arg1, arg2) end

function SDKBase:CanOpenRustore() end

---@param arg1? string
---@param arg2? string
function SDKBase:CertificateCyraSDK(arg1, arg2) end

function SDKBase:CheckUserWendal() end

function SDKBase:ExitGame() end

function SDKBase:FetchAiHelpUnreadMsgCount() end

---@param arg1 PlatformData_CreateRole?
function SDKBase:GameCreateRoleReport(arg1) end

---@param arg1 PlatformData_EnterGameReport?
function SDKBase:GameUserEnterGameReport(arg1) end

---@param arg1 PlatformData_UserInfoUpLoad?
function SDKBase:GameUserInfoUpLoadReport(arg1) end

---@param arg1? string
---@return string?
function SDKBase:GetAFValue(arg1) end

function SDKBase:GetCDNPath() end

---@return string?
function SDKBase:GetClientIp() end

---@param arg1? string
---@param arg2? string
---@return string?
function SDKBase:GetCustomValue(arg1, arg2) end

---@return string?
function SDKBase:GetDeviceGroupId() end

---@param arg1 integer
function SDKBase:GetGameNotice(arg1) end

---@return string?
function SDKBase:GetIPCountry() end

function SDKBase:GetPayCurrency() end

---@return string?
function SDKBase:GetServiceId() end

---@param arg1? string
---@param arg2? string
---@param arg3? string
function SDKBase:GiftCodeExchange(arg1, arg2, arg3) end

---@param arg1? string
---@param arg2? string
function SDKBase:GooglePlayPointRedeem(arg1, arg2) end

---@param arg1? string
function SDKBase:GoogleUnLock(arg1) end

---@param arg1? string
---@param arg2? string
function SDKBase:GoogleUnLockAdd(arg1, arg2) end

---@param arg1? string
function SDKBase:Init(arg1) end

---@return boolean
function SDKBase:IsCertificationEnable() end

---@return boolean
function SDKBase:IsFeedbackEnable() end

---@return boolean
function SDKBase:IsLogoutEnable() end

---@return boolean
function SDKBase:IsSpeedUser() end

---@return boolean
function SDKBase:IsSwitchAccountEnable() end

---@return boolean
function SDKBase:IsUserCenterEnable() end

---@param arg1 integer
---@param arg2 string?
---@param arg3 string?
---@param arg4 string?
---@param arg5 string?
---@param arg6 string?
---@param arg7 integer
function SDKBase:LocalPush(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? string
---@param arg2? string
---@param arg3? string
function SDKBase:LogEvent(arg1, arg2, arg3) end

function SDKBase:Login() end

function SDKBase:Logout() end

function SDKBase:LogoutAiHelpUser() end

---@param arg1? string
---@param arg2? string
function SDKBase:OpenAiHelpPage(arg1, arg2) end

function SDKBase:OpenAppStore() end

function SDKBase:OpenAppStoreReview() end

function SDKBase:OpenFeedBack() end

function SDKBase:OpenForum() end

---@param arg1? string
function SDKBase:OpenForumByParas(arg1) end

function SDKBase:OpenGameNotice() end

function SDKBase:OpenGoogleAchievement() end

function SDKBase:OpenGooglePlay() end

---@param arg1? string
function SDKBase:OpenGoogleRank(arg1) end

function SDKBase:OpenNaverHome() end

---@param arg1 PlatformData_OpenQuestion?
function SDKBase:OpenQuestion(arg1) end

function SDKBase:OpenRustoreShop() end

function SDKBase:OpenUserAgreement() end

function SDKBase:OpenUserCenter() end

---@param arg1? string
function SDKBase:OpenWebView(arg1) end

---@param arg1 PlatformData_PayRequest?
function SDKBase:Pay(arg1) end

function SDKBase:QueryGooglePlayPoints() end

function SDKBase:RefreshCertificationCyraSDK() end

function SDKBase:RegisterAiHelpEvent() end

function SDKBase:RemoveAllLocalNotification() end

function SDKBase:RemoveAllLocalPush() end

---@param arg1? string
function SDKBase:RemoveLocalNotification(arg1) end

---@param arg1? string
function SDKBase:RemoveLocalPush(arg1) end

---@param arg1? string
---@param arg2? string
function SDKBase:SendAnalyticsInfoLog(arg1, arg2) end

function SDKBase:SendGameProcessExitSelectServer() end

function SDKBase:SendGameProcessInSelectServer() end

---@param arg1? string
---@param arg2? string
function SDKBase:SendLogWithFile(arg1, arg2) end

---@param arg1? string
---@param arg2? string
---@param arg3? string
---@param arg4? string
---@param arg5? string
function SDKBase:SetAiHelpUserInfo(arg1, arg2, arg3, arg4, arg5) end

---@param arg1? string
function SDKBase:SetGameResVersion(arg1) end

---@param arg1? string
---@param arg2? string
function SDKBase:SetGoogleEvent(arg1, arg2) end

---@param arg1? string
---@param arg2? string
function SDKBase:SetGoogleRankValue(arg1, arg2) end

---@param arg1? string
function SDKBase:SetLoginUIOrientation(arg1) end

---@param arg1 boolean
function SDKBase:SetLoginUIShowWXLogin(arg1) end

---@param arg1 boolean
function SDKBase:SetLogs(arg1) end

---@param arg1? string
---@param arg2? string
---@param arg3? string
function SDKBase:SetPushLabel(arg1, arg2, arg3) end

function SDKBase:SetPushResultHandler() end

function SDKBase:ShowCollectThirdInfoCyraSDK() end

function SDKBase:ShowCollectUserInfoCyraSDK() end

function SDKBase:ShowSubManageView() end

function SDKBase:ShowWendalCheckWebview() end

function SDKBase:SwitchAccount() end

---@param arg1 integer
function SDKBase:SwitchLanguage(arg1) end

---Moves a panel in from the screen edges that it hugs by what the safe area leaves there.
---@class SafeArea : Engine.Component
---@field leftAlign boolean
---@field rightAlign boolean
---@field topAlign boolean
---@field bottomAlign boolean With none of the four set, the edges that the panel is anchored to count.
---@field time number
---@field tmp Engine.DeviceOrientation
---@field localPos Engine.Vector3
---@field limit Engine.Vector4 The largest inset on the left, right, top and bottom; -1 for none.
---@field Panel Engine.RectTransform?
---@field LastSafeArea Engine.Rect
SafeArea = {}

function SafeArea:Refresh() end

---Anchors its rectangle to the device's safe area, whenever that changes.
---@class SafeAreaShow : Engine.Component
---@field Panel Engine.RectTransform?
---@field LastSafeArea Engine.Rect
SafeAreaShow = {}

---The device's safe area in screen pixels; the whole screen when it has no notch.
---@return Engine.Rect
function SafeAreaShow.GetSafeArea() end

function SafeAreaShow:Refresh() end

---The way a recycled grid is meant to scroll; a record for screens.
---@enum ScrollDirection
ScrollDirection = {
    UpToDown = 0,
    DownToUp = 1,
    LeftToRight = 2,
    RightToLeft = 3,
}

---Fills a scroll rect's content with a fixed grid of cells cloned from a model, and sizes the content to the active ones.
---@class ScrollRectLooper : Engine.Component
---@field model Engine.SceneObject?
---@field scrollrect Engine.Ui.ScrollRect?
---@field direction ScrollDirection
---@field scrollType ScrollType
---@field left integer
---@field right integer
---@field top integer
---@field bottom integer
---@field horizontalCount integer Read-only.
---@field verticalCount integer Read-only.
---@field scrollList (ScrollRectLooperView?)[] Read-only.
---@field cellSize Engine.Vector2
---@field spacing Engine.Vector2
ScrollRectLooper = {}

---Puts each cell of a vertical grid in its place.
function ScrollRectLooper:UpdatePosition() end

---Marks a cell of a recycled grid with its place in the grid.
---@class ScrollRectLooperView : Engine.Component
---@field onRefresh function?
---@field index integer
ScrollRectLooperView = {}

---Whether a recycled grid runs in rows down the screen or in columns across it.
---@enum ScrollType
ScrollType = {
    Horzontal = 0,
    Vertical = 1,
}

---Tints a list of objects' graphics by whether something is selected.
---@class SelectHelper : Engine.Component
---@field targetList HelperElement[]
SelectHelper = {}

---@param value boolean
function SelectHelper:SetSelectColor(value) end

---Draws a text, usually the server's time, over the top-left corner.
---@class ServerTimerDisplay : Engine.Component
---@field content string
---@field allowDrag boolean
---@field bShow boolean
---@field rect Engine.Rect
ServerTimerDisplay = {}

---@param arg1 boolean
---@param arg2? string
function ServerTimerDisplay:Show(arg1, arg2) end

---A box over the game with what the living textures take, in memory and on the GPU.
---@class ShowTextureStreamingSummary : Engine.Component
---@field rect Engine.Rect In pixels from the top-left corner of the screen.
---@field interval number Seconds of real time between measures.
---@field text string Read-only. The last measure, as the box shows it.
ShowTextureStreamingSummary = {}

---The box's lines for those figures.
---@param memory Engine.TextureMemory|table
---@return string
function ShowTextureStreamingSummary.Summary(memory) end

---Spins its object about an axis at a steady speed.
---@class SimpleRotate : Engine.Component
---@field speed number Degrees a second of scaled time.
---@field axis Engine.Vector3
---@field _angle number Read-only.
SimpleRotate = {}

---Posts work to the main thread, from any thread.
---@class SynchronizationContext
---@field Instance SynchronizationContext Read-only.
SynchronizationContext = {}

---@param arg1? function
---@overload fun(self: SynchronizationContext, arg1: function?, arg2: any)
function SynchronizationContext:Post(arg1) end

---@param arg1? function
function SynchronizationContext:PostNext(arg1) end

---@param arg1 function?
---@param arg2 any
function SynchronizationContext:Send(arg1, arg2) end

function SynchronizationContext:Update() end

---A frame after it starts, aims the planar shadows at cam2's first camera and gives obj3 and obj4 their shadows.
---@class TEST : Engine.Component
---@field cam2 Engine.SceneObject? The target camera is the first one in this object or below it.
---@field obj3 Engine.SceneObject?
---@field obj4 Engine.SceneObject?
---@field busy boolean Read-only. True from its start until its task ends, a frame after the shadows are made.
TEST = {}

---@class TavrelTools
TavrelTools = {}

---One item object of a carousel view; the base of the kinds of item.
---@class TavrelTools.CarouselItem : Engine.Component
---@field mIsVisible boolean Read-only.
---@field mDataIndex integer
---@field mIsSelected boolean
---@field mCurrentPosition number
TavrelTools.CarouselItem = {}

function TavrelTools.CarouselItem:Initialize() end

---Picks the item's entry, as a click on it does.
function TavrelTools.CarouselItem:OnSelected() end

---@param index integer
function TavrelTools.CarouselItem:RefreshData(index) end

---@param isSelected boolean
function TavrelTools.CarouselItem:RefreshDataSelectedState(isSelected) end

---@param visible boolean
function TavrelTools.CarouselItem:SetVisible(visible) end

---@param position number
function TavrelTools.CarouselItem:UpdatePosition(position) end

---A list of a few pooled items that place themselves along the view as a UI.SnapScroller moves; scripts fill them through callbacks.
---@class TavrelTools.CarouselView : Engine.Component
---@field mItemInterval number The distance between neighbouring items, in view lengths; at least 1/1000.
---@field mScrollOffset number Where along the view, from 0 to 1, the item at the scroll position stands.
---@field mLoop boolean
---@field mItemParent Engine.Transform?
---@field mItemTemplate Engine.SceneObject? The template of one item; its root carries a TavrelTools.CarouselItem.
---@field layer_curve Engine.Curve? Maps an item's position to its draw order, as a fraction of the pool's size.
---@field DataCount integer
---@field mItemList (TavrelTools.CarouselItem?)[] Read-only.
---@field mCurrentPosition number Read-only.
---@field mSelectedIndex integer Read-only.
TavrelTools.CarouselView = {}

---Starts afresh with count entries and goes to index, gliding with isTween.
---@param count integer
---@param index integer
---@param isRefreshData boolean
---@param isTween boolean
function TavrelTools.CarouselView:RefreshList(count, index, isRefreshData, isTween) end

---`func` (transform, index) fills an item shown at a new index; `clickFunc` (index) hears a click on an item; `selectChangedFunc` (index) the scroller's new selection.
---@param func? function
---@param clickFunc? function
---@param selectChangedFunc? function
function TavrelTools.CarouselView:SetItemCallback(func, clickFunc, selectChangedFunc) end

---A harness that plays a chest's animation states from the keyboard.
---@class Test
Test = {}

---Plays a chest's states on its controller's layer 0: A to G the idles, H closes and J opens it.
---@class Test.BoxAnimationTest : Engine.Component
---@field animator Engine.AnimationController? Read-only. Its object's controller, taken when it was created.
Test.BoxAnimationTest = {}

---A marker on templates, without behaviour.
---@class TestCompression : Engine.Component
TestCompression = {}

---Walks a line of agents to a goal, each keeping clear of the others, and shows each by a copy of a template.
---@class TestCrowdAvoidance : Engine.Component
---@field agentCount integer
---@field agentGap number
---@field agentTemplate Engine.SceneObject? Copied once for each agent when it starts.
---@field goal Engine.Transform?
---@field copies (Engine.SceneObject?)[] Read-only.
TestCrowdAvoidance = {}

---Whether that agent, counted from 0, has come within the square root of 10 of the goal.
---@param agent integer
---@return boolean
function TestCrowdAvoidance:HasArrived(agent) end

---A text that takes the largest font size, from its best-fit minimum to its font size, at which it fits the height of its rectangle, each time its text is written.
---@class TextForCHS : Engine.Ui.Text
---@field oriFontSize integer
---@field oriBestFit boolean Whether it fits itself; taken from the best fit when it was created.
---@field oriBestFitMin integer The least font size that it takes.
---@field oriBestFitMax integer The greatest font size that it takes.
---@field inited boolean
TextForCHS = {}

---Once: keeps the font size and the best fit as they are now in the ori fields.
function TextForCHS:InitSetting() end

---Sets the font size that fits, if oriBestFit is set.
function TextForCHS:ResizeForCHS() end

---Notes a language reset (C_UI_RESET_LANGUAGE) that came while its object was inactive; it changes no text.
---@class TextLocalize : Engine.Component
---@field currentLanguage string
---@field languageID integer
---@field needRefresh boolean
---@field text Engine.Ui.Text? Read-only.
TextLocalize = {}

---@param objects any[]
function TextLocalize:OnReset(objects) end

---Third-party services: translation and test automation.
---@class ThirdSDK
ThirdSDK = {}

---Switches the test automation agent on and off.
---@class ThirdSDK.AgentUtil
---@field agentMgr ThirdSDK.AutomationAgent?
ThirdSDK.AgentUtil = {}

function ThirdSDK.AgentUtil.Init() end

function ThirdSDK.AgentUtil.Release() end

---Shows a test tool what is in the scenes.
---@class ThirdSDK.AutomationAgent : Engine.Component
ThirdSDK.AutomationAgent = {}

---@return string
function ThirdSDK.AutomationAgent:Describe() end

---@param arg1 string
---@param arg2 string
---@param ... any
---@return boolean
function ThirdSDK.AutomationAgent:Drive(arg1, arg2, ...) end

---One text to translate, and its translation.
---@class ThirdSDK.TranslateInfo
---@field id integer
---@field targetLang string
---@field sourceText string
---@field translateText string
ThirdSDK.TranslateInfo = {}

---@return ThirdSDK.TranslateInfo
function ThirdSDK.TranslateInfo.New() end

---Machine-translates texts through a web service, one at a time.
---@class ThirdSDK.TranslateUtil : Engine.Component
---@field serviceUrl string
---@field isEnable boolean
---@field Instance ThirdSDK.TranslateUtil?
---@field TranslateID integer
---@field translateResult table<any, ThirdSDK.TranslateInfo>
---@field Current ThirdSDK.TranslateInfo Read-only.
---@field translateTask ThirdSDK.TranslateInfo[] Read-only.
ThirdSDK.TranslateUtil = {}

---@return string
function ThirdSDK.TranslateUtil.GetLocalLang() end

---@param arg1 string
function ThirdSDK.TranslateUtil.OnTranslateCallback(arg1) end

function ThirdSDK.TranslateUtil.Reset() end

---@param arg1 boolean
function ThirdSDK.TranslateUtil.SetEnable(arg1) end

---@param arg1 string
---@param arg2 string
---@return integer
function ThirdSDK.TranslateUtil.TranslateProcess(arg1, arg2) end

---Tints a list of objects' graphics by the state of the toggle beside it.
---@class ToggleHelper : Engine.Component
---@field targetList HelperElement[]
---@field toggle Engine.Ui.Toggle?
ToggleHelper = {}

---Finds the toggle beside it and follows its switches.
function ToggleHelper:InitListener() end

---@param value boolean
function ToggleHelper:SetToggleSelectColor(value) end

---Tools for the game: a second notification bus, asset records and stored curves.
---@class Tools
Tools = {}

---Records the templates, sounds and animations that were used.
---@class Tools.AssetListRecorder
Tools.AssetListRecorder = {}

---@return Tools.AssetListRecorder
function Tools.AssetListRecorder.New() end

---@param arg1 Tools.AssetType|string
---@return string[]
function Tools.AssetListRecorder:GetRecords(arg1) end

---@param arg1? string
function Tools.AssetListRecorder:RecordAnimation(arg1) end

---@param arg1? string
function Tools.AssetListRecorder:RecordPrefab(arg1) end

---@param arg1? string
function Tools.AssetListRecorder:RecordSound(arg1) end

---@param arg1 string
function Tools.AssetListRecorder:Save(arg1) end

---The kinds of asset that the asset list recorder records.
---@enum Tools.AssetType
Tools.AssetType = {
    PREFAB = 0,
    SOUND = 1,
    ANIMATION = 2,
}

---A second, simpler bus: one table for the process, keyed by any value.
---@class Tools.NotiDispatcher
Tools.NotiDispatcher = {}

---@param arg1 any
---@param arg2? function
function Tools.NotiDispatcher.AddListener(arg1, arg2) end

---@param arg1 Tools.Notification
---@overload fun(arg1: any, ...: any)
function Tools.NotiDispatcher.Dispatch(arg1) end

---@param arg1 any
---@param arg2? function
function Tools.NotiDispatcher.RemoveListener(arg1, arg2) end

---A notification of the second bus: a key and a payload. Never pooled, so a listener may keep it.
---@class Tools.Notification
---@field notiType any
---@field notiData any
Tools.Notification = {}

---@param arg1 any
---@param arg2? any Default nil.
---@return Tools.Notification
function Tools.Notification.Create(arg1, arg2) end

---@param arg1 any
---@param arg2? any Default nil.
---@return Tools.Notification
function Tools.Notification.New(arg1, arg2) end

---A curve that templates can store.
---@class Tools.SerializableAnimCurve : IXmlElement
---@field curve Engine.Curve
Tools.SerializableAnimCurve = {}

---@return Tools.SerializableAnimCurve
function Tools.SerializableAnimCurve.New() end

---@return Tools.SerializableAnimCurve
function Tools.SerializableAnimCurve:Clone() end

---The client core's own classes, under its name.
---@class Torvik
Torvik = {}

---Colliders for bone chains, and chains simulated in the animation.
---@class Torvik.AnimJobBoneChains
Torvik.AnimJobBoneChains = {}

---A chain of swinging bones simulated inside its animation controller's evaluation, or on the main thread.
---@class Torvik.AnimJobBoneChains.BoneChainAnimationJobSettings : Engine.Component
---@field m_Root Engine.Transform?
---@field m_UpdateRate number
---@field m_UpdateMode Torvik.AnimJobBoneChains.BoneChainAnimationJobSettings.UpdateMode
---@field m_Damping number
---@field m_DampingDistrib Engine.Curve
---@field m_Elasticity number
---@field m_ElasticityDistrib Engine.Curve
---@field m_Stiffness number
---@field m_StiffnessDistrib Engine.Curve
---@field m_Inert number
---@field m_InertDistrib Engine.Curve
---@field m_Radius number
---@field m_RadiusDistrib Engine.Curve
---@field m_EndLength number
---@field m_EndOffset Engine.Vector3
---@field m_Gravity Engine.Vector3
---@field m_Force Engine.Vector3
---@field m_Colliders (Torvik.AnimJobBoneChains.BoneChainColliderBase?)[]
---@field m_Exclusions (Engine.Transform?)[]
---@field m_DistantDisable boolean
---@field m_ReferenceObject Engine.Transform?
---@field m_DistanceToObject number
---@field m_UseAnimationJob boolean Read when it starts for the job; clear it to simulate on the main thread after the animation.
Torvik.AnimJobBoneChains.BoneChainAnimationJobSettings = {}

---Whether it found its root and an animation controller, and built its animation job.
---@return boolean
function Torvik.AnimJobBoneChains.BoneChainAnimationJobSettings:HasGraph() end

---@return integer
function Torvik.AnimJobBoneChains.BoneChainAnimationJobSettings:ParticleCount() end

---Blends simulation over animation on the main-thread path; 0 holds the bones at rest.
---@param arg1 number
function Torvik.AnimJobBoneChains.BoneChainAnimationJobSettings:SetWeight(arg1) end

---Takes the values and curves again, and starts the chain's particles over.
function Torvik.AnimJobBoneChains.BoneChainAnimationJobSettings:UpdateParameters() end

---When a bone chain puts its bones back to rest: each frame, or each physics step; and which clock it runs by.
---@enum Torvik.AnimJobBoneChains.BoneChainAnimationJobSettings.UpdateMode
Torvik.AnimJobBoneChains.BoneChainAnimationJobSettings.UpdateMode = {
    Normal = 0,
    AnimatePhysics = 1,
    UnscaledTime = 2,
}

---A sphere or capsule on its object that bone chains' particles keep out of, or inside.
---@class Torvik.AnimJobBoneChains.BoneChainCollider : Torvik.AnimJobBoneChains.BoneChainColliderBase
---@field m_Radius number
---@field m_Height number
Torvik.AnimJobBoneChains.BoneChainCollider = {}

---Gives the position that a particle of that radius is moved to, into the capsule between the ends.
---@param arg1 Engine.Vector3|table
---@param arg2 number
---@param arg3 Engine.Vector3|table
---@param arg4 Engine.Vector3|table
---@param arg5 number
---@return Engine.Vector3
function Torvik.AnimJobBoneChains.BoneChainCollider.InsideCapsule(arg1, arg2, arg3, arg4, arg5) end

---Gives the position that a particle of that radius is moved to, into the sphere.
---@param arg1 Engine.Vector3|table
---@param arg2 number
---@param arg3 Engine.Vector3|table
---@param arg4 number
---@return Engine.Vector3
function Torvik.AnimJobBoneChains.BoneChainCollider.InsideSphere(arg1, arg2, arg3, arg4) end

---Gives the position that a particle of that radius is moved to, out of the capsule between the ends.
---@param arg1 Engine.Vector3|table
---@param arg2 number
---@param arg3 Engine.Vector3|table
---@param arg4 Engine.Vector3|table
---@param arg5 number
---@return Engine.Vector3
function Torvik.AnimJobBoneChains.BoneChainCollider.OutsideCapsule(arg1, arg2, arg3, arg4, arg5) end

---Gives the position that a particle of that radius is moved to, out of the sphere.
---@param arg1 Engine.Vector3|table
---@param arg2 number
---@param arg3 Engine.Vector3|table
---@param arg4 number
---@return Engine.Vector3
function Torvik.AnimJobBoneChains.BoneChainCollider.OutsideSphere(arg1, arg2, arg3, arg4) end

---What bone chain particles collide with; this base collides with nothing.
---@class Torvik.AnimJobBoneChains.BoneChainColliderBase : Engine.Component
---@field m_Direction Torvik.AnimJobBoneChains.BoneChainColliderBase.Direction
---@field m_Center Engine.Vector3
---@field m_Bound Torvik.AnimJobBoneChains.BoneChainColliderBase.Bound
Torvik.AnimJobBoneChains.BoneChainColliderBase = {}

---Gives the world position that a particle of that radius is moved to.
---@param arg1 Engine.Vector3|table
---@param arg2 number
---@return Engine.Vector3
function Torvik.AnimJobBoneChains.BoneChainColliderBase:Collide(arg1, arg2) end

---Whether particles keep outside a collider or inside it.
---@enum Torvik.AnimJobBoneChains.BoneChainColliderBase.Bound
Torvik.AnimJobBoneChains.BoneChainColliderBase.Bound = {
    Outside = 0,
    Inside = 1,
}

---The axis of a capsule, in its collider's own space.
---@enum Torvik.AnimJobBoneChains.BoneChainColliderBase.Direction
Torvik.AnimJobBoneChains.BoneChainColliderBase.Direction = {
    X = 0,
    Y = 1,
    Z = 2,
}

---The speech codec.
---@class Torvik.Audio
Torvik.Audio = {}

---The rates of the speech codec.
---@enum Torvik.Audio.AudioCodeMode
Torvik.Audio.AudioCodeMode = {
    MR475 = 0,
    MR515 = 1,
    MR59 = 2,
    MR67 = 3,
    MR74 = 4,
    MR795 = 5,
    MR102 = 6,
    MR122 = 7,
    MRDTX = 8,
    MODE_COUNT = 9,
}

---Encodes and decodes speech for scripts.
---@class Torvik.Audio.AudioCodePlugin
---@field IMPORT_NAME string Read-only.
Torvik.Audio.AudioCodePlugin = {}

---@param arg1 number[]
---@param arg2 integer
---@return string?
function Torvik.Audio.AudioCodePlugin.Compress(arg1, arg2) end

---@param arg1? string
---@return Engine.SoundClip?
function Torvik.Audio.AudioCodePlugin.CreateAudioClip(arg1) end

---@param arg1 string
---@return number[]?
---@return integer
function Torvik.Audio.AudioCodePlugin.Decompress(arg1) end

---Bones that swing after the animation: hair, tails, cloth.
---@class Torvik.BoneChains
Torvik.BoneChains = {}

---Simulates every bone chain in jobs on the engine's workers, after each frame's animation.
---@class Torvik.BoneChains.BoneChainManager : Engine.Component
---@field chainCount integer Read-only.
Torvik.BoneChains.BoneChainManager = {}

---The one manager, made on a scene object of its own the first time.
---@return Torvik.BoneChains.BoneChainManager?
function Torvik.BoneChains.BoneChainManager.GetInstance() end

---@param arg1 Torvik.BoneChains.BoneChainSettings
function Torvik.BoneChains.BoneChainManager:Add2BoneChainList(arg1) end

function Torvik.BoneChains.BoneChainManager:CompleteBoneChainJobs() end

---@param arg1 Torvik.BoneChains.BoneChainSettings
function Torvik.BoneChains.BoneChainManager:RemoveBoneChain(arg1) end

---Starts this frame's jobs early, for CompleteBoneChainJobs to finish later in the frame.
function Torvik.BoneChains.BoneChainManager:ScheduleBoneChainJobs() end

---A chain of bones under a root that swings after the animation, simulated by the bone chain manager.
---@class Torvik.BoneChains.BoneChainSettings : Engine.Component
---@field m_Root Engine.Transform?
---@field m_UpdateRate number
---@field m_UpdateMode Torvik.BoneChains.BoneChainSettings.UpdateMode
---@field m_Damping number
---@field m_DampingDistrib Engine.Curve
---@field m_Elasticity number
---@field m_ElasticityDistrib Engine.Curve
---@field m_Stiffness number
---@field m_StiffnessDistrib Engine.Curve
---@field m_Inert number
---@field m_InertDistrib Engine.Curve
---@field m_Radius number
---@field m_RadiusDistrib Engine.Curve
---@field m_EndLength number
---@field m_EndOffset Engine.Vector3
---@field m_Gravity Engine.Vector3
---@field m_Force Engine.Vector3
---@field m_Colliders (Torvik.AnimJobBoneChains.BoneChainCollider?)[]
---@field m_Exclusions (Engine.Transform?)[]
---@field m_DistantDisable boolean
---@field m_ReferenceObject Engine.Transform?
---@field m_DistanceToObject number
---@field particleCount integer Read-only. The simulated points: its bones, and the end points after its leaf bones.
---@field weight number Read-only.
Torvik.BoneChains.BoneChainSettings = {}

function Torvik.BoneChains.BoneChainSettings:ApplyParticlesToTransforms() end

---@return number
function Torvik.BoneChains.BoneChainSettings:NeedUpdate() end

---0 holds the animated pose; rising from 0 starts again from the pose.
---@param arg1 number
function Torvik.BoneChains.BoneChainSettings:SetWeight(arg1) end

function Torvik.BoneChains.BoneChainSettings:SetupFrameStruct() end

---Shapes the particles' values from the curves again, and rebuilds the job data and colliders.
function Torvik.BoneChains.BoneChainSettings:UpdateParameters() end

---When a bone chain restores its rest pose, and which clock it steps by.
---@enum Torvik.BoneChains.BoneChainSettings.UpdateMode
Torvik.BoneChains.BoneChainSettings.UpdateMode = {
    Normal = 0,
    AnimatePhysics = 1,
    UnscaledTime = 2,
}

---Rings of bytes that sessions send from and receive into.
---@class Torvik.Buffer
Torvik.Buffer = {}

---A ring of bytes that a session sends from or receives into.
---@class Torvik.Buffer.LoopBuffer
---@field Capacity integer Read-only.
---@field UnwrittenPosition integer Read-only.
---@field UnwrittenCount integer Read-only.
---@field WrittenPosition integer Read-only.
---@field WrittenCount integer Read-only.
---@field ReadCount integer Read-only.
---@field UnreadPosition integer Read-only.
---@field UnreadCount integer Read-only.
Torvik.Buffer.LoopBuffer = {}

---@param arg1 integer
---@return Torvik.Buffer.LoopBuffer
function Torvik.Buffer.LoopBuffer.New(arg1) end

function Torvik.Buffer.LoopBuffer:ClearRead() end

---@return any
function Torvik.Buffer.LoopBuffer:CreateBufferReadOperator() end

---@return any
function Torvik.Buffer.LoopBuffer:CreateBufferWriteOperator() end

---@param arg1 integer
function Torvik.Buffer.LoopBuffer:IncreaseRead(arg1) end

---@param arg1 integer
function Torvik.Buffer.LoopBuffer:IncreaseWritten(arg1) end

function Torvik.Buffer.LoopBuffer:Reset() end

---A cursor into a ring of bytes; the base of the reader and the writer.
---@class Torvik.Buffer.LoopBuffer.LoopBufferOperator
---@field Position integer Read-only.
---@field LeftCount integer Read-only.
---@field Size integer Read-only.
---@field AbsolutePosition integer Read-only.
Torvik.Buffer.LoopBuffer.LoopBufferOperator = {}

---@param arg1 integer
function Torvik.Buffer.LoopBuffer.LoopBufferOperator:Seek(arg1) end

---@param arg1 integer
function Torvik.Buffer.LoopBuffer.LoopBufferOperator:SeekDelta(arg1) end

---@param arg1 integer
---@param arg2 integer
function Torvik.Buffer.LoopBuffer.LoopBufferOperator:SetArea(arg1, arg2) end

---@param arg1 any
---@param arg2? integer Default 0.
---@param arg3? integer Default 0.
function Torvik.Buffer.LoopBuffer.LoopBufferOperator:SetBuffer(arg1, arg2, arg3) end

---Reads numbers and bytes from a ring.
---@class Torvik.Buffer.LoopBuffer.LoopBufferReadOperator : Torvik.Buffer.LoopBuffer.LoopBufferOperator
Torvik.Buffer.LoopBuffer.LoopBufferReadOperator = {}

---@return integer
function Torvik.Buffer.LoopBuffer.LoopBufferReadOperator:ReadByte() end

---@param arg1 integer
---@return string
function Torvik.Buffer.LoopBuffer.LoopBufferReadOperator:ReadBytes(arg1) end

---@return integer
function Torvik.Buffer.LoopBuffer.LoopBufferReadOperator:ReadInt() end

---@return integer
function Torvik.Buffer.LoopBuffer.LoopBufferReadOperator:ReadShort() end

---Writes numbers and bytes into a ring.
---@class Torvik.Buffer.LoopBuffer.LoopBufferWriteOperator : Torvik.Buffer.LoopBuffer.LoopBufferOperator
Torvik.Buffer.LoopBuffer.LoopBufferWriteOperator = {}

---@param arg1 string
---@overload fun(self: Torvik.Buffer.LoopBuffer.LoopBufferWriteOperator, arg1: string, arg2: integer, arg3: integer)
function Torvik.Buffer.LoopBuffer.LoopBufferWriteOperator:Write(arg1) end

---@param arg1 integer
function Torvik.Buffer.LoopBuffer.LoopBufferWriteOperator:WriteBlank(arg1) end

---@param arg1 integer
function Torvik.Buffer.LoopBuffer.LoopBufferWriteOperator:WriteByte(arg1) end

---@param arg1 integer
function Torvik.Buffer.LoopBuffer.LoopBufferWriteOperator:WriteInt(arg1) end

---@param arg1 integer
function Torvik.Buffer.LoopBuffer.LoopBufferWriteOperator:WriteShort(arg1) end

---Plays a sound when its object is clicked.
---@class Torvik.ButtonSound : Engine.Component
---@field m_tag Framework.Audio.UISoundTag
---@field audioName string
Torvik.ButtonSound = {}

---@param arg1? string
function Torvik.ButtonSound:Play(arg1) end

---@param arg1? string
function Torvik.ButtonSound:SetAudio(arg1) end

---Features that may change.
---@class Torvik.Experimental
Torvik.Experimental = {}

---Experimental animation players.
---@class Torvik.Experimental.Animation
Torvik.Experimental.Animation = {}

---Plays a main clip with an additive extra one.
---@class Torvik.Experimental.Animation.AnimationLayerPlayer
Torvik.Experimental.Animation.AnimationLayerPlayer = {}

---@param arg1 Engine.AnimationController?
---@param arg2 Engine.BoneMask?
---@param arg3 string
---@return Torvik.Experimental.Animation.AnimationLayerPlayer
function Torvik.Experimental.Animation.AnimationLayerPlayer.New(arg1, arg2, arg3) end

---@param arg1 Engine.MotionClip?
---@param arg2 Engine.MotionClip?
---@param arg3 number
---@param arg4 number
---@param arg5? boolean Default true.
function Torvik.Experimental.Animation.AnimationLayerPlayer:CrossFade(arg1, arg2, arg3, arg4, arg5) end

function Torvik.Experimental.Animation.AnimationLayerPlayer:Dispose() end

---@param arg1 Engine.MotionClip?
---@param arg2 Engine.MotionClip?
---@param arg3 number
function Torvik.Experimental.Animation.AnimationLayerPlayer:PlayAnim(arg1, arg2, arg3) end

---@param arg1 number
function Torvik.Experimental.Animation.AnimationLayerPlayer:Tick(arg1) end

---@class Torvik.Experimental.Chess
Torvik.Experimental.Chess = {}

---A tile of the chess board's fog of war that makes the tiles around it visible, up to its radius.
---@class Torvik.Experimental.Chess.BaseFogRevealer : Torvik.Experimental.Chess.PooledClassObject
Torvik.Experimental.Chess.BaseFogRevealer = {}

---A revealer from the pool: radius 0, invalid, at (0, 0).
---@return Torvik.Experimental.Chess.BaseFogRevealer
function Torvik.Experimental.Chess.BaseFogRevealer.Get() end

---The tile, as x and y.
---@return integer
---@return integer
function Torvik.Experimental.Chess.BaseFogRevealer:GetPosition() end

---@return integer
function Torvik.Experimental.Chess.BaseFogRevealer:GetRadius() end

---@return boolean
function Torvik.Experimental.Chess.BaseFogRevealer:IsValid() end

---@param x integer
---@param y integer
function Torvik.Experimental.Chess.BaseFogRevealer:SetPosition(x, y) end

---It reveals the square of side 2 × radius + 1 around its tile; a negative radius reveals nothing.
---@param radius integer
function Torvik.Experimental.Chess.BaseFogRevealer:SetRadius(radius) end

---False ends it: the fog's next tick gives it back to the pool.
---@param valid boolean
function Torvik.Experimental.Chess.BaseFogRevealer:SetValid(valid) end

---The tiled board and its frame under the object "CheckerBoardRoot", drawn with copies of their built-in materials.
---@class Torvik.Experimental.Chess.CheckerBoard
---@field sharedCheckerMaterial Engine.Material? Read-only. The board's own material; nil once the board is cleared.
---@field m_Root Engine.SceneObject? Read-only. The root object "CheckerBoardRoot", which outlives the board.
---@field m_CheckerBoardObject Engine.SceneObject? Read-only. The object "ChessBoard"; nil once the board is cleared.
---@field m_CheckerBoardBorderObject Engine.SceneObject? Read-only. The object "ChessBoardBorder"; nil once the board is cleared.
---@field X integer
---@field Y integer
Torvik.Experimental.Chess.CheckerBoard = {}

---Destroys the board and the frame; the root stays.
function Torvik.Experimental.Chess.CheckerBoard:ClearBoard() end

---Builds the board and its frame under the root.
---@param info Torvik.Experimental.Chess.CheckerBoardCreateInfo|table
function Torvik.Experimental.Chess.CheckerBoard:CreateCheckerBoard(info) end

---Creates a root object "CheckerBoardRoot", kept across scene loads.
function Torvik.Experimental.Chess.CheckerBoard:Init() end

---The same as ClearBoard.
function Torvik.Experimental.Chess.CheckerBoard:Release() end

---Sets the board material's map of blocked tiles, "_BlockMask".
---@param tex Engine.Texture?
function Torvik.Experimental.Chess.CheckerBoard:SetStaticMapTexture(tex) end

---Does nothing: the board has no work of its own in a frame.
---@param deltaTime number
function Torvik.Experimental.Chess.CheckerBoard:Tick(deltaTime) end

---The size of a chess board in tiles and the width of its frame.
---@class Torvik.Experimental.Chess.CheckerBoardCreateInfo
---@field X integer Board width in tiles; 10 by default.
---@field Y integer Board depth in tiles; 6 by default.
---@field BorderSize number Width of the frame around the board in world units; 0.2 by default.
---@field MaterialPath string Kept as given: the board's look comes from its built-in material.
Torvik.Experimental.Chess.CheckerBoardCreateInfo = {}

---A 10 x 6 board with a frame 0.2 wide.
---@return Torvik.Experimental.Chess.CheckerBoardCreateInfo
function Torvik.Experimental.Chess.CheckerBoardCreateInfo.New() end

---The movable table under the board: its 9 x 6 view window glides after a goal that follows BindTarget until a finger drags the view.
---@class Torvik.Experimental.Chess.CheckerBoardFoundation
---@field BoardFoundationRealModelSizeX number Read-only.
---@field BoardFoundationRealModelSizeY number Read-only.
---@field m_Root Engine.Transform? Read-only. The root "CheckerBoardFoundation", at the window's corner with the smallest x and z.
---@field m_Foundation Engine.SceneObject? Read-only. The table, a copy of the template "Chess/Prefabs/ChessTable" under the root.
---@field Target Engine.Transform? Read-only. The goal object "FoundationMoveTarget".
---@field m_sizeX integer Read-only.
---@field m_sizeY integer Read-only.
---@field m_CanMove boolean Read-only. Whether the board is larger than the window, so that the view can move.
---@field sightRect Torvik.Experimental.Chess.SightRect Read-only.
---@field BindTarget Engine.Transform?
---@field hasVaildMoveInput boolean
---@field VaildTouchFingerID integer
---@field m_mouseSensitivity number
---@field m_smoothTime number
Torvik.Experimental.Chess.CheckerBoardFoundation = {}

---The goal kept within the board.
---@param goalPos Engine.Vector3|table
---@return Engine.Vector3
function Torvik.Experimental.Chess.CheckerBoardFoundation:AdjustPosInRect(goalPos) end

---Destroys the table, its root and the goal.
function Torvik.Experimental.Chess.CheckerBoardFoundation:ClearFoundation() end

---A debug wire sphere of radius 1 at the goal.
function Torvik.Experimental.Chess.CheckerBoardFoundation:DrawDebugGizmo() end

---@return Torvik.Experimental.Chess.SightRect
function Torvik.Experimental.Chess.CheckerBoardFoundation:GetWorldSightRect() end

---Creates the root, the table and the goal for a board of that size.
---@param info Torvik.Experimental.Chess.CheckerBoardCreateInfo|table
function Torvik.Experimental.Chess.CheckerBoardFoundation:Init(info) end

---The same as ClearFoundation.
function Torvik.Experimental.Chess.CheckerBoardFoundation:Release() end

---Ends the effect of a drag: the goal follows BindTarget again.
function Torvik.Experimental.Chess.CheckerBoardFoundation:ResetToTarget() end

---One frame of the table: follow, drag, keep on the board, glide; the chess system calls it.
---@param deltaTime number
---@return boolean
function Torvik.Experimental.Chess.CheckerBoardFoundation:Tick(deltaTime) end

---The touch drag, when the board is larger than the window.
---@param deltaTime number
function Torvik.Experimental.Chess.CheckerBoardFoundation:TickInput(deltaTime) end

---A drag with the left mouse button moves the goal; true while it drags.
---@param deltaTime number
---@return boolean
function Torvik.Experimental.Chess.CheckerBoardFoundation:TickMouseInput(deltaTime) end

---A one-finger drag moves the goal; true when it did.
---@param deltaTime number
---@return boolean
function Torvik.Experimental.Chess.CheckerBoardFoundation:TickTouchInput(deltaTime) end

---The meshes and objects of a chess board and its frame.
---@class Torvik.Experimental.Chess.CheckerBoardUtil
Torvik.Experimental.Chess.CheckerBoardUtil = {}

---The ring between the board's edge and a rectangle s further out.
---@param x integer
---@param y integer
---@param s number
---@return Engine.Mesh?
function Torvik.Experimental.Chess.CheckerBoardUtil.CreateBorderMesh(x, y, s) end

---A dormant object "ChessBoard" drawing the board's quad with the material.
---@param x integer
---@param y integer
---@param material Engine.Material?
---@return Engine.SceneObject?
function Torvik.Experimental.Chess.CheckerBoardUtil.CreateCheckerBoard(x, y, material) end

---A dormant object "ChessBoardBorder" drawing a frame size wide around the board.
---@param x integer
---@param y integer
---@param size number
---@param material Engine.Material?
---@return Engine.SceneObject?
function Torvik.Experimental.Chess.CheckerBoardUtil.CreateCheckerBorder(x, y, size, material) end

---One upward quad over [0, x] x [0, y], its texture coordinates over the whole board.
---@param x integer
---@param y integer
---@return Engine.Mesh?
function Torvik.Experimental.Chess.CheckerBoardUtil.CreateboardMesh(x, y) end

---The board's camera "ChessCamera": it looks down at a fixed angle and follows the table.
---@class Torvik.Experimental.Chess.CheckerCamera
---@field m_Cam Engine.Camera? Read-only.
---@field Target Engine.Transform? Read-only.
---@field m_CamHeight number Read-only. The height that Init puts the camera at, and that SetHeight sets.
---@field m_CamEularAngle Engine.Vector3 Read-only.
Torvik.Experimental.Chess.CheckerCamera = {}

---Where the ray meets the board plane; the origin when it runs along it or away from it.
---@param ray Engine.Ray|table
---@return Engine.Vector3
function Torvik.Experimental.Chess.CheckerCamera:GetWorldPosFromRay(ray) end

---Whether the point is in view, and its viewport place clamped to [0, 1].
---@param worldPos Engine.Vector3|table
---@return boolean
---@return Engine.Vector3
function Torvik.Experimental.Chess.CheckerCamera:GetWorldPosToView(worldPos) end

---Creates the camera object at its height and angles, following bindTarget.
---@param bindTarget Engine.Transform?
---@return boolean
function Torvik.Experimental.Chess.CheckerCamera:Init(bindTarget) end

---Destroys the camera object and its target's object.
---@return boolean
function Torvik.Experimental.Chess.CheckerCamera:Release() end

---@param eularAngle Engine.Vector3|table
function Torvik.Experimental.Chess.CheckerCamera:SetEularAngle(eularAngle) end

---@param fov number
function Torvik.Experimental.Chess.CheckerCamera:SetFov(fov) end

---Moves the camera to that height until the next tick places it by the table again.
---@param height number
function Torvik.Experimental.Chess.CheckerCamera:SetHeight(height) end

---Does nothing.
function Torvik.Experimental.Chess.CheckerCamera:Shake() end

---Places the camera by its target.
---@param deltaTime number
---@return boolean
function Torvik.Experimental.Chess.CheckerCamera:Tick(deltaTime) end

---Does nothing.
function Torvik.Experimental.Chess.CheckerCamera:Zoom() end

---@param pos Engine.Vector3|table
---@return boolean
function Torvik.Experimental.Chess.CheckerCamera:isPosInCameraView(pos) end

---Plays the chess board from the keyboard: a 20 x 10 board, Q for the player's pawn, W, S, A and D to move it a tile; it ticks the chess system, and releases it when destroyed.
---@class Torvik.Experimental.Chess.CheckerTest : Engine.Component
---@field chessPlayer Torvik.Experimental.Chess.Pawn Read-only. The player's pawn once Q has made it, else nil.
Torvik.Experimental.Chess.CheckerTest = {}

---The chess board's fog of war: revealers make tiles visible, and tiles once seen stay explored. It is worked out on a thread of its own and shown through a texture on the board.
---@class Torvik.Experimental.Chess.ChessFog
---@field m_core Torvik.Experimental.Chess.ChessFogCore? Read-only. Its core, which tells which tiles are visible and explored; nil before Init and after Release.
---@field Root Engine.SceneObject? Read-only. The scene object "ChessFog", which holds the texture holder.
Torvik.Experimental.Chess.ChessFog = {}

---@param x integer
---@param y integer
function Torvik.Experimental.Chess.ChessFog:AddDynamicReveal(x, y) end

---A revealer on the tile of each short index (tile index − 32768) of a map `width` tiles wide; nil adds none.
---@param width integer
---@param idxPosArray? integer[]
function Torvik.Experimental.Chess.ChessFog:AddDynamicRevealByIndexPosArray(width, idxPosArray) end

---A valid revealer on tile (x, y); end it with SetValid(false).
---@param x integer
---@param y integer
---@param radius integer
---@return Torvik.Experimental.Chess.BaseFogRevealer
function Torvik.Experimental.Chess.ChessFog:AddRevealer(x, y, radius) end

---Works the fog out now and shows it unblended.
function Torvik.Experimental.Chess.ChessFog:ApplyCoreRenderImmediately() end

---Nil until the fog is first shown.
---@return Engine.Texture?
function Torvik.Experimental.Chess.ChessFog:GetFogTexture() end

---A fog of the board's size.
---@param x integer
---@param y integer
---@overload fun(self: Torvik.Experimental.Chess.ChessFog, info: Torvik.Experimental.Chess.CheckerBoardCreateInfo|table)
function Torvik.Experimental.Chess.ChessFog:Init(x, y) end

function Torvik.Experimental.Chess.ChessFog:Release() end

---A revealer on every true tile of the map, shown at once.
---@param staticFogData Torvik.Experimental.Chess.FogMapData?
function Torvik.Experimental.Chess.ChessFog:RevealRawSet(staticFogData) end

---@param deltaTime number
function Torvik.Experimental.Chess.ChessFog:Tick(deltaTime) end

---The buffers, the worker thread and the texture of a fog of war: which tiles are visible and explored.
---@class Torvik.Experimental.Chess.ChessFogCore
---@field elapsed number Read-only. The worker's time for its last update, in seconds.
---@field mState Torvik.Experimental.Chess.ChessFogCore.State Read-only.
---@field updateFrequency number Seconds of game time between updates.
---@field textureBlendTime number Read-only. Seconds over which a new picture blends in.
---@field m_sizeX integer Read-only.
---@field m_sizeY integer Read-only.
Torvik.Experimental.Chess.ChessFogCore = {}

---Adds a revealer to the lists that every fog shares, from the next update until the fog's release. ChessFog:AddRevealer also ends it when it turns invalid. Nil is ignored.
---@param rev Torvik.Experimental.Chess.BaseFogRevealer?
function Torvik.Experimental.Chess.ChessFogCore.AddRevealer(rev) end

---@param rev Torvik.Experimental.Chess.BaseFogRevealer?
function Torvik.Experimental.Chess.ChessFogCore.RemoveRevealer(rev) end

---Whether the tile has been seen, one update behind IsVisible.
---@param x integer
---@param y integer
---@return boolean
function Torvik.Experimental.Chess.ChessFogCore:IsExplored(x, y) end

---Whether the tile is visible now; outside the fog, the nearest edge tile answers. False once the fog is released.
---@param x integer
---@param y integer
---@return boolean
function Torvik.Experimental.Chess.ChessFogCore:IsVisible(x, y) end

---Works the fog out now, on the main thread, and uploads it.
function Torvik.Experimental.Chess.ChessFogCore:RenderImmediately() end

---Who holds a fog's buffers: the main thread between updates, the worker during one, and the main thread again while a finished picture waits to be uploaded.
---@enum Torvik.Experimental.Chess.ChessFogCore.State
Torvik.Experimental.Chess.ChessFogCore.State = {
    Blending = 0,
    NeedUpdate = 1,
    UpdateTexture = 2,
}

---Puts the fog's texture on the chess board's material every frame, as "_ChessFogTexture".
---@class Torvik.Experimental.Chess.ChessFogTextureHolder : Engine.Component
---@field fogtexture Engine.Texture?
Torvik.Experimental.Chess.ChessFogTextureHolder = {}

---Which tiles of a board are blocked, row by row, and the texture of them that the board shows.
---@class Torvik.Experimental.Chess.ChessMapData
---@field Width integer Read-only.
---@field Height integer Read-only.
Torvik.Experimental.Chess.ChessMapData = {}

---@return Torvik.Experimental.Chess.ChessMapData
function Torvik.Experimental.Chess.ChessMapData.New() end

---A copy of the tiles, row by row; SetTile changes them.
---@return boolean[]
function Torvik.Experimental.Chess.ChessMapData:GetAllTiles() end

---Red where a tile is free and black where it is set; made once and kept.
---@return Engine.Texture?
function Torvik.Experimental.Chess.ChessMapData:GetChessMapTexture() end

---Takes the tiles when there are exactly width x height of them; otherwise nothing changes.
---@param width integer
---@param height integer
---@param Tiles boolean[]
function Torvik.Experimental.Chess.ChessMapData:Init(width, height, Tiles) end

---Drops the tiles and the texture: the map is empty until the next Init.
function Torvik.Experimental.Chess.ChessMapData:Release() end

---Outside the map logs a warning and changes nothing.
---@param u integer
---@param v integer
---@param value boolean
function Torvik.Experimental.Chess.ChessMapData:SetTile(u, v, value) end

---Whether the tile is on the map, and its value (false outside).
---@param u integer
---@param v integer
---@return boolean
---@return boolean
function Torvik.Experimental.Chess.ChessMapData:TryGetTile(u, v) end

---The root of the chess board scene: builds, ticks and releases the board, the table, the camera, the fog of war and the pawns.
---@class Torvik.Experimental.Chess.ChessSystem
---@field instance Torvik.Experimental.Chess.ChessSystem Read-only.
---@field IsInited boolean Read-only.
---@field Board Torvik.Experimental.Chess.CheckerBoard Read-only.
---@field Foundation Torvik.Experimental.Chess.CheckerBoardFoundation Read-only.
---@field Camera Torvik.Experimental.Chess.CheckerCamera Read-only.
---@field FogManager Torvik.Experimental.Chess.ChessFog Read-only.
---@field PawnManger Torvik.Experimental.Chess.PawnManager Read-only. The pawns of the board.
Torvik.Experimental.Chess.ChessSystem = {}

---Releases the board built before, then builds one for info.
---@param info Torvik.Experimental.Chess.CheckerBoardCreateInfo|table
function Torvik.Experimental.Chess.ChessSystem:Init(info) end

---Destroys the board, the table, the camera, the fog and the pawns; the board's root object stays.
function Torvik.Experimental.Chess.ChessSystem:Release() end

---Moves the table, the camera, the fog and the pawns; nothing before Init or after Release.
---@param deltaTime number
function Torvik.Experimental.Chess.ChessSystem:Tick(deltaTime) end

---Small helpers of the chess board's pieces.
---@class Torvik.Experimental.Chess.ChessUtil
---@field FloatError0001 number Read-only.
---@field FloatError001 number Read-only.
---@field FloatError01 number Read-only.
---@field FloatError02 number Read-only.
---@field FloatError1 number Read-only.
---@field Overtime002 number Read-only.
---@field Overtime01 number Read-only.
---@field Overtime02 number Read-only.
---@field Overtime025 number Read-only.
---@field Overtime03 number Read-only.
---@field Overtime04 number Read-only.
---@field Overtime05 number Read-only.
---@field Overtime1 number Read-only.
---@field Overtime2 number Read-only.
---@field Overtime5 number Read-only.
---@field Overtime10 number Read-only.
---@field Overtime30 number Read-only.
Torvik.Experimental.Chess.ChessUtil = {}

---The clipping planes of a pawn at pos near the edge of the window: (x, side, z, side).
---@param pos Engine.Vector3|table
---@param worldRect Engine.Rect|table
---@return Engine.Vector4
function Torvik.Experimental.Chess.ChessUtil.GetClipEdgeEffectParam(pos, worldRect) end

---A sorted copy of the list, equal elements in their order: an element moves left past each earlier one for which fn(earlier, element) > 0.
---@param arr any[]
---@param fn? function
---@return any[]
function Torvik.Experimental.Chess.ChessUtil.InsertionSort(arr, fn) end

---The centre of tile (x, y).
---@param x integer
---@param y integer
---@return Engine.Vector3
function Torvik.Experimental.Chess.ChessUtil.IntPosToVector3(x, y) end

---@param dir Torvik.Experimental.Chess.e_PawnMove_Dir|string
---@return Engine.Vector3
function Torvik.Experimental.Chess.ChessUtil.MoveDirToVector3(dir) end

---Whether x and z of the position lie in the rectangle (x, y = world z, width, height), edges included.
---@param pos Engine.Vector3|table
---@param worldRect Engine.Rect|table
---@return boolean
function Torvik.Experimental.Chess.ChessUtil.isPosInWorldRect(pos, worldRect) end

---Tiles of the chess board to reveal for good, row by row.
---@class Torvik.Experimental.Chess.FogMapData
---@field Width integer Read-only.
---@field Height integer Read-only.
Torvik.Experimental.Chess.FogMapData = {}

---Nil: maps come from no template.
---@param mapTpId integer
---@return Torvik.Experimental.Chess.FogMapData
function Torvik.Experimental.Chess.FogMapData.CreateFromTemplateID(mapTpId) end

---@return Torvik.Experimental.Chess.FogMapData
function Torvik.Experimental.Chess.FogMapData.New() end

---A copy of the tiles; change them with SetTile.
---@return boolean[]
function Torvik.Experimental.Chess.FogMapData:GetAllTiles() end

---Takes the tiles (booleans, index x + y × width) only when there are width × height of them.
---@param width integer
---@param height integer
---@param Tiles boolean[]
function Torvik.Experimental.Chess.FogMapData:Init(width, height, Tiles) end

---@param u integer
---@param v integer
---@param value boolean
function Torvik.Experimental.Chess.FogMapData:SetTile(u, v, value) end

---@param lastPosIdx integer
---@param active boolean
function Torvik.Experimental.Chess.FogMapData:SetTileActive(lastPosIdx, active) end

---Sets the tiles of the short indices left to right, both included.
---@param left integer
---@param right integer
function Torvik.Experimental.Chess.FogMapData:SetTileRangeActive(left, right) end

---Whether (u, v) lies in the map, and its tile.
---@param u integer
---@param v integer
---@return boolean
---@return boolean
function Torvik.Experimental.Chess.FogMapData:TryGetTile(u, v) end

---The chess scene's own listeners by key; keys match when of one kind and equal, and listeners run in the order they were added.
---@class Torvik.Experimental.Chess.NotiCenter
Torvik.Experimental.Chess.NotiCenter = {}

---Appends the listener to the key's list unless it is there already.
---@param notiName any
---@param action? function
function Torvik.Experimental.Chess.NotiCenter.AddListener(notiName, action) end

---Calls the key's listeners with a new notification.
---@param noti Torvik.Experimental.Chess.Notification
---@overload fun(notiName: any, notiData: any)
function Torvik.Experimental.Chess.NotiCenter.Dispatch(noti) end

---@param notiName any
---@return integer
function Torvik.Experimental.Chess.NotiCenter.ListenerCount(notiName) end

---@param notiName any
---@param action? function
function Torvik.Experimental.Chess.NotiCenter.RemoveListener(notiName, action) end

---A message of the chess scene: a key and a payload, any values.
---@class Torvik.Experimental.Chess.Notification
---@field notiType any
---@field notiData any
Torvik.Experimental.Chess.Notification = {}

---@param notiType any
---@param notiData any
---@return Torvik.Experimental.Chess.Notification
function Torvik.Experimental.Chess.Notification.Create(notiType, notiData) end

---@param notiType any
---@param notiData? any Default nil.
---@return Torvik.Experimental.Chess.Notification
function Torvik.Experimental.Chess.Notification.New(notiType, notiData) end

---A piece on the chess board: its body glides to its tile, turns to its facing, and is cut or hidden at the edge of the table's view window.
---@class Torvik.Experimental.Chess.Pawn
---@field PosInt Engine.Vector2 Read-only. The tile: x, and y along world z, whole numbers.
---@field Pos Engine.Vector3 The world position the body travels to.
---@field Dir Engine.Vector3 The facing the body turns to.
---@field BodyPos Engine.Vector3 Read-only.
---@field BodyDir Engine.Vector3 Read-only.
---@field Body Engine.SceneObject? Read-only. The scene object "PawnID_" + id.
---@field BodyTrans Engine.Transform? Read-only.
---@field m_id integer Read-only.
---@field m_loadState Torvik.Experimental.Chess.PawnLoadState Read-only.
---@field m_assetPath string Read-only.
---@field m_currentEdgeType Torvik.Experimental.Chess.Pawn.e_EdgeEffectType Read-only.
---@field m_PawnMoveState Torvik.Experimental.Chess.PawnMoveState Read-only.
---@field isVisible boolean Read-only. Whether the last tick found the pawn in view; the body follows one tick later.
Torvik.Experimental.Chess.Pawn = {}

---Puts the body on tile (x, y) at once.
---@param x integer
---@param y integer
function Torvik.Experimental.Chess.Pawn:Jump(x, y) end

---Travels to the centre of tile (x, y). Walking a path of tiles (posArray) is not done: nothing. The callback is kept for a later use and not called.
---@param x integer
---@param y integer
---@param callback? function
---@overload fun(self: Torvik.Experimental.Chess.Pawn, posArray: (Engine.Vector2|table)[], callback?: function)
function Torvik.Experimental.Chess.Pawn:Move(x, y, callback) end

---In the Edge look only: the clipping planes and the cut's colour.
---@param clipPlaneParams Engine.Vector4|table
---@param color Engine.Color|table
function Torvik.Experimental.Chess.Pawn:SetClipEdgeParam(clipPlaneParams, color) end

---Faces dir; with Immediate the body turns at once, otherwise it turns over the next ticks.
---@param dir Torvik.Experimental.Chess.e_PawnMove_Dir|string
---@param Immediate boolean
function Torvik.Experimental.Chess.Pawn:SetDir(dir, Immediate) end

---@param type Torvik.Experimental.Chess.Pawn.e_EdgeEffectType|string
function Torvik.Experimental.Chess.Pawn:SetEdgeEffect(type) end

---How a pawn is drawn: whole, or cut at the edge of the view window.
---@enum Torvik.Experimental.Chess.Pawn.e_EdgeEffectType
Torvik.Experimental.Chess.Pawn.e_EdgeEffectType = {
    Normal = 0,
    Edge = 1,
}

---Whether a pawn's model is loading or has arrived.
---@enum Torvik.Experimental.Chess.PawnLoadState
Torvik.Experimental.Chess.PawnLoadState = {
    NONE = 0,
    LOADING = 1,
    LOADED = 2,
}

---Makes, ticks and releases the pawns of the chess board.
---@class Torvik.Experimental.Chess.PawnManager
---@field Root Engine.Transform? Read-only.
---@field playerPawn Torvik.Experimental.Chess.PlayerPawn Read-only. The last player's pawn made.
---@field PawnID integer Read-only. The last id handed out.
---@field PawnDict table<any, Torvik.Experimental.Chess.Pawn> Read-only. The pawns by id.
---@field m_BoardSizeX integer Read-only.
---@field m_BoardSizeY integer Read-only.
Torvik.Experimental.Chess.PawnManager = {}

---@return Torvik.Experimental.Chess.PawnManager
function Torvik.Experimental.Chess.PawnManager.New() end

---A new pawn's id (from 1), or 0 for a manager not in use.
---@param templateID integer
---@param type Torvik.Experimental.Chess.e_PawnType|string
---@return integer
function Torvik.Experimental.Chess.PawnManager:CreatePawn(templateID, type) end

---Whether there is a pawn of that id, and the pawn.
---@param ID integer
---@return boolean
---@return Torvik.Experimental.Chess.Pawn
function Torvik.Experimental.Chess.PawnManager:GetPawn(ID) end

---The same for the board of `info`.
---@param boardSizeX integer
---@param boardSizeY integer
---@overload fun(self: Torvik.Experimental.Chess.PawnManager, info: Torvik.Experimental.Chess.CheckerBoardCreateInfo|table)
function Torvik.Experimental.Chess.PawnManager:Init(boardSizeX, boardSizeY) end

function Torvik.Experimental.Chess.PawnManager:Release() end

---@param deltaTime number
---@return boolean
function Torvik.Experimental.Chess.PawnManager:Tick(deltaTime) end

---Whether a pawn's body is travelling.
---@enum Torvik.Experimental.Chess.PawnMoveState
Torvik.Experimental.Chess.PawnMoveState = {
    NONE = 0,
    MOVE = 1,
}

---The player's pawn: it carries a revealer of radius 1 through the fog of war.
---@class Torvik.Experimental.Chess.PlayerPawn : Torvik.Experimental.Chess.Pawn
---@field m_fogRevealer Torvik.Experimental.Chess.BaseFogRevealer Read-only.
Torvik.Experimental.Chess.PlayerPawn = {}

---A plain object that a pool hands out and takes back.
---@class Torvik.Experimental.Chess.PooledClassObject
---@field usingSeq integer Read-only. The request number while in use, 0 while pooled.
Torvik.Experimental.Chess.PooledClassObject = {}

---Back to the pool that handed it out; once for each time it was handed out.
function Torvik.Experimental.Chess.PooledClassObject:Release() end

---The table's view rectangles on the board plane, (x, z, width, depth) each: inner, window and outer.
---@class Torvik.Experimental.Chess.SightRect
---@field SightIn Engine.Rect
---@field Sight Engine.Rect
---@field SightOut Engine.Rect
Torvik.Experimental.Chess.SightRect = {}

---The chess scene's messages about its map and its player.
---@enum Torvik.Experimental.Chess.e_NotifyMessage_Type
Torvik.Experimental.Chess.e_NotifyMessage_Type = {
    ChessMapBeforeLoad = 0,
    ChessMapAfterLoad = 1,
    ChessMapBeforeClose = 2,
    ChessMapAfterClose = 3,
    ChessPlayerMove = 4,
    ChessPlayerJump = 5,
}

---A facing on the board: Up is +z, Right is +x.
---@enum Torvik.Experimental.Chess.e_PawnMove_Dir
Torvik.Experimental.Chess.e_PawnMove_Dir = {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
}

---The kind of a pawn: the player's own, which reveals the fog of war, or any other.
---@enum Torvik.Experimental.Chess.e_PawnType
Torvik.Experimental.Chess.e_PawnType = {
    PLAYER = 0,
    NPC = 1,
}

---Animates a wind-driven ocean spectrum on the GPU and turns it into displacement and normal maps.
---@class Torvik.Experimental.FFTGPUSpectrum
---@field kMaxSize integer Read-only.
---@field kMinSize integer Read-only.
---@field windVelocity number
---@field isInit boolean Read-only.
---@field N integer Read-only.
---@field m_L number Read-only.
---@field m_windDir Engine.Vector2 Read-only.
---@field kernelFFTX integer Read-only.
---@field kernelFFTY integer Read-only.
---@field bufferDisplacement Engine.RenderTexture? Read-only.
---@field bufferNormalMap Engine.RenderTexture? Read-only.
---@field m_bufferHFinal Engine.RenderTexture? Read-only.
Torvik.Experimental.FFTGPUSpectrum = {}

---The grid that `Init` takes: at most 512, raised to a power of two and to at least 8.
---@param size integer
---@return integer
function Torvik.Experimental.FFTGPUSpectrum.GridSize(size) end

---@return Torvik.Experimental.FFTGPUSpectrum
function Torvik.Experimental.FFTGPUSpectrum.New() end

---Builds the grid and its textures; throws for a size below 1 or a device without compute kernels.
---@param size integer
function Torvik.Experimental.FFTGPUSpectrum:Init(size) end

---`TickRenderMaterial`, after the frame's updates.
function Torvik.Experimental.FFTGPUSpectrum:LateTick() end

---Destroys the twiddle table and releases every texture; `Init` may follow.
function Torvik.Experimental.FFTGPUSpectrum:Release() end

---The side of the patch in metres, taken up at the next `Tick`; throws unless it is a positive number.
---@param L number
function Torvik.Experimental.FFTGPUSpectrum:SetL(L) end

---The water material that `TickRenderMaterial` feeds; nil for none.
---@param material Engine.Material?
function Torvik.Experimental.FFTGPUSpectrum:SetRenderTickMaterial(material) end

---Normalised; the zero vector, which stills the sea, when its length is at most 0.00001.
---@param x number
---@param y number
function Torvik.Experimental.FFTGPUSpectrum:SetWindDir(x, y) end

---Evaluates the spectrum at game time x `speed`, transforms it and combines the maps.
---@param speed number
function Torvik.Experimental.FFTGPUSpectrum:Tick(speed) end

---Gives the water material "_BumpMap", "_BumpMapTexelSize", "_DispTex" and "L".
function Torvik.Experimental.FFTGPUSpectrum:TickRenderMaterial() end

---The ocean's tables: the transform's twiddle factors and the Fresnel reflectance of water.
---@class Torvik.Experimental.FFTUtil
---@field kFresnelLUTSize integer Read-only.
Torvik.Experimental.FFTUtil = {}

---The twiddle factors of an N-point transform, a row for each stage, in two half floats.
---@param N integer
---@return Engine.Texture?
function Torvik.Experimental.FFTUtil.GetButterflyTexture(N) end

---512 x 1 floats, texel i holding `Schilick(1 - i / 511)`: a water shader reads it at u = 1 - cos.
---@return Engine.Texture?
function Torvik.Experimental.FFTUtil.GetFresnelLUT() end

---Schlick's approximation of water's reflectance for the cosine of the angle to the normal.
---@param cosTheta number
---@return number
function Torvik.Experimental.FFTUtil.Schilick(cosTheta) end

---Ocean water: animates a spectrum of `Size` while enabled and feeds its maps to `WaterMaterial`.
---@class Torvik.Experimental.FFTWater : Engine.Component
---@field Size integer
---@field windVelocity number
---@field L number
---@field Speed number
---@field WaterMaterial Engine.Material?
---@field cam Engine.Camera?
---@field isInit boolean Read-only.
---@field m_fft Torvik.Experimental.FFTGPUSpectrum Read-only.
Torvik.Experimental.FFTWater = {}

---@return boolean
function Torvik.Experimental.FFTWater.IsSupport() end

---@class Torvik.Experimental.Fluid
Torvik.Experimental.Fluid = {}

---Drains one of two liquid containers into the other, by which way up it stands.
---@class Torvik.Experimental.Fluid.HourGlass : Engine.Component
---@field CacheTrans Engine.Transform? Read-only.
---@field Container_Top Torvik.Experimental.Fluid.LiquidContainer?
---@field Container_TopFill_Min number
---@field Container_TopFill_Max number
---@field Container_Bottom Torvik.Experimental.Fluid.LiquidContainer?
---@field Container_BottomFill_Min number
---@field Container_BottomFill_Max number
---@field Middle_WaterDropper Engine.ParticleEmitter? The stream in the neck, which runs while the hourglass stands nearly upright or upside down.
Torvik.Experimental.Fluid.HourGlass = {}

---Fakes the liquid in a vessel: hands its material the surface's height and a sloshing gravity.
---@class Torvik.Experimental.Fluid.LiquidContainer : Engine.Component
---@field rotCoef number Read-only. How much rotation counts against translation in the sloshing impulse.
---@field liquidRender Engine.MeshRenderer? The renderer of the liquid; its shared material gets "_SurfaceLevel" and "_GravityDirection".
---@field meshFilter Engine.MeshRenderer?
---@field inertness number Divides the sloshing; 0 keeps the surface level.
---@field fillAmountPercent number
---@field volume number
---@field minFillAmount number The share of the box's height that a level of 0 reaches.
---@field maxFillAmount number The share that a level of 1 reaches; above it the liquid does not slosh.
---@field surfaceLevel Engine.Vector3
---@field gravityDirection Engine.Vector3
---@field materialInstance Engine.Material? Read-only.
---@field lastPos Engine.Vector3
---@field lastUp Engine.Vector3
---@field waveAcm Engine.Vector3 The sloshing impulse, which decays towards zero while the vessel rests.
---@field FillAmountPercent number The level from 0 (empty) up; a negative one becomes 0. Setting it moves the surface at once.
---@field FillAmount number The level times the volume; setting it clamps the level to 0..1, and a volume of 0 empties it.
---@field Volume number
---@field SurfaceLevel Engine.Vector3
---@field GravityDirection Engine.Vector3
---@field MaterialInstance Engine.Material? Read-only.
---@field LiquidMesh Engine.Mesh? Read-only.
Torvik.Experimental.Fluid.LiquidContainer = {}

---The surface as a plane: its normal against the gravity, its distance the height above the vessel.
---@return Engine.Plane
function Torvik.Experimental.Fluid.LiquidContainer:GenerateSurfacePlane() end

function Torvik.Experimental.Fluid.LiquidContainer:UpdateSurface() end

function Torvik.Experimental.Fluid.LiquidContainer:UpdateWave() end

---Forward+ lighting for its object's camera: lists of the point lights that reach each 16 x 16 tile, which lit shaders read.
---@class Torvik.Experimental.ForwardPlusMan : Engine.Component
---@field LIGHTS_PER_TILE integer Read-only.
---@field m_torviklightDatas Torvik.Experimental.LightData[] Read-only. The 256 entries that the next frame uploads; empty while disabled.
---@field tileCountX integer Read-only.
---@field tileCountY integer Read-only.
---@field m_RT_lightsGrid Engine.RenderTexture? Read-only. A texel a tile: where its list starts in the index buffer, and how long it is.
---@field m_RT_depthTexture Engine.RenderTexture? Read-only.
---@field CS_precomputeFrustums Engine.ComputeShader? Loaded from the built-in resources when left empty; read when the component is enabled.
---@field CS_lightCulling Engine.ComputeShader?
---@field DebugView boolean Shows each tile coloured by how many lights it holds, over the picture.
---@field DebugLUT Engine.Texture? The debug view's colours, from no light at the left to a full tile at the right.
---@field DebugMat Engine.Material?
---@field DebugFindAllLight boolean Lights every point light of the loaded scenes, in place of the light group's.
Torvik.Experimental.ForwardPlusMan = {}

---Whether the device runs compute kernels at graphics shader level 50 or more.
---@return boolean
function Torvik.Experimental.ForwardPlusMan.IsSupport() end

---The light group's refresh: the point lights past the four that it publishes fill the table.
---@param directionalLights (Torvik.Graphics.RealtimeLight?)[]
---@param pointLights (Torvik.Graphics.RealtimeLight?)[]
function Torvik.Experimental.ForwardPlusMan:InjectionTorvikLight(directionalLights, pointLights) end

---For each tile, row by row from the bottom left, the table indices of its lights; waits for the GPU. Empty while disabled.
---@return integer[][]
function Torvik.Experimental.ForwardPlusMan:ReadLightLists() end

---The one tiled light culling that scripts manage, and whether it runs.
---@class Torvik.Experimental.ForwardPlusUtil
---@field enableForwardPlus boolean Read-only.
---@field current Torvik.Experimental.ForwardPlusMan? Read-only.
Torvik.Experimental.ForwardPlusUtil = {}

---The camera object's component, added when missing, running as enableForwardPlus says; one on another camera is destroyed. A null camera is logged and gives nil.
---@param camera Engine.Camera?
---@return Torvik.Experimental.ForwardPlusMan?
function Torvik.Experimental.ForwardPlusUtil.AddForwardPlus(camera) end

---@return boolean
function Torvik.Experimental.ForwardPlusUtil.IsSupport() end

---@param enable boolean
function Torvik.Experimental.ForwardPlusUtil.SetEnable(enable) end

---Gives a renderer's fur shader a buffer of two 40-byte records a vertex, as random-write target 1.
---@class Torvik.Experimental.FurDynamic : Engine.Component
---@field mr Engine.Renderer? A skinned renderer, or a mesh renderer.
---@field buffer Engine.ComputeBuffer? Read-only. While it is enabled on a renderer with a mesh; disabling it unbinds and disposes of it.
Torvik.Experimental.FurDynamic = {}

---One light of the tiled culling's table, as the GPU reads it.
---@class Torvik.Experimental.LightData
---@field worldSpacePosition Engine.Vector3
---@field enabled number 1 for a light, 0 for an empty entry.
---@field color Engine.Vector3 The light's colour times its intensity.
---@field range number
Torvik.Experimental.LightData = {}

---Initialises the massive shadows with alpha clipping while it lives.
---@class Torvik.Experimental.MShadowBaker : Engine.Component
Torvik.Experimental.MShadowBaker = {}

---Casts a massive shadow: rendered once into an atlas tile and shown on a quad on the ground.
---@class Torvik.Experimental.MShadowCaster : Engine.Component
---@field lightDirection Engine.Vector3
---@field dist number
---@field ground Engine.Plane Read-only.
---@field shadowSize number
---@field shadowHoverHeight number
---@field renderers (Engine.Renderer?)[]
---@field isGoodPlaneIntersect boolean Read-only.
---@field CamObject Engine.SceneObject? Read-only.
---@field corners Engine.Vector3[] Read-only.
---@field m_origincorner Engine.Vector3[] Read-only.
---@field tileInfo Torvik.Experimental.TileInfo Read-only.
Torvik.Experimental.MShadowCaster = {}

---@param x number
---@param y number
---@param z number
function Torvik.Experimental.MShadowCaster.SetLightDirection(x, y, z) end

---@return Engine.Vector3
function Torvik.Experimental.MShadowCaster:GetRenderCameraDir() end

---@param hover boolean
---@return Engine.Vector3
function Torvik.Experimental.MShadowCaster:GetRenderCameraPos(hover) end

function Torvik.Experimental.MShadowCaster:RegistCaster() end

function Torvik.Experimental.MShadowCaster:RemoveCaster() end

---The lightmapper's atlas: each tile a caster's surface, white where the light reaches it.
---@class Torvik.Experimental.MShadowLightmapper : Engine.Component
---@field tileRt Engine.RenderTexture? Read-only.
---@field megaTexture Engine.RenderTexture? Read-only.
---@field ShadowmapRt Engine.RenderTexture? Read-only.
---@field texMatrix Engine.Matrix4 Read-only.
Torvik.Experimental.MShadowLightmapper = {}

---@param arg1 Torvik.Experimental.MShadowLightmapperCaster
function Torvik.Experimental.MShadowLightmapper:FreeTile(arg1) end

---@return Torvik.Experimental.TileInfo
function Torvik.Experimental.MShadowLightmapper:GetFreeTile() end

function Torvik.Experimental.MShadowLightmapper:Release() end

---@param arg1 Torvik.Experimental.TileInfo
function Torvik.Experimental.MShadowLightmapper:ReturnTile(arg1) end

---Lightmaps its object's surface with its own shadow, through a tile of the lightmapper's atlas.
---@class Torvik.Experimental.MShadowLightmapperCaster : Engine.Component
---@field lightDirection Engine.Vector3
---@field dist number
---@field shadowSize number
---@field shadowHoverHeight number
---@field renderers (Engine.Renderer?)[]
---@field isGoodPlaneIntersect boolean Read-only.
---@field corners Engine.Vector3[] Read-only.
---@field tileInfo Torvik.Experimental.TileInfo Read-only.
Torvik.Experimental.MShadowLightmapperCaster = {}

---@param x number
---@param y number
---@param z number
function Torvik.Experimental.MShadowLightmapperCaster.SetLightDirection(x, y, z) end

---@return Engine.Vector3
function Torvik.Experimental.MShadowLightmapperCaster:GetRenderCameraDir() end

---@return Engine.Vector3
function Torvik.Experimental.MShadowLightmapperCaster:GetRenderCameraPos() end

---The registry of the self-shadow lightmapper: one atlas whose tiles the casters' materials show.
---@class Torvik.Experimental.MShadowLightmapperShadowManager
---@field isInit boolean Read-only.
---@field MassiveShadow Engine.SceneObject? Read-only.
---@field megaTexture Torvik.Experimental.MShadowLightmapper? Read-only.
---@field casterList (Torvik.Experimental.MShadowLightmapperCaster?)[] Read-only.
Torvik.Experimental.MShadowLightmapperShadowManager = {}

function Torvik.Experimental.MShadowLightmapperShadowManager.ClearAllCaster() end

function Torvik.Experimental.MShadowLightmapperShadowManager.Init() end

function Torvik.Experimental.MShadowLightmapperShadowManager.ReCreateAllCaster() end

---@param arg1 Torvik.Experimental.MShadowLightmapperCaster?
function Torvik.Experimental.MShadowLightmapperShadowManager.RegistCaster(arg1) end

function Torvik.Experimental.MShadowLightmapperShadowManager.Release() end

---@param arg1 Torvik.Experimental.MShadowLightmapperCaster?
function Torvik.Experimental.MShadowLightmapperShadowManager.RemoveCaster(arg1) end

function Torvik.Experimental.MShadowLightmapperShadowManager.Tick() end

---The registry of the massive shadows: one atlas of caster silhouettes and one mesh of ground quads.
---@class Torvik.Experimental.MShadowManager
---@field isInit boolean Read-only.
---@field MassiveShadow Engine.SceneObject? Read-only.
---@field shadowMesh Torvik.Experimental.MShadowMesh? Read-only.
---@field megaTexture Torvik.Experimental.MShadowMegaTexture? Read-only.
---@field casterList (Torvik.Experimental.MShadowCaster?)[] Read-only.
Torvik.Experimental.MShadowManager = {}

function Torvik.Experimental.MShadowManager.ClearAllCaster() end

---@param alphaClipMode boolean
function Torvik.Experimental.MShadowManager.Init(alphaClipMode) end

function Torvik.Experimental.MShadowManager.ReCreateAllCaster() end

---@param arg1 Torvik.Experimental.MShadowCaster?
function Torvik.Experimental.MShadowManager.RegistCaster(arg1) end

function Torvik.Experimental.MShadowManager.Release() end

---@param arg1 Torvik.Experimental.MShadowCaster?
function Torvik.Experimental.MShadowManager.RemoveCaster(arg1) end

---@param y number
function Torvik.Experimental.MShadowManager.SetYOffset(y) end

function Torvik.Experimental.MShadowManager.Tick() end

---The massive shadows' atlas: 8 x 8 tiles of 128 pixels, each a caster's silhouette, black on white in the red channel.
---@class Torvik.Experimental.MShadowMegaTexture : Engine.Component
---@field TileSize integer Read-only.
---@field TileNumber integer Read-only.
---@field TileOffset number Read-only.
---@field tileRt Engine.RenderTexture? Read-only.
---@field megaTexture Engine.RenderTexture? Read-only.
---@field VCam Engine.Camera? Read-only.
---@field FreeTileQueue integer[] Read-only.
---@field shadowObjectMaterial Engine.Material? Read-only.
---@field AlphaClipMode boolean Read-only.
Torvik.Experimental.MShadowMegaTexture = {}

---@return Engine.PixelFormat
function Torvik.Experimental.MShadowMegaTexture.GetRTFormat() end

---@param caster Torvik.Experimental.MShadowCaster
function Torvik.Experimental.MShadowMegaTexture:FreeTile(caster) end

---@return Torvik.Experimental.TileInfo
function Torvik.Experimental.MShadowMegaTexture:GetFreeTile() end

---@param tile Torvik.Experimental.TileInfo
function Torvik.Experimental.MShadowMegaTexture:ReturnTile(tile) end

---The one mesh of the massive shadows' ground quads, rebuilt after the frame's updates when casters change.
---@class Torvik.Experimental.MShadowMesh : Engine.Component
---@field isDirty boolean Read-only.
---@field shadowMaterial Engine.Material? Read-only.
---@field m_shadows (Torvik.Experimental.MShadowCaster?)[] Read-only.
Torvik.Experimental.MShadowMesh = {}

---@return Engine.Mesh?
function Torvik.Experimental.MShadowMesh:GetFilterMesh() end

function Torvik.Experimental.MShadowMesh:RecreateStaticGeometry() end

---@return integer
function Torvik.Experimental.MShadowMesh:getNumShadows() end

---Bakes its renderers' shadow along its own forward axis into one texture shown on a ground quad.
---@class Torvik.Experimental.MShadowSingleBaker : Engine.Component
---@field lightDirection Engine.Vector3
---@field dist number
---@field shadowSize number
---@field shadowHoverHeight number
---@field renderers (Engine.Renderer?)[]
---@field canBake boolean Read-only.
---@field isGoodPlaneIntersect boolean Read-only.
---@field corners Engine.Vector3[] Read-only. The square's corners cast on the ground and lifted by shadowHoverHeight, in world space.
---@field ShadowTexture Engine.RenderTexture? Read-only.
Torvik.Experimental.MShadowSingleBaker = {}

---@return Engine.Mesh?
function Torvik.Experimental.MShadowSingleBaker:GetFilterMesh() end

---@return Engine.Vector3
function Torvik.Experimental.MShadowSingleBaker:GetRenderCameraDir() end

---@return Engine.Vector3
function Torvik.Experimental.MShadowSingleBaker:GetRenderCameraPos() end

function Torvik.Experimental.MShadowSingleBaker:RenderAll() end

---Compressing textures into ETC2 at run time.
---@class Torvik.Experimental.RTC
Torvik.Experimental.RTC = {}

---Compresses a square texture into ETC2 RGBA on the GPU: the compute program "TextureCompressETC2" encodes its blocks, which then become one shared compressed texture.
---@class Torvik.Experimental.RTC.RuntimeTextureCompress
---@field SupportsCopyTextureBetweenRTAndTexture boolean Read-only. Whether texels are copied on the GPU between render textures and textures; else the blocks are read back and uploaded.
---@field IsInit boolean Read-only. Init has made the textures of this run.
---@field m_Size integer Read-only. The side of the source and of the result in pixels; 256 until Init.
---@field m_DscFormat Engine.PixelFormat Read-only. The format of the result: ETC2 RGBA.
---@field m_QuadSize integer Read-only. Blocks per side: m_Size div 4.
---@field shader Engine.ComputeShader? Read-only. The compute program, or nil.
---@field m_CompressTexture Engine.RenderTexture? Read-only. The blocks, one a texel of four 32-bit unsigned integers, or nil.
---@field m_DecodeTexture Engine.Texture? Read-only. The compressed result, or nil.
Torvik.Experimental.RTC.RuntimeTextureCompress = {}

---The compressed texture, the same one each call, or nil after a warning or an error. The source is at least m_Size pixels each way.
---@param source Engine.Texture?
---@return Engine.Texture?
function Torvik.Experimental.RTC.RuntimeTextureCompress.CompressTexture(source) end

---Loads the program and makes the textures for sources of size x size (at least 4), releasing those of an earlier Init.
---@param size integer
function Torvik.Experimental.RTC.RuntimeTextureCompress.Init(size) end

---Compute programs run, and integer storage images and ETC2 textures are there.
---@return boolean
function Torvik.Experimental.RTC.RuntimeTextureCompress.IsSupported() end

---On a camera's object: renders the camera at a capped resolution of the screen's shape and copies that over the display after everything else it draws.
---@class Torvik.Experimental.ResolutionAdjust : Engine.Component
---@field m_Resolution Torvik.Experimental.ResolutionAdjust.Resolution Read-only. The level applied last.
---@field m_FrameBuffer Engine.RenderTexture? Read-only. What the camera draws into, or nil.
Torvik.Experimental.ResolutionAdjust = {}

---The size unchanged if it fits, else its longer side cut to the cap and the other scaled, halves to even; two results.
---@param width integer
---@param height integer
---@param maxW integer
---@param maxH integer
---@return integer
---@return integer
function Torvik.Experimental.ResolutionAdjust.FitScreenAspect(width, height, maxW, maxH) end

---Records the level; None stops there. Otherwise replaces the frame buffer, points the camera at it and attaches the command list "blit to Back buffer".
---@param level Torvik.Experimental.ResolutionAdjust.Resolution|string
function Torvik.Experimental.ResolutionAdjust:Apply(level) end

---Detaches the copy to the display from the camera.
function Torvik.Experimental.ResolutionAdjust:RemoveCommand() end

---The largest frame buffer: none, 960 x 540, 1280 x 720 or 1920 x 1080, upright on an upright screen.
---@enum Torvik.Experimental.ResolutionAdjust.Resolution
Torvik.Experimental.ResolutionAdjust.Resolution = {
    None = 0,
    SD = 1,
    HD = 2,
    FULLHD = 3,
}

---Screen-space directional occlusion with colour bleeding on its camera: nearby surfaces on screen darken each other and tint each other with their colours.
---@class Torvik.Experimental.SSDO : Engine.Component
---@field ssdoShader Engine.Shader? The effect's shader; "Hidden/torvik/SSDO" when it is empty at the start.
---@field Radius number How far, in view space, surfaces reach each other.
---@field Quality integer Samples a pixel: 2, 4, 8, 16, 32 or 64; any other falls back to 16.
---@field Saturation number
---@field BlurSize integer Taps of the blur kernel, up to 49.
---@field EnhancedBlur boolean
---@field Deviation number
---@field distanceAttPower number
---@field distanceAtt boolean
---@field cosineAtt boolean
---@field OutputGiOnly boolean Shows the bled light alone.
---@field DoBlur boolean
---@field AdaptiveType Torvik.Experimental.SSDO.AdaptiveSamplingType
---@field AdaptiveQuality number Worked out from the quality before every render, unless adaptive sampling is disabled.
---@field AdaptiveQualityCoefficient number
---@field AdaptiveMin number
---@field AdaptiveMax number Worked out before every render.
---@field CullingPrepassMode Torvik.Experimental.SSDO.DoomModeType
---@field DoomFactor integer How many times smaller the prepass is drawn; taken as at least 1.
---@field IsLumaSensitive boolean
---@field LumaTreshold number
---@field LumaKneeLinearity number
---@field LumaKneeWidth number
---@field LuminanceMode Torvik.Experimental.SSDO.LuminanceModeType
---@field GiPower number The strength of the bled light.
---@field GiPresence number How much of the effect shows, from 0 to 1.
---@field GiBrightness number
---@field GiBackfaces boolean
---@field BackfacesRadiusMultiplier number
---@field RaymarchStepsCount integer
---@field Downsampling integer How many times smaller the bled light is gathered; taken as at least 1.
---@field Algorithm Torvik.Experimental.SSDO.GiAlgorithmType
---@field FarPlaneSource Torvik.Experimental.SSDO.FarPlaneSourceType
---@field CommandBufferEnabled boolean Records the work into a command list; false works on the finished picture instead.
---@field IntermediateScreenTextureFormat Torvik.Experimental.SSDO.ScreenTextureFormat
---@field UseGBuffer boolean Normals from a deferred G-buffer; the engine renders forward, so it turns itself off again.
---@field CameraEvent Engine.CameraStage Where the command list plays: where the opaque picture is finished, unless set.
---@field isSupported boolean Read-only. Set at the start once the device and the shader pass the checks; without it the effect stops.
---@field isCommandBufferAlive boolean Read-only.
Torvik.Experimental.SSDO = {}

---@param useGBuffer boolean
---@param isFirstPass boolean
---@return integer
function Torvik.Experimental.SSDO.GetBlurPass(useGBuffer, isFirstPass) end

---@param giOnly boolean
---@return integer
function Torvik.Experimental.SSDO.GetMixingPass(giOnly) end

---@param algorithm Torvik.Experimental.SSDO.GiAlgorithmType|string
---@param isDoomMode boolean
---@param useGBuffer boolean
---@return integer
function Torvik.Experimental.SSDO.GetNoisePass(algorithm, isDoomMode, useGBuffer) end

function Torvik.Experimental.SSDO:ForceCommandBufferRebuild() end

---Whether far pixels, where the radius looks small, take fewer samples; manual scales the target size.
---@enum Torvik.Experimental.SSDO.AdaptiveSamplingType
Torvik.Experimental.SSDO.AdaptiveSamplingType = {
    Disabled = 0,
    EnabledAutomatic = 1,
    EnabledManual = 2,
}

---The low-resolution prepass: none; skip what it finds empty; or look with four more samples first.
---@enum Torvik.Experimental.SSDO.DoomModeType
Torvik.Experimental.SSDO.DoomModeType = {
    Off = 0,
    Greedy = 1,
    Careful = 2,
}

---Where the shader takes the far plane from: the projection matrix, or the camera's setting.
---@enum Torvik.Experimental.SSDO.FarPlaneSourceType
Torvik.Experimental.SSDO.FarPlaneSourceType = {
    ProjectionParams = 0,
    Camera = 1,
}

---How senders are found: the surface seen at each sample point, or the first one that a short ray meets.
---@enum Torvik.Experimental.SSDO.GiAlgorithmType
Torvik.Experimental.SSDO.GiAlgorithmType = {
    PointCloud = 0,
    Raymarching = 1,
}

---How bright a sender counts for luminance-sensitive bleeding: its luma, or its largest channel.
---@enum Torvik.Experimental.SSDO.LuminanceModeType
Torvik.Experimental.SSDO.LuminanceModeType = {
    Luma = 1,
    HSVValue = 2,
}

---The format of the effect's copy of the picture.
---@enum Torvik.Experimental.SSDO.ScreenTextureFormat
Torvik.Experimental.SSDO.ScreenTextureFormat = {
    Auto = 0,
    ARGB32 = 1,
    ARGBHalf = 2,
    ARGBFloat = 3,
    Default = 4,
    DefaultHDR = 5,
}

---The passes of the effect's shader: gathering in eight variants, the two halves of the blur, and mixing.
---@enum Torvik.Experimental.SSDO.ShaderPass
Torvik.Experimental.SSDO.ShaderPass = {
    Gi = 0,
    GiDoomPass = 1,
    GiGBuffer = 2,
    GiDoomPassGBuffer = 3,
    GiRaymarch = 4,
    GiRaymarchDoomPass = 5,
    GiRaymarchGBuffer = 6,
    GiRaymarchDoomPassGBuffer = 7,
    EnhancedBlurFirst = 8,
    EnhancedBlurSecond = 9,
    Mixing = 10,
    MixingGiOnly = 11,
}

---Adds the directional occlusion effect to cameras and switches every one of them.
---@class Torvik.Experimental.SSDOUtil
---@field enableSSDO boolean Read-only. Whether the effects are on; new ones start so. SetEnable changes it.
Torvik.Experimental.SSDOUtil = {}

---The effect on the camera's object, or nil (after a log line) for nil or a camera that has one.
---@param camera Engine.Camera?
---@param radius number
---@param power number
---@return Torvik.Experimental.SSDO?
function Torvik.Experimental.SSDOUtil.AddSSDO(camera, radius, power) end

---Switches every effect on an active object, and those added later.
---@param enable boolean
function Torvik.Experimental.SSDOUtil.SetEnable(enable) end

---@class Torvik.Experimental.SSS
Torvik.Experimental.SSS = {}

---Full-screen quads recorded into command lists, with their targets and source.
---@class Torvik.Experimental.SSS.GraphicUtils
---@field m_mesh Engine.Mesh? Read-only. The quad, in clip space, with v 0 at the top.
Torvik.Experimental.SSS.GraphicUtils = {}

---@param buffer Engine.CommandList
---@param colors (Engine.RenderTargetId|table)[]
---@param depth Engine.RenderTargetId|table
---@param material Engine.Material?
---@param pass integer
---@overload fun(buffer: Engine.CommandList, source: Engine.Texture?, colors: (Engine.RenderTargetId|table)[], depth: Engine.RenderTargetId|table, material: Engine.Material?, pass: integer)
function Torvik.Experimental.SSS.GraphicUtils.BlitMRT(buffer, colors, depth, material, pass) end

---@param buffer Engine.CommandList
---@param destination Engine.RenderTargetId|table
---@param material Engine.Material?
---@param pass integer
---@overload fun(buffer: Engine.CommandList, source: Engine.Texture?, destination: Engine.RenderTargetId|table, material: Engine.Material?, pass: integer)
---@overload fun(buffer: Engine.CommandList, source: Engine.RenderTargetId|table, destination: Engine.RenderTargetId|table, material: Engine.Material?, pass: integer)
function Torvik.Experimental.SSS.GraphicUtils.BlitSRT(buffer, destination, material, pass) end

---@param buffer Engine.CommandList
---@param colorSource Engine.RenderTargetId|table
---@param color Engine.RenderTargetId|table
---@param depthStencil Engine.RenderTargetId|table
---@param material Engine.Material?
---@param pass integer
---@overload fun(buffer: Engine.CommandList, color: Engine.RenderTargetId|table, depthStencil: Engine.RenderTargetId|table, material: Engine.Material?, pass: integer)
function Torvik.Experimental.SSS.GraphicUtils.BlitStencil(buffer, colorSource, color, depthStencil, material, pass) end

---Builds the skin's separable scattering kernel: five Gaussians per colour channel.
---@class Torvik.Experimental.SSS.KernelCalculate
Torvik.Experimental.SSS.KernelCalculate = {}

---The kernel refilled: x, y, z the weights of red, green and blue, w the offset; the centre first.
---@param kernel (Engine.Vector4|table)[]
---@param nSamples integer
---@param strength Engine.Vector3|table
---@param falloff Engine.Vector3|table
---@return Engine.Vector4[]
function Torvik.Experimental.SSS.KernelCalculate.CalculateKernel(kernel, nSamples, strength, falloff) end

---@param variance number
---@param r number
---@return Engine.Vector3
function Torvik.Experimental.SSS.KernelCalculate.gaussian(variance, r) end

---The diffusion profile at that distance, with the falloff of the last kernel built.
---@param r number
---@return Engine.Vector3
function Torvik.Experimental.SSS.KernelCalculate.profile(r) end

---The property ids that the scattering's drawing shares.
---@class Torvik.Experimental.SSS.ShaderIDs
---@field _MainTex any Read-only.
Torvik.Experimental.SSS.ShaderIDs = {}

---Blurs the stencil-marked skin of its camera's picture with the scattering kernel, in two passes.
---@class Torvik.Experimental.SSS.SubsurfaceScatterPostProcess : Engine.Component
---@field SceneColorID any Read-only.
---@field Kernel any Read-only.
---@field SSSScaler any Read-only.
---@field Scaler number The blur's width: 1 reaches a tenth of the picture's height at the kernel's edge.
---@field MainColor Engine.Color The strength per channel, normalised to unit length.
---@field Falloff Engine.Color How far it reaches per channel, normalised to unit length.
---@field m_renderCamera Engine.Camera? Read-only.
---@field m_buffer Engine.CommandList Read-only.
---@field m_material Engine.Material? Read-only.
---@field KernelArray Engine.Vector4[] Read-only.
Torvik.Experimental.SSS.SubsurfaceScatterPostProcess = {}

---Rebuilds the kernel and the commands; the camera calls it before each render.
function Torvik.Experimental.SSS.SubsurfaceScatterPostProcess:UpdateSubsurface() end

---Feeds a material that shades its object's plane under a capsule: the plane, and the capsule's ends.
---@class Torvik.Experimental.SimpleCapsuleShadow : Engine.Component
---@field pos1 Engine.Vector3 One end of the capsule, in the world's space.
---@field pos2 Engine.Vector3
---@field radius number
---@field mat Engine.Material? Gets "_PlanePos", "_PlaneNormal", "_CapsuleP0" and "_CapsuleP1" every frame; nothing while it is nil.
Torvik.Experimental.SimpleCapsuleShadow = {}

---One tile of a shadow atlas: its number and its column and row, counted from the top left.
---@class Torvik.Experimental.TileInfo
---@field ID integer Read-only.
---@field x integer Read-only.
---@field y integer Read-only.
---@field state Torvik.Experimental.TileState Read-only.
Torvik.Experimental.TileInfo = {}

---Where an atlas tile stands; set back to IDLE when the tile is given back.
---@enum Torvik.Experimental.TileState
Torvik.Experimental.TileState = {
    IDLE = 0,
    RENDERING = 1,
    FINISH = 2,
}

---The camera of a trajectory view: renders its box from below into a 512 x 512 texture.
---@class Torvik.Experimental.TrajectoryCamera : Engine.Component
---@field isInit boolean Read-only.
---@field m_DrawCam Engine.Camera? Read-only.
---@field m_CamRT Engine.RenderTexture? Read-only. What the camera sees, piled up: it clears only the depth.
---@field m_Size Engine.Vector2 Read-only.
Torvik.Experimental.TrajectoryCamera = {}

function Torvik.Experimental.TrajectoryCamera:CheckRT() end

---@param size Engine.Vector2|table
function Torvik.Experimental.TrajectoryCamera:Init(size) end

---@param size Engine.Vector2|table
function Torvik.Experimental.TrajectoryCamera:Tick(size) end

function Torvik.Experimental.TrajectoryCamera:UpdateCamParam() end

---Keeps a child "TrajectoryCamera" that renders a box of the scene from below while it is enabled.
---@class Torvik.Experimental.TrajectoryRender : Engine.Component
---@field Size Engine.Vector2 x is the side of the square area, y the height of the box.
---@field m_Cam Torvik.Experimental.TrajectoryCamera? Read-only.
Torvik.Experimental.TrajectoryRender = {}

---Sets the world rotation to none.
function Torvik.Experimental.TrajectoryRender:FixRotate() end

---Keeps a camera looking straight down and tells the water's material where it is and what it sees.
---@class Torvik.Experimental.WaterRippleCamera : Engine.Component
---@field cam Engine.Camera? The camera of the same object while none is assigned.
---@field waterPlane Engine.MeshRenderer? Its shared material gets "_CamPosition" and "_OrthographicCamSize" every frame.
Torvik.Experimental.WaterRippleCamera = {}

---The expansion files of store builds.
---@class Torvik.GooglePlay
Torvik.GooglePlay = {}

---An empty class: the expansion file downloads through ObbManager.DoUpdateOBB.
---@class Torvik.GooglePlay.ObbDownLoader
Torvik.GooglePlay.ObbDownLoader = {}

---@return Torvik.GooglePlay.ObbDownLoader
function Torvik.GooglePlay.ObbDownLoader.New() end

---Where the expansion files lie.
---@class Torvik.GooglePlay.ObbHelper
---@field ObbPackage string Read-only.
---@field ObbVersion integer Read-only.
Torvik.GooglePlay.ObbHelper = {}

---@return string?
function Torvik.GooglePlay.ObbHelper.GetExpansionFilePath() end

---@return string
function Torvik.GooglePlay.ObbHelper.GetMainOBBName() end

---@return string?
function Torvik.GooglePlay.ObbHelper.GetMainOBBPath() end

---@param arg1 string
---@return string
function Torvik.GooglePlay.ObbHelper.GetOBBFileName(arg1) end

---@param arg1 string?
---@param arg2 string
---@param arg3? boolean Default false.
---@return string?
function Torvik.GooglePlay.ObbHelper.GetOBBPackagePath(arg1, arg2, arg3) end

---@return string
function Torvik.GooglePlay.ObbHelper.GetPatchOBBName() end

---@return string?
function Torvik.GooglePlay.ObbHelper.GetPatchOBBPath() end

---Fetches the main expansion file from the content network.
---@class Torvik.GooglePlay.ObbManager
---@field CDN_REMOTE_ROOT_FILE_URLS string[]
---@field CDN_REMOTE_MD5 string
---@field CDN_REMOTE_FILELENGTH integer
---@field TEMP_OBB_ROOT string Read-only.
Torvik.GooglePlay.ObbManager = {}

---@param arg1? function
---@param arg2? function
---@return Engine.Task
function Torvik.GooglePlay.ObbManager.DoUpdateOBB(arg1, arg2) end

---@return boolean
function Torvik.GooglePlay.ObbManager.IsObbApplication() end

---@return boolean
function Torvik.GooglePlay.ObbManager.IsObbExist() end

---@param arg1? function
---@return Engine.Task
function Torvik.GooglePlay.ObbManager.PreUpdate(arg1) end

---@return boolean
---@return string?
function Torvik.GooglePlay.ObbManager.TryGetLocalObbPath() end

---Material controllers, realtime lights, the showcase studio, shader clocks, lightmaps, particle quality and particles inside the UI.
---@class Torvik.Graphics
Torvik.Graphics = {}

---The small blur that fills a reflection's mip levels; without its shader it copies unblurred.
---@class Torvik.Graphics.BlurOptimizedTool
---@field downsample integer
---@field blurSize number
---@field blurIterations integer
---@field isSupported boolean Read-only.
---@field createdMaterials (Engine.Material?)[] Read-only.
---@field enabled boolean
Torvik.Graphics.BlurOptimizedTool = {}

---@return Torvik.Graphics.BlurOptimizedTool
function Torvik.Graphics.BlurOptimizedTool.New() end

---@param arg1 Engine.Texture?
---@param arg2 Engine.RenderTexture?
function Torvik.Graphics.BlurOptimizedTool:Blit(arg1, arg2) end

---Takes a screenshot after its camera has drawn, at most 720 high, and saves it under ScreenShots/ in the persistent folder.
---@class Torvik.Graphics.CameraCaptureTool : Engine.Component
---@field outputSize Engine.Vector2 Read-only.
---@field capturing boolean Read-only.
---@field outputBuffer Engine.Texture? Read-only.
---@field outputPersistPath string? Read-only.
---@field fileName string Read-only.
---@field onCaptured Base.Event Event.
---@field onSavedToPersist Base.Event Event.
Torvik.Graphics.CameraCaptureTool = {}

---@param texture Engine.Texture?
function Torvik.Graphics.CameraCaptureTool.Flip(texture) end

---Starts a capture: onCaptured follows the frame after the next.
function Torvik.Graphics.CameraCaptureTool:Capture() end

---Abandons a pending capture and frees the buffers.
function Torvik.Graphics.CameraCaptureTool:Clear() end

function Torvik.Graphics.CameraCaptureTool:SaveToDisk() end

function Torvik.Graphics.CameraCaptureTool:SaveToPersist() end

---The one light of card shaders: a colour and the direction against its object's forward, as globals.
---@class Torvik.Graphics.CardFakeLight : Engine.Component
---@field current Torvik.Graphics.CardFakeLight? Read-only.
---@field cardFakeLightColor Engine.Color
---@field cardFakeLightIntensity number
---@field enableCardFakeLight boolean
Torvik.Graphics.CardFakeLight = {}

---@return Torvik.Graphics.CardFakeLight?
function Torvik.Graphics.CardFakeLight.Create() end

---Turns a card's UI graphics grey with one shared material, and back; masks keep their own.
---@class Torvik.Graphics.CardMaterialController : Engine.Component
---@field cachedGraphics (Engine.Ui.Graphic?)[] Read-only.
---@field cachedMaskObjs (Engine.SceneObject?)[] Read-only.
---@field cachedMaterials (Engine.Material?)[] Read-only.
---@field grayScaleMaterial Engine.Material? Read-only.
Torvik.Graphics.CardMaterialController = {}

---@param arg1 boolean
function Torvik.Graphics.CardMaterialController:CacheMaterials(arg1) end

function Torvik.Graphics.CardMaterialController:ClearAllMaterials() end

---@return boolean
function Torvik.Graphics.CardMaterialController:GetAllInChildRender() end

function Torvik.Graphics.CardMaterialController:RevertAllMaterials() end

function Torvik.Graphics.CardMaterialController:SetAllMaterialsGray() end

---Dims and restores the whole scene's light; LightsOff requests are counted.
---@class Torvik.Graphics.ControlCenter : Engine.Component
---@field current Torvik.Graphics.ControlCenter? Read-only.
---@field lightsOffCount integer Read-only.
---@field isLerping boolean Read-only.
---@field environmentMultiplier Engine.Color
---@field mainLightMultiplier Engine.Color
Torvik.Graphics.ControlCenter = {}

---@return Torvik.Graphics.ControlCenter?
function Torvik.Graphics.ControlCenter.Create() end

---`speed` is the share of the remaining way covered each frame.
---@param speed number
---@param offFactor number
---@param force? boolean Default false.
---@overload fun(self: Torvik.Graphics.ControlCenter, speed: number, targetEnvironmentMultiplier: Engine.Color|table, targetMainLightMultiplier: Engine.Color|table, force?: boolean)
function Torvik.Graphics.ControlCenter:LightsOff(speed, offFactor, force) end

---@param speed number
---@param force? boolean Default false.
function Torvik.Graphics.ControlCenter:LightsOn(speed, force) end

---@param targetEnvironmentMultiplier Engine.Color|table
---@param targetMainLightMultiplier Engine.Color|table
---@param speed number
function Torvik.Graphics.ControlCenter:SetLightLerpTarget(targetEnvironmentMultiplier, targetMainLightMultiplier, speed) end

---@class Torvik.Graphics.Experimental
Torvik.Graphics.Experimental = {}

---How one channel of a cloud's noise was made.
---@class Torvik.Graphics.Experimental.ChannelInfo
---@field blockSize integer
Torvik.Graphics.Experimental.ChannelInfo = {}

---Holds a volumetric cloud's data, and does nothing else.
---@class Torvik.Graphics.Experimental.VolumetricCloud : Engine.Component
---@field _data Torvik.Graphics.Experimental.VolumetricCloudData?
---@field _renderingNoise Engine.Texture3D? Read-only. The data's exposedTexture while it is set, else its _noiseTexture.
Torvik.Graphics.Experimental.VolumetricCloud = {}

---The noise volume of a volumetric cloud, its channels, and a volume that stands in for it.
---@class Torvik.Graphics.Experimental.VolumetricCloudData : Engine.Object
---@field _noiseTexture Engine.Texture3D?
---@field _channelInfoR Torvik.Graphics.Experimental.ChannelInfo
---@field _channelInfoG Torvik.Graphics.Experimental.ChannelInfo
---@field _channelInfoB Torvik.Graphics.Experimental.ChannelInfo
---@field _channelInfoA Torvik.Graphics.Experimental.ChannelInfo
---@field exposedTexture Engine.Texture3D?
Torvik.Graphics.Experimental.VolumetricCloudData = {}

---@return Torvik.Graphics.Experimental.VolumetricCloudData
function Torvik.Graphics.Experimental.VolumetricCloudData.New() end

---Gives the renderers below its object another's baked light.
---@class Torvik.Graphics.LightmapLinker : Engine.Component
---@field linkedRenderer Engine.MeshRenderer?
---@field cachedRenderers (Engine.Renderer?)[]
Torvik.Graphics.LightmapLinker = {}

---Whether a material effect sets in or goes away.
---@enum Torvik.Graphics.MATERIAL_EFFECT_MODE
Torvik.Graphics.MATERIAL_EFFECT_MODE = {
    BACK = 0,
    FORWARD = 1,
}

---The timed material effects that a controller plays; COUNT is their number and plays nothing.
---@enum Torvik.Graphics.MATERIAL_EFFECT_TYPE
Torvik.Graphics.MATERIAL_EFFECT_TYPE = {
    NONE = 0,
    FREEZE = 1,
    PETRIFIED = 2,
    RIM_LIGHT = 3,
    OPTICAL_CAMOUFLAGE = 4,
    DISSOLVE = 5,
    GHOST = 6,
    SOLID_DISSOLVE = 7,
    JADE_PETRIFIED = 8,
    DISSOLVE_ADVANCED = 9,
    RIM_LIGHT_SPARKLE = 10,
    COUNT = 11,
}

---A timeline clip that hides or shows the renderers that its controller does not cache.
---@class Torvik.Graphics.MatDisableOtherRenderersAsset : Engine.ClipAsset
---@field _controller Engine.ExposedReference
---@field _isActive boolean
Torvik.Graphics.MatDisableOtherRenderersAsset = {}

---What a clip that hides or shows the renderers outside a controller's cache runs.
---@class Torvik.Graphics.MatDisableOtherRenderersBehaviour : Engine.ClipBehaviour
---@field controller Torvik.Graphics.MaterialController? Read-only.
---@field isActive boolean Read-only.
Torvik.Graphics.MatDisableOtherRenderersBehaviour = {}

---A timeline clip that plays a change of the metallic look, lasting as long as the clip.
---@class Torvik.Graphics.MaterialChangePlayableAsset : Engine.ClipAsset
---@field _controller Engine.ExposedReference
---@field _metallic_factor number
---@field _metallic number
---@field _smoothness number
---@field _textureChangeTime number
---@field _delay number
Torvik.Graphics.MaterialChangePlayableAsset = {}

---What a clip that plays a material change runs: the change, each time the clip starts.
---@class Torvik.Graphics.MaterialChangePlayableBehaviour : Engine.ClipBehaviour
---@field controller Torvik.Graphics.MaterialController? Read-only.
---@field metallicFactor number Read-only.
---@field metallic number Read-only.
---@field smoothness number Read-only.
---@field textureChangeTime number Read-only.
---@field delay number Read-only.
Torvik.Graphics.MaterialChangePlayableBehaviour = {}

---Caches its renderers' materials and blocks, to change their properties together.
---@class Torvik.Graphics.MaterialController : Engine.Component
---@field cachedRenderers (Engine.Renderer?)[]
---@field otherCachedRenderers (Engine.Renderer?)[] Read-only.
---@field otherCachedRenderersActiveStates boolean[] Read-only.
---@field cachedMaterials ((Engine.Material?)[])[] Read-only.
---@field cachedStandardProperties ((Torvik.Graphics.MaterialPropertiesCache.Standard?)[])[] Read-only.
---@field cachedBlocks Engine.PropertyBlock[][]? Read-only.
---@field cachedShaders ((Engine.Shader?)[])[] Read-only.
---@field mostComplexSkinnedMeshRenderer Engine.SkinnedRenderer? Read-only.
---@field lastLOD integer Read-only.
Torvik.Graphics.MaterialController = {}

---@param arg1 Engine.Color|table
---@return integer
function Torvik.Graphics.MaterialController:AddHue(arg1) end

function Torvik.Graphics.MaterialController:BeginSetAllBlockProperties() end

---@param arg1 boolean
function Torvik.Graphics.MaterialController:CacheMaterials(arg1) end

function Torvik.Graphics.MaterialController:CacheOtherRenderers() end

function Torvik.Graphics.MaterialController:CheckLOD() end

function Torvik.Graphics.MaterialController:Clear() end

function Torvik.Graphics.MaterialController:ClearAllBlockProperties() end

function Torvik.Graphics.MaterialController:ClearHues() end

---Ends every change at once, leaving the values where they got to.
function Torvik.Graphics.MaterialController:ClearMaterialChanges() end

---Ends every effect at once.
function Torvik.Graphics.MaterialController:ClearMaterialEffects() end

---Does nothing: changes end by their own timing or by ClearMaterialChanges.
function Torvik.Graphics.MaterialController:CloseMaterialChange() end

---Ends the effects of the type at once, without playing them back.
---@param type Torvik.Graphics.MATERIAL_EFFECT_TYPE|string
function Torvik.Graphics.MaterialController:CloseMaterialEffect(type) end

---@param arg1 integer
function Torvik.Graphics.MaterialController:DeleteHue(arg1) end

function Torvik.Graphics.MaterialController:EndSetAllBlockProperties() end

---@return boolean
function Torvik.Graphics.MaterialController:GetAllInChildRender() end

---@return Torvik.Graphics.MaterialHue?
function Torvik.Graphics.MaterialController:GetCurActiveHueNode() end

---@return integer
function Torvik.Graphics.MaterialController:GetCurrentLOD() end

---@param arg1 integer
---@param arg2 integer
---@return Engine.Material?
function Torvik.Graphics.MaterialController:GetMaterial(arg1, arg2) end

function Torvik.Graphics.MaterialController:GetMostComplexSkinnedMeshRenderer() end

---@param arg1 integer
---@param arg2 integer
---@return Engine.PropertyBlock
function Torvik.Graphics.MaterialController:GetPropertyBlock(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 any
---@return boolean
function Torvik.Graphics.MaterialController:HasProperty(arg1, arg2, arg3) end

function Torvik.Graphics.MaterialController:InitKeywords() end

function Torvik.Graphics.MaterialController:InitLODGroup() end

---@return boolean
function Torvik.Graphics.MaterialController:Lock() end

---Adds a change of the metallic look: duration, metallic factor, metallic, smoothness, texture time, delay.
---@param tuple Framework.Utils.NonEngine.CTuple
function Torvik.Graphics.MaterialController:PlayMaterialChange(tuple) end

---Starts the effect or brings it to the front (FORWARD), or plays a running one back (BACK).
---@param type Torvik.Graphics.MATERIAL_EFFECT_TYPE|string
---@param mode Torvik.Graphics.MATERIAL_EFFECT_MODE|string
---@param tuple Framework.Utils.NonEngine.CTuple
function Torvik.Graphics.MaterialController:PlayMaterialEffect(type, mode, tuple) end

---The same with a list of values in place of the tuple.
---@param type Torvik.Graphics.MATERIAL_EFFECT_TYPE|string
---@param mode Torvik.Graphics.MATERIAL_EFFECT_MODE|string
---@param args any[]
function Torvik.Graphics.MaterialController:PlayMaterialEffectByParams(type, mode, args) end

function Torvik.Graphics.MaterialController:ReleaseLock() end

---@param arg1 Engine.Material?
---@param arg2 boolean
function Torvik.Graphics.MaterialController:ReplaceMaterial(arg1, arg2) end

---@param arg1 Engine.Shader?
---@overload fun(self: Torvik.Graphics.MaterialController, arg1?: function)
function Torvik.Graphics.MaterialController:ReplaceShader(arg1) end

function Torvik.Graphics.MaterialController:RestoreAllNotCachedRenderersStates() end

function Torvik.Graphics.MaterialController:RestoreCachedMaterial() end

function Torvik.Graphics.MaterialController:RestoreCachedProperties() end

function Torvik.Graphics.MaterialController:RestoreCachedShader() end

---@param arg1 boolean
---@param arg2? string[]
function Torvik.Graphics.MaterialController:SetActiveAllNotCachedRenderers(arg1, arg2) end

---@param arg1 any
---@param arg2 Engine.Color|table
function Torvik.Graphics.MaterialController:SetAllBlockColor(arg1, arg2) end

---@param arg1 any
---@param arg2 number
function Torvik.Graphics.MaterialController:SetAllBlockFloat(arg1, arg2) end

---@param arg1 any
---@param arg2 Engine.Texture?
function Torvik.Graphics.MaterialController:SetAllBlockTexture(arg1, arg2) end

---@param arg1 any
---@param arg2 Engine.Vector4|table
function Torvik.Graphics.MaterialController:SetAllBlockVector(arg1, arg2) end

---@param arg1 any
---@param arg2 Engine.Color|table
function Torvik.Graphics.MaterialController:SetAllMaterialColor(arg1, arg2) end

---@param arg1 any
---@param arg2 number
function Torvik.Graphics.MaterialController:SetAllMaterialFloat(arg1, arg2) end

---@param arg1 any
---@param arg2 Engine.Texture?
function Torvik.Graphics.MaterialController:SetAllMaterialTexture(arg1, arg2) end

---@param arg1 any
---@param arg2 Engine.Vector4|table
function Torvik.Graphics.MaterialController:SetAllMaterialTextureScaleOffset(arg1, arg2) end

---@param arg1 any
---@param arg2 Engine.Vector4|table
function Torvik.Graphics.MaterialController:SetAllMaterialVector(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 any
---@param arg4 Engine.Color|table
function Torvik.Graphics.MaterialController:SetBlockColor(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 any
---@param arg4 number
function Torvik.Graphics.MaterialController:SetBlockFloat(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 any
---@param arg4 Engine.Texture?
function Torvik.Graphics.MaterialController:SetBlockTexture(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 any
---@param arg4 Engine.Vector4|table
function Torvik.Graphics.MaterialController:SetBlockVector(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 boolean
function Torvik.Graphics.MaterialController:SetKeywordEnable(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 any
---@param arg4 Engine.Color|table
function Torvik.Graphics.MaterialController:SetMaterialColor(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 any
---@param arg4 number
function Torvik.Graphics.MaterialController:SetMaterialFloat(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 any
---@param arg4 Engine.Texture?
function Torvik.Graphics.MaterialController:SetMaterialTexture(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 any
---@param arg4 Engine.Vector4|table
function Torvik.Graphics.MaterialController:SetMaterialVector(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.ParticleEmitter?
function Torvik.Graphics.MaterialController:SetParticleSystemSkinnedMeshRendererShape(arg1) end

---Tracks where each enabled material controller is, which way it faces and how fast it moves.
---@class Torvik.Graphics.MaterialControllerMgr : Engine.Component
---@field current Torvik.Graphics.MaterialControllerMgr? Read-only. The live tracker, or nil.
---@field decoratorDict Torvik.Graphics.MaterialControllerMgr.ControllerDecorator[] Read-only. The records, in the order in which their controllers joined.
Torvik.Graphics.MaterialControllerMgr = {}

---Makes an object named MaterialControllerMgr with a tracker.
---@return Torvik.Graphics.MaterialControllerMgr?
function Torvik.Graphics.MaterialControllerMgr.Create() end

---Gives the controller a fresh record.
---@param controller Torvik.Graphics.MaterialController?
function Torvik.Graphics.MaterialControllerMgr:AddController(controller) end

---Drops the controller's record, if it has one.
---@param controller Torvik.Graphics.MaterialController?
function Torvik.Graphics.MaterialControllerMgr:RemoveController(controller) end

---Where one controller was at the last refresh, and its speed in units per second.
---@class Torvik.Graphics.MaterialControllerMgr.ControllerDecorator
---@field controller Torvik.Graphics.MaterialController?
---@field controllerTrans Engine.Transform?
---@field worldSpeed Engine.Vector3
---@field worldPosition Engine.Vector3
---@field worldDirection Engine.Vector3
Torvik.Graphics.MaterialControllerMgr.ControllerDecorator = {}

---@param arg1 Torvik.Graphics.MaterialController?
---@return Torvik.Graphics.MaterialControllerMgr.ControllerDecorator
function Torvik.Graphics.MaterialControllerMgr.ControllerDecorator.New(arg1) end

---@param deltaTime number
function Torvik.Graphics.MaterialControllerMgr.ControllerDecorator:Tick(deltaTime) end

---Gives its object's renderer a clock of its own.
---@class Torvik.Graphics.MaterialCustomTimer : Engine.Component
---@field _speed number
---@field resetTimeWhenEnable boolean
Torvik.Graphics.MaterialCustomTimer = {}

---@param arg1 number
function Torvik.Graphics.MaterialCustomTimer:SetSpeed(arg1) end

---A timeline clip that plays a material effect, whose ramp lasts as long as the clip; the solid and advanced dissolves play only with a camera bound, and the jade petrification not at all.
---@class Torvik.Graphics.MaterialEffectPlayableAsset : Engine.ClipAsset
---@field _controller Engine.ExposedReference
---@field _type Torvik.Graphics.MATERIAL_EFFECT_TYPE
---@field _mode Torvik.Graphics.MATERIAL_EFFECT_MODE
---@field _color Engine.Color
---@field _direction Engine.Vector3
---@field _edgeWidth number
---@field _camera Engine.ExposedReference
---@field _albedoColor Engine.Color
---@field _solidColor Engine.Color
---@field _metallic number
---@field _smoothness number
---@field _solidColorFactor number
---@field _metallicFactor number Carried to the behaviour; no effect reads it.
---@field _delay number
Torvik.Graphics.MaterialEffectPlayableAsset = {}

---What a clip that plays a material effect runs: the effect, each time the clip starts.
---@class Torvik.Graphics.MaterialEffectPlayableBehaviour : Engine.ClipBehaviour
---@field controller Torvik.Graphics.MaterialController? Read-only.
---@field type Torvik.Graphics.MATERIAL_EFFECT_TYPE Read-only.
---@field mode Torvik.Graphics.MATERIAL_EFFECT_MODE Read-only.
---@field color Engine.Color Read-only.
---@field direction Engine.Vector3 Read-only.
---@field edgeWidth number Read-only.
---@field camera Engine.Camera? Read-only.
---@field albedoColor Engine.Color Read-only.
---@field solidColor Engine.Color Read-only.
---@field solidColorFactor number Read-only.
---@field metallicFactor number Read-only.
---@field metallic number Read-only.
---@field smoothness number Read-only.
---@field delay number Read-only.
Torvik.Graphics.MaterialEffectPlayableBehaviour = {}

---A hue for a material, by id.
---@class Torvik.Graphics.MaterialHue
---@field id integer
---@field hue Engine.Color
Torvik.Graphics.MaterialHue = {}

---@param arg1 integer
---@param arg2 Engine.Color|table
---@return Torvik.Graphics.MaterialHue
function Torvik.Graphics.MaterialHue.New(arg1, arg2) end

---What materials had for the standard properties.
---@class Torvik.Graphics.MaterialPropertiesCache
Torvik.Graphics.MaterialPropertiesCache = {}

---What one material had for the standard properties.
---@class Torvik.Graphics.MaterialPropertiesCache.Standard
---@field mainTex Engine.Texture?
---@field color Engine.Color
---@field bumpMap Engine.Texture?
---@field detailNormalMap Engine.Texture?
---@field metallicGlossMap Engine.Texture?
---@field occlusion number
---@field metallic number
---@field glossiness number
---@field emissionMap Engine.Texture?
---@field emissionColor Engine.Color
---@field occlusionEmissionColor Engine.Color
---@field customReflectionCube Engine.Texture?
---@field flowGlowTexture Engine.Texture?
---@field flowGlowColor Engine.Color
---@field tfcMask Engine.Texture?
---@field cutOff number
---@field stencil number
---@field stencilOp number
---@field stencilComp number
---@field stencilReadMask number
Torvik.Graphics.MaterialPropertiesCache.Standard = {}

---@param arg1 Torvik.Graphics.MaterialPropertiesCache.Standard|table
---@param arg2 Engine.Material
function Torvik.Graphics.MaterialPropertiesCache.Standard.Load(arg1, arg2) end

---@param arg1 Engine.Material
---@return Torvik.Graphics.MaterialPropertiesCache.Standard
function Torvik.Graphics.MaterialPropertiesCache.Standard.New(arg1) end

---Keeps its object's realtime light off while the photostudio's four lights are all published.
---@class Torvik.Graphics.NonPhotostudioLightLocker : Engine.Component
---@field light Torvik.Graphics.RealtimeLight? Read-only.
Torvik.Graphics.NonPhotostudioLightLocker = {}

---Makes its camera print footprints into a texture that ground shaders read through its view.
---@class Torvik.Graphics.NormalPrinterCamera : Engine.Component
---@field width integer
---@field height integer
---@field texture Engine.RenderTexture? Read-only.
Torvik.Graphics.NormalPrinterCamera = {}

---Keeps the footprints, fades them after three seconds and draws them into the print camera's texture.
---@class Torvik.Graphics.NormalPrinterManager : Engine.Component
---@field kFullStrengthSeconds number Read-only.
---@field kFadePerSecond number Read-only.
---@field Instance Torvik.Graphics.NormalPrinterManager? Read-only.
---@field FootMesh Engine.Mesh? Read-only.
---@field FootMaterial Engine.Material? Read-only.
---@field PrintCamera Engine.Camera? Read-only.
---@field footPrinterList Torvik.Graphics.NormalPrinterManager.FootPrinter[] Read-only.
Torvik.Graphics.NormalPrinterManager = {}

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Quaternion|table
---@param arg3 Engine.Vector3|table
function Torvik.Graphics.NormalPrinterManager.AddFootPrinter(arg1, arg2, arg3) end

---@param arg1 number
---@return Engine.Mesh?
function Torvik.Graphics.NormalPrinterManager.CreatMesh(arg1) end

---@param arg1 Torvik.Graphics.NormalPrinterManager.FootPrinter|table
function Torvik.Graphics.NormalPrinterManager.Remove(arg1) end

function Torvik.Graphics.NormalPrinterManager.RenderAll() end

---@param arg1 number
function Torvik.Graphics.NormalPrinterManager.Tick(arg1) end

---One footprint: where it is, how it lies, and how much of its strength is left.
---@class Torvik.Graphics.NormalPrinterManager.FootPrinter
---@field m_pos Engine.Vector3
---@field m_rot Engine.Quaternion
---@field m_scale Engine.Vector3
---@field alphaStartTime number
---@field alpha number
Torvik.Graphics.NormalPrinterManager.FootPrinter = {}

---Leaves a footprint at a random spot within 5 units of the origin every tenth frame.
---@class Torvik.Graphics.NormapPrinterTest : Engine.Component
Torvik.Graphics.NormapPrinterTest = {}

---Draws the particles of one emitter as a graphic of the canvas above it, clipped by its masks.
---@class Torvik.Graphics.ParticleCanvas : Engine.Ui.Graphic
---@field material Engine.Material?
---@field mainTexture Engine.Texture? Read-only.
---@field system Engine.ParticleEmitter? Read-only.
---@field trailCanvas Torvik.Graphics.ParticleCanvas? Read-only.
---@field isTrail boolean Read-only.
---@field isValid boolean Read-only.
---@field bakedVertexCount integer Read-only.
---@field BackMeshCount integer Read-only.
---@field ActiveParticleCount integer Read-only.
---@field CurrentFrame integer Read-only.
Torvik.Graphics.ParticleCanvas = {}

---@param arg1 Engine.ParticleEmitter?
---@param arg2 Engine.ParticleRenderer?
---@param arg3 boolean
function Torvik.Graphics.ParticleCanvas:Init(arg1, arg2, arg3) end

---Thins out the particle effects of a slow device as they are made.
---@class Torvik.Graphics.ParticleSystemQualityUtils
---@field quality number
---@field qualityTier integer
---@field qualityInactive integer
---@field qualitySacler number
---@field IsLowQuality boolean Read-only.
Torvik.Graphics.ParticleSystemQualityUtils = {}

---@param arg1 integer
---@param arg2 number
---@param arg3 integer
function Torvik.Graphics.ParticleSystemQualityUtils.SetParticleQuality(arg1, arg2, arg3) end

---@param arg1 Engine.ParticleEmitter?
---@param arg2 number
function Torvik.Graphics.ParticleSystemQualityUtils.UpdateParticleSystem(arg1, arg2) end

---@param arg1 Engine.SceneObject?
---@param arg2 number
---@param arg3 integer
---@overload fun(arg1: Engine.Transform?, arg2: number, arg3: integer)
function Torvik.Graphics.ParticleSystemQualityUtils.UpdateParticleSystemQuality(arg1, arg2, arg3) end

---The light rig and camera that show a character on its own, moved towards a profile.
---@class Torvik.Graphics.Photostudio : Engine.Component
---@field DIRECTIONAL_LIGHT string Read-only.
---@field POINT_LIGHT_1 string Read-only.
---@field POINT_LIGHT_2 string Read-only.
---@field POINT_LIGHT_3 string Read-only.
---@field DEFAULT_LERP_SPEED number Read-only.
---@field current Torvik.Graphics.Photostudio? Read-only.
---@field directionalLight Torvik.Graphics.RealtimeLight? Read-only.
---@field pointLight1 Torvik.Graphics.RealtimeLight? Read-only.
---@field pointLight2 Torvik.Graphics.RealtimeLight? Read-only.
---@field pointLight3 Torvik.Graphics.RealtimeLight? Read-only.
---@field isValid boolean Read-only.
---@field profile Torvik.Graphics.PhotostudioProfile?
---@field handlingCamera Engine.Camera?
---@field lerpSpeed number The share of the remaining way covered in 1/60 s.
Torvik.Graphics.Photostudio = {}

---@return Torvik.Graphics.Photostudio?
function Torvik.Graphics.Photostudio.Create() end

---@param light Torvik.Graphics.RealtimeLight?
---@param param Torvik.Graphics.PhotostudioProfile.PointLightParams|table
---@param lerpSpeed number
function Torvik.Graphics.Photostudio.InterpolatePointLight(light, param, lerpSpeed) end

---The studio takes the camera at its next frame, and with `forceUpdate` applies the profile at once.
---@param camera Engine.Camera?
---@param forceUpdate boolean
function Torvik.Graphics.Photostudio.SetGlobalHandlingCamera(camera, forceUpdate) end

---@return integer
function Torvik.Graphics.Photostudio:GetActiveLightCount() end

function Torvik.Graphics.Photostudio:SaveToProfile() end

---@param isActive boolean
function Torvik.Graphics.Photostudio:SetActive(isActive) end

---Applies the profile exactly, or takes one smoothing step towards it.
---@param force boolean
function Torvik.Graphics.Photostudio:UpdateParams(force) end

---Where the profiles are: the one named N is PROFILE_FILES_FOLDER/N.asset.
---@class Torvik.Graphics.PhotostudioDefine
---@field PROFILE_FILES_FOLDER string Read-only.
Torvik.Graphics.PhotostudioDefine = {}

---The lights, fog and camera of one showcase: a JSON file ".asset" of these fields.
---@class Torvik.Graphics.PhotostudioProfile : Engine.Object
---@field directionalLight Torvik.Graphics.PhotostudioProfile.DirectionalLightParams
---@field pointLight1 Torvik.Graphics.PhotostudioProfile.PointLightParams
---@field pointLight2 Torvik.Graphics.PhotostudioProfile.PointLightParams
---@field pointLight3 Torvik.Graphics.PhotostudioProfile.PointLightParams
---@field fog Torvik.Graphics.PhotostudioProfile.FogParams
---@field camera Torvik.Graphics.PhotostudioProfile.CameraParams
Torvik.Graphics.PhotostudioProfile = {}

---@return Torvik.Graphics.PhotostudioProfile
function Torvik.Graphics.PhotostudioProfile.New() end

---Where the handling camera goes (`fitPosition`), and what `SaveToProfile` records (`position`).
---@class Torvik.Graphics.PhotostudioProfile.CameraParams
---@field fieldOfView number
---@field position Engine.Vector3
---@field fitPosition Engine.Vector3
---@field rotation Engine.Quaternion
Torvik.Graphics.PhotostudioProfile.CameraParams = {}

---The studio's directional light.
---@class Torvik.Graphics.PhotostudioProfile.DirectionalLightParams
---@field intensity number
---@field rotation Engine.Quaternion
---@field shadowBias number
---@field color Engine.Color
Torvik.Graphics.PhotostudioProfile.DirectionalLightParams = {}

---Two multipliers of the scene's light; no profile holds them yet.
---@class Torvik.Graphics.PhotostudioProfile.EnvironmentParams
---@field mainLightMultiplier number
---@field environmentMultiplier number
Torvik.Graphics.PhotostudioProfile.EnvironmentParams = {}

---The scene's fog while the studio shows.
---@class Torvik.Graphics.PhotostudioProfile.FogParams
---@field mode Engine.FogMode
---@field fogColor Engine.Color
---@field fogDensity number
---@field fogStartDistance number
---@field fogEndDistance number
Torvik.Graphics.PhotostudioProfile.FogParams = {}

---One of the studio's point lights; `activeSelf` tells whether it is used.
---@class Torvik.Graphics.PhotostudioProfile.PointLightParams
---@field activeSelf boolean
---@field intensity number
---@field range number
---@field position Engine.Vector3
---@field color Engine.Color
Torvik.Graphics.PhotostudioProfile.PointLightParams = {}

---Hands its object's light to the light group, which publishes it to shaders, and fades it.
---@class Torvik.Graphics.RealtimeLight : Engine.Component
---@field isManaged boolean Read-only.
---@field lightComp Engine.Light?
---@field priority integer Orders point lights, the lower first.
---@field bakeType Engine.LightBakeType Decides the realtime flag that a directional light is published with.
---@field isLerping boolean Read-only.
---@field targetColor Engine.Color Read-only.
---@field targetIntensity number Read-only.
---@field originalIntensity number Read-only.
Torvik.Graphics.RealtimeLight = {}

---@return Torvik.Graphics.RealtimeLight?
function Torvik.Graphics.RealtimeLight.CreatePointLight() end

---From nothing up to the light's colour and the intensity it had when first seen.
---@param speed number
function Torvik.Graphics.RealtimeLight:FadeIn(speed) end

---Fades to the colour and intensity, `speed` of the way per 1/60 s; at 1 or more at once.
---@param color Engine.Color|table
---@param intensity number
---@param speed number
function Torvik.Graphics.RealtimeLight:SetLerpTarget(color, intensity, speed) end

---@param managed boolean
function Torvik.Graphics.RealtimeLight:SetManaged(managed) end

---Publishes the first two directional and first four point realtime lights as shader globals.
---@class Torvik.Graphics.RealtimeLightGroup : Engine.Component
---@field current Torvik.Graphics.RealtimeLightGroup? Read-only.
---@field directionalLights (Torvik.Graphics.RealtimeLight?)[] Read-only.
---@field pointLights (Torvik.Graphics.RealtimeLight?)[] Read-only. In the order they are published: tag "MainLight" first, then by priority, then as they came.
---@field isValid boolean Read-only.
---@field isDirty boolean Read-only.
---@field BeforeRefreshSortCallback any Read-only. An event raised with a copy of the point lights before they are read; a list that a handler returns takes their place. A handler's error is logged, and the refresh goes on.
---@field OnLightRefreshCallback Base.Event Event. Raised after each publication with the directional and the point lights, all of them.
Torvik.Graphics.RealtimeLightGroup = {}

---@return Torvik.Graphics.RealtimeLightGroup?
function Torvik.Graphics.RealtimeLightGroup.Create() end

---A copy of the list with the light where the group would put it.
---@param list (Torvik.Graphics.RealtimeLight?)[]
---@param light Torvik.Graphics.RealtimeLight?
---@return (Torvik.Graphics.RealtimeLight?)[]
function Torvik.Graphics.RealtimeLightGroup.InsertLight(list, light) end

---@param light Torvik.Graphics.RealtimeLight
function Torvik.Graphics.RealtimeLightGroup:AddLight(light) end

function Torvik.Graphics.RealtimeLightGroup:RefreshShaderParams() end

---@param light Torvik.Graphics.RealtimeLight
function Torvik.Graphics.RealtimeLightGroup:RemoveLight(light) end

---@param dirty boolean
function Torvik.Graphics.RealtimeLightGroup:SetDirty(dirty) end

---Makes a flat surface's materials show the scene reflected in it, once the feature is switched on.
---@class Torvik.Graphics.ReflectPlane : Engine.Component
---@field reflectPlaneEnabled boolean Read-only.
---@field allReflectPlanes (Torvik.Graphics.ReflectPlane?)[] Read-only.
---@field upAxis Torvik.Graphics.UP_AXIS
---@field reflectCullingMask integer
---@field renderTextureSize integer
---@field replaceShader Engine.Shader?
---@field allowHDR boolean
---@field sharedRenderers (Engine.Renderer?)[]
---@field rtRefl Engine.RenderTexture? Read-only.
---@field blurTool Torvik.Graphics.BlurOptimizedTool Read-only.
---@field reflectionMatrix Engine.Matrix4 Read-only.
Torvik.Graphics.ReflectPlane = {}

---@param arg1 Torvik.Graphics.ReflectPlane?
function Torvik.Graphics.ReflectPlane.AddReflectPlane(arg1) end

---@param arg1 Torvik.Graphics.ReflectPlane?
function Torvik.Graphics.ReflectPlane.RemoveReflectPlane(arg1) end

---@param arg1 boolean
function Torvik.Graphics.ReflectPlane.SetReflectPlaneEnabled(arg1) end

---@param arg1 Engine.Camera?
function Torvik.Graphics.ReflectPlane:OnCameraBeginRenderObject(arg1) end

---@param arg1 Engine.Camera?
---@return Engine.Camera?
function Torvik.Graphics.ReflectPlane:ReflectionCamera(arg1) end

---The reduced-resolution post pipeline and its size arithmetic.
---@class Torvik.Graphics.RenderPipeline
Torvik.Graphics.RenderPipeline = {}

---The frame buffer's size class: 960 x 540, 1280 x 720, 1920 x 1080, or the screen's.
---@enum Torvik.Graphics.RenderPipeline.CameraResolution
Torvik.Graphics.RenderPipeline.CameraResolution = {
    None = 0,
    SD = 1,
    HD = 2,
    FULLHD = 3,
    RAWRT = 4,
    RAW = 5,
}

---Whether the opaque picture is copied for distortion shaders, and at what size.
---@enum Torvik.Graphics.RenderPipeline.GrabPass
Torvik.Graphics.RenderPipeline.GrabPass = {
    NONE = 0,
    GrabPassHalf = 1,
    GrabPassFull = 2,
}

---Builds an HD post pipeline on its camera when it starts, follows dynamicResolution, and destroys the pipeline when disabled.
---@class Torvik.Graphics.RenderPipeline.PipelineTest : Engine.Component
---@field allowDynamicResolution boolean
---@field cameraResolution Torvik.Graphics.RenderPipeline.CameraResolution Set to HD when it starts.
---@field grabPass Torvik.Graphics.RenderPipeline.GrabPass
---@field dynamicResolution number The pipeline's dynamic scale is brought to this when they differ by more than 0.01.
---@field pipeline Torvik.Graphics.RenderPipeline.PostPipeline? Read-only.
---@field blitBackCamera Engine.Camera? Read-only.
---@field frameBuffer Engine.RenderTexture? Read-only.
---@field grabPassBuffer Engine.RenderTexture? Read-only.
Torvik.Graphics.RenderPipeline.PipelineTest = {}

---Renders its camera into a smaller frame buffer that a blit-back camera copies to the screen.
---@class Torvik.Graphics.RenderPipeline.PostPipeline : Engine.Component
Torvik.Graphics.RenderPipeline.PostPipeline = {}

---Builds the pipeline from the settings, in place of the last one; needed again for a new screen size.
function Torvik.Graphics.RenderPipeline.PostPipeline:Apply() end

---@return Engine.Camera?
function Torvik.Graphics.RenderPipeline.PostPipeline:GetBlitBackCamera() end

---@return number
function Torvik.Graphics.RenderPipeline.PostPipeline:GetDynamicResolution() end

---@return Engine.RenderTexture?
function Torvik.Graphics.RenderPipeline.PostPipeline:GetFrameBuffer() end

---@return Engine.RenderTexture?
function Torvik.Graphics.RenderPipeline.PostPipeline:GetGrabPassBuffer() end

---@param scaleValue number
function Torvik.Graphics.RenderPipeline.PostPipeline:SetDynamicResolution(scaleValue) end

---@param setting Torvik.Graphics.RenderPipeline.PostPipelineSetting
function Torvik.Graphics.RenderPipeline.PostPipeline:SetSetting(setting) end

---The settings of a post pipeline: resolution, grab pass and dynamic resolution.
---@class Torvik.Graphics.RenderPipeline.PostPipelineSetting
---@field cameraResolution Torvik.Graphics.RenderPipeline.CameraResolution
---@field grabPass Torvik.Graphics.RenderPipeline.GrabPass
---@field allowDynamicResolution boolean
Torvik.Graphics.RenderPipeline.PostPipelineSetting = {}

---@return Torvik.Graphics.RenderPipeline.PostPipelineSetting
function Torvik.Graphics.RenderPipeline.PostPipelineSetting.New() end

---The size arithmetic of the post pipeline, also used by the screen-size query.
---@class Torvik.Graphics.RenderPipeline.PostPipelineUtility
Torvik.Graphics.RenderPipeline.PostPipelineUtility = {}

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
---@return integer
---@return integer
function Torvik.Graphics.RenderPipeline.PostPipelineUtility.FitScreenAspect(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2 integer
---@return Engine.RenderTexture?
function Torvik.Graphics.RenderPipeline.PostPipelineUtility.GetRenderTextureColorDepth(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@return Engine.RenderTexture?
function Torvik.Graphics.RenderPipeline.PostPipelineUtility.GetRenderTextureColorOnly(arg1, arg2) end

---@param arg1 Torvik.Graphics.RenderPipeline.CameraResolution|string
---@return integer
---@return integer
function Torvik.Graphics.RenderPipeline.PostPipelineUtility.GetResolutionSize(arg1) end

---The names of the standard shader properties.
---@class Torvik.Graphics.ShaderPropertyIDs
Torvik.Graphics.ShaderPropertyIDs = {}

---The names of the standard shader properties.
---@class Torvik.Graphics.ShaderPropertyIDs.Standard
---@field MAIN_TEX integer Read-only.
---@field COLOR integer Read-only.
---@field BUMP_MAP integer Read-only.
---@field DETAIL_NORMAL_MAP integer Read-only.
---@field METALLIC_GLOSS_MAP integer Read-only.
---@field OCCLUSION integer Read-only.
---@field METALLIC integer Read-only.
---@field GLOSSINESS integer Read-only.
---@field EMISSION_MAP integer Read-only.
---@field EMISSION_COLOR integer Read-only.
---@field OCCLUSION_EMISSION_COLOR integer Read-only.
---@field CUSTOM_REFLECTION_CUBE integer Read-only.
---@field FLOW_GLOW_TEX integer Read-only.
---@field FLOW_GLOW_COLOR integer Read-only.
---@field TFC_MASK integer Read-only.
---@field CUT_OFF integer Read-only.
---@field STENCIL integer Read-only.
---@field STENCIL_OP integer Read-only.
---@field STENCIL_COMP integer Read-only.
---@field STENCIL_READ_MASK integer Read-only.
Torvik.Graphics.ShaderPropertyIDs.Standard = {}

---Planar shadows under characters, and the light that they follow.
---@class Torvik.Graphics.Shadow
Torvik.Graphics.Shadow = {}

---The registry of the characters with planar shadows, and the settings of every shadow.
---@class Torvik.Graphics.Shadow.ShadowCommander
---@field enableShadow boolean
---@field TargetCamera Engine.Camera?
---@field DirLightForward Engine.Vector3
---@field ShadowPlane Engine.Vector3
---@field ShadowMat Engine.Material?
---@field ShadowPawnID integer Read-only.
---@field ShadowPawnDict table<any, Torvik.Graphics.Shadow.ShadowPawn?> Read-only.
Torvik.Graphics.Shadow.ShadowCommander = {}

function Torvik.Graphics.Shadow.ShadowCommander.ClearAll() end

---@param arg1 Engine.SceneObject?
---@return Torvik.Graphics.Shadow.ShadowPawn?
function Torvik.Graphics.Shadow.ShadowCommander.CreateOnTarget(arg1) end

---@param arg1 Engine.SceneObject?
---@param arg2? boolean Default false.
function Torvik.Graphics.Shadow.ShadowCommander.DestroyOnTarget(arg1, arg2) end

function Torvik.Graphics.Shadow.ShadowCommander.ReflushEnable() end

---@param arg1 boolean
function Torvik.Graphics.Shadow.ShadowCommander.SetEnable(arg1) end

---Puts the planar shadow into the skinned renderers below a character's root while it is enabled.
---@class Torvik.Graphics.Shadow.ShadowPawn : Engine.Component
---@field ID integer Read-only.
---@field shadowMaterial Engine.Material? Read-only.
---@field renderers (Engine.Renderer?)[] Read-only.
---@field circleRenderer Engine.Renderer? Read-only.
---@field RenderSubMesh boolean
Torvik.Graphics.Shadow.ShadowPawn = {}

---@param arg1 Engine.Material?
---@return boolean
---@overload fun(arg1: Engine.Shader?): boolean
function Torvik.Graphics.Shadow.ShadowPawn.IsShadow(arg1) end

function Torvik.Graphics.Shadow.ShadowPawn:CheckDisable() end

function Torvik.Graphics.Shadow.ShadowPawn:CheckEnable() end

---Makes its object's forward direction the one that planar shadows fall along.
---@class Torvik.Graphics.Shadow.ShadowSetting : Engine.Component
---@field Intensity number
Torvik.Graphics.Shadow.ShadowSetting = {}

---Switches planar shadows and the light that they follow.
---@class Torvik.Graphics.Shadow.ShadowUtil
Torvik.Graphics.Shadow.ShadowUtil = {}

function Torvik.Graphics.Shadow.ShadowUtil.SetPlanerShadowClearAll() end

---@param arg1 Engine.SceneObject?
function Torvik.Graphics.Shadow.ShadowUtil.SetPlanerShadowCreateOnTarget(arg1) end

---@param arg1 Engine.SceneObject?
function Torvik.Graphics.Shadow.ShadowUtil.SetPlanerShadowDestroyOnTarget(arg1) end

---@param arg1 Engine.Vector3|table
function Torvik.Graphics.Shadow.ShadowUtil.SetPlanerShadowDirLightForward(arg1) end

---@param arg1 boolean
function Torvik.Graphics.Shadow.ShadowUtil.SetPlanerShadowEnable(arg1) end

---@param arg1 boolean
function Torvik.Graphics.Shadow.ShadowUtil.SetPlanerShadowSubMeshRenderEnable(arg1) end

---@param arg1 Engine.Camera?
function Torvik.Graphics.Shadow.ShadowUtil.SetPlanerShadowTargetCamera(arg1) end

---A harness that switches planar shadows from the keyboard.
---@class Torvik.Graphics.Shadow.Test
Torvik.Graphics.Shadow.Test = {}

---Gives allRoots planar shadows when it starts; T clears them, U switches them by enable, and they fall along dirLight.
---@class Torvik.Graphics.Shadow.Test.ShadowTest : Engine.Component
---@field cam Engine.SceneObject? Its camera becomes the shadows' target camera, when it is set.
---@field dirLight Engine.SceneObject? The shadows fall along its forward axis, reversed, every frame.
---@field allRoots (Engine.SceneObject?)[]
---@field enable boolean What the next U sets; each U turns it over.
Torvik.Graphics.Shadow.Test.ShadowTest = {}

---A blurred still of the screen for pop-ups to sit on.
---@class Torvik.Graphics.UI
Torvik.Graphics.UI = {}

---What the screen's size is divided by for a blurred still.
---@enum Torvik.Graphics.UI.DownSamplingRate
Torvik.Graphics.UI.DownSamplingRate = {
    x1 = 1,
    x2 = 2,
    x4 = 4,
    x8 = 8,
}

---A full-screen image of the screen as it was when it was enabled, blurred, for a pop-up to sit on.
---@class Torvik.Graphics.UI.UISnapshotBlur : Engine.Ui.RawImage
---@field CaptureOnEnable boolean
---@field m_DesamplingRate Torvik.Graphics.UI.DownSamplingRate
---@field m_BlurShader Engine.Shader?
---@field Initialized boolean Read-only.
---@field snapshot Engine.RenderTexture? Read-only.
Torvik.Graphics.UI.UISnapshotBlur = {}

---@param arg1 integer
---@return integer
---@return integer
function Torvik.Graphics.UI.UISnapshotBlur.GetDownsamplingSize(arg1) end

function Torvik.Graphics.UI.UISnapshotBlur:Cleanup() end

function Torvik.Graphics.UI.UISnapshotBlur:ExecuteCommandBuffer() end

function Torvik.Graphics.UI.UISnapshotBlur:FitScreen() end

function Torvik.Graphics.UI.UISnapshotBlur:Initialize() end

---Gives each shown emitter below a root a canvas of its own, and switches them between the UI and the world.
---@class Torvik.Graphics.UIParticleEffectController
---@field activeCount integer Read-only.
Torvik.Graphics.UIParticleEffectController = {}

---@param arg1 Engine.SceneObject?
---@return Torvik.Graphics.UIParticleEffectController
function Torvik.Graphics.UIParticleEffectController.New(arg1) end

function Torvik.Graphics.UIParticleEffectController:DisableController() end

---@param arg1 Engine.ParticleEmitter?
function Torvik.Graphics.UIParticleEffectController:DisableParticle(arg1) end

function Torvik.Graphics.UIParticleEffectController:EnableController() end

---@param arg1 Engine.ParticleEmitter?
function Torvik.Graphics.UIParticleEffectController:EnableParticle(arg1) end

---@param arg1 Engine.SceneObject?
function Torvik.Graphics.UIParticleEffectController:InitRootEffect(arg1) end

---Which axis of a reflecting plane's object is its normal: right, up or forward.
---@enum Torvik.Graphics.UP_AXIS
Torvik.Graphics.UP_AXIS = {
    X = 0,
    Y = 1,
    Z = 2,
}

---Rain, snow, wetness and the wind that moves them.
---@class Torvik.Graphics.WeatherSystem
Torvik.Graphics.WeatherSystem = {}

---How hard it rains; each intensity has a mesh of its own.
---@enum Torvik.Graphics.WeatherSystem.RAIN_INTENSITY
Torvik.Graphics.WeatherSystem.RAIN_INTENSITY = {
    NONE = 0,
    LIGHT = 1,
    MODERATE = 2,
    HEAVY = 3,
}

---Falling sheets of rain that wrap around and lean into the wind.
---@class Torvik.Graphics.WeatherSystem.Rain : Engine.Component
---@field intensity Torvik.Graphics.WeatherSystem.RAIN_INTENSITY
---@field dropSpeed number
---@field swapThresholdPosY number
---@field swapStartPosY number
---@field splashPlaneY number
---@field rainMeshes (Engine.Mesh?)[]
---@field _rainDrops (Engine.Transform?)[] Read-only.
---@field _rainDropMeshFilters (Engine.MeshRenderer?)[] Read-only.
---@field _splashes (Engine.Transform?)[] Read-only.
---@field _rainDropsParent Engine.Transform? Read-only.
Torvik.Graphics.WeatherSystem.Rain = {}

function Torvik.Graphics.WeatherSystem.Rain:GetObjects() end

---How hard it snows; each intensity has a template of its own.
---@enum Torvik.Graphics.WeatherSystem.SNOW_INTENSITY
Torvik.Graphics.WeatherSystem.SNOW_INTENSITY = {
    NONE = 0,
    LIGHT = 1,
    MODERATE = 2,
    BLIZZARD = 3,
}

---Snow from the template of its intensity, landing on the ground and blown along it.
---@class Torvik.Graphics.WeatherSystem.Snow : Engine.Component
---@field intensity Torvik.Graphics.WeatherSystem.SNOW_INTENSITY
---@field EnableCollision boolean
---@field EnableForce boolean
---@field WorldForce_XZ Engine.Vector3
---@field snowObject Engine.SceneObject? Read-only.
---@field snowParticleSystem Engine.ParticleEmitter? Read-only.
---@field m_CollisionPlane Engine.Transform? Read-only.
Torvik.Graphics.WeatherSystem.Snow = {}

---@param arg1 Torvik.Graphics.WeatherSystem.SNOW_INTENSITY|string
---@return string?
function Torvik.Graphics.WeatherSystem.Snow.SnowTemplate(arg1) end

function Torvik.Graphics.WeatherSystem.Snow:CreateSnow() end

---@param arg1 Torvik.Graphics.WeatherSystem.SNOW_INTENSITY|string
---@return Engine.Vector3
function Torvik.Graphics.WeatherSystem.Snow:GetAdjustForce2DByType(arg1) end

---Whether a wind zone blows one way everywhere or outwards from its centre.
---@enum Torvik.Graphics.WeatherSystem.WIND_FORCE_ZONE_MODE
Torvik.Graphics.WeatherSystem.WIND_FORCE_ZONE_MODE = {
    DIRECTIONAL = 0,
    SPHERICAL = 1,
}

---Publishes how wet the scene is to the wet-surface shaders, as "_TorvikWetness".
---@class Torvik.Graphics.WeatherSystem.WetnessController : Engine.Component
---@field TORVIK_WETNESS string Read-only.
---@field wetness number
Torvik.Graphics.WeatherSystem.WetnessController = {}

---The scene's wind: the sum of its zones at a place.
---@class Torvik.Graphics.WeatherSystem.WindForceManager : Engine.Component
---@field current Torvik.Graphics.WeatherSystem.WindForceManager? Read-only.
---@field zones (Torvik.Graphics.WeatherSystem.WindForceZone?)[] Read-only.
Torvik.Graphics.WeatherSystem.WindForceManager = {}

---@return Torvik.Graphics.WeatherSystem.WindForceManager?
function Torvik.Graphics.WeatherSystem.WindForceManager.Create() end

---@param arg1 Torvik.Graphics.WeatherSystem.WindForceZone?
function Torvik.Graphics.WeatherSystem.WindForceManager:AddZone(arg1) end

---@param arg1 Engine.Vector3|table
---@return Engine.Vector4
function Torvik.Graphics.WeatherSystem.WindForceManager:CalculateWindForce(arg1) end

---@param arg1 Torvik.Graphics.WeatherSystem.WindForceZone?
function Torvik.Graphics.WeatherSystem.WindForceManager:RemoveZone(arg1) end

---Hands the wind where it stands to the renderers below it, as "_TorvikWindForce".
---@class Torvik.Graphics.WeatherSystem.WindForceReceiver : Engine.Component
---@field TORVIK_WIND_FORCE any Read-only.
---@field windForce Engine.Vector4 Read-only.
---@field cachedRenderers (Engine.Renderer?)[] Read-only.
---@field cachedMaterials ((Engine.Material?)[])[] Read-only.
Torvik.Graphics.WeatherSystem.WindForceReceiver = {}

---A source of pulsing wind, directional or spherical, that joins the scene's wind manager.
---@class Torvik.Graphics.WeatherSystem.WindForceZone : Engine.Component
---@field mode Torvik.Graphics.WeatherSystem.WIND_FORCE_ZONE_MODE
---@field radius number
---@field windMain number
---@field windTurbulence number
---@field windPulseMagnitude number
---@field windPulseFrequency number
---@field isManaged boolean Read-only.
Torvik.Graphics.WeatherSystem.WindForceZone = {}

---@param arg1 number
---@param arg2 Engine.Vector3|table
---@return Engine.Vector4
function Torvik.Graphics.WeatherSystem.WindForceZone:CalculateWindForce(arg1, arg2) end

---@param arg1 boolean
function Torvik.Graphics.WeatherSystem.WindForceZone:SetManaged(arg1) end

---The script host: its loaders, configuration, asset helper and utilities.
---@class Torvik.Lua
Torvik.Lua = {}

---Raw RSA on blocks of bytes, without padding: what the private key enciphers, every client deciphers.
---@class Torvik.Lua.CmdUtil
---@field publicModulus string
---@field publicExponent string
---@field privateKeyD string
---@field privateKey string
---@field publicKey string Read-only.
Torvik.Lua.CmdUtil = {}

function Torvik.Lua.CmdUtil.CreateRSAKeyXML() end

---@param arg1 string
---@return string
function Torvik.Lua.CmdUtil.Decrypt(arg1) end

---@param arg1 string
---@return string
function Torvik.Lua.CmdUtil.Encrypt(arg1) end

---The switches of the script host.
---@class Torvik.Lua.GameLuaConfig
---@field useLua boolean
---@field DebugMode boolean
---@field openZbsDebugger boolean
---@field debuggerFolder string
---@field LuaByteMode boolean Read-only.
---@field LuaBundleMode boolean Read-only.
---@field AppName string Read-only.
---@field LuaTempDir string Read-only.
---@field AssetDir string Read-only.
---@field FrameworkRoot string Read-only.
Torvik.Lua.GameLuaConfig = {}

---Loads templates, sprites and other assets for scripts, and pools panels.
---@class Torvik.Lua.LuaAssetHelper
---@field Instance Torvik.Lua.LuaAssetHelper Read-only.
Torvik.Lua.LuaAssetHelper = {}

---@param arg1 integer
---@param arg2 string
function Torvik.Lua.LuaAssetHelper:AddLuaStrByID(arg1, arg2) end

function Torvik.Lua.LuaAssetHelper:ClearPanelPrefabPool() end

---@param arg1 number
function Torvik.Lua.LuaAssetHelper:LateTick(arg1) end

---@param arg1 string
---@return Engine.StateChart?
function Torvik.Lua.LuaAssetHelper:LoadAnimatorController(arg1) end

---@param arg1 string
---@param arg2? function
---@return Framework.Asset.IAssetRequest
function Torvik.Lua.LuaAssetHelper:LoadAssetAsync(arg1, arg2) end

---@param arg1 string
---@param arg2? function Default nil.
---@param arg3? boolean Default false.
---@return Framework.Asset.IAssetRequest
function Torvik.Lua.LuaAssetHelper:LoadBundleAsync(arg1, arg2, arg3) end

---@param arg1 string
---@return Engine.Material?
function Torvik.Lua.LuaAssetHelper:LoadMaterial(arg1) end

---@param arg1 string
---@return Engine.SceneObject?
function Torvik.Lua.LuaAssetHelper:LoadPanelPrefabPool(arg1) end

---@param arg1 string
---@param arg2? function
---@return Framework.Asset.IAssetRequest
function Torvik.Lua.LuaAssetHelper:LoadPanelPrefabPoolAsync(arg1, arg2) end

---@param arg1 string
---@return Engine.SceneObject?
function Torvik.Lua.LuaAssetHelper:LoadPrefab(arg1) end

---@param arg1 string
---@param arg2? function
---@return Framework.Asset.IAssetRequest
function Torvik.Lua.LuaAssetHelper:LoadPrefabAsync(arg1, arg2) end

---@param arg1 string
---@return Engine.Sprite?
function Torvik.Lua.LuaAssetHelper:LoadSprite(arg1) end

---@param arg1 string
---@return Torvik.Lua.LuaAssetHelper.SpriteInfo
function Torvik.Lua.LuaAssetHelper:LoadSpriteInfo(arg1) end

---@param arg1 integer
function Torvik.Lua.LuaAssetHelper:RemoveLuaStrByID(arg1) end

---@param arg1 Engine.Ui.Button?
---@param arg2? string
function Torvik.Lua.LuaAssetHelper:SetButtonHighSpr(arg1, arg2) end

---@param arg1 Engine.Ui.Button?
---@param arg2? string
function Torvik.Lua.LuaAssetHelper:SetButtonPressSpr(arg1, arg2) end

---@param arg1 Engine.Ui.Image
---@param arg2? string
function Torvik.Lua.LuaAssetHelper:SetImageSprite(arg1, arg2) end

---@param arg1 Engine.Ui.Image
---@param arg2 integer
function Torvik.Lua.LuaAssetHelper:SetImageSpriteByPathID(arg1, arg2) end

---@param arg1 Engine.Ui.Text?
---@param arg2 integer
function Torvik.Lua.LuaAssetHelper:SetLabelText(arg1, arg2) end

---@param arg1 EngineEngine.TorvikSpriteRendererShield?
---@param arg2? string
function Torvik.Lua.LuaAssetHelper:SetSpriteRendererSprite(arg1, arg2) end

---@param arg1 number
function Torvik.Lua.LuaAssetHelper:Tick(arg1) end

---@param arg1 string
---@param arg2 Engine.SceneObject
function Torvik.Lua.LuaAssetHelper:UnLoadPanelPrefabPool(arg1, arg2) end

---@param arg1 string
function Torvik.Lua.LuaAssetHelper:UnloadAsset(arg1) end

---A sprite that the asset helper has loaded, counted by those who show it.
---@class Torvik.Lua.LuaAssetHelper.SpriteInfo
---@field reference integer
---@field path string Read-only.
---@field sprite Engine.Sprite? Read-only.
Torvik.Lua.LuaAssetHelper.SpriteInfo = {}

---Reads scripts from real folders, without the catalogue.
---@class Torvik.Lua.LuaLoader : Binding.ScriptFileLoader
Torvik.Lua.LuaLoader = {}

---@return Torvik.Lua.LuaLoader
function Torvik.Lua.LuaLoader.New() end

---@param arg1 string
---@return string?
function Torvik.Lua.LuaLoader:LoadLuaFromBundle(arg1) end

---@param arg1 string
---@return string?
function Torvik.Lua.LuaLoader:_FindFile(arg1) end

---Keeps closed panels for their next opening.
---@class Torvik.Lua.LuaPanelAssetPool
---@field Instance Torvik.Lua.LuaPanelAssetPool Read-only.
---@field CapacitySize integer
Torvik.Lua.LuaPanelAssetPool = {}

function Torvik.Lua.LuaPanelAssetPool:ClearAll() end

---@param arg1 string
---@return Engine.SceneObject?
function Torvik.Lua.LuaPanelAssetPool:TryGet(arg1) end

---@param arg1 string
---@param arg2 Engine.SceneObject
function Torvik.Lua.LuaPanelAssetPool:TrySet(arg1, arg2) end

---The script host: the game's Lua state, its loaders and its start.
---@class Torvik.Lua.LuaScriptMgr
---@field UseBundle boolean
---@field isX64 boolean Read-only.
---@field Instance Torvik.Lua.LuaScriptMgr Read-only.
---@field IsValid boolean Read-only.
---@field luaState Binding.LuaState Read-only.
---@field Func_Tick Binding.LuaFunction
---@field Func_LateTick Binding.LuaFunction
---@field _DataMgrTbl Binding.LuaTable
Torvik.Lua.LuaScriptMgr = {}

function Torvik.Lua.LuaScriptMgr.BundleInit() end

function Torvik.Lua.LuaScriptMgr.BundleRelease() end

---@param arg1? boolean Default false.
---@return string
function Torvik.Lua.LuaScriptMgr.GetByteCodeRuntimeAdditionDir(arg1) end

---@return Binding.ScriptDriver?
function Torvik.Lua.LuaScriptMgr.GetLooper() end

---@return string
function Torvik.Lua.LuaScriptMgr.GetLuaBranch() end

---@return Binding.LuaState
function Torvik.Lua.LuaScriptMgr.GetMainState() end

---@return string
function Torvik.Lua.LuaScriptMgr.GetX86orX64Folder() end

---@param arg1 string
---@return string?
function Torvik.Lua.LuaScriptMgr.LoadLuaFromBundle(arg1) end

function Torvik.Lua.LuaScriptMgr:Bind() end

---@param arg1 string
---@param ... any
function Torvik.Lua.LuaScriptMgr:CallFunction(arg1, ...) end

---@param arg1 string
---@param ... any
---@return any[]?
function Torvik.Lua.LuaScriptMgr:CallFunctionLazy(arg1, ...) end

function Torvik.Lua.LuaScriptMgr:Close() end

---@return Engine.Task
function Torvik.Lua.LuaScriptMgr:CoInit() end

function Torvik.Lua.LuaScriptMgr:Dispose() end

---@param arg1 string
---@return any
function Torvik.Lua.LuaScriptMgr:DoFile(arg1) end

---@return string?
function Torvik.Lua.LuaScriptMgr:GetCharID() end

---@param arg1 string
---@param ... any
---@return Binding.LuaTable
function Torvik.Lua.LuaScriptMgr:GetData(arg1, ...) end

function Torvik.Lua.LuaScriptMgr:Init() end

function Torvik.Lua.LuaScriptMgr:InitFunc() end

function Torvik.Lua.LuaScriptMgr:InitInEditor() end

function Torvik.Lua.LuaScriptMgr:InitStart() end

---@return boolean
function Torvik.Lua.LuaScriptMgr:IsNetworkFine() end

function Torvik.Lua.LuaScriptMgr:LateTick() end

function Torvik.Lua.LuaScriptMgr:LuaGC() end

---@return Binding.LuaTable
function Torvik.Lua.LuaScriptMgr:NewTable() end

---@param arg1 string
function Torvik.Lua.LuaScriptMgr:OpenZbsDebugger(arg1) end

function Torvik.Lua.LuaScriptMgr:PostInitInEditor() end

function Torvik.Lua.LuaScriptMgr:Tick() end

---Gives the scripts' tasks a component to run on.
---@class Torvik.Lua.TaskHost : Engine.Component
Torvik.Lua.TaskHost = {}

---Small helpers for scripts: device, scene, screen, sound and values.
---@class Torvik.Lua.Util
---@field DataPath string Read-only.
---@field NetAvailable boolean Read-only.
---@field IsWifi boolean Read-only.
---@field isSimWindows boolean
---@field isWindowsDevQA boolean
---@field ScreenRawSizeInit boolean
---@field ScreenRawSizeW integer
---@field ScreenRawSizeH integer
---@field ResolutionFullScreen boolean
Torvik.Lua.Util = {}

---@param arg1 Engine.Object?
---@param arg2 table|string
---@return Engine.Component?
function Torvik.Lua.Util.Add(arg1, arg2) end

---Gives the camera tiled light culling, in place of the one on another camera.
---@param camera Engine.Camera?
function Torvik.Lua.Util.AddForwardPlus2Camera(camera) end

---Adds directional occlusion with colour bleeding to the camera, with that radius and bled-light power.
---@param camera Engine.Camera?
---@param radius number
---@param power number
function Torvik.Lua.Util.AddSSDO2Camera(camera, radius, power) end

---@param arg1 Engine.Vector3|table
---@param arg2 Engine.Rect|table
---@return Engine.Vector3
function Torvik.Lua.Util.AdjustPosInRect(arg1, arg2) end

---@return string
function Torvik.Lua.Util.AppContentPath() end

---@param arg1 string
---@param ... any
function Torvik.Lua.Util.CallFunction(arg1, ...) end

---@param arg1 string
---@param ... any
---@return any[]?
function Torvik.Lua.Util.CallFunctionLazy(arg1, ...) end

---@param arg1 string
---@param arg2 string
---@param ... any
function Torvik.Lua.Util.CallMethod(arg1, arg2, ...) end

---@param arg1 string
---@param arg2 string
---@param ... any
---@return any[]?
function Torvik.Lua.Util.CallMethodLazy(arg1, arg2, ...) end

---@param arg1 number
---@param arg2 Engine.Vector3|table
---@param arg3 Engine.Vector3|table
---@param arg4 number
---@return Engine.Vector3
function Torvik.Lua.Util.CameraFitPosition(arg1, arg2, arg3, arg4) end

---@return boolean
function Torvik.Lua.Util.CheckEnvironment() end

---@return integer
function Torvik.Lua.Util.CheckRuntimeFile() end

---@param arg1 Engine.Object?
---@param arg2 string
---@return Engine.SceneObject?
function Torvik.Lua.Util.Child(arg1, arg2) end

---@param arg1 Engine.Object?
function Torvik.Lua.Util.ClearChild(arg1) end

---@param arg1 string
---@param arg2 boolean
function Torvik.Lua.Util.DispatchNotiCenterBool(arg1, arg2) end

function Torvik.Lua.Util.DisposeMaze() end

---@param arg1 boolean
---@param arg2? string
function Torvik.Lua.Util.DrawOn(arg1, arg2) end

---@param arg1 string
---@return string
function Torvik.Lua.Util.FileLuaPath(arg1) end

---@param arg1? any Default nil.
---@return number
function Torvik.Lua.Util.Float(arg1) end

---@param arg1 Engine.Object?
---@param arg2 table|string
---@param arg3 string
---@return Engine.Component?
function Torvik.Lua.Util.Get(arg1, arg2, arg3) end

---@param arg1 string
---@return string[]
function Torvik.Lua.Util.GetAllIPFromHostName(arg1) end

---@param arg1 string
---@return string
function Torvik.Lua.Util.GetFileText(arg1) end

---@return string
function Torvik.Lua.Util.GetIP() end

---@param arg1 string
---@param arg2? boolean Default false.
---@return string
function Torvik.Lua.Util.GetIPFromHostName(arg1, arg2) end

---@param arg1 number
---@param arg2 integer
---@return string
function Torvik.Lua.Util.GetPropertyFormat(arg1, arg2) end

---@return string
function Torvik.Lua.Util.GetRelativePath() end

---@return number
function Torvik.Lua.Util.GetResolutionFitRatio() end

---@return integer
function Torvik.Lua.Util.GetResolutionFitValue() end

---@return number
function Torvik.Lua.Util.GetScreenRatio() end

---@param arg1 integer
---@return integer
---@return integer
function Torvik.Lua.Util.GetScreenSize(arg1) end

---@return string
function Torvik.Lua.Util.GetSimWinEnvironment() end

---@param arg1 string
---@return integer
function Torvik.Lua.Util.GetTextLength(arg1) end

---@return integer
function Torvik.Lua.Util.GetTime() end

---@return string
function Torvik.Lua.Util.GetiOSVersion() end

---@param arg1? any Default nil.
---@param arg2? any Default nil.
function Torvik.Lua.Util.GoToBattle(arg1, arg2) end

---@param arg1? any Default nil.
---@param arg2? any Default nil.
function Torvik.Lua.Util.GoToCharacter(arg1, arg2) end

function Torvik.Lua.Util.GoToDungeons() end

---@param arg1? any Default nil.
---@param arg2? any Default nil.
function Torvik.Lua.Util.GoToHome(arg1, arg2) end

function Torvik.Lua.Util.GoToLogin() end

---@param arg1? any Default nil.
---@param arg2? any Default nil.
function Torvik.Lua.Util.GoToMaze(arg1, arg2) end

function Torvik.Lua.Util.GoToNewWorld() end

function Torvik.Lua.Util.GoToSummon() end

---@param arg1? any Default nil.
---@return integer
function Torvik.Lua.Util.Int(arg1) end

---@param arg1 string
---@return boolean
function Torvik.Lua.Util.IsIPAddress(arg1) end

---@return boolean
function Torvik.Lua.Util.IsSupportsTextureASTC() end

---@return boolean
function Torvik.Lua.Util.IsSupportsTexturePVRTC() end

---@return boolean
function Torvik.Lua.Util.IsWindows() end

---@return boolean
function Torvik.Lua.Util.IsiOSVersionBiggerThan13() end

---Whether the device can run tiled light culling.
---@return boolean
function Torvik.Lua.Util.IstForwardPlusSupport() end

---@param arg1 string
---@return Engine.Sprite?
function Torvik.Lua.Util.LoadSrite(arg1) end

---@param arg1 string
function Torvik.Lua.Util.Log(arg1) end

---@param arg1 string
function Torvik.Lua.Util.LogError(arg1) end

---@param arg1 string
function Torvik.Lua.Util.LogWarning(arg1) end

---@param arg1? any Default nil.
---@return integer
function Torvik.Lua.Util.Long(arg1) end

---@param gameObject Engine.Object?
function Torvik.Lua.Util.MegaShadowAddCasterToGameObject(gameObject) end

function Torvik.Lua.Util.MegaShadowInit() end

function Torvik.Lua.Util.MegaShadowRelease() end

---@param gameObject Engine.Object?
function Torvik.Lua.Util.MegaShadowRemoveCasterFromGameObject(gameObject) end

---@param x number
---@param y number
---@param z number
function Torvik.Lua.Util.MegaShadowSetLightDir(x, y, z) end

---@param y number
function Torvik.Lua.Util.MegaShadowSetYOffset(y) end

---@param arg1 Engine.SceneObject
---@param arg2 boolean
function Torvik.Lua.Util.ObjectPostEffectActive(arg1, arg2) end

---@param arg1 Engine.Object?
---@param arg2 string
---@return Engine.SceneObject?
function Torvik.Lua.Util.Peer(arg1, arg2) end

---@param arg1 string
---@param arg2? number Default 0.
---@param arg3? number Default 1.
---@param arg4? number Default 1.
---@param arg5? number Default 0.
function Torvik.Lua.Util.PlayBGM(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2? number Default 0.
---@param arg3? number Default 1.
---@param arg4? number Default 1.
---@param arg5? number Default 0.
---@return Engine.SoundClip?
function Torvik.Lua.Util.PlayBGMSync(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2? number Default 0.
---@param arg3? number Default 1.
---@param arg4? number Default 1.
---@param arg5? number Default 0.
function Torvik.Lua.Util.PlayEnvBGM(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 string
---@param arg3? string Default nil.
---@param arg4? boolean Default false.
---@param arg5? number Default 1.
---@param arg6? number Default 1.
---@param arg7? number Default 0.
---@return integer
function Torvik.Lua.Util.PlaySound(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 integer
---@param arg2 integer
---@return integer
---@overload fun(arg1: number, arg2: number): number
function Torvik.Lua.Util.Random(arg1, arg2) end

---@param arg1 Engine.Vector3|table
---@param arg2 number
---@return Engine.Vector3
---@overload fun(arg1: number, arg2: number): number
function Torvik.Lua.Util.ScreenFitLerp(arg1, arg2) end

---@param arg1 Engine.Camera
---@param arg2 Engine.Vector2|table
---@return Engine.Ray
function Torvik.Lua.Util.ScreenPointToRay(arg1, arg2) end

---@param arg1 boolean
function Torvik.Lua.Util.SetAOEnable(arg1) end

---@param arg1 boolean
function Torvik.Lua.Util.SetAllPostEffectActive(arg1) end

---@param arg1 boolean
function Torvik.Lua.Util.SetBloomEnable(arg1) end

---@param arg1 string
function Torvik.Lua.Util.SetBoardText(arg1) end

---@param arg1 Engine.Ui.Canvas
---@param arg2 integer
function Torvik.Lua.Util.SetCanvasShaderChannels(arg1, arg2) end

---@param arg1 boolean
function Torvik.Lua.Util.SetChatBadWordsFilter(arg1) end

---@param arg1 Engine.Object?
---@param arg2 Engine.Color|table
function Torvik.Lua.Util.SetChildsColor(arg1, arg2) end

---@param arg1 boolean
function Torvik.Lua.Util.SetDofEnable(arg1) end

---Switches tiled light culling on or off, for the camera that has it and those given it later.
---@param enable boolean
function Torvik.Lua.Util.SetForwardPlusEnable(enable) end

---@param arg1 boolean
function Torvik.Lua.Util.SetMotionBlurEnable(arg1) end

---@param arg1 Engine.Object?
---@param arg2 integer
function Torvik.Lua.Util.SetParticleLayer(arg1, arg2) end

---@param arg1 boolean
function Torvik.Lua.Util.SetPostProcessingActive(arg1) end

---@param arg1 boolean
function Torvik.Lua.Util.SetPostProcessingAntialiasing(arg1) end

---@param arg1 Engine.Object?
---@param arg2 string
function Torvik.Lua.Util.SetRichLabelText(arg1, arg2) end

---Switches directional occlusion on every camera, and on those that get it later.
---@param enable boolean
function Torvik.Lua.Util.SetSSDOEnable(enable) end

---@param arg1 integer
function Torvik.Lua.Util.SetScreenSize(arg1) end

---@param arg1 Engine.Object?
---@param arg2 string
function Torvik.Lua.Util.SetTextColor(arg1, arg2) end

---@param arg1 boolean
function Torvik.Lua.Util.ShowFPS(arg1) end

---Shows a box with what the textures take, once: nothing while an object tagged "TextureStreamingSummary" is there.
function Torvik.Lua.Util.ShowTextureStreamingSum() end

---@param arg1 string
---@return string
function Torvik.Lua.Util.StageIDStringToNBGKey(arg1) end

function Torvik.Lua.Util.StopAllSounds() end

---@param arg1? number Default 0.
function Torvik.Lua.Util.StopBGM(arg1) end

---@param arg1? number Default 0.
function Torvik.Lua.Util.StopEnvBGM(arg1) end

---@param arg1 integer
function Torvik.Lua.Util.StopSound(arg1) end

---@param arg1? string
function Torvik.Lua.Util.StopSoundByTag(arg1) end

---@param arg1 string
---@return string
function Torvik.Lua.Util.TransPersistentPath(arg1) end

---@param arg1 Engine.RectTransform
---@param arg2 number
---@param arg3 number
---@param arg4? function Default nil.
function Torvik.Lua.Util.TweenAnchorPosX(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@return string
function Torvik.Lua.Util.Uid(arg1) end

---@param arg1 Engine.Texture?
---@param arg2 string
---@return boolean
function Torvik.Lua.Util.WirteTexture(arg1, arg2) end

---@param arg1 Engine.Camera?
---@param arg2 Engine.Vector3|table
---@return boolean
---@return Engine.Vector3
function Torvik.Lua.Util.WorldPosToScreenPos(arg1, arg2) end

---@param arg1 string
---@return string
function Torvik.Lua.Util.md5(arg1) end

---@param arg1 string
---@return string
function Torvik.Lua.Util.md5file(arg1) end

---Sessions over TCP, UDP and WebSocket, their senders and receivers, and HTTP for scripts.
---@class Torvik.Network
Torvik.Network = {}

---What a download of a text gives back: whether it worked, and the text.
---@class Torvik.Network.CReturnTuple
---@field value_0 boolean
---@field value_1 string
Torvik.Network.CReturnTuple = {}

---@return Torvik.Network.CReturnTuple
function Torvik.Network.CReturnTuple.New() end

---Why a WebSocket was closed.
---@enum Torvik.Network.CloseStatusCode
Torvik.Network.CloseStatusCode = {
    Normal = 1000,
    Away = 1001,
    ProtocolError = 1002,
    UnsupportedData = 1003,
    Undefined = 1004,
    NoStatus = 1005,
    Abnormal = 1006,
    InvalidData = 1007,
    PolicyViolation = 1008,
    TooBig = 1009,
    MandatoryExtension = 1010,
    ServerError = 1011,
    TlsHandshakeFailure = 1015,
    Unknown = 65534,
}

---Inflates a compressed body.
---@class Torvik.Network.CompressUtil
---@field DebugLog boolean
Torvik.Network.CompressUtil = {}

---@param arg1 integer
---@param arg2 string
---@return string
function Torvik.Network.CompressUtil.UncompressBuffer(arg1, arg2) end

---A session over a socket, with its state, events and rings; the base of the sessions.
---@class Torvik.Network.GeneralSession : Torvik.Network.Session
Torvik.Network.GeneralSession = {}

---Simple HTTP for scripts.
---@class Torvik.Network.HttpManager : Engine.Component
---@field Instance Torvik.Network.HttpManager Read-only.
Torvik.Network.HttpManager = {}

---@param arg1 string
---@return string
function Torvik.Network.HttpManager.AppendRandomStringToUrl(arg1) end

---@param arg1 string
---@param arg2 integer
---@param arg3 Torvik.Network.CReturnTuple
---@return Engine.Task
function Torvik.Network.HttpManager.AsyncDownloadUTF8FileByUrl(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string?
---@param arg3 table<any, string>?
---@param arg4 integer
---@return boolean
---@return string
---@return string
function Torvik.Network.HttpManager.HttpGet(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3 boolean
---@param arg4 integer
---@return boolean
---@return string
---@return string
function Torvik.Network.HttpManager.HttpPost(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 Binding.LuaTable
---@param arg3? any Default nil.
---@overload fun(self: Torvik.Network.HttpManager, arg1: string, arg2: Binding.LuaTable, arg3: Torvik.Network.ResumeFile?, arg4: any)
function Torvik.Network.HttpManager:BeginDownload(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? function
function Torvik.Network.HttpManager:WebRequest(arg1, arg2) end

---The status, length, address and headers of an HTTP response.
---@class Torvik.Network.HttpResponse
---@field status integer Read-only.
---@field length integer? Read-only.
---@field url string Read-only.
---@field headers table<any, string> Read-only.
Torvik.Network.HttpResponse = {}

---Sessions whose bodies the scripts encode.
---@class Torvik.Network.LuaThrift
Torvik.Network.LuaThrift = {}

---Takes every frame, and delivers its id and its body to the script.
---@class Torvik.Network.LuaThrift.LuaThriftReceiver : Torvik.Network.Receiver
---@field debugUncompress boolean
---@field OnReceived Base.Event Read-only.
Torvik.Network.LuaThrift.LuaThriftReceiver = {}

---@param arg1? function
function Torvik.Network.LuaThrift.LuaThriftReceiver:Listen(arg1) end

---@param arg1? function
function Torvik.Network.LuaThrift.LuaThriftReceiver:Unlisten(arg1) end

---Sends a body that the script has encoded.
---@class Torvik.Network.LuaThrift.LuaThriftSender : Torvik.Network.Sender
Torvik.Network.LuaThrift.LuaThriftSender = {}

---@param id integer
---@param length integer
---@param body string
---@overload fun(self: Torvik.Network.LuaThrift.LuaThriftSender, id: integer, body: string)
function Torvik.Network.LuaThrift.LuaThriftSender:Send(id, length, body) end

---TCP, with bodies that the scripts encode.
---@class Torvik.Network.LuaThrift.LuaThriftSession : Torvik.Network.TCPSession
---@field ThriftSender Torvik.Network.Thrift.ThriftSender Read-only.
---@field ThriftReceiver Torvik.Network.Thrift.ThriftReceiver Read-only.
---@field LuaThriftSender Torvik.Network.LuaThrift.LuaThriftSender Read-only.
---@field LuaThriftReceiver Torvik.Network.LuaThrift.LuaThriftReceiver Read-only.
Torvik.Network.LuaThrift.LuaThriftSession = {}

---@return Torvik.Network.LuaThrift.LuaThriftSession
function Torvik.Network.LuaThrift.LuaThriftSession.New() end

---Drives every live session each tick.
---@class Torvik.Network.NetworkManager
---@field Reachability Engine.Reachability
---@field isNetworkReachable boolean Read-only.
---@field IsCarrierDataNetwork boolean
Torvik.Network.NetworkManager = {}

---@return string
function Torvik.Network.NetworkManager.GetIP() end

---@param arg1 string
---@return string
function Torvik.Network.NetworkManager.GetIPByDomain(arg1) end

function Torvik.Network.NetworkManager.OnApplicationQuit() end

function Torvik.Network.NetworkManager.Tick() end

function Torvik.Network.NetworkManager.UpdateReachability() end

---The kinds of WebSocket frame.
---@enum Torvik.Network.Opcode
Torvik.Network.Opcode = {
    Cont = 0,
    Text = 1,
    Binary = 2,
    Close = 8,
    Ping = 9,
    Pong = 10,
}

---The login server's answer: address and port.
---@class Torvik.Network.QueryLoginServerRetInfo
---@field ip string?
---@field port string?
Torvik.Network.QueryLoginServerRetInfo = {}

---@param arg1 string
---@return Torvik.Network.QueryLoginServerRetInfo
function Torvik.Network.QueryLoginServerRetInfo.CreateFromJSON(arg1) end

---The answer to a query for the payment merchant.
---@class Torvik.Network.QuerySDKPayMerchantRetInfo
Torvik.Network.QuerySDKPayMerchantRetInfo = {}

---@param arg1 string
---@return Torvik.Network.QuerySDKPayMerchantRetInfo
function Torvik.Network.QuerySDKPayMerchantRetInfo.CreateFromJSON(arg1) end

---Takes frames on the network thread and hands them on from the main one; the base of the receivers.
---@class Torvik.Network.Receiver
Torvik.Network.Receiver = {}

function Torvik.Network.Receiver:Update() end

---The answer to an SDK registration.
---@class Torvik.Network.RegisterSDKRetInfo
---@field success boolean
---@field accountId string?
---@field sessionId string?
---@field accountName string?
---@field sdkAppId string?
---@field _timestamp integer
Torvik.Network.RegisterSDKRetInfo = {}

---@param arg1 string
---@return Torvik.Network.RegisterSDKRetInfo
function Torvik.Network.RegisterSDKRetInfo.CreateFromJSON(arg1) end

---A file that a download grows at its end.
---@class Torvik.Network.ResumeFile
---@field Length integer Read-only.
Torvik.Network.ResumeFile = {}

---@param arg1 string
---@return Torvik.Network.ResumeFile
function Torvik.Network.ResumeFile.New(arg1) end

function Torvik.Network.ResumeFile:Close() end

---@param arg1 string
function Torvik.Network.ResumeFile:Write(arg1) end

---Writes frames into a session's send ring; the base of the senders.
---@class Torvik.Network.Sender
Torvik.Network.Sender = {}

---@param arg1? function
function Torvik.Network.Sender:ProcessCustomData(arg1) end

---What all transports share: the state, the two rings and the frame parser.
---@class Torvik.Network.Session
---@field MSG_ID_LENGTH integer Read-only.
---@field MSG_BODYLENGTH_LENGTH integer Read-only.
---@field DEFAULT_SENDBUFFER_SIZE integer Read-only.
---@field DEFAULT_RECVBUFFER_SIZE integer Read-only.
---@field OnConnected Base.Event Event.
---@field OnDisconnected Base.Event Event.
---@field OnException Base.Event Event.
---@field IsConnected boolean Read-only.
---@field IsConnecting boolean Read-only.
---@field IsDisconnected boolean Read-only.
---@field MaxQueuedBytes integer
---@field MaxQueuedFrames integer
Torvik.Network.Session = {}

---@return integer
function Torvik.Network.Session.GetLastMsgReceiveID() end

---@param arg1 string?
---@param arg2 integer
function Torvik.Network.Session:Connect(arg1, arg2) end

function Torvik.Network.Session:Disconnect() end

function Torvik.Network.Session:Dispose() end

---@param arg1 table|string
---@return Torvik.Network.Receiver
function Torvik.Network.Session:GetReceiver(arg1) end

---@param arg1 table|string
---@return Torvik.Network.Sender
function Torvik.Network.Session:GetSender(arg1) end

---@param arg1? function
function Torvik.Network.Session:ListenConnected(arg1) end

---@param arg1? function
function Torvik.Network.Session:ListenDisconnected(arg1) end

---@param arg1? function
function Torvik.Network.Session:ListenExcepition(arg1) end

function Torvik.Network.Session:OnApplicationQuit() end

function Torvik.Network.Session:OnNotReachability() end

---@param arg1 table|string
---@return Torvik.Network.Receiver
function Torvik.Network.Session:RegisterReceiver(arg1) end

---@param arg1 table|string
---@return Torvik.Network.Sender
function Torvik.Network.Session:RegisterSender(arg1) end

---@param arg1? function
function Torvik.Network.Session:UnlistenConnected(arg1) end

---@param arg1? function
function Torvik.Network.Session:UnlistenDisconnected(arg1) end

---@param arg1? function
function Torvik.Network.Session:UnlistenExcepition(arg1) end

function Torvik.Network.Session:Update() end

---Whether a session is TCP or UDP.
---@enum Torvik.Network.SessionType
Torvik.Network.SessionType = {
    TCP = 0,
    UDP = 1,
}

---A session over TCP.
---@class Torvik.Network.TCPSession : Torvik.Network.GeneralSession
---@field SO_SENDBUF integer Read-only.
---@field SO_RECVBUF integer Read-only.
Torvik.Network.TCPSession = {}

---@return Torvik.Network.TCPSession
function Torvik.Network.TCPSession.New() end

---Trying out the networking without the launcher.
---@class Torvik.Network.Test
Torvik.Network.Test = {}

---Tries out the networking in a scene of its own, without the launcher.
---@class Torvik.Network.Test.NetEntry : Engine.Component
---@field session Torvik.Network.Thrift.ThriftSession Read-only.
---@field httpManager Torvik.Network.HttpManager? Read-only.
---@field Address string
---@field Port integer
---@field sessionType Torvik.Network.Test.SessionType
Torvik.Network.Test.NetEntry = {}

---Whether the network test runs natively or from Lua.
---@enum Torvik.Network.Test.SessionType
Torvik.Network.Test.SessionType = {
    NATIVE = 0,
    LUA = 1,
}

---A trimmed Lua host for the network test.
---@class Torvik.Network.Test.TestLuaScriptMgr
---@field Instance Torvik.Network.Test.TestLuaScriptMgr Read-only.
---@field luaState Binding.LuaState Read-only.
Torvik.Network.Test.TestLuaScriptMgr = {}

---@return Binding.ScriptDriver?
function Torvik.Network.Test.TestLuaScriptMgr.GetLooper() end

---@return Binding.LuaState
function Torvik.Network.Test.TestLuaScriptMgr.GetMainState() end

---@param arg1 string
---@param ... any
---@return any[]?
function Torvik.Network.Test.TestLuaScriptMgr:CallFunction(arg1, ...) end

function Torvik.Network.Test.TestLuaScriptMgr:Close() end

---@param arg1 string
function Torvik.Network.Test.TestLuaScriptMgr:DoFile(arg1) end

---@return boolean
function Torvik.Network.Test.TestLuaScriptMgr:Init() end

function Torvik.Network.Test.TestLuaScriptMgr:LateTick() end

function Torvik.Network.Test.TestLuaScriptMgr:LuaGC() end

---@return Binding.LuaTable
function Torvik.Network.Test.TestLuaScriptMgr:NewTable() end

---@return boolean
function Torvik.Network.Test.TestLuaScriptMgr:Release() end

function Torvik.Network.Test.TestLuaScriptMgr:Tick() end

---Thrift messages, their ids and the session that carries them.
---@class Torvik.Network.Thrift
Torvik.Network.Thrift = {}

---A Thrift struct as an object that sessions and scripts can hold.
---@class Torvik.Network.Thrift.Message
Torvik.Network.Thrift.Message = {}

---@param arg1 string
function Torvik.Network.Thrift.Message:Decode(arg1) end

---@return string
function Torvik.Network.Thrift.Message:Encode() end

---Which type of Thrift message goes by which id.
---@class Torvik.Network.Thrift.ThriftMapping
Torvik.Network.Thrift.ThriftMapping = {}

---@param arg1 Torvik.Network.Thrift.Message
---@return integer
function Torvik.Network.Thrift.ThriftMapping.GetMsgID(arg1) end

---@param arg1 integer
---@return Torvik.Network.Thrift.Message
function Torvik.Network.Thrift.ThriftMapping.MsgFactory(arg1) end

---@param arg1 integer
---@param arg2 table|string
function Torvik.Network.Thrift.ThriftMapping.RegisterMsg(arg1, arg2) end

---Decodes the frames whose id is on its white list into messages, and leaves the rest to the next.
---@class Torvik.Network.Thrift.ThriftReceiver : Torvik.Network.Receiver
---@field debugUncompress boolean
---@field OnReceived Base.Event Read-only.
Torvik.Network.Thrift.ThriftReceiver = {}

---@param arg1 integer
function Torvik.Network.Thrift.ThriftReceiver:AddToWhiteList(arg1) end

---@param arg1? function
function Torvik.Network.Thrift.ThriftReceiver:Listen(arg1) end

---@param arg1? function
function Torvik.Network.Thrift.ThriftReceiver:Unlisten(arg1) end

---Sends a message under the id that the mapping has for it.
---@class Torvik.Network.Thrift.ThriftSender : Torvik.Network.Sender
Torvik.Network.Thrift.ThriftSender = {}

---@param arg1 Torvik.Network.Thrift.Message
function Torvik.Network.Thrift.ThriftSender:Send(arg1) end

---TCP, with Thrift message objects.
---@class Torvik.Network.Thrift.ThriftSession : Torvik.Network.TCPSession
Torvik.Network.Thrift.ThriftSession = {}

---@return Torvik.Network.Thrift.ThriftSession
function Torvik.Network.Thrift.ThriftSession.New() end

---Takes every frame, and delivers its id, its body and the decoded message.
---@class Torvik.Network.TorvikReceiver : Torvik.Network.Receiver
---@field debugUncompress boolean
---@field OnReceived Base.Event Read-only.
Torvik.Network.TorvikReceiver = {}

---@param arg1? function
function Torvik.Network.TorvikReceiver:Listen(arg1) end

---@param arg1? function
function Torvik.Network.TorvikReceiver:Unlisten(arg1) end

---TCP, with bodies that the scripts encode.
---@class Torvik.Network.TorvikSession : Torvik.Network.TCPSession
---@field ThriftSender Torvik.Network.Thrift.ThriftSender Read-only.
---@field ThriftReceiver Torvik.Network.Thrift.ThriftReceiver Read-only.
---@field LuaThriftSender Torvik.Network.LuaThrift.LuaThriftSender Read-only.
---@field LuaThriftReceiver Torvik.Network.LuaThrift.LuaThriftReceiver Read-only.
Torvik.Network.TorvikSession = {}

---@return Torvik.Network.TorvikSession
function Torvik.Network.TorvikSession.New() end

---WebSocket, with white-listed frames as messages and the rest as bytes.
---@class Torvik.Network.TorvikWebSession : Torvik.Network.WebSession
---@field ThriftSender Torvik.Network.Thrift.ThriftSender Read-only.
---@field ThriftReceiver Torvik.Network.Thrift.ThriftReceiver Read-only.
---@field LuaThriftSender Torvik.Network.LuaThrift.LuaThriftSender Read-only.
---@field LuaThriftReceiver Torvik.Network.LuaThrift.LuaThriftReceiver Read-only.
---@field Instance Torvik.Network.TorvikWebSession Read-only.
Torvik.Network.TorvikWebSession = {}

---@return Torvik.Network.TorvikWebSession
function Torvik.Network.TorvikWebSession.New() end

---@param arg1? function
function Torvik.Network.TorvikWebSession:ListenException(arg1) end

---A session over UDP: a frame goes out as one datagram.
---@class Torvik.Network.UDPSession : Torvik.Network.GeneralSession
Torvik.Network.UDPSession = {}

---@return Torvik.Network.UDPSession
function Torvik.Network.UDPSession.New() end

---A session over plain WebSocket.
---@class Torvik.Network.WebSession : Torvik.Network.Session
Torvik.Network.WebSession = {}

---@return Torvik.Network.WebSession
function Torvik.Network.WebSession.New() end

---Where a WebSocket is in its life.
---@enum Torvik.Network.WebSocketState
Torvik.Network.WebSocketState = {
    Connecting = 0,
    Open = 1,
    Closing = 2,
    Closed = 3,
}

---A queue of resumable file downloads.
---@class Torvik.NetworkDownloader
Torvik.NetworkDownloader = {}

---A queue of file downloads that can be paused, resumed and retried.
---@class Torvik.NetworkDownloader.DownloadManager
---@field Tasks Torvik.NetworkDownloader.DownloadTaskInfo[] Read-only.
Torvik.NetworkDownloader.DownloadManager = {}

---@param arg1 string
---@return Torvik.NetworkDownloader.DownloadManager
function Torvik.NetworkDownloader.DownloadManager.New(arg1) end

---@param arg1 string
---@param arg2 string
---@return Torvik.NetworkDownloader.DownloadTaskInfo
function Torvik.NetworkDownloader.DownloadManager:AddTask(arg1, arg2) end

---@param arg1 string
---@return boolean
function Torvik.NetworkDownloader.DownloadManager:ClearTask(arg1) end

function Torvik.NetworkDownloader.DownloadManager:Dispose() end

---@param arg1 string
---@return boolean
---@return Torvik.NetworkDownloader.DownloadTaskInfo
function Torvik.NetworkDownloader.DownloadManager:FindTask(arg1) end

---@param arg1 string
---@return boolean
---@return Torvik.NetworkDownloader.DownloadTaskErrorInfo
function Torvik.NetworkDownloader.DownloadManager:GetTaskErrorInfo(arg1) end

---@param arg1? boolean Default false.
function Torvik.NetworkDownloader.DownloadManager:PauseAllTask(arg1) end

---@param arg1 string
---@return boolean
function Torvik.NetworkDownloader.DownloadManager:PauseTask(arg1) end

---@param arg1 string
---@return boolean
function Torvik.NetworkDownloader.DownloadManager:RemoveTask(arg1) end

---@param arg1 string
---@param arg2? boolean Default false.
---@param arg3? boolean Default false.
---@param arg4? boolean Default true.
---@return boolean
function Torvik.NetworkDownloader.DownloadManager:StartTask(arg1, arg2, arg3, arg4) end

---Why a download task failed.
---@enum Torvik.NetworkDownloader.DownloadTaskErrorCode
Torvik.NetworkDownloader.DownloadTaskErrorCode = {
    Success = 0,
    NetworkError = 1,
    IOError = 2,
    Md5Dismatch = 3,
}

---The error of a download task.
---@class Torvik.NetworkDownloader.DownloadTaskErrorInfo
---@field errorCode Torvik.NetworkDownloader.DownloadTaskErrorCode
---@field innerErrorCode integer
---@field errorMessage string
Torvik.NetworkDownloader.DownloadTaskErrorInfo = {}

---One download task: address, local path, MD5 and status.
---@class Torvik.NetworkDownloader.DownloadTaskInfo
---@field md5 string
---@field url string
---@field localPath string
---@field status Torvik.NetworkDownloader.DownloadTaskStatus
---@field totalSize integer
---@field finishedSize integer
---@field quiet_mode boolean
---@field errorCode Torvik.NetworkDownloader.DownloadTaskErrorCode
Torvik.NetworkDownloader.DownloadTaskInfo = {}

---Where a download task is.
---@enum Torvik.NetworkDownloader.DownloadTaskStatus
Torvik.NetworkDownloader.DownloadTaskStatus = {
    Paused = 0,
    Waiting = 1,
    Downloading = 2,
    Checking = 3,
    Finished = 4,
    Failed = 5,
}

---Tells what a download task's status allows.
---@class Torvik.NetworkDownloader.DownloadTaskStatusExtension
Torvik.NetworkDownloader.DownloadTaskStatusExtension = {}

---@param arg1 Torvik.NetworkDownloader.DownloadTaskStatus|string
---@return boolean
function Torvik.NetworkDownloader.DownloadTaskStatusExtension.CanPause(arg1) end

---@param arg1 Torvik.NetworkDownloader.DownloadTaskStatus|string
---@return boolean
function Torvik.NetworkDownloader.DownloadTaskStatusExtension.CanStart(arg1) end

---@param arg1 Torvik.NetworkDownloader.DownloadTaskStatus|string
---@return boolean
function Torvik.NetworkDownloader.DownloadTaskStatusExtension.HasError(arg1) end

---@param arg1 Torvik.NetworkDownloader.DownloadTaskStatus|string
---@return boolean
function Torvik.NetworkDownloader.DownloadTaskStatusExtension.IsChecking(arg1) end

---@param arg1 Torvik.NetworkDownloader.DownloadTaskStatus|string
---@return boolean
function Torvik.NetworkDownloader.DownloadTaskStatusExtension.IsPaused(arg1) end

---@param arg1 Torvik.NetworkDownloader.DownloadTaskStatus|string
---@return boolean
function Torvik.NetworkDownloader.DownloadTaskStatusExtension.IsWaiting(arg1) end

---Downloads one address into one file, continuing an earlier try.
---@class Torvik.NetworkDownloader.FileDownloader
---@field SpeedLimit integer
---@field Proxy string?
Torvik.NetworkDownloader.FileDownloader = {}

---@param arg1 string
---@return boolean
function Torvik.NetworkDownloader.FileDownloader.IsFileInProgress(arg1) end

---@param arg1 string
---@return string
function Torvik.NetworkDownloader.FileDownloader.MakeFingerPrintFilePath(arg1) end

---@return Torvik.NetworkDownloader.FileDownloader
function Torvik.NetworkDownloader.FileDownloader.New() end

---@param arg1 string
---@param arg2 string
---@overload fun(self: Torvik.NetworkDownloader.FileDownloader, arg1: string[], arg2?: string)
function Torvik.NetworkDownloader.FileDownloader:AsyncDownload(arg1, arg2) end

function Torvik.NetworkDownloader.FileDownloader:Cancel() end

---@param arg1 string
---@param arg2 string
---@param arg3? boolean Default true.
---@overload fun(self: Torvik.NetworkDownloader.FileDownloader, arg1: string[]?, arg2: string)
function Torvik.NetworkDownloader.FileDownloader:Download(arg1, arg2, arg3) end

---How many times in a row a task may be retried.
---@enum Torvik.NetworkDownloader.RetryTimes
Torvik.NetworkDownloader.RetryTimes = {
    Normal_Retry = 3,
    Quiet_Retry = 5,
}

---The system's image: it shows the scripts' shared sprite records, loads a local sprite from the folder of the current language, and gives a "_ParallaxOffset" material the sprite's bounds.
---@class TorvikImage : Engine.Ui.Image
---@field wrapMode WRAP_MODE For a material with "_ParallaxOffset", such as that of the shader "Torvik/UI/Parallax".
---@field _isLocalSprite boolean Whether the sprite path is resolved per language.
---@field _spritePath string
---@field SpritePath string
---@field IsLocal boolean Read-only.
---@field _cur_sprite_path string? Read-only. The language's path last loaded.
---@field _curSpriteInfo Torvik.Lua.LuaAssetHelper.SpriteInfo Read-only.
---@field customMaterial Engine.Material?
TorvikImage = {}

---The language after the last "_" of the file's folder, or the current language.
---@param imagePath string
---@return string
function TorvikImage.GetLanInPath(imagePath) end

---Loads the local sprite of the current language, with its placeholder first.
function TorvikImage:ChageImageToCurLan() end

---@param objects any[]
function TorvikImage:OnLocation(objects) end

---The path of the same file in the folder of the current language.
---@param imagePath string
---@return string
function TorvikImage:PathToCurLan(imagePath) end

---Shows the record's sprite and moves the holder counts to it; nil clears the sprite and the path.
---@param spriteInfo Torvik.Lua.LuaAssetHelper.SpriteInfo
function TorvikImage:SetSprite(spriteInfo) end

---Finds a descendant by its name, and gives the path of names from it up to the top.
---@class TransformExtensiton
TransformExtensiton = {}

---@param arg1 Engine.Transform
---@param arg2 string
---@return Engine.Transform?
function TransformExtensiton.FindChildExt(arg1, arg2) end

---@param arg1 Engine.Transform
---@param arg2 string
---@return string
function TransformExtensiton.GetChildPath(arg1, arg2) end

---A button that, after its own click, clicks the usable button right beneath it too.
---@class TransimButton : Engine.Ui.Button
TransimButton = {}

---Tweens made from two plain functions, or typed into a text.
---@class TweenEx
TweenEx = {}

---@param getter function?
---@param setter function?
---@param endValue number
---@param duration number
---@return Engine.Tween
function TweenEx.To(getter, setter, endValue, duration) end

---@param text Engine.Ui.Text?
---@param endValue string
---@param duration number
---@param richEnable boolean
---@param mode Engine.Ui.TextScramble|string
---@return Engine.Tween
function TweenEx.TypeText(text, endValue, duration, richEnable, mode) end

---Opens and closes a panel by restarting its template's tweens with the ids "open" and "close".
---@class TweenPanelHelper : Engine.Component
---@field tweenerTarget Engine.SceneObject?
---@field durationClose number Seconds that closing takes: at start, the longest loop of any "close" tween.
TweenPanelHelper = {}

---true opens at the end of this frame; false closes at once.
---@param value boolean
function TweenPanelHelper:PopPanel(value) end

---Finds registered types by their full names.
---@class TypeCollection
TypeCollection = {}

---@param arg1 string
---@return table?
---@overload fun(arg1: string, arg2: string): table?
function TypeCollection.GetType(arg1) end

---The kind of screen that the UI is laid out for.
---@class UI
UI = {}

---A toggle that sets the bool "isOn" of the animation controller beside it whenever it switches.
---@class UI.AnimationToggle : Engine.Ui.Toggle
---@field toggleAnim Engine.StateChart?
UI.AnimationToggle = {}

---Stretches its rectangle over its parent's at start.
---@class UI.AutoFixCanvas : Engine.Component
UI.AutoFixCanvas = {}

---Cuts a circle out of its image through the material's "_Center" and "_Silder".
---@class UI.CircleMask : Engine.Component
---@field mat Engine.Material?
---@field x number
---@field y number
---@field Radius number
UI.CircleMask = {}

---@param x number
---@param y number
function UI.CircleMask:SetPos(x, y) end

---@param r integer
function UI.CircleMask:SetRadius(r) end

---@class UI.Component
UI.Component = {}

---Keeps the button on its object from clicking once the press has turned into a drag.
---@class UI.Component.ButtonDragNotClick : Engine.Component
UI.Component.ButtonDragNotClick = {}

---The kinds of a screen's named elements.
---@enum UI.ElementType
UI.ElementType = {
    TRANSFORM = 0,
    TEXT = 1,
    TEXTMESH = 2,
    BUTTON = 3,
    VBUTTON = 4,
    VSTICK = 5,
    IMAGE = 6,
    RAWIMAGE = 7,
    CANVAS = 8,
    SLIDER = 9,
    DROPDOWN = 10,
    GRID = 11,
    INPUTFIELD = 12,
    GAMEOBJECT = 13,
}

---Lets pointer events through a UI element to what lies beneath, and reports them to its own listeners.
---@class UI.EventPenetrate : Engine.Component
---@field target Engine.SceneObject? Gets every event in place of what lies beneath.
---@field ignores (Engine.SceneObject?)[] Hit objects where the search for what lies beneath never starts.
UI.EventPenetrate = {}

---Makes call the only listener of the element's click; nil leaves none. AddDown and AddUp do the same for theirs, and AddDrag for the drag, whose listener gets the pointer.
---@param call? function
function UI.EventPenetrate:AddClick(call) end

---@param call? function
function UI.EventPenetrate:AddDown(call) end

---@param call? function
function UI.EventPenetrate:AddDrag(call) end

---@param call? function
function UI.EventPenetrate:AddUp(call) end

---Runs a script function for each item of a scrolling grid once, when the item first comes into view.
---@class UI.LateSetActiveGroup : Engine.Component
---@field scrollRect Engine.Ui.ScrollRect? Read-only.
---@field contentTr Engine.RectTransform? Read-only.
---@field viewportTr Engine.RectTransform? Read-only.
---@field gridLayoutGroup Engine.Ui.GridLayout? Read-only. The scroll rect's content, its view and the content's grid, found when the group was added.
---@field pending integer Read-only.
UI.LateSetActiveGroup = {}

function UI.LateSetActiveGroup:Clear() end

function UI.LateSetActiveGroup:ManualRefresh() end

---@param pos Engine.Vector2|table
function UI.LateSetActiveGroup:OnScrollMove(pos) end

---The function runs with no arguments once the item at this index, counted from 1, is in view.
---@param listIndex integer
---@param callback? function
function UI.LateSetActiveGroup:RegisterLateShow(listIndex, callback) end

function UI.LateSetActiveGroup:SetActiveWhenInViewport() end

---A value from 0 to 1 on two filled images: the front at once, the middle trailing after a delay.
---@class UI.ProgressBar : Engine.Component
---@field front Engine.Ui.Image?
---@field mid Engine.Ui.Image?
---@field tweenSpeed number Fill units a second; with fixedTweenTime, the trail's seconds.
---@field delayTime number
---@field fixedTweenTime boolean
---@field m_value number Read-only. -1 until it is first set.
---@field m_delayTimer number Read-only.
---@field m_fixedTweenTimer number Read-only.
UI.ProgressBar = {}

---Clamped to 0..1. withMid moves the middle bar at once; without it, the middle trails.
---@param value number
---@param withMid boolean
function UI.ProgressBar:SetValue(value, withMid) end

function UI.ProgressBar:SetZero() end

---Moves the middle bar on by a frame; call it in every frame.
---@param deltaTime number
function UI.ProgressBar:TweenMid(deltaTime) end

---A value from 0 to 1 on two sliders: the front at once, the middle trailing after a delay.
---@class UI.ProgressBarGroup : Engine.Component
---@field front Engine.Ui.Slider?
---@field mid Engine.Ui.Slider?
---@field tweenSpeed number Fill units a second; with fixedTweenTime, the trail's seconds.
---@field delayTime number
---@field fixedTweenTime boolean
---@field m_prevValue number Read-only.
---@field m_value number Read-only.
---@field m_delayTimer number Read-only.
---@field m_fixedTweenTimer number Read-only.
UI.ProgressBarGroup = {}

---@param value number
---@param withMid boolean
function UI.ProgressBarGroup:SetValue(value, withMid) end

---@param deltaTime number
function UI.ProgressBarGroup:TweenMid(deltaTime) end

---A list of any length over the scroll rect on its object that keeps cells only for the elements in sight, and fills them through callbacks.
---@class UI.RecycledList : Engine.Component
---@field axis UI.ScrollAxis Which way the elements follow each other; set it before Init.
---@field spacing number
---@field totalCount integer Read-only.
---@field cellsMade integer Read-only. The cells made so far, in sight or kept for later.
---@field firstShown integer Read-only. The element at the first cell in sight; -1 for none.
---@field shownCount integer Read-only.
UI.RecycledList = {}

---The cell that shows the element, or nil.
---@param index integer
---@return Engine.RectTransform?
function UI.RecycledList:CellOf(index) end

---`create()` gives a new cell's Engine.RectTransform; `refresh(cell, index)` fills a cell with an element, counted from 0; `giveBack(cell)` hears of a cell that is hidden and kept for later.
---@param content Engine.RectTransform?
---@param create? function
---@param refresh? function
---@param giveBack? function
function UI.RecycledList:Init(content, create, refresh, giveBack) end

---Shows count elements and fills the cells in sight again; with resetPosition from startItem.
---@param count integer
---@param resetPosition boolean
---@param startItem integer
function UI.RecycledList:RefillCells(count, resetPosition, startItem) end

---As RefillCells, gliding to startItem in 0.3 s.
---@param count integer
---@param resetPosition boolean
---@param startItem integer
function UI.RecycledList:RefillCellsAnimated(count, resetPosition, startItem) end

---@param index integer
function UI.RecycledList:RemoveElement(index) end

---Glides until the element is at the start of the view; `done` runs on arrival.
---@param index integer
---@param seconds number
---@param done? function
function UI.RecycledList:ScrollToElement(index, seconds, done) end

---Switches a rectangle between a regular and a pad layout, by the kind of screen.
---@class UI.ResolutionAdapter : Engine.Component
---@field type UI.e_Type_Resolution The kind of screen that the UI is laid out for; adapters read it when they start.
---@field trans Engine.RectTransform?
---@field m_src_Pos Engine.Vector2
---@field m_src_Width number
---@field m_src_Height number
---@field m_src_Scale Engine.Vector3
---@field m_Pad_Pos Engine.Vector2
---@field m_Pad_Width number
---@field m_Pad_Height number
---@field m_Pad_Scale Engine.Vector3
UI.ResolutionAdapter = {}

---Records the rectangle's place, size and scale as the regular (0) or pad layout.
---@param applyType integer
function UI.ResolutionAdapter:Apply(applyType) end

---Applies the regular layout for 0, the pad one for any other value.
---@param applyType integer
function UI.ResolutionAdapter:Show(applyType) end

---Submits its object's button when the scripts send "C_UI_RETURN_BUTTON_CLICK_MSG".
---@class UI.ReturnButtonReceiver : Engine.Component
---@field CheckMouseButton boolean Whether each receiver also sends that event when the right mouse button goes down.
---@field btn Engine.Ui.Button? Read-only.
UI.ReturnButtonReceiver = {}

---Hands every screen-touch notification to the scripts' event bus at once, under its own name.
---@class UI.ScreenToucherTransponder : Engine.Component
UI.ScreenToucherTransponder = {}

---Which way a scroller follows the finger.
---@enum UI.ScrollAxis
UI.ScrollAxis = {
    Horizontal = 0,
    Vertical = 1,
}

---Keeps its rectangle at another rectangle's anchored position, with an offset.
---@class UI.SimpleFollow : Engine.Component
---@field target Engine.RectTransform?
---@field anchorPosiOffset Engine.Vector2
UI.SimpleFollow = {}

---A UI line of even thickness, curved smoothly through a list of points in its object's space.
---@class UI.SmoothLine : Engine.Ui.Graphic
---@field points Engine.Vector2[]
---@field thickness number
---@field segments integer Straight pieces between two points, 1 to 64.
UI.SmoothLine = {}

---@return Engine.Vector2[]
function UI.SmoothLine:Curve() end

---Scrolls evenly spaced items by drag, coasts, and comes to rest on an item; reports its position in items.
---@class UI.SnapScroller : Engine.Component
---@field axis UI.ScrollAxis
---@field loop boolean The position runs on past both ends, and the selection wraps round.
---@field itemSize number How far a finger moves one item, in the units of the object's rectangle.
---@field decelerationRate number The share of its speed that the coasting keeps after one second.
---@field snapSpeed number Items a second below which the coasting ends and it glides to the nearest item.
---@field snapSeconds number
---@field totalCount integer
---@field position number Read-only.
---@field selection integer Read-only.
---@field onPositionChanged function?
---@field onSelectionChanged function?
UI.SnapScroller = {}

---@param index integer
function UI.SnapScroller:JumpTo(index) end

---Glides to the item; with loop the shorter way round. `done` runs on arrival.
---@param index integer
---@param seconds number
---@param ease Engine.Ease|string
---@param done? function
function UI.SnapScroller:ScrollTo(index, seconds, ease, done) end

function UI.SnapScroller:StopMotion() end

---Sprites by name, from a list; Init builds the table.
---@class UI.SpriteRefrence : Engine.Component
---@field Sprites (Engine.Sprite?)[]
UI.SpriteRefrence = {}

---Nil, after an error in the log, for a name that is not in the table.
---@param name string
---@return Engine.Sprite?
function UI.SpriteRefrence:GetSprite(name) end

function UI.SpriteRefrence:Init() end

---Queues a named event on the scripts' bus, with up to four integers or texts, for animation events.
---@class UI.UIAnimationNotification : Engine.Component
UI.UIAnimationNotification = {}

---@param evtName? string
function UI.UIAnimationNotification:SendEvent(evtName) end

---Queues the event with the values in order; an animation event gives the name and the values as one list.
---@param evtName string?
---@param p1 integer
---@overload fun(self: UI.UIAnimationNotification, values: any[])
function UI.UIAnimationNotification:SendEventIntParam1(evtName, p1) end

---Queues the event with the values in order; an animation event gives the name and the values as one list.
---@param evtName string?
---@param p1 integer
---@param p2 integer
---@overload fun(self: UI.UIAnimationNotification, values: any[])
function UI.UIAnimationNotification:SendEventIntParam2(evtName, p1, p2) end

---Queues the event with the values in order; an animation event gives the name and the values as one list.
---@param evtName string?
---@param p1 integer
---@param p2 integer
---@param p3 integer
---@overload fun(self: UI.UIAnimationNotification, values: any[])
function UI.UIAnimationNotification:SendEventIntParam3(evtName, p1, p2, p3) end

---Queues the event with the values in order; an animation event gives the name and the values as one list.
---@param evtName string?
---@param p1 integer
---@param p2 integer
---@param p3 integer
---@param p4 integer
---@overload fun(self: UI.UIAnimationNotification, values: any[])
function UI.UIAnimationNotification:SendEventIntParam4(evtName, p1, p2, p3, p4) end

---Queues the event with the values in order; an animation event gives the name and the values as one list.
---@param evtName? string
---@param p1? string
---@overload fun(self: UI.UIAnimationNotification, values: any[])
function UI.UIAnimationNotification:SendEventStringParam1(evtName, p1) end

---Queues the event with the values in order; an animation event gives the name and the values as one list.
---@param evtName? string
---@param p1? string
---@param p2? string
---@overload fun(self: UI.UIAnimationNotification, values: any[])
function UI.UIAnimationNotification:SendEventStringParam2(evtName, p1, p2) end

---Queues the event with the values in order; an animation event gives the name and the values as one list.
---@param evtName? string
---@param p1? string
---@param p2? string
---@param p3? string
---@overload fun(self: UI.UIAnimationNotification, values: any[])
function UI.UIAnimationNotification:SendEventStringParam3(evtName, p1, p2, p3) end

---Queues the event with the values in order; an animation event gives the name and the values as one list.
---@param evtName? string
---@param p1? string
---@param p2? string
---@param p3? string
---@param p4? string
---@overload fun(self: UI.UIAnimationNotification, values: any[])
function UI.UIAnimationNotification:SendEventStringParam4(evtName, p1, p2, p3, p4) end

---The nodes of a chapter map's road, drawn by the SmoothLine beside it, and their places in the world.
---@class UI.UIChapterRoadMap : Engine.Component
---@field RoadNodeList Engine.Vector2[]
UI.UIChapterRoadMap = {}

---@return UI.SmoothLine?
function UI.UIChapterRoadMap:GetLineRenderer() end

---@return integer
function UI.UIChapterRoadMap:GetNodeNumber() end

---@return Engine.RectTransform?
function UI.UIChapterRoadMap:GetRectTransform() end

---@return Engine.Vector3[]
function UI.UIChapterRoadMap:GetWorldNodePos() end

---@return Binding.LuaTable
function UI.UIChapterRoadMap:GetWorldNodePosLuaTable() end

---Hands the nodes to the line.
function UI.UIChapterRoadMap:SyncRenderData() end

---One named element of a screen.
---@class UI.UIElement
---@field type UI.ElementType
---@field name string
---@field reference Engine.Object?
UI.UIElement = {}

---A screen's named elements, for scripts to read.
---@class UI.UIFacade : Engine.Component
---@field uiName string
---@field uiElements UI.UIElement[]
UI.UIFacade = {}

---One hero shown in the UI, made and pooled by the character UI model manager from its "actor" row.
---@class UI.UIModel
---@field CLIP_EXTENSION string Read-only.
---@field templateID integer Read-only.
---@field modelType integer Read-only.
---@field photostudioName string Read-only.
---@field IsLoaded boolean Read-only.
---@field loadState UI.UIModel.LOADSTATE Read-only.
---@field isReleased boolean Read-only.
---@field modelPath string Read-only.
---@field modelName string Read-only.
---@field animToBePlayed UI.UIModel.AnimToBePlayed Read-only.
---@field rootTrans Engine.Transform? Read-only.
---@field modelGameObject Engine.SceneObject? Read-only.
---@field director Engine.Director? Read-only.
---@field directorCamera Engine.Camera? Read-only.
---@field directorLights Engine.Transform? Read-only.
---@field directorSFXs Engine.Transform? Read-only.
---@field matCtrl Torvik.Graphics.MaterialController? Read-only.
---@field AnimPlayer Framework.Animation.AnimationPlayer? The player of the model's animations; nil for none.
---@field OnResLoaded function? Called once, with the model, when it has been built.
---@field OnAnimFinished function? Called with the bare name of each animation that finishes.
UI.UIModel = {}

---Stops the director, and plays "<animGroup>/animName.motion" at the next tick.
---@param animName string
---@param transitionTime number
---@param replaySelf boolean
---@param startTime number
function UI.UIModel:PlayBattleAnimation(animName, transitionTime, replaySelf, startTime) end

---Stops the director, and plays "<animGroup>/animName.motion" at the next tick.
---@param animName string
---@param transitionTime number
---@param replaySelf boolean
---@param startTime number
function UI.UIModel:PlayShowcaseAnimation(animName, transitionTime, replaySelf, startTime) end

function UI.UIModel:ResetToDefault() end

---@param active boolean
function UI.UIModel:SetActive(active) end

function UI.UIModel:SetAllAudioSourcesDefaultVolume() end

---0 silences and disables every sound of the model; anything else enables each at that volume.
---@param volume number
function UI.UIModel:SetAllAudioSourcesVolume(volume) end

---@param parent Engine.Transform?
function UI.UIModel:SetParent(parent) end

---@param postion Engine.Vector3|table
function UI.UIModel:SetPosition(postion) end

---@param angle Engine.Vector3|table
function UI.UIModel:SetRotation(angle) end

---@param scale number
function UI.UIModel:SetScale(scale) end

---@param anisoLevel integer
function UI.UIModel:SetTexAnisoLevel(anisoLevel) end

---The animation that a UI model plays at its next tick, while `isValid`.
---@class UI.UIModel.AnimToBePlayed
---@field isValid boolean
---@field animPath string
---@field animPathExt string
---@field transitionTime number
---@field replaySelf boolean
---@field startTime number
UI.UIModel.AnimToBePlayed = {}

---How far a UI model has come: FAILED is a model whose asset or data row could not be had.
---@enum UI.UIModel.LOADSTATE
UI.UIModel.LOADSTATE = {
    NONE = 0,
    LOADING = 1,
    LOADED = 2,
    FAILED = 3,
}

---An on-screen control button that also fires hold notifications while a finger stays on it.
---@class UI.VirtualButton : Engine.Component
---@field enterHoldTime number Real seconds from the press to the first timed hold.
---@field holdInternalTime number Real seconds between the timed holds that follow.
---@field leastTriggerOnceHold boolean A press released before the first timed hold still fires one hold.
---@field cdImage Engine.Ui.Image?
---@field onObj Engine.SceneObject?
---@field offObj Engine.SceneObject?
---@field targetGraphic Engine.Ui.Image? Shows the pressed, highlighted and disabled sprites; timed holds need it.
---@field highlightedSprite Engine.Sprite?
---@field pressedSprite Engine.Sprite?
---@field disabledSprite Engine.Sprite?
---@field isOn boolean Shows onObj, or else offObj.
---@field isDown boolean Read-only.
---@field isUp boolean Read-only.
---@field isClick boolean Read-only.
---@field isHold boolean Read-only.
---@field isHover boolean Read-only.
---@field isInteractable boolean Read-only.
---@field cdProgress number
---@field rectTransform Engine.RectTransform? Read-only.
---@field OnButtonHold Base.Event Event. (entered, count): whether the timed holds have begun, and the holds of this press so far.
---@field OnButtonDown Base.Event Event.
---@field OnButtonUp Base.Event Event.
---@field OnButtonClick Base.Event Event.
---@field OnButtonEnter Base.Event Event.
---@field OnButtonExit Base.Event Event.
UI.VirtualButton = {}

---@param call? function
function UI.VirtualButton:OnClick(call) end

---@param call? function
function UI.VirtualButton:OnDown(call) end

---@param call? function
function UI.VirtualButton:OnEnter(call) end

---@param call? function
function UI.VirtualButton:OnExit(call) end

---Makes call the hold event's only listener; nil leaves none. OnClick, OnEnter, OnExit, OnDown and OnUp do the same for theirs.
---@param call? function
function UI.VirtualButton:OnHold(call) end

---Fires a hold notification now.
function UI.VirtualButton:OnPointerHold() end

---@param call? function
function UI.VirtualButton:OnUp(call) end

---Ends a press, with its up.
function UI.VirtualButton:Reset() end

---Switching off ends a press, with its up.
---@param interactable boolean
function UI.VirtualButton:SetInteractable(interactable) end

---The kinds of screen: regular or pad.
---@enum UI.e_Type_Resolution
UI.e_Type_Resolution = {
    Reguler = 0,
    Pad = 1,
}

---Plays a state of the animation controller beside it, after hiding the objects in needCloseList.
---@class UIAnimProxy : Engine.Component
---@field needCloseList (Engine.SceneObject?)[]
UIAnimProxy = {}

---On the first layer, from the state's start.
---@param stateName string
function UIAnimProxy:Play(stateName) end

---The hash is Engine.StateChart.Hash of the state's name.
---@param hash integer
function UIAnimProxy:PlayByHash(hash) end

---An arrow on a canvas's edge that points at a place in the world while that is off the canvas.
---@class UIEdgeArrow : Engine.Component
---@field TargetWorldPos Engine.Vector3 Replaced for good by the point in front of the camera once it is followed.
---@field CanvasRect Engine.RectTransform?
---@field arrow Engine.RectTransform? Anchored at the canvas's bottom-left corner.
---@field arrowDir Engine.RectTransform? Optional: the part whose up vector is turned towards the place.
---@field Camera3D Engine.Camera?
---@field ShowArrow boolean
---@field corners Engine.Vector3[]
---@field _05 Engine.Vector2
UIEdgeArrow = {}

---A point behind the camera mirrored to just in front of its plane; others as they are.
---@param camera Engine.Camera
---@param worldPos Engine.Vector3|table
---@return Engine.Vector3
function UIEdgeArrow.WorldPosCameraProjected(camera, worldPos) end

---@param camera Engine.Camera
---@param worldPos Engine.Vector3|table
---@return Engine.Vector2
function UIEdgeArrow.WorldToScreenPointProjected(camera, worldPos) end

---@param cam Engine.Camera?
function UIEdgeArrow:SetCamera3D(cam) end

---@param pos Engine.Vector3|table
function UIEdgeArrow:SetWorldPos(pos) end

---A shader clock for the image on its object.
---@class UIImageTimer : CurveTimer
UIImageTimer = {}

---Binds script functions to the input field on its object.
---@class UILuaEvent : Engine.Component
UILuaEvent = {}

---@param arg1? function
function UILuaEvent:InputOnSubmit(arg1) end

---@param arg1? function
function UILuaEvent:InputOnValueChange(arg1) end

function UILuaEvent:Release() end

---On the root of a UI effect: draws its emitters inside the UI while it is enabled.
---@class UIParitcleEffect : Engine.Component
---@field m_ec Torvik.Graphics.UIParticleEffectController Read-only.
UIParitcleEffect = {}

function UIParitcleEffect:DisableController() end

---@param arg1 Engine.ParticleEmitter?
function UIParitcleEffect:DisableParticle(arg1) end

function UIParitcleEffect:EnableController() end

---@param arg1 Engine.ParticleEmitter?
function UIParitcleEffect:EnableParticle(arg1) end

---A shader clock for the renderer on its object.
---@class UIParticleTimer : CurveTimer
UIParticleTimer = {}

---A marker on templates, without behaviour.
---@class UIRaycastDrawline : Engine.Component
UIRaycastDrawline = {}

---Has the canvas draw a renderer inside masked UI among its graphics, clipped by the masks above.
---@class UIStencilSet : Engine.Component
---@field m_StencilValue integer
---@field material Engine.Material? Read-only. The renderer's own material, which the stencil test is written to; nil without a renderer.
UIStencilSet = {}

function UIStencilSet:ModifiedMaterial() end

---Keeps a UI rectangle over a place in the world while that is near enough to the view.
---@class UIWorldPosSync : Engine.Component
---@field WorldPos Engine.Vector3
---@field WorldPosOffset Engine.Vector3
---@field WorldTarget Engine.Transform?
---@field RectTarget Engine.RectTransform?
---@field Camera3D Engine.Camera?
---@field ViewPointSafeDeltaX number
---@field ViewPointSafeDeltaY number
---@field isInScreen boolean
UIWorldPosSync = {}

---True and the place in UI units when it is ahead of the camera and within the view's margins.
---@param Cam Engine.Camera?
---@param worldPos Engine.Vector3|table
---@return boolean
---@return Engine.Vector3
function UIWorldPosSync.WorldPosToScreenPos(Cam, worldPos) end

---Shows one tile of an atlas, through the renderer's own material.
---@class UVTileAdjuster : Engine.Component
---@field Number_W integer
---@field Number_H integer
---@field Renderer Engine.Renderer?
---@field InvW number
---@field InvH number
---@field mat Engine.Material?
UVTileAdjuster = {}

---@param arg1 integer
function UVTileAdjuster:SetIndex(arg1) end

---What the views of a screen share: their own rectangle.
---@class ViewController : Engine.Component
---@field CachedRectTransform Engine.RectTransform? Read-only.
ViewController = {}

---How a parallax material treats coordinates beyond the sprite's rectangle of its atlas.
---@enum WRAP_MODE
WRAP_MODE = {
    MIRROR = 1,
    CLAMP = 2,
}

---Shows a picture from an HTTP or HTTPS address in the image on its object, and keeps a PNG copy of it on the device under its file name.
---@class WebRequestImage : Engine.Component
---@field isSaveLocally boolean Keep what is downloaded; true by default.
---@field width integer
---@field high integer
---@field cacheFolder string Read-only. The folder "DownloadImage" of the persistent data.
WebRequestImage = {}

---From the device if it is kept there, else downloaded; a failure leaves the image as it is.
---@param url string
function WebRequestImage:DownLoadSprite(url) end

---Pans and pinch-zooms the camera mount over a map on a table.
---@class WorldMapTableCameraCtrl : Engine.Component
---@field zoomMinFov number
---@field zoomMaxFov number
---@field fullViewFov number
---@field zoomSpeed number
---@field cameraDragMoveSpeed number
---@field mapWeight number
---@field mapHeight number
---@field topBorder number
---@field bottomBorder number
---@field leftBorder number
---@field rightBorder number
---@field m_myVirtualCamera Engine.CameraMount? Read-only.
---@field m_rigBrain Engine.CameraRig? Read-only.
---@field m_lastMousePos Engine.Vector3 Read-only.
WorldMapTableCameraCtrl = {}

---@param arg1 Engine.Vector3|table
---@param arg2 number
function WorldMapTableCameraCtrl:SetPosition(arg1, arg2) end

---The publisher SDK's base layer.
---@class keshbasesdk
keshbasesdk = {}

---Calls the publisher SDK's functions by name, with one callback.
---@class keshbasesdk.KeshBaseCallHalcyraSDK
---@field callBack function?
---@field InitHalcyraSDKFunName string Read-only.
---@field LoginHalcyraSDKFunName string Read-only.
---@field CheckBindHalcyraSDKFunName string Read-only.
---@field BindAccountHalcyraSDKFunName string Read-only.
---@field LogoutHalcyraSDKFunName string Read-only.
---@field GetLocalProductInfoHalcyraSDKFunName string Read-only.
---@field PayHalcyraSDKFunName string Read-only.
---@field GAEventTrackCyraSDKFunName string Read-only.
---@field SDKExitGameSDKFunName string Read-only.
---@field KeshCertificateFunName string Read-only.
---@field KeshCertificateCallFunName string Read-only.
---@field AIHelpCallFunName string Read-only.
---@field PushReceiveFunName string Read-only.
---@field PushClickFunName string Read-only.
keshbasesdk.KeshBaseCallHalcyraSDK = {}

---@return keshbasesdk.KeshBaseCallHalcyraSDK
function keshbasesdk.KeshBaseCallHalcyraSDK.getInstance() end

---@param arg1? string
---@param arg2? string
function keshbasesdk.KeshBaseCallHalcyraSDK:CertificateCyraSDK(arg1, arg2) end

function keshbasesdk.KeshBaseCallHalcyraSDK:FetchAiHelpUnreadMsgCount() end

---@param arg1? string
---@param arg2? string
---@return string?
function keshbasesdk.KeshBaseCallHalcyraSDK:GetCustomValue(arg1, arg2) end

---@return boolean
function keshbasesdk.KeshBaseCallHalcyraSDK:IsCertificationEnableCyraSDK() end

function keshbasesdk.KeshBaseCallHalcyraSDK:LogoutAiHelpUser() end

---@param arg1 string
function keshbasesdk.KeshBaseCallHalcyraSDK:OnKeshHalcyraSDKCallback(arg1) end

---@param arg1? string
---@param arg2? string
function keshbasesdk.KeshBaseCallHalcyraSDK:OpenAiHelpPage(arg1, arg2) end

function keshbasesdk.KeshBaseCallHalcyraSDK:RefreshCertificationCyraSDK() end

function keshbasesdk.KeshBaseCallHalcyraSDK:RegisterAiHelpEvent() end

---@param arg1? string
---@param arg2? string
---@param arg3? string
---@param arg4? string
---@param arg5? string
function keshbasesdk.KeshBaseCallHalcyraSDK:SetAiHelpUserInfo(arg1, arg2, arg3, arg4, arg5) end

---@param arg1? function
function keshbasesdk.KeshBaseCallHalcyraSDK:SetKeshCallBack(arg1) end

---@param arg1? string
function keshbasesdk.KeshBaseCallHalcyraSDK:SetLoginUIOrientation(arg1) end

---@param arg1 boolean
function keshbasesdk.KeshBaseCallHalcyraSDK:SetLoginUIShowWXLogin(arg1) end

function keshbasesdk.KeshBaseCallHalcyraSDK:SetPushResultHandler() end

function keshbasesdk.KeshBaseCallHalcyraSDK:ShowCollectThirdInfoCyraSDK() end

function keshbasesdk.KeshBaseCallHalcyraSDK:ShowCollectUserInfoCyraSDK() end

---The publisher SDK's support class on Android.
---@class keshbasesdk.KeshHalcyraEngineSupportAndroid
---@field mHalcyraPluginClass Java.Object
keshbasesdk.KeshHalcyraEngineSupportAndroid = {}

---@return keshbasesdk.KeshHalcyraEngineSupportAndroid
function keshbasesdk.KeshHalcyraEngineSupportAndroid.getInstance() end

---@param arg1? string
function keshbasesdk.KeshHalcyraEngineSupportAndroid:CallJavaHalcyraAutoLogoutCallback(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraEngineSupportAndroid:CallJavaHalcyraBindAccountCallBack(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraEngineSupportAndroid:CallJavaHalcyraCertificateCallback(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraEngineSupportAndroid:CallJavaHalcyraCertificationListener(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraEngineSupportAndroid:CallJavaHalcyraCheckBindCallBack(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraEngineSupportAndroid:CallJavaHalcyraExitGame(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraEngineSupportAndroid:CallJavaHalcyraGetLocalProductInfoCallBack(arg1) end

---@param arg1 boolean
function keshbasesdk.KeshHalcyraEngineSupportAndroid:CallJavaHalcyraIsCertificationEnableCallback(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraEngineSupportAndroid:CallJavaHalcyraLoginCallBack(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraEngineSupportAndroid:CallJavaHalcyraPayCallBack(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraEngineSupportAndroid:CallJavaInitCallBack(arg1) end

---Passes the publisher SDK's answers on to the support class of the system.
---@class keshbasesdk.KeshHalcyraSDK
keshbasesdk.KeshHalcyraSDK = {}

---@return keshbasesdk.KeshHalcyraSDK
function keshbasesdk.KeshHalcyraSDK.getInstance() end

---@param arg1? string
function keshbasesdk.KeshHalcyraSDK:CallJavaHalcyraAutoLogoutCallback(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraSDK:CallJavaHalcyraBindAccountCallBack(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraSDK:CallJavaHalcyraCheckBindCallBack(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraSDK:CallJavaHalcyraExitGame(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraSDK:CallJavaHalcyraGetLocalProductInfoCallBack(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraSDK:CallJavaHalcyraLoginCallBack(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraSDK:CallJavaHalcyraPayCallBack(arg1) end

---@param arg1? string
function keshbasesdk.KeshHalcyraSDK:CallJavaInitCallBack(arg1) end

