#include "shell/launcher/debug_overlay.h"

#include "engine/host/host.h"
#include "engine/loop/time.h"
#include "engine/ui/gui.h"
#include "resources/download/download_manager.h"
#include "resources/manager/resource_manager.h"
#include "script/host/lua_script_mgr.h"
#include "shell/launcher/byte_text.h"

namespace Ilvo {
namespace {

namespace Gui = Engine::Gui;
using Torvik::Lua::LuaScriptMgr;

constexpr float kFontSize = 26.0f;
constexpr Engine::Color kInfoColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
constexpr Engine::Color kErrorColor{1.0f, 0.0f, 0.0f, 1.0f};

std::string Megabytes(float bytes) {
    return Base::Format("{0:0.##}", TruncateToHundredths(bytes / kMegabyte));
}

float ScriptHeapBytes() {
    return LuaScriptMgr::IsValid() ? static_cast<float>(LuaScriptMgr::GetMainState()->BytesInUse()) : 0.0f;
}

}  // namespace

void DebugOverlay::LayOut(Engine::Vector2 screen) {
    m_errorClearRect = {0, 90, 2000, 30};
    m_errorContentRect = {0, 120, screen.x, screen.y};
    m_infoContentRect = {0, 0, screen.x, 60};
}

void DebugOverlay::Draw() {
    DrawInfo();
    if (!m_errorMessage.empty()) {
        DrawErrors();
    }
}

void DebugOverlay::DrawInfo() {
    m_fps = SmoothFrameRate(m_fps, Engine::Time::UnscaledDelta());
    const std::string info = fmt::format("download speed:{} \nFPS:{}\nheap mem:{}", Megabytes(DownloadManager::speed()),
                                         std::trunc(m_fps), Megabytes(ScriptHeapBytes()));
    Gui::Label(m_infoContentRect, info, {.fontSize = kFontSize, .bold = true, .color = kInfoColor});
}

void DebugOverlay::DrawErrors() {
    if (Gui::Button(m_errorClearRect, "Clear")) {
        m_errorMessage.clear();
    }
    const Engine::DeviceFacts& device = Engine::CurrentHost().Device();
    const std::string text = fmt::format("version:{}\ndt: {} dn: {}\n{}", ResourceManager::Instance().GetVersionLocal(),
                                         device.type, device.name, m_errorMessage);
    Gui::Box(m_errorContentRect, text,
             {.fontSize = kFontSize, .bold = true, .color = kErrorColor, .align = Engine::Ui::Align::TopLeft});
}

}  // namespace Ilvo
