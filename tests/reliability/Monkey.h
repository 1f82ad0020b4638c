// A seeded monkey: random taps, swipes and keys over every scene, with the game's rules checked
// each frame.
#pragma once

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "assets/Themes.h"
#include "engine/Audio.h"
#include "engine/Random.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "puzzle/InputManager.h"
#include "puzzle/LevelInProgress.h"
#include "puzzle/MoveCounterManager.h"
#include "puzzle/SavedLevel.h"
#include "reliability/GameRun.h"
#include "screens/Scene.h"
#include "storage/StoredSettings.h"

namespace pivora::test {

// What the game may write, key by key: a problem line for every value outside its domain.
inline std::vector<std::string> storeProblems(const Store& store) {
  std::vector<std::string> out;
  const int themeCount = static_cast<int>(content::themes().size());
  auto inRange = [&](const std::string& key, int v, int lo, int hi) {
    if (v < lo || v > hi) {
      out.push_back(key + " = " + std::to_string(v) + ", outside " + std::to_string(lo) + ".." +
                    std::to_string(hi));
    }
  };
  auto startsWith = [](const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; };
  const std::set<std::string> flags = {
      StoredSettings::IS_PREFACE_SHOWN,   StoredSettings::TUTORIAL_COMPLETED,
      StoredSettings::IS_NIGHT_MODE,      StoredSettings::IS_NIGHT_MODE_INFO_POPUP_SHOWN,
      StoredSettings::UI_VOLUME_STATUS,   StoredSettings::MUSIC_VOLUME_STATUS,
      StoredSettings::GOOGLE_PLAY_REVIEW, StoredSettings::LEVEL_10_RATE,
      StoredSettings::SHARE_GAME,         StoredSettings::MORE_GAMES,
      StoredSettings::IS_FEEDBACK_GIVEN,  StoredSettings::SYMBOLS_ON,
      StoredSettings::REDUCE_MOTION};
  // A key of one level ("best_moves_world2_level15"), which must name a level of the game.
  auto levelKey = [&](const std::string& key, const char* prefix,
                      std::string (*keyOf)(int world, int level)) {
    if (!startsWith(key, prefix)) return false;
    int world = -1, level = -1;
    if (std::sscanf(key.c_str() + std::string(prefix).size(), "%d_level%d", &world, &level) != 2 ||
        world < 0 || world > 4 || level < 0 || level > 99 || keyOf(world, level) != key)
      out.push_back("unknown level key " + key);
    return true;
  };
  for (const auto& [key, value] : store.values()) {
    if (key == StoredSettings::LEVEL_IN_PROGRESS) {
      const std::string* text = std::get_if<std::string>(&value);
      std::string why;
      if (!text) {
        out.push_back(key + " is not a text");
      } else if (!text->empty() && !SavedLevel::decode(*text, &why)) {
        out.push_back(key + " unreadable: " + why);
      }
      continue;
    }
    const int* iv = std::get_if<int>(&value);
    if (!iv) {
      out.push_back(key + " is not an integer");
      continue;
    }
    const int v = *iv;
    if (flags.count(key)) {
      inRange(key, v, 0, 1);
    } else if (key == StoredSettings::SESSION_COUNT || key == StoredSettings::HINTS_USED) {
      inRange(key, v, 1, INT_MAX);  // counted, and saturating there
    } else if (key == StoredSettings::SELECTED_LANG) {
      inRange(key, v, 0, 3);
    } else if (key == StoredSettings::SELECTED_THEME_INDEX) {
      inRange(key, v, 0, themeCount - 1);
    } else if (key == StoredSettings::MAX_LEVEL_COMPLETED) {
      inRange(key, v, -2, -2);  // the game only ever writes the migrated mark
    } else if (startsWith(key, StoredSettings::MAX_LEVEL_COMPLETED_WORLD_PREFIX)) {
      const std::string world =
          key.substr(std::string(StoredSettings::MAX_LEVEL_COMPLETED_WORLD_PREFIX).size());
      if (world.size() != 1 || world[0] < '0' || world[0] > '4')
        out.push_back("unknown world key " + key);
      inRange(key, v, -1, 99);
    } else if (startsWith(key, StoredSettings::LEVEL_COMPLETE_RATE_PREFIX)) {
      inRange(key, v, 0, 1);
    } else if (levelKey(key, StoredSettings::BEST_MOVES_PREFIX, StoredSettings::bestMovesKey)) {
      inRange(key, v, 0, INT_MAX);
    } else if (levelKey(key, StoredSettings::BEST_STARS_PREFIX, StoredSettings::bestStarsKey)) {
      inRange(key, v, 0, 3);
    } else if (levelKey(key, StoredSettings::BEST_HELPED_PREFIX, StoredSettings::bestHelpedKey)) {
      inRange(key, v, 0, 1);
    } else {
      out.push_back("unknown key " + key + " = " + std::to_string(v));
    }
  }
  return out;
}

// The software renderer on a small surface, kept across launches so its caches live on as in a
// real run; it draws the world at the frame's drawing step.
class MonkeyCanvas {
 public:
  MonkeyCanvas(int width, int height) : w_(width), h_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_)
      scene_ = std::make_unique<sdl::SceneRenderer>(
          renderer_, [](const std::string& line) { Log::error(line); });
  }
  ~MonkeyCanvas() {
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  MonkeyCanvas(const MonkeyCanvas&) = delete;
  MonkeyCanvas& operator=(const MonkeyCanvas&) = delete;
  bool ready() const { return scene_ != nullptr; }
  void draw(const World& world) {
    scene_->draw(world, w_, h_);
    SDL_RenderPresent(renderer_);
  }

 private:
  int w_, h_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<sdl::SceneRenderer> scene_;
};

