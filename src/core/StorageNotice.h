#pragma once

// Tells the player, through the app's toast, when the storage refused to keep
// an action (a full disk, a folder or file that cannot be written): the
// action was rolled back whole and play goes on from what is stored.  The
// settings file's refused writes are told the same way.  The
// loading screen says so in its own words, so this is installed when it hands
// over to the first scene.
namespace StorageNotice {

// One line of the toast; a full disk and an unwritable folder alike.
inline constexpr const char* kText = "存档无法写入，刚才的改动没有保存";

void install();
void uninstall();

// The notice was told in this frame: an action whose save the storage
// refused has been told so already, and a screen's own line for a refused
// save would only cover it.
bool toldThisFrame();

}  // namespace StorageNotice
