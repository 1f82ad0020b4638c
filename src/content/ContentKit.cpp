// Shared builders for the screens' content, so that every screen and popup looks alike.
#include "content/ContentKit.h"

#include <cmath>
#include <string>
#include <vector>

#include "animation/ScreenCover.h"
#include "animation/WidePlace.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/Chameleon.h"
#include "presentation/ColorLerp.h"
#include "presentation/ContrastInk.h"
#include "presentation/SymbolMarks.h"
#include "presentation/TextSetter.h"
#include "puzzle/DiscFaces.h"
#include "puzzle/InputManager.h"
#include "screens/DelayedEnabler.h"
#include "screens/InputRouter.h"
#include "screens/KeyboardFocus.h"
#include "screens/MirrorForArabic.h"
#include "screens/PopupManager.h"
#include "screens/RTLManager.h"
#include "screens/ScreenMirror.h"
#include "screens/StackLayout.h"

namespace pivora::content::kit {

namespace {

void paint(Object* o, Colour c) { o->addComponent<Chameleon>()->colorType = c; }

// Icons that point a way (back, on, undo, out) point the other way in Arabic, as phones show
// them; the others (home, sound, a star, the solver's wand) have no direction and stay.
bool pointsAWay(const std::string& icon) {
  return icon == "icon_back" || icon == "icon_next" || icon == "icon_undo" || icon == "icon_exit";
}
void iconLook(Object* icon, const std::string& sprite) {
  if (pointsAWay(sprite)) icon->addComponent<MirrorForArabic>();
}

void applyKey(TextSetter& t, const TextKey& key) {
  if (auto* k = std::get_if<LocalizationKeys::Button>(&key)) t.buttonText = *k;
  if (auto* k = std::get_if<LocalizationKeys::Popup>(&key)) t.popupText = *k;
  if (auto* k = std::get_if<LocalizationKeys::Tutorial>(&key)) t.tutorialText = *k;
  if (auto* k = std::get_if<LocalizationKeys::WorldSelect>(&key)) t.worldSelectText = *k;
  if (auto* k = std::get_if<LocalizationKeys::Splash>(&key)) t.splashText = *k;
  if (auto* k = std::get_if<LocalizationKeys::Daily>(&key)) t.dailyText = *k;
}

}  // namespace

Object* camera(World& w) {
  Object* cam = w.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->setLocalPosition({0, 0, -10});
  // Every screen has a layout for a screen wider than tall.
  cam->addComponent<Camera>()->turnsWide = true;
  paint(cam, Colour::SCREEN_BACKGROUND);
  return cam;
}

Object* wideGroup(World& w, const std::string& name, Object* parent, Vec3 widePosition,
                  float wideScale) {
  Object* o = w.createObject(name, parent);
  widePlace(o, widePosition, wideScale);
  return o;
}

void widePlace(Object* o, Vec3 widePosition, float wideScale) {
  auto* place = o->addComponent<WidePlace>();
  place->position = widePosition;
  place->scale = wideScale;
}

Object* input(World& w) {
  Object* o = w.createObject("InputManager");
  o->addComponent<InputRouter>();
  o->addComponent<KeyboardFocus>();
  o->addComponent<ScreenMirror>();
  return o;
}

Object* label(World& w, Object* parent, const LabelSpec& spec) {
  Object* o = w.createObject(spec.name, parent);
  o->setLocalPosition(spec.position);
  auto* mesh = o->addComponent<TextMesh>();
  mesh->text = spec.literal;
  mesh->characterSize = spec.size;
  mesh->font = spec.font == FontType::Bold ? "bold" : "regular";
  mesh->maxWidth = spec.maxWidth;
  mesh->maxHeight = spec.maxHeight;
  mesh->minSize = spec.minSize;
  if (!std::holds_alternative<std::monostate>(spec.key)) {
    auto* setter = o->addComponent<TextSetter>();
    setter->fontType = spec.font;
    applyKey(*setter, spec.key);
  }
  auto* chameleon = o->addComponent<Chameleon>();
  chameleon->colorType = spec.colour;
  chameleon->fontType = spec.font;
  return o;
}

Object* button(World& w, Object* parent, const ButtonSpec& spec) {
  Object* b = w.createObject(spec.name, parent);
  b->setLocalPosition(spec.position);
  const Vec2 size = spec.size;
  const char* face = spec.square ? "button_square" : "button";
  b->addComponent<ButtonManager>()->buttonLocation = spec.location;
  b->addComponent<BoxCollider>(size);

  Object* forward = w.createObject("Forward", b);
  edgeBand(w, forward, face, size);
  Object* back = w.createObject("Back", forward);
  back->addComponent<SpriteRenderer>(face, size);
  paint(back, Colour::BUTTON_BACKGROUND);
  // The top face leaves a thin rim of the back colour all round.
  Object* top = w.createObject("Top", forward);
  top->addComponent<SpriteRenderer>(face, Vec2{size.x - 0.1f, size.y - 0.1f});
  paint(top, Colour::BUTTON_FOREGROUND);
  // The main action is filled in the rim's colour inside a thin light ring, so that it stands
  // out by day and by night alike.
  const Colour ink = spec.primary ? Colour::BUTTON_FOREGROUND : Colour::BUTTON_BACKGROUND;
  if (spec.primary) {
    Object* fill = w.createObject("Fill", forward);
    fill->setLocalPosition({0, 0, -0.001f});
    fill->addComponent<SpriteRenderer>(face, Vec2{size.x - 0.2f, size.y - 0.2f});
    paint(fill, Colour::BUTTON_BACKGROUND);
  }
  const bool hasText = !spec.literal.empty() || !std::holds_alternative<std::monostate>(spec.text);
  LabelSpec text;
  text.key = spec.text;
  text.literal = spec.literal;
  text.size = spec.textSize;
  text.colour = ink;
  text.position = {0, 0, -0.002f};
  // Inside the face, well clear of its rounded ends and of the rim all round.
  text.maxWidth = size.x - 0.5f;
  text.maxHeight = size.y - 0.28f;
  if (!spec.icon.empty() && hasText && !spec.square) {
    // Icon and label side by side: the icon leads, so Arabic gets the mirrored row.
    const float side = size.y * 0.6f;
    auto row = [&](const char* name, float lead) {
      Object* group = w.createObject(name, forward);
      Object* icon = w.createObject("Icon", group);
      icon->setLocalPosition({lead * (size.x / 2 - size.y * 0.55f), 0, -0.002f});
      icon->addComponent<SpriteRenderer>(spec.icon, Vec2{side, side});
      paint(icon, ink);
      iconLook(icon, spec.icon);
      LabelSpec beside = text;
      beside.position = Vec3{-lead * size.y * 0.3f, 0, -0.002f};
      beside.maxWidth = size.x - size.y * 1.1f - 0.26f;
      label(w, group, beside);
      return group;
    };
    auto* sides = b->addComponent<RTLManager>();
    sides->engGo = row("LTR", -1)->handle();
    sides->arabicGo = row("RTL", 1)->handle();
  } else {
    if (!spec.icon.empty()) {
      Object* icon = w.createObject("Icon", forward);
      icon->setLocalPosition({0, 0, -0.002f});
      const float side = (spec.square ? size.x : size.y) * 0.6f;
      icon->addComponent<SpriteRenderer>(spec.icon, Vec2{side, side});
      paint(icon, ink);
      iconLook(icon, spec.icon);
    }
    if (hasText) label(w, forward, text);
  }
  shadow(w, b, spec.square ? "button_square_shadow" : "shadow", size);
  return b;
}

Object* shadow(World& w, Object* parent, const std::string& shadowShape, Vec2 size, float depth) {
  Object* s = w.createObject("Shadow", parent);
  s->setLocalPosition({kShadowOffset.x, kShadowOffset.y, depth});
  s->addComponent<SpriteRenderer>(shadowShape, size, Color{0, 0, 0, kShadowAlpha});
  return s;
}

Object* title(World& w, Object* parent, const TitleSpec& spec) {
  Object* root = w.createObject(spec.name, parent);
  root->setLocalPosition(spec.position);
  // The shadow sits a little down and to the right, one step farther from the camera.
  label(w, root,
        LabelSpec{.name = "Shadow",
                  .position = {spec.size * 0.05f, -spec.size * 0.06f, 0.01f},
                  .key = spec.key,
                  .literal = spec.literal,
                  .size = spec.size,
                  .colour = Colour::BUTTON_BACKGROUND,
                  .maxWidth = spec.maxWidth,
                  .minSize = spec.size});
  Object* face = label(w, root,
                       LabelSpec{.name = "Text",
                                 .key = spec.key,
                                 .literal = spec.literal,
                                 .size = spec.size,
                                 .colour = spec.colour,
                                 .maxWidth = spec.maxWidth,
                                 .minSize = spec.size});
  // An outline of the dark or the light ink, whichever stands out from the face's pie colour,
  // so the title reads on any background while it keeps its colour.
  std::vector<Object*> outline;
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k) * 0.25f * 3.14159265f;
    const float d = spec.size * kTitleOutline;
    outline.push_back(label(w, root,
                            LabelSpec{.name = "Outline",
                                      .position = {d * std::cos(a), d * std::sin(a), 0.005f},
                                      .key = spec.key,
                                      .literal = spec.literal,
                                      .size = spec.size,
                                      .colour = Colour::BUTTON_BACKGROUND,
                                      .maxWidth = spec.maxWidth,
                                      .minSize = spec.size}));
  }
  if (spec.cycle) {
    auto* lerp = face->addComponent<ColorLerp>();
    lerp->colorIndex = static_cast<int32_t>(spec.colour) % 4;
    lerp->speed = 0.35f;
  }
  // After the face's own colouring, so each frame's outline matches that frame's face.
  for (Object* o : outline) o->addComponent<ContrastInk>()->follow = face->handle();
  return root;
}

