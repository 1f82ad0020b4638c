// The French texts and their lookups.
#include "presentation/FrenchStrings.h"

#include "assets/BuildSettings.h"

namespace pivora {

// Answers the same keys as the English table, in French. Only the three texts set here are stored;
// the other lookups build a new string from a literal at each call, so there is no field to read
// them from directly. The switches work as in the English table: the key's type picks the
// overload, and a key without a case gives EMPTY_STRING. LocalizationManager creates this table
// for language 2 and reaches it through BaseStrings.
FrenchStrings::FrenchStrings() : SAVE("Save"), LEVEL("niveau"), LANGUAGE("la langue") {}

// To change a text, edit the literal in its case; only SAVE, LEVEL and LANGUAGE are changed in the
// constructor. The keys must stay in step with the English table by hand, since nothing here
// compares the two.
std::string FrenchStrings::getString(Button button) const {
  switch (button) {
    case Button::MORE_GAMES: return "Plus de jeux";
    case Button::SOCIAL_FACEBOOK: return "Facebook";
    case Button::SOCIAL_TWITTER: return "Twitter";
    case Button::LETS_PLAY: return "Jouer";
    case Button::FEEDBACK: return "Retours";
    case Button::RATE: return "Noter";
    case Button::EXIT: return "Quitter";
    case Button::LETS_TALK: return "Discutons-en";
    case Button::SOLVE_LEVEL: return "Résoudre le niveau";
    case Button::SURE: return "Ça marche !";
    case Button::SHARE: return "Partager";
    case Button::CONTINUE: return "Continuer";
    case Button::START: return "Commencer";
    case Button::CUSTOMIZE: return "Customiser";
    case Button::HOW_TO: return "Tutoriel";
    case Button::CREDITS: return "Credits";
    case Button::WORLD_0: return "Première fois avec les Disques";
    case Button::WORLD_1: return "Les mains pleines de Disques";
    // The wording does not name the discs; "en" stands for them, so the line leans on the world
    // names before it.
    case Button::WORLD_2: return "Il en sort de partout";
    case Button::WORLD_3: return "Les Disques prennent le dessus";
    case Button::WORLD_4: return "Les Disques VS Vous";
    // This and the next two cases return fields, so the text is copied from the table and not
    // built from a literal.
    case Button::SAVE: return SAVE;
    case Button::LEVEL: return LEVEL;
    case Button::LANGUAGE: return LANGUAGE;
    // There is no fallback to English: a key added only to the English table gives EMPTY_STRING
    // here.
    default: return EMPTY_STRING;
  }
}

// Neighbouring literals are joined into one string with nothing between them, so each line needs
// its own \n at the end; without it the last word of one line would run into the first word of the
// next.
std::string FrenchStrings::getString(Tutorial tutorial) const {
  switch (tutorial) {
    case Tutorial::TUTORIAL_INTRO:
      return "Bienvenue dans Pivora.\n"
             "Donc vous êtes prêt à apprendre\n"
             "les bases. Super!\n"
             "Continuons.";
    case Tutorial::SINGLE_DISC_TUTORIAL:
      // Written with the sign in "90°", where the English text spells out "degrees", so the font
      // that draws it has to carry that character as well as the accented letters.
      return "Lorsque tu appuies sur un disque, il effectue une rotation de 90°.\n"
             "Appuie sur le disque quatre fois, et il revient dans sa\n"
             "position initiale.";
    case Tutorial::SINGLE_DISC_TUTORIAL_COMPLETED:
      // Introduces grids before TWO_DISC_TUTORIAL explains how one is solved, in the same order as
      // the English steps.
      return "Okay, c'était facile. Cependant,\n"
             "dans Pivora, un disque n'est jamais\n"
             "tout seul. Les disques sont présentés\n"
             "en grilles, que tu vas devoir résoudre\n"
             "en faisant tourner les disques correctement.";
    case Tutorial::TWO_DISC_TUTORIAL:
      return "Une grille est résolue si la couleur sur le\n"
             "disque est la même que celle des\n"
             "disques adjacents. Essaye de résoudre la grille.";
    case Tutorial::TWO_DISC_TUTORIAL_COMPLETED:
      // Names the two quarters that touch, the right one of the left disc and the left one of the
      // right disc, so it fits only discs placed side by side.
      return "Bien! Le quart droit du disque\n"
             "de gauche et le quart gauche du disque\n"
             "de droite sont à présent tous les deux de la même couleur.\n"
             "Tu as résolu la grille.";
    case Tutorial::THREE_DISC_TUTORIAL:
      return "Peux-tu recommencer ? Fais tourner les\n"
             "disques pour que leur couleur soit la même que celle de leurs voisins.";
    case Tutorial::THREE_DISC_TUTORIAL_COMPLETED:
      return "Bien joué! On dirait que\n"
             "tu deviens bon à ça.\n"
             "Apprenons-en un peu plus.";
    case Tutorial::TWO_DISC_VERTICAL_TUTORIAL:
      // Says that matching works vertically "également", also, and so relies on the horizontal
      // steps having come first.
      return "La correspondance des couleurs\n"
             "fonctionne également verticalement. Résous la grille.";
    case Tutorial::TWO_DISC_VERTICAL_TUTORIAL_COMPLETED:
      return "Splendide. Les couleurs des deux disques\n"
             "correspondent. Yeah!";
    case Tutorial::FOUR_DISC_TUTORIAL:
      return "Sur une plus grande grille, tu dois\n"
             "t'assurer que les couleurs correspondent aussi bien horizontalement\n"
             "que verticalement. Résous cette grille, s'il te plaît.";
    case Tutorial::FOUR_DISC_TUTORIAL_COMPLETED:
      // Ends the tutorial and invites the player to return to it.
      return "Bien! Tu as réussi\n"
             "à terminer le tutoriel.\n"
             "Reviens si tu as à nouveau besoin d'aide.";
    default: return EMPTY_STRING;
  }
}

// One key has a text; further ones would be added as cases before the default.
std::string FrenchStrings::getString(WorldSelect worldSelect) const {
  switch (worldSelect) {
    case WorldSelect::MORE_LEVEL_COMING_SOON_TXT:
      return "Plus de niveaux & de modes de jeux arrivent bientôt!";
    default: return EMPTY_STRING;
  }
}

// The family has no text of its own.
std::string FrenchStrings::getString(ThemeSelect /*themeSelect*/) const { return EMPTY_STRING; }

std::string FrenchStrings::getString(Splash splash) const {
  switch (splash) {
    case Splash::DEVELOPED_BY_TXT:
      // Starts with the verb, as the English text does, so whatever is shown before it has to
      // supply the subject.
      return "est développé par une seule personne.\n"
             "J'espère que ça te plaît!";
    default: return EMPTY_STRING;
  }
}

// Covers the same keys as the English lookup, in the same order, which makes the two switches easy
// to compare side by side when a key is added.
std::string FrenchStrings::getString(Popup popup) const {
  switch (popup) {
    // An adaptation and not a literal translation: it says that sharing helps the developer, where
    // the English says that sharing is caring.
    case Popup::SHARE_HEADER: return "Partager c'est m'aider!";
    case Popup::SHARE_TOP_TXT:
      return "Ravi de vous avoir à bord!\n"
             "J'espère que tu prends du bon temps en jouant\n"
             "à Pivora. Mon objectif est de répandre\n"
             "un petit peu plus de bonheur dans ce monde.";
    case Popup::SHARE_BOTTOM_TXT:
      return "Pourquoi s'amuser tout seul? Laisse tes\n"
             "amis & ta famille s'amuser eux aussi.\n"
             "Partage le jeu et répands un peu\n"
             "de bonheur.";
    case Popup::CREDITS_DESIGNATION: return "Conception, Code, Design";
    // Returned straight from the build settings, so the constant must convert to std::string
    // implicitly; a const char* does, a std::string_view would not.
    case Popup::CREDITS_DEVELOPER_NAME: return build::kDeveloperName;
    case Popup::CREDITS_BREIF_TEXT:
      return "Développer Pivora à été très enrichissant. Mon\n"
             "objectif est de créer des puzzles-games fun, intéressants\n"
             "et distrayants auxquels les joueurs\n"
             "aiment jouer. J'espère que tu t'éclates.\n"
             "\n"
             " J'apprécie vraiment votre soutien !";
    case Popup::CREDITS_MORE_GAME_LABEL:
      return "Pourquoi ne pas tester également mes autres jeux ?";
    case Popup::CREDITS_SOCIAL_LABEL: return "En savoir plus sur Tenmoor";
    case Popup::EXIT_HEADER: return "Tu t'en vas déjà !";
    case Popup::EXIT_BRIEF_TXT:
      // A literal holding only \n makes an empty line between paragraphs. The text has ten lines
      // in all, blank ones included, which matters for the height it takes up.
      return "Très bien, je comprends que tu aies\n"
             "aussi d'autres choses à faire.\n"
             "\n"
             "Content de t'avoir à bord.\n"
             "Mon but est de donner accès à un contenu\n"
             "de qualité, avec lequel les joueurs aiment passer un bon moment.\n"
             "\n"
             "J'espère que tu passes du bon\n"
             "temps sur Pivora.\n"
             "Reviens vite!";
    case Popup::FEEDBACK_HEADER: return "Tu as un moment?";
    case Popup::FEEDBACK_TOP_TXT:
      return "Tu t'amuses? ou tu rencontres un problème?\n"
             "Pourrais-tu prendre un moment pour\n"
             "me donner ton avis / tes remarques?";
    case Popup::FEEDBACK_BOTTOM_TXT:
      return "Tes suggestions m'aident, chaque jour, à faire de Pivora\n"
             "un meilleur jeu.\n"
             "J'ai hâte d'avoir de tes nouvelles.";
    case Popup::LEVEL_COMPLETE_LEVEL_COMPLETE: return "Niveau terminé";
    case Popup::LEVEL_COMPLETE_MOVES: return "Rotation";
    case Popup::NIGHT_MODE_HEADER: return "Mode Nuit";
    case Popup::NIGHT_MODE_BRIEF_TXT:
      // Promises that night mode stays free, as the English text does.
      return "Empêche tes yeux de\n"
             "souffrir. Nous tenons à nos\n"
             "joueurs, donc le mode nuit sera\n"
             "toujours gratuit.";
    case Popup::PAUSE_PAUSE: return "Pause";
    case Popup::RATE_HEADER: return "Salut! :D";
    case Popup::RATE_TOP_TXT:
      return "Je ne voudrais pas te déranger. Mais\n"
             "je réalise tout seul Pivora.\n"
             "Donc chaque évaluation signifie beaucoup pour moi.";
    case Popup::RATE_BOTTOM_TXT:
      return "Le succès du jeu dépend\n"
             "simplement de vos commentaires.\n"
             "J'apprécie vraiment tes efforts!";
    case Popup::POWERUP_UNLIMITED_SOLVER: return "Solveur illimité";
    // Best and new best share the noun "record" in French, so a change of word here belongs in
    // LEVEL_COMPLETE_NEW_BEST too.
    case Popup::LEVEL_COMPLETE_BEST: return "Record";
    case Popup::GAMEPLAY_WELCOME_BACK: return "Bon retour";
    case Popup::LEVEL_COMPLETE_NEW_BEST: return "Nouveau record";
    // "Indices" is the French word for hints and has nothing to do with indexes;
    // STATISTICS_HINTS_USED uses the same word.
    case Popup::LEVEL_COMPLETE_HINTS: return "Indices";
    // The header and the seven labels after it hold no placeholders, so the values are shown
    // separately.
    case Popup::STATISTICS_HEADER: return "Statistiques";
    case Popup::STATISTICS_LEVELS_SOLVED: return "Niveaux résolus";
    case Popup::STATISTICS_STARS: return "Étoiles";
    case Popup::STATISTICS_THREE_STARS: return "Niveaux à trois étoiles";
    case Popup::STATISTICS_WITHOUT_HELP: return "Résolus sans aide";
    case Popup::STATISTICS_HINTS_USED: return "Indices utilisés";
    case Popup::STATISTICS_DAILY_STREAK: return "Série quotidienne";
    case Popup::STATISTICS_BEST_STREAK: return "Meilleure série";
    // As with buttons, the English wording is not consulted for a key that has no case.
    default: return EMPTY_STRING;
  }
}

}  // namespace pivora
