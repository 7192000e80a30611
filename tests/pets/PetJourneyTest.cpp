// The pet page against the stand-in: the shown pet's values, the form choice with its locked and
// missing forms, the magical step at ten stars, the fighter switch and the next-step panel; the
// card page's stars and values.
#include <gtest/gtest.h>

#include "Data/PNUserData.h"
#include "Pages/Home/CCBPageHomePetInfo.h"
#include "PetFixture.h"
#include "Popup/CCBPagePopupPet.h"
#include "Units/CCBUnitHeroValue.h"
#include "Units/CCBUnitRadioButton.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PopupManager.h"
#include "frame/QxButton.h"
#include "frame/View.h"

namespace {

constexpr int kGirl = PNPetInfo::kGirl;
constexpr int kBoy = PNPetInfo::kBoy;

std::string petName(const std::string& key) { return Lang::getString("pet_name", key); }

// `page` comes from the fixture and is valid only after openPetPage has succeeded.
class PetJourney : public PetFixture {
protected:
    // Null when no popup is up or when the top one is of another kind. It is looked up anew after
    // each opening, since the earlier popup has been closed.
    CCBPagePopupPet* formPopup() {
        return dynamic_cast<CCBPagePopupPet*>(PopupManager::getInstance()->getCurrentPopup());
    }
    std::string shown(const char* member) { return page->label(member)->getString(); }
};

}  // namespace

// Walks the form choice once through: a locked form is refused, an open one is sent and taken
// over, and choosing the current form or closing sends nothing more.
TEST_F(PetJourney, ShowsTheFirstPetAndChangesItsFormAmongTheOpenOnes) {
    Json::Value pets(Json::arrayValue);
    // Level 3, 6 stars, 40 experience, form 2, fighting. The level decides which forms are open,
    // the form which name and picture are shown.
    pets.append(pet(kGirl, 3, 6, 40, 2, 1));
    pets.append(pet(kBoy, 2, 4, 40, 1, 0));
    shapePets(pets);
    ASSERT_TRUE(openPetPage());
    ASSERT_EQ(page->getPets().size(), 2u);
    EXPECT_EQ(page->getShownPet()->confId, kGirl);
    EXPECT_EQ(shown("nameLabel"), petName("girl_2"));
    EXPECT_EQ(shownStars(page, CCBPageHomePet::kFirstStarTag), 6);
    EXPECT_EQ(shown("experienceLabel"), "40/300");
    // 40 of 300 is 13.33 percent; the bar takes whole percents, so 13.
    EXPECT_FLOAT_EQ(page->getBar()->getPercentage(), 13.0f);
    EXPECT_EQ(shown("lifeLabel"), Lang::format("+ %.1f %%", page->getShownPet()->lifeNow));
    EXPECT_EQ(page->button("breakBtn")->getLabel()->getString(), page->getLang("btn_state_1"));
    EXPECT_FALSE(page->button("treatBtn")->isVisible());
    // The picture's scale depends on the form: 0.8 for form 2 here, 0.6 for form 3 further down.
    EXPECT_FLOAT_EQ(page->getPicture()->getScale(), 0.8f);

    // Level 3: forms 4 and 5 are grey and only answer with a prompt.
    ASSERT_TRUE(player.tap("avatarBtn"));
    // Gives the popup time to open before its buttons are read and tapped.
    player.step(40);
    CCBPagePopupPet* popup = formPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSelectedTag(), 2);
    for (int tag = 1; tag <= 5; ++tag) {
        auto* head = popup->getChildByTag(tag)->getChildByTag<engine::Sprite>(CCBPagePopupPet::kHeadTag);
        ASSERT_NE(head, nullptr) << tag;
        // The tags 1 to 5 are the form numbers. At level 3 the heads of forms 1 to 3 keep full
        // colour, and 4 and 5 are darkened to 166.
        EXPECT_EQ(head->getColor().r, tag <= 3 ? 255 : 166) << tag;
    }
    EXPECT_EQ(popup->getChildByTag<CCBUnitRadioButton>(5)->getLabel()->getString(), petName("girl_5"));
    // Five buttons are laid out around the middle, so the third one stands at x 0.
    EXPECT_FLOAT_EQ(popup->getChildByTag(3)->getPositionX(), 0.0f);
    ASSERT_TRUE(player.tap(popup->getChildByTag(4)));
    player.step(2);
    EXPECT_EQ(promptText(), popup->getLang("alert_upgrade"));
    // The refused tap must leave the old selection in place, or the sure button would send a
    // locked form.
    EXPECT_EQ(popup->getSelectedTag(), 2);
    player.step(150);  // the prompt takes the touches while it is up
    ASSERT_TRUE(player.tap(popup->getChildByTag(3)));
    EXPECT_EQ(popup->getSelectedTag(), 3);
    ASSERT_TRUE(player.tap(popup->getSureBtn()));
    ASSERT_TRUE(answered("Pet", "changeStatus", 1));
    const Json::Value request = lastSent("Pet", "changeStatus");
    // Both fields travel as strings. 5001 is the id of the girl, the shown pet.
    EXPECT_EQ(request["status"].asString(), "3");
    EXPECT_EQ(request["confId"].asString(), "5001");
    EXPECT_EQ(topPopup(), 0);
    EXPECT_EQ(page->getShownPet()->form, 3);
    EXPECT_EQ(storedPet(kGirl)["status"].asInt(), 3);
    EXPECT_EQ(shown("nameLabel"), petName("girl_3"));
    EXPECT_FLOAT_EQ(page->getPicture()->getScale(), 0.6f);

    // The same form again, or the close button, sends nothing.
    ASSERT_TRUE(player.tap("avatarBtn"));
    player.step(40);
    // Form 3 is now both current and preselected, so confirming it changes nothing. The total of
    // changeStatus requests below stays at the one sent earlier.
    ASSERT_TRUE(player.tap(formPopup()->getSureBtn()));
    player.step(20);
    ASSERT_TRUE(player.tap("avatarBtn"));
    player.step(40);
    ASSERT_TRUE(player.tap(formPopup()->getPopupCloseBtn()));
    player.step(20);
    EXPECT_EQ(sent("Pet", "changeStatus"), 1);
    EXPECT_EQ(topPopup(), 0);
}

