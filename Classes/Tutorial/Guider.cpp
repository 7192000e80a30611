#include "Tutorial/Guider.h"

Guider* Guider::getInstance() {
    // Lives until the process ends, like the other singletons.
    static Guider* instance = new Guider();
    return instance;
}
