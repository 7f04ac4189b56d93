/*
 * Loads images, sprites, button states, prefabs and mini images through the resource caches and
 * checks who holds what. The fixture launches a device whose icons can be told apart by their
 * width, so a sprite's texture tells which load has won. Loads deliver while frames are stepped,
 * so the tests alternate loader calls with Step or StepUntil. Results are read from the sprites
 * shown, from the reference counts of resources and from the bundles that are still open.
 */
#include "base/type_registry.h"
#include "content.h"
#include "engine/assets/bundle.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/loop/application.h"
#include "engine/scene/cloning.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "resources/cache/resource_cache_loader.h"
#include "resources/cache/resource_cache_mini_image.h"
#include "resources/cache/resource_cache_prefab.h"
#include "resources/resource_hooks.h"

namespace Ilvo {
namespace {

using namespace Testing;
using Engine::Create;
using Engine::Handle;
using Engine::SceneObject;
using Engine::Ui::Button;
using Engine::Ui::Image;
using Engine::Ui::RawImage;
using Loader = ResourceCacheLoader;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kChest = "Items/Chest.prefab";

std::string Icon(int width) {
    return fmt::format("Icons/Icon{}.png", width);
}

struct Caches : DeviceTest {
    Caches() {
        Files files{{"pack.json", R"({"bundles": [{"name": "icons", "assets": ["Icons"], "ship": false}]})"},
                    {kChest, R"({"position": [1, 2, 3]})"}};
        // Icon n is n pixels wide and one high, so WidthOf can name it, and 0 stays free for no
        // sprite.
        for (int width = 1; width <= 4; ++width) {
            files[Icon(width)] = Engine::Image(width, 1, Engine::kWhite).EncodePng();
        }
        Launch(files);
    }

    /// Which icon it is, or 0.
    static int WidthOf(Handle<Engine::Sprite> sprite) { return sprite ? sprite->texture->Width() : 0; }
    // The lookup takes a reference of its own. It is given back before the count is read, so the
    // result is what the others hold.
    static int References(const std::string& path) {
        const ResourcePtr resource = Manager().TryLoadAsync(path, Base::TypeOf<Engine::EngineObject>());
        resource->Release();
        return resource->count;
    }
    // Objects and bundles may go some frames after their last user, hence the steps before
    // looking.
    static void ExpectNothingLoaded() {
        Step(6);
        EXPECT_THAT(Engine::Bundle::All(), IsEmpty());
    }

