/*
 * Drives text fields with taps, typed text and key presses, and checks the stored text, the label
 * that shows it and the submitted values. A tap on a field starts editing; only then do typing and
 * keys reach it, until a tap elsewhere, Tab or Return ends it. Input is queued for the next frame,
 * so the helpers run the frames that deliver it.
 */
#include "engine/ui/text_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::CharacterCount;
using engine::Key;
using engine::TextField;

class TextFieldTest : public ui_testing::UiFixture {
 protected:
  TextField& AddField(const std::string& name, float y) {
    auto& node = AddImage(name, {0, y}, {180, 40}).GetNode();
    auto& field = node.AddComponent<TextField>();
    auto& text = World().CreateNode(name + "Text", &node).AddComponent<engine::Label>();
    field.textLabel = &text;
    // The name is captured by value because the parameter it refers to is gone when a submit
    // happens later. Putting it before the text shows which field submitted.
    field.onSubmit = [this, name](const std::string& value) { submitted.push_back(name + ":" + value); };
    return field;
  }
  void Type(const std::string& text) {
    app.platform.Next([=](engine::Input& in) { in.TypeText(text); });
    Frames(1);
  }
  // Down and up go into separate frames, and the key is up again at the end, so it cannot start
  // repeating during later steps.
  void Press(Key key) {
    app.platform.Next([=](engine::Input& in) { in.KeyChange(key, true); });
    Frames(1);
    app.platform.Next([=](engine::Input& in) { in.KeyChange(key, false); });
    Frames(1);
  }

  std::vector<std::string> submitted;
};

TEST_F(TextFieldTest, TakesTypingOnlyWhileEditingAndBackspaceRemovesWholeCharacters) {
  TextField& field = AddField("Name", 0);
  Frames(1);
  Type("lost");
  EXPECT_EQ(field.Text(), "") << "typing before the box is pressed goes nowhere";

  Tap(ScreenPoint({0, 0}));
  // Everything below needs the field to be editing, so the test stops here if it is not.
  ASSERT_TRUE(field.IsEditing());
  Type("Zoë\n");
  EXPECT_EQ(field.Text(), "Zoë") << "control characters are left out";
  Press(Key::Backspace);
  EXPECT_EQ(field.Text(), "Zo") << "the two bytes of ë go together";
  Type("é");
  EXPECT_EQ(field.textLabel->text, "Zoé");

  Tap(ScreenPoint({0, 150}));
  EXPECT_FALSE(field.IsEditing()) << "pressing elsewhere ends editing";
  Type("x");
  EXPECT_EQ(field.Text(), "Zoé");
}

TEST_F(TextFieldTest, AHeldBackspaceErasesOnceThenRepeatsAfterADelayInFrameTime) {
  TextField& field = AddField("Name", 0);
  Frames(1);
  auto backspace = [this](bool bDown) {
    app.platform.Next([=](engine::Input& in) { in.KeyChange(Key::Backspace, bDown); });
  };
  // Held down before editing starts, the key belongs to what came before.
  backspace(true);
  Frames(1);
  Tap(ScreenPoint({0, 0}));
  Type("abcdefghijklmnopqrstuvwxyz");
  Frames(60);
  // More than 60 frames with the key down have erased nothing: a key held since before editing
  // neither erases nor repeats. It has to go up and down again to count.
  EXPECT_EQ(CharacterCount(field.Text()), 26);
  backspace(false);
  Frames(1);

  // At 60 frames a second: one press, then 0.5 s (30 frames) later one every 1/30 s.
  const std::pair<int, int> heldFramesAndLength[] = {{1, 25}, {30, 25}, {31, 24}, {32, 24}, {33, 23}, {41, 19}};
  // The first frame erases z, leaving 25 letters, and nothing more goes until frame 31. From there
  // one letter goes every second frame: 24 at 31, 23 at 33, and so on to 19 at 41.
  backspace(true);
  int held = 0;
  for (auto [frames, length] : heldFramesAndLength) {
    // The table counts frames from the key going down, so only the difference from the previous
    // entry is run.
    Frames(frames - held);
    held = frames;
    EXPECT_EQ(CharacterCount(field.Text()), length) << "after " << frames << " frames held";
  }
  backspace(false);
  Frames(30);
  EXPECT_EQ(field.Text(), "abcdefghijklmnopqrs") << "letting go stops it";
}

TEST_F(TextFieldTest, TabHandsOverReturnSubmitsAndSecretTextShowsDots) {
  TextField& user = AddField("User", 60);
  TextField& password = AddField("Password", 0);
  user.next = &password;
  password.bSecret = true;
  password.maxLength = 4;
  Frames(1);

  Tap(ScreenPoint({0, 60}));
  Type("ada");
  Press(Key::Tab);
  EXPECT_TRUE(password.IsEditing());
  EXPECT_FALSE(user.IsEditing());
  Type("pässwort");
  // The limit counts characters and not bytes: "päss" is four characters in five bytes. The label
  // likewise shows four dots, one for each character.
  EXPECT_EQ(password.Text(), "päss") << "cut at the length limit, on a character boundary";
  EXPECT_EQ(password.textLabel->text, "\u25CF\u25CF\u25CF\u25CF");
  Press(Key::Return);
  EXPECT_FALSE(password.IsEditing());
  // Leaving the user field with Tab has submitted nothing; only Return did.
  EXPECT_EQ(submitted, (std::vector<std::string>{"Password:päss"})) << "only the box being edited submits";
}

}  // namespace
