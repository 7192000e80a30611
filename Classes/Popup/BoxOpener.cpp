/*
 * Turns a server reply into stored rewards and one reward movie. While the presenter is being
 * created, the reply's things go to their stores and into one list, repeated ids in that list are
 * merged, and the currencies above 0 are added to the player. Only then is a picture chosen and
 * the text handed to a movie, so the grants are already stored if no movie can be built. The paths
 * for cards, plain pictures and ready nodes all end in the same step that puts the movie on the
 * top layer. The movie's button comes back here to remove it and, during the guide, to post the
 * guide event.
 */
#include "Popup/BoxOpener.h"

#include "Conf/HeroConfig.h"
#include "Conf/ObjectConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "Tutorial/TutorialManager.h"
#include "Units/CCBUnitCard.h"
#include "engine/Sprite.h"
#include "frame/Counts.h"
#include "frame/Event.h"
#include "frame/FileUtil.h"
#include "frame/JsonUtil.h"
#include "frame/Lang.h"
#include "frame/QxAudioManager.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"

namespace {

constexpr const char* kCommon = "common";

/// The currencies of a "delta" block, in the order they are listed and shown.
struct CurrencyKind {
    // Key of the amount inside "delta"; it can differ from the key of the text, as "mcash" is
    // listed under "gold".
    const char* replyKey;
    const char* textKey;
    const char* picture;
    // Called with amounts above 0 only, since applyDelta skips the rest.
    void (*add)(int value);
};

void addCoins(int value) { PNUserData::getInstance()->addCash(value); }
void addGold(int value) { PNUserData::getInstance()->addGold(value); }
void addPower(int value) {
    auto* user = PNUserData::getInstance();
    user->setTotalPower(Counts::moved(user->getTotalPower(), value));
}

// The order matters: the first entry with an amount above 0 supplies the picture, and in single
// mode it is the one currency shown.
const CurrencyKind kCurrencies[] = {
    {"cash", "cash", BoxOpener::kCoinPicture, &addCoins},
    {"mcash", "gold", BoxOpener::kGoldPicture, &addGold},
    {"power", "power", BoxOpener::kPowerPicture, &addPower},
};

}  // namespace

BoxOpener* BoxOpener::create(JsonView reply, bool single) {
    auto* opener = engine::makeWith<BoxOpener>();
    opener->init(reply, single);
    return opener;
}

// Everything is applied before the mode is looked at, so `single` changes what is shown and not
// what is granted. Things come before currencies: a reply with one item and 100 cash shows the
// item alone in single mode, and both lines otherwise.
void BoxOpener::init(JsonView reply, bool single) {
    std::string text = Lang::getString(kCommon, "receive") + " ";
    applyThings(reply);
    mergeRewards();

    std::string currencyLines;
    const char* currencyPicture = nullptr;
    int currencyCount = 0;
    applyDelta(reply["delta"], currencyLines, currencyPicture, currencyCount);

    if (single) {
        for (const auto& award : m_rewards) {
            if (award->number != 0) return showOpen(award->confId, text + lineFor(*award));
        }
        if (currencyPicture) {
            // Only the first currency's line: it ends at its first line break.
            showOpen(currencyPicture, text + currencyLines.substr(0, currencyLines.find('\n') + 1));
        }
        return;
    }
    for (const auto& award : m_rewards) {
        if (award->number != 0) text += lineFor(*award);
    }
    showSummary(text + currencyLines, int(m_rewards.size()) + currencyCount, currencyPicture);
}

// The stores read the reply itself, not the merged list, so merging later affects only what is
// shown. The same list is handed to each store call and then extended here.
void BoxOpener::applyThings(JsonView reply) {
    PNBagData::getInstance()->addBagsByJson(reply["change"], &m_rewards);
    PNAllHeroData::getInstance()->addUserDataByJson(reply["heroInfo"], &m_rewards);
    PNEquipData::getInstance()->addEquipsByJson(reply["equipmentInfo"], &m_rewards);
    // Appends one record with a count of 1 for each element and touches no store, which is why
    // "treasure" also needs its own store call below.
    auto listOnly = [this](JsonView list) {
        for (const JsonView& element : list.elements()) {
            auto* award = PNgetAwardInfo::create();
            award->confId = element["confId"].asInt();
            award->number = 1;
            m_rewards.emplace_back(award);
        }
    };
    listOnly(reply["treasure"]);
    PNTreasureGroupData::getInstance()->addNewTreasureByJson(reply["treasure"]);
    listOnly(reply["treasureCard"]);
}

// Folds later records into the first one with the same id and leaves them in the list with a count
// of 0, which the text and the single choice skip. Ids 5, 7, 5 with counts 1, 2, 3 end with the
// last record at 0 and its 3 moved into the first.
void BoxOpener::mergeRewards() {
    for (std::size_t i = 0; i < m_rewards.size(); ++i) {
        PNgetAwardInfo& kept = *m_rewards[i];
        if (kept.number == 0) continue;
        for (std::size_t j = i + 1; j < m_rewards.size(); ++j) {
            PNgetAwardInfo& later = *m_rewards[j];
            if (later.number == 0 || later.confId != kept.confId) continue;
            kept.number = Counts::moved(kept.number, later.number);
            later.number = 0;
        }
    }
}

