#include "scenes/chess/chess_system.h"

#include <cmath>

#include "base/log.h"
#include "engine/loop/application.h"

namespace Torvik::Experimental::Chess {

namespace {

constexpr float kCameraHeight = 6.0f;
constexpr Engine::Vector3 kCameraAngles{70.0f, 0.0f, 0.0f};

std::shared_ptr<ChessSystem>& TheSystem() {
    static std::shared_ptr<ChessSystem> system;
    return system;
}

// A restart builds its board afresh: the scene objects of this one go with the application.
const bool kReleasedAtQuit = (
    Engine::Application::OnQuitting() +=
    [] {
        if (const std::shared_ptr<ChessSystem> system = std::move(TheSystem())) {
            system->Release();
        }
    },
    true);

}  // namespace

ChessSystem& ChessSystem::instance() {
    if (!TheSystem()) {
        TheSystem() = std::make_shared<ChessSystem>();
    }
    return *TheSystem();
}

// Empty parts until the first `Init`, so that the accessors always have something to show.
ChessSystem::ChessSystem()
    : m_board(std::make_shared<CheckerBoard>()),
      m_fundation(std::make_shared<CheckerBoardFoundation>()),
      m_Camera(std::make_shared<CheckerCamera>(kCameraHeight, kCameraAngles)),
      m_fogMgr(std::make_shared<ChessFog>()),
      m_pawnMgr(std::make_shared<PawnManager>()) {}

void ChessSystem::Init(const CheckerBoardCreateInfo& info) {
    Release();
    // Counted as built from the start, so that a part that throws (a board too large for its fog) takes the parts
    // built before it down with it.
    m_inited = true;
    try {
        m_board = std::make_shared<CheckerBoard>();
        m_board->Init();
        m_board->CreateCheckerBoard(info);
        m_fundation = std::make_shared<CheckerBoardFoundation>();
        m_fundation->Init(info);
        m_Camera = std::make_shared<CheckerCamera>(kCameraHeight, kCameraAngles);
        m_Camera->Init(m_fundation->Root());
        m_fogMgr = std::make_shared<ChessFog>();
        m_fogMgr->Init(info.X, info.Y);
        m_pawnMgr = std::make_shared<PawnManager>();
        m_pawnMgr->Init(info.X, info.Y);
    } catch (...) {
        Release();
        throw;
    }
}

void ChessSystem::Tick(float deltaTime) {
    if (!m_inited) {
        return;
    }
    if (!std::isfinite(deltaTime)) {
        // Smoothing would carry it into the table's and the camera's places for good.
        Base::LogError("ChessSystem.Tick: the frame time {} is not a finite number; the board skips this tick",
                       deltaTime);
        return;
    }
    m_fundation->Tick(deltaTime);
    m_Camera->Tick(deltaTime);
    m_fogMgr->Tick(deltaTime);
    m_pawnMgr->Tick(deltaTime);
}

void ChessSystem::Release() {
    if (!m_inited) {
        return;
    }
    m_inited = false;
    m_board->ClearBoard();
    m_fundation->ClearFoundation();
    m_Camera->Release();
    m_fogMgr->Release();
    m_pawnMgr->Release();
}

}  // namespace Torvik::Experimental::Chess
