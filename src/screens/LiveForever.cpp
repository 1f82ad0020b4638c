// Persistence of the object that carries LiveForever.
#include "screens/LiveForever.h"

#include "engine/Object.h"

namespace pivora {

void LiveForever::awake() { gameObject().dontDestroyOnLoad(); }

}  // namespace pivora
