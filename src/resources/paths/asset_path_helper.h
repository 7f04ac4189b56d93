/*
 * Builds asset paths and names from format patterns held as constant function objects. Each member
 * of the helper is called like a function and returns a new string. Nothing checks that the asset
 * exists.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>

/// Makes an asset path by filling the holes of a pattern, in order.
template <class... Parts>
struct AssetPathPattern {
    // The format string type checks a pattern at compile time against the argument types, so a
    // pattern with more holes than parts doesn't build.
    fmt::format_string<const Parts&...> pattern;

    // The parts are only borrowed during the call, so temporaries made from literals are fine.
    [[nodiscard]] std::string operator()(const Parts&... parts) const { return fmt::format(pattern, parts...); }
};

/// Turns the name of a piece of content into its asset path: `CAssetPathHelper::GetSkillIcon("fire")`. Any thread.
struct CAssetPathHelper {
    using ByName = AssetPathPattern<std::string>;
    using ByGroupAndName = AssetPathPattern<std::string, std::string>;
    using ByNumber = AssetPathPattern<int>;

    // The group is the folder and comes first: ("hero", "run") gives
    // "Assets/InBundle/Battle/Anim/hero/run.anim".
    static constexpr ByGroupAndName GetBattleActorAnimPath{"Assets/InBundle/Battle/Anim/{}/{}.anim"};
    // Differs from the clip's path only in its extension, so the same two arguments find both.
    static constexpr ByGroupAndName GetBattleActorAnimOffsetPath{"Assets/InBundle/Battle/Anim/{}/{}.bytes"};
    static constexpr ByName GetBattleActorPrefabPath{"Assets/InBundle/Battle/Prefab/{}.prefab"};
    // Adds nothing: the argument comes back unchanged, so it must already be the full path.
    static constexpr ByName GetBattleArtifactPrefabPath{"{}"};
    static constexpr ByName GetBattleCardPath{"Assets/InBundle/Battle/Prefab/{}.prefab"};
    static constexpr ByName GetBattleCutscenePath{"Assets/InBundle/Battle/Cutscene/{}.prefab"};
    // The same pattern as for actors and cards, so equal names among the three give the same path.
    static constexpr ByName GetMythicalBattlePath{"Assets/InBundle/Battle/Prefab/{}.prefab"};

    static constexpr ByGroupAndName GetShowcaseActorAnimPath{"Assets/InBundle/Showcase/Anim/{}/{}.anim"};
    static constexpr ByName GetShowcaseActorPrefabPath{"Assets/InBundle/Showcase/Prefab/{}.prefab"};
    static constexpr ByName GetShowcaseActorPhotostudioPath{"Assets/InBundle/Showcase/PhotostudioProfiles/{}.asset"};
    static constexpr ByName GetShowcaseActorShowupPath{"Assets/InBundle/Showcase/Showups/{}.prefab"};
    static constexpr ByName GetMythicalShowcasePath{"Assets/InBundle/Showcase/Prefab/{}.prefab"};

    static constexpr ByName GetDeclarationXmlFilePath{"Assets/InBundle/Data/Declaration/{}.xml"};
    // Gives a bare name rather than a path: 7 becomes "Actor7ExtraDeclaration".
    static constexpr ByNumber GetActorExtraDeclarationXmlName{"Actor{}ExtraDeclaration"};
    static constexpr ByNumber GetElfExtraDeclarationXmlName{"Elf{}ExtraDeclaration"};
    static constexpr ByName GetBadWordsFilePath{"Assets/InBundle/Data/Badwords/{}.txt"};

    static constexpr ByName GetActorHeadIcon{"Assets/InBundle/UI/Image/Hero_Icon/{}.png"};
    static constexpr ByName GetMythicalAnimalsHeadIcon{"Assets/InBundle/UI/Image/MythicalAnimals_Icon/{}.png"};
    // The 0 before the hole is literal text, not a width: 3 gives "Torvik_Avatar-Frame_03.png".
    static constexpr ByNumber GetMythicalAnimalsFrameIcon{
        "Assets/InBundle/UI/Image/MythicalAnimals_UI/Torvik_Avatar-Frame_0{}.png"};
    static constexpr ByName GetHeroCardIcon{"Assets/InBundle/UI/Image/Cards_img/{}.png"};
    static constexpr ByName GetSkillIcon{"Assets/InBundle/UI/Image/Hero_Skill_Icon/{}.png"};
    static constexpr ByName GetEquipmentIcon{"Assets/InBundle/UI/Image/Equip_Icon/{}.png"};
    static constexpr ByName GetRunestoneIcon{"Assets/InBundle/UI/Texture/Rune_icon/{}.png"};
    static constexpr ByName GetTalentIcon{"Assets/InBundle/UI/Image/Hero_Talent_Icon/{}.png"};
    static constexpr ByName GetHeadFrame{"Assets/InBundle/UI/Image/Battle_UI/{}.png"};
};
