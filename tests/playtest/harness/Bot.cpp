/*
 * Gives bots their gestures and keeps the registry that finds the bot for a stage. A gesture's
 * points pass through Aim, which converts them to screen units and adds a small random miss, and
 * then drive the Playtest's finger. Tap and Drag end with a pause, while Press, MoveTo and Release
 * leave pauses to the caller. Prepare has to come first, as it sets the stage that Find searches
 * and the seed behind the misses and pauses.
 */
#include "playtest/harness/Bot.h"

#include <typeindex>
#include <unordered_map>

#include "engine/graphics/Screen.h"

namespace {

/// How far from the point that it means a finger may land, in screen units.
constexpr float AIM_ERROR = 10;
/// In screen units a second.
constexpr float SLOWEST_DRAG = 550;
constexpr float FASTEST_DRAG = 850;

std::unordered_map<std::type_index, BotKind>& Kinds() {
    static std::unordered_map<std::type_index, BotKind> kinds;
    return kinds;
}

// Depth first, in child order. An inactive object hides its whole subtree, and no match gives an
// empty Ref.
Ref<SceneObject> FindActive(Ref<SceneObject> top, std::string_view name) {
    if (!top->IsActive()) return {};
    if (top->Name() == name) return top;
    for (const auto& child : top->OwnedChildren()) {
        if (const auto found = FindActive(child.get(), name)) return found;
    }
    return {};
}

}  // namespace

void Bot::Prepare(const Setup& setup) {
    _setup = setup;
    random = RandomSource(setup.seed);
}

void Bot::Tap(Vec2 at) {
    Game().Tap(Aim(at));
    Hesitate();
}

void Bot::QuickTap(Vec2 at) {
    Game().Tap(Aim(at));
    Wait(random.Range(0.1f, 0.2f));
}

void Bot::Drag(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to);
    Release();
    Hesitate();
}

void Bot::Press(Vec2 at) {
    Game().finger.Down(Aim(at));
}

void Bot::MoveTo(Vec2 to) {
    Finger& finger = Game().finger;
    const Vec2 end = Aim(to);
    // The duration is distance over speed: 850 units take 1 second at the fastest and about 1.5 at
    // the slowest.
    finger.MoveTo(end, glm::distance(finger.Position(), end) / random.Range(SLOWEST_DRAG, FASTEST_DRAG));
}

void Bot::Release() {
    Game().finger.Up();
}

void Bot::Hesitate() {
    Wait(random.Range(0.25f, 0.75f));
}

Ref<SceneObject> Bot::Find(std::string_view name) const {
    return FindActive(_setup.stage->object, name);
}

bool Bot::IsOnScreen(Vec2 at) {
    return Rect{Vec2(0), Screen::Size()}.Contains(Playtest::ToScreen(at));
}

Vec2 Bot::Aim(Vec2 at) {
    return Playtest::ToScreen(at) + random.InsideUnitCircle() * AIM_ERROR;
}

// Looks up the component's exact type, so a class derived from a registered stage gives null
// unless it is registered itself.
const BotKind* BotKind::For(const Component& component) {
    const auto found = Kinds().find(typeid(component));
    return found == Kinds().end() ? nullptr : &found->second;
}

bool BotKind::Add(const std::type_info& stageType, const BotKind& kind) {
    if (!Kinds().emplace(stageType, kind).second) throw std::logic_error("two bots play the same stage");
    return true;
}
