#include "platform/window.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <string>
#include <vector>
#endif

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/log.h"
#include "platform/quiet_libraries.h"

namespace platform {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// SDL falls back on drivers that show nothing, which is only wanted when they were asked for.
bool StartVideo(bool offscreen) {
    const QuietLibraries quiet;
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Fingers and the mouse are told apart and each comes once; the input state makes the first finger
    // the pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy")) return true;
    SDL_SetError("neither X11 nor Wayland answered");
    return false;
}

/// A software renderer allocates and frees megabytes in every frame. Handing them back to the system each
/// time costs more than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 12 << 20);
    mallopt(M_MMAP_THRESHOLD, 3 << 20); // above what a decoded icon takes
#endif
}

#ifdef __SANITIZE_ADDRESS__
/// The leak checker runs at exit, after the graphics driver has been unloaded, and could then neither name
/// the driver's own lost allocations nor pass over them. Whatever is loaded once a context exists stays.
void KeepDriverLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            if (library->dlpi_name && *library->dlpi_name) {
                static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            }
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void KeepDriverLoaded() {}
#endif

ScreenSize ShrinkToDisplay(ScreenSize size) {
    SDL_Rect usable;
    if (!SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") || SDL_GetDisplayUsableBounds(0, &usable)) {
        return size;
    }
    const int height = std::min(size.height, usable.h * 9 / 10);
    return {size.width * height / size.height, height};
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code == SDLK_AC_BACK) return Key::Escape;
    if (code == SDLK_KP_ENTER) return Key::Enter;
    return ParseKey(SDL_GetKeyName(code));
}

} // namespace

#ifdef __SANITIZE_ADDRESS__
/// Mesa and the LLVM behind its software renderer keep a few allocations to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libglapi.so\n";
}
#endif

Viewport FitPortrait(ScreenSize window) {
    const ScreenSize size{std::clamp(window.height * 3 / 4, 1, std::max(window.width, 1)),
                          std::clamp(window.width * 21 / 9, 1, std::max(window.height, 1))};
    return {(window.width - size.width) / 2, (window.height - size.height) / 2, size, window};
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    std::unique_ptr<Window> self(new Window);
    if (!StartVideo(options.offscreen)) {
        LogError("There is no display to open a window on: {}", SDL_GetError());
        return nullptr;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // For 3D cameras. A 2D frame never clears or tests it, and the memory bench saw no cost from it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const ScreenSize size = ShrinkToDisplay(options.size);
    self->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (self->window) self->context = SDL_GL_CreateContext(self->window);
    if (!self->context) {
        LogError("OpenGL ES 3.0 is not available: {}", SDL_GetError());
        return nullptr;
    }

    KeepDriverLoaded();
    KeepFreedMemory();
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    SDL_SetWindowMinimumSize(self->window, 180, 320);
    self->UpdateViewport();
    if (!options.offscreen) SetScreenSize(self->viewport.size);
    self->lastFrame = self->frameDue = SteadySeconds();
    return self;
}

Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents() {
    if (IsTextEntryActive() != static_cast<bool>(SDL_IsTextInputActive())) {
        IsTextEntryActive() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    // A frame sees one change of the button at most, so that no tap is lost or moved when frames are slow.
    for (SDL_Event event; !Input().pressed && !Input().released && SDL_PollEvent(&event);) Handle(event);
    UpdateViewport();
    SetScreenSize(viewport.size);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            minimised = SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
            needsRedraw = true;
            // Whatever was held is let go somewhere the game cannot see.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelFingers();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            CancelFingers();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_MOUSEMOTION:
            FeedPointerMove(ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            const ScreenPoint point = ToScreen(event.button.x, event.button.y);
            const bool inView = point.x >= 0 && point.x < viewport.size.width && point.y >= 0 &&
                                point.y < viewport.size.height;
            if (event.type == SDL_MOUSEBUTTONUP) {
                FeedPointerRelease(point);
            } else if (inView) {
                FeedPointerPress(point);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            FeedWheel(event.wheel.preciseY);
            break;
        case SDL_KEYDOWN: {
            const std::optional<Key> key = KeyOf(event.key.keysym.sym);
            if (key && !event.key.repeat) FeedKeyDown(*key);
            if (key && event.key.repeat && key != Key::Escape) FeedKey(*key);
            break;
        }
        case SDL_KEYUP:
            if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) FeedKeyUp(*key);
            break;
        case SDL_TEXTINPUT:
            FeedText(event.text.text);
            break;
    }
}

void Window::HandleFinger(const SDL_TouchFingerEvent& finger) {
    const ScreenPoint point{finger.x * viewport.window.width - viewport.left,
                            finger.y * viewport.window.height - viewport.top};
    const auto known = std::ranges::find_if(fingers, [&](const FingerName& name) {
        return name.device == finger.touchId && name.finger == finger.fingerId;
    });
    if (finger.type == SDL_FINGERDOWN) {
        const bool inView =
            point.x >= 0 && point.x < viewport.size.width && point.y >= 0 && point.y < viewport.size.height;
        if (known != fingers.end() || !inView) return;
        const int id = FreeFingerId();
        if (FeedTouchDown(id, point)) fingers.push_back({finger.touchId, finger.fingerId, id});
    } else if (known != fingers.end() && finger.type == SDL_FINGERMOTION) {
        FeedTouchMove(known->id, point);
    } else if (known != fingers.end()) {
        FeedTouchUp(known->id, point);
        fingers.erase(known);
    }
}

void Window::CancelFingers() {
    CancelAllInput();
    fingers.clear();
}

void Window::UpdateViewport() {
    ScreenSize pixels;
    ScreenSize points;
    SDL_GL_GetDrawableSize(window, &pixels.width, &pixels.height);
    SDL_GetWindowSize(window, &points.width, &points.height);
    density = static_cast<float>(pixels.width) / std::max(points.width, 1);
    const Viewport fitted = FitPortrait(pixels);
    needsRedraw |= fitted != viewport;
    viewport = fitted;
}

ScreenPoint Window::ToScreen(int x, int y) const {
    return {x * density - viewport.left, y * density - viewport.top};
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
    needsRedraw = false;
}

void Window::WaitForEvent(float seconds) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
}

float Window::WaitForNextFrame(int framesPerSecond) {
    // Keeping to a schedule evens out oversleeping; a frame that vsync held back just moves the schedule.
    const double now = SteadySeconds();
    frameDue = std::max(frameDue + 1.0 / std::max(framesPerSecond, 1), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(frameDue - now));
    const double previous = std::exchange(lastFrame, SteadySeconds());
    return static_cast<float>(lastFrame - previous);
}

} // namespace platform
