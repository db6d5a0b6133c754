#pragma once

namespace eng {
class Node;
}

namespace ui {

// The grade gems over an icon: for the grade's gem colour c and extra count m
// (GameDataHelper::getPinJieIconBaoShiConfig), m + 1 gems "pinjieshi<c>.png"
// at 0.4 scale, 16 apart and centred on `centreX`, at height `y` of `parent`.
void addGradeGems(eng::Node* parent, int grade, float centreX, float y, int depth);

}  // namespace ui
