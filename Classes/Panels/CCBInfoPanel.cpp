#include "Panels/CCBInfoPanel.h"

#include "frame/PNCCBLoader.h"

CCBInfoPanel* CCBInfoPanel::loadFromCCB() {
    return dynamic_cast<CCBInfoPanel*>(PNCCBLoader::loadUnit(kLayout, kRootClass, CCBInfoPanelLoader::loader(), true));
}