struct MonkeyReport {
  long frames = 0;
  int launches = 0;
  int refused = 0;      // launches that found the data folder taken by another copy
  std::string failure;  // empty when every check held
  std::set<std::string> scenes;
  std::set<std::string> popups;
  int levelsCompleted = 0;
};

class Monkey {
 public:
  // Error lines the game may log while played by hand; none so far.
  static inline const std::vector<std::string> kAllowedErrors = {};
  // Tags of the objects the monkey aims at now and then, so that every screen and popup is reached.
  static inline const std::vector<std::string> kAimedTags = {
      "Button", "Level", "Disc", "language", "theme", "ScreenIndicator"};

  // drawEvery: draw one frame in that many through the software renderer (0: never).
  Monkey(unsigned seed, long frames, int drawEvery = 0)
      : rng_(seed), seed_(seed), budget_(frames), drawEvery_(drawEvery) {}

  // Starts from a store a long-time player would have: random progress in every world (often
  // near a world's end), language, theme, night mode and sound switches, past the first run.
  Monkey& fromProgress() {
    fromProgress_ = true;
    return *this;
  }

  // Keeps the settings in `dir` as the game does, opening the file afresh at every launch; a
  // launch that finds the folder taken by another copy waits and tries again, as a player
  // would. Progress read at a launch must never be below what an earlier one saw.
  Monkey& onFolder(std::string dir) {
    folder_ = std::move(dir);
    return *this;
  }

  MonkeyReport run() {
    Log::setEcho(false);
    Log::clear();
    AudioSource::clearPlayed();
    Random::seed(seed_);
    Store memory;
    std::unique_ptr<Store> onDisk;
    std::unique_ptr<MonkeyCanvas> canvas;
    if (drawEvery_ > 0) {
      canvas = std::make_unique<MonkeyCanvas>(270, 480);
      if (!canvas->ready()) {
        report_.failure = std::string("no software renderer: ") + SDL_GetError();
        return report_;
      }
    }
    if (fromProgress_ && folder_.empty()) fillWithProgress(memory);
    // The first launch is a fresh install (the tutorial); the game quitting starts the next launch.
    while (report_.frames < budget_ && report_.failure.empty()) {
      if (!folder_.empty()) {
        onDisk.reset();
        onDisk = openFolder();
        if (!onDisk) break;
        if (fromProgress_ && report_.launches == 0 && onDisk->values().empty())
          fillWithProgress(*onDisk);
      }
      Store& store = onDisk ? *onDisk : memory;
      GameRun run(store);
      ++report_.launches;
      run_ = &run;
      store_ = &store;
      if (canvas) {
        MonkeyCanvas* c = canvas.get();
        World* w = &run.world();
        run.world().setDrawHook([this, c, w] {
          if (report_.frames % drawEvery_ == 0) c->draw(*w);
        });
      }
      logPos_ = 0;
      Log::clear();
      check("launch");
      while (report_.frames < budget_ && report_.failure.empty() &&
             !run.platform().quitRequested()) {
        act();
        if (pick(0, 3000) == 0) break;  // now and then the player simply leaves
      }
      run_ = nullptr;
      // A moment between launches, as a player takes, in which another copy may start.
      if (onDisk) std::this_thread::sleep_for(std::chrono::milliseconds(60));
      for (int w = 0; w < 5; ++w) {
        seenProgress_[w] = std::max(
            seenProgress_[w],
            StoredSettings::progress(store.getInt(StoredSettings::worldProgressKey(w), -1)));
      }
    }
    Store& store = onDisk ? *onDisk : memory;
    if (InputManager::LockGuard::held != 0 && report_.failure.empty()) {
      report_.failure =
          "turn routines outlived their world: " + std::to_string(InputManager::LockGuard::held);
    }
    for (int w = 0; w < 5; ++w)
      report_.levelsCompleted += store.getInt(StoredSettings::worldProgressKey(w), -1) + 1;
    return report_;
  }

