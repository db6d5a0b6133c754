#pragma once

// The dialogue box of the scripted conversations: rows of "DialogConfig.csv"
// one per tap, then it fades, removes itself and posts "MSGNOTDIALOGCLOSE".

#include <memory>

#include "engine/scene/Layer.h"

class CSVHelper;
namespace eng {
class Touch;
class Event;
}

extern int currentfromindex;
extern int currenttoindex;

class DialogLayer : public eng::Layer {
 public:
  static DialogLayer* createDialogLayer(int first, int last);
  static DialogLayer* create();
  ~DialogLayer() override;
  bool init() override;
  void update(float) override {}
  void updateContent();
  bool onTouchBegan(eng::Touch* touch, eng::Event* event);
  void onTouchMoved(eng::Touch*, eng::Event*) {}
  void onTouchEnded(eng::Touch* touch, eng::Event* event);

  int currentRow() const { return _row; }
  bool tapsTaken() const { return _tapMark; }

 private:
  eng::Size _visible;
  bool _soundOn = true;
  int _playerId = 1;
  bool _tapMark = false;
  eng::Node* _content = nullptr;
  std::unique_ptr<CSVHelper> _table;
  int _row = 0;
  eng::Node* _dimmer = nullptr;
};
