#pragma once

#include "engine/core/Random.h"
#include "playtest/harness/Playtest.h"

/// Plays one kind of stage as a small child would. It may read the scene to decide where to touch, and acts only
/// through its finger. Derive from `BotFor`; see docs/testing.md.
class Bot {
public:
    /// What the `Solver` hands to a new bot.
    struct Setup {
        Playtest* playtest = nullptr;
        Ref<Component> stage;
        uint64_t seed = 0;
        std::string destination;
    };

    virtual ~Bot() = default;
    virtual void Prepare(const Setup& setup);

    /// Looks at the stage and makes one move, or none. It is called again and again, from whatever state the stage is
    /// in, and is broken off in mid-gesture when the stage is over.
    virtual void Act() = 0;

protected:
    // Positions are in the world. A child's aim is a few units off, and each gesture takes a child's time.

    /// A tap, and the moment that a child needs before the next one.
    void Tap(Vec2 at);
    void Tap(Ref<SceneObject> target) { Tap(MiddleOf(target)); }
    /// A tap in a run of taps, about four to the second.
    void QuickTap(Vec2 at);
    void Drag(Vec2 from, Vec2 to);

    /// The finger stays down from one `Act` to the next.
    void Press(Vec2 at);
    void MoveTo(Vec2 to);
    void Release();
    bool IsPressing() const { return Game().finger.IsDown(); }

    /// Between a quarter and three quarters of a second.
    void Hesitate();
    void Wait(double seconds) { Game().Wait(seconds); }
    /// Gives up after `limit` seconds, so that the bot looks at the stage afresh.
    bool WaitUntil(const std::function<bool()>& condition, double limit = 10) {
        return Game().WaitUntil(condition, limit);
    }

    /// The first active object of that name in or below the stage's object; empty when there is none.
    Ref<SceneObject> Find(std::string_view name) const;
    /// Every `T` on an active object in or below the stage's object.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        return _setup.stage->object->GetComponentsInChildren<T>();
    }
    static Vec2 MiddleOf(Ref<SceneObject> object) { return Playtest::MiddleOf(object); }
    static bool IsOnScreen(Vec2 at);

    /// The scene of the island that the run is heading for; empty when any will do.
    const std::string& Destination() const { return _setup.destination; }
    /// For the trace, the back key and gestures of the bot's own.
    Playtest& Game() const { return *_setup.playtest; }

    /// The bot's own stream: its draws do not change the game's.
    RandomSource random{0};

private:
    Vec2 Aim(Vec2 at);

    Setup _setup;
};

/// The bot for the component type `Stage`. The class hides the static members that it wants otherwise.
template <class Stage>
class BotFor : public Bot {
public:
    using StageType = Stage;

    /// An overlay, such as a popup, is dealt with before the stage that it covers.
    static constexpr bool IS_OVERLAY = false;

    /// Whether an active, enabled component is really before the child. A popup that hides only its panel says so here.
    static bool IsShowing(Ref<Stage>) { return true; }

    /// The event that tells that the stage is cleared. A stage without one is over when it no longer shows.
    static Event<>* ClearEvent([[maybe_unused]] Ref<Stage> stage) {
        if constexpr (requires { stage->onClear; }) {
            return &stage->onClear;
        } else {
            return nullptr;
        }
    }

    void Prepare(const Setup& setup) override {
        Bot::Prepare(setup);
        stage = setup.stage.As<Stage>();
    }

protected:
    Ref<Stage> stage;
};

/// What the `Solver` knows of a class of bots.
struct BotKind {
    template <class Type>
    static bool Register() {
        using Stage = typename Type::StageType;
        return Add(typeid(Stage), {
                                      .isOverlay = Type::IS_OVERLAY,
                                      .isShowing = [](Ref<Component> on) { return Type::IsShowing(on.As<Stage>()); },
                                      .clearEvent = [](Ref<Component> on) { return Type::ClearEvent(on.As<Stage>()); },
                                      .create = []() -> std::unique_ptr<Bot> { return std::make_unique<Type>(); },
                                  });
    }
    /// Null unless a bot plays components of exactly this type.
    static const BotKind* For(const Component& component);

    bool isOverlay;
    bool (*isShowing)(Ref<Component>);
    Event<>* (*clearEvent)(Ref<Component>);
    std::unique_ptr<Bot> (*create)();

private:
    static bool Add(const std::type_info& stageType, const BotKind& kind);
};

/// Follows a bot's class in its own file, which is all it takes for every command to find it.
#define REGISTER_BOT(Type) [[maybe_unused]] static const bool IS_##Type##_REGISTERED = BotKind::Register<Type>();
