// Textures by name, sprite sheets in every atlas format, placeholders for
// missing art and how frames are drawn.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/Engine.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/TextureCache.h"
#include "host/DrawingSupport.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"

namespace {

using drawingtest::near;
using eng::Color4B;
using eng::PlaceholderArt;

const Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255};

class ArtTest : public ::testing::Test {
 protected:
  // Counts matching lines, not matches: a line that holds the fragment twice counts once.
  int logCount(const std::string& fragment) const {
    // The log is fetched twice here, so logLines() has to return a reference to one container.
    // Iterators from two copies could not be compared.
    return static_cast<int>(std::count_if(host.logLines().begin(), host.logLines().end(),
                                          [&](const auto& l) { return l.text.find(fragment) != std::string::npos; }));
  }
  // Declared before the picture folder, so the host is built first and destroyed last.
  eng::headless::HeadlessHost host;
  drawingtest::PictureFolder pictures;
};

TEST_F(ArtTest, ManifestFirstMatchWinsAndUnknownNamesGetADefaultLoggedOnce) {
  PlaceholderArt& art = PlaceholderArt::instance();
  // An entry gives a name or pattern, a kind, a width and a height. The first name also fits the
  // second pattern, so its 200 x 70 shows that the earlier line wins. A # starts a comment after
  // an entry as well.
  art.loadManifestText(
      "# comment\n"
      "okbtn.png     button  200 70\n"
      "*btn*.png     button  150 50   # a pattern below an exact name\n"
      "hero*.png     portrait 320 440\n"
      "broken line\n");
  struct Case { const char* name; const char* kind; float w, h; };
  // The star may stand for nothing, as hero.png shows, or for several characters, as in
  // hero17.png. The last name fits no line and gets the default kind at 100 x 100.
  const Case cases[] = {
      {"okbtn.png", "button", 200, 70},
      {"closebtn2.png", "button", 150, 50},
      {"hero17.png", "portrait", 320, 440},
      {"hero.png", "portrait", 320, 440},
      {"nothing.png", "default", 100, 100},
  };
  for (const Case& c : cases) {
    const auto e = art.lookup(c.name);
    EXPECT_EQ(e.kind, c.kind) << c.name;
    EXPECT_EQ(e.size, eng::Size(c.w, c.h)) << c.name;
  }
  // The second lookup of the unknown name must give no second log line.
  art.lookup("nothing.png");
  EXPECT_EQ(logCount("nothing.png"), 1);
  // Comment lines count towards the line number, which makes the broken line number 5.
  EXPECT_EQ(logCount("manifest line 5"), 1) << "the malformed line is reported";
}

TEST_F(ArtTest, TheShippedManifestIsWellFormed) {
  PlaceholderArt::instance().ensureLoaded();
  EXPECT_EQ(logCount("placeholder manifest"), 0);
  // An empty manifest would log no complaint either, so a known name proves that entries were
  // really loaded.
  EXPECT_TRUE(PlaceholderArt::instance().isKnown("shuzi1.png"));
  // Character maps hold as many cells as their labels expect.
  struct Case { const char* name; float cellW, cellH; std::size_t cells; };
  // The picture is one row of cells: 14 cells of 50 make it 700 wide, 10 cells of 90 make it 900.
  // There must be one glyph for each cell, or labels would cut out the wrong part.
  for (const Case& c : {Case{"shuzi1.png", 50, 64, 14}, Case{"shuzi3.png", 50, 64, 14}, Case{"cengnumbrers.png", 90, 120, 10}}) {
    const auto e = PlaceholderArt::instance().lookup(c.name);
    EXPECT_EQ(e.kind, "charmap") << c.name;
    EXPECT_EQ(e.glyphs.size(), c.cells) << c.name;
    EXPECT_FLOAT_EQ(e.size.width, c.cellW * static_cast<float>(c.cells)) << c.name;
    EXPECT_FLOAT_EQ(e.size.height, c.cellH) << c.name;
  }
}

