/*
 * Builds a card whose parts are all placed from its top edge, so a greater height only adds room
 * below the text, where a caller can put a button.
 */
#include "screens/overlays/notice_card.h"

#include "screens/kit/kit.h"

namespace game {

Panel& AddNoticeCard(ParentObject parent, std::string name, const char* glyph, std::string title,
                     std::string text, float height) {
    Panel& card = AddChild<Panel>(parent, std::move(name)).Sized(800, height);
    Box& disc = AddChild<Box>(card, "disc", palette::kWarning, Box::kRound).Pin(Anchor::Top, {0, -56});
    AddChild<Image>(disc.Sized(170, 170), "glyph", glyph).Sized(110, 110);
    AddCaption(card, "title", std::move(title), 68).Pin(Anchor::Top, {0, -245}).Sized(680, 96);
    AddBody(card, "text", std::move(text), 42, palette::kSoftInk).Pin(Anchor::Top, {0, -350}).Wide(660);
    return card;
}

} // namespace game
