#include "UnitFixture.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"

void UnitFixture::SetUp() {
    RenderFixture::SetUp();
    engine::FileUtils::get().setPackageRoot(packageDir().string());
    writePicture(kGround, kGroundW, kGroundH, {181, 50, 42, 255});
}

CCBUnitButton* UnitFixture::placeButton(engine::Vec2 at) {
    CCBUnitButton* button = CCBUnitButton::createWithBG(kGround);
    button->setHasClickSound(false);
    button->setPosition(at);
    scene()->addChild(button);
    return button;
}
