#pragma once
/// The prop table: what a prop needs, its shop price, kind and binding.

#include "Conf/ConfigTable.h"
#include "Conf/ObjectConfig.h"

class PropConfig : public ObjectConfig {
public:
    static constexpr const char* kFile = "CONF/config_prop.json";
    static PropConfig* getByTag(int tag);
    static PropConfig* createRecord(const Json::Value& value);
    static int version();

    int request = 0, requestNum = 0;
    /// The shop price.
    int price = 0;
    int type = 0, bind = 0;

    /// The item shop's price ("money") and discount for this item, read by the purchase box.
    void setShopValues(int money, int discount) {
        m_value["money"] = money;
        m_value["discount"] = discount;
    }

protected:
    void readMembers() override;
};
