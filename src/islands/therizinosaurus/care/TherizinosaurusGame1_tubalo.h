#pragma once

#include "foundation/actors/SpineCharacter.h"

enum class eTherizinoGame1_tubaloToolState { None = 0, Tweesers = 1, CottonSwab = 2, Ointment = 3, Length = 4 };
enum class eTherizinoGame1_tubaloActState { None = 0, Idle = 1, Act = 2, Happy = 3, Length = 4 };

/// Tubalo, who holds up the tool of each stage and steps over to every place that is treated.
class TherizinosaurusGame1_tubalo : public Tovan::Game::SpineCharacter {
public:
    /// Where he rests between treatments.
    Ref<Transform> _startSpot;

    void PlayIdleAction(eTherizinoGame1_tubaloToolState tool);
    /// Uses the tool once, then goes back to his spot unless the move was replaced before its end.
    void PlayActAction(eTherizinoGame1_tubaloToolState tool, Action endCallback = {});
    /// Wipes with the swab, and goes back to his spot a second later.
    Routine PlayGermTouchAction(eTherizinoGame1_tubaloToolState tool, Action endCallback = {});
    void PlayHappyAction(eTherizinoGame1_tubaloToolState tool);
    void MoveToTarget(Vec2 position) { object->SetPosition(position); }
    void ResetPosition();
    void StopAni() { SetAniSpeed(0); }

    eTherizinoGame1_tubaloActState CurState() const { return _eTubaloState; }
    eTherizinoGame1_tubaloToolState CurTool() const { return _eToolState; }

private:
    void Start() override { PlayIdleAction(eTherizinoGame1_tubaloToolState::Tweesers); }
    /// The animation of a tool: idle, act and happy are 3t - 2, 3t - 1 and 3t for tool t.
    static std::string AniName(eTherizinoGame1_tubaloToolState tool, eTherizinoGame1_tubaloActState act);

    static constexpr float ACT_SCALE = 0.85f;

    eTherizinoGame1_tubaloActState _eTubaloState = eTherizinoGame1_tubaloActState::None;
    eTherizinoGame1_tubaloToolState _eToolState = eTherizinoGame1_tubaloToolState::None;

    COMPONENT(TherizinosaurusGame1_tubalo, _startSpot)
};
