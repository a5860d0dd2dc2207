#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// A tween that content sets up, made when its object wakes and kept after its end so that it can be restarted.
///
///     TweenAnimation: {property: LocalPosition, to: [0, 20], relative: true, duration: 0.5,
///                      ease: InOutSine, loops: -1, loopType: Yoyo, id: hand, paused: true}
class TweenAnimation : public Component {
public:
    /// `Alpha` is that of the first picture, skeleton or text on the object. A `Rotation` may go beyond 360.
    /// For a punch or a shake, `to` is its strength.
    enum class Property {
        Position,
        LocalPosition,
        LocalX,
        LocalY,
        Scale,
        Rotation,
        Alpha,
        PunchPosition,
        PunchScale,
        PunchRotation,
        ShakePosition
    };

    Event<> onStep;
    Event<> onComplete;

    /// These three make the tween anew if it has been killed.
    void Play() { Alive().Play(); }
    void Restart() { Alive().Restart(); }
    void Rewind() { Alive().Rewind(); }
    void Pause() { _tween.Pause(); }
    void Kill() { _tween.Kill(); }

private:
    void Awake() override;
    void OnDestroy() override { Kill(); }
    std::string CheckFields() const override;

    Tween Alive();
    Tween Begin() const;

    Property _property = Property::LocalPosition;
    /// One number, or `[x, y]`.
    Vec2 _to{0};
    std::optional<Vec2> _from;
    bool _relative = false;
    float _duration = 1;
    float _delay = 0;
    Ease _ease = Ease::Linear;
    /// Passes in all; -1 for ever.
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    int _vibrato = 10;
    std::string _id;
    bool _paused = false;
    Tween _tween;

    COMPONENT(TweenAnimation, onStep, onComplete, _property, _to, _from, _relative, _duration, _delay, _ease, _loops,
              _loopType, _vibrato, _id, _paused, Play, Restart, Rewind, Pause, Kill)
};
