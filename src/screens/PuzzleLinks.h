// Fills in the puzzle's hooks with the screens' scene flow, popups, buttons, level select and
// tutorial, so the puzzle reaches them without including them.
#pragma once

namespace pivora {

// Sets every hook of PuzzleHooks; the game does it once at start, test fixtures before each test.
void linkPuzzleToScreens();

}  // namespace pivora
