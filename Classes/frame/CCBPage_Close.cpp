/*
 * Gives a page's close button its caption and a handler that leads back through `View::back`. The
 * button calls a small relay object, which passes the press on to the mixin as long as the page
 * still lives.
 */
#include "frame/CCBPage_Close.h"

#include "Units/CCBUnitButton.h"
#include "frame/Lang.h"
#include "frame/PageBase.h"
#include "frame/View.h"

namespace {
/// The button calls the page it is part of; the mixin itself is no engine object.
class CloseRelay : public engine::Ref {
public:
    CloseRelay(CCBPage_Close* mixin, engine::Ref* life) : m_mixin(mixin), m_life(life) {}
    void closeBtnSelector(engine::Node* sender) {
        if (m_life) m_mixin->closeBtnSelector(sender);
    }

private:
    CCBPage_Close* m_mixin;
    // Watched weakly, so the button's hold on the relay does not keep the page alive; `m_mixin`
    // may only be used while this is set.
    engine::WeakPtr<engine::Ref> m_life;
};
}  // namespace

void CCBPage_Close::configClosePageBtn(CCBUnitButton* button) {
    if (!button) return;
    // The cast goes across from the mixin to the Ref of the complete object; without one the
    // button gets its caption alone.
    if (auto* page = dynamic_cast<engine::Ref*>(this)) {
        button->config(
            Lang::getBtnLabel("close"),
            CCNode_Selector::Selector(engine::makeWith<CloseRelay>(this, page), &CloseRelay::closeBtnSelector).hold());
    } else {
        button->config(Lang::getBtnLabel("close"));
    }
}

void CCBPage_Close::closeBtnSelector(engine::Node*) { View::back(); }