Object* pieDots(World& w, Object* parent, Vec3 position) {
  Object* row = w.createObject("PieDots", parent);
  row->setLocalPosition(position);
  // They pop in one after another as the panel settles.
  row->addComponent<DelayedEnabler>()->initialDelay = 0.3f;
  for (int q = 0; q < 4; ++q) {
    Object* dot = w.createObject("Dot " + std::to_string(q), row);
    dot->setLocalPosition({0.3f * (static_cast<float>(q) - 1.5f), 0, 0});
    dot->addComponent<SpriteRenderer>("dot", Vec2{0.16f, 0.16f});
    paint(dot, static_cast<Colour>(q));
  }
  return row;
}

Object* card(World& w, Object* parent, Vec3 position, Vec2 size) {
  Object* c = w.createObject("Card", parent);
  c->setLocalPosition(position + Vec3{0, 0, 0.05f});
  c->addComponent<SpriteRenderer>("panel", size);
  paint(c, Colour::BUTTON_FOREGROUND);
  shadow(w, c, "panel_shadow", size, 0.01f)->setName("CardShadow");
  return c;
}

Object* edgeBand(World& w, Object* forward, const char* shape, Vec2 size) {
  Object* band = w.createObject("EdgeBand", forward);
  band->setLocalPosition({0, 0, 0.001f});
  band->addComponent<SpriteRenderer>(shape, Vec2{size.x + kEdgeBand, size.y + kEdgeBand});
  paint(band, Colour::BUTTON_FOREGROUND);
  return band;
}