TEST_F(PetJourney, TheBoyAtTheTopOffersOnlyHisFourFormsAndAStarredPetTakesTheMagicalStep) {
    Json::Value pets(Json::arrayValue);
    // The boy comes first in the list though the girl is the fighter. The page shows the first
    // pet, not the fighting one.
    pets.append(pet(kBoy, 5, 10, 0, 1, 0));
    pets.append(pet(kGirl, 3, 10, 0, 1, 1));
    shapePets(pets);
    ASSERT_TRUE(openPetPage());
    EXPECT_EQ(page->getShownPet()->confId, kBoy);
    // At the top the form button does not pulse and opens the choice; the boy has no fifth form.
    EXPECT_EQ(page->button("avatarBtn")->getNumberOfRunningActions(), 0u);
    ASSERT_TRUE(player.tap("avatarBtn"));
    player.step(40);
    CCBPagePopupPet* popup = formPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getChildByTag(5)->isVisible());
    // Level 5 would open form 5 for the girl. For the boy it stays closed because he has no such
    // form, so the level is not the only condition.
    EXPECT_FALSE(popup->isOpen(5));
    // The four stand centred, as the girl's five do.
    EXPECT_FLOAT_EQ(popup->getChildByTag(1)->getPositionX() + popup->getChildByTag(4)->getPositionX(), 0.0f);
    EXPECT_EQ(popup->getChildByTag<CCBUnitRadioButton>(4)->getLabel()->getString(), petName("boy_4"));
    ASSERT_TRUE(player.tap(popup->getChildByTag(4)));
    ASSERT_TRUE(player.tap(popup->getSureBtn()));
    ASSERT_TRUE(answered("Pet", "changeStatus", 1));
    EXPECT_EQ(lastSent("Pet", "changeStatus")["status"].asString(), "4");
    EXPECT_EQ(storedPet(kBoy)["status"].asInt(), 4);
    // Form 4 of the boy is drawn at half size.
    EXPECT_FLOAT_EQ(page->getPicture()->getScale(), 0.5f);

    // The switch names the girl and the two swap who fights.
    ASSERT_TRUE(player.tap("breakBtn"));
    ASSERT_TRUE(answered("Pet", "changeFightStatus", 1));
    // The boy is the shown pet, yet the request carries 5001, the id of the girl who is fighting
    // at this moment.
    EXPECT_EQ(lastSent("Pet", "changeFightStatus")["confId"].asString(), "5001");
    EXPECT_EQ(storedPet(kBoy)["isFight"].asInt(), 1);
    EXPECT_EQ(page->button("breakBtn")->getLabel()->getString(), page->getLang("btn_state_1"));
    // The reply rebuilt the list: the shown pet is the fresh record of the boy, form kept.
    EXPECT_EQ(page->getShownPet()->form, 4);
}

