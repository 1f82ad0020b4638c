// Languages: the index table, fonts and alignment, the order of a language change, TextSetter.
#include <gtest/gtest.h>

#include "presentation/PresentationFixture.h"
#include "presentation/StringTable.h"
#include "presentation/TextSetter.h"
#include "storage/StoredSettings.h"

namespace pivora::test {
namespace {

using L = LocalizationManager;

// Follows a language index from LocalizationManager::updateLanguage to the text, font and
// alignment of labels. The manager's state is static: the selected index, the current string table
// and the font names, with the index also kept in the store. A TextSetter looks its key up in that
// table and writes the result to the TextMesh on the same object. Labels already alive are
// refreshed during the change, before the old table is replaced, so a test that wants the new
// language calls setText again or builds a new label.
class LocalizationTest : public PresentationTest {
 protected:
  // The scope closes on return, before the caller has chosen a key, so callers set the key and
  // then call setText themselves or change the language. The alignment is put on the mesh before
  // the setter is added, so it is in place when the setter starts.
  TextSetter* makeLabel(const std::string& name, TextAlign authored = TextAlign::Center) {
    World::BuildScope scope(world);
    Object* o = world.createObject(name);
    o->addComponent<TextMesh>()->alignment = authored;
    return o->addComponent<TextSetter>();
  }
  // The setter's object must have a TextMesh, since the pointer is dereferenced as it comes.
  TextMesh& mesh(TextSetter* s) { return *s->gameObject().getComponent<TextMesh>(); }
};

TEST_F(LocalizationTest, LanguageIndexSelectsTableFontsAndAlignment) {
  makeConfig();
  const std::string en = EnglishStrings().getString(L::Button::SAVE);
  struct Case {
    int index;
    std::string save;
    TextAlignment align;
    const char* regular;
  };
  // Arabic uses one font for both weights, so its regular font is "bold" too. Indices 7 and -1
  // belong to no language: they are stored and selected as given, but strings, alignment and fonts
  // fall back to English.
  const Case cases[] = {
      {0, en, TextAlignment::Left, "regular"},
      {1, RussianStrings().getString(L::Button::SAVE), TextAlignment::Left, "regular"},
      {2, FrenchStrings().getString(L::Button::SAVE), TextAlignment::Left, "regular"},
      {3, ArabicStrings().getString(L::Button::SAVE), TextAlignment::Right, "bold"},
      {7, en, TextAlignment::Left, "regular"},
      {-1, en, TextAlignment::Left, "regular"},
  };
  for (const Case& c : cases) {
    L::updateLanguage(c.index);
    // The default of -99 is none of the indices in the table, so a value that was never stored
    // cannot pass for the stored -1.
    EXPECT_EQ(store.getInt(StoredSettings::SELECTED_LANG, -99), c.index);
    EXPECT_EQ(L::selectedLang, c.index);
    EXPECT_EQ(L::getString(L::Button::SAVE), c.save) << "index " << c.index;
    EXPECT_EQ(L::getAlignment(), c.align) << "index " << c.index;
    EXPECT_EQ(L::getRegularFont(), c.regular) << "index " << c.index;
    EXPECT_EQ(L::getFont(), "bold");
    EXPECT_EQ(FontConfig::getInstance()->getFont(FontType::Regular), c.regular);
    // A font type outside the enum is answered with the regular font.
    EXPECT_EQ(FontConfig::getInstance()->getFont(static_cast<FontType>(5)), c.regular);
    EXPECT_EQ(FontConfig::getInstance()->getFont(FontType::Bold), "bold");
  }
  // The last index was -1, so this asks the English table; a key it does not know gives an empty
  // string.
  EXPECT_EQ(L::getString(static_cast<L::Popup>(35)), "");
  EXPECT_EQ(L::getString(L::ThemeSelect::NO_VALUE), L::EMPTY_STRING);
}

TEST_F(LocalizationTest, LookupBeforeAnyManagerBuildsEnglishThenTheManagerTakesTheStoredIndex) {
  store.setInt(StoredSettings::SELECTED_LANG, 1);
  // Index 1 is already stored, yet the text is English: a lookup without a manager does not
  // consult the store.
  EXPECT_EQ(L::getString(L::Button::SAVE), "Save");
  EXPECT_EQ(L::getAlignment(), TextAlignment::Left);
  makeConfig();
  EXPECT_EQ(L::selectedLang, 1);
  EXPECT_EQ(L::getString(L::Button::SAVE), RussianStrings().getString(L::Button::SAVE));
}

TEST_F(LocalizationTest, ManagerCopiesItsAuthoredFonts) {
  {
    World::BuildScope scope(world);
    auto* m = world.createObject("Languages")->addComponent<LocalizationManager>();
    // The fonts are set after addComponent but while the scope is still open; the manager copies
    // them to its statics when the scope closes, so setting them later would be too late for this
    // copy.
    m->engLishFont = "heavy";
    m->engLishRegularFont = "light";
    m->arabicFont = "naskh";
  }
  EXPECT_EQ(L::sEnglishFont, "heavy");
  EXPECT_EQ(L::sEnglishRegularFont, "light");
  EXPECT_EQ(L::sArabicFont, "naskh");
  EXPECT_EQ(L::getRegularFont(), "light");
}

TEST_F(LocalizationTest, ChangingLanguageReappliesTextsFromThePreviousTable) {
  makeConfig();
  TextSetter* label = makeLabel("Save label");
  label->buttonText = L::Button::SAVE;
  label->setText();
  EXPECT_EQ(mesh(label).text, "Save");

  // The order inside the change is what counts here: the live label is rewritten first and the
  // table replaced after, which leaves the label one language behind.
  L::updateLanguage(1);
  EXPECT_EQ(store.getInt(StoredSettings::SELECTED_LANG, 0), 1);
  EXPECT_EQ(mesh(label).text, "Save");  // still the English table at that moment
  const std::string ru = RussianStrings().getString(L::Button::SAVE);
  EXPECT_EQ(L::getString(L::Button::SAVE), ru);
  // The language buttons reload the scene; a label built again shows the new language.
  TextSetter* rebuilt = makeLabel("Save label (again)");
  rebuilt->buttonText = L::Button::SAVE;
  rebuilt->setText();
  EXPECT_EQ(mesh(rebuilt).text, ru);
}

TEST_F(LocalizationTest, ChangingLanguageWithNoTableYetShowsTheNewLanguageAtOnce) {
  TextSetter* label = nullptr;
  {
    World::BuildScope scope(world);
    Object* o = world.createObject("Label");
    o->addComponent<TextMesh>();
    label = o->addComponent<TextSetter>();
    label->popupText = L::Popup::PAUSE_PAUSE;
  }
  // With the table gone, the label's refresh has to build one. The index is already 1 by then, so
  // the new table is Russian and the label does not lag behind as it does in the test above.
  L::currentLangString->reset();
  L::updateLanguage(1);
  EXPECT_EQ(mesh(label).text, RussianStrings().getString(L::Popup::PAUSE_PAUSE));
}

TEST_F(LocalizationTest, TextSetterTakesTheFirstKeyInItsFieldOrder) {
  makeConfig();
  EnglishStrings en;
  struct Case {
    const char* what;
    L::Button button;
    L::Popup popup;
    L::Tutorial tutorial;
    L::WorldSelect world;
    L::Splash splash;
    std::string expected;
  };
  // Four rows each set two neighbouring keys, which together prove the whole order from button to
  // splash. The last row shows that an unknown button value still counts as set: the result is
  // empty instead of falling through to the popup's text.
  const Case cases[] = {
      {"button before popup", L::Button::SAVE, L::Popup::PAUSE_PAUSE, L::Tutorial::NO_VALUE,
       L::WorldSelect::NO_VALUE, L::Splash::NO_VALUE, en.getString(L::Button::SAVE)},
      {"popup before tutorial", L::Button::NO_VALUE, L::Popup::PAUSE_PAUSE,
       L::Tutorial::TUTORIAL_INTRO, L::WorldSelect::NO_VALUE, L::Splash::NO_VALUE,
       en.getString(L::Popup::PAUSE_PAUSE)},
      {"tutorial before world select", L::Button::NO_VALUE, L::Popup::NO_VALUE,
       L::Tutorial::TUTORIAL_INTRO, L::WorldSelect::MORE_LEVEL_COMING_SOON_TXT, L::Splash::NO_VALUE,
       en.getString(L::Tutorial::TUTORIAL_INTRO)},
      {"world select before splash", L::Button::NO_VALUE, L::Popup::NO_VALUE, L::Tutorial::NO_VALUE,
       L::WorldSelect::MORE_LEVEL_COMING_SOON_TXT, L::Splash::DEVELOPED_BY_TXT,
       en.getString(L::WorldSelect::MORE_LEVEL_COMING_SOON_TXT)},
      {"splash only", L::Button::NO_VALUE, L::Popup::NO_VALUE, L::Tutorial::NO_VALUE,
       L::WorldSelect::NO_VALUE, L::Splash::DEVELOPED_BY_TXT,
       en.getString(L::Splash::DEVELOPED_BY_TXT)},
      {"none", L::Button::NO_VALUE, L::Popup::NO_VALUE, L::Tutorial::NO_VALUE,
       L::WorldSelect::NO_VALUE, L::Splash::NO_VALUE, ""},
      {"unknown button value", static_cast<L::Button>(29), L::Popup::PAUSE_PAUSE,
       L::Tutorial::NO_VALUE, L::WorldSelect::NO_VALUE, L::Splash::NO_VALUE, ""},
  };
  for (const Case& c : cases) {
    TextSetter* s = nullptr;
    {
      World::BuildScope scope(world);
      Object* o = world.createObject(c.what);
      // Starting from a text that is not empty shows that the setter really writes the empty
      // string when no key is set.
      o->addComponent<TextMesh>()->text = "authored";
      s = o->addComponent<TextSetter>();
      s->buttonText = c.button;
      s->popupText = c.popup;
      s->tutorialText = c.tutorial;
      s->worldSelectText = c.world;
      s->splashText = c.splash;
    }
    // No setText call is needed: the keys were filled in while the scope was open, and the setter
    // applied them as it closed.
    EXPECT_EQ(mesh(s).text, c.expected) << c.what;
  }
}

TEST_F(LocalizationTest, ArabicTextsRunRightToLeftAndCentredTextsStayCentred) {
  makeConfig();
  // Only the first label should follow the language: the second is centred, and the third
  // overrides the language's alignment with its own.
  TextSetter* left = makeLabel("Left", TextAlign::Left);
  TextSetter* centred = makeLabel("Centred", TextAlign::Center);
  TextSetter* pinned = makeLabel("Pinned", TextAlign::Left);
  pinned->overrideLangAligment = true;
  pinned->alignment = TextAlignment::Left;
  for (TextSetter* s : {left, centred, pinned}) s->buttonText = L::Button::LEVEL;

  L::updateLanguage(3);
  for (TextSetter* s : {left, centred, pinned}) s->setText();  // as the reloaded scene does
  EXPECT_TRUE(mesh(left).rightToLeft);
  EXPECT_EQ(mesh(left).alignment, TextAlign::Right);
  EXPECT_EQ(mesh(centred).alignment, TextAlign::Center);
  EXPECT_EQ(mesh(pinned).alignment, TextAlign::Left);
  EXPECT_EQ(mesh(left).text, ArabicStrings().getString(L::Button::LEVEL));

  L::updateLanguage(0);
  // The left label's mesh still holds Right and right-to-left from the Arabic pass, so setText
  // must undo both, not merely skip the Arabic step.
  for (TextSetter* s : {left, centred, pinned}) s->setText();
  EXPECT_FALSE(mesh(left).rightToLeft);
  EXPECT_EQ(mesh(left).alignment, TextAlign::Left);  // back to how it was authored
  EXPECT_EQ(mesh(centred).alignment, TextAlign::Center);
}

TEST_F(LocalizationTest, TextSetterWithoutDisplayReportsAndGoesOn) {
  makeConfig();
  // Cleared after makeConfig and before the scope, so the count covers just the bare setter, which
  // reports once as the scope closes.
  Log::clear();
  {
    World::BuildScope scope(world);
    world.createObject("Bare")->addComponent<TextSetter>()->buttonText = L::Button::SAVE;
  }
  EXPECT_EQ(Log::countErrors(), 1);
}

}  // namespace
}  // namespace pivora::test