 private:
  std::unique_ptr<Store> openFolder() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    for (;;) {
      auto store = std::make_unique<Store>(folder_ + "/settings.txt");
      if (!store->taken()) {
        for (int w = 0; w < 5; ++w) {
          const int now =
              StoredSettings::progress(store->getInt(StoredSettings::worldProgressKey(w), -1));
          if (now < seenProgress_[w]) {
            fail("world " + std::to_string(w) + " progress went back from " +
                     std::to_string(seenProgress_[w]) + " to " + std::to_string(now),
                 "launch");
          }
        }
        return store;
      }
      ++report_.refused;
      if (std::chrono::steady_clock::now() > giveUp) {
        fail("the data folder stayed taken for five minutes", "launch");
        return nullptr;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  void fillWithProgress(Store& store) {
    store.setInt(StoredSettings::SESSION_COUNT, pick(1, 50));
    store.setInt(StoredSettings::IS_PREFACE_SHOWN, 1);
    store.setInt(StoredSettings::MAX_LEVEL_COMPLETED, -2);
    for (int w = 0; w < 5; ++w) {
      const int near = pick(0, 2);
      store.setInt(StoredSettings::worldProgressKey(w), near == 0   ? pick(95, 99)
                                                        : near == 1 ? pick(-1, 99)
                                                                    : 98);
    }
    store.setInt(StoredSettings::SELECTED_LANG, pick(0, 3));
    store.setInt(StoredSettings::SELECTED_THEME_INDEX,
                 pick(0, static_cast<int>(content::themes().size()) - 1));
    store.setInt(StoredSettings::IS_NIGHT_MODE, pick(0, 1));
    store.setInt(StoredSettings::IS_NIGHT_MODE_INFO_POPUP_SHOWN, pick(0, 1));
    store.setInt(StoredSettings::UI_VOLUME_STATUS, pick(0, 1));
    store.setInt(StoredSettings::MUSIC_VOLUME_STATUS, pick(0, 1));
    store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, pick(0, 1));
  }

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  float pickf(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  Vec2 randomPixel() {
    return {pickf(0, static_cast<float>(run_->world().screenWidth() - 1)),
            pickf(0, static_cast<float>(run_->world().screenHeight() - 1))};
  }

  void frame(const InputFrame& in, const char* what) {
    if (!report_.failure.empty() || report_.frames >= budget_) return;
    run_->step(in);
    ++report_.frames;
    check(what);
  }
  void idle(int n, const char* what = "idle") {
    for (int i = 0; i < n; ++i) frame(InputFrame{}, what);
  }
  void tapAt(Vec2 p, const char* what) {
    frame(GameRun::touchFrame(TouchPhase::Began, p), what);
    frame(GameRun::touchFrame(TouchPhase::Ended, p), what);
  }
  void key(Key k, const char* what, Modifiers modifiers = {}) {
    InputFrame f;
    f.keysDown.push_back(k);
    f.modifiers = modifiers;
    frame(f, what);
    frame(InputFrame{}, what);
  }

  void act() {
    const int r = pick(0, 99);
    if (r < 45) {
      std::vector<Object*> aims;
      for (const std::string& tag : kAimedTags) {
        for (Object* o : run_->world().findAllWithTag(tag)) {
          if (run_->onScreen(GameRun::screenPointOf(*o))) aims.push_back(o);
        }
      }
      if (aims.empty()) {
        tapAt(randomPixel(), "tap at a point");
      } else {
        Object* o = aims[static_cast<size_t>(pick(0, static_cast<int>(aims.size()) - 1))];
        note("tap " + o->name());
        tapAt(GameRun::screenPointOf(*o), "tap an object");
      }
    } else if (r < 60) {
      note("tap at a point");
      tapAt(randomPixel(), "tap at a point");
    } else if (r < 68) {
      note("swipe");
      const Vec2 from = randomPixel(), to = randomPixel();
      const int moves = pick(1, 20);
      frame(GameRun::touchFrame(TouchPhase::Began, from), "swipe");
      for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        frame(GameRun::touchFrame(pick(0, 4) == 0 ? TouchPhase::Stationary : TouchPhase::Moved,
                                  from + (to - from) * t),
              "swipe");
      }
      frame(GameRun::touchFrame(pick(0, 9) == 0 ? TouchPhase::Canceled : TouchPhase::Ended, to),
            "swipe");
    } else if (r < 75) {
      // The back key on the main menu quits; mostly hold it back there so that launches last
      // long enough to get deep into the worlds.
      if (Scene::CURRENT_SCENE == "MainMenu" && pick(0, 3) != 0) {
        note("tap at a point");
        tapAt(randomPixel(), "tap at a point");
        return;
      }
      note("escape");
      key(Key::Escape, "escape");
    } else if (r < 80) {
      note("space");
      key(Key::Space, "space");
    } else if (r < 84) {
      static const Key arrows[] = {Key::Left, Key::Right, Key::A, Key::D, Key::Up, Key::Down};
      note("arrow");
      key(arrows[pick(0, 5)], "arrow");
    } else if (r < 90) {
      // The keyboard's play: the focus, Enter as a tap, undo by its keys and the hint's key (the
      // undo and hint buttons are among the buttons the taps aim at).
      struct Press {
        Key key;
        Modifiers modifiers;
        const char* what;
      };
      static const Press presses[] = {{Key::Tab, {}, "tab"},
                                      {Key::Tab, {.shift = true}, "shift+tab"},
                                      {Key::Return, {}, "return"},
                                      {Key::Return, {}, "return"},
                                      {Key::Backspace, {}, "backspace"},
                                      {Key::Z, {.ctrl = true}, "ctrl+z"},
                                      {Key::H, {}, "h"}};
      const Press& p = presses[pick(0, 6)];
      note(p.what);
      key(p.key, p.what, p.modifiers);
    } else {
      note("idle");
      idle(pick(1, 45));
    }
    // Random moments: the next action may come at once or after a while.
    idle(pick(0, 3) == 0 ? pick(0, 30) : 0);
  }

  void note(const std::string& action) {
    recent_.push_back(Scene::CURRENT_SCENE.value() + ": " + action);
    if (recent_.size() > 12) recent_.pop_front();
  }

  void fail(const std::string& why, const char* what) {
    if (!report_.failure.empty()) return;
    std::ostringstream s;
    s << "seed " << seed_ << ", launch " << report_.launches << ", frame " << report_.frames << " ("
      << what << ", scene " << Scene::CURRENT_SCENE << "): " << why << "\n  last actions:";
    for (const std::string& a : recent_) s << "\n    " << a;
    report_.failure = s.str();
  }

  void check(const char* what) {
    World& w = run_->world();
    report_.scenes.insert(w.sceneName());
    // 1. No error line but those the game names for the situation.
    for (const std::string& e : errorsSince(logPos_)) {
      bool allowed = false;
      for (const std::string& a : kAllowedErrors)
        allowed = allowed || e.find(a) != std::string::npos;
      if (!allowed) fail("error line: " + e, what);
    }
    logPos_ = Log::lines().size();
    if (logPos_ > 20000) {
      Log::clear();
      logPos_ = 0;
      AudioSource::clearPlayed();
    }
    // 2. At most one popup once the frame's starts have run.
    const std::vector<Object*> popups = w.findAllWithTag("popup");
    for (Object* p : popups) report_.popups.insert(p->name());
    if (popups.size() > 1) {
      std::string names;
      for (Object* p : popups) names += " " + p->name();
      fail(std::to_string(popups.size()) + " popups at once:" + names, what);
    }
    // 3. The lock is held by running turns only: each live turn routine holds one guard, so the
    // counter must equal minus the live guards, and be free when no turn runs.
    const int held = InputManager::LockGuard::held;
    if (InputManager::inputCounter != -held) {
      fail("input lock " + std::to_string(InputManager::inputCounter) + " with " +
               std::to_string(held) + " turns running",
           what);
    }
    // 4. Undo never holds more turns than the count of moves it would take back.
    if (const LevelInProgress* kept = LevelInProgress::onScreen()) {
      if (static_cast<long>(kept->history().size()) > MoveCounterManager::numOfDiscRotation)
        fail(std::to_string(kept->history().size()) + " turns to undo with " +
                 std::to_string(MoveCounterManager::numOfDiscRotation) + " moves",
             what);
    }
    // 5. Every stored key within its domain.
    for (const std::string& p : storeProblems(*store_)) fail("stored " + p, what);
  }

  std::mt19937 rng_;
  unsigned seed_;
  long budget_;
  int drawEvery_;
  bool fromProgress_ = false;
  std::string folder_;
  int seenProgress_[5] = {-1, -1, -1, -1, -1};
  MonkeyReport report_;
  GameRun* run_ = nullptr;
  Store* store_ = nullptr;
  size_t logPos_ = 0;
  std::deque<std::string> recent_;
};

}  // namespace pivora::test
