#pragma once
/// The publishing platform as the game sees it: the platform-dependent part of the login road
/// (login, register and device requests, and the login reply that fills every store), the pay
/// items and pay flow, the upgrade offer, logout, exit and the forum. Variants override what
/// their platform does differently; `getInstance` makes the variant of this build.

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"
#include "net/PlatformFlags.h"
#include "net/RequestParams.h"
#include "platform/PayItem.h"

class GamePlatform : public engine::Ref {
public:
    static constexpr int kNoPayIndex = -1;
    static constexpr int kPaymentPage = 540;

    /// The variant of this build, made on first use; it lives until the process ends.
    static GamePlatform* getInstance();
    /// The package's flags (build number and channel sent with every request).
    static const PlatformFlags& flags();

    explicit GamePlatform(int platformTag);
    ~GamePlatform() override = default;

    [[nodiscard]] virtual int getPlatformTag() const { return m_platformTag; }
    [[nodiscard]] virtual bool getUsePlatformAccountUI() const { return m_usePlatformAccountUI; }
    [[nodiscard]] virtual bool getHasBBS() const { return m_hasBBS; }
    [[nodiscard]] virtual bool getHasFeedback() const { return m_hasFeedback; }
    [[nodiscard]] virtual bool getCanBindAccount() const { return m_canBindAccount; }
    [[nodiscard]] virtual bool getPlatformLogged() const { return m_platformLogged; }
    [[nodiscard]] virtual bool getGameEntered() const { return m_gameEntered; }
    [[nodiscard]] virtual const std::string& getPayUnit() const { return m_payUnit; }
    [[nodiscard]] virtual std::vector<PayItem> getPayItems() const { return m_payItems; }
    [[nodiscard]] virtual const std::string& getJavaClass() const { return m_javaClass; }
    /// The stored device id; the host is asked only while none is stored.
    virtual std::string getDeviceID();

    virtual void launch() {}
    virtual void logout();
    virtual void exitGame() {}
    /// Offers the new package in a message box that cannot be closed; its button installs it.
    virtual void upgradeApp(const std::string& address, bool forced);
    /// Register the account scenes' loaders in the library; return their layout files.
    virtual std::string registerLoginScene(engine::NodeLoaderLibrary* library);
    virtual std::string registerRegisterScene(engine::NodeLoaderLibrary* library);

    virtual void callLogin(const std::string& account, const std::string& password);
    virtual void callRegister(const std::string& account, const std::string& password);
    virtual void callEnter(const std::string& account, const std::string& password);
    virtual void callEnter() { callEnter("", ""); }
    virtual void callBind();
    virtual void callHashKey();

    virtual void toLogin() {}
    virtual void toBindAccount() {}
    virtual void toFeedback() {}
    virtual void toBBS() {}
    virtual void pay(int index);
    /// The price of pay item `index`; 0 for an index outside the list.
    [[nodiscard]] virtual int getPayMoney(int index) const;
    [[nodiscard]] int getPayIndex() const { return m_payIndex; }
    void setPayIndex(int index) { m_payIndex = index; }

    virtual void fillEnterRequestData(RequestParams& params);
    virtual void fillPlatformSession(RequestParams& params) {}
    virtual void saveBoundAccount(const std::string& userId, const std::string& platformUser);
    virtual void clearBoundAccount();
    virtual void proceedRequestAfterLogin() {}
    virtual void fillPayItems();
    virtual void addPayItem(int money, int gold);
    virtual void onPaySuccess();
    virtual void onPayFailure(int code);

    virtual void enterHandler(int code, JsonView reply);
    /// Fills the player's stores from a login reply: profile, heroes, equipment, bag, sign-in,
    /// events and, when present, gift card and treasures.
    static void fillLoginStores(JsonView reply);
    virtual void doBindingHandler(int code, JsonView reply);
    virtual void hashKeyHandler(int code, JsonView reply);

    /// The upgrade box's button.
    void downloadSelector(engine::Node* sender);

protected:
    [[nodiscard]] bool validPayIndex(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < m_payItems.size();
    }

    std::string m_account;
    std::string m_password;
    int m_payIndex = kNoPayIndex;
    std::string m_upgradeAddress;
    int m_platformTag;
    bool m_usePlatformAccountUI = false;
    bool m_hasBBS = false;
    bool m_hasFeedback = false;
    bool m_canBindAccount = false;
    bool m_platformLogged = false;
    bool m_gameEntered = false;
    std::string m_payUnit = "元";
    std::vector<PayItem> m_payItems;
    std::string m_javaClass;

private:
    /// Sends one of the login requests; false (nothing sent) when no server is picked.
    bool sendLogin(const char* module, const char* action, bool withAccount);
    static void fillStores(JsonView reply);
    void startTutorial(JsonView reply);
    static void fillOptionalStores(JsonView reply);
    void showNextPage(JsonView reply);
};
