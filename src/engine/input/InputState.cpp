/*
 * Turns queued device events into the presses, keys, wheel and text of one frame. Push leaves the
 * current frame as it is; BeginFrame clears what lasted one frame, ages the presses and then
 * drains the queue through Apply. An event that would hide an earlier one from this frame stays
 * queued for a later one, so a quick tap still shows its start and its end. The lists _presses and
 * _sources run in parallel: an index means the same press in both.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using Kind = InputEvent::Kind;

bool BeginsPress(const InputEvent& event) {
    return event.kind == Kind::FingerDown || event.kind == Kind::MouseDown;
}

bool EndsPress(const InputEvent& event) {
    return event.kind == Kind::FingerUp || event.kind == Kind::FingerCancel || event.kind == Kind::MouseUp;
}

}  // namespace

void InputState::Push(const InputEvent& event) {
    // First in the queue, a cancellation never meets a press that began in the same frame.
    if (event.kind == Kind::CancelAll) _queue.clear();
    _queue.push_back(event);
}

void InputState::BeginFrame() {
    _wheel = 0.f;
    _typed.clear();
    for (KeyState& key : _keys) key.wentDown = key.wentUp = false;
    AgePresses();
    DrainQueue();

    _touches.clear();
    std::ranges::copy_if(_presses, std::back_inserter(_touches), &Touch::IsFinger);
    if (const Touch* primary = Primary()) {
        // The pointer follows the primary press to its end. With none, a mouse in use still moves
        // it, while after a finger it stays put.
        _pointerPosition = primary->position;
    } else if (_isMouseInUse) {
        _pointerPosition = _mousePosition;
    }
}

const Touch* InputState::Find(int fingerId) const {
    const auto found = std::ranges::find(_presses, fingerId, &Touch::fingerId);
    return found == _presses.end() ? nullptr : &*found;
}

InputState::Source InputState::SourceOf(const InputEvent& event) {
    switch (event.kind) {
        case Kind::FingerDown:
        case Kind::FingerMove:
        case Kind::FingerUp:
        case Kind::FingerCancel:
            return {Source::Device::Finger, event.id};
        case Kind::KeyDown:
        case Kind::KeyUp:
            return {Source::Device::Keyboard, event.id};
        case Kind::Text:
            // Letters wait in a line of their own, apart from the keys, whose ids start at 0.
            return {Source::Device::Keyboard, -1};
        default:
            // Moves and the wheel carry id 0, like the left button, so they keep their order with
            // it.
            return {Source::Device::Mouse, event.id};
    }
}

void InputState::AgePresses() {
    for (std::size_t i = _presses.size(); i-- > 0;) {
        Touch& press = _presses[i];
        if (press.IsOver()) {
            if (_primary == press.fingerId) _primary.reset();
            _presses.erase(_presses.begin() + i);
            _sources.erase(_sources.begin() + i);
        } else {
            press.phase = TouchPhase::Stationary;
            press.deltaPosition = {};
        }
    }
}

// Two taps of a finger queued at once take four frames: down, up, down, up. In the second frame
// the first release is applied, but the next press finds the earlier one still listed and waits.
void InputState::DrainQueue() {
    std::vector<Source> waiting;
    bool releaseWaits = false;
    for (const InputEvent& event : std::exchange(_queue, {})) {
        const Source source = SourceOf(event);
        // A press must not overtake a release, or one quick tap after another would count as a second finger.
        const bool behindOthers =
            std::ranges::find(waiting, source) != waiting.end() || (releaseWaits && BeginsPress(event));
        if (behindOthers || !Apply(event)) {
            _queue.push_back(event);
            waiting.push_back(source);
            releaseWaits |= EndsPress(event);
        }
    }
}

// False means that the event must wait for a later frame; an event that is ignored counts as done.
bool InputState::Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::FingerDown:
        case Kind::MouseDown:
            return Press(event);
        case Kind::FingerMove:
            return Move(PressOf(SourceOf(event)), event.position);
        case Kind::MouseMove:
            return MoveMouse(event.position);
        case Kind::FingerUp:
        case Kind::MouseUp:
            return Release(event, TouchPhase::Ended);
        case Kind::FingerCancel:
            return Release(event, TouchPhase::Canceled);
        case Kind::KeyDown:
        case Kind::KeyUp:
            return SetKey(event.id, event.kind == Kind::KeyDown);
        case Kind::Wheel:
            _wheel += event.position.y;
            break;
        case Kind::Text:
            Type(char32_t(event.id));
            break;
        case Kind::CancelAll:
            CancelAll();
            break;
    }
    return true;
}

bool InputState::Press(const InputEvent& event) {
    const Source source = SourceOf(event);
    if (Touch* earlier = PressOf(source)) {
        // Down twice without an up: the device lost the end of the earlier press.
        if (earlier->phase != TouchPhase::Began && !earlier->IsOver()) earlier->phase = TouchPhase::Canceled;
        // The new press waits until AgePresses has removed the earlier one, so the cancellation is
        // seen for a frame.
        return false;
    }
    const Touch* primary = Primary();
    // While the ended primary is still listed, a new press could not become primary.
    if (primary && primary->IsOver()) return false;
    // Dropped without a source, so its later moves and release find no press and are passed over.
    // Mouse buttons are dropped as well.
    if (primary && !multiTouch) return true;

    const bool isMouse = event.kind == Kind::MouseDown;
    const int fingerId = isMouse ? Touch::LEFT_MOUSE_ID - int(event.id) : FreeFingerId();
    _presses.push_back({fingerId, TouchPhase::Began, event.position});
    _sources.push_back(source);
    // The right and middle buttons have lower ids and never become primary. A finger already down
    // is not promoted when the primary leaves.
    if (!_primary && fingerId >= Touch::LEFT_MOUSE_ID) _primary = fingerId;
    if (isMouse) _mousePosition = event.position;
    _isMouseInUse = isMouse;
    return true;
}

bool InputState::Move(Touch* press, glm::vec2 to) {
    if (!press || press->IsOver() || press->position == to) return true;
    if (press->phase == TouchPhase::Began) return false;
    // Several moves in a frame add up: from 10 to 12 and then to 15 gives a delta of 5.
    press->deltaPosition += to - press->position;
    press->position = to;
    press->phase = TouchPhase::Moved;
    return true;
}

bool InputState::MoveMouse(glm::vec2 to) {
    // A button's press and release are seen where they happened.
    const auto changed = [](const Touch& press) {
        return !press.IsFinger() && (press.phase == TouchPhase::Began || press.IsOver());
    };
    if (to != _mousePosition && std::ranges::any_of(_presses, changed)) return false;
    for (Touch& press : _presses) {
        if (!press.IsFinger()) Move(&press, to);
    }
    _mousePosition = to;
    _isMouseInUse = true;
    return true;
}

bool InputState::Release(const InputEvent& event, TouchPhase phase) {
    Touch* press = PressOf(SourceOf(event));
    if (!press || press->IsOver()) return true;
    if (press->phase == TouchPhase::Began) return false;
    // Done before the phase is set, because Move passes over a press that has ended. A
    // cancellation carries no position.
    if (phase == TouchPhase::Ended) Move(press, event.position);
    if (!press->IsFinger()) _mousePosition = event.position;
    press->phase = phase;
    return true;
}

bool InputState::SetKey(std::int64_t key, bool held) {
    if (key < 0 || key >= std::int64_t(Key::Count)) return true;
    KeyState& state = _keys[key];
    if (state.held == held) return true;
    // One change per key and frame: a release queued with its press shows up in the next.
    if (state.wentDown || state.wentUp) return false;
    state = {.held = held, .wentDown = held, .wentUp = !held};
    return true;
}

// U+D55C takes the three-byte branch and becomes 0xED 0x95 0x9C; values from 0x110000 up add
// nothing.
void InputState::Type(char32_t letter) {
    // Encoded here, so that the platform and tests hand over one letter at a time alike.
    if (letter < 0x80) {
        _typed += char(letter);
    } else if (letter < 0x800) {
        _typed += char(0xC0 | (letter >> 6));
        _typed += char(0x80 | (letter & 0x3F));
    } else if (letter < 0x10000) {
        _typed += char(0xE0 | (letter >> 12));
        _typed += char(0x80 | ((letter >> 6) & 0x3F));
        _typed += char(0x80 | (letter & 0x3F));
    } else if (letter < 0x110000) {
        _typed += char(0xF0 | (letter >> 18));
        _typed += char(0x80 | ((letter >> 12) & 0x3F));
        _typed += char(0x80 | ((letter >> 6) & 0x3F));
        _typed += char(0x80 | (letter & 0x3F));
    }
}

void InputState::CancelAll() {
    // They stay listed as cancelled for this frame, and AgePresses removes them in the next.
    for (Touch& press : _presses) press.phase = TouchPhase::Canceled;
    // Keys drop without a release, which screens would take for a command.
    _keys = {};
}

Touch* InputState::PressOf(Source source) {
    const auto found = std::ranges::find(_sources, source);
    return found == _sources.end() ? nullptr : &_presses[found - _sources.begin()];
}

int InputState::FreeFingerId() const {
    // Gives the lowest free number: with 0 and 2 taken, that is 1.
    int id = 0;
    while (Find(id)) ++id;
    return id;
}
