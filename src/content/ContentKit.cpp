// Shared builders for the screens' content, so that every screen and popup looks alike.
#include "content/ContentKit.h"

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/Chameleon.h"
#include "presentation/TextSetter.h"
#include "puzzle/InputManager.h"
#include "screens/PopupManager.h"

namespace pivora::content::kit {

namespace {

void paint(Object* o, Colour c) { o->addComponent<Chameleon>()->colorType = c; }

void applyKey(TextSetter& t, const TextKey& key) {
  if (auto* k = std::get_if<LocalizationKeys::Button>(&key)) t.buttonText = *k;
  if (auto* k = std::get_if<LocalizationKeys::Popup>(&key)) t.popupText = *k;
  if (auto* k = std::get_if<LocalizationKeys::Tutorial>(&key)) t.tutorialText = *k;
  if (auto* k = std::get_if<LocalizationKeys::WorldSelect>(&key)) t.worldSelectText = *k;
  if (auto* k = std::get_if<LocalizationKeys::Splash>(&key)) t.splashText = *k;
}

}  // namespace

Object* camera(World& w) {
  Object* cam = w.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->setLocalPosition({0, 0, -10});
  cam->addComponent<Camera>();
  paint(cam, Colour::SCREEN_BACKGROUND);
  return cam;
}

Object* input(World& w) {
  Object* o = w.createObject("InputManager");
  o->addComponent<InputManager>();
  return o;
}

Object* label(World& w, Object* parent, const LabelDef& def) {
  Object* o = w.createObject(def.name, parent);
  o->setLocalPosition(def.position);
  auto* mesh = o->addComponent<TextMesh>();
  mesh->text = def.literal;
  mesh->characterSize = def.size;
  mesh->font = def.font == FontType::Bold ? "bold" : "regular";
  mesh->maxWidth = def.maxWidth;
  if (!std::holds_alternative<std::monostate>(def.key)) {
    auto* setter = o->addComponent<TextSetter>();
    setter->fontType = def.font;
    applyKey(*setter, def.key);
  }
  auto* chameleon = o->addComponent<Chameleon>();
  chameleon->colorType = def.colour;
  chameleon->fontType = def.font;
  return o;
}

Object* button(World& w, Object* parent, const ButtonDef& def) {
  Object* b = w.createObject(def.name, parent);
  b->setLocalPosition(def.position);
  const Vec2 size = def.size;
  const char* face = def.square ? "button_square" : "button";
  b->addComponent<ButtonManager>()->buttonLocation = def.location;
  b->addComponent<BoxCollider>(size);

  Object* forward = w.createObject("Forward", b);
  Object* back = w.createObject("Back", forward);
  back->addComponent<SpriteRenderer>(face, size);
  paint(back, Colour::BUTTON_BACKGROUND);
  // The top face leaves a thin rim of the back colour all round.
  Object* top = w.createObject("Top", forward);
  top->addComponent<SpriteRenderer>(face, Vec2{size.x - 0.1f, size.y - 0.1f});
  paint(top, Colour::BUTTON_FOREGROUND);
  if (!def.icon.empty()) {
    Object* icon = w.createObject("Icon", forward);
    const float side = (def.square ? size.x : size.y) * 0.6f;
    icon->setLocalPosition(def.square || (def.literal.empty() && std::holds_alternative<std::monostate>(def.text))
                               ? Vec3{0, 0, 0}
                               : Vec3{-size.x / 2 + size.y * 0.55f, 0, 0});
    icon->addComponent<SpriteRenderer>(def.icon, Vec2{side, side});
    paint(icon, Colour::BUTTON_BACKGROUND);
  }
  if (!def.literal.empty() || !std::holds_alternative<std::monostate>(def.text)) {
    LabelDef text;
    text.key = def.text;
    text.literal = def.literal;
    text.size = def.textSize;
    text.maxWidth = size.x - 0.3f;
    if (!def.icon.empty() && !def.square) {
      // Beside the icon rather than over it.
      text.position = Vec3{size.y * 0.3f, 0, 0};
      text.maxWidth = size.x - size.y * 1.1f - 0.2f;
    }
    label(w, forward, text);
  }
  Object* shadow = w.createObject("Shadow", b);
  shadow->addComponent<SpriteRenderer>("shadow", size, Color{0, 0, 0, 0.25f});
  return b;
}

Vec3 panelCorner(const PopupDef& def) {
  return def.panelCenter + Vec3{def.panelSize.x / 2 - 0.35f, def.panelSize.y / 2 - 0.35f, -0.1f};
}

void popupShell(World& w, Object& root, const PopupDef& def) {
  root.addComponent<PopupManager>()->animateFromBottom = def.fromBottom;
  if (def.blur) {
    // Behind the panel; a tap on it closes the popup.
    Object* blur = w.createObject("Blur", &root);
    blur->setLocalPosition({0, 0, 0.3f});
    blur->addComponent<SpriteRenderer>("backdrop", Vec2{kScreenWidth, kScreenHeight});
    blur->addComponent<BoxCollider>(Vec2{kScreenWidth, kScreenHeight});
    paint(blur, Colour::BLUR);
  }
  // The panel takes taps too, so that a tap on it does not reach the backdrop.
  Object* panel = w.createObject("Background", &root);
  panel->setLocalPosition(def.panelCenter + Vec3{0, 0, 0.1f});
  panel->addComponent<SpriteRenderer>("panel", def.panelSize);
  panel->addComponent<BoxCollider>(def.panelSize);
  paint(panel, Colour::BUTTON_FOREGROUND);
  if (def.killParent) {
    ButtonDef close;
    close.name = "KillParent";
    close.position = panelCorner(def);
    close.square = true;
    close.size = Vec2{0.6f, 0.6f};
    close.icon = "icon_exit";
    button(w, &root, close);
  }
}

}  // namespace pivora::content::kit
