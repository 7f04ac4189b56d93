#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/widgets/control.h"
#include "engine/ui/widgets/text.h"

namespace Engine::Ui {

/// One line of text that the player edits while it has the focus. It scrolls to keep the caret in view.
class InputField : public Control {
public:
    [[nodiscard]] std::string GetText() const;
    /// Drops control characters and what is over the limit. Raises `onValueChanged` if the text changes.
    void SetText(const std::string& text);

    /// Shows the text. The field turns off its markup and wrapping.
    [[nodiscard]] Handle<Text> Label() const { return m_label; }
    void SetLabel(Handle<Text> label);
    /// Enabled only while the text is empty.
    [[nodiscard]] Handle<Graphic> Placeholder() const { return m_placeholder; }
    void SetPlaceholder(Handle<Graphic> placeholder);
    [[nodiscard]] bool IsSecret() const noexcept { return m_secret; }
    void SetSecret(bool secret);

    [[nodiscard]] bool IsEditing() const noexcept { return m_editing; }

    [[nodiscard]] bool Accepts(EventKind kind) const override;
    void Receive(EventKind kind, Pointer& pointer) override;

    /// In characters; none if it is not positive.
    int maxLength = 0;

    Base::Event<std::string> onValueChanged;
    /// Editing has ended, by the Enter key or by the loss of the focus.
    Base::Event<std::string> onEndEdit;
    /// After `onEndEdit`, when it was the Enter key.
    Base::Event<std::string> onSubmit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override { ShowText(); }

    void Press(Key key);
    void Insert(const std::string& text);
    /// Makes that the text, with the caret at that place.
    void Replace(std::u32string text, std::size_t caret);
    void MoveCaretTo(const Pointer& pointer);
    void EndEditing();
    void ShowText();

    Handle<Text> m_label;
    Handle<Graphic> m_placeholder;
    bool m_secret = false;

    std::u32string m_text;
    std::size_t m_caret = 0;
    std::size_t m_firstShown = 0;
    double m_blinkStart = 0.0;
    bool m_editing = false;
};

}  // namespace Engine::Ui
