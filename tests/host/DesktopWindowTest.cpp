// The real desktop executable under a virtual X display: the window opens,
// a click from the display server reaches the game as a touch at the right
// design point, and closing the window quits.  Runs only where xvfb-run is
// installed.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "host/desktop/DesktopWindow.h"

namespace {

namespace fs = std::filesystem;

// The clicking side of the test runs in a second copy of this executable,
// started inside the virtual display: it finds the game's window by title,
// moves the pointer to its centre, presses and releases the left button,
// then asks the window to close.  libX11 is loaded at run time so the test
// program needs no extra link.
struct Xlib {
  void* lib = dlopen("libX11.so.6", RTLD_NOW);
  template <class F>
  F fn(const char* name) const { return reinterpret_cast<F>(dlsym(lib, name)); }
};

// The window's title as UTF-8 (_NET_WM_NAME), which holds a title in any
// script; the old WM_NAME cannot carry Chinese text as a plain string.
std::string titleOf(const Xlib& x, Display* d, Window w) {
  auto internAtom = x.fn<Atom (*)(Display*, const char*, Bool)>("XInternAtom");
  auto getProperty = x.fn<int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                  unsigned long*, unsigned char**)>("XGetWindowProperty");
  auto xfree = x.fn<int (*)(void*)>("XFree");
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (getProperty(d, w, internAtom(d, "_NET_WM_NAME", False), 0, 1024, False, AnyPropertyType, &type, &format,
                  &count, &left, &data) == Success &&
      data) {
    if (format == 8) title.assign(reinterpret_cast<const char*>(data), count);
    xfree(data);
  }
  return title;
}

Window findByTitle(const Xlib& x, Display* d, Window w, const char* title, int depth = 0) {
  auto xfree = x.fn<int (*)(void*)>("XFree");
  auto queryTree = x.fn<Status (*)(Display*, Window, Window*, Window*, Window**, unsigned*)>("XQueryTree");
  if (titleOf(x, d, w) == title) return w;
  if (depth > 3) return 0;
  Window root, parent, *kids = nullptr;
  unsigned n = 0;
  if (!queryTree(d, w, &root, &parent, &kids, &n)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < n && !found; ++i) found = findByTitle(x, d, kids[i], title, depth + 1);
  if (kids) xfree(kids);
  return found;
}