// The same button has two jobs. With ten stars below the top level a tap sends the magical step;
// otherwise it opens the form choice.
TEST_F(PetJourney, TenStarsBelowTheTopPulseAndTheTapSendsMagical) {
    Json::Value pets(Json::arrayValue);
    pets.append(pet(kGirl, 3, 10, 0, 2, 1));
    pets.append(pet(kBoy, 1, 0, 0, 1, 0));
    shapePets(pets);
    ASSERT_TRUE(openPetPage());
    CCBUnitButton* avatar = page->button("avatarBtn");
    // The single running action is the pulse.
    EXPECT_EQ(avatar->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(shownStars(page, CCBPageHomePet::kFirstStarTag), 10);
    ASSERT_TRUE(player.tap("avatarBtn"));
    ASSERT_TRUE(answered("Pet", "magical", 1));
    // No form choice may open alongside the request.
    EXPECT_EQ(topPopup(), 0);
    EXPECT_EQ(storedPet(kGirl)["level"].asInt(), 4);
    EXPECT_EQ(page->getShownPet()->level, 4);
    // The step trades the ten stars for a level: level 3 becomes 4 and the stars start again from
    // 0.
    EXPECT_EQ(shownStars(page, CCBPageHomePet::kFirstStarTag), 0);
    EXPECT_EQ(avatar->getNumberOfRunningActions(), 0u);
    // Stopping a pulse halfway would leave the button at an in-between size, so the scale has to
    // be put back to 1.
    EXPECT_FLOAT_EQ(avatar->getScale(), 1.0f);

    // The next step's values open below the current ones and close again.
    ASSERT_TRUE(player.tap("showNext"));
    // State 0 means that the panel is open and 1 that it is closed. The button that opens it is
    // hidden while it is open.
    EXPECT_EQ(page->getPanelState(), 0);
    EXPECT_FALSE(page->button("showNext")->isVisible());
    ASSERT_TRUE(player.tap("hideNext"));
    EXPECT_EQ(page->getPanelState(), 1);
    EXPECT_TRUE(page->button("showNext")->isVisible());
}

TEST_F(PetJourney, ARefusedFormChangeOrAFalseReplyChangesNothing) {
    Json::Value pets(Json::arrayValue);
    // Level 5 opens all of the girl's five forms, so the tap on form 5 is accepted and the request
    // does go out.
    pets.append(pet(kGirl, 5, 2, 0, 1, 1));
    shapePets(pets);
    ASSERT_TRUE(openPetPage());
    // The reply has the usual success code but carries false as its data. The page must look at
    // the data and keep form 1.
    ASSERT_TRUE(standIn.replace("Pet", "changeStatus",
                                R"({"code":2001,"ts":1,"fv":[1,1],"Pet":{"changeStatus":{"data":false}}})"));
    ASSERT_TRUE(player.tap("avatarBtn"));
    player.step(40);
    ASSERT_TRUE(player.tap(formPopup()->getChildByTag(5)));
    ASSERT_TRUE(player.tap(formPopup()->getSureBtn()));
    ASSERT_TRUE(answered("Pet", "changeStatus", 1));
    EXPECT_EQ(page->getShownPet()->form, 1);
}

TEST_F(PetJourney, HolesInThePetListAndAZeroStepAreHarmless) {
    // Set before the page opens, since getDetail is requested on opening. The null and the 7 in
    // the list are not objects and must be skipped, which leaves one pet of three entries.
    ASSERT_TRUE(standIn.replace("Pet", "getDetail", R"({"code":2001,"ts":1,"fv":[1,1],"Pet":{"getDetail":{"data":{
        "petInfo":[null,7,{"confId":5001,"level":2,"star":3,"exp":40,"maxExp":0,"status":2}]}}}})"));
    ASSERT_TRUE(openPetPage());
    ASSERT_EQ(page->getPets().size(), 1u);
    EXPECT_EQ(page->getShownPet()->confId, kGirl);
    EXPECT_EQ(shown("nameLabel"), petName("girl_2"));
    EXPECT_EQ(shown("experienceLabel"), "40/0");
    // With a maxExp of 0 the percentage must not be divided out; the bar is empty while the text
    // still shows 40/0.
    EXPECT_FLOAT_EQ(page->getBar()->getPercentage(), 0.0f);
    EXPECT_EQ(shownStars(page, CCBPageHomePet::kFirstStarTag), 3);
}

