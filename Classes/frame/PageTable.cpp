/*
 * Maps page identifiers to what is needed to build each page: a layout file, the name and loader
 * of its root class, and optional steps that register further loaders. The table is a single
 * vector built on first use and shared by every lookup and change. PNCCBLoader::loadPage finds a
 * row here, lets it fill a fresh loader library and then reads the layout. Rows can be replaced or
 * appended while the program runs, so a pointer into the table should not be kept across such a
 * change.
 */
#include "frame/PageTable.h"

#include <algorithm>

#include "Battle/CCBLayerBattleDialog.h"
#include "Battle/CCBPageBattleField.h"
#include "Battle/CCBPageBattleTeam.h"
#include "Battle/CCBPageBattleVictory.h"
#include "Pages/Activity/CCBPageHomeActivityDevil.h"
#include "Pages/Activity/CCBPageHomeActivityDevilEntry.h"
#include "Pages/Activity/CCBPageHomeActivityDevilFail.h"
#include "Pages/Activity/CCBPageHomeDevilAward.h"
#include "Pages/Activity/CCBPageHomeDevilRankAward.h"
#include "Pages/Cards/CBBPageCardsHeronefining.h"
#include "Pages/Cards/CBBPageCardsHeronefiningAndCulture.h"
#include "Pages/Cards/CCBCardPageShells.h"
#include "Pages/Cards/CCBCardUpgradePage.h"
#include "Pages/Cards/CCBPageCardsFeed.h"
#include "Pages/Cards/CCBPageCardsHero.h"
#include "Pages/Cards/CCBPageCardsHeroChangeSkill.h"
#include "Pages/Cards/CCBPageCardsHeroCulture.h"
#include "Pages/Cards/CCBPageCardsHeroList.h"
#include "Pages/Cards/CCBPageCardsHeroMakeSoul.h"
#include "Pages/Cards/CCBPageCardsHeroNirvana.h"
#include "Pages/Cards/CCBPageCardsHeroPick.h"
#include "Pages/Cards/CCBPageCardsHeroSell.h"
#include "Pages/Cards/CCBPageCardsHeroSoaring.h"
#include "Pages/Cards/CCBPageCardsHeroSoaringList.h"
#include "Pages/Cards/CCBPageCardsItem.h"
#include "Pages/Cards/CCBPageCardsItemDetail.h"
#include "Pages/Cards/CCBPageCardsItemEquip.h"
#include "Pages/Cards/CCBPageCardsItemFeed.h"
#include "Pages/Cards/CCBPageCardsItemPick.h"
#include "Pages/Cards/CCBPageCardsItemSell.h"
#include "Pages/Cards/CCBPageCardsItemTreasure.h"
#include "Pages/Cards/CCBPageCardsItemUpgrade.h"
#include "Pages/Cards/CCBPageCardsOtherTeamInfo.h"
#include "Pages/Cards/CCBPageCardsTreasure.h"
#include "Pages/Cards/CCBPageCardsTreasureChoose.h"
#include "Pages/Cards/CCBPageCardsTreasureCompound.h"
#include "Pages/Cards/CCBPageCardsTreasureHero.h"
#include "Pages/Cards/CCBPageCardsTreasureList.h"
#include "Pages/Cards/CCBPageCardsTreasureRemove.h"
#include "Pages/Cards/CCBPageCardsTreasureReplace.h"
#include "Pages/Cards/CCBPageCardsTreasureUpgrade.h"
#include "Pages/Cards/CCBPageCardsTreasureUpgradeList.h"
#include "Pages/Cards/CCBPageHomeBagNirvanaPatchSell.h"
#include "Pages/Cards/CCBPageTreasureIllustrations.h"
#include "Pages/Cards/CCBPageTreasureIllustrationsDetail.h"
#include "Pages/Home/CCBPageExpTower.h"
#include "Pages/Home/CCBPageHome.h"
#include "Pages/Home/CCBPageHomeActivity.h"
#include "Pages/Home/CCBPageHomeBag.h"
#include "Pages/Home/CCBPageHomeBagNirvanaPatch.h"
#include "Pages/Home/CCBPageHomeBagNirvanaPatchList.h"
#include "Pages/Home/CCBPageHomeBitSkeleton.h"
#include "Pages/Home/CCBPageHomeGrab.h"
#include "Pages/Home/CCBPageHomeGrabList.h"
#include "Pages/Home/CCBPageHomeLuck.h"
#include "Pages/Home/CCBPageHomeLuckCat.h"
#include "Pages/Home/CCBPageHomeLuckIncense.h"
#include "Pages/Home/CCBPageHomeLuckPower.h"
#include "Pages/Home/CCBPageHomeLuckStone.h"
#include "Pages/Home/CCBPageHomeLuckTeach.h"
#include "Pages/Home/CCBPageHomeLuckWealth.h"
#include "Pages/Home/CCBPageHomePet.h"
#include "Pages/Home/CCBPageHomePetInfo.h"
#include "Pages/Home/CCBPageHomePetLottery.h"
#include "Pages/Home/CCBPageHomePleaseGod.h"
#include "Pages/Home/CCBPageHomeReward.h"
#include "Pages/Home/CCBPageHomeSocial.h"
#include "Pages/Home/CCBPageHomeSocialAdd.h"
#include "Pages/Home/CCBPageHomeSocialApply.h"
#include "Pages/Home/CCBPageHomeSocialBless.h"
#include "Pages/Home/CCBPageHomeSocialEnemy.h"
#include "Pages/Home/CCBPageHomeSocialFriend.h"
#include "Pages/Home/CCBPageHomeSocialInfo.h"
#include "Pages/Home/CCBPageHomeSocialMedal.h"
#include "Pages/Home/CCBPageHomeSocialMedalList.h"
#include "Pages/Home/CCBPageHomeTower.h"
#include "Pages/Home/CCBPageRebirthTower.h"
#include "Pages/Home/CCBPagehomeTowerList.h"
#include "Pages/Loading/CCBPageLoading.h"
#include "Pages/Luck/CCBPageHomeLuckTurntable.h"
#include "Pages/Luck/CCBPageHomeLuckTurntableList.h"
#include "Pages/Market/CCBPageMarket.h"
#include "Pages/Market/CCBPageMarketCallCard.h"
#include "Pages/Market/CCBPageMarketCard.h"
#include "Pages/Market/CCBPageMarketHero.h"
#include "Pages/Market/CCBPageMarketHorseHero.h"
#include "Pages/Market/CCBPageMarketPayment.h"
#include "Pages/Market/CCBPageMarketProp.h"
#include "Pages/Market/CCBPageMarketVipPack.h"
#include "Pages/Others/CCBPageOtherIllustrations.h"
#include "Pages/Others/CCBPageOtherIllustrationsDetail.h"
#include "Pages/Others/CCBPageOtherSkillIllustrations.h"
#include "Pages/Others/CCBPageOtherSkillIllustrationsDetail.h"
#include "Pages/Others/CCBPageOthers.h"
#include "Pages/Others/CCBPageOthersHelp.h"
#include "Pages/Others/CCBPageOthersMsg.h"
#include "Pages/Others/CCBPageOthersSetting.h"
#include "Pages/PVE/CCBPagePVE.h"
#include "Pages/PVE/CCBPagePVEList.h"
#include "Pages/PVE/CCBPagePVENoPower.h"
#include "Pages/PVP/CCBPagePVP.h"
#include "Pages/PVP/CCBPagePVPAward.h"
#include "Pages/PVP/CCBPagePVPFight.h"
#include "Pages/PVP/CCBPagePVPFightRewardList.h"
#include "Pages/PVP/CCBPagePVPNoVigour.h"
#include "Pages/PVP/CCBPagePVPPlay.h"
#include "Pages/PVP/CCBPagePVPRankFriends.h"
#include "Pages/PVP/CCBPagePVPRankWorld.h"
#include "Panels/CCBTeamPanelItem.h"
#include "Popup/CCBPagePopupActivityEvents.h"
#include "Popup/CCBPagePopupAlert.h"
#include "Popup/CCBPagePopupBuy.h"
#include "Popup/CCBPagePopupBuyTimes.h"
#include "Popup/CCBPagePopupCallGod.h"
#include "Popup/CCBPagePopupDailyReward.h"
#include "Popup/CCBPagePopupDailyRewardDetail.h"
#include "Popup/CCBPagePopupDevilCDTime.h"
#include "Popup/CCBPagePopupDevilLastRank.h"
#include "Popup/CCBPagePopupExploreResult.h"
#include "Popup/CCBPagePopupFeedback.h"
#include "Popup/CCBPagePopupHead.h"
#include "Popup/CCBPagePopupHelp.h"
#include "Popup/CCBPagePopupHero.h"
#include "Popup/CCBPagePopupInput.h"
#include "Popup/CCBPagePopupLuckCat.h"
#include "Popup/CCBPagePopupMedalInFor.h"
#include "Popup/CCBPagePopupName.h"
#include "Popup/CCBPagePopupOpenLattice.h"
#include "Popup/CCBPagePopupOpenTurntable.h"
#include "Popup/CCBPagePopupOtherTeam.h"
#include "Popup/CCBPagePopupPack.h"
#include "Popup/CCBPagePopupPatchDetail.h"
#include "Popup/CCBPagePopupPet.h"
#include "Popup/CCBPagePopupProp.h"
#include "Popup/CCBPagePopupRecharge.h"
#include "Popup/CCBPagePopupSkillDetail.h"
#include "Popup/CCBPagePopupSocialBless.h"
#include "Popup/CCBPagePopupTip.h"
#include "Popup/CCBPagePopupUser.h"
#include "Popup/CCBPagePopupVIPDetail.h"
#include "Popup/CCBPagePopupVipBuy.h"
#include "Popup/CCBPagePopupYuan.h"
#include "Popup/CCBPopupHomeSocialFriendMedal.h"
#include "Scenes/Login/CCBPropaganda.h"
#include "Scenes/Login/CCBSceneAvatar.h"
#include "Scenes/Login/CCBSceneCreate.h"
#include "Scenes/Login/CCBSceneEntry.h"
#include "Scenes/Login/CCBSceneServer.h"
#include "Tutorial/CCBPageTutorialEnterAnimation.h"
#include "platform/GamePlatform.h"