TEST_F(ArtTest, MissingFramesAndImagesAreSizedPlaceholdersFromTheShippedManifest) {
  struct Case { const char* name; bool fromFile; float w, h; };
  const Case cases[] = {
      {"quedingbtn1.png", false, 200, 70},
      {"skilldikuang.png", false, 620, 150},
      {"xiakeimage12.png", false, 320, 440},
      {"lvdaojunkuang.png", false, 110, 110},
      {"battleback3.jpg", true, 640, 1136},
      {"darkpageback.png", true, 640, 1136},
  };
  for (const Case& c : cases) {
    // The flag picks the way the name is asked for, as an image file or as a frame of a sheet.
    // Both ways must end in a placeholder of the manifest's size.
    eng::Sprite* s = c.fromFile ? eng::Sprite::create(c.name) : eng::Sprite::createWithSpriteFrameName(c.name);
    // A null sprite would be dereferenced on the next line, so this ends the whole test, not just
    // the current case.
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_EQ(s->getContentSize(), eng::Size(c.w, c.h)) << c.name;
    ASSERT_NE(s->getSpriteFrame(), nullptr);
    EXPECT_TRUE(s->getSpriteFrame()->isPlaceholder()) << c.name;
    EXPECT_NE(s->getSpriteFrame()->getTexture(), nullptr) << "a placeholder has pixels to draw: " << c.name;
  }
}

TEST_F(ArtTest, RealArtReplacesThePlaceholderWithoutCodeChanges) {
  // A loose picture under the name of a frame.
  pictures.solid("hongdian.png", 24, 26, kRed);
  eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName("hongdian.png");
  EXPECT_EQ(dot->getContentSize(), eng::Size(24, 26));
  EXPECT_FALSE(dot->getSpriteFrame()->isPlaceholder());
  // A frame asked for before its sheet arrived becomes real once it has.
  auto* cache = eng::SpriteFrameCache::getInstance();
  // Asking now makes the cache hand out a placeholder under this name. That earlier answer must
  // not keep the real frame out later.
  EXPECT_TRUE(cache->getSpriteFrameByName("late.png")->isPlaceholder());
  pictures.solid("sheet.png", 64, 64, kGreen);
  // The metadata names the picture file, which is why the load below passes no texture name.
  pictures.text("sheet.plist",
                "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
                "<key>late.png</key><dict><key>frame</key><string>{{0,0},{30,20}}</string>"
                "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{30,20}</string></dict>"
                "</dict><key>metadata</key><dict><key>format</key><integer>1</integer>"
                "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>");
  EXPECT_EQ(cache->addSpriteFramesWithFile("sheet.plist"), 1);
  // Fetched again by name, because this checks what the cache now answers and not the placeholder
  // handed out earlier.
  eng::SpriteFrame* late = cache->getSpriteFrameByName("late.png");
  EXPECT_FALSE(late->isPlaceholder());
  EXPECT_EQ(late->getOriginalSize(), eng::Size(30, 20));
}

// One frame "a.png" described in each atlas format over a 64 x 64 sheet.
std::string sheetIn(int format, const std::string& body) {
  // The metadata written here holds a format but no texture name, so callers that expect frames
  // pass the picture's name themselves.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" + body +
         "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
         "</integer></dict></dict></plist>";
}

