// The accessible names of the game's buttons and the phrases the screen reader's mirror says.
#include "presentation/AccessibleNames.h"

#include <iterator>

#include "presentation/LocalizationManager.h"

namespace pivora {

namespace {

// By object name, English, Russian, French, Arabic. Rows whose object name ends the match early
// (prefix) come after the exact ones they would otherwise shadow.
const AccessibleNames::Row kRows[] = {
    {"OpenWorldSelect", false, {"Play", "Играть", "Jouer", "العب"}},
    {"OpenThemeSelect", false, {"Customize", "Оформление", "Personnaliser", "تخصيص"}},
    {"OpenLevelSelect", false, {"Levels", "Уровни", "Niveaux", "المستويات"}},
    {"Pause", false, {"Pause", "Пауза", "Pause", "إيقاف مؤقت"}},
    {"Powerup", false, {"Solve", "Решить", "Résoudre", "الحل"}},
    {"SolveLevel",
     false,
     {"Solve the level", "Решить уровень", "Résoudre le niveau", "حل المستوى"}},
    {"Restart", false, {"Restart", "Заново", "Recommencer", "إعادة"}},
    {"Undo", false, {"Undo", "Отменить ход", "Annuler", "تراجع"}},
    {"Hint", false, {"Hint", "Подсказка", "Indice", "تلميح"}},
    {"OpenStatistics", false, {"Statistics", "Статистика", "Statistiques", "الإحصاءات"}},
    {"Daily", false, {"Daily puzzle", "Головоломка дня", "Énigme du jour", "لغز اليوم"}},
    {"OpenDailyCalendar", false, {"Calendar", "Календарь", "Calendrier", "التقويم"}},
    {"DailyShare",
     false,
     {"Share the result", "Поделиться результатом", "Partager le résultat", "شارك النتيجة"}},
    // A day of the calendar: its number follows, as its button shows it.
    {"DailyDay", true, {"Day", "День", "Jour", "يوم"}},
    {"KillParent", false, {"Close", "Закрыть", "Fermer", "إغلاق"}},
    {"OpenMainMenu", true, {"Main menu", "Главное меню", "Menu principal", "القائمة الرئيسية"}},
    {"Volume", false, {"Sound", "Звук", "Son", "الصوت"}},
    {"UiVolume",
     false,
     {"Sound effects", "Звуковые эффекты", "Effets sonores", "المؤثرات الصوتية"}},
    {"MusicVolume", false, {"Music", "Музыка", "Musique", "الموسيقى"}},
    {"Continue", false, {"Continue", "Продолжить", "Continuer", "متابعة"}},
    {"Tutorial", false, {"Tutorial", "Обучение", "Tutoriel", "الشرح"}},
    {"Credits", false, {"Information", "Информация", "Informations", "معلومات"}},
    {"NextLevel", false, {"Next level", "Следующий уровень", "Niveau suivant", "المستوى التالي"}},
    {"Rate", false, {"Rate the game", "Оценить игру", "Noter le jeu", "قيّم اللعبة"}},
    {"OpenRatePopup", false, {"Rate", "Оценить", "Noter", "التقييم"}},
    {"MoreGames", false, {"More games", "Другие игры", "Plus de jeux", "ألعاب أخرى"}},
    {"Share", false, {"Share the game", "Поделиться игрой", "Partager le jeu", "شارك اللعبة"}},
    {"OpenSharePopup", false, {"Share", "Поделиться", "Partager", "مشاركة"}},
    {"Facebook", false, {"Facebook", "Facebook", "Facebook", "فيسبوك"}},
    {"Twitter", false, {"Twitter", "Twitter", "Twitter", "تويتر"}},
    {"Feedback", false, {"Write to us", "Написать нам", "Nous écrire", "راسلنا"}},
    {"OpenFeedbackPopup", false, {"Feedback", "Отзыв", "Votre avis", "رأيك"}},
    {"OpenPrivacyUrl",
     false,
     {"Privacy policy", "Политика конфиденциальности", "Politique de confidentialité",
      "سياسة الخصوصية"}},
    {"OpenLanguagePopup", false, {"Language", "Язык", "Langue", "اللغة"}},
    {"Up", false, {"Back", "Назад", "Retour", "رجوع"}},
    {"Exit", false, {"Exit", "Выход", "Quitter", "خروج"}},
    {"TutorialNext", true, {"Next", "Далее", "Suivant", "التالي"}},
    {"NightMode", true, {"Night mode", "Ночной режим", "Mode nuit", "الوضع الليلي"}},
    {"SaveTheme", false, {"Save", "Сохранить", "Enregistrer", "حفظ"}},
    {"Symbols", false, {"Symbols", "Символы", "Symboles", "الرموز"}},
    {"ReduceMotion",
     false,
     {"Reduce motion", "Меньше движения", "Moins d'animation", "تقليل الحركة"}},
    {"EN", false, {"English", "English", "English", "English"}},
    {"RU", false, {"Русский", "Русский", "Русский", "Русский"}},
    {"AE", false, {"العربية", "العربية", "العربية", "العربية"}},
};

const std::array<const char*, 4> kPhrases[] = {
    {"Level {n}", "Уровень {n}", "Niveau {n}", "المستوى {n}"},
    {"locked", "закрыт", "verrouillé", "مقفل"},
    {"{n} of 3 stars", "звёзд: {n} из 3", "{n} étoiles sur 3", "{n} من 3 نجوم"},
    {"{name}, {n} of 100 levels done", "{name}, пройдено {n} из 100", "{name}, {n} niveaux sur 100",
     "{name}، أنجزت {n} من 100"},
    {"Theme {name}", "Тема {name}", "Thème {name}", "سمة {name}"},
    {"selected", "выбрано", "sélectionné", "محدد"},
    {"Page {n}", "Страница {n}", "Page {n}", "الصفحة {n}"},
    {"Row {r}, column {c}", "Ряд {r}, столбец {c}", "Rangée {r}, colonne {c}",
     "الصف {r}، العمود {c}"},
    {"from the top, clockwise: {list}", "сверху по часовой: {list}",
     "depuis le haut, sens horaire : {list}", "من الأعلى باتجاه عقارب الساعة: {list}"},
    {"matches {list}", "совпадает: {list}", "assorti : {list}", "يطابق: {list}"},
    {"no side matches", "ни одна сторона не совпадает", "aucun côté assorti", "لا يطابق أي جانب"},
    {"top,right,bottom,left", "верх,право,низ,лево", "haut,droite,bas,gauche",
     "الأعلى,اليمين,الأسفل,اليسار"},
    {"dot,triangle,plus,ring", "точка,треугольник,крест,кольцо", "point,triangle,croix,anneau",
     "نقطة,مثلث,زائد,حلقة"},
    {"Moves: {n}", "Ходов: {n}", "Coups : {n}", "الحركات: {n}"},
    {"Level complete", "Уровень пройден", "Niveau terminé", "اكتمل المستوى"},
    {"{n} of 3 stars", "звёзд: {n} из 3", "{n} étoiles sur 3", "{n} من 3 نجوم"},
    {"on", "вкл.", "activé", "مفعّل"},
    {"off", "выкл.", "désactivé", "غير مفعّل"},
    {"Pivora", "Pivora", "Pivora", "Pivora"},
};
static_assert(std::size(kPhrases) == static_cast<size_t>(AccessibleNames::Phrase::COUNT));

// By theme, then colour index: English, Russian, French, Arabic.
const std::array<std::array<const char*, 4>, 4> kColourNames[] = {
    // Classic: coral, sunflower, teal, azure.
    {{{"red", "красный", "rouge", "أحمر"},
      {"yellow", "жёлтый", "jaune", "أصفر"},
      {"green", "зелёный", "vert", "أخضر"},
      {"blue", "синий", "bleu", "أزرق"}}},
    // Ocean: deep blue, lagoon, sea green, coral.
    {{{"blue", "синий", "bleu", "أزرق"},
      {"turquoise", "бирюзовый", "turquoise", "فيروزي"},
      {"green", "зелёный", "vert", "أخضر"},
      {"orange", "оранжевый", "orange", "برتقالي"}}},
    // Sunset: tangerine, gold, rose, dusk violet.
    {{{"orange", "оранжевый", "orange", "برتقالي"},
      {"yellow", "жёлтый", "jaune", "أصفر"},
      {"pink", "розовый", "rose", "وردي"},
      {"purple", "фиолетовый", "violet", "بنفسجي"}}},
    // Forest: pine, moss, amber, bark.
    {{{"dark green", "тёмно-зелёный", "vert foncé", "أخضر داكن"},
      {"light green", "светло-зелёный", "vert clair", "أخضر فاتح"},
      {"orange", "оранжевый", "orange", "برتقالي"},
      {"brown", "коричневый", "marron", "بني"}}},
    // Candy: bubblegum, lavender, aqua, lemon.
    {{{"pink", "розовый", "rose", "وردي"},
      {"purple", "фиолетовый", "violet", "بنفسجي"},
      {"turquoise", "бирюзовый", "turquoise", "فيروزي"},
      {"yellow", "жёлтый", "jaune", "أصفر"}}},
    // Accessible: sky blue, yellow, blue, vermillion.
    {{{"light blue", "голубой", "bleu clair", "أزرق فاتح"},
      {"yellow", "жёлтый", "jaune", "أصفر"},
      {"dark blue", "синий", "bleu foncé", "أزرق داكن"},
      {"orange", "оранжевый", "orange", "برتقالي"}}},
};

size_t languageSlot(int32_t language) {
  return language >= 0 && language < 4 ? static_cast<size_t>(language) : 0;
}

}  // namespace

const AccessibleNames::Row* AccessibleNames::rows(size_t& count) {
  count = std::size(kRows);
  return kRows;
}

std::string AccessibleNames::of(const std::string& objectName, int32_t language) {
  for (const Row& row : kRows) {
    const bool match = row.prefix ? objectName.rfind(row.object, 0) == 0 : objectName == row.object;
    if (match) return row.text[languageSlot(language)];
  }
  return "";
}

std::string AccessibleNames::of(const std::string& objectName) {
  return of(objectName, LocalizationManager::selectedLang);
}

std::string AccessibleNames::phrase(Phrase p, int32_t language) {
  const size_t i = static_cast<size_t>(p);
  if (i >= std::size(kPhrases)) return "";
  return kPhrases[i][languageSlot(language)];
}

std::string AccessibleNames::fill(std::string text, const std::string& slot,
                                  const std::string& value) {
  const std::string mark = "{" + slot + "}";
  for (size_t at = text.find(mark); at != std::string::npos;
       at = text.find(mark, at + value.size()))
    text.replace(at, mark.size(), value);
  return text;
}

std::string AccessibleNames::colourName(int32_t theme, int32_t colour, int32_t language) {
  const size_t t = theme >= 0 && static_cast<size_t>(theme) < std::size(kColourNames)
                       ? static_cast<size_t>(theme)
                       : 0;
  const size_t c = colour >= 0 && colour < 4 ? static_cast<size_t>(colour) : 3;
  return kColourNames[t][c][languageSlot(language)];
}

std::string AccessibleNames::listSeparator(int32_t language) { return language == 3 ? "، " : ", "; }

std::string AccessibleNames::phrase(Phrase p) {
  return phrase(p, LocalizationManager::selectedLang);
}

}  // namespace pivora
