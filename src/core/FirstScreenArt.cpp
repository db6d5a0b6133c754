#include "src/core/FirstScreenArt.h"

#include <iterator>

#include "engine/platform/FileUtils.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Label.h"
#include "engine/text/FontCache.h"

namespace {

constexpr const char* kFontFile = "chinesefont.ttf";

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
    // A line-up hero's slot on the turntable, whoever the hero: its shadow,
    // name plate, class and row.
    "renyinying.png",          "renmingback.png",         "zhiyerou.png",            "zhiyeshu.png",
    "zhiyeci.png",             "zhiyefu.png",             "qianjuntubiao.png",       "zhongjuntubiao.png",
    "houjuntubiao.png",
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

// Words the hub shows whoever plays, in their faces: drawing a glyph for the
// first time is most of what a label's first drawing costs.  The wait for
// the server's time, the line-up buttons' captions, the locked slots' and
// the guide's dialog's hint.
struct Text {
  int size;
  int outline;
  const char* words;
};
constexpr Text kTexts[] = {
    {30, 0, "获取服务器时间中，请确认网络畅通！"},
    {30, 3, "123棋"},
    {20, 3, "2级解锁13级解锁20级解锁35级解锁"},
    {24, 0, "点击屏幕任意位置继续"},
};

// What a label of the text measures and draws: each character's advance and
// picture in the fill face, and its picture in the outline face.
void prepareText(const Text& t) {
  eng::FontCache& fonts = eng::FontCache::instance();
  _TTF_Font* fill = fonts.font(kFontFile, t.size);
  _TTF_Font* edge = t.outline > 0 ? fonts.font(kFontFile, t.size, t.outline) : nullptr;
  for (char32_t c : eng::utf8ToCodepoints(t.words)) {
    int advance = 0;
    fonts.advance(fill, c, advance);
    fonts.glyph(fill, c);
    if (edge) fonts.glyph(edge, c);
  }
}

// Only a picture with no art of its own gets its stand-in drawn early, and
// whether it can be copied instead of blended is worked out with it: for a
// backdrop that is a look at every one of its pixels.
void preparePicture(const char* name) {
  if (eng::SpriteFrameCache::getInstance()->hasSpriteFrame(name) || eng::FileUtils::getInstance()->isFileExist(name))
    return;
  if (eng::Texture2D* picture = eng::PlaceholderArt::instance().textureFor(name)) picture->isOpaque();
}

constexpr std::size_t kFaceCount = std::size(kFaces);
constexpr std::size_t kTextCount = std::size(kTexts);
constexpr std::size_t kItemCount = kFaceCount + kTextCount + std::size(kPictures);

}  // namespace

bool FirstScreenArt::prepareSome(std::size_t count) {
  // Faces first: the texts and the pictures' captions are set in them.
  for (; count > 0 && _next < kItemCount; --count, ++_next) {
    if (_next < kFaceCount)
      eng::FontCache::instance().font(kFontFile, kFaces[_next].size, kFaces[_next].outline);
    else if (_next < kFaceCount + kTextCount)
      prepareText(kTexts[_next - kFaceCount]);
    else
      preparePicture(kPictures[_next - kFaceCount - kTextCount]);
  }
  return done();
}

void FirstScreenArt::prepareAll() { prepareSome(kItemCount); }

bool FirstScreenArt::done() const { return _next >= kItemCount; }