TEST_F(ArtTest, SheetsInEveryAtlasFormatGiveTheSameFrames) {
  pictures.solid("f0.png", 64, 64, kWhite);
  pictures.solid("f1.png", 64, 64, kWhite);
  pictures.solid("f2.png", 64, 64, kWhite);
  pictures.solid("f3.png", 64, 64, kWhite);
  struct Case { int format; const char* file; std::string body; bool rotated; };
  // All four describe the same frame: 20 x 10 at (4, 6), offset (1, -2), original size 24 x 16.
  // Format 0 spells it out in single numbers and gives the original height as -16, which must read
  // as 16. Format 2 is packed rotated, yet its rectangle keeps the upright 20 x 10. Format 3 uses
  // other key names and adds an alias.
  const Case cases[] = {
      {0, "f0.plist",
       "<key>a0.png</key><dict><key>x</key><integer>4</integer><key>y</key><integer>6</integer>"
       "<key>width</key><integer>20</integer><key>height</key><integer>10</integer>"
       "<key>offsetX</key><real>1</real><key>offsetY</key><real>-2</real>"
       "<key>originalWidth</key><integer>24</integer><key>originalHeight</key><integer>-16</integer></dict>",
       false},
      {1, "f1.plist",
       "<key>a1.png</key><dict><key>frame</key><string>{{4,6},{20,10}}</string><key>offset</key>"
       "<string>{1,-2}</string><key>sourceSize</key><string>{24,16}</string></dict>",
       false},
      {2, "f2.plist",
       "<key>a2.png</key><dict><key>frame</key><string>{{4,6},{20,10}}</string><key>offset</key>"
       "<string>{1,-2}</string><key>rotated</key><true/><key>sourceColorRect</key><string>{{3,1},{20,10}}</string>"
       "<key>sourceSize</key><string>{24,16}</string></dict>",
       true},
      {3, "f3.plist",
       "<key>a3.png</key><dict><key>aliases</key><array><string>alias3.png</string></array>"
       "<key>spriteOffset</key><string>{1,-2}</string><key>spriteSize</key><string>{20,10}</string>"
       "<key>spriteSourceSize</key><string>{24,16}</string><key>textureRect</key><string>{{4,6},{20,10}}</string>"
       "<key>textureRotated</key><false/></dict>",
       false},
  };
  auto* cache = eng::SpriteFrameCache::getInstance();
  for (const Case& c : cases) {
    pictures.text(c.file, sheetIn(c.format, c.body));
    // The first two characters of the sheet name lead to its picture: f0.plist goes with f0.png.
    const std::string tex = std::string(c.file).substr(0, 2) + ".png";
    // At least one, not exactly one, which leaves open whether the alias in format 3 counts as a
    // frame of its own.
    EXPECT_GE(cache->addSpriteFramesWithFile(c.file, tex), 1) << c.file;
    // The frame name differs for each format, because a name already known would keep its first
    // frame and hide the later sheets.
    const std::string name = "a" + std::to_string(c.format) + ".png";
    // The cache answers an unknown name with a placeholder, so presence has to be checked before
    // the frame is fetched.
    ASSERT_TRUE(cache->hasSpriteFrame(name)) << name;
    eng::SpriteFrame* f = cache->getSpriteFrameByName(name);
    EXPECT_EQ(f->getRect(), eng::Rect(4, 6, 20, 10)) << name;
    EXPECT_EQ(f->getOffset(), eng::Vec2(1, -2)) << name;
    EXPECT_EQ(f->getOriginalSize(), eng::Size(24, 16)) << name;
    EXPECT_EQ(f->isRotated(), c.rotated) << name;
    // Compares pointers: the frame must share the texture cached under this name, not hold a
    // second copy.
    EXPECT_EQ(f->getTexture(), eng::TextureCache::getInstance()->getTextureForKey(tex)) << name;
  }
  EXPECT_TRUE(cache->hasSpriteFrame("alias3.png"));
}

TEST_F(ArtTest, AKnownFrameNameKeepsItsFirstFrame) {
  pictures.solid("s1.png", 64, 64, kRed);
  pictures.solid("s2.png", 64, 64, kBlue);
  // Both sheets use this same description, so the texture is the one thing that tells their frames
  // apart.
  const std::string body =
      "<key>same.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key>"
      "<string>{0,0}</string><key>sourceSize</key><string>{8,8}</string></dict>";
  pictures.text("s1.plist", sheetIn(1, body));
  pictures.text("s2.plist", sheetIn(1, body));
  auto* cache = eng::SpriteFrameCache::getInstance();
  EXPECT_EQ(cache->addSpriteFramesWithFile("s1.plist", "s1.png"), 1);
  EXPECT_EQ(cache->addSpriteFramesWithFile("s2.plist", "s2.png"), 0);
  EXPECT_EQ(cache->getSpriteFrameByName("same.png")->getTexture()->getName(), "s1.png");
}

