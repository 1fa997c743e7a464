/*
 * Runs the charts page, where tab buttons and contents are paired by index, so both lists must
 * keep the same order. ShowTab activates one content, marks its button and refills it. Init, the
 * tab buttons and a change of the player's identity all go through it.
 */
#include "economy/rankings/ui_top_chart.h"

#include "core/sound/sound_manager.h"
#include "economy/profile/profile_helper.h"
#include "economy/rankings/content_top_chart.h"
#include "screens/kit/kit.h"
#include "screens/kit/page_parts.h"

namespace game {

UiTopChart::UiTopChart() {
    engine::Rect& body = BuildPage("RANKING", Color::Hex(0x2F95EA));
    backButton = btnBack = AddPageBackButton(this);
    contents = {AddChild<ContentGlobal>(body, "global"), AddChild<ContentWeek>(body, "week"),
                AddChild<ContentCountry>(body, "country")};
    for (ContentTopChart* content : contents) content->Pin(Anchor::Top).Wide(1080).StretchY(130, 0).Hidden();

    auto& tabs = AddChild<RowLayout>(body, "tabs", 16).Pin(Anchor::Top, {0, -22});
    for (const std::string name : {"Global", "Weekly", "Country"})
        listBtnTabs.emplace_back(AddChild<PageTab>(tabs, "btnTab" + name, name, palette::kPremium));
}

void UiTopChart::OnCreate() {
    btnBack->onClick.Add(this, &UiTopChart::OnClickBtnBack);
    for (int tab = 0; tab < std::ssize(listBtnTabs); ++tab) {
        listBtnTabs[tab]->onClick.Add(this, [this, tab] {
            // Played here and not in ShowTab, which also runs without a click.
            SoundManager::Instance()->PlaySoundButton();
            ShowTab(tab);
        });
    }
    // The profile can be opened over this page.
    ProfileHelper::OnIdentityChanged().Add(this, [this] {
        // A hidden page can skip this, since ShowTab refills whatever it shows next.
        if (IsShow()) ShowTab(currentTab);
    });
}

void UiTopChart::ShowTab(int tab) {
    constexpr Color kSelectedText{1, 0.92156863f, 0.015686275f, 1};
    currentTab = tab;
    for (int i = 0; i < std::ssize(contents); ++i) {
        contents[i]->object.SetActive(i == tab);
        listBtnTabs[i]->SetSelected(i == tab);
        listBtnTabs[i]->caption.SetColor(i == tab ? kSelectedText : kWhite);
    }
    // Comes after the content's object is made active. The other contents keep their old rows
    // until their own tab is shown.
    contents[tab]->Init();
}

void UiTopChart::OnClickBtnBack() {
    SoundManager::Instance()->PlaySoundButton();
    // The tab bar sees its page go, and brings the lobby back.
    Show(false, true);
}

} // namespace game
