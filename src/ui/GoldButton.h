#pragma once

#include <string>

namespace eng {
class Sprite;
}

namespace ui {

// The game's captioned button: a picture with its caption in dark brown
// under a gold outline, centred on it.  The sprite is named `name`.
eng::Sprite* goldButton(const char* name, const std::string& caption, float fontSize = 30,
                        const char* picture = "quedingbtn1.png");

}  // namespace ui
