/*
 * Gathers the registration of every scene module behind one call, passing the same registry to
 * each in turn.
 */
#include "scenes/scenes_types.h"

#include "base/type_registry.h"
#include "scenes/character/character_types.h"
#include "scenes/chess/chess_types.h"
#include "scenes/dice/dice_types.h"
#include "scenes/dungeons/dungeons_types.h"
#include "scenes/explore/explore_types.h"
#include "scenes/mainstage/mainstage_types.h"
#include "scenes/playercard/playercard_types.h"
#include "scenes/timeline/timeline_types.h"

namespace Gameplay {

// A new module needs both its include above and its call here; without the call its types stay
// unknown to scripts.
void RegisterScenesTypes(Base::TypeRegistry& types) {
    Gameplay::Character::RegisterCharacterTypes(types);
    Gameplay::Character::Dice::RegisterDiceTypes(types);
    Gameplay::Character::PlayerCard::RegisterPlayerCardTypes(types);
    Gameplay::Dungeons::RegisterDungeonsTypes(types);
    Gameplay::TimelineCustom::RegisterTimelineTypes(types);
    Gameplay::MainStage::RegisterMainStageTypes(types);
    // Chess lives outside `Gameplay`, hence the different root.
    Torvik::Experimental::Chess::RegisterChessTypes(types);
    Explore::RegisterExploreTypes(types);
}

}  // namespace Gameplay