Object* starRim(World& w, Object* star, float side) {
  Object* rim = w.createObject("StarRim", star);
  rim->setLocalPosition({0, 0, 0.002f});
  rim->addComponent<SpriteRenderer>("star_rim", Vec2{side * 1.1f, side * 1.1f});
  paint(rim, Colour::BUTTON_BACKGROUND);
  return rim;
}

Object* decorDisc(World& w, Object* parent, const std::string& name, Vec3 position, float diameter,
                  const int (&pies)[4], bool marks) {
  Object* disc = w.createObject(name, parent);
  disc->setLocalPosition(position);
  // The wedge art faces up; quarter q faces direction q (up, right, down, left).
  constexpr float kAngle[4] = {0, -90, 180, 90};
  for (int q = 0; q < 4; ++q) {
    Object* wedge = w.createObject("Pie:" + std::to_string(q), disc);
    wedge->setLocalRotation(kAngle[q]);
    wedge->addComponent<SpriteRenderer>("wedge", Vec2{diameter, diameter});
    paint(wedge, static_cast<Colour>(pies[q] & 3));
  }
  const std::array<int32_t, 4> colours = {pies[0] & 3, pies[1] & 3, pies[2] & 3, pies[3] & 3};
  DiscFaces::merge(*disc, colours);
  if (marks) {
    auto* symbols = disc->addComponent<SymbolMarks>();
    symbols->diameter = diameter;
    symbols->show(colours);
  }
  return disc;
}

Vec3 panelCorner(const PopupSpec& spec) {
  return spec.panelCenter +
         Vec3{spec.panelSize.x / 2 - kCloseInset, spec.panelSize.y / 2 - kCloseInset, -0.1f};
}

Object* bodyText(World& w, Object* parent, const std::string& name, TextKey key, float width) {
  Object* text = label(w, parent,
                       LabelSpec{.name = name,
                                 .position = {0, 0, -0.1f},
                                 .key = key,
                                 .size = kBodySize,
                                 .font = FontType::Regular,
                                 .maxWidth = width});
  // Lines of copy a little apart, to be read at ease.
  text->getComponent<TextMesh>()->linePitch = kBodyLinePitch;
  return text;
}

