// Preparing an unchanged canvas of 1,000 images from one texture and 200 labels, against preparing it with all stale.
#include "bench/harness.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

using namespace Engine;

int main() {
    constexpr int kImages = 1000;
    constexpr int kImagesPerLabel = 5;
    constexpr int kColumns = 40;

    const auto canvas = Create<SceneObject>()->AddComponent<Ui::Canvas>();
    const auto addCell = [&](int index) {
        const auto cell = Create<SceneObject>();
        cell->GetTransform()->SetParent(canvas->GetTransform(), false);
        const auto rect = cell->AddComponent<RectTransform>();
        rect->Pin({0, 0});
        // Fills rows of 40 from the left: index 45 is column 5 of row 1, placed at (140, 28).
        rect->SetAnchoredPosition(Vector2(index % kColumns, index / kColumns) * 28.0f);
        return cell;
    };
    const auto sprite = Create<Sprite>(Create<Texture>(32, 32));
    for (int i = 0; i < kImages; ++i) {
        addCell(i)->AddComponent<Ui::Image>()->SetSprite(sprite);
        // True for 0, 5, 10 and so on, which gives 1000 / 5 = 200 labels. A label gets a cell of
        // its own at the same place as its image.
        if (i % kImagesPerLabel == 0) {
            addCell(i)->AddComponent<Ui::Text>()->SetText(fmt::format("Item {}", i));
        }
    }
    // The first preparation builds everything, so the timed one starts from an unchanged canvas.
    Ui::Canvas::PrepareAll();
    Bench::Note("{} draw calls (at most 4)", canvas->DrawCount());

    // Gathered once, so that the search through the children is not charged to the baseline.
    const auto graphics = canvas->Owner()->GetComponents<Ui::Graphic>(SceneObject::Search::AllChildren);
    return Bench::Compare("canvas_idle", 0.1, &Ui::Canvas::PrepareAll, [&] {
        for (const Handle<Ui::Graphic> graphic : graphics) {
            graphic->MarkStale();
        }
        // Also leaves nothing stale behind, so our next turn finds the canvas unchanged again.
        Ui::Canvas::PrepareAll();
    });
}
