// The Russian texts and their lookups.
#include "presentation/RussianStrings.h"

#include "assets/BuildSettings.h"

namespace pivora {

// Keeps the Russian wording in string fields, filled by the constructor, and hands out a text for
// its key. Each key family is a separate enum, so the argument's type selects the overload, and a
// switch, where the family has texts, turns the key into the field of the same name. A key without
// a case gives EMPTY_STRING, not an error. The lookups are const and return copies, so after
// construction they can run in any order. Line breaks belong to the texts; the developer name
// alone comes from the build settings.
RussianStrings::RussianStrings()
    : MORE_GAMES("Больше  игр"),
      SOCIAL_FACEBOOK("Facebook"),
      SOCIAL_TWITTER("Twitter"),
      LETS_PLAY("Давай играть"),
      FEEDBACK("обратная связь"),
      RATE("Ставка"),
      EXIT("Выход"),
      LETS_TALK("Давайте поговорим"),
      SOLVE_LEVEL("Решить уровень"),
      SURE("Конечно!"),
      SHARE("Поделиться"),
      CONTINUE("Продолжить"),
      START("Старт"),
      CUSTOMIZE("Настроить"),
      HOW_TO("Как"),
      CREDITS("Кредиты"),
      WORLD_0("Первый раз с дисками"),
      WORLD_1("Рука, полная дисков"),
      WORLD_2("Диски выходят"),
      WORLD_3("Диски занимают"),
      WORLD_4("Диски против Вас"),
      SAVE("Сохранить"),
      LEVEL("уровень"),
      LANGUAGE("язык"),
      TUTORIAL_INTRO(
          "Добро пожаловать в Pivora.\n"
          "Так чтовы будете готовы, узнать\n"
          "основное.Великолепно! Давайте\n"
          "продолжим."),
      SINGLE_DISC_TUTORIAL(
          "Если вы нажмете на диск, он\n"
          "поворачивается на 90 градусов.Нажмите\n"
          "на диск четыре раза, так он возвращается\n"
          "в исходное положение."),
      SINGLE_DISC_TUTORIAL_COMPLETED(
          "Хорошо, Это было легко. В\n"
          "Pivora, Однако, диск никогда\n"
          "не приходит единожды.Диски\n"
          "представлены в сетках, таким\n"
          "образом, Вы должны будете решать,\n"
          "правильно вращая диски."),
      TWO_DISC_TUTORIAL(
          "Сетка будет решена, если цвет на дисках\n"
          "совпадают с цветами на соседних дисках.\n"
          "Попытайтесь решить сетку."),
      TWO_DISC_TUTORIAL_COMPLETED(
          "Большой! Правая четверть от левого\n"
          "диска и левую четверть правого\n"
          "диска оба тот же цвет в настояще\n"
          "время.Вы решили сетку"),
      THREE_DISC_TUTORIAL(
          "Можете ли вы сделать это снова?\n"
          "Повернуть диски так, чтобы выровнять\n"
          "цвета со своими соседями."),
      THREE_DISC_TUTORIAL_COMPLETED(
          "Прекрасно!Похоже, у вас получается\n"
          "хорошо Давайте узнаем больше"),
      TWO_DISC_VERTICAL_TUTORIAL(
          "Эта вещь о соответствии цветов также \n"
          "применяется вертикально. Решите сетку."),
      TWO_DISC_VERTICAL_TUTORIAL_COMPLETED(
          "Великолепнj. Эти два диска\n"
          "соответствуют цветам.Да!"),
      FOUR_DISC_TUTORIAL(
          "Для больших сетей, вы должны убедиться\n"
          "что цвета совпадают как по горизонтали,\n"
          "так и по вертикали.Решите эту сетку.\n"
          "Пожалуйста"),
      FOUR_DISC_TUTORIAL_COMPLETED(
          "Большой! Вы успешно завершили\n"
          "учебник.Верниntсь здесь, если\n"
          "вам нужна помощь снова "),
      MORE_LEVEL_COMING_SOON_TXT(
          "Еще больше уровней и режимов игры\n"
          "в ближайшее время!"),
      DEVELOPED_BY_TXT(
          "Разрабатывается одним человеком.\n"
          "Я надеюсь, что вы наслаждаетесь этим!"),
      SHARE_HEADER(
          "Общий доступ к\n"
          "ухаживанию!"),
      SHARE_TOP_TXT(
          "Восхищенный иметь Вас на борту.\n"
          "Я надеюсь, что Вы весело проводите\n"
          "время, сыграв Pivora. Моя цель\n"
          "состоит в том, чтобы распространить\n"
          "немного больше радости в мире."),
      SHARE_BOTTOM_TXT(
          "Почему все удовольствие в одиночку? \n"
          "Пусть ваши друзья и семья повеселятся\n"
          "тоже. Поделистесь этой игрой."),
      CREDITS_DESIGNATION("Дизайн, кодекс, Искусство"),
      CREDITS_DEVELOPER_NAME(build::kDeveloperName),
      CREDITS_BREIF_TEXT(
          "Здравствуйте!\n"
          "Похоже, вы испытываете удовольствие.\n"
          "Это приносит мне огромную радость, зная,\n"
          "игроки наслаждаются игрой.\n"
          "Моя цель состоит в том, чтобы выработать\n"
          "весело, возвышенные, рассеянность\n"
          "меньше игр.Не могли бы вы сделать\n"
          "пожертвование?"),
      CREDITS_MORE_GAME_LABEL("Почему бы не попробовать мои другие игры?"),
      CREDITS_SOCIAL_LABEL("Узнайте больше о Tenmoor"),
      EXIT_HEADER("Отъезд так скоро!"),
      EXIT_BRIEF_TXT(
          "Хорошо, я понимаю, что у Вас есть\n"
          "другая работа также.Взволнованный,\n"
          "чтобы иметь Вас за границей.Моя цель\n"
          "состоит в том, чтобы поставить\n"
          "качественное содержание пользователи\n"
          "любят играть.\n"
          "\n"
          "Надежда Вы наслаждаетесь своим\n"
          "временемс Pivora.\n"
          "Возвратитесь скоро."),
      FEEDBACK_HEADER("Есть момент?"),
      FEEDBACK_TOP_TXT(
          "Веселиться? \n"
          "или столкнулись с какой-либо проблемой?\n"
          "Не могли бы вы найти время,\n"
          "чтобы дать ценные отзывы."),
      FEEDBACK_BOTTOM_TXT(
          "Ваши предложения помогают сделать\n"
          "Pivora улучшая игру каждый день. \n"
          "с нетерпением ожидаю услышать от вас."),
      LEVEL_COMPLETE_LEVEL_COMPLETE("Уровень пройден"),
      LEVEL_COMPLETE_MOVES("Ходы"),
      NIGHT_MODE_HEADER("Ночной режим"),
      NIGHT_MODE_BRIEF_TXT(
          "Препятствует тому, чтобы\n"
          "Ваши глаза не болели.Мы\n"
          "ценим наших пользователей\n"
          "и ночной режим будет всегда\n"
          "свободным."),
      PAUSE_PAUSE("Пауза"),
      RATE_HEADER("Привет! :D"),
      RATE_TOP_TXT(
          "Я не хочу беспокоить Вас. Но Pivora сделан единственным человеком,\n"
          "Такимобразом, каждый уровень\n"
          "значит много для меня."),
      RATE_BOTTOM_TXT(
          "Успех игры зависит \n"
          " в основном ваши отзывы. \n"
          " Я очень ценю ваши усилия!"),
      POWERUP_UNLIMITED_SOLVER("Неограниченный Solver"),
      LEVEL_COMPLETE_BEST("Лучший"),
      GAMEPLAY_WELCOME_BACK("С возвращением"),
      LEVEL_COMPLETE_NEW_BEST("Новый рекорд"),
      LEVEL_COMPLETE_HINTS("Подсказки"),
      STATISTICS_HEADER("Статистика"),
      STATISTICS_LEVELS_SOLVED("Пройдено уровней"),
      STATISTICS_STARS("Звёзды"),
      STATISTICS_THREE_STARS("Уровни на три звезды"),
      STATISTICS_WITHOUT_HELP("Пройдено без помощи"),
      STATISTICS_HINTS_USED("Использовано подсказок"),
      STATISTICS_DAILY_STREAK("Серия дней"),
      STATISTICS_BEST_STREAK("Лучшая серия") {}

// The match is by enum value, so the cases may stand in any order; Button::WORLD_2, for example,
// gives "Диски выходят". A new button key needs a field, its text in the constructor and a case
// here. Without the case the code still compiles and the key quietly gets EMPTY_STRING, since a
// default label also silences the compiler's usual warning about an unhandled enumerator.
std::string RussianStrings::getString(Button button) const {
  switch (button) {
    // The qualified name in the label is the key, and the bare name after return is the field,
    // though both are spelled alike. A label paired with another key's field would still compile
    // and show the wrong text.
    case Button::MORE_GAMES: return MORE_GAMES;
    case Button::SOCIAL_FACEBOOK: return SOCIAL_FACEBOOK;
    case Button::SOCIAL_TWITTER: return SOCIAL_TWITTER;
    case Button::LETS_PLAY: return LETS_PLAY;
    case Button::FEEDBACK: return FEEDBACK;
    case Button::RATE: return RATE;
    case Button::EXIT: return EXIT;
    case Button::LETS_TALK: return LETS_TALK;
    case Button::SOLVE_LEVEL: return SOLVE_LEVEL;
    case Button::SURE: return SURE;
    case Button::SHARE: return SHARE;
    case Button::CONTINUE: return CONTINUE;
    case Button::START: return START;
    case Button::CUSTOMIZE: return CUSTOMIZE;
    case Button::HOW_TO: return HOW_TO;
    case Button::CREDITS: return CREDITS;
    // The five world titles have separate fields and cases, with no arithmetic from a world number
    // to a title. A sixth world's key would end in the default until it has both.
    case Button::WORLD_0: return WORLD_0;
    case Button::WORLD_1: return WORLD_1;
    case Button::WORLD_2: return WORLD_2;
    case Button::WORLD_3: return WORLD_3;
    case Button::WORLD_4: return WORLD_4;
    case Button::SAVE: return SAVE;
    case Button::LEVEL: return LEVEL;
    case Button::LANGUAGE: return LANGUAGE;
    // Takes Button::NO_VALUE, which TextSetter reads as no button text chosen, and also an integer
    // cast to the enum that matches no case.
    default: return EMPTY_STRING;
  }
}

// Each text carries its own line breaks and is returned whole, with no wrapping done here.
// TUTORIAL_INTRO, for example, has three breaks and so makes four lines. When the wording changes,
// the breaks have to be placed again by hand, because they sit between particular words.
std::string RussianStrings::getString(Tutorial tutorial) const {
  switch (tutorial) {
    case Tutorial::TUTORIAL_INTRO: return TUTORIAL_INTRO;
    case Tutorial::SINGLE_DISC_TUTORIAL: return SINGLE_DISC_TUTORIAL;
    // Instruction and completion texts are separate keys. The lookup keeps no record of progress,
    // so the caller decides when to ask for the completed one.
    case Tutorial::SINGLE_DISC_TUTORIAL_COMPLETED: return SINGLE_DISC_TUTORIAL_COMPLETED;
    case Tutorial::TWO_DISC_TUTORIAL: return TWO_DISC_TUTORIAL;
    case Tutorial::TWO_DISC_TUTORIAL_COMPLETED: return TWO_DISC_TUTORIAL_COMPLETED;
    case Tutorial::THREE_DISC_TUTORIAL: return THREE_DISC_TUTORIAL;
    case Tutorial::THREE_DISC_TUTORIAL_COMPLETED: return THREE_DISC_TUTORIAL_COMPLETED;
    case Tutorial::TWO_DISC_VERTICAL_TUTORIAL: return TWO_DISC_VERTICAL_TUTORIAL;
    case Tutorial::TWO_DISC_VERTICAL_TUTORIAL_COMPLETED:
      return TWO_DISC_VERTICAL_TUTORIAL_COMPLETED;
    case Tutorial::FOUR_DISC_TUTORIAL: return FOUR_DISC_TUTORIAL;
    case Tutorial::FOUR_DISC_TUTORIAL_COMPLETED: return FOUR_DISC_TUTORIAL_COMPLETED;
    default: return EMPTY_STRING;
  }
}

// One key of this family has a text, a message of two lines. A switch instead of a plain return
// keeps the other values, NO_VALUE included, from showing that message.
std::string RussianStrings::getString(WorldSelect worldSelect) const {
  switch (worldSelect) {
    case WorldSelect::MORE_LEVEL_COMING_SOON_TXT: return MORE_LEVEL_COMING_SOON_TXT;
    default: return EMPTY_STRING;
  }
}

// The family has no text of its own.
std::string RussianStrings::getString(ThemeSelect /*themeSelect*/) const { return EMPTY_STRING; }

// Like the world-select lookup, this tests its single key, so an unset value can't bring up the
// splash line.
std::string RussianStrings::getString(Splash splash) const {
  switch (splash) {
    case Splash::DEVELOPED_BY_TXT: return DEVELOPED_BY_TXT;
    default: return EMPTY_STRING;
  }
}

// One switch serves the texts of several popups, told apart by the start of their keys. Keys of
// one popup need not stand together: the LEVEL_COMPLETE_ cases are split by others, which changes
// nothing because the match is by value.
std::string RussianStrings::getString(Popup popup) const {
  switch (popup) {
    case Popup::SHARE_HEADER: return SHARE_HEADER;
    case Popup::SHARE_TOP_TXT: return SHARE_TOP_TXT;
    case Popup::SHARE_BOTTOM_TXT: return SHARE_BOTTOM_TXT;
    case Popup::CREDITS_DESIGNATION: return CREDITS_DESIGNATION;
    // This text is taken from build::kDeveloperName instead of a literal here, so a changed name
    // belongs in the build settings, and it appears in whatever letters are set there.
    case Popup::CREDITS_DEVELOPER_NAME: return CREDITS_DEVELOPER_NAME;
    case Popup::CREDITS_BREIF_TEXT: return CREDITS_BREIF_TEXT;
    case Popup::CREDITS_MORE_GAME_LABEL: return CREDITS_MORE_GAME_LABEL;
    case Popup::CREDITS_SOCIAL_LABEL: return CREDITS_SOCIAL_LABEL;
    case Popup::EXIT_HEADER: return EXIT_HEADER;
    // A line break standing alone in this text leaves an empty line between its two parts. The
    // whole has nine breaks and so needs room for ten lines, the seventh of them empty.
    case Popup::EXIT_BRIEF_TXT: return EXIT_BRIEF_TXT;
    case Popup::FEEDBACK_HEADER: return FEEDBACK_HEADER;
    case Popup::FEEDBACK_TOP_TXT: return FEEDBACK_TOP_TXT;
    case Popup::FEEDBACK_BOTTOM_TXT: return FEEDBACK_BOTTOM_TXT;
    case Popup::LEVEL_COMPLETE_LEVEL_COMPLETE: return LEVEL_COMPLETE_LEVEL_COMPLETE;
    // A bare label with no place for a number; whoever shows the move count has to join it to this
    // word.
    case Popup::LEVEL_COMPLETE_MOVES: return LEVEL_COMPLETE_MOVES;
    case Popup::NIGHT_MODE_HEADER: return NIGHT_MODE_HEADER;
    case Popup::NIGHT_MODE_BRIEF_TXT: return NIGHT_MODE_BRIEF_TXT;
    case Popup::PAUSE_PAUSE: return PAUSE_PAUSE;
    case Popup::RATE_HEADER: return RATE_HEADER;
    case Popup::RATE_TOP_TXT: return RATE_TOP_TXT;
    case Popup::RATE_BOTTOM_TXT: return RATE_BOTTOM_TXT;
    case Popup::POWERUP_UNLIMITED_SOLVER: return POWERUP_UNLIMITED_SOLVER;
    case Popup::LEVEL_COMPLETE_BEST: return LEVEL_COMPLETE_BEST;
    case Popup::GAMEPLAY_WELCOME_BACK: return GAMEPLAY_WELCOME_BACK;
    case Popup::LEVEL_COMPLETE_NEW_BEST: return LEVEL_COMPLETE_NEW_BEST;
    case Popup::LEVEL_COMPLETE_HINTS: return LEVEL_COMPLETE_HINTS;
    // The statistics texts from here on are a heading and seven labels, without figures or format
    // marks. Their wording is fixed: "Звёзды" stays the same beside 1 or 5, since no count reaches
    // this lookup.
    case Popup::STATISTICS_HEADER: return STATISTICS_HEADER;
    case Popup::STATISTICS_LEVELS_SOLVED: return STATISTICS_LEVELS_SOLVED;
    case Popup::STATISTICS_STARS: return STATISTICS_STARS;
    case Popup::STATISTICS_THREE_STARS: return STATISTICS_THREE_STARS;
    case Popup::STATISTICS_WITHOUT_HELP: return STATISTICS_WITHOUT_HELP;
    case Popup::STATISTICS_HINTS_USED: return STATISTICS_HINTS_USED;
    case Popup::STATISTICS_DAILY_STREAK: return STATISTICS_DAILY_STREAK;
    case Popup::STATISTICS_BEST_STREAK: return STATISTICS_BEST_STREAK;
    // Popup::NO_VALUE would end here, though TextSetter tests for it first and goes on to the next
    // family instead.
    default: return EMPTY_STRING;
  }
}

}  // namespace pivora
