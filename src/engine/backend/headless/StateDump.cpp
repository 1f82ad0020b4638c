// Builds the state dump from the world, the store, the platform requests, sounds and log.
#include "engine/backend/headless/StateDump.h"

#include <unordered_map>

#include "engine/Audio.h"
#include "engine/Drawing.h"
#include "engine/GameHooks.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Store.h"
#include "engine/World.h"

namespace pivora {
namespace {
// Builds one JSON object from the live game state, written strictly in order: scene and clock,
// statics, store, objects, platform requests, sounds, log. Every key opened on the writer must be
// closed before the next section starts. The hooks and the components write straight into
// whichever object is open at that moment, so their fields sit beside the ones written here.
// Nothing in the world is changed.
std::string pathOf(const Object& o) {
  std::string p = o.name();
  // Walks up to the root, putting each parent in front: a Label in Panel in Menu gives
  // "Menu/Panel/Label".
  for (const Object* a = o.parent(); a; a = a->parent()) p = a->name() + "/" + p;
  return p;
}
void vec(JsonWriter& j, Vec3 v) { j.beginArray().value(v.x).value(v.y).value(v.z).endArray(); }
void color(JsonWriter& j, Color c) {
  j.beginArray().value(c.r).value(c.g).value(c.b).value(c.a).endArray();
}
}  // namespace

std::string StateDump::write(const World& world, const std::vector<Drawn>* drawn) {
  std::unordered_map<const Renderer*, ScreenRect> rects;
  if (drawn) {
    // emplace keeps the first rectangle if a renderer is listed twice. Without a list the map
    // stays empty and no object gets a "rect".
    for (const Drawn& d : *drawn) rects.emplace(d.renderer, d.rect);
  }
  JsonWriter j;
  const GameHooks& hooks = GameHooks::instance();
  j.beginObject();
  j.field("scene", hooks.sceneName ? hooks.sceneName() : world.sceneName());
  j.field("frame", world.frameCount());
  j.field("time", world.timePrecise());
  j.key("statics").beginObject();
  if (hooks.statics) hooks.statics(j);
  j.endObject();

  j.key("store").beginObject();
  for (const auto& [k, v] : Store::current().values()) {
    j.key(k);
    if (auto* i = std::get_if<int>(&v)) {
      j.value(*i);
    } else if (auto* f = std::get_if<float>(&v)) {
      j.value(*f);
    } else {
      // Whatever is neither int nor float must be a string here; std::get throws on another type.
      j.value(std::get<std::string>(v));
    }
  }
  j.endObject();

  j.key("objects").beginArray();
  for (const auto& op : world.objects()) {
    const Object& o = *op;
    // Objects marked destroyed can still be in the list and are left out. Inactive ones stay, with
    // "active" false.
    if (o.isDestroyed()) continue;
    j.beginObject();
    j.field("path", pathOf(o));
    j.field("name", o.name());
    j.field("tag", o.tag());
    j.field("active", o.activeInHierarchy());
    j.key("position");
    vec(j, o.position());
    j.field("rotation", o.rotation());
    j.key("scale");
    vec(j, o.localScale());
    const Renderer* shown = nullptr;
    // Text takes precedence: an object with both a TextMesh and a SpriteRenderer reports the
    // text's color and rectangle.
    if (auto* t = o.getComponent<TextMesh>()) {
      j.field("text", t->text);
      j.key("color");
      color(j, t->color);
      shown = t;
    } else if (auto* s = o.getComponent<SpriteRenderer>()) {
      j.key("color");
      color(j, s->color);
      shown = s;
    }
    // shown is null for an object with neither, and the test keeps a null key from ever matching.
    if (auto it = rects.find(shown); shown && it != rects.end()) {
      const ScreenRect& r = it->second;
      j.key("rect").beginArray().value(r.x).value(r.y).value(r.w).value(r.h).endArray();
    }
    // Called while the object is still open, so each component adds its own fields to it.
    for (const auto& c : o.components()) c->describe(j);
    j.endObject();
  }
  j.endArray();

  j.key("requests").beginArray();
  for (const auto& r : Platform::current().requests()) {
    j.beginObject().field("kind", r.kind).field("frame", r.frame);
    if (r.kind == "url") j.field("url", r.url);
    if (r.kind == "share") {
      j.field("type", r.share.type).field("subject", r.share.subject).field("text", r.share.text);
      j.field("title", r.share.chooserTitle);
    }
    j.endObject();
  }
  j.endArray();

  j.key("sounds").beginArray();
  for (const auto& s : AudioSource::played()) {
    j.beginObject()
        .field("clip", s.clip)
        .field("volume", s.volume)
        .field("frame", s.frame)
        .endObject();
  }
  j.endArray();

  j.key("log").beginArray();
  for (const auto& l : Log::lines()) {
    // Any level other than Error is written as "info".
    j.beginObject()
        .field("level", l.level == LogLevel::Error ? "error" : "info")
        .field("text", l.text);
    j.field("frame", l.frame).endObject();
  }
  j.endArray();
  j.endObject();
  return j.str();
}

}  // namespace pivora
