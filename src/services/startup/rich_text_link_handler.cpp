/*
 * Finds the link under a click and either opens it or announces its text. The event is static, one
 * for all labels, so a listener needs no particular handler.
 */
#include "services/startup/rich_text_link_handler.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "platform/services/links.h"

namespace game {
namespace {

/// What stands between the tags of the text's link number `index`, without any other tags.
std::string VisibleTextOfLink(std::string_view markup, size_t index) {
    // Each cut drops only the opening '<' of a link's tag, so the next search cannot find the same
    // link again.
    for (size_t link = 0; link <= index; ++link) markup.remove_prefix(markup.find("<link=") + 1);
    std::string text;
    // The cuts end inside the opening tag: from "link=a>Go" the loop skips up to '>' and keeps
    // "Go".
    bool inTag = true;
    for (const char character : markup.substr(0, markup.find("</link>"))) {
        if (character == '<') inTag = true;
        if (!inTag) text += character;
        if (character == '>') inTag = false;
    }
    return text;
}

} // namespace

RichTextLinkHandler::RichTextLinkHandler() : label(*object.Get<Label>()) {
    label.SetTakesHits(true);
}

Event<std::string>& RichTextLinkHandler::ClickedOnLink() {
    static Event<std::string> event;
    return event;
}

void RichTextLinkHandler::OnPointerClick(const PointerEvent& event) {
    const std::optional<std::string> id = label.LinkAt(event.position);
    if (!id) return;
    if (platform::IsWebAddress(*id)) {
        platform::OpenUrl(*id);
        return;
    }
    const std::vector<std::string>& links = label.GetLayout().links;
    ClickedOnLink().Raise(VisibleTextOfLink(label.Text(), std::ranges::find(links, *id) - links.begin()));
}

} // namespace game
