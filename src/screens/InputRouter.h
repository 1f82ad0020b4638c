// The screens' input: the clicks by tag or name and the keys, routed to the screens that handle
// them, round the puzzle's disc press, in the frame's one order.
#pragma once

#include <string>
#include <vector>

#include "engine/Input.h"
#include "puzzle/InputManager.h"

namespace pivora {

class Object;

// The InputManager of every screen that takes input: the puzzle's part (touch tracking, the disc
// press, the lock) with the rest added. Each frame, in this order: touch tracking, the click, the
// keys marked to go before the press (the back key: a popup it opens covers the disc), the disc
// press, the other keys. A tappable kind of object or a key is one row of its table below.
class InputRouter : public InputManager {
 public:
  // A kind of object a click reaches: by tag, or (the popup's backdrop) by name. Rows are tried
  // from the top, so an object's tag wins over its name.
  struct Click {
    enum class By { Tag, Name };
    const char* what;
    By by;
    void (*run)(InputRouter& router, Object& clicked);
  };
  // A key that went down this frame, with control (command on a Mac) held when `ctrl` says so.
  struct KeyAction {
    Key key;
    bool ctrl;
    bool beforePress;
    void (*run)(InputRouter& router);
  };
  static const std::vector<Click>& clickTable();
  static const std::vector<KeyAction>& keyTable();

  void update() override;
  // The click's dispatch by the tables; nothing while the lock is taken or on nothing.
  void OnClick(Object* touchedObject) override;
  void OnBack() override;

 private:
  void keys(bool beforePress);
};

}  // namespace pivora
