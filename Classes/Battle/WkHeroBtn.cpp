/*
 * Builds the button in two layers: the ground picture gives it its size, then the hero's card is
 * scaled to that size and added as a child.
 */
#include "Battle/WkHeroBtn.h"

#include "Conf/HeroConfig.h"
#include "Units/CCBUnitCard.h"
#include "frame/Lang.h"

WkHeroBtn* WkHeroBtn::buttonWithFile(HeroConfig* config, PNHeroDescInfo* hero, int) {
    if (!config || !hero) return nullptr;
    auto* button = new WkHeroBtn();
    const std::string ground = Lang::format(kGroundPicture, config->star);
    if (!button->initWithFile(ground.c_str(), 0, false)) {
        // Deleted by hand, because the object has not been handed to autorelease yet.
        delete button;
        return nullptr;
    }
    button->autorelease();
    // When the card cannot be loaded, the button is still returned, showing the bare ground.
    if (CCBUnitCard* card = CCBUnitCard::loadFromCCB()) {
        card->addHero(hero, true, true, true, true);
        const engine::Size face = button->getContentSize();
        const float cardHeight = card->getContentSize().height;
        // A ground 150 high and a card 300 high give a scale of 0.5.
        if (cardHeight > 0) card->setScale(face.height / cardHeight);
        card->setPosition({face.width * 0.5f, face.height * 0.5f});
        button->addChild(card);
    }
    return button;
}