TEST_F(ArtTest, BrokenSheetDescriptionsAddNothingAndSayWhy) {
  pictures.solid("b.png", 16, 16, kRed);
  // Three kinds of failure: XML that breaks off, a well-formed sheet with an unsupported format
  // number, and a supported format whose single frame has no size.
  pictures.text("garbage.plist", "<plist><dict><key>frames</key>");
  pictures.text("future.plist", sheetIn(9, ""));
  pictures.text("holes.plist", sheetIn(2, "<key>nosize.png</key><dict><key>frame</key><string>{{0,0},{0,0}}</string></dict>"));
  auto* cache = eng::SpriteFrameCache::getInstance();
  EXPECT_EQ(cache->addSpriteFramesWithFile("garbage.plist", "b.png"), 0);
  EXPECT_EQ(cache->addSpriteFramesWithFile("future.plist", "b.png"), 0);
  EXPECT_EQ(cache->addSpriteFramesWithFile("holes.plist", "b.png"), 0);
  EXPECT_EQ(cache->addSpriteFramesWithFile("absent.plist"), 0);
  // Each cause has its own message, logged once, so a sheet turned down for the wrong reason fails
  // here even though the count of added frames is 0 too.
  EXPECT_EQ(logCount("garbage.plist unreadable"), 1);
  EXPECT_EQ(logCount("format 9"), 1);
  EXPECT_EQ(logCount("nosize.png is malformed"), 1);
  EXPECT_EQ(logCount("absent.plist not found"), 1);
}

