/*
 * Casts rays at a single box that is turned and scaled, and checks the distance in world units or
 * that there is no hit.
 */
#include "engine/graphics/box_collider.h"

#include "engine/scene/transform.h"
#include "stage.h"

namespace Engine {
namespace {

using Colliders = Stage;

TEST_F(Colliders, ARayMeetsTheBoxTurnedAndScaledWithItsObjectAndMeasuresInTheWorld) {
    const auto box = Place<BoxCollider>({0.0f, 0.0f, 5.0f});
    box->size = {2.0f, 2.0f, 2.0f};
    // Gives half-widths of 1 along x and 3 along z, so that mixing up the axes or the order of
    // turning and scaling would change the distance.
    box->GetTransform()->SetLocalScale({1.0f, 1.0f, 3.0f});
    box->GetTransform()->SetRotation(glm::angleAxis(glm::radians(45.0f), Vector3(0.0f, 1.0f, 0.0f)));

    struct Case {
        Ray ray;
        float maxDistance;
        std::optional<float> distance;
    };
    // Turned by 45 degrees, the faces at a half-width of 1 cross the line x = 0 at sqrt(2) from the centre, before the
    // faces at 3 do.
    const float side = 5.0f - std::sqrt(2.0f);
    // The near side lies at 5 - 1.414 = 3.586. A direction of length 2 must not halve that, and a
    // limit 0.01 short of it must miss.
    const Case cases[] = {
        {{{0, 0, 0}, {0, 0, 1}}, 20.0f, side},
        {{{0, 0, 0}, {0, 0, 2}}, 20.0f, side},  // the direction's length does not matter
        {{{0, 0, 0}, {0, 0, 1}}, side - 0.01f, std::nullopt},
        {{{0, 3, 0}, {0, 0, 1}}, 20.0f, std::nullopt},
        {{{0, 0, 5}, {1, 0, 0}}, 20.0f, 0.0f},  // from inside
        {{{0, 0, 0}, {0, 0, -1}}, 20.0f, std::nullopt},
    };
    for (const Case& test : cases) {
        const std::optional<float> distance = box->Raycast(test.ray, test.maxDistance);
        // Stops before the distance is read from an empty optional.
        ASSERT_EQ(distance.has_value(), test.distance.has_value()) << test.ray.origin.y << " " << test.ray.direction.z;
        if (distance) {
            EXPECT_NEAR(*distance, *test.distance, 1e-4f);
        }
    }

    // A ray without a direction is a mistake of the caller and not a miss.
    EXPECT_THROW(static_cast<void>(box->Raycast({{}, {0, 0, 0}}, 20.0f)), std::invalid_argument);
    box->SetEnabled(false);
    EXPECT_FALSE(box->Raycast({{}, {0, 0, 1}}, 20.0f));
    box->SetEnabled(true);
    box->GetTransform()->SetLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(box->Raycast({{}, {0, 0, 1}}, 20.0f)) << "a flat box is missed";
}

}  // namespace
}  // namespace Engine
