// The French texts.
#include "assets/BuildSettings.h"
#include "assets/Texts.h"

namespace pivora::texts {
namespace {

using namespace rows;

constexpr Entry kFrench[] = {
    // Buttons and titles
    {B::MORE_GAMES, "Plus de jeux"},
    {B::SOCIAL_FACEBOOK, "Facebook"},
    {B::SOCIAL_TWITTER, "Twitter"},
    {B::LETS_PLAY, "Jouer"},
    {B::FEEDBACK, "Retours"},
    {B::RATE, "Noter"},
    {B::EXIT, "Quitter"},
    {B::LETS_TALK, "Discutons-en"},
    {B::SOLVE_LEVEL, "Résoudre le niveau"},
    {B::SURE, "Ça marche !"},
    {B::SHARE, "Partager"},
    {B::CONTINUE, "Continuer"},
    {B::START, "Commencer"},
    {B::CUSTOMIZE, "Customiser"},
    {B::HOW_TO, "Tutoriel"},
    {B::CREDITS, "Credits"},
    {B::WORLD_0, "Première fois avec les Disques"},
    {B::WORLD_1, "Les mains pleines de Disques"},
    {B::WORLD_2, "Il en sort de partout"},
    {B::WORLD_3, "Les Disques prennent le dessus"},
    {B::WORLD_4, "Les Disques VS Vous"},
    {B::SAVE, "Save"},
    {B::LEVEL, "niveau"},
    {B::LANGUAGE, "la langue"},

    // The tutorial
    {T::TUTORIAL_INTRO,
     "Bienvenue dans Pivora.\n"
     "Donc vous êtes prêt à apprendre\n"
     "les bases. Super!\n"
     "Continuons."},
    {T::SINGLE_DISC_TUTORIAL,
     "Lorsque tu appuies sur un disque, il effectue une rotation de 90°.\n"
     "Appuie sur le disque quatre fois, et il revient dans sa\n"
     "position initiale."},
    {T::SINGLE_DISC_TUTORIAL_COMPLETED,
     "Okay, c'était facile. Cependant,\n"
     "dans Pivora, un disque n'est jamais\n"
     "tout seul. Les disques sont présentés\n"
     "en grilles, que tu vas devoir résoudre\n"
     "en faisant tourner les disques correctement."},
    {T::TWO_DISC_TUTORIAL,
     "Une grille est résolue si la couleur sur le\n"
     "disque est la même que celle des\n"
     "disques adjacents. Essaye de résoudre la grille."},
    {T::TWO_DISC_TUTORIAL_COMPLETED,
     "Bien! Le quart droit du disque\n"
     "de gauche et le quart gauche du disque\n"
     "de droite sont à présent tous les deux de la même couleur.\n"
     "Tu as résolu la grille."},
    {T::THREE_DISC_TUTORIAL,
     "Peux-tu recommencer ? Fais tourner les\n"
     "disques pour que leur couleur soit la même que celle de leurs voisins."},
    {T::THREE_DISC_TUTORIAL_COMPLETED,
     "Bien joué! On dirait que\n"
     "tu deviens bon à ça.\n"
     "Apprenons-en un peu plus."},
    {T::TWO_DISC_VERTICAL_TUTORIAL,
     "La correspondance des couleurs\n"
     "fonctionne également verticalement. Résous la grille."},
    {T::TWO_DISC_VERTICAL_TUTORIAL_COMPLETED,
     "Splendide. Les couleurs des deux disques\n"
     "correspondent. Yeah!"},
    {T::FOUR_DISC_TUTORIAL,
     "Sur une plus grande grille, tu dois\n"
     "t'assurer que les couleurs correspondent aussi bien horizontalement\n"
     "que verticalement. Résous cette grille, s'il te plaît."},
    {T::FOUR_DISC_TUTORIAL_COMPLETED,
     "Bien! Tu as réussi\n"
     "à terminer le tutoriel.\n"
     "Reviens si tu as à nouveau besoin d'aide."},

    // World select
    {W::MORE_LEVEL_COMING_SOON_TXT, "Plus de niveaux & de modes de jeux arrivent bientôt!"},

    // The splash screen
    {S::DEVELOPED_BY_TXT,
     "est développé par une seule personne.\n"
     "J'espère que ça te plaît!"},

    // Popups
    {P::SHARE_HEADER, "Partager c'est m'aider!"},
    {P::SHARE_TOP_TXT,
     "Ravi de vous avoir à bord!\n"
     "J'espère que tu prends du bon temps en jouant\n"
     "à Pivora. Mon objectif est de répandre\n"
     "un petit peu plus de bonheur dans ce monde."},
    {P::SHARE_BOTTOM_TXT,
     "Pourquoi s'amuser tout seul? Laisse tes\n"
     "amis & ta famille s'amuser eux aussi.\n"
     "Partage le jeu et répands un peu\n"
     "de bonheur."},
    {P::CREDITS_DESIGNATION, "Conception, Code, Design"},
    {P::CREDITS_DEVELOPER_NAME, build::kDeveloperName},
    {P::CREDITS_BREIF_TEXT,
     "Développer Pivora à été très enrichissant. Mon\n"
     "objectif est de créer des puzzles-games fun, intéressants\n"
     "et distrayants auxquels les joueurs\n"
     "aiment jouer. J'espère que tu t'éclates.\n"
     "\n"
     " J'apprécie vraiment votre soutien !"},
    {P::CREDITS_MORE_GAME_LABEL, "Pourquoi ne pas tester également mes autres jeux ?"},
    {P::CREDITS_SOCIAL_LABEL, "En savoir plus sur Tenmoor"},
    {P::EXIT_HEADER, "Tu t'en vas déjà !"},
    {P::EXIT_BRIEF_TXT,
     "Très bien, je comprends que tu aies\n"
     "aussi d'autres choses à faire.\n"
     "\n"
     "Content de t'avoir à bord.\n"
     "Mon but est de donner accès à un contenu\n"
     "de qualité, avec lequel les joueurs aiment passer un bon moment.\n"
     "\n"
     "J'espère que tu passes du bon\n"
     "temps sur Pivora.\n"
     "Reviens vite!"},
    {P::FEEDBACK_HEADER, "Tu as un moment?"},
    {P::FEEDBACK_TOP_TXT,
     "Tu t'amuses? ou tu rencontres un problème?\n"
     "Pourrais-tu prendre un moment pour\n"
     "me donner ton avis / tes remarques?"},
    {P::FEEDBACK_BOTTOM_TXT,
     "Tes suggestions m'aident, chaque jour, à faire de Pivora\n"
     "un meilleur jeu.\n"
     "J'ai hâte d'avoir de tes nouvelles."},
    {P::LEVEL_COMPLETE_LEVEL_COMPLETE, "Niveau terminé"},
    {P::LEVEL_COMPLETE_MOVES, "Rotation"},
    {P::NIGHT_MODE_HEADER, "Mode Nuit"},
    {P::NIGHT_MODE_BRIEF_TXT,
     "Empêche tes yeux de\n"
     "souffrir. Nous tenons à nos\n"
     "joueurs, donc le mode nuit sera\n"
     "toujours gratuit."},
    {P::PAUSE_PAUSE, "Pause"},
    {P::RATE_HEADER, "Salut! :D"},
    {P::RATE_TOP_TXT,
     "Je ne voudrais pas te déranger. Mais\n"
     "je réalise tout seul Pivora.\n"
     "Donc chaque évaluation signifie beaucoup pour moi."},
    {P::RATE_BOTTOM_TXT,
     "Le succès du jeu dépend\n"
     "simplement de vos commentaires.\n"
     "J'apprécie vraiment tes efforts!"},
    {P::POWERUP_UNLIMITED_SOLVER, "Solveur illimité"},
    {P::LEVEL_COMPLETE_BEST, "Record"},
    {P::GAMEPLAY_WELCOME_BACK, "Bon retour"},
    {P::LEVEL_COMPLETE_NEW_BEST, "Nouveau record"},
    {P::LEVEL_COMPLETE_HINTS, "Indices"},
    {P::STATISTICS_HEADER, "Statistiques"},
    {P::STATISTICS_LEVELS_SOLVED, "Niveaux résolus"},
    {P::STATISTICS_STARS, "Étoiles"},
    {P::STATISTICS_THREE_STARS, "Niveaux à trois étoiles"},
    {P::STATISTICS_WITHOUT_HELP, "Résolus sans aide"},
    {P::STATISTICS_HINTS_USED, "Indices utilisés"},
    {P::STATISTICS_DAILY_STREAK, "Série quotidienne"},
    {P::STATISTICS_BEST_STREAK, "Meilleure série"},

    // The daily puzzle
    {D::BUTTON, "Défi du jour"},
    {D::DIFFICULTY_MONDAY, "Tout doux"},
    {D::DIFFICULTY_TUESDAY, "Facile"},
    {D::DIFFICULTY_WEDNESDAY, "Posé"},
    {D::DIFFICULTY_THURSDAY, "Rusé"},
    {D::DIFFICULTY_FRIDAY, "Difficile"},
    {D::DIFFICULTY_SATURDAY, "Corsé"},
    {D::DIFFICULTY_SUNDAY, "Diabolique"},
    {D::SOLVED_HEADER, "Défi réussi"},
    {D::STREAK, "Série"},
    {D::BEST_STREAK, "Meilleure série"},
    {D::PAST_DAY, "Jour passé : résolu, hors série"},
    {D::CALENDAR_HEADER, "30 derniers jours"},
    {D::MARK_SOLVED, "Résolu"},
    {D::MARK_KEPT, "Gardé"},
    {D::MARK_LATER, "Plus tard"},
    {D::SHARE_LINE,
     "Défi Pivora du {date} : coups {moves} (par {par}), étoiles {stars}/3, série {streak}. {link}"},

    // What a screen reader says of each button
    {N::OPEN_WORLD_SELECT, "Jouer"},
    {N::OPEN_THEME_SELECT, "Personnaliser"},
    {N::OPEN_LEVEL_SELECT, "Niveaux"},
    {N::PAUSE, "Pause"},
    {N::POWERUP, "Résoudre"},
    {N::SOLVE_LEVEL, "Résoudre le niveau"},
    {N::RESTART, "Recommencer"},
    {N::UNDO, "Annuler"},
    {N::HINT, "Indice"},
    {N::OPEN_STATISTICS, "Statistiques"},
    {N::DAILY, "Énigme du jour"},
    {N::OPEN_DAILY_CALENDAR, "Calendrier"},
    {N::DAILY_SHARE, "Partager le résultat"},
    {N::DAILY_DAY, "Jour"},
    {N::KILL_PARENT, "Fermer"},
    {N::OPEN_MAIN_MENU, "Menu principal"},
    {N::VOLUME, "Son"},
    {N::UI_VOLUME, "Effets sonores"},
    {N::MUSIC_VOLUME, "Musique"},
    {N::CONTINUE, "Continuer"},
    {N::TUTORIAL, "Tutoriel"},
    {N::CREDITS, "Informations"},
    {N::NEXT_LEVEL, "Niveau suivant"},
    {N::RATE, "Noter le jeu"},
    {N::OPEN_RATE_POPUP, "Noter"},
    {N::MORE_GAMES, "Plus de jeux"},
    {N::SHARE, "Partager le jeu"},
    {N::OPEN_SHARE_POPUP, "Partager"},
    {N::FACEBOOK, "Facebook"},
    {N::TWITTER, "Twitter"},
    {N::FEEDBACK, "Nous écrire"},
    {N::OPEN_FEEDBACK_POPUP, "Votre avis"},
    {N::OPEN_PRIVACY_URL, "Politique de confidentialité"},
    {N::OPEN_LANGUAGE_POPUP, "Langue"},
    {N::UP, "Retour"},
    {N::EXIT, "Quitter"},
    {N::TUTORIAL_NEXT, "Suivant"},
    {N::NIGHT_MODE, "Mode nuit"},
    {N::SAVE_THEME, "Enregistrer"},
    {N::SYMBOLS, "Symboles"},
    {N::REDUCE_MOTION, "Moins d'animation"},
    {N::EN, "English"},
    {N::RU, "Русский"},
    {N::AE, "العربية"},

    // The screen reader's phrases
    {Ph::LEVEL_TILE, "Niveau {n}"},
    {Ph::LOCKED, "verrouillé"},
    {Ph::STARS, "{n} étoiles sur 3"},
    {Ph::WORLD_TILE, "{name}, {n} niveaux sur 100"},
    {Ph::THEME_TILE, "Thème {name}"},
    {Ph::SELECTED, "sélectionné"},
    {Ph::PAGE_DOT, "Page {n}"},
    {Ph::DISC, "Rangée {r}, colonne {c}"},
    {Ph::COLOURS, "depuis le haut, sens horaire : {list}"},
    {Ph::MATCHES, "assorti : {list}"},
    {Ph::NO_MATCH, "aucun côté assorti"},
    {Ph::SIDES, "haut,droite,bas,gauche"},
    {Ph::MARK_NAMES, "point,triangle,croix,anneau"},
    {Ph::MOVES, "Coups : {n}"},
    {Ph::LEVEL_COMPLETE, "Niveau terminé"},
    {Ph::STARS_EARNED, "{n} étoiles sur 3"},
    {Ph::ON, "activé"},
    {Ph::OFF, "désactivé"},
    {Ph::GAME, "Pivora"},

    // The pie colours' words
    {C::RED, "rouge"},
    {C::YELLOW, "jaune"},
    {C::GREEN, "vert"},
    {C::BLUE, "bleu"},
    {C::TURQUOISE, "turquoise"},
    {C::ORANGE, "orange"},
    {C::PINK, "rose"},
    {C::PURPLE, "violet"},
    {C::DARK_GREEN, "vert foncé"},
    {C::LIGHT_GREEN, "vert clair"},
    {C::BROWN, "marron"},
    {C::LIGHT_BLUE, "bleu clair"},
    {C::DARK_BLUE, "bleu foncé"},

    // The desktop's notices
    {No::SHARE_COPIED, "Copié dans le presse-papiers\u00A0:"},
    {No::LINK_FAILED, "Impossible d’ouvrir le lien. Son adresse\u00A0:"},
};

}  // namespace

// Hands out the French rows in the same form as english() does the English ones, so a caller can
// treat both results alike. Nothing is merged in from the English table: what a caller gets is
// exactly the rows written above, including texts that are the same in both languages, such as
// "Facebook" or "Pause". The array is a compile-time constant with static storage, so the call
// depends on no earlier set-up. The developer's name comes from the build settings, as in the
// other tables, so it is changed there and not in each language.
Table french() { return kFrench; }

}  // namespace pivora::texts
