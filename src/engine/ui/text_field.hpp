#pragma once

#include <string>

#include "engine/core/signal.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"

namespace Engine {

/// One line of text that a tap opens for typing at its end. Enter or a press elsewhere closes it.
class TextField : public Placeable<TextField, Picture>, public Control {
public:
    /// By typing only.
    Signal<const std::string&> edited;
    std::size_t maxLength = 100;  ///< Code points.

    const std::string& Text() const { return label_->Text(); }
    void SetText(std::string text) { label_->SetText(std::move(text)); }
    /// For its style.
    Label& TextLabel() const { return *label_; }
    bool IsFocused() const;

    /// Takes a frame's `Input::Typing`.
    void Type(std::string_view typing);

    void Attach() override;
    void OnRelease(bool tapped) override;
    bool KeepsDrags() const override { return false; }
    void Draw(DrawList& list, const WidgetContext& context) const override;
    std::string Caption() const override { return Text(); }

protected:
    virtual bool Accepts(std::u32string_view /*text*/, char32_t letter) const { return letter >= U' '; }

private:
    Ref<Label> label_;
};

/// A text field that takes only a whole number.
class IntegerField : public TextField {
public:
    /// 0 while there are no digits; a number too large for an `int` saturates.
    int Value() const;
    void SetValue(int value) { SetText(std::to_string(value)); }

protected:
    bool Accepts(std::u32string_view text, char32_t letter) const override;
};

}  // namespace Engine