// One row per page, in identifier order; each page adds its own line here.
namespace {

// Gives the table its starting content and is called once, by rows(). Building a row describes a
// page without loading its layout: the loader factory and the extra step stored in it are run by
// PNCCBLoader::loadPage, again for each load. The lambdas below capture nothing and are only
// stored here, so GamePlatform is first asked for when one of those pages is loaded. An argument
// such as CCBPageBattleField::galleryMoments() is different: it is evaluated right now, while the
// table is being built.
std::vector<PageRow> builtInRows() {
    // The lookup compares identifiers and not positions, so a new row may stand anywhere, but its
    // identifier must be unique: of two rows with the same one, find would return the first and
    // the second could not be reached. The braced list copies its elements into the vector, so
    // PageRow has to stay copyable; loadPage depends on that as well when it takes its own copy of
    // a row. Row 200 can be found here, but loadPage changes 200 to 210 before it looks, so
    // loading 200 uses the row of 210.
    return {
        pageRow<CCBPageHome>(100).animatingTeam(),
        pageRow<CCBPageHomeLuck>(110),
        pageRow<CCBPageHomeLuckPower>(111),
        pageRow<CCBPageHomeLuckWealth>(112),
        // Nothing opens the incense page; --page and the gallery reach it.
        pageRow<CCBPageHomeLuckIncense>(113),
        pageRow<CCBPageHomeLuckTeach>(114),
        // A request for the stone page shows the fortune hall, whose tabs lack it; --page and the
        // gallery build it through the loader.
        pageRow<CCBPageHomeLuckStone>(115).sampledBy(&CCBPageHomeLuckStone::gallerySample),
        pageRow<CCBPageHomeLuckTurntable>(116).sampledBy(&CCBPageHomeLuckTurntable::gallerySample),
        // Nothing opens the winners list; --page and the gallery reach it.
        pageRow<CCBPageHomeLuckTurntableList>(117),
        // The challenge is a tab of the fortune hall (110); its sample shows the page on its own.
        pageRow<CCBPageHomeBitSkeleton>(118).sampledBy(&CCBPageHomeBitSkeleton::gallerySample),
        pageRow<CCBPageHomePleaseGod>(119)
            .named("ccb/page_225", "Page119")
            .sampledBy(&CCBPageHomePleaseGod::gallerySample),
        // The town's treasure button only prompts; --page and the gallery reach the grab.
        pageRow<CCBPageHomePet>(120),
        pageRow<CCBPageHomePetInfo>(121).sampledBy(&CCBPageHomePetInfo::gallerySample),
        pageRow<CCBPageHomePetLottery>(122).sampledBy(&CCBPageHomePetLottery::gallerySample),
        pageRow<CCBPageHomeLuckCat>(123),
        pageRow<CCBPageHomeGrab>(130),
        pageRow<CCBPageHomeGrabList>(131).sampledBy(&CCBPageHomeGrabList::gallerySample),
        pageRow<CCBPageHomeActivity>(140),
        pageRow<CCBPageHomeReward>(150),
        pageRow<CCBPageHomeSocial>(160),
        pageRow<CCBPageHomeSocialFriend>(161),
        // Nothing opens the enemies page; --page and the gallery reach it.
        pageRow<CCBPageHomeSocialEnemy>(162),
        pageRow<CCBPageHomeSocialAdd>(163),
        pageRow<CCBPageHomeSocialBless>(164),
        pageRow<CCBPageHomeSocialApply>(165),
        pageRow<CCBPageHomeSocialInfo>(166),
        pageRow<CCBPageHomeSocialMedal>(167),
        pageRow<CCBPageHomeSocialMedalList>(168),
        pageRow<CCBPageHomeBag>(180),
        // The bag's furnace button is kept hidden; --page and the gallery reach the furnace.
        pageRow<CCBPageHomeBagNirvanaPatch>(181),
        pageRow<CCBPageHomeBagNirvanaPatchList>(182),
        pageRow<CCBPageHomeBagNirvanaPatchSell>(183).like(182),
        pageRow<CCBPageHomeTower>(190),
        pageRow<CCBPageExpTower>(191).like(190),
        pageRow<CCBPageRebirthTower>(192).like(190),
        pageRow<CCBPagehomeTowerList>(193).like(190).sampledBy(&CCBPagehomeTowerList::gallerySample),
        // The menu bar's card button asks for 200, which is read and built as the hero hub.
        pageRow<CCBPageCards>(200),
        // Nothing opens the soaring page; --page and the gallery reach it.
        pageRow<CCBPageCardsHeroSoaring>(201).sampledBy(&CCBPageCardsHeroSoaring::gallerySample),
        pageRow<CCBPageCardsHeroSoaringList>(202).sampledBy(&CCBPageCardsHeroSoaringList::gallerySample),
        pageRow<CCBPageCardsHeroMakeSoul>(203).sampledBy(&CCBPageCardsHeroMakeSoul::gallerySample),
        pageRow<CCBPageCardsHeroChangeSkill>(204).sampledBy(&CCBPageCardsHeroChangeSkill::gallerySample),
        pageRow<CCBPageCardsHero>(210).animatingTeam(),
        pageRow<CCBCardUpgradePage>(211).sampledBy(&CCBCardUpgradePage::gallerySample),
        pageRow<CCBPageCardsHeroCulture>(212).sampledBy(&CCBPageCardsHeroCulture::gallerySample),
        pageRow<CCBPageCardsHeroDetail>(213),
        pageRow<CCBPageCardsHeroPick>(214),
        pageRow<CCBPageCardsFeed>(216).sampledBy(&CCBPageCardsFeed::gallerySample),
        pageRow<CCBPageCardsHeroSell>(217),
        pageRow<CCBPageCardsHeroList>(218),
        pageRow<CCBPageCardsHeroNirvana>(219).sampledBy(&CCBPageCardsHeroNirvana::gallerySample),
        // Nothing opens the equipment slots; --page and the gallery reach them.
        pageRow<CCBPageCardsItem>(220),
        pageRow<CCBPageCardsItemPick>(221).sampledBy(&CCBPageCardsItemPick::gallerySample),
        pageRow<CCBPageCardsItemEquip>(222),
        pageRow<CCBPageCardsItemTreasure>(223).like(222),
        pageRow<CCBPageCardsItemDetail>(224).sampledBy(&CCBPageCardsItemDetail::gallerySample),
        pageRow<CCBPageCardsItemUpgrade>(225).like(211).sampledBy(&CCBPageCardsItemUpgrade::gallerySample),
        pageRow<CCBPageCardsItemFeed>(226).like(216).sampledBy(&CCBPageCardsItemFeed::gallerySample),
        pageRow<CCBPageCardsItemSell>(227).like(217).sampledBy(&CCBPageCardsItemSell::gallerySample),
        pageRow<CCBPageCardsOtherTeamInfo>(228).sampledBy(&CCBPageCardsOtherTeamInfo::gallerySample),
        pageRow<CCBPageCardsTreasure>(230).sampledBy(&CCBPageCardsTreasure::gallerySample),
        pageRow<CCBPageCardsTreasureReplace>(231).like(234).sampledBy(&CCBPageCardsTreasureReplace::gallerySample),
        pageRow<CCBPageCardsTreasureRemove>(232).sampledBy(&CCBPageCardsTreasureRemove::gallerySample),
        pageRow<CCBPageCardsTreasureList>(234),
        // Nothing opens the compound page; --page and the gallery reach it.
        pageRow<CCBPageCardsTreasureCompound>(235),
        pageRow<CCBPageCardsTreasureHero>(236).like(221),
        pageRow<CCBPageCardsTreasureUpgrade>(237).sampledBy(&CCBPageCardsTreasureUpgrade::gallerySample),
        // Nothing opens the multi-pick of treasures; --page and the gallery reach it.
        pageRow<CCBPageCardsTreasureUpgradeList>(238).like(182).sampledBy(
            &CCBPageCardsTreasureUpgradeList::gallerySample),
        pageRow<CCBPageTreasureIllustrations>(239),
        pageRow<CCBPageTreasureIllustrationsDetail>(240).sampledBy(&CCBPageTreasureIllustrationsDetail::gallerySample),
        pageRow<CCBPageCardsTreasureChoose>(241).sampledBy(&CCBPageCardsTreasureChoose::gallerySample),
        pageRow<CBBPageCardsHeronefiningAndCulture>(242).sampledBy(&CBBPageCardsHeronefiningAndCulture::gallerySample),
        pageRow<CBBPageCardsHeronefining>(243).sampledBy(&CBBPageCardsHeronefiningAndCulture::gallerySample),
        pageRow<CCBPagePVE>(300),
        pageRow<CCBPagePVEList>(310).sampledBy(&CCBPagePVEList::gallerySample),
        pageRow<CCBPagePVENoPower>(399),
        pageRow<CCBPagePVP>(400),
        pageRow<CCBPagePVPFight>(410),
        pageRow<CCBPagePVPFightRewardList>(411),
        pageRow<CCBPagePVPPlay>(420),
        pageRow<CCBPagePVPAward>(430),
        pageRow<CCBPagePVPRankWorld>(440),
        // Nothing opens the friends' ranking; --page and the gallery reach it.
        pageRow<CCBPagePVPRankFriends>(450).named("ccb/page_440", "Page440"),
        // Nothing opens the arena's no-vigour box; --page and the gallery reach it.
        pageRow<CCBPagePVPNoVigour>(499),
        pageRow<CCBPageOthers>(600).named(CCBPageOthers::kFile, CCBPageOthers::kReaderName),
        pageRow<CCBPageOthersSetting>(610).named(CCBPageOthersSetting::kFile, CCBPageOthersSetting::kReaderName),
        pageRow<CCBPageOthersHelp>(620).named(CCBPageOthersHelp::kFile, CCBPageOthersHelp::kReaderName),
        pageRow<CCBPageOtherIllustrations>(621),
        pageRow<CCBPageOtherIllustrationsDetail>(622).sampledBy(&CCBPageOtherIllustrationsDetail::gallerySample),
        pageRow<CCBPageOtherSkillIllustrations>(623),
        pageRow<CCBPageOtherSkillIllustrationsDetail>(624).sampledBy(
            &CCBPageOtherSkillIllustrationsDetail::gallerySample),
        pageRow<CCBPageOthersMsg>(630).named(CCBPageOthersMsg::kFile, CCBPageOthersMsg::kReaderName),
        pageRow<CCBPageMarket>(500),
        pageRow<CCBPagePopupOpenTurntable>(640),
        // Nothing in the game opens the paper recruiting; --page and the gallery reach it.
        pageRow<CCBPageMarketHero>(510),
        pageRow<CCBPageMarketCard>(511),
        pageRow<CCBPageMarketCallCard>(512).sampledBy(&CCBPageMarketCallCard::gallerySample),
        pageRow<CCBPageMarketHorseHero>(513),
        pageRow<CCBPageMarketProp>(520),
        pageRow<CCBPageMarketVipPack>(530),
        pageRow<CCBPageMarketPayment>(540),
        pageRow<CCBPageBattleTeam>(701),
        pageRow<CCBPageBattleField>(702)
            .sampledBy(&CCBPageBattleField::gallerySample)
            .shotAt(CCBPageBattleField::galleryMoments()),
        pageRow<CCBPageBattleVictory>(703).sampledBy(&CCBPageBattleVictory::gallerySample),
        // The story dialogue is a layer over a page; its row shows it in the gallery.
        pageRow<CCBLayerBattleDialog>(CCBLayerBattleDialog::kGalleryRow)
            .named(CCBLayerBattleDialog::kFile, CCBLayerBattleDialog::kReaderName)
            .sampledBy(&CCBLayerBattleDialog::gallerySample),
        pageRow<CCBPagePopupTip>(711).sampledBy(&CCBPagePopupTip::gallerySample),
        pageRow<CCBPagePopupBuy>(712).sampledBy(&CCBPagePopupBuy::gallerySample),
        pageRow<CCBPagePopupHelp>(713).sampledBy(&CCBPagePopupHelp::gallerySample),
        pageRow<CCBPagePopupPet>(714).sampledBy(&CCBPagePopupPet::gallerySample),
        pageRow<CCBPagePopupYuan>(715).sampledBy(&CCBPagePopupYuan::gallerySample),
        pageRow<CCBPagePopupProp>(717).sampledBy(&CCBPagePopupProp::gallerySample),
        pageRow<CCBPagePopupPack>(718).sampledBy(&CCBPagePopupPack::gallerySample),
        pageRow<CCBPagePopupUser>(720).sampledBy(&CCBPagePopupUser::gallerySample),
        pageRow<CCBPagePopupHead>(721).sampledBy(&CCBPagePopupHead::gallerySample),
        pageRow<CCBPagePopupName>(722).sampledBy(&CCBPagePopupName::gallerySample),
        pageRow<CCBPagePopupAlert>(723).sampledBy(&CCBPagePopupAlert::gallerySample),
        pageRow<CCBPagePopupFeedback>(724).sampledBy(&CCBPagePopupFeedback::gallerySample),
        pageRow<CCBPagePopupDailyReward>(725).sampledBy(&CCBPagePopupDailyReward::gallerySample),
        pageRow<CCBPagePopupOtherTeam>(726)
            .with([](engine::NodeLoaderLibrary& library) {
                // The library is new for every load, so the class of the team slots has to be
                // registered each time this popup is built. loadPage runs this step after it has
                // registered the row's root class and before it reads the layout, which is the
                // last moment at which the reader can still learn a class name.
                library.registerNodeLoader(CCBTeamPanelItem::kReaderName, PNNodeLoader<CCBTeamPanelItem>::loader());
                // The step has to return a file name, but loadPage uses it only for a row that
                // names no file itself. This step is here for its registration alone.
                return std::string();
            })
            .sampledBy(&CCBPagePopupOtherTeam::gallerySample),
        pageRow<CCBPagePopupHero>(727).sampledBy(&CCBPagePopupHero::gallerySample),
        // Nothing opens the exploration, last-ranking, god-calling and luck-cat popups; --page and the
        // gallery reach them with sample data.
        pageRow<CCBPagePopupExploreResult>(729).sampledBy(&CCBPagePopupExploreResult::gallerySample),
        pageRow<CCBPagePopupHomeActivity>(730).like(713).sampledBy(&CCBPagePopupHomeActivity::gallerySample),
        pageRow<CCBPagePopupPatchDetail>(732).like(718).sampledBy(&CCBPagePopupPatchDetail::gallerySample),
        pageRow<CCBPagePopupInput>(733).like(722).sampledBy(&CCBPagePopupInput::gallerySample),
        pageRow<CCBPagePopupDailyRewardDetail>(734).sampledBy(&CCBPagePopupDailyRewardDetail::gallerySample),
        pageRow<CCBPagePopupLuckyDetail>(735).like(713),
        pageRow<CCBPagePopupActivityEvents>(737).sampledBy(&CCBPagePopupActivityEvents::gallerySample),
        pageRow<CCBPagePopupDevilLastRank>(738).like(721).sampledBy(&CCBPagePopupDevilLastRank::gallerySample),
        pageRow<CCBPagePopupCallGod>(739).sampledBy(&CCBPagePopupCallGod::gallerySample),
        pageRow<CCBPagePopupDevilCDTime>(740).like(712).sampledBy(&CCBPagePopupDevilCDTime::gallerySample),
        pageRow<CCBPagePopupBuyTimes>(741).sampledBy(&CCBPagePopupBuyTimes::gallerySample),
        pageRow<CCBPagePopupVipBuy>(742).sampledBy(&CCBPagePopupVipBuy::gallerySample),
        // Nothing opens the top-up offers; --page and the gallery reach them.
        pageRow<CCBPagePopupRecharge>(728),
        pageRow<CCBPagePopupVIPDetail>(731),
        pageRow<CCBPagePopupSkillDetail>(743).sampledBy(&CCBPagePopupSkillDetail::gallerySample),
        pageRow<CCBPopupHomeSocialFriendMedal>(744).sampledBy(&CCBPopupHomeSocialFriendMedal::gallerySample),
        pageRow<CCBPagePopupMedalInFor>(745).sampledBy(&CCBPagePopupMedalInFor::gallerySample),
        pageRow<CCBPagePopupLuckCat>(746).sampledBy(&CCBPagePopupLuckCat::gallerySample),
        pageRow<CCBPagePopupOpenLattice>(747).sampledBy(&CCBPagePopupOpenLattice::gallerySample),
        pageRow<CCBPagePopupSocialBless>(748).sampledBy(&CCBPagePopupSocialBless::gallerySample),
        pageRow<CCBPropaganda>(791).named("ccb/layer_guider_propaganda", "LayerPropaganda"),
        // The entrance film also reads the server list and the platform's account scenes.
        pageRow<CCBPageTutorialEnterAnimation>(792).with([](engine::NodeLoaderLibrary& library) {
            // Registers the server list under the name by which a layout refers to it. Row 796
            // covers the same scene as a page of its own, but its registration goes into the
            // library of that load and is not seen by this one.
            library.registerNodeLoader("SceneServer", CCBSceneServerLoader::loader());
            // The platform adds its loaders to the library passed by pointer. loadPage holds that
            // library until the page is built, so it is valid throughout this call and the read
            // that follows.
            GamePlatform::getInstance()->registerLoginScene(&library);
            // Both account scenes must be known within this one load, whereas rows 797 and 798
            // each register just the scene they show. The returned file names are dropped here and
            // are the whole point there.
            GamePlatform::getInstance()->registerRegisterScene(&library);
            return std::string();  // their files are not read here
        }),
        pageRow<CCBSceneEntry>(793),
        pageRow<CCBSceneAvatar>(794).named("ccb/login_pick_avatar", "SceneAvatar"),
        pageRow<CCBSceneCreate>(795).named("ccb/login_create", "SceneCreate"),
        pageRow<CCBSceneServer>(796).named("ccb/login_pick_server", "SceneServer"),
        // The platform registers its own account scenes and names their files.
        PageRow{797,
                {},
                {},
                {},
                [](engine::NodeLoaderLibrary& library) {
                    // The returned name becomes the layout file. For 797 loadPage finds no root
                    // class and skips that registration, runs this step, sees that the row's file
                    // is empty and takes the name from here, then adds the common unit loaders and
                    // reads. The root of that layout must be a PageBase; otherwise loadPage logs a
                    // line and returns null.
                    return GamePlatform::getInstance()->registerRegisterScene(&library);
                }},
        PageRow{798,
                {},
                {},
                {},
                [](engine::NodeLoaderLibrary& library) {
                    // Works like row 797 with the login scene: one call both registers the loaders
                    // and tells which file to read, so the two cannot get out of step. Returning
                    // an empty name here would leave the load without a file.
                    return GamePlatform::getInstance()->registerLoginScene(&library);
                }},
        pageRow<CCBPageLoading>(799),
        // The devil king's lobby is a tab of the fortune hall; --page and the gallery reach it alone.
        pageRow<CCBPageHomeDevilBaseAward>(994).named("ccb/page_995", "Page995"),
        pageRow<CCBPageHomeDevilRankAward>(995),
        pageRow<CCBPageHomeDevilAward>(996).named("ccb/page_400", "Page400"),
        pageRow<CCBPageHomeActivityDevilFail>(997),
        pageRow<CCBPageHomeActivityDevilEntry>(998).sampledBy(&CCBPageHomeActivityDevilEntry::gallerySample),
        pageRow<CCBPageHomeActivityDevil>(999),
    };
}

}  // namespace

