/*
 * Types into one field through the platform's text and key input and checks its text, its
 * selection and its events. The field listens only while it has the focus, which a tap gives and a
 * tap elsewhere takes away. Type and Hit let a frame pass after what they feed, so that keys act
 * one after another.
 */
#include "engine/ui/text_input.h"

#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_input.h"

namespace engine {
namespace {

using platform::Key;

class UiTextInput : public UiTest {
protected:
    static void Type(std::string_view text) {
        platform::FeedText(text);
        Step();
    }

    static void Hit(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            platform::FeedKey(key);
            Step();
        }
    }

    TextInput& field = AddChild<TextInput>(canvas, "name").Sized(400, 100);
};

TEST_F(UiTextInput, EditsWholeCharactersWithinItsLimit) {
    field.SetLimit(5).SetText("Zoë");
    // Nothing has the focus yet, so this must be lost.
    Type("unheard");
    Tap({0, 0});
    Hit({Key::End}); // The caret goes after the selected text.
    // The newline and the invalid byte are dropped without using up the limit; three characters
    // and two more make five, so the last one finds no room.
    Type("\n\xff日本語");
    EXPECT_EQ(field.Text(), "Zoë日本");
    // The caret goes to just before the fourth character; Backspace takes the ë and Delete the
    // character after it. Delete at the end and Backspace at the start must do nothing.
    Hit({Key::Left, Key::Left, Key::Backspace, Key::Delete, Key::End, Key::Delete, Key::Home,
         Key::Backspace});
    Type("é");
    EXPECT_EQ(field.Text(), "éZo本");
}

TEST_F(UiTextInput, TakesOnlyCharactersThatTheFontsDraw) {
    field.SetText("A\U0001F600\u200b\u202eB C");
    EXPECT_EQ(field.Text(), "AB C");
    Tap({0, 0});
    Hit({Key::End});
    Type("\U0001F431é\U00010000日");
    EXPECT_EQ(field.Text(), "AB Cé日");
}

TEST_F(UiTextInput, TakingTheFocusSelectsTheTextSoThatTypingReplacesIt) {
    // What is typed or pressed while the whole text is selected, and what the text then is.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Type("Tester"); }, "Tester"},
        {[] { Hit({Key::Backspace}); }, ""},
        {[] { Hit({Key::Delete}); }, ""},
        {[] {
             // An arrow drops the selection and goes to its near end: Left to the start, so that
             // Delete takes the Y, and Right to the end.
             Hit({Key::Left, Key::Delete});
         },
         "OU"},
        {[] {
             Hit({Key::Home});
             Type("A");
         },
         "AYOU"},
        {[] {
             Hit({Key::Right, Key::Backspace});
         },
         "YO"},
        {[] {
             Hit({Key::End});
             Type("R");
         },
         "YOUR"},
        {[&] {
             Tap({0, 0});
             Type("!");
         },
         "YOU!"}, // A second tap places the caret where it lands.
    };
    for (const auto& [edit, expected] : cases) {
        field.SetText("YOU");
        Tap({0, 0});
        EXPECT_TRUE(field.IsSelected());
        edit();
        EXPECT_EQ(field.Text(), expected);
        EXPECT_FALSE(field.IsSelected()) << expected;
        // Leaves the field, so that the next round's tap takes the focus anew and selects again.
        Tap({0, 500});
    }
    field.SetText("");
    Tap({0, 0});
    EXPECT_FALSE(field.IsSelected()) << "nothing to select";
}

TEST_F(UiTextInput, EveryWayOutEndsTheEditButOnlyEnterSubmits) {
    std::string events;
    field.onEndEdit.Add(field, [&] { events += "end "; });
    field.onSubmit.Add(field, [&] { events += "submit "; });
    const auto leaveBy = [&](const std::function<void()>& leave) {
        Tap({0, 0});
        EXPECT_TRUE(platform::IsTextEntryActive());
        leave();
        EXPECT_FALSE(platform::IsTextEntryActive());
        // Hands back the events of this way out and empties the record for the next.
        return std::exchange(events, {});
    };
    const auto escape = [] {
        platform::FeedKey(Key::Escape);
        // Not Step, which would end the input frame before TakeBackPress could look for the key.
        RunFrames(1);
        const bool reachesScreens = TakeBackPress();
        platform::EndInputFrame();
        return reachesScreens;
    };

    EXPECT_EQ(leaveBy([] { Hit({Key::Enter}); }), "end submit ");
    EXPECT_EQ(leaveBy([] { Tap({0, 500}); }), "end ");
    // The field uses up the first Escape to end its edit; with no edit running, the next one
    // reaches the screens.
    EXPECT_EQ(leaveBy([&] { EXPECT_FALSE(escape()); }), "end ");
    EXPECT_TRUE(escape());
    // Comes last, since a hidden field could not be tapped again.
    EXPECT_EQ(leaveBy([&] { field.object.SetActive(false); }), "end ");
}

} // namespace
} // namespace engine