int clickAndClose(const char* title) {
  Xlib x;
  if (!x.lib) return 10;
  auto openDisplay = x.fn<Display* (*)(const char*)>("XOpenDisplay");
  auto defaultRoot = x.fn<Window (*)(Display*)>("XDefaultRootWindow");
  auto getAttrs = x.fn<Status (*)(Display*, Window, XWindowAttributes*)>("XGetWindowAttributes");
  auto warp = x.fn<int (*)(Display*, Window, Window, int, int, unsigned, unsigned, int, int)>("XWarpPointer");
  auto sendEvent = x.fn<Status (*)(Display*, Window, Bool, long, XEvent*)>("XSendEvent");
  auto flush = x.fn<int (*)(Display*)>("XFlush");
  auto internAtom = x.fn<Atom (*)(Display*, const char*, Bool)>("XInternAtom");
  auto translate = x.fn<Bool (*)(Display*, Window, Window, int, int, int*, int*, Window*)>("XTranslateCoordinates");
  Display* d = openDisplay(nullptr);
  if (!d) return 11;
  const Window root = defaultRoot(d);
  Window w = 0;
  for (int i = 0; i < 600 && !w; ++i) {
    w = findByTitle(x, d, root, title);
    if (!w) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!w) return 12;
  std::this_thread::sleep_for(std::chrono::milliseconds(800));  // let it draw its first frames
  XWindowAttributes a{};
  getAttrs(d, w, &a);
  const int cx = a.width / 2, cy = a.height / 2;
  // The frame reached the window: something in it is not the black of a
  // window nothing was presented to.
  auto getImage = x.fn<XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int)>("XGetImage");
  auto getPixel = x.fn<unsigned long (*)(XImage*, int, int)>("XGetPixel");
  auto destroyImage = x.fn<int (*)(XImage*)>("XDestroyImage");
  if (XImage* shot = getImage(d, w, 0, 0, a.width, a.height, ~0UL, ZPixmap)) {
    int lit = 0;
    for (int y = 0; y < a.height; y += 8)
      for (int x0 = 0; x0 < a.width; x0 += 8) lit += (getPixel(shot, x0, y) & 0xffffff) != 0;
    destroyImage(shot);
    if (lit == 0) return 14;
  }
  int rx = 0, ry = 0;
  Window child;
  translate(d, w, root, cx, cy, &rx, &ry, &child);
  // A real pointer move: the server sends the window its enter and motion.
  warp(d, 0, w, 0, 0, 0, 0, cx, cy);
  flush(d);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  for (int type : {ButtonPress, ButtonRelease}) {
    XEvent e{};
    e.xbutton.type = type;
    e.xbutton.display = d;
    e.xbutton.window = w;
    e.xbutton.root = root;
    e.xbutton.x = cx;
    e.xbutton.y = cy;
    e.xbutton.x_root = rx;
    e.xbutton.y_root = ry;
    e.xbutton.button = Button1;
    e.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
    e.xbutton.same_screen = True;
    sendEvent(d, w, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &e);
    flush(d);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  // Hidden and shown again, as when minimised and restored.
  auto unmap = x.fn<int (*)(Display*, Window)>("XUnmapWindow");
  auto map = x.fn<int (*)(Display*, Window)>("XMapWindow");
  unmap(d, w);
  flush(d);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  map(d, w);
  flush(d);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  // The window manager's close button, pressed again while the window is
  // still there (a slow machine may still be starting the game).
  auto setErrorHandler = x.fn<void* (*)(int (*)(Display*, XErrorEvent*))>("XSetErrorHandler");
  setErrorHandler([](Display*, XErrorEvent*) { return 0; });  // the window may go at any moment
  for (int i = 0; i < 60; ++i) {
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = w;
    close.xclient.message_type = internAtom(d, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(internAtom(d, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    sendEvent(d, w, False, NoEventMask, &close);
    flush(d);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (!findByTitle(x, d, root, title)) return 0;
  }
  return 13;
}

// Before the tests run: act as the clicker when asked to.
const bool g_clicker = [] {
  if (const char* title = std::getenv("WUXIA_TEST_CLICKER")) std::_Exit(clickAndClose(title));
  return false;
}();

bool onPath(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string readAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(DesktopWindowTest, WindowOpensAnswersAClickGoesToTheBackgroundWhenHiddenAndClosesOnRequest) {
  if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path self = fs::read_symlink("/proc/self/exe");
  const fs::path game = self.parent_path().parent_path() / "host" / "wuxia";
  if (!fs::exists(game)) GTEST_SKIP() << "the desktop executable is not built: " << game;
  const fs::path dir = fs::temp_directory_path() / ("wuxia-window-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path out = dir / "touches.txt";
  // Scale 0.5: a 320 x 568 window, so its centre is the design's centre.
  const std::string inner = "'" + game.string() + "' --writable-dir '" + (dir / "data").string() +
                            "' --scale 0.5 --report-events --quit-after 90 > '" + out.string() + "' 2> '" +
                            (dir / "log.txt").string() + "' & w=$!; WUXIA_TEST_CLICKER='" + kWindowTitle + "' '" + self.string() +
                            "'; c=$?; wait $w; g=$?; exit $((c * 16 + g))";
  // Start the search for a free display away from the usual numbers, so
  // that test runs side by side do not reach for the same one.
  const std::string server = std::to_string(100 + ::getpid() % 800);
  // A sanitized build reports leaks as usual; those of the display's own
  // libraries are suppressed by the sanitizer options the test runs under.
  const std::string cmd = "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy xvfb-run -a -n " +
                          server +
                          " -s '-screen 0 800x1200x24' sh -c \"" + inner + "\"";
  const auto start = std::chrono::steady_clock::now();
  const int rc = std::system(cmd.c_str());
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::string touches = readAll(out);
  EXPECT_EQ(WEXITSTATUS(rc), 0) << "clicker*16 + game exit; game log:\n" << readAll(dir / "log.txt");
  EXPECT_LT(took, 85) << "the window closed on request, not by the safety time-out";

  float bx = -1, by = -1, ex = -1, ey = -1;
  std::istringstream lines(touches);
  for (std::string line; std::getline(lines, line);) {
    std::sscanf(line.c_str(), "touch began %f %f", &bx, &by);
    std::sscanf(line.c_str(), "touch ended %f %f", &ex, &ey);
  }
  EXPECT_NEAR(bx, 320, 3) << touches;
  EXPECT_NEAR(by, 568, 3) << touches;
  EXPECT_NEAR(ex, 320, 3) << touches;
  EXPECT_EQ(touches.find("moved"), std::string::npos) << "an unmoved click sends no motion\n" << touches;
  EXPECT_LT(touches.find("scene 1"), touches.find("scene 2")) << "the loading screen, then the first scene\n" << touches;
  const auto ended = touches.find("touch ended"), bg = touches.find("background"), fg = touches.find("foreground");
  ASSERT_NE(bg, std::string::npos) << "hiding the window sends the game to the background\n" << touches;
  ASSERT_NE(fg, std::string::npos) << "showing it brings the game back\n" << touches;
  EXPECT_LT(ended, bg);
  EXPECT_LT(bg, fg);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
