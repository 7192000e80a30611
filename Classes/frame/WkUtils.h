#pragma once
/// Picture and file helpers: pressed and disabled looks of a picture, frame animations from a
/// sheet, a twinkling sprite, the toast, JSON files and the leadership table.

#include <json/value.h>

#include <string>

namespace engine {
class Animation;
class Sprite;
class SpriteFrame;
}  // namespace engine

class WkUtils {
public:
    /// What the pressed look adds to every non-zero byte of a pixel.
    static constexpr int kLightStep = 50;
    static constexpr const char* kStarPicture = "p01_common/stars.png";
    static constexpr const char* kLeadershipFile = "CONF/lingdaoli.txt";

    /// The picture (a sheet frame or a file) with every non-zero byte raised by 50; null when missing.
    static engine::SpriteFrame* getlightSpriteFrame(const char* file);
    /// The picture in grey (0.1 red + 0.6 green + 0.3 blue), alpha kept; null when missing.
    static engine::SpriteFrame* getgaySpriteFrame(const char* file);
    /// Sheet frames "<prefix><number, 4 digits>.png" for `count` numbers from `first`; a frame
    /// missing from the sheets is left out with one line.
    static engine::Animation* createAni(const char* prefix, int first, int count, float delay);
    /// A sprite of the file with three twinkling stars on it.
    static engine::Sprite* createSpriteWithXingXing(const char* file);
    static void ShowToast(const char* text);
    /// The package file parsed (comments allowed); false, with `out` null, when missing or not JSON.
    static bool readJsonFile(const char* path, Json::Value& out);
    /// The leadership of a level from the leadership table; 0 when absent or unreadable.
    static int getLingdaoli(int level);
};
