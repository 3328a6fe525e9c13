#pragma once
// Types a text into a label one character at a time. Colour tags (<color=…>, </color>) go in
// whole, without a character of their own.
#include <cstddef>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/graphics.h"

class TextTyper : public engine::Behaviour {
public:
    engine::ui::Text* label = nullptr;
    float charactersPerSecond = 45.0f;  // real time

    engine::Event<const std::string&> characterPrinted;  // the character just shown (UTF-8)
    engine::Event<> printCompleted;

    void TypeText(std::string text);
    // While a line is being typed it can be completed at once.
    bool IsSkippable() const { return typing_; }
    void Skip();
    void update() override;

private:
    // Shows the next character (with any tags before it); false at the end.
    bool printNext();
    std::string text_;
    std::size_t shown_ = 0;
    float due_ = 0;
    bool typing_ = false;
};