Object* cardText(World& w, Object* parent, const std::string& name, TextKey key, float y,
                 float cardWidth, float size, float padding) {
  Object* holder = w.createObject(name + "Card", parent);
  holder->setLocalPosition({0, y, 0});
  Object* text = bodyText(w, holder, name, key, cardWidth - 0.4f);
  text->getComponent<TextMesh>()->characterSize = size;
  Object* c = card(w, text, {0, 0, 0.1f}, {cardWidth, 1.0f});
  auto* stack = holder->addComponent<StackLayout>();
  stack->parts.push_back({text->handle(), 0, 0, {}});
  stack->panel = c->handle();
  stack->padding = padding;
  return text;
}

StackLayout* stackPanel(Object& root, const std::vector<StackPart>& parts, float anchorY,
                        bool fromTop, float maxHeight) {
  auto* stack = root.addComponent<StackLayout>();
  for (const StackPart& p : parts) {
    if (!p.object) continue;
    StackLayout::Part part{p.object->handle(), p.height, p.gapBelow,   {},         p.column,
                           p.wideOnly,         p.wideDx, p.wideBeside, p.wideScale};
    for (Object* o : p.beside)
      if (o) part.beside.push_back(o->handle());
    stack->parts.push_back(std::move(part));
  }
  if (Object* panel = root.findChild("Background")) stack->panel = panel->handle();
  // The close button, unless the popup's own action closes it (and is one of the parts).
  Object* close = root.findChild("KillParent");
  for (const StackPart& p : parts)
    if (p.object == close) close = nullptr;
  if (close) stack->corner = close->handle();
  stack->cornerInset = {kCloseInset, kCloseInset};
  stack->anchorY = anchorY;
  stack->fromTop = fromTop;
  stack->maxHeight = maxHeight;
  return stack;
}

void popupShell(World& w, Object& root, const PopupSpec& spec) {
  root.addComponent<PopupManager>()->animateFromBottom = spec.fromBottom;
  if (spec.blur) {
    // Behind the panel; a tap on it closes the popup.
    Object* blur = w.createObject("Blur", &root);
    blur->setLocalPosition({0, 0, 0.3f});
    // The popup slides its way in and out and the backdrop rides with it: it must still cover
    // the whole screen at either end of the slide, however short the view.
    const Vec2 cover{kScreenWidth + 0.2f, kScreenHeight + 2 * PopupManager::kSlideDistance};
    blur->addComponent<SpriteRenderer>("backdrop", cover);
    blur->addComponent<BoxCollider>(cover);
    blur->addComponent<ScreenCover>()->reach = PopupManager::kSlideDistance;
    paint(blur, Colour::BLUR);
  }
  // The panel takes taps too, so that a tap on it does not reach the backdrop.
  Object* panel = w.createObject("Background", &root);
  panel->setLocalPosition(spec.panelCenter + Vec3{0, 0, 0.1f});
  panel->addComponent<SpriteRenderer>("panel", spec.panelSize);
  panel->addComponent<BoxCollider>(spec.panelSize);
  paint(panel, Colour::BUTTON_FOREGROUND);
  // A dark rim like the buttons', and a soft shadow under it.
  const Vec2 rimSize{spec.panelSize.x + 0.1f, spec.panelSize.y + 0.1f};
  Object* rim = w.createObject("Rim", panel);
  rim->setLocalPosition({0, 0, 0.01f});
  rim->addComponent<SpriteRenderer>("panel", rimSize);
  paint(rim, Colour::BUTTON_BACKGROUND);
  shadow(w, panel, "panel_shadow", rimSize, 0.02f)->setName("PanelShadow");
  if (spec.killParent) {
    ButtonSpec close;
    close.name = "KillParent";
    close.position = panelCorner(spec);
    close.square = true;
    close.size = Vec2{kCloseSide, kCloseSide};
    Object* closer = button(w, &root, close);
    // A cross of two bars: the art kit's exit icon means leaving the game, not closing a panel.
    Object* cross = w.createObject("Icon", closer->findChild("Forward"));
    cross->setLocalPosition({0, 0, -0.01f});
    for (float angle : {45.0f, -45.0f}) {
      Object* bar = w.createObject("Bar", cross);
      bar->setLocalRotation(angle);
      bar->addComponent<SpriteRenderer>("button", Vec2{0.4f, 0.08f});
      paint(bar, Colour::BUTTON_BACKGROUND);
    }
  }
}

}  // namespace pivora::content::kit
