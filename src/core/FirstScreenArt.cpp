#include "src/core/FirstScreenArt.h"

#include <iterator>

#include "engine/platform/FileUtils.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/FontCache.h"

namespace {

// In the order the home hub first draws them, so a loading screen cut short
// has readied the top of the screen first; every sect's figure and head, as
// the player's sect is not known to the loading screen.
constexpr const char* kPictures[] = {
    // clang-format off
    "hourglass.png",           "shouyechangtiao.png",     "shouyeicondi2.png",       "shouyetubiao.png",
    "shouyeicondi.png",        "jianghutubiao.png",       "zhenrongtubiao.png",      "liliantubiao.png",
    "qiyutubiao.png",          "hongdian.png",            "renwutubiao.png",         "blackshader.png",
    "menpairole1.png",         "menpairole2.png",         "menpairole3.png",         "menpairole4.png",
    "xiakeimage17.png",        "diaboardleft.png",        "diaboardright.png",       "shouyetouxiangdi.png",
    "shouyetouxiangkuang.png", "shouyejingyantiao1.png",  "shouyejingyantiao2.png",  "yuanbaodi.png",
    "tibiao.png",              "zengjia.png",             "yinbi.png",               "yuanbao.png",
    "shouyemingzidi.png",      "vip.png",                 "zhanli.png",              "menpairolehead1.png",
    "menpairolehead2.png",     "menpairolehead3.png",     "menpairolehead4.png",     "vip0.png",
    "shouyedi.png",            "shezhi1.png",             "beibao1.png",             "bianqiang1.png",
    "zhenrongrbutton1.png",    "buzhenbtn1.png",          "richanghuodong1.png",     "shouchonglibao1.png",
    "tianshubutton1.png",      "zhuanpan.png",            "zhuanpanjia.png",         "zhuanpansuo.png",
    // clang-format on
};

struct Face {
  int size;
  int outline;
};

// The label sizes (and outlined sizes) its texts and its pictures' captions
// use; then those of the titles of the help and the events, the screens it
// opens that cost the most on a first open.  Their pictures are not readied:
// with a new player's story and sect choice drawn too, more stand-ins would
// pass what is kept and let the hub's own go.
constexpr Face kFaces[] = {
    // clang-format off
    {14, 0}, {24, 0}, {30, 0}, {12, 0}, {10, 0}, {45, 0}, {20, 0}, {9, 0}, {18, 0},
    {11, 0}, {26, 0}, {22, 0}, {16, 0}, {32, 0}, {8, 0},  {20, 3}, {30, 3}, {24, 2},
    {36, 0}, {36, 3}, {40, 0}, {40, 4},
    // clang-format on
};

// Only a picture with no art of its own gets its stand-in drawn early.
void preparePicture(const char* name) {
  if (eng::SpriteFrameCache::getInstance()->hasSpriteFrame(name) || eng::FileUtils::getInstance()->isFileExist(name))
    return;
  eng::PlaceholderArt::instance().textureFor(name);
}

constexpr std::size_t kFaceCount = std::size(kFaces);
constexpr std::size_t kItemCount = kFaceCount + std::size(kPictures);

}  // namespace

bool FirstScreenArt::prepareSome(std::size_t count) {
  // Faces first: the pictures' captions are set in them.
  for (; count > 0 && _next < kItemCount; --count, ++_next) {
    if (_next < kFaceCount)
      eng::FontCache::instance().font("chinesefont.ttf", kFaces[_next].size, kFaces[_next].outline);
    else
      preparePicture(kPictures[_next - kFaceCount]);
  }
  return done();
}

void FirstScreenArt::prepareAll() { prepareSome(kItemCount); }

bool FirstScreenArt::done() const { return _next >= kItemCount; }
