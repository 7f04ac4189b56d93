/*
 * Taps on links in a laid-out text and checks what the click helper does with their ids. With a
 * listener the id is handed over and nothing is opened; a helper that never had one opens web
 * addresses through the device and logs other ids. InWorld takes a link's place from the layout,
 * so the taps follow the text wherever it stands. Links count from 1, and 0 means no link.
 */
#include "ui/text/hyper_click_helper.h"

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/text.h"
#include "support/log_capture.h"
#include "support/test_host.h"
#include "support/test_screen.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Links : public Engine::Ui::UiTest {
protected:
    Links() {
        // One id is bare and the other quoted; LinkId gives both without quotes.
        text->SetText(
            "See <link=https://example.org/rules?a=1&b=2>the rules</link> or <link=\"open:shop\">the shop</link>.");
    }

    /// Where in the world the middle of the link's first letter is; over the screen, that is its pixel.
    Engine::Vector3 InWorld(int link) const {
        const Engine::Ui::TextLayout layout = text->LayOut();
        for (const auto& [letter, pen, advance] : layout.letters) {
            if (letter.link == link) {
                // Half the advance to the right and 4 above the pen aims inside the letter, not at
                // its edge.
                return text->GetTransform()->PointToWorld({pen.x + advance / 2.0f, pen.y + 4.0f, 0.0f});
            }
        }
        throw std::out_of_range("no such link");
    }
    Engine::Vector2 OnLink(int link) const { return Engine::Vector2(InWorld(link)); }

    // Declared first because members are initialised in this order: the host is installed before
    // the text and the helper exist.
    Testing::TestHost& device = Testing::TestHost::Install();
    const Engine::Handle<Engine::Ui::Text> text = Add<Engine::Ui::Text>({20, 20, 700, 60});
    const Engine::Handle<HyperClickHelper> helper = text->Owner()->AddComponent<HyperClickHelper>();
    std::vector<std::string> clicked;
};

TEST_F(Links, FindsTheLinkUnderAPointAndItsId) {
    EXPECT_EQ(text->FindLink(OnLink(1)), 1);
    EXPECT_EQ(text->FindLink(OnLink(2)), 2);
    // Inside the text's box, but on the words before the first link.
    EXPECT_EQ(text->FindLink({22, 40}), 0);
    EXPECT_EQ(text->LinkId(1), "https://example.org/rules?a=1&b=2");
    EXPECT_EQ(text->LinkId(2), "open:shop");
    EXPECT_THROW(static_cast<void>(text->LinkId(3)), std::out_of_range);
}

TEST_F(Links, AClickHandsTheIdToTheListener) {
    helper->OnClickLink([this](const std::string& id) { clicked.push_back(id); });
    Tap(OnLink(2));
    Tap(OnLink(1));
    Tap({22, 40});
    EXPECT_THAT(clicked, ElementsAre("open:shop", "https://example.org/rules?a=1&b=2"));
    EXPECT_THAT(device.OpenedUrls(), IsEmpty());

    // The event stays when its listeners go, so that nothing is opened either.
    helper->RemoveAllListeners();
    Tap(OnLink(1));
    EXPECT_EQ(clicked.size(), 2u);
    EXPECT_THAT(device.OpenedUrls(), IsEmpty());
}

TEST_F(Links, AWorldCanvasIsClickedThroughItsCamera) {
    const Testing::TestScreen screen(800, 400);
    const auto camera = Engine::Create<Engine::SceneObject>("Camera")->AddComponent<Engine::Camera>();
    camera->fieldOfView = 90;
    camera->GetTransform()->SetPosition({300, 50, -400});
    canvas->SetCamera(camera);
    canvas->SetSpace(Engine::Ui::CanvasSpace::World);
    canvas->GetTransform()->SetLocalPlacement({}, Engine::kIdentityRotation, Engine::Vector3(1.0f));
    // The helper was enabled before the canvas got its camera; switching it off and on makes it
    // take up the new one.
    helper->SetEnabled(false);
    helper->SetEnabled(true);
    ASSERT_EQ(helper->ui_camera, camera);
    helper->OnClickLink([this](const std::string& id) { clicked.push_back(id); });

    // Seen through the camera, the letter's pixel is no longer its world position, so FindLink
    // needs the camera as well.
    const Engine::Vector2 shop(camera->WorldToScreen(InWorld(2)));
    EXPECT_EQ(text->FindLink(shop, camera), 2);
    Tap(shop);
    EXPECT_THAT(clicked, ElementsAre("open:shop"));
}

TEST_F(Links, WithoutAListenerOnlyWebAddressesAreOpened) {
    Testing::LogCapture log;
    // No listener was ever added here, unlike in the click test, where nothing is opened even
    // after the listeners are removed.
    Tap(OnLink(1));
    Tap(OnLink(2));
    EXPECT_THAT(device.OpenedUrls(), ElementsAre("https://example.org/rules?a=1&b=2"));
    EXPECT_EQ(log.Count("the link open:shop of Canvas/Widget is not a web address"), 1);
}

}  // namespace
