#include "Popup/CCBPagePopupDevilCDTime.h"

#include "Popup/PurchasePrice.h"

void CCBPagePopupDevilCDTime::setStep(int step) {
    m_step = step;
    m_stepCost = m_perprice;
}

void CCBPagePopupDevilCDTime::plusBtnSelector(engine::Node*) {
    setCount(m_count);
    setPrice(m_price);
}

void CCBPagePopupDevilCDTime::minusBtnSelector(engine::Node*) {
    setCount(m_count);
    setPrice(m_price);
}

long long CCBPagePopupDevilCDTime::shownPrice(float price) const { return PurchasePrice::cut(price); }

float CCBPagePopupDevilCDTime::priceFor(int) const { return m_perprice; }
