/*
 * Reveals a text in a label at a steady rate. TypeText resets the state, update converts elapsed
 * time into whole characters for printNext, and reaching the end or calling Skip raises
 * printCompleted. The progress is a byte offset into the text.
 */
#include "menus/widgets/text_typer.h"

#include <string_view>

#include "engine/core/world.h"

namespace {
// Length of the colour tag at the start of `rest`, or 0.
std::size_t tagLength(std::string_view rest) {
    if (!rest.starts_with("<color=") && !rest.starts_with("</color>")) return 0;
    // A tag with no closing bracket counts as no tag and is typed out as ordinary characters.
    const std::size_t end = rest.find('>');
    return end == std::string_view::npos ? 0 : end + 1;
}
// Bytes of the UTF-8 character that starts with this byte.
std::size_t characterLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
}  // namespace

void TextTyper::TypeText(std::string text) {
    text_ = std::move(text);
    shown_ = 0;
    due_ = 0;
    typing_ = true;
    if (label) label->text.clear();
}

bool TextTyper::printNext() {
    for (std::size_t tag; (tag = tagLength(std::string_view(text_).substr(shown_))) > 0;) shown_ += tag;
    if (shown_ >= text_.size()) {
        if (label) label->text = text_;
        return false;
    }
    // The min keeps a character cut off at the end of the text from running past it.
    const std::size_t n = std::min(characterLength(static_cast<unsigned char>(text_[shown_])), text_.size() - shown_);
    const std::string character = text_.substr(shown_, n);
    shown_ += n;
    if (label) label->text = text_.substr(0, shown_);
    characterPrinted.raise(character);
    return true;
}

void TextTyper::Skip() {
    if (!typing_) return;
    typing_ = false;
    shown_ = text_.size();
    if (label) label->text = text_;
    printCompleted.raise();
}

void TextTyper::update() {
    if (!typing_) return;
    // At 45 characters per second a 0.1 s frame adds 4.5: four are printed and 0.5 carries over.
    due_ += world().time().unscaledDeltaTime * charactersPerSecond;
    for (; due_ >= 1.0f; due_ -= 1.0f)
        if (!printNext()) {
            // Cleared before the event so that a handler can call TypeText; the return then keeps
            // this loop off the new text.
            typing_ = false;
            printCompleted.raise();
            return;
        }
}
