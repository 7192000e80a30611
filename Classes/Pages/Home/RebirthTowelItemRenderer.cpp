/*
 * Supplies the texts and the open flag that the base class's renderItem uses to choose between
 * button and lock.
 */
#include "Pages/Home/RebirthTowelItemRenderer.h"

#include "frame/Lang.h"

RebirthTowelItemRenderer::Texts RebirthTowelItemRenderer::texts() const {
    Texts t;
    t.name = m_title;
    t.desc = Lang::getString("190", "dec_2");
    t.levelState = Lang::format(Lang::getString("191", "open_tip"), getLimitLevel());
    t.enter = Lang::getString("192", "enter");
    t.canEnter = m_isCanEnter;
    return t;
}
