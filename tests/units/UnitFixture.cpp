/*
 * Fills a scratch package with a button picture and language files, then puts buttons made from
 * them on the scene.
 */
#include "UnitFixture.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"

void UnitFixture::SetUp() {
    RenderFixture::SetUp();
    engine::FileUtils::get().setPackageRoot(packageDir().string());
    engine::FileUtils::get().setWritableDir((packageDir() / "data").string());
    // Written here because placeButton makes its button from this picture.
    writePicture(kGround, kGroundW, kGroundH, {181, 50, 42, 255});
    writeLanguage(engine::Label::kDefaultFont);
}

void UnitFixture::writeLanguage(const std::string& font) {
    writeFile("lang/lang_map.json", R"({"zh_CN": "zh_cn", "defaultLocale": "zh_CN"})");
    // The font name is spliced in unescaped, so it must hold no quote or backslash.
    writeFile("lang/zh_cn/string.json", R"({"version": "1", "common": {"font": ")" + font + R"("}})");
}

CCBUnitButton* UnitFixture::placeButton(engine::Vec2 at) {
    CCBUnitButton* button = CCBUnitButton::createWithBG(kGround);
    button->setHasClickSound(false);
    button->setPosition(at);
    scene()->addChild(button);
    return button;
}