TEST_F(PetJourney, TheCardShowsWholeValuesAndItsStars) {
    ASSERT_TRUE(openPetPage());
    auto* card = dynamic_cast<CCBPageHomePetInfo*>(PNCCBLoader::loadPage(CCBPageHomePetInfo::kPageId));
    ASSERT_NE(card, nullptr);
    // The card is loaded but never put on the scene, so this reference is what keeps it alive to
    // the end of the test.
    engine::RefPtr<PageBase> keep(card);
    engine::RefPtr<PNPetInfo> info(PNPetInfo::create());
    // The fractions are chosen to tell cutting from rounding: 1520.9 must read 1520, not 1521, and
    // 12.5 must read 12.
    info->lifeNow = 1520.9;
    info->attackNow = 12.5;
    card->initPetBar(info.get());
    EXPECT_EQ(card->getNaviBar()->getItems().size(), 5u);
    // The values are read only after initPetBar has handed over the pet and this call has shown
    // it.
    card->showPetMsg(3);
    EXPECT_EQ(card->value("ife")->getValueLabel()->getString(), "1520");
    EXPECT_EQ(card->value("attack")->getValueLabel()->getString(), "12");
    card->setStar(4);
    EXPECT_EQ(shownStars(card, CCBPageHomePetInfo::kFirstStarTag), 4);
    // Going from 4 to 0 shows that setStar also hides marks that were lit before.
    card->setStar(0);
    EXPECT_EQ(shownStars(card, CCBPageHomePetInfo::kFirstStarTag), 0);
}

TEST_F(PetJourney, StrokingTheBigPictureLetsHeartsRise) {
    ASSERT_TRUE(openPetPage());
    QxButton* picture = page->getPicture();
    ASSERT_NE(picture, nullptr);
    // The middle of the picture in world space, because the drag is given points on the screen.
    const engine::Vec2 centre =
        picture->convertToWorldSpace({picture->getContentSize().width / 2, picture->getContentSize().height / 2});
    // Hearts are counted by tag among the page's direct children. The lambda reads the page anew
    // at each call, so it can be used before, during and after the strokes.
    auto hearts = [this] {
        int n = 0;
        for (engine::Node* child : page->getChildren()) n += child->getTag() == CCBPageHomePet::kHeartTag ? 1 : 0;
        return n;
    };
    EXPECT_EQ(hearts(), 0);
    // One move in seven brings three hearts; the strokes are shorter than a heart's flight, so
    // four of them all but surely leave some in the air.
    int risen = 0;
    // Stops at the first stroke that leaves hearts in the air, so the later checks see a count
    // above zero whenever one was reached.
    for (int stroke = 0; stroke < 4 && risen == 0; ++stroke) {
        // A diagonal across the centre, 40 units wide and 80 high.
        player.drag(centre - engine::Vec2{20, 40}, centre + engine::Vec2{20, 40}, 40);
        risen = hearts();
    }
    EXPECT_GT(risen, 0);
    // Hearts appear and leave in threes, so a remainder would mean a group only partly added or
    // removed.
    EXPECT_EQ(risen % 3, 0);
    // Without another stroke no new hearts rise, and 60 steps outlast the flight of the last ones.
    player.step(60);
    EXPECT_EQ(hearts(), 0) << "each heart is removed after its flight";
}
