/*
 * Runs two requests in a row behind a waiting overlay. init() sends the time request, and its
 * accepted reply is stored and triggers the status request, whose reply ends the wait. Both
 * replies arrive in the same handler, which tells them apart by the request's tag. The time of the
 * last request is global, so the pause between requests holds across layers, each home hub having
 * its own.
 */
#include "src/core/GameTimeLayer.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/TouchBinding.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameTimeData.h"
#include "src/core/LoopbackGameServer.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SystemSettings.h"
#include "src/core/TSystem.h"
#include "src/core/TimeHelper.h"

int g_lastreqtime = 0;

namespace {
constexpr const char* kTimeTag = "setting_time";
constexpr const char* kStatusTag = "check_status";
int s_requestTimeout = GameTimeLayer::kRequestTimeoutSeconds;
}  // namespace

// Zero and negative values both restore the default. The value is read when a request is sent, so
// one already under way keeps its own time-out.
void GameTimeLayer::setRequestTimeout(int seconds) { s_requestTimeout = seconds > 0 ? seconds : kRequestTimeoutSeconds; }

GameTimeLayer* GameTimeLayer::createGameTimeLayer() { return eng::createAutoreleased<GameTimeLayer>(); }

std::string GameTimeLayer::timeRequestAddress() {
  std::string base = SystemSettings::getInstance().timeServerAddress();
  if (base.empty()) base = LoopbackGameServer::runningBaseAddress();
  // The file name is appended directly, so the configured address must end with a slash.
  return base.empty() ? std::string() : base + "settime.php";
}

bool GameTimeLayer::init() {
  if (!Layer::init()) return false;
  _visibleSize = eng::Director::getInstance()->getVisibleSize();
  _soundOn = Settings::soundOn();
  _language = Language::isUsingSimpleChinese();

  const int now = static_cast<int>(TimeHelper::getMillSecond() / 1000);
  // With the last request at second 1000, a layer made at 1030 still sends nothing and one made at
  // 1031 does. Returning true keeps the layer valid, just without children, and isWaiting() stays
  // false.
  if (now - g_lastreqtime <= kMinimumSecondsBetweenRequests) return true;  // stays empty
  // Noted before sending, so a request that fails also counts towards the pause.
  g_lastreqtime = now;
  _waiting = true;

  const float w = _visibleSize.width;
  const float h = _visibleSize.height;
  auto* shade = eng::LayerColor::create(eng::Color4B(0, 0, 0, 180));
  shade->setName("gametimewaiting");  // scripted runs wait for it to go
  addChild(shade, 1);
  // Holds the player on the home hub until the answers are in.
  eng::blockTouches(shade);

  auto* hourglass = eng::Sprite::createWithSpriteFrameName("hourglass.png");
  hourglass->setPosition(w / 2, h / 2);
  hourglass->setScale(0.5f);
  hourglass->runAction(eng::RepeatForever::create(
      eng::Sequence::create(eng::RotateBy::create(1.0f, 360), eng::DelayTime::create(0.2f))));
  addChild(hourglass, 10);

  auto* label = eng::Label::createWithTTF("获取服务器时间中，请确认网络畅通！", "chinesefont.ttf", 30);
  label->setTextColor(eng::Color4B(255, 255, 255, 255));
  label->setPosition(w / 2, h / 2 - 100);
  addChild(label, 10);

  send(timeRequestAddress(), kTimeTag);
  return true;
}

void GameTimeLayer::send(const std::string& url, const char* tag) {
  auto* request = eng::HttpRequest::create();
  request->setUrl(url);
  request->setRequestType(eng::HttpRequest::Type::POST);
  request->setRequestData("", 0);
  request->setTag(tag);
  request->setTimeout(s_requestTimeout);
  // The reply may come after the home hub is gone; the request keeps this
  // layer alive until then.
  eng::RefPtr<GameTimeLayer> self(this);
  request->setResponseCallback(
      [self](eng::HttpClient* client, eng::HttpResponse* response) { self->onHttpRequestCompleted(client, response); });
  eng::HttpClient::getInstance()->send(request);
}

void GameTimeLayer::failLater() {
  // isWaiting() stays true during these two seconds, as the shade still blocks touches until the
  // layer is removed.
  runAction(eng::Sequence::create(eng::DelayTime::create(kRemoveAfterFailure),
                                  eng::CallFunc::create([this] {
                                    _waiting = false;
                                    removeFromParent();
                                  })));
}

void GameTimeLayer::onHttpRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
  if (!response) {
    failLater();
    return;
  }
  if (!response->isSucceed()) {
    eng::log("respone failed");
    eng::log("error buff: %s", response->getErrorBuffer());
    failLater();
    return;
  }
  const std::string tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : "";
  const std::string body = response->getResponseDataString();
  if (tag == kTimeTag) {
    int stamp = 0;
    if (!GameTimeData::parseTimeReply(body, stamp)) {
      // Not a plain count of seconds in range: the stored time stays.
      eng::log("server time reply rejected (%zu bytes)", body.size());
      failLater();
      return;
    }
    GameTimeData::getInstance()->setTime(stamp);
    // The overlay stays up and _waiting stays true between the two requests. If the status request
    // then fails, the time stored above is kept.
    send(TSystem::getAppStatusServerAddress(), kStatusTag);
    return;
  }
  if (tag == kStatusTag) {
    int status = 0;
    // An unacceptable status leaves the earlier one in place, and the overlay goes at once,
    // without the delay a rejected time gets.
    if (GameTimeData::parseStatusReply(body, status)) GameTimeData::getInstance()->setGameStatus(status);
    _waiting = false;
    removeFromParent();
  }
}
