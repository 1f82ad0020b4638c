// The Russian texts.
#include "assets/BuildSettings.h"
#include "assets/Texts.h"

namespace pivora::texts {
namespace {

using namespace rows;

// Lists the Russian wording for the text keys in one constant array that russian() returns. Counts
// stand after a colon, as in "звёзд: {n} из 3" and "Ходов: {n}", because a Russian noun changes
// its ending with the number before it; with 2 for {n} the first reads "звёзд: 2 из 3", and no
// other form is needed for 1 or 5. Line breaks are set for this language alone: SHARE_HEADER takes
// two lines here and one in English. The totals 3 and 100 are plain text and not slots, so
// changing either means editing it in each language's table.
constexpr Entry kRussian[] = {
    // Buttons and titles
    {B::MORE_GAMES, "Больше  игр"},
    {B::SOCIAL_FACEBOOK, "Facebook"},
    {B::SOCIAL_TWITTER, "Twitter"},
    {B::LETS_PLAY, "Давай играть"},
    {B::FEEDBACK, "обратная связь"},
    {B::RATE, "Ставка"},
    {B::EXIT, "Выход"},
    {B::LETS_TALK, "Давайте поговорим"},
    {B::SOLVE_LEVEL, "Решить уровень"},
    {B::SURE, "Конечно!"},
    {B::SHARE, "Поделиться"},
    {B::CONTINUE, "Продолжить"},
    {B::START, "Старт"},
    {B::CUSTOMIZE, "Настроить"},
    {B::HOW_TO, "Как"},
    {B::CREDITS, "Кредиты"},
    {B::WORLD_0, "Первый раз с дисками"},
    {B::WORLD_1, "Рука, полная дисков"},
    {B::WORLD_2, "Диски выходят"},
    {B::WORLD_3, "Диски занимают"},
    {B::WORLD_4, "Диски против Вас"},
    {B::SAVE, "Сохранить"},
    {B::LEVEL, "уровень"},
    {B::LANGUAGE, "язык"},

    // The tutorial
    {T::TUTORIAL_INTRO,
     "Добро пожаловать в Pivora.\n"
     "Так чтовы будете готовы, узнать\n"
     "основное.Великолепно! Давайте\n"
     "продолжим."},
    {T::SINGLE_DISC_TUTORIAL,
     "Если вы нажмете на диск, он\n"
     "поворачивается на 90 градусов.Нажмите\n"
     "на диск четыре раза, так он возвращается\n"
     "в исходное положение."},
    {T::SINGLE_DISC_TUTORIAL_COMPLETED,
     "Хорошо, Это было легко. В\n"
     "Pivora, Однако, диск никогда\n"
     "не приходит единожды.Диски\n"
     "представлены в сетках, таким\n"
     "образом, Вы должны будете решать,\n"
     "правильно вращая диски."},
    {T::TWO_DISC_TUTORIAL,
     "Сетка будет решена, если цвет на дисках\n"
     "совпадают с цветами на соседних дисках.\n"
     "Попытайтесь решить сетку."},
    {T::TWO_DISC_TUTORIAL_COMPLETED,
     "Большой! Правая четверть от левого\n"
     "диска и левую четверть правого\n"
     "диска оба тот же цвет в настояще\n"
     "время.Вы решили сетку"},
    {T::THREE_DISC_TUTORIAL,
     "Можете ли вы сделать это снова?\n"
     "Повернуть диски так, чтобы выровнять\n"
     "цвета со своими соседями."},
    {T::THREE_DISC_TUTORIAL_COMPLETED,
     "Прекрасно!Похоже, у вас получается\n"
     "хорошо Давайте узнаем больше"},
    {T::TWO_DISC_VERTICAL_TUTORIAL,
     "Эта вещь о соответствии цветов также \n"
     "применяется вертикально. Решите сетку."},
    {T::TWO_DISC_VERTICAL_TUTORIAL_COMPLETED,
     "Великолепнj. Эти два диска\n"
     "соответствуют цветам.Да!"},
    {T::FOUR_DISC_TUTORIAL,
     "Для больших сетей, вы должны убедиться\n"
     "что цвета совпадают как по горизонтали,\n"
     "так и по вертикали.Решите эту сетку.\n"
     "Пожалуйста"},
    {T::FOUR_DISC_TUTORIAL_COMPLETED,
     "Большой! Вы успешно завершили\n"
     "учебник.Верниntсь здесь, если\n"
     "вам нужна помощь снова "},

    // World select
    {W::MORE_LEVEL_COMING_SOON_TXT,
     "Еще больше уровней и режимов игры\n"
     "в ближайшее время!"},

    // The splash screen
    {S::DEVELOPED_BY_TXT,
     "Разрабатывается одним человеком.\n"
     "Я надеюсь, что вы наслаждаетесь этим!"},

    // Popups
    {P::SHARE_HEADER,
     "Общий доступ к\n"
     "ухаживанию!"},
    {P::SHARE_TOP_TXT,
     "Восхищенный иметь Вас на борту.\n"
     "Я надеюсь, что Вы весело проводите\n"
     "время, сыграв Pivora. Моя цель\n"
     "состоит в том, чтобы распространить\n"
     "немного больше радости в мире."},
    {P::SHARE_BOTTOM_TXT,
     "Почему все удовольствие в одиночку? \n"
     "Пусть ваши друзья и семья повеселятся\n"
     "тоже. Поделистесь этой игрой."},
    {P::CREDITS_DESIGNATION, "Дизайн, кодекс, Искусство"},
    {P::CREDITS_DEVELOPER_NAME, build::kDeveloperName},
    {P::CREDITS_BREIF_TEXT,
     "Здравствуйте!\n"
     "Похоже, вы испытываете удовольствие.\n"
     "Это приносит мне огромную радость, зная,\n"
     "игроки наслаждаются игрой.\n"
     "Моя цель состоит в том, чтобы выработать\n"
     "весело, возвышенные, рассеянность\n"
     "меньше игр.Не могли бы вы сделать\n"
     "пожертвование?"},
    {P::CREDITS_MORE_GAME_LABEL, "Почему бы не попробовать мои другие игры?"},
    {P::CREDITS_SOCIAL_LABEL, "Узнайте больше о Tenmoor"},
    {P::EXIT_HEADER, "Отъезд так скоро!"},
    {P::EXIT_BRIEF_TXT,
     "Хорошо, я понимаю, что у Вас есть\n"
     "другая работа также.Взволнованный,\n"
     "чтобы иметь Вас за границей.Моя цель\n"
     "состоит в том, чтобы поставить\n"
     "качественное содержание пользователи\n"
     "любят играть.\n"
     "\n"
     "Надежда Вы наслаждаетесь своим\n"
     "временемс Pivora.\n"
     "Возвратитесь скоро."},
    {P::FEEDBACK_HEADER, "Есть момент?"},
    {P::FEEDBACK_TOP_TXT,
     "Веселиться? \n"
     "или столкнулись с какой-либо проблемой?\n"
     "Не могли бы вы найти время,\n"
     "чтобы дать ценные отзывы."},
    {P::FEEDBACK_BOTTOM_TXT,
     "Ваши предложения помогают сделать\n"
     "Pivora улучшая игру каждый день. \n"
     "с нетерпением ожидаю услышать от вас."},
    {P::LEVEL_COMPLETE_LEVEL_COMPLETE, "Уровень пройден"},
    {P::LEVEL_COMPLETE_MOVES, "Ходы"},
    {P::NIGHT_MODE_HEADER, "Ночной режим"},
    {P::NIGHT_MODE_BRIEF_TXT,
     "Препятствует тому, чтобы\n"
     "Ваши глаза не болели.Мы\n"
     "ценим наших пользователей\n"
     "и ночной режим будет всегда\n"
     "свободным."},
    {P::PAUSE_PAUSE, "Пауза"},
    {P::RATE_HEADER, "Привет! :D"},
    {P::RATE_TOP_TXT,
     "Я не хочу беспокоить Вас. Но Pivora сделан единственным человеком,\n"
     "Такимобразом, каждый уровень\n"
     "значит много для меня."},
    {P::RATE_BOTTOM_TXT,
     "Успех игры зависит \n"
     " в основном ваши отзывы. \n"
     " Я очень ценю ваши усилия!"},
    {P::POWERUP_UNLIMITED_SOLVER, "Неограниченный Solver"},
    {P::LEVEL_COMPLETE_BEST, "Лучший"},
    {P::GAMEPLAY_WELCOME_BACK, "С возвращением"},
    {P::LEVEL_COMPLETE_NEW_BEST, "Новый рекорд"},
    {P::LEVEL_COMPLETE_HINTS, "Подсказки"},
    {P::STATISTICS_HEADER, "Статистика"},
    {P::STATISTICS_LEVELS_SOLVED, "Пройдено уровней"},
    {P::STATISTICS_STARS, "Звёзды"},
    {P::STATISTICS_THREE_STARS, "Уровни на три звезды"},
    {P::STATISTICS_WITHOUT_HELP, "Пройдено без помощи"},
    {P::STATISTICS_HINTS_USED, "Использовано подсказок"},
    {P::STATISTICS_DAILY_STREAK, "Серия дней"},
    {P::STATISTICS_BEST_STREAK, "Лучшая серия"},

    // The daily puzzle
    {D::BUTTON, "Задача дня"},
    {D::DIFFICULTY_MONDAY, "Совсем легко"},
    {D::DIFFICULTY_TUESDAY, "Легко"},
    {D::DIFFICULTY_WEDNESDAY, "Средне"},
    {D::DIFFICULTY_THURSDAY, "С подвохом"},
    {D::DIFFICULTY_FRIDAY, "Сложно"},
    {D::DIFFICULTY_SATURDAY, "Очень сложно"},
    {D::DIFFICULTY_SUNDAY, "Дьявольски"},
    {D::SOLVED_HEADER, "Задача решена"},
    {D::STREAK, "Серия"},
    {D::BEST_STREAK, "Лучшая серия"},
    {D::PAST_DAY, "Прошлый день: решён, но не в серии"},
    {D::CALENDAR_HEADER, "Последние 30 дней"},
    {D::MARK_SOLVED, "Решено"},
    {D::MARK_KEPT, "Сохранено"},
    {D::MARK_LATER, "Позже"},
    {D::SHARE_LINE,
     "Задача дня Pivora, {date}: ходы {moves} (пар {par}), звёзды {stars}/3, серия {streak}. {link}"},

    // What a screen reader says of each button
    {N::OPEN_WORLD_SELECT, "Играть"},
    {N::OPEN_THEME_SELECT, "Оформление"},
    {N::OPEN_LEVEL_SELECT, "Уровни"},
    {N::PAUSE, "Пауза"},
    {N::POWERUP, "Решить"},
    {N::SOLVE_LEVEL, "Решить уровень"},
    {N::RESTART, "Заново"},
    {N::UNDO, "Отменить ход"},
    {N::HINT, "Подсказка"},
    {N::OPEN_STATISTICS, "Статистика"},
    {N::DAILY, "Головоломка дня"},
    {N::OPEN_DAILY_CALENDAR, "Календарь"},
    {N::DAILY_SHARE, "Поделиться результатом"},
    {N::DAILY_DAY, "День"},
    {N::KILL_PARENT, "Закрыть"},
    {N::OPEN_MAIN_MENU, "Главное меню"},
    {N::VOLUME, "Звук"},
    {N::UI_VOLUME, "Звуковые эффекты"},
    {N::MUSIC_VOLUME, "Музыка"},
    {N::CONTINUE, "Продолжить"},
    {N::TUTORIAL, "Обучение"},
    {N::CREDITS, "Информация"},
    {N::NEXT_LEVEL, "Следующий уровень"},
    {N::RATE, "Оценить игру"},
    {N::OPEN_RATE_POPUP, "Оценить"},
    {N::MORE_GAMES, "Другие игры"},
    {N::SHARE, "Поделиться игрой"},
    {N::OPEN_SHARE_POPUP, "Поделиться"},
    {N::FACEBOOK, "Facebook"},
    {N::TWITTER, "Twitter"},
    {N::FEEDBACK, "Написать нам"},
    {N::OPEN_FEEDBACK_POPUP, "Отзыв"},
    {N::OPEN_PRIVACY_URL, "Политика конфиденциальности"},
    {N::OPEN_LANGUAGE_POPUP, "Язык"},
    {N::UP, "Назад"},
    {N::EXIT, "Выход"},
    {N::TUTORIAL_NEXT, "Далее"},
    {N::NIGHT_MODE, "Ночной режим"},
    {N::SAVE_THEME, "Сохранить"},
    {N::SYMBOLS, "Символы"},
    {N::REDUCE_MOTION, "Меньше движения"},
    {N::EN, "English"},
    {N::RU, "Русский"},
    {N::AE, "العربية"},

    // The screen reader's phrases
    {Ph::LEVEL_TILE, "Уровень {n}"},
    {Ph::LOCKED, "закрыт"},
    {Ph::STARS, "звёзд: {n} из 3"},
    {Ph::WORLD_TILE, "{name}, пройдено {n} из 100"},
    {Ph::THEME_TILE, "Тема {name}"},
    {Ph::SELECTED, "выбрано"},
    {Ph::PAGE_DOT, "Страница {n}"},
    {Ph::DISC, "Ряд {r}, столбец {c}"},
    {Ph::COLOURS, "сверху по часовой: {list}"},
    {Ph::MATCHES, "совпадает: {list}"},
    {Ph::NO_MATCH, "ни одна сторона не совпадает"},
    {Ph::SIDES, "верх,право,низ,лево"},
    {Ph::MARK_NAMES, "точка,треугольник,крест,кольцо"},
    {Ph::MOVES, "Ходов: {n}"},
    {Ph::LEVEL_COMPLETE, "Уровень пройден"},
    {Ph::STARS_EARNED, "звёзд: {n} из 3"},
    {Ph::ON, "вкл."},
    {Ph::OFF, "выкл."},
    {Ph::GAME, "Pivora"},

    // The pie colours' words
    {C::RED, "красный"},
    {C::YELLOW, "жёлтый"},
    {C::GREEN, "зелёный"},
    {C::BLUE, "синий"},
    {C::TURQUOISE, "бирюзовый"},
    {C::ORANGE, "оранжевый"},
    {C::PINK, "розовый"},
    {C::PURPLE, "фиолетовый"},
    {C::DARK_GREEN, "тёмно-зелёный"},
    {C::LIGHT_GREEN, "светло-зелёный"},
    {C::BROWN, "коричневый"},
    {C::LIGHT_BLUE, "голубой"},
    {C::DARK_BLUE, "синий"},

    // The desktop's notices
    {No::SHARE_COPIED, "Скопировано в буфер обмена:"},
    {No::LINK_FAILED, "Не удалось открыть ссылку. Её адрес:"},
};

}  // namespace

// Returns the Russian rows unchanged, with slots unfilled and line breaks as written, just as
// english() and french() do for theirs. The choice of language is made by which of these functions
// is called; none of them takes an argument or looks at a setting. The array outlives every caller
// because it has static storage, and it needs no initialisation at run time. Its Cyrillic and
// Arabic letters are written directly in the literals, so the source file's encoding has to be
// kept when it is edited, or those texts would change without any key or row looking different to
// the compiler.
Table russian() { return kRussian; }

}  // namespace pivora::texts
