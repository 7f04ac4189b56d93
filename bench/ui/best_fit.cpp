// Fitting a 2,000-character Chinese text into a box by font size, from 20 to 40, and building its mesh, against
// laying it out once at the size found and building the same mesh.
#include "bench/harness.h"
#include "engine/ui/text/layout.h"
#include "ui/text/text_for_chs.h"

int main() {
    using namespace Engine::Ui;
    std::string text;
    const std::u8string_view sentence = u8"每位玩家在回合开始时从牌堆抽两张牌，然后可以打出任意数量的手牌。";
    while (ToLetters(text, true).size() < 2000) {
        text.append(reinterpret_cast<const char*>(sentence.data()), sentence.size());
    }
    const Engine::Rect box{0, 0, 900, 1400};
    const TextStyle style{.size = 40};

    const auto fitted = [&] {
        const std::vector<Letter> letters = ToLetters(text, true);
        TextHeights heights(letters, style);
        TextStyle sized = style;
        sized.size = static_cast<float>(FitFontSize(heights, box.width, box.height, 20, 40));
        Engine::MeshData mesh;
        AddGlyphs(mesh, LayOutText(letters, sized, box), 1.0f, {});
        benchmark::DoNotOptimize(mesh.positions.data());
    };
    const std::vector<Letter> letters = ToLetters(text, true);
    TextHeights heights(letters, style);
    TextStyle final = style;
    final.size = static_cast<float>(FitFontSize(heights, box.width, box.height, 20, 40));
    Bench::Note("{} letters fit at size {}", letters.size(), final.size);
    fitted();

    return Bench::Compare("best_fit", 4.0, fitted, [&] {
        Engine::MeshData mesh;
        AddGlyphs(mesh, LayOutText(ToLetters(text, true), final, box), 1.0f, {});
        benchmark::DoNotOptimize(mesh.positions.data());
    });
}