TEST_F(ArtTest, RotatedAndTrimmedFramesDrawInTheirOriginalPlace) {
  eng::headless::HeadlessCanvas canvas;
  // A 20 x 10 picture, left half red and right half blue, packed a quarter
  // turn clockwise: in the sheet its left half is the top half.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 10, 20, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect top{0, 0, 10, 10}, bottom{0, 10, 10, 10};
  SDL_FillRect(s, &top, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &bottom, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  pictures.save("packed.png", s);
  auto* tex = eng::TextureCache::getInstance()->addImage("packed.png");
  ASSERT_NE(tex, nullptr);
  // The rectangle gives the upright size of 20 x 10, although the picture covers 10 x 20 in the
  // sheet. The flag says that it has to be turned back when drawn.
  auto* rotated = eng::SpriteFrame::create(tex, eng::Rect(0, 0, 20, 10), true);
  // A trimmed frame: 10 x 10 of red cut from a 40 x 40 original, lying 10
  // right of the centre.
  pictures.solid("cut.png", 10, 10, kRed);
  auto* cut = eng::SpriteFrame::create(eng::TextureCache::getInstance()->addImage("cut.png"), eng::Rect(0, 0, 10, 10),
                                       false, eng::Vec2(10, 0), eng::Size(40, 40));

  auto* scene = eng::Scene::create();
  host.runScene(scene);
  auto* a = eng::Sprite::createWithSpriteFrame(rotated);
  a->setPosition(100, 100);
  a->setScale(4);  // 80 x 40 on screen: x 60..140, y 80..120
  scene->addChild(a);
  auto* b = eng::Sprite::createWithSpriteFrame(cut);
  b->setPosition(300, 300);  // original box 280..320; the cut part at 305..315
  scene->addChild(b);
  auto* c = eng::Sprite::createWithSpriteFrame(cut);
  // The flip mirrors about the centre of the original box, not of the cut part, so the offset of
  // 10 to the right becomes 10 to the left.
  c->setFlippedX(true);  // mirrored: the cut part at 285..295
  c->setPosition(300, 400);
  scene->addChild(c);
  host.step();

  EXPECT_EQ(a->getContentSize(), eng::Size(20, 10));
  // These points lie in the left and right halves of the 80-wide picture. Undoing the quarter turn
  // in the wrong direction would swap the colours.
  EXPECT_TRUE(near(canvas.pixelAt(70, 100), kRed));
  EXPECT_TRUE(near(canvas.pixelAt(130, 100), kBlue));
  EXPECT_EQ(b->getContentSize(), eng::Size(40, 40));
  EXPECT_TRUE(near(canvas.pixelAt(310, 300), kRed));
  // The centre of the original box lies in the trimmed border, so red here would mean that the
  // offset was ignored.
  EXPECT_FALSE(near(canvas.pixelAt(300, 300), kRed));
  EXPECT_TRUE(near(canvas.pixelAt(290, 400), kRed));
  // This is where the cut part would lie without the flip.
  EXPECT_FALSE(near(canvas.pixelAt(310, 400), kRed));
}

TEST_F(ArtTest, AsyncLoadsCompleteOnTheFrameThreadInOrderAndAlwaysEnd) {
  pictures.solid("one.png", 8, 8, kRed);
  pictures.solid("two.png", 16, 8, kBlue);
  auto* tc = eng::TextureCache::getInstance();
  std::vector<std::string> done;
  const auto frameThread = std::this_thread::get_id();
  bool offThread = false;
  auto record = [&](const std::string& what) {
    // The label is captured by copy, because the parameter is gone once record returns and the
    // callback runs later. The rest are locals of the test and live long enough for references.
    return [&, what](eng::Texture2D* t) {
      // Or-ing keeps the flag set once one callback has run on another thread, whatever the later
      // ones do.
      offThread |= std::this_thread::get_id() != frameThread;
      done.push_back(what + (t ? ":" + std::to_string(static_cast<int>(t->getPixelsWide())) : ":null"));
    };
  };
  tc->addImageAsync("one.png", record("one"));
  // The missing file stands between two good ones, so a failure must neither skip its callback nor
  // upset the order.
  tc->addImageAsync("missing.png", record("missing"));
  tc->addImageAsync("two.png", record("two"));
  EXPECT_TRUE(done.empty()) << "never inside the call";
  // With all loads finished before the step, that one frame has to deliver all three. Without the
  // wait, the number of frames needed would depend on how fast the loader is.
  tc->waitForLoaderIdle();
  EXPECT_TRUE(done.empty()) << "only a frame delivers";
  host.step();
  EXPECT_EQ(done, (std::vector<std::string>{"one:8", "missing:null", "two:16"}));
  EXPECT_FALSE(offThread);
  EXPECT_EQ(tc->getTextureForKey("two.png")->getPixelsHigh(), 8);
}

// The pixels of a frame's picture, row by row.
std::vector<uint32_t> picturePixels(eng::SpriteFrame* f) {
  std::vector<uint32_t> out;
  // A null frame, texture or surface gives an empty list, which the callers tell apart by its
  // size.
  SDL_Surface* s = f && f->getTexture() ? f->getTexture()->getSurface() : nullptr;
  if (!s) return out;
  for (int y = 0; y < s->h; ++y) {
    // The pitch is in bytes and may be larger than the visible row, so each row is found through
    // it. Reading uint32_t values relies on four bytes a pixel.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

TEST_F(ArtTest, PlaceholdersNothingShowsAreLetGoPastTheBudgetAndComeBackTheSame) {
  PlaceholderArt& art = PlaceholderArt::instance();
  art.loadManifestText("fx*.png effect 512 512\n");  // a megabyte each
  eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
  eng::Sprite* shown = eng::Sprite::createWithSpriteFrameName("fxshown.png");
  // The sprite has no parent and the loop below clears the autorelease pool, so this hold keeps it
  // and its frame alive. The release at the end gives it back.
  shown->retain();
  // The pixels are copied out, so they can still be compared after the frame itself has been let
  // go.
  const std::vector<uint32_t> first = picturePixels(cache->getSpriteFrameByName("fx0.png"));
  ASSERT_FALSE(first.empty());
  constexpr std::size_t kMegabyte = 512 * 512 * 4;
  for (int i = 1; i <= 40; ++i) {
    cache->getSpriteFrameByName("fx" + std::to_string(i) + ".png");
    eng::AutoreleasePool::getInstance()->clear();  // the frame ends
    // The budget may be passed by two whole pictures and no more, however many have been asked
    // for.
    EXPECT_LE(art.bytesHeld(), eng::SpriteFrameCache::kPlaceholderBudget + 2 * kMegabyte) << "after " << i;
  }
  // Compares the frame objects themselves: a picture made anew under the same name would not pass.
  EXPECT_EQ(cache->getSpriteFrameByName("fxshown.png"), shown->getSpriteFrame()) << "a shown placeholder stays";
  EXPECT_NE(shown->getSpriteFrame()->getTexture()->getSurface(), nullptr);
  EXPECT_EQ(picturePixels(cache->getSpriteFrameByName("fx0.png")), first) << "made again, the same picture";

  // Asked for twice in one frame, past the budget, the first one asked for
  // is still there when the second is made.
  eng::SpriteFrame* a = cache->getSpriteFrameByName("fx1.png");
  eng::SpriteFrame* b = cache->getSpriteFrameByName("fx2.png");
  // A full picture gives 512 * 512 = 262144 values, while dropped pixels would give 0.
  EXPECT_EQ(picturePixels(a).size(), first.size());
  EXPECT_EQ(picturePixels(b).size(), first.size());
  shown->release();
}

}  // namespace