// The one access point to the table: find, ids and addRow all go through it, so whichever is
// called first builds the table. That also means addRow always meets the built-in rows and can
// replace them, even when it is the first call of the program.
std::vector<PageRow>& PageTable::rows() {
    // A local static is initialised when control first passes here, so the table does not depend
    // on the order in which the globals of different source files are set up. The language makes
    // that first initialisation safe between threads, but not later changes: addRow takes no lock,
    // so it must not run while another thread reads the table.
    static std::vector<PageRow> table = builtInRows();
    // A reference to the shared vector, not a copy, so what addRow changes is seen by the next
    // lookup.
    return table;
}

// Scans the rows from the front and returns the first match, or null for an unknown identifier,
// which the caller has to check. The pointer leads into the table itself: a later addRow may move
// the rows and leave it dangling, or overwrite the row it points to. A caller that runs other code
// before it is done with the row should copy it first, as loadPage does before it posts its
// notification.
const PageRow* PageTable::find(int id) {
    // Has to be a reference. With a plain auto this would be a local copy of the table, and the
    // returned pointer would dangle as soon as the function ends.
    auto& table = rows();
    auto it = std::find_if(table.begin(), table.end(), [id](const PageRow& r) { return r.id == id; });
    // The end iterator must be ruled out before it is dereferenced; &* then turns the iterator
    // into a plain pointer.
    return it == table.end() ? nullptr : &*it;
}

