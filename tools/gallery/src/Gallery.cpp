#include "Gallery.h"

#include <fmt/format.h>

#include "frame/PNCCBLoader.h"
#include "frame/PageBase.h"
#include "frame/PageTable.h"
#include "frame/PopupBase.h"
#include "frame/PopupManager.h"
#include "frame/View.h"

std::vector<int> Gallery::allIds() { return PageTable::ids(); }

bool Gallery::open(OffscreenGame& game, int id, const Visitor& visit) {
    View::closePopup();
    game.step();
    engine::RefPtr<PageBase> page = PNCCBLoader::loadPage(id);
    if (!page) return false;
    if (dynamic_cast<PopupBase*>(page.get())) {
        View::popup(page.get());
    } else if (!View::toPage(id)) {
        return false;
    }
    game.settle(kSettleFrames, kMaxSettleFrames);
    if (visit) visit(id, OffscreenGame::topScreen());
    return true;
}

std::string Gallery::shotFile(const std::string& out, WindowSize size, int id) {
    return fmt::format("{}/{}x{}/{}.png", out, size.width, size.height, id);
}
