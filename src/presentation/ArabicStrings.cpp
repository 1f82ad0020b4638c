// The Arabic texts and their lookups.
#include "presentation/ArabicStrings.h"

#include "assets/BuildSettings.h"

namespace pivora {

// Holds the Arabic wording of the game's text keys and hands it out by key. The constructor fills
// one string member per text, and the getString overload for the key's family matches the key in a
// switch and returns a copy of the member with the same name. A key without a case ends in
// EMPTY_STRING, so the caller gets an empty text rather than an error. The lookups are const and
// keep no state between calls, so their order doesn't matter. Line breaks are written into the
// texts and come back with them, because nothing here wraps a line.
ArabicStrings::ArabicStrings()
    : alignment(TextAlignment::Right),
      MORE_GAMES("مزيد من الألعاب"),
      SOCIAL_FACEBOOK("فيس بوك"),
      SOCIAL_TWITTER("تويتر"),
      LETS_PLAY("هيّا نلعب"),
      FEEDBACK("رأيك"),
      RATE("تقييم"),
      EXIT("خروج"),
      LETS_TALK("هيا نتحدث"),
      SOLVE_LEVEL("حل مستوى"),
      SURE("تأكيد!"),
      SHARE("شارك"),
      CONTINUE("استمر"),
      START("ابدأ"),
      CUSTOMIZE("تخصيص"),
      HOW_TO("كيف"),
      CREDITS("اعتمادات"),
      WORLD_0("جديد في الأقراص "),
      WORLD_1("متمرس على الأقراص"),
      WORLD_2("خبير في الأقراص"),
      WORLD_3("سيطرة الأقراص"),
      WORLD_4("أنت ضد الأقراص"),
      SAVE("حفظ"),
      LEVEL("مستوى"),
      LANGUAGE("اللغة"),
      TUTORIAL_INTRO(
          "مرحبا بك في Pivora.\n"
          "أنت على استعداد لتعلم\n"
          "الأساسيات. رائع!\n"
          "دعنا نواصل."),
      SINGLE_DISC_TUTORIAL(
          "عند الضغط على القرص، فإنه \n"
          "يدور بزاوية 90 درجة. اضغط على \n"
          "القرص أربع مرات، وسيعود\n"
          " مرة أخرى إلى وضعه الأصلي."),
      SINGLE_DISC_TUTORIAL_COMPLETED(
          "حسنا، كان ذلك سهلا. في Pivora، \n"
          " ومع ذلك، لا يأتي القرص أبدا \n"
          " وحيدا. يتم عرض الأقراص في \n"
          "شبكات،والتي يجب عليك حلها \n"
          " عن طريق تدوير الأقراص\n"
          " بشكل صحيح."),
      TWO_DISC_TUTORIAL(
          "يتم حل الشبكة إذا تجاورت \n"
          "أجزاء الأقراص التي لها نفس اللون.\n"
          " حاول حل الشبكة."),
      TWO_DISC_TUTORIAL_COMPLETED(
          "رائع! الربع الأيمن من القرص \n"
          "الموجود يسارا له نفس لون\n"
          " الربع الأيسر من القرص\n"
          "الموجود يمينا.\n"
          " أنت حللت الشبكة."),
      THREE_DISC_TUTORIAL(
          "هل يمكنك فعل ذلك مرة أخرى؟ أدر الأقراص حتى\n"
          " يتم محاذاة الألوان مع بعضها."),
      THREE_DISC_TUTORIAL_COMPLETED(
          "أحسنت! يبدو \n"
          "أنك تحسن هذا. \n"
          "هيا نتعلم المزيد."),
      TWO_DISC_VERTICAL_TUTORIAL(
          "نفس الطريقة يمكن تطبيقها بشكل \n"
          "عمودي أيضا. حل الشبكة."),
      TWO_DISC_VERTICAL_TUTORIAL_COMPLETED(
          "رائع. تطابقت ألوان \n"
          "القرصين . نعم!"),
      FOUR_DISC_TUTORIAL(
          "في الشبكات الكبيرة يجب أن\n"
          " تتأكد أن الألوان متطابقة بشكل أفقي\n"
          " وعمودي.فضلا، حل هذه الشبكة؟"),
      FOUR_DISC_TUTORIAL_COMPLETED(
          "رائع! لقد أكملت الشرح\n"
          " بنجاح. يمكنك الاستعانة\n"
          " به عند الحاجة."),
      MORE_LEVEL_COMING_SOON_TXT("مزيد من المستويات تأتي قريبا!"),
      DEVELOPED_BY_TXT(
          "طورها شخص واحد.\n"
          " آمل أن تستمتع بها!"),
      SHARE_HEADER("شارك"),
      SHARE_TOP_TXT(
          "سعداء بوجودك معنا. \n"
          " آمل أن تكون مستمتعا بلعبة \n"
          "  Pivora. هدفي هو نشر المزيد من \n"
          "المرح في العالم."),
      SHARE_BOTTOM_TXT(
          "لماذا تستمتع بمفردك؟ \n"
          " دع أصدقاءك وعائلتك يمرحون أيضا. \n"
          " شارك اللعبة وانشر بعض \n"
          " السعادة."),
      CREDITS_DESIGNATION("تصميم، تكويد، فن"),
      CREDITS_DEVELOPER_NAME(build::kDeveloperNameArabic),
      CREDITS_BREIF_TEXT(
          "استغرقت وقت كبير لتطوير Pivora.\n"
          " بهدف امتاعكم، بهذا اللغز الشيق والذي يحبه \n"
          "اللاعبون. نأمل أن تقضي وقتا ممتعا في اللعب. \n"
          " نقدر لك كل الدعم الذي تقدمه!"),
      CREDITS_MORE_GAME_LABEL("هل تحب أن تجرب ألعابي الأخرى؟"),
      CREDITS_SOCIAL_LABEL("معرفة المزيد عن ألعاب Tenmoor "),
      EXIT_HEADER("المغادرة قريبا!"),
      EXIT_BRIEF_TXT(
          "نعم، أعلم أن لديك عملا آخر.\n"
          " أتشوق لعودتك مرة أخرى. \n"
          "فهدفي هو تقديم محتوى ذو قيمة \n"
          "يحبه اللاعبون. أتمنى أن تستمتع \n"
          "بوقتك برفقة لعبة Pivora. \n"
          "عُد قريبا."),
      FEEDBACK_HEADER("هل لديك وقت؟"),
      FEEDBACK_TOP_TXT(
          "هل استمتعت؟ أو واجهت أي مشكلة؟\n"
          " هل تمانع أن تتفضل بدقيقة \n"
          "وتكتب رأيك وأفكارك\n"
          " القيمة. "),
      FEEDBACK_BOTTOM_TXT(
          "اقتراحاتك تساعدني \n"
          "في تحسين Pivora كل يوم. \n"
          "أتطلع لسماع آرائك. "),
      LEVEL_COMPLETE_LEVEL_COMPLETE("اكتمل المستوى"),
      LEVEL_COMPLETE_MOVES("حركات"),
      NIGHT_MODE_HEADER("الوضع الليلي"),
      NIGHT_MODE_BRIEF_TXT(
          "يحمي عينك من \n"
          "الأذى. نحن نقدر \n"
          "المستخدمين. سيظل \n"
          "الوضع الليلي مجانا."),
      PAUSE_PAUSE("توقف"),
      RATE_HEADER("مرحبا! :D"),
      RATE_TOP_TXT(
          "لا أريد إزعاجك. \n"
          "ولكن لعبة Pivora طورها شخص واحد. \n"
          "لذلك فكل تقييم يعني لي الكثير."),
      RATE_BOTTOM_TXT(
          "يعتمد نجاح اللعبة بشكل\n"
          " أساسي علي تقييمك. حقا فأنا أقدر جهدك."),
      POWERUP_UNLIMITED_SOLVER("حلول غير محدودة"),
      LEVEL_COMPLETE_BEST("الأفضل"),
      GAMEPLAY_WELCOME_BACK("مرحبًا بعودتك"),
      LEVEL_COMPLETE_NEW_BEST("رقم قياسي جديد"),
      LEVEL_COMPLETE_HINTS("التلميحات"),
      STATISTICS_HEADER("الإحصاءات"),
      STATISTICS_LEVELS_SOLVED("المستويات المحلولة"),
      STATISTICS_STARS("النجوم"),
      STATISTICS_THREE_STARS("مستويات بثلاث نجوم"),
      STATISTICS_WITHOUT_HELP("حُلّت دون مساعدة"),
      STATISTICS_HINTS_USED("التلميحات المستخدمة"),
      STATISTICS_DAILY_STREAK("سلسلة الأيام"),
      STATISTICS_BEST_STREAK("أفضل سلسلة") {}

// The qualified name in a case is the key, and the bare name after return is this table's string
// member. A new key needs its enumerator, a member, a text in the constructor and a case here. The
// default branch lets the switch compile without that case and quiets the usual compiler warning
// about an unhandled enumerator, so a forgotten one shows up as an empty text at run time.
std::string ArabicStrings::getString(Button button) const {
  switch (button) {
    case Button::MORE_GAMES: return MORE_GAMES;
    case Button::SOCIAL_FACEBOOK: return SOCIAL_FACEBOOK;
    case Button::SOCIAL_TWITTER: return SOCIAL_TWITTER;
    case Button::LETS_PLAY: return LETS_PLAY;
    case Button::FEEDBACK: return FEEDBACK;
    case Button::RATE: return RATE;
    case Button::EXIT: return EXIT;
    // The texts of LETS_TALK and LETS_PLAY begin with the same Arabic word, spelled with a
    // doubling mark in one of them, so code must compare keys and not wording.
    case Button::LETS_TALK: return LETS_TALK;
    case Button::SOLVE_LEVEL: return SOLVE_LEVEL;
    case Button::SURE: return SURE;
    // Has the same wording as Popup::SHARE_HEADER but is a separate member, so rewording the
    // button leaves the popup's heading as it was, and the reverse.
    case Button::SHARE: return SHARE;
    case Button::CONTINUE: return CONTINUE;
    case Button::START: return START;
    case Button::CUSTOMIZE: return CUSTOMIZE;
    case Button::HOW_TO: return HOW_TO;
    case Button::CREDITS: return CREDITS;
    // The world names are five separate keys with a case each, not an array indexed by world
    // number. A further world therefore needs its own key, member and case; it can't be reached by
    // counting on from WORLD_4.
    case Button::WORLD_0: return WORLD_0;
    case Button::WORLD_1: return WORLD_1;
    case Button::WORLD_2: return WORLD_2;
    case Button::WORLD_3: return WORLD_3;
    case Button::WORLD_4: return WORLD_4;
    case Button::SAVE: return SAVE;
    // Only the word for a level, with no number and no slot to fill, so a caller that shows a
    // level number has to join it on.
    case Button::LEVEL: return LEVEL;
    case Button::LANGUAGE: return LANGUAGE;
    // Reached by a key of this family that has no case above, and by an integer cast to Button
    // that matches none of them.
    default: return EMPTY_STRING;
  }
}

// Apart from the introduction, the tutorial texts come in pairs: the instruction for a grid and
// the _COMPLETED text for the same grid once solved. TWO_DISC_TUTORIAL asks the player to solve
// the grid, and TWO_DISC_TUTORIAL_COMPLETED explains which quarters now match. The table doesn't
// know how far the player is, so the caller has to pick the right half of the pair.
std::string ArabicStrings::getString(Tutorial tutorial) const {
  switch (tutorial) {
    case Tutorial::TUTORIAL_INTRO: return TUTORIAL_INTRO;
    case Tutorial::SINGLE_DISC_TUTORIAL: return SINGLE_DISC_TUTORIAL;
    case Tutorial::SINGLE_DISC_TUTORIAL_COMPLETED: return SINGLE_DISC_TUTORIAL_COMPLETED;
    case Tutorial::TWO_DISC_TUTORIAL: return TWO_DISC_TUTORIAL;
    case Tutorial::TWO_DISC_TUTORIAL_COMPLETED: return TWO_DISC_TUTORIAL_COMPLETED;
    case Tutorial::THREE_DISC_TUTORIAL: return THREE_DISC_TUTORIAL;
    case Tutorial::THREE_DISC_TUTORIAL_COMPLETED: return THREE_DISC_TUTORIAL_COMPLETED;
    case Tutorial::TWO_DISC_VERTICAL_TUTORIAL: return TWO_DISC_VERTICAL_TUTORIAL;
    // The vertical pair has keys of its own beside TWO_DISC_TUTORIAL because its texts speak of
    // matching colours up and down, not side by side.
    case Tutorial::TWO_DISC_VERTICAL_TUTORIAL_COMPLETED:
      return TWO_DISC_VERTICAL_TUTORIAL_COMPLETED;
    case Tutorial::FOUR_DISC_TUTORIAL: return FOUR_DISC_TUTORIAL;
    case Tutorial::FOUR_DISC_TUTORIAL_COMPLETED: return FOUR_DISC_TUTORIAL_COMPLETED;
    // An unmatched step gives an empty text and not the introduction, so a wrong step number can't
    // restart the tutorial's wording.
    default: return EMPTY_STRING;
  }
}

// Only the notice that more levels are coming belongs to this family. The names of the worlds are
// looked up through the Button family, as WORLD_0 to WORLD_4.
std::string ArabicStrings::getString(WorldSelect worldSelect) const {
  switch (worldSelect) {
    case WorldSelect::MORE_LEVEL_COMING_SOON_TXT: return MORE_LEVEL_COMING_SOON_TXT;
    default: return EMPTY_STRING;
  }
}

// The family has no text of its own.
std::string ArabicStrings::getString(ThemeSelect /*themeSelect*/) const { return EMPTY_STRING; }

// A switch with a single case keeps the same shape as the larger families, so a second splash text
// is one more case and other splash keys still fall through to the empty text.
std::string ArabicStrings::getString(Splash splash) const {
  switch (splash) {
    case Splash::DEVELOPED_BY_TXT: return DEVELOPED_BY_TXT;
    default: return EMPTY_STRING;
  }
}

// One family serves many panels, and the prefix of a key tells which one its text belongs to:
// SHARE_, CREDITS_, EXIT_, FEEDBACK_, RATE_, STATISTICS_ and so on. A panel's heading and its body
// texts are separate keys, so filling a panel takes one call for each text.
std::string ArabicStrings::getString(Popup popup) const {
  switch (popup) {
    case Popup::SHARE_HEADER: return SHARE_HEADER;
    case Popup::SHARE_TOP_TXT: return SHARE_TOP_TXT;
    case Popup::SHARE_BOTTOM_TXT: return SHARE_BOTTOM_TXT;
    case Popup::CREDITS_DESIGNATION: return CREDITS_DESIGNATION;
    // The one text whose wording isn't written in this table: the constructor copies it from the
    // build settings, so a change of name is made there.
    case Popup::CREDITS_DEVELOPER_NAME: return CREDITS_DEVELOPER_NAME;
    case Popup::CREDITS_BREIF_TEXT: return CREDITS_BREIF_TEXT;
    case Popup::CREDITS_MORE_GAME_LABEL: return CREDITS_MORE_GAME_LABEL;
    case Popup::CREDITS_SOCIAL_LABEL: return CREDITS_SOCIAL_LABEL;
    case Popup::EXIT_HEADER: return EXIT_HEADER;
    case Popup::EXIT_BRIEF_TXT: return EXIT_BRIEF_TXT;
    case Popup::FEEDBACK_HEADER: return FEEDBACK_HEADER;
    case Popup::FEEDBACK_TOP_TXT: return FEEDBACK_TOP_TXT;
    case Popup::FEEDBACK_BOTTOM_TXT: return FEEDBACK_BOTTOM_TXT;
    case Popup::LEVEL_COMPLETE_LEVEL_COMPLETE: return LEVEL_COMPLETE_LEVEL_COMPLETE;
    // A bare label, like LEVEL_COMPLETE_HINTS and the STATISTICS_ rows: the count isn't part of
    // the text. Joining the two needs care in Arabic, where DailyStrings::labelled puts the number
    // first.
    case Popup::LEVEL_COMPLETE_MOVES: return LEVEL_COMPLETE_MOVES;
    case Popup::NIGHT_MODE_HEADER: return NIGHT_MODE_HEADER;
    case Popup::NIGHT_MODE_BRIEF_TXT: return NIGHT_MODE_BRIEF_TXT;
    case Popup::PAUSE_PAUSE: return PAUSE_PAUSE;
    case Popup::RATE_HEADER: return RATE_HEADER;
    case Popup::RATE_TOP_TXT: return RATE_TOP_TXT;
    case Popup::RATE_BOTTOM_TXT: return RATE_BOTTOM_TXT;
    case Popup::POWERUP_UNLIMITED_SOLVER: return POWERUP_UNLIMITED_SOLVER;
    // The label for the best result so far. LEVEL_COMPLETE_NEW_BEST is the announcement that a
    // record has just been set, so the two aren't interchangeable.
    case Popup::LEVEL_COMPLETE_BEST: return LEVEL_COMPLETE_BEST;
    case Popup::GAMEPLAY_WELCOME_BACK: return GAMEPLAY_WELCOME_BACK;
    case Popup::LEVEL_COMPLETE_NEW_BEST: return LEVEL_COMPLETE_NEW_BEST;
    case Popup::LEVEL_COMPLETE_HINTS: return LEVEL_COMPLETE_HINTS;
    case Popup::STATISTICS_HEADER: return STATISTICS_HEADER;
    // The labels of the statistics are independent of one another, and their order here has no
    // effect on the order in which a screen shows them.
    case Popup::STATISTICS_LEVELS_SOLVED: return STATISTICS_LEVELS_SOLVED;
    case Popup::STATISTICS_STARS: return STATISTICS_STARS;
    case Popup::STATISTICS_THREE_STARS: return STATISTICS_THREE_STARS;
    case Popup::STATISTICS_WITHOUT_HELP: return STATISTICS_WITHOUT_HELP;
    case Popup::STATISTICS_HINTS_USED: return STATISTICS_HINTS_USED;
    // Names the run of days, while STATISTICS_BEST_STREAK names the best run; swapping the two
    // would compile and mislabel both numbers.
    case Popup::STATISTICS_DAILY_STREAK: return STATISTICS_DAILY_STREAK;
    case Popup::STATISTICS_BEST_STREAK: return STATISTICS_BEST_STREAK;
    // Covers a popup key without a case, so a panel that asks for one shows a blank line and
    // carries on.
    default: return EMPTY_STRING;
  }
}

}  // namespace pivora