// Leaves the three outputs as they were when "delta" is no object. With cash 100, mcash 0 and
// power 5 it appends two lines, sets the coin picture and raises the count by 2.
void BoxOpener::applyDelta(JsonView delta, std::string& lines, const char*& firstPicture, int& count) {
    if (!delta.isObject()) return;
    for (const CurrencyKind& kind : kCurrencies) {
        const int value = JsonUtil::getInt(delta.value(), kind.replyKey);
        if (value <= 0) continue;
        kind.add(value);
        lines += Lang::getString(kCommon, kind.textKey) + Lang::format(" x %d\n", value);
        if (!firstPicture) firstPicture = kind.picture;
        ++count;
    }
}

std::string BoxOpener::lineFor(const PNgetAwardInfo& award) {
    // Things of the tables carry their names there; a package has its name in the language table.
    const ObjectConfig* record = ObjectConfig::getByTag(award.confId);
    return Lang::format("%s x %d\n", record ? record->getName() : Lang::getName(award.confId), award.number);
}

// Two or more things share a package picture, which differs until the guide is complete; a lone
// record or currency shows its own. With no record and no currency no movie opens.
void BoxOpener::showSummary(const std::string& text, int shownCount, const char* currencyPicture) {
    if (shownCount >= 2)
        return showOpen(TutorialManager::playerGuideComplete() ? kPackagePicture : kGuidePackagePicture, text);
    if (m_rewards.size() == 1) return showOpen(m_rewards.front()->confId, text);
    if (currencyPicture) showOpen(currencyPicture, text);
}

void BoxOpener::showOpen(int id, const std::string& text) {
    // Fragments are told by their id range, and the hundreds within it give the rim: 8350 gives
    // (8350 - 8000) / 100 = 3. They alone ask for the calabash.
    if (id >= kFragmentFirst && id <= kFragmentLast) {
        CCBUnitCard* card = CCBUnitCard::loadFromCCB();
        if (!card) return showOpen(FileUtil::itemImg(id), text);
        card->addItem(FileUtil::itemImg(id), (id - kFragmentFirst) / kFragmentRimStep);
        return showOpenWithCalabash(card, text, true);
    }
    ObjectConfig* config = ObjectConfig::getByTag(id);
    // An id without a table record or with 0 stars gets a bare picture instead of a card, and so
    // no sound, which is played only on the card path.
    if (!config || config->star == 0) return showOpen(FileUtil::itemImg(id), text);
    CCBUnitCard* card = CCBUnitCard::loadFromCCB();
    if (!card) return showOpen(FileUtil::itemImg(id), text);
    if (ObjectConfig::getTypeByTag(id) == kHeroType) {
        card->addHero(id, false, true);
        const HeroConfig* hero = HeroConfig::getByTag(id);
        card->addLevel(1, hero ? hero->star : 0, false);
    } else {
        card->addItem(id, false);
    }
    showOpenWithCalabash(card, text, false);
}

void BoxOpener::showOpen(const std::string& picture, const std::string& text) {
    showOpen(engine::Sprite::create(picture), text);
}

void BoxOpener::showOpen(engine::Node* node, const std::string& text) {
    // The movie holds its button's handler, and so this presenter, until it has gone.
    present(ReceiveMovie::createWithBtnSelector(
        node, text, Lang::btnConfirm(), ReceiveMovie::Selector(this, &BoxOpener::receiveMovie_btnSelector).hold(),
        ReceiveMovie::Selector(), false));
}

void BoxOpener::showOpenWithCalabash(engine::Node* node, const std::string& text, bool calabash) {
    QxAudioManager::playEffect(kSound);
    present(ReceiveMovie::createWithTwoBtnSelector(
        node, text, Lang::btnConfirm(), ReceiveMovie::Selector(this, &BoxOpener::receiveMovie_btnSelector).hold(),
        std::string(), ReceiveMovie::Selector(), ReceiveMovie::Selector(), calabash, false));
}

// The top layer holds the movie and this class keeps only a weak pointer, so getMovie gives null
// once the movie is gone.
void BoxOpener::present(ReceiveMovie* movie) {
    if (!movie) return;
    m_movie = movie;
    QxTopLayer::getInstance()->addChild(movie);
}

// Falls back to the button's parent when the weak pointer is empty. Removing the movie can drop
// the last hold on this presenter, so nothing after the removal may use a member.
void BoxOpener::receiveMovie_btnSelector(engine::Node* button) {
    engine::Node* movie = m_movie.get();
    if (!movie && button) movie = button->getParent();
    if (movie) movie->removeFromParent(true);
    if (!TutorialManager::playerGuideComplete()) Event::post(kGuideEvent);
}
