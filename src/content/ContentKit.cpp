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

Object* label(World& w, Object* parent, const LabelSpec& spec) {
  Object* o = w.createObject(spec.name, parent);
  o->setLocalPosition(spec.position);
  auto* mesh = o->addComponent<TextMesh>();
  mesh->text = spec.literal;
  mesh->characterSize = spec.size;
  mesh->font = spec.font == FontType::Bold ? "bold" : "regular";
  mesh->maxWidth = spec.maxWidth;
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
  Object* back = w.createObject("Back", forward);
  back->addComponent<SpriteRenderer>(face, size);
  paint(back, Colour::BUTTON_BACKGROUND);
  // The top face leaves a thin rim of the back colour all round.
  Object* top = w.createObject("Top", forward);
  top->addComponent<SpriteRenderer>(face, Vec2{size.x - 0.1f, size.y - 0.1f});
  paint(top, Colour::BUTTON_FOREGROUND);
  if (!spec.icon.empty()) {
    Object* icon = w.createObject("Icon", forward);
    const float side = (spec.square ? size.x : size.y) * 0.6f;
    icon->setLocalPosition(spec.square || (spec.literal.empty() && std::holds_alternative<std::monostate>(spec.text))
                               ? Vec3{0, 0, 0}
                               : Vec3{-size.x / 2 + size.y * 0.55f, 0, 0});
    icon->addComponent<SpriteRenderer>(spec.icon, Vec2{side, side});
    paint(icon, Colour::BUTTON_BACKGROUND);
  }
  if (!spec.literal.empty() || !std::holds_alternative<std::monostate>(spec.text)) {
    LabelSpec text;
    text.key = spec.text;
    text.literal = spec.literal;
    text.size = spec.textSize;
    text.maxWidth = size.x - 0.3f;
    if (!spec.icon.empty() && !spec.square) {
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

Vec3 panelCorner(const PopupSpec& spec) {
  return spec.panelCenter + Vec3{spec.panelSize.x / 2 - 0.35f, spec.panelSize.y / 2 - 0.35f, -0.1f};
}

void popupShell(World& w, Object& root, const PopupSpec& spec) {
  root.addComponent<PopupManager>()->animateFromBottom = spec.fromBottom;
  if (spec.blur) {
    // Behind the panel; a tap on it closes the popup.
    Object* blur = w.createObject("Blur", &root);
    blur->setLocalPosition({0, 0, 0.3f});
    blur->addComponent<SpriteRenderer>("backdrop", Vec2{kScreenWidth, kScreenHeight});
    blur->addComponent<BoxCollider>(Vec2{kScreenWidth, kScreenHeight});
    paint(blur, Colour::BLUR);
  }
  // The panel takes taps too, so that a tap on it does not reach the backdrop.
  Object* panel = w.createObject("Background", &root);
  panel->setLocalPosition(spec.panelCenter + Vec3{0, 0, 0.1f});
  panel->addComponent<SpriteRenderer>("panel", spec.panelSize);
  panel->addComponent<BoxCollider>(spec.panelSize);
  paint(panel, Colour::BUTTON_FOREGROUND);
  if (spec.killParent) {
    ButtonSpec close;
    close.name = "KillParent";
    close.position = panelCorner(spec);
    close.square = true;
    close.size = Vec2{0.6f, 0.6f};
    close.icon = "icon_exit";
    button(w, &root, close);
  }
}

}  // namespace pivora::content::kit