// Lists the identifiers in table order, which is not numeric throughout: 630 comes before 500, and
// rows appended by addRow come last. A caller that needs them sorted has to sort the result.
std::vector<int> PageTable::ids() {
    std::vector<int> out;
    // Copies the number alone, so the list stays valid when the table changes, but it does not
    // pick up rows added afterwards. Going through the list and loading pages is therefore
    // possible even if a load adds a row.
    for (const PageRow& r : rows()) out.push_back(r.id);
    return out;
}

// Keeps identifiers unique by replacing a row that has the same one and appending otherwise.
// Adding a row for 711 puts it where the built-in one stood and leaves the number of rows
// unchanged; adding one for an identifier not yet listed makes the table one longer. The whole row
// is exchanged, with no merging, so a field left empty in the new row does not fall back to the
// old value. The row is taken by value, so the caller's own copy is untouched unless it was moved
// in.
void PageTable::addRow(PageRow row) {
    // As in find, the reference matters: changes to a copy would be lost on return.
    auto& table = rows();
    // The lambda reads row.id through a reference, so the search has to finish before the row is
    // moved from in either branch below.
    auto it = std::find_if(table.begin(), table.end(), [&](const PageRow& r) { return r.id == row.id; });
    // Assigning in place keeps the row's position and does not move its neighbours. A pointer
    // obtained earlier from find stays valid but now shows the new content.
    if (it != table.end()) {
        *it = std::move(row);
    } else {
        // Appending may make the vector reallocate, which invalidates all pointers that find has
        // handed out, including those to rows that did not change.
        table.push_back(std::move(row));
    }
}
