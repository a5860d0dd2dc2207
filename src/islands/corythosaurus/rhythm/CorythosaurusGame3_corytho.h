#pragma once

#include "islands/corythosaurus/CorythosaurusActor.h"

/// One who plays along in the rhythm game: the dinosaur, or a friend at its lane.
class CorythosaurusGame3_actor : public CorythosaurusActor {
public:
    void PlayIdleAction() { Play("1", false); }
    /// After a hit.
    void PlayHappyShort() { Play("2", true); }
    /// After a miss.
    void PlaySadShort() { Play("3", true); }
    /// The song is over.
    void PlayHappy() { Play("4", false); }

protected:
    virtual bool CanPlay() const { return true; }

private:
    void Start() override { PlayIdleAction(); }
    void Play(std::string_view aniName, bool addIdle) {
        if (CanPlay()) PlayAni(aniName, addIdle);
    }

    RECORD(CorythosaurusGame3_actor)
};

/// The dinosaur in the middle of the stage.
class CorythosaurusGame3_corytho : public CorythosaurusGame3_actor {
    COMPONENT(CorythosaurusGame3_corytho)
};

enum class CorythosaurusGame3_friendType { None = -1, WENNA = 0, TUBALO = 1, Length = 2 };

/// The friend of one lane: Wenna on the left, Tubalo on the right.
class CorythosaurusGame3_friend : public CorythosaurusGame3_actor {
public:
    CorythosaurusGame3_friendType _eFriendType = CorythosaurusGame3_friendType::None;

private:
    bool CanPlay() const override {
        return _eFriendType == CorythosaurusGame3_friendType::WENNA ||
               _eFriendType == CorythosaurusGame3_friendType::TUBALO;
    }

    COMPONENT(CorythosaurusGame3_friend, _eFriendType)
};
