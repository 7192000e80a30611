/*
 * Fills a list row with a title and a button that answers over the whole row, passing taps to the
 * renderer's selector.
 */
#include "Pages/Others/HelpItemRenderer.h"

#include "List/CCBListItem.h"
#include "frame/Lang.h"

namespace {
constexpr const char* kBundle = "620";
constexpr const char* kBtnKey = "list_btn";
}  // namespace

void HelpItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    row->addBG(false);
    row->addTitle(m_title);
    row->addBtn(Lang::getString(kBundle, kBtnKey));
    row->setBtnTouchWholeRow();
    row->setSelector(getSelector());
}
