// The Arabic texts, in logical order and ordinary Arabic letters; shaping and
// right-to-left layout are the text display's work.
#include "assets/BuildSettings.h"
#include "assets/Texts.h"

namespace pivora::texts {
namespace {

using namespace rows;

// Rows may stand in any order, since find() scans from the top and compares both family and value:
// B::CONTINUE and N::CONTINUE are separate keys with their own texts. If a key is repeated, the
// first row wins; if it has no row, find() gives an empty text, not the English one. Adjacent
// literals join with nothing between them, so only \n breaks a line and spaces at the ends stay in
// the text. The Ph::MARK_NAMES words follow the order of kMarkNames (dot, triangle, plus, ring),
// split by plain commas, not the Arabic comma used in sentences. As the array is constexpr,
// build::kDeveloperNameArabic must be a compile-time constant too.
constexpr Entry kArabic[] = {
    // Buttons and titles
    {B::MORE_GAMES, "مزيد من الألعاب"},
    {B::SOCIAL_FACEBOOK, "فيس بوك"},
    {B::SOCIAL_TWITTER, "تويتر"},
    {B::LETS_PLAY, "هيّا نلعب"},
    {B::FEEDBACK, "رأيك"},
    {B::RATE, "تقييم"},
    {B::EXIT, "خروج"},
    {B::LETS_TALK, "هيا نتحدث"},
    {B::SOLVE_LEVEL, "حل مستوى"},
    {B::SURE, "تأكيد!"},
    {B::SHARE, "شارك"},
    {B::CONTINUE, "استمر"},
    {B::START, "ابدأ"},
    {B::CUSTOMIZE, "تخصيص"},
    {B::HOW_TO, "كيف"},
    {B::CREDITS, "اعتمادات"},
    {B::WORLD_0, "جديد في الأقراص "},
    {B::WORLD_1, "متمرس على الأقراص"},
    {B::WORLD_2, "خبير في الأقراص"},
    {B::WORLD_3, "سيطرة الأقراص"},
    {B::WORLD_4, "أنت ضد الأقراص"},
    {B::SAVE, "حفظ"},
    {B::LEVEL, "مستوى"},
    {B::LANGUAGE, "اللغة"},

    // The tutorial
    {T::TUTORIAL_INTRO,
     "مرحبا بك في Pivora.\n"
     "أنت على استعداد لتعلم\n"
     "الأساسيات. رائع!\n"
     "دعنا نواصل."},
    {T::SINGLE_DISC_TUTORIAL,
     "عند الضغط على القرص، فإنه \n"
     "يدور بزاوية 90 درجة. اضغط على \n"
     "القرص أربع مرات، وسيعود\n"
     " مرة أخرى إلى وضعه الأصلي."},
    {T::SINGLE_DISC_TUTORIAL_COMPLETED,
     "حسنا، كان ذلك سهلا. في Pivora، \n"
     " ومع ذلك، لا يأتي القرص أبدا \n"
     " وحيدا. يتم عرض الأقراص في \n"
     "شبكات،والتي يجب عليك حلها \n"
     " عن طريق تدوير الأقراص\n"
     " بشكل صحيح."},
    {T::TWO_DISC_TUTORIAL,
     "يتم حل الشبكة إذا تجاورت \n"
     "أجزاء الأقراص التي لها نفس اللون.\n"
     " حاول حل الشبكة."},
    {T::TWO_DISC_TUTORIAL_COMPLETED,
     "رائع! الربع الأيمن من القرص \n"
     "الموجود يسارا له نفس لون\n"
     " الربع الأيسر من القرص\n"
     "الموجود يمينا.\n"
     " أنت حللت الشبكة."},
    {T::THREE_DISC_TUTORIAL,
     "هل يمكنك فعل ذلك مرة أخرى؟ أدر الأقراص حتى\n"
     " يتم محاذاة الألوان مع بعضها."},
    {T::THREE_DISC_TUTORIAL_COMPLETED,
     "أحسنت! يبدو \n"
     "أنك تحسن هذا. \n"
     "هيا نتعلم المزيد."},
    {T::TWO_DISC_VERTICAL_TUTORIAL,
     "نفس الطريقة يمكن تطبيقها بشكل \n"
     "عمودي أيضا. حل الشبكة."},
    {T::TWO_DISC_VERTICAL_TUTORIAL_COMPLETED,
     "رائع. تطابقت ألوان \n"
     "القرصين . نعم!"},
    {T::FOUR_DISC_TUTORIAL,
     "في الشبكات الكبيرة يجب أن\n"
     " تتأكد أن الألوان متطابقة بشكل أفقي\n"
     " وعمودي.فضلا، حل هذه الشبكة؟"},
    {T::FOUR_DISC_TUTORIAL_COMPLETED,
     "رائع! لقد أكملت الشرح\n"
     " بنجاح. يمكنك الاستعانة\n"
     " به عند الحاجة."},

    // World select
    {W::MORE_LEVEL_COMING_SOON_TXT, "مزيد من المستويات تأتي قريبا!"},

    // The splash screen
    {S::DEVELOPED_BY_TXT,
     "طورها شخص واحد.\n"
     " آمل أن تستمتع بها!"},

    // Popups
    {P::SHARE_HEADER, "شارك"},
    {P::SHARE_TOP_TXT,
     "سعداء بوجودك معنا. \n"
     " آمل أن تكون مستمتعا بلعبة \n"
     "  Pivora. هدفي هو نشر المزيد من \n"
     "المرح في العالم."},
    {P::SHARE_BOTTOM_TXT,
     "لماذا تستمتع بمفردك؟ \n"
     " دع أصدقاءك وعائلتك يمرحون أيضا. \n"
     " شارك اللعبة وانشر بعض \n"
     " السعادة."},
    {P::CREDITS_DESIGNATION, "تصميم، تكويد، فن"},
    {P::CREDITS_DEVELOPER_NAME, build::kDeveloperNameArabic},
    {P::CREDITS_BREIF_TEXT,
     "استغرقت وقت كبير لتطوير Pivora.\n"
     " بهدف امتاعكم، بهذا اللغز الشيق والذي يحبه \n"
     "اللاعبون. نأمل أن تقضي وقتا ممتعا في اللعب. \n"
     " نقدر لك كل الدعم الذي تقدمه!"},
    {P::CREDITS_MORE_GAME_LABEL, "هل تحب أن تجرب ألعابي الأخرى؟"},
    {P::CREDITS_SOCIAL_LABEL, "معرفة المزيد عن ألعاب Tenmoor "},
    {P::EXIT_HEADER, "المغادرة قريبا!"},
    {P::EXIT_BRIEF_TXT,
     "نعم، أعلم أن لديك عملا آخر.\n"
     " أتشوق لعودتك مرة أخرى. \n"
     "فهدفي هو تقديم محتوى ذو قيمة \n"
     "يحبه اللاعبون. أتمنى أن تستمتع \n"
     "بوقتك برفقة لعبة Pivora. \n"
     "عُد قريبا."},
    {P::FEEDBACK_HEADER, "هل لديك وقت؟"},
    {P::FEEDBACK_TOP_TXT,
     "هل استمتعت؟ أو واجهت أي مشكلة؟\n"
     " هل تمانع أن تتفضل بدقيقة \n"
     "وتكتب رأيك وأفكارك\n"
     " القيمة. "},
    {P::FEEDBACK_BOTTOM_TXT,
     "اقتراحاتك تساعدني \n"
     "في تحسين Pivora كل يوم. \n"
     "أتطلع لسماع آرائك. "},
    {P::LEVEL_COMPLETE_LEVEL_COMPLETE, "اكتمل المستوى"},
    {P::LEVEL_COMPLETE_MOVES, "حركات"},
    {P::NIGHT_MODE_HEADER, "الوضع الليلي"},
    {P::NIGHT_MODE_BRIEF_TXT,
     "يحمي عينك من \n"
     "الأذى. نحن نقدر \n"
     "المستخدمين. سيظل \n"
     "الوضع الليلي مجانا."},
    {P::PAUSE_PAUSE, "توقف"},
    {P::RATE_HEADER, "مرحبا! :D"},
    {P::RATE_TOP_TXT,
     "لا أريد إزعاجك. \n"
     "ولكن لعبة Pivora طورها شخص واحد. \n"
     "لذلك فكل تقييم يعني لي الكثير."},
    {P::RATE_BOTTOM_TXT,
     "يعتمد نجاح اللعبة بشكل\n"
     " أساسي علي تقييمك. حقا فأنا أقدر جهدك."},
    {P::POWERUP_UNLIMITED_SOLVER, "حلول غير محدودة"},
    {P::LEVEL_COMPLETE_BEST, "الأفضل"},
    {P::GAMEPLAY_WELCOME_BACK, "مرحبًا بعودتك"},
    {P::LEVEL_COMPLETE_NEW_BEST, "رقم قياسي جديد"},
    {P::LEVEL_COMPLETE_HINTS, "التلميحات"},
    {P::STATISTICS_HEADER, "الإحصاءات"},
    {P::STATISTICS_LEVELS_SOLVED, "المستويات المحلولة"},
    {P::STATISTICS_STARS, "النجوم"},
    {P::STATISTICS_THREE_STARS, "مستويات بثلاث نجوم"},
    {P::STATISTICS_WITHOUT_HELP, "حُلّت دون مساعدة"},
    {P::STATISTICS_HINTS_USED, "التلميحات المستخدمة"},
    {P::STATISTICS_DAILY_STREAK, "سلسلة الأيام"},
    {P::STATISTICS_BEST_STREAK, "أفضل سلسلة"},

    // The daily puzzle
    {D::BUTTON, "تحدي اليوم"},
    {D::DIFFICULTY_MONDAY, "لطيف"},
    {D::DIFFICULTY_TUESDAY, "سهل"},
    {D::DIFFICULTY_WEDNESDAY, "متوسط"},
    {D::DIFFICULTY_THURSDAY, "ماكر"},
    {D::DIFFICULTY_FRIDAY, "صعب"},
    {D::DIFFICULTY_SATURDAY, "شاق"},
    {D::DIFFICULTY_SUNDAY, "شيطاني"},
    {D::SOLVED_HEADER, "تم حل التحدي"},
    {D::STREAK, "السلسلة"},
    {D::BEST_STREAK, "أفضل سلسلة"},
    {D::PAST_DAY, "يوم سابق: محلول، خارج السلسلة"},
    {D::CALENDAR_HEADER, "آخر 30 يومًا"},
    {D::MARK_SOLVED, "محلول"},
    {D::MARK_KEPT, "محفوظ"},
    {D::MARK_LATER, "لاحقًا"},
    {D::SHARE_LINE,
     "تحدي Pivora ليوم {date}: الحركات {moves} (المعيار {par})، النجوم {stars}/3، السلسلة {streak}. {link}"},

    // What a screen reader says of each button
    {N::OPEN_WORLD_SELECT, "العب"},
    {N::OPEN_THEME_SELECT, "تخصيص"},
    {N::OPEN_LEVEL_SELECT, "المستويات"},
    {N::PAUSE, "إيقاف مؤقت"},
    {N::POWERUP, "الحل"},
    {N::SOLVE_LEVEL, "حل المستوى"},
    {N::RESTART, "إعادة"},
    {N::UNDO, "تراجع"},
    {N::HINT, "تلميح"},
    {N::OPEN_STATISTICS, "الإحصاءات"},
    {N::DAILY, "لغز اليوم"},
    {N::OPEN_DAILY_CALENDAR, "التقويم"},
    {N::DAILY_SHARE, "شارك النتيجة"},
    {N::DAILY_DAY, "يوم"},
    {N::KILL_PARENT, "إغلاق"},
    {N::OPEN_MAIN_MENU, "القائمة الرئيسية"},
    {N::VOLUME, "الصوت"},
    {N::UI_VOLUME, "المؤثرات الصوتية"},
    {N::MUSIC_VOLUME, "الموسيقى"},
    {N::CONTINUE, "متابعة"},
    {N::TUTORIAL, "الشرح"},
    {N::CREDITS, "معلومات"},
    {N::NEXT_LEVEL, "المستوى التالي"},
    {N::RATE, "قيّم اللعبة"},
    {N::OPEN_RATE_POPUP, "التقييم"},
    {N::MORE_GAMES, "ألعاب أخرى"},
    {N::SHARE, "شارك اللعبة"},
    {N::OPEN_SHARE_POPUP, "مشاركة"},
    {N::FACEBOOK, "فيسبوك"},
    {N::TWITTER, "تويتر"},
    {N::FEEDBACK, "راسلنا"},
    {N::OPEN_FEEDBACK_POPUP, "رأيك"},
    {N::OPEN_PRIVACY_URL, "سياسة الخصوصية"},
    {N::OPEN_LANGUAGE_POPUP, "اللغة"},
    {N::UP, "رجوع"},
    {N::EXIT, "خروج"},
    {N::TUTORIAL_NEXT, "التالي"},
    {N::NIGHT_MODE, "الوضع الليلي"},
    {N::SAVE_THEME, "حفظ"},
    {N::SYMBOLS, "الرموز"},
    {N::REDUCE_MOTION, "تقليل الحركة"},
    {N::EN, "English"},
    {N::RU, "Русский"},
    {N::AE, "العربية"},

    // The screen reader's phrases
    {Ph::LEVEL_TILE, "المستوى {n}"},
    {Ph::LOCKED, "مقفل"},
    {Ph::STARS, "{n} من 3 نجوم"},
    {Ph::WORLD_TILE, "{name}، أنجزت {n} من 100"},
    {Ph::THEME_TILE, "سمة {name}"},
    {Ph::SELECTED, "محدد"},
    {Ph::PAGE_DOT, "الصفحة {n}"},
    {Ph::DISC, "الصف {r}، العمود {c}"},
    {Ph::COLOURS, "من الأعلى باتجاه عقارب الساعة: {list}"},
    {Ph::MATCHES, "يطابق: {list}"},
    {Ph::NO_MATCH, "لا يطابق أي جانب"},
    {Ph::SIDES, "الأعلى,اليمين,الأسفل,اليسار"},
    {Ph::MARK_NAMES, "نقطة,مثلث,زائد,حلقة"},
    {Ph::MOVES, "الحركات: {n}"},
    {Ph::LEVEL_COMPLETE, "اكتمل المستوى"},
    {Ph::STARS_EARNED, "{n} من 3 نجوم"},
    {Ph::ON, "مفعّل"},
    {Ph::OFF, "غير مفعّل"},
    {Ph::GAME, "Pivora"},

    // The pie colours' words
    {C::RED, "أحمر"},
    {C::YELLOW, "أصفر"},
    {C::GREEN, "أخضر"},
    {C::BLUE, "أزرق"},
    {C::TURQUOISE, "فيروزي"},
    {C::ORANGE, "برتقالي"},
    {C::PINK, "وردي"},
    {C::PURPLE, "بنفسجي"},
    {C::DARK_GREEN, "أخضر داكن"},
    {C::LIGHT_GREEN, "أخضر فاتح"},
    {C::BROWN, "بني"},
    {C::LIGHT_BLUE, "أزرق فاتح"},
    {C::DARK_BLUE, "أزرق داكن"},

    // The desktop's notices
    {No::SHARE_COPIED, "تم النسخ إلى الحافظة:"},
    {No::LINK_FAILED, "تعذّر فتح الرابط. عنوانه:"},
};

}  // namespace

// The array converts to a span that takes its length from the initialiser, so a new row needs no
// count changed here. Nothing is copied: the table points at static storage, so it and the views
// find() takes from it stay valid for the whole run, and callers have nothing to free. kArabic is
// private to its unnamed namespace, which makes this function the way in for other sources; of(3)
// calls it, so the language index is tied to this table there and not here.
Table arabic() { return kArabic; }

}  // namespace pivora::texts
