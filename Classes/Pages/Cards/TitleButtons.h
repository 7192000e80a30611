#pragma once
/// What the treasure and fragment pages do to their title bar beyond its set-up.

#include "Units/CCBUnitPageTitle.h"

class TitleButtons {
public:
    /// A page without help: its right button is emptied, disabled and not drawn at all, so that
    /// no blank plate stands in the title bar.
    static void hideHelp(CCBUnitPageTitle* title) {
        if (title) title->removeRightBtn();
    }
};
