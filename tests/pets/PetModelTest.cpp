// The stall board read from its numbered members: each stall keeps the place of its number.
#include <gtest/gtest.h>
#include <json/json.h>

#include "Data/PetModel.h"
#include "frame/JsonUtil.h"

TEST(PetModel, EachStallKeepsThePlaceOfItsNumber) {
    const std::optional<Json::Value> list = JsonUtil::parse(
        R"({"1":{"view":1,"cash":100,"mcash":1},"3":{"view":1,"cash":300,"mcash":3},"board":{"view":1},
            "99999":{"view":1}})");
    ASSERT_TRUE(list);
    PetModel* model = PetModel::getInstance();
    model->parseItem(JsonView(*list));
    EXPECT_EQ(model->view, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(model->cash, (std::vector<int>{100, 0, 300}));
    EXPECT_EQ(model->mcash, (std::vector<int>{1, 0, 3}));
}
