// Every destination with default arguments, for the test that opens them all.
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"

namespace go {

namespace {

// A pop-up needs something to lie over: a fresh, empty scene.
eng::Node* freshScene() {
  // Called as an argument, so this scene is handed to the Director before the pop-up is made;
  // should no pop-up come of it, the empty scene stays.
  eng::Scene* scene = eng::Scene::create();
  eng::Director::getInstance()->replaceScene(scene);
  return scene;
}

}  // namespace

// Each entry pairs a name with a lambda that runs only when its open is called, so reading the
// list opens no screen. The battleLayer entry uses the overload without a Fight, which writes none
// of the parameter globals and takes them as they were left. The xinShouGuideLayer entry adds its
// layer only while g_guideinprocess is set; otherwise just the empty scene is shown.
const std::vector<Destination>& allDestinations() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls rebuild nothing.
  static const std::vector<Destination> all = {
      {"homeScene", [] { homeScene(); }},
      {"storyScene", [] { storyScene(); }},
      {"menPaiSelectScene", [] { menPaiSelectScene(); }},
      {"xinShouGuideLayer", [] { xinShouGuideLayer(freshScene()); }},
      {"xinShouHelpLayer", [] { xinShouHelpLayer(freshScene()); }},
      {"jiangHuScene", [] { jiangHuScene(); }},
      {"zhuXianFuBenListScene", [] { zhuXianFuBenListScene(); }},
      {"jingYingFuBenListScene", [] { jingYingFuBenListScene(); }},
      {"liLianScene", [] { liLianScene(); }},
      {"startLevelGameLayer", [] { startLevelGameLayer(freshScene()); }},
      {"rapidBuZhenLayer", [] { rapidBuZhenLayer(freshScene()); }},
      {"topZhenRongLayer", [] { topZhenRongLayer(freshScene(), 0); }},
      {"battleLayer", [] { battleLayer(freshScene()); }},
      {"battleResultLayer", [] { battleResultLayer(freshScene(), true, 3, ResultKind::Fought); }},
      {"battleResultLayerSweep", [] { battleResultLayer(freshScene(), true, 3, ResultKind::MainLineSweep); }},
      {"getBonusLayer", [] { getBonusLayer(freshScene(), {{{"itemid", "2"}, {"level", "0"}, {"count", "100"}}}); }},
      {"getResourceLayer", [] { getResourceLayer(freshScene(), ResourceKind::ExpPill, 1, 0); }},
      {"vipTeQuanLayer", [] { vipTeQuanLayer(freshScene()); }},
      {"zhuJueLevelUpLayer", [] { zhuJueLevelUpLayer(freshScene(), 1, 2); }},
      {"allXiaKeScene", [] { allXiaKeScene(1, 0); }},
      {"xiaKeDetailScene", [] { xiaKeDetailScene(1); }},
      {"xiaKeDetailLayer", [] { xiaKeDetailLayer(freshScene(), 1); }},
      {"zhuJueScene", [] { zhuJueScene(); }},
      {"tianShuScene", [] { tianShuScene(); }},
      {"beiBaoScene", [] { beiBaoScene(); }},
      {"shenQiMiJiListLayer", [] { shenQiMiJiListLayer(freshScene(), ResourceKind::Artifact, 1, 1); }},
      {"qiYuanListLayer", [] { qiYuanListLayer(freshScene(), 1, 1, 1); }},
      {"qiYuanXunFangLayer", [] { qiYuanXunFangLayer(freshScene()); }},
      {"yiJianHuiShouLayer", [] { yiJianHuiShouLayer(freshScene(), ResourceKind::Artifact); }},
      {"yiTongJiangHuScene", [] { yiTongJiangHuScene(); }},
      {"zhenLongQiJuLevelScene", [] { zhenLongQiJuLevelScene(); }},
      {"zhanXiangYangScene", [] { zhanXiangYangScene(); }},
      {"leadboardScene", [] { leadboardScene(1); }},
      {"diXiaChengScene", [] { diXiaChengScene(); }},
      {"diXiaChengLevelScene", [] { diXiaChengLevelScene(); }},
      {"qiYuScene", [] { qiYuScene(1); }},
      {"qiYuYuLanScene", [] { qiYuYuLanScene(); }},
      {"yaoQianShuScene", [] { yaoQianShuScene(); }},
      {"huoDongScene", [] { huoDongScene(8); }},
      {"renWuScene", [] { renWuScene(); }},
  };
  return all;
}

// True means that the name is in the list, not that a screen came up: the outcome of open is not
// checked. The whole name must match, case included, so "homeScene" is found and "HomeScene" is
// not.
bool openByName(const std::string& name) {
  for (const Destination& d : allDestinations()) {
    if (name != d.name) continue;
    d.open();
    // The search ends at the first match, so a second entry under the same name could not be
    // reached from here.
    return true;
  }
  return false;
}

}  // namespace go
