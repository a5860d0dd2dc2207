#pragma once

#include "engine/tween/Timeline.h"
#include "engine/tween/TweenShape.h"

/// A tween of one value of up to four numbers. Game code uses `Animate`.
class Motion : public Timeline {
public:
    using Getter = std::function<Vec4()>;
    using Setter = std::function<void(Vec4)>;

    static Tween Start(Owner target, Getter get, Setter set, Vec4 end, TweenShape shape = {});

    Motion(Owner target, Getter get, Setter set, Vec4 end, TweenShape shape);

    void StartFrom(Vec4 value);

    bool isRelative = false;

private:
    void Show(float share, int pass, bool isSilent) override;
    void ShowStart() override;

    Getter _get;
    Setter _set;
    TweenShape _shape;
    Vec4 _start{0};
    Vec4 _end;
    bool _hasStart = false;
};