    const Base::TypeInfo& objectType = Base::TypeOf<SceneObject>();
};

TEST_F(Caches, DuplicatedRowsHoldTheirOwnReferencesAndLeaveNoneBehind) {
    const auto list = Create<SceneObject>("List");
    const auto row = Create<SceneObject>("Row");
    row->GetTransform()->SetParent(list->GetTransform());
    // No frame is stepped between these loads and the first copy, so the copy is made while the
    // icon may still be on its way and has to end up with it all the same.
    Loader::LoadImageAsync(*row->AddComponent<Image>(), Icon(1));
    Loader::LoadPrefab(*row->GetTransform(), kChest, false);
    Loader::LoadSprite(*row->AddComponent<Engine::SpriteRenderer>(), "Unknown.png");
    const auto early = Engine::Clone(*row, list->GetTransform());
    ASSERT_TRUE(StepUntil([&] { return WidthOf(early->GetComponent<Image>()->GetSprite()) == 1; }));

    // The second copy is taken while the row is switched off, and has to hold its references
    // nonetheless.
    row->SetActive(false);
    const auto hidden = Engine::Clone(*row, list->GetTransform());
    Loader::LoadImage(*early->GetComponent<Image>(), Icon(2));
    Step();
    // Icon 1 is held by row and hidden, as early has moved on to icon 2. The chest is held by row,
    // early and hidden, which makes 3.
    EXPECT_EQ(References(Icon(1)), 2);
    EXPECT_EQ(References(kChest), 3);
    // One child means that the copy has a single chest, not a copied instance beside one of its
    // own.
    EXPECT_EQ(hidden->GetTransform()->Find("__loaded_prefab__")->ChildCount(), 1);
    EXPECT_FALSE(SceneObject::Find("/Chest(Copy)")) << "the copy of the instance has gone";

    // The source of the copies goes first, which must not take the icon from the copy that
    // remains.
    Engine::DestroyNow(row);
    Step(3);
    EXPECT_EQ(WidthOf(hidden->GetComponent<Image>()->GetSprite()), 1);
    Engine::Destroy(list);
    ExpectNothingLoaded();
    // The missing sprite is reported once, though the row that asked for it was copied twice.
    EXPECT_THAT(log.Errors(), ElementsAre("ResourceManager.Load load failed:Unknown.png"));
}

TEST_F(Caches, EachSlotOfAButtonHasItsOwnItem) {
    const auto object = Create<SceneObject>();
    const auto button = object->AddComponent<Button>();
    Loader::LoadButtonPress(*button, Icon(1), nullptr);
    EXPECT_FALSE(object->GetComponent<ResourceHolderComponent>()) << "it tints, and swaps no sprites";

    button->SetTransition(Engine::Ui::Transition::SpriteSwap);
    Loader::LoadButtonHightlighted(*button, Icon(1), nullptr);
    Loader::LoadButtonPress(*button, Icon(2), nullptr);
    Loader::LoadButtonDisable(*button, Icon(3), nullptr);
    // The copy takes references of its own, so icons 1, 2 and 3 stand at 2 each. The next call
    // empties the pressed slot of the original alone, which leaves widths 1, 0, 3 and counts 2, 1,
    // 2.
    Engine::Clone(*object);
    Loader::LoadButtonPressAsync(*button, "", nullptr);
    const Engine::Ui::StateSprites& sprites = button->Sprites();
    EXPECT_THAT((std::array{WidthOf(sprites.highlighted), WidthOf(sprites.pressed), WidthOf(sprites.disabled)}),
                ElementsAre(1, 0, 3));
    EXPECT_THAT((std::array{References(Icon(1)), References(Icon(2)), References(Icon(3))}), ElementsAre(2, 1, 2));
}

TEST_F(Caches, ALoadThatIsOvertakenOrLosesItsTargetShowsNothing) {
    const auto object = Create<SceneObject>();
    const auto image = object->AddComponent<Image>();
    const auto doomed = Create<SceneObject>()->AddComponent<RawImage>();
    const auto doomedOwner = doomed->Owner();
    // The component goes right after its load has started while its owner lives on, so the load is
    // left without a target.
    Loader::LoadRawImageAsync(*doomed, Icon(4));
    Engine::DestroyNow(doomed);
    // The first of two callbacks on one resource calls off the second.
    const auto first = ResourceCache::defaultCache().LoadAsync(
        Icon(1), Base::TypeOf<Engine::Sprite>(), [&](auto, auto&) { Loader::LoadImage(*image, Icon(2)); });
    Loader::LoadImageAsync(*image, Icon(1));
    ASSERT_TRUE(StepUntil([&] { return first->isDone(); }));
    // Two more frames give the load that was called off a chance to put icon 1 over icon 2.
    Step(2);
    EXPECT_EQ(WidthOf(image->GetSprite()), 2);

    // No path at all leaves icon 2 in place, unlike the next call, which empties the image.
    Loader::LoadImageAsync(*image, std::nullopt);
    EXPECT_EQ(WidthOf(image->GetSprite()), 2);
    Loader::LoadImage(*image, "");
    EXPECT_EQ(WidthOf(image->GetSprite()), 0);
    // The item is the test's own hold on icon 1 and can be given back once; a second release
    // throws.
    first->Release();
    EXPECT_THROW(first->Release(), Base::NullError);
    Engine::Destroy(doomedOwner);
    ExpectNothingLoaded();
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Caches, AnItemThatItsOwnInstanceGivesBackLeavesNothingInThePool) {
    // Static because a member function of a local class cannot use the automatic variables of the
    // function around it.
    static ResourceCache::ItemPtr item;
    struct Quitter final : Engine::Component {
        void OnCreate() override {
            if (item) {
                // The pointer is cleared before the release, so a further OnCreate finds null and
                // gives nothing back twice.
                std::exchange(item, nullptr)->Release();
            }
        }
    };
    Base::Types().Class<Quitter, Engine::Component>("Quitter");
    // Added to the loaded prefab itself, so that its instances carry it. The item is still null
    // here, so an OnCreate at this point would release nothing.
    Manager().LoadAsset<SceneObject>(kChest)->AddComponent<Quitter>();
    // The instance gives the item back while it is being created, so the callback must not run.
    item = ResourceCache::defaultCache().LoadAsync(kChest, objectType, [](auto, auto&) { ADD_FAILURE(); });
    Step(2);
    EXPECT_FALSE(item);
    EXPECT_FALSE(SceneObject::Find("/Chest(Copy)"));
    EXPECT_FALSE(ResourceCache::defaultCache().Load("Unknown.prefab", objectType)->prefabInstance);
}

TEST_F(Caches, AParkedInstanceComesBackInItsFirstPlacement) {
    int made = 0;
    // Counts the instances made, to show at the end that one has served all three loads.
    ResourceHooks::Get().instantiated += [&](auto) { ++made; };
    const auto cache = std::make_shared<ResourceCachePrefab>("chests");
    const auto item = cache->LoadAsync(kChest, objectType, [](auto, auto&) { ADD_FAILURE(); });
    item->Release();
    // The path differs in case from the one loaded above, yet finds the same item.
    ASSERT_EQ(cache->Load("items/chest.prefab", objectType), item);
    const auto instance = item->prefabInstance;
    ASSERT_TRUE(instance) << "it was parked while it was loading";

    instance->GetTransform()->SetLocalPosition({9, 9, 9});
    item->Release();
    // The item is parked already, so giving it back again is an error.
    EXPECT_THROW(item->Release(), std::invalid_argument);
    Handle<Engine::EngineObject> delivered;
    EXPECT_EQ(cache->LoadAsync(kChest, objectType, [&](auto object, auto&) { delivered = object; }), item);
    // Even an instance that is ready is not delivered within the call, but in the next frame.
    EXPECT_FALSE(delivered);
    Step();
    EXPECT_EQ(delivered, instance);
    // The move to 9, 9, 9 is undone: the position is the prefab's own again. Parent and active
    // state stay as the cache keeps them.
    EXPECT_EQ(instance->GetTransform()->LocalPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(instance->GetTransform()->Parent()->Name(), "__prefab_cache_chests_1__");
    EXPECT_FALSE(instance->IsActiveSelf());
    EXPECT_EQ(made, 1);
}

TEST_F(Caches, ParkedItemsGoByCountByTimeAndWhenMemoryIsShort) {
    auto cache = std::make_shared<ResourceCachePrefab>("chests", 10, 2, 1.0f);
    // All owners hold their chest at the same time, so `count` of them are in use before the first
    // is parked. Loading and destroying one by one could reuse a single item.
    const auto parkSome = [&](int count) {
        std::vector<Handle<SceneObject>> owners;
        for (int i = 0; i < count; ++i) {
            Loader::LoadPrefab(*owners.emplace_back(Create<SceneObject>())->GetTransform(), kChest, false, cache.get());
        }
        std::ranges::for_each(owners, Engine::DestroyNow);
    };
    // The frame after the jump lets the cache drop what is due. Parked items keep their
    // references, so the count tells how many are left.
    const auto parkedAfter = [&](double seconds) {
        host.Advance(seconds);
        Step();
        return References(kChest);
    };
    parkSome(4);
    EXPECT_EQ(parkedAfter(0.5), 4);
    EXPECT_EQ(parkedAfter(0.6), 2);
    parkSome(1);
    // The checks fall about 0.5, 1.1 and 10.6 seconds after the four were parked. The one parked
    // in between is only 9.5 seconds old by now, so it alone remains.
    EXPECT_EQ(parkedAfter(9.5), 1);
    cache.reset();
    Engine::Application::OnLowMemory()();
    ExpectNothingLoaded();
    EXPECT_THROW(std::ignore = ResourceCache::GetCache(1), std::out_of_range);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Caches, MiniImagesAreDownloadedFirstAndSurviveAFailedLoad) {
    std::vector<bool> results;
    std::vector<float> progress;
    for (const char* name : {"ICONS", "unknown"}) {
        const std::size_t before = results.size();
        ResourceCacheMiniImage::InitMiniImageAsync(
            name, [&](bool ok) { results.push_back(ok); }, [&](float part) { progress.push_back(part); });
        // Waits for one more result than before, so the second name starts only after the first
        // has ended.
        ASSERT_TRUE(StepUntil([&] { return results.size() > before; }));
    }
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_THAT(progress, AllOf(Not(IsEmpty()), testing::Each(testing::Le(0.5f))));
    Step(3);
    EXPECT_EQ(WidthOf(ResourceCacheMiniImage::Load(Icon(3))), 3);
    // The bundle was found as "ICONS", but the path of an image has to match in case.
    EXPECT_FALSE(ResourceCacheMiniImage::Load("icons/icon3.png"));
}

}  // namespace
}  // namespace Ilvo
