#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/graphics/SpriteView.h"
#include "engine/tween/Tween.h"

/// A blinking arrow that shows where to drag, with a sound each time it appears.
class TouchGuide : public Component {
public:
    /// Replaces the arrow that is showing. `position` is local; `rotation` is in world degrees.
    void DragArrowActive(int sortingOrder, Vec2 position, float rotation, float delayTime = 3);
    void DragArrowDeactive();

private:
    void Test() { DragArrowActive(40, {1005, 150}, 150); }
    void StartBlinking();
    void ToggleSound();

    Asset<Sprite> dragArrowSprite;
    Ref<SceneObject> _dragArrow;
    Ref<SpriteView> _dragRender;
    Tween _dragSeq;
    Asset<AudioClip> sound;
    bool isWithSound = false;
    int soundID = -1;
    /// The next toggle plays the sound.
    bool isfirst = true;

    COMPONENT(TouchGuide, dragArrowSprite, sound, isWithSound, DragArrowDeactive, Test)
};
