/*
 * Checks the configuration tables from parsing to replacement. Some tests build tables from
 * literal JSON, while others go through the static calls of the config classes, which work over
 * the package root set by the fixture. The reload test writes a downloaded file and expects it to
 * take over only when it carries a version. The last test swaps tables directly to pin down how
 * long replaced records live.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include "Conf/ConfigTable.h"
#include "Conf/HeroConfig.h"
#include "Conf/ObjectConfig.h"
#include "Conf/PNEatCoastConf.h"
#include "Conf/PropConfig.h"
#include "NetFixture.h"
#include "engine/FileUtils.h"
#include "frame/JsonUtil.h"

class Config : public NetFixture {};

TEST_F(Config, TablesReadTheirVersionFromTheLastElement) {
    struct Case {
        const char* array;
        std::size_t records;
        int version;
    };
    // The last element is taken off the list whether or not it holds a version, so two tags
    // without a version leave one record and version -1. A version in the middle counts neither as
    // a record nor as the version.
    const Case cases[] = {
        {R"([{"tag": 4101}, {"tag": 4102}, {"version": 3}])", 2, 3},
        {R"([{"tag": 4101}, {"tag": 4102}])", 1, -1},
        {R"([{"tag": 4101}, {"version": 2}, {"tag": 4102}, {"tag": 4103}])", 2, -1},
        {"[]", 0, -1},
        {"{}", 0, -1},
    };
    for (const auto& c : cases) {
        auto built = ConfigTable<HeroConfig>::build(*JsonUtil::parse(c.array));
        EXPECT_EQ(built.records.size(), c.records) << c.array;
        EXPECT_EQ(built.version, c.version) << c.array;
    }
}

TEST_F(Config, LookupsAndFixedRules) {
    ASSERT_NE(HeroConfig::getByTag(4101), nullptr);
    EXPECT_EQ(HeroConfig::getByTag(1), nullptr);
    EXPECT_GE(HeroConfig::version(), 1);
    // Only the first entry names std::pair: the list takes its element type from it, and the bare
    // braces convert to that type.
    for (auto [job, cls] : {std::pair{1097, 3}, {96, 2}, {50, 1}, {5, 3}, {10, 2}})
        EXPECT_EQ(HeroConfig::jobClass(job), cls);
    for (auto [tag, type] : {std::pair{2099, 2}, {2100, 6}, {1050, 9}, {4000, 4}, {999, 0}})
        EXPECT_EQ(ObjectConfig::getTypeByTag(tag), type);
    EXPECT_EQ(ObjectConfig::heroMaxLv(5), 50);
    EXPECT_EQ(ObjectConfig::heroMaxLv(7), 6);
}

TEST_F(Config, FeedingCostsRoundUpWithATolerance) {
    struct Case {
        double product;
        int cost;
    };
    // In binary floating point 1.1 * 50 comes out slightly above 55, so a plain ceil would charge
    // 56. A real fraction such as 7.5 must still round up, to 8.
    for (const Case& c : {Case{1.1 * 50, 55}, Case{1.2 * 5, 6}, Case{0.3 * 3, 1}, Case{2.5 * 3, 8}, Case{2.0 * 3, 6}})
        EXPECT_EQ(PNEatCoastConf::roundUpCost(c.product), c.cost) << c.product;
    EXPECT_EQ(PNEatCoastConf::getValue(9, 1, 1), 0);
    EXPECT_EQ(PNEatCoastConf::getValue(PNEatCoastConf::kHero, 2, 1), 75);  // 1.5 x 50
}

TEST_F(Config, ReloadSwapsOnlyAGoodTableAndKeepsRecordsInUse) {
    engine::RefPtr<HeroConfig> inUse = HeroConfig::getByTag(4101);
    const int packaged = HeroConfig::version();
    auto& files = engine::FileUtils::get();
    ASSERT_TRUE(files.writeAtomic(HeroConfig::kDownloadedFile, std::string_view(R"([{"tag": 4101}, {"tag": 4102}])")));
    EXPECT_FALSE(HeroConfig::reloadConfig());  // no version: the table in use stays
    EXPECT_EQ(HeroConfig::version(), packaged);
    // The rejected file has no 4103, so finding it proves that the old records are still in use,
    // not just the old version number.
    EXPECT_NE(HeroConfig::getByTag(4103), nullptr);

    ASSERT_TRUE(files.writeAtomic(HeroConfig::kDownloadedFile,
                                  std::string_view(R"([{"tag": 4101, "star": 5}, {"version": 9}])")));
    EXPECT_TRUE(HeroConfig::reloadConfig());
    EXPECT_EQ(HeroConfig::version(), 9);
    EXPECT_EQ(HeroConfig::getByTag(4101)->star, 5);
    EXPECT_EQ(HeroConfig::getByTag(4103), nullptr);
    EXPECT_EQ(inUse->tag, 4101);  // the old record is still alive
}

TEST_F(Config, AReplacedTableLastsToTheFrameEndAndKeptRecordsLonger) {
    ConfigTable<HeroConfig> table("CONF/none.json");
    table.swapIn(ConfigTable<HeroConfig>::build(*JsonUtil::parse(R"([{"tag": 4101}, {"tag": 4102}, {"version": 1}])")));
    // One record is held strongly and one weakly, so the drain below can tell them apart. 4102 is
    // missing from the later tables and lives only through the first.
    engine::RefPtr<HeroConfig> kept = table.find(4101);
    engine::WeakPtr<HeroConfig> looked = table.find(4102);
    // After two swaps in one frame the first table is not even the previous one, yet its records
    // must last until the drain.
    for (int version = 2; version <= 3; ++version) {
        table.swapIn(ConfigTable<HeroConfig>::build(
            *JsonUtil::parse(fmt::format(R"([{{"tag": 4101}}, {{"version": {}}}])", version))));
        EXPECT_EQ(table.version(), version);
    }
    EXPECT_TRUE(looked.get());  // a pointer of this frame stays good
    engine::AutoreleasePool::current().drain();
    EXPECT_FALSE(looked.get());  // the old tables are gone
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->tag, 4101);
    EXPECT_NE(table.find(4101), kept.get());
}
