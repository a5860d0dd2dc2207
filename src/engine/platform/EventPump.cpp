/*
 * Turns SDL's events into the engine's input events and follows the program into the background
 * and back. `Pump` empties the queue, and `Handle` sends each event to quitting, to the background
 * state or through `ToInput` to the input system. `_leftAt` holds the moment of leaving and
 * doubles as the flag for being in the background: while it is set, input is dropped and `Pump`
 * does not return unless the program is to quit.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"

namespace {

/// A signal that asks the program to end does not wake every video driver.
constexpr int BACKGROUND_NAP_MILLISECONDS = 250;

double SystemSeconds() {
    return double(SDL_GetTicks64()) / 1000;
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
    // Several scancodes may share a key: the back button of a phone acts as Escape, and the
    // keypad's Enter as Return.
    constexpr std::pair<SDL_Scancode, Key> KEYS[] = {
        {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_Q, Key::Q},
        {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_X, Key::X},
        {SDL_SCANCODE_Z, Key::Z},           {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_KP_ENTER, Key::Return},
    };
    // By meaning first, so that a remapped key works; by place otherwise, so that a Korean layout does.
    const SDL_Scancode code = event.keysym.sym == SDLK_ESCAPE ? SDL_SCANCODE_ESCAPE : event.keysym.scancode;
    for (const auto& [known, key] : KEYS) {
        // Repeats are dropped, so a key that is held down gives a single `KeyDown`.
        if (known != code || event.repeat) continue;
        return event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key);
    }
    return std::nullopt;
}

std::optional<InputEvent> FromMouseButton(const SDL_MouseButtonEvent& event) {
    constexpr std::pair<int, MouseButton> BUTTONS[] = {{SDL_BUTTON_LEFT, MouseButton::Left},
                                                       {SDL_BUTTON_RIGHT, MouseButton::Right},
                                                       {SDL_BUTTON_MIDDLE, MouseButton::Middle}};
    const glm::vec2 at(event.x, event.y);
    for (const auto& [known, button] : BUTTONS) {
        // Skips clicks that SDL makes up from touches, since the finger events already tell of
        // them.
        if (known != event.button || event.which == SDL_TOUCH_MOUSEID) continue;
        return event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(button, at) : InputEvent::MouseUp(button, at);
    }
    return std::nullopt;
}

std::optional<InputEvent> FromFinger(const SDL_TouchFingerEvent& event, glm::vec2 windowSize) {
    // A touchpad reports fingers too, but they point at nothing on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    const bool isPad = device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    if (isPad || event.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;

    // SDL gives fingers as shares of the window: (0.5, 0.25) in a window of 800 by 600 becomes
    // (400, 150), in line with mouse positions.
    const glm::vec2 at = glm::vec2(event.x, event.y) * windowSize;
    if (event.type == SDL_FINGERDOWN) return InputEvent::FingerDown(event.fingerId, at);
    if (event.type == SDL_FINGERUP) return InputEvent::FingerUp(event.fingerId, at);
    return InputEvent::FingerMove(event.fingerId, at);
}

std::optional<InputEvent> ToInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return FromKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return FromMouseButton(event.button);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return InputEvent::MouseMove({event.motion.x, event.motion.y});
        case SDL_MOUSEWHEEL:
            // The precise value keeps the fractions that smooth wheels and touchpads report.
            return InputEvent::Wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return FromFinger(event.tfinger, window.Size());
        default:
            return std::nullopt;
    }
}

}  // namespace

// The first two hints stop SDL from turning touches into mouse events and the reverse, so that one
// press does not arrive twice.
EventPump::EventPump(Engine& engine, const Window& window) : _engine(engine), _window(window) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A child does not know that the first click on a window only gives it the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise an input method may swallow keys, or a keyboard appear on the screen.
    SDL_StopTextInput();
}

void EventPump::Pump() {
    const bool wantsText = InputSystem::Get().wantsText;
    // Calls SDL only when the wish and the actual state differ, so that text input is not started
    // anew in each frame.
    if (wantsText != bool(SDL_IsTextInputActive())) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    // Holds the whole program here while it is in the background, so no frame runs. The wait ends
    // after at most 250 ms to look at `wantsToQuit` again, which may have been set without any
    // event.
    while (_leftAt && !Platform::Get().wantsToQuit) {
        if (SDL_WaitEventTimeout(&event, BACKGROUND_NAP_MILLISECONDS)) Handle(event);
    }
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Application::Quit();
        case SDL_APP_WILLENTERBACKGROUND:
            return EnterBackground();
        case SDL_APP_DIDENTERFOREGROUND:
            return EnterForeground();
        case SDL_WINDOWEVENT:
            return HandleWindowEvent(event.window.event);
        case SDL_TEXTINPUT:
            // Text that arrives in the background is dropped, like the other input below.
            if (!_leftAt) PushText(event.text.text);
            return;
        default:
            const std::optional<InputEvent> input = ToInput(event, _window);
            if (input && !_leftAt) InputSystem::Get().Push(*input);
    }
}

void EventPump::PushText(const char* utf8) {
    // One event for each letter, decoded by the system's own reader of UTF-8.
    const std::size_t length = SDL_strlen(utf8);
    // The extra 1 takes the closing zero along, which ends the loop below. Naming the byte order
    // keeps a byte order mark out of the result. A two-byte "é" becomes one letter and so one
    // event. The buffer belongs to the caller and goes back through `SDL_free`.
    char32_t* letters = reinterpret_cast<char32_t*>(SDL_iconv_string("UTF-32LE", "UTF-8", utf8, length + 1));
    if (!letters) return;
    for (const char32_t* letter = letters; *letter; ++letter) InputSystem::Get().Push(InputEvent::Text(*letter));
    SDL_free(letters);
}

void EventPump::HandleWindowEvent(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return EnterBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // One return may raise several of these events; the first does the work and the rest
            // find `_leftAt` empty.
            return EnterForeground();
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of a held key or button may go to another window, so whatever is pressed
            // is cancelled. Losing the focus alone does not count as leaving.
            return InputSystem::Get().Push(InputEvent::CancelAll());
    }
}

void EventPump::EnterBackground() {
    // Leaving may be announced more than once, by the system and by the window. Keeping the first
    // moment counts the absence in full.
    if (_leftAt) return;
    _leftAt = SystemSeconds();
    _engine.SetInBackground(true);
}

void EventPump::EnterForeground() {
    if (!_leftAt) return;
    // Hands over the time away before the engine resumes: leaving at 12.5 s and returning at 72.5
    // s skips 60 s. This has to come before the reset, which discards the moment of leaving.
    Time::Get().Skip(SystemSeconds() - *_leftAt);
    _leftAt.reset();
    _engine.SetInBackground(false);
}
