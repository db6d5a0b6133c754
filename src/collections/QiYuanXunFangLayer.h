#pragma once

// Fortune seeking: five heads, left to right dearer and luckier, of which
// only the glowing one seeks; the fortunes found wait in the seek bag until
// they are picked up or one devours the others.

#include "src/ui/Screen.h"

namespace GameDataHelper {
struct SeekResult;
}

class QiYuanXunFangLayer : public ui::Popup {
 public:
  static QiYuanXunFangLayer* createLayer();
  static QiYuanXunFangLayer* create();

  int currentHead() const { return _head; }

 protected:
  void build() override;

 private:
  void layHeads(eng::Node* frame);
  void headTapped(int head);
  void seekTenTimes();
  void pickUp();
  void devour();
  void seekByYuanbao();
  // The toast of a seek that did not find (none for a find).
  static void tell(const GameDataHelper::SeekResult& r, bool yuanbao);

  int _head = 1;
};
