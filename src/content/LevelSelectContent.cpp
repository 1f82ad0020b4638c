// The level select screen's templates: one level tile and the row of page indicators.
#include <string>

#include "content/ContentKit.h"
#include "content/ScreensParts.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/Chameleon.h"

namespace pivora::content {

namespace {

using kit::Colour;
using kit::LabelSpec;

void paint(Object* o, Colour c) { o->addComponent<Chameleon>()->colorType = c; }

// Gold in every theme, as on the level-complete popup: the first theme's sunflower pie.
void goldStar(Object* o) {
  auto* gold = o->addComponent<Chameleon>();
  gold->colorType = Colour::PIE_1;
  gold->overrideLevelTheme = true;
  gold->themeIndex = 0;
}

// One unit square at scale 1; the controller scales it to the level size as it pops in.
void levelTile(World& w, Object& root) {
  root.setLocalScale({0, 0, 1});
  root.addComponent<BoxCollider>(Vec2{1, 1});
  Object* forward = w.createObject("Forward", &root);
  kit::edgeBand(w, forward, "button_square", Vec2{1, 1});
  Object* back = w.createObject("Back", forward);
  back->addComponent<SpriteRenderer>("button_square", Vec2{1, 1});
  paint(back, Colour::BUTTON_BACKGROUND);
  Object* top = w.createObject("Top", forward);
  top->addComponent<SpriteRenderer>("button_square", Vec2{0.88f, 0.88f});
  paint(top, Colour::BUTTON_FOREGROUND);
  // The level to play next is filled (the controller shows it).
  Object* fill = w.createObject("Fill", forward);
  fill->setLocalPosition({0, 0, -0.005f});
  fill->addComponent<SpriteRenderer>("button_square", Vec2{0.76f, 0.76f});
  paint(fill, Colour::BUTTON_BACKGROUND);
  fill->setActive(false);
  // The number well inside the fill of the level to play next, clear of the rim.
  label(w, forward,
        LabelSpec{.position = {0, 0, -0.01f}, .size = 0.5f, .maxWidth = 0.64f, .maxHeight = 0.56f});
  // A solved level's best stars on a ribbon across the bottom of the tile, large enough to
  // count at arm's length (the number moves up a little over it).
  Object* stars = w.createObject("Stars", forward);
  stars->setLocalPosition({0, -0.6f, -0.012f});
  const Vec2 ribbon{1.3f, 0.46f};
  Object* edge = w.createObject("RibbonRim", stars);
  // Behind the stars' own dark rims.
  edge->setLocalPosition({0, 0, 0.005f});
  edge->addComponent<SpriteRenderer>("button", Vec2{ribbon.x + 0.08f, ribbon.y + 0.08f});
  paint(edge, Colour::BUTTON_BACKGROUND);
  Object* face = w.createObject("Ribbon", stars);
  face->setLocalPosition({0, 0, 0.004f});
  face->addComponent<SpriteRenderer>("button", ribbon);
  paint(face, Colour::BUTTON_FOREGROUND);
  constexpr float kStar = 0.36f;
  for (int s = 1; s <= 3; ++s) {
    Object* star = w.createObject("Star " + std::to_string(s), stars);
    star->setLocalPosition({0.4f * static_cast<float>(s - 2), 0, 0});
    star->addComponent<SpriteRenderer>("star_empty", Vec2{kStar, kStar});
    goldStar(star);
    kit::starRim(w, star, kStar);
  }
  stars->setActive(false);
  Object* lock = w.createObject("Lock", forward);
  lock->setLocalPosition({0, 0, -0.02f});
  lock->addComponent<SpriteRenderer>("lock", Vec2{0.5f, 0.5f});
  paint(lock, Colour::BUTTON_BACKGROUND);
  // Greys a locked tile out.
  Object* tint = w.createObject("Tint", forward);
  tint->setLocalPosition({0, 0, -0.03f});
  tint->addComponent<SpriteRenderer>("button_square", Vec2{1, 1}, Color{1, 1, 1, 0.45f});
  // The tile is drawn at half scale: twice the offset in its own units.
  kit::shadow(w, &root, "button_square_shadow", Vec2{1, 1})
      ->setLocalPosition({2 * kit::kShadowOffset.x, 2 * kit::kShadowOffset.y, 0.2f});
}

// Three dots along the bottom of the screen, one per page; lower down on a wide screen.
void indicatorRow(World& w, Object& root) {
  Object* dots = kit::wideGroup(w, "Dots", &root, {0, 4.3f - 2.42f, 0});
  for (int i = 0; i < 3; ++i) {
    Object* dot = w.createObject("ScreenIndicator:" + std::to_string(i), dots);
    dot->setTag("ScreenIndicator");
    // Far enough apart for each dot's target to be a fingertip across (0.72 units: 46 CSS px on
    // a 360-wide phone) without touching the next.
    dot->setLocalPosition({0.75f * static_cast<float>(i - 1), -4.3f, 0});
    dot->setLocalScale({0.8f, 0.8f, 1});
    dot->addComponent<SpriteRenderer>("dot", Vec2{0.3f, 0.3f});
    dot->addComponent<CircleCollider>(0.25f)->reach = 0.2f;
    paint(dot, Colour::BUTTON_BACKGROUND);
    // A light ring round the dark dot keeps it visible on the night background.
    Object* ring = w.createObject("Ring", dot);
    ring->setLocalPosition({0, 0, 0.01f});
    ring->addComponent<SpriteRenderer>("dot", Vec2{0.4f, 0.4f});
    paint(ring, Colour::BUTTON_FOREGROUND);
  }
}

}  // namespace

void registerLevelSelectTemplates(World& world) {
  world.registerTemplate("LevelTile", levelTile);
  world.registerTemplate("ScreenIndicatorRow", indicatorRow);
}

}  // namespace pivora::content
