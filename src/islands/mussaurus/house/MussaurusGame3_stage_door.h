/*
 * Rebuilds the house from the choices kept in the shared game data, then runs the common sticker
 * stage on top of it. At its end the chosen door goes into the same data for the garden to show.
 */
#pragma once

#include "islands/mussaurus/house/MussaurusGame3_stickerStage.h"

namespace Tovan::Dino::Mussaurus {

/// The door, under the windows.
class MussaurusGame3_stage_door : public MussaurusGame3_stickerStage {
public:
    Ref<SpriteView> _eggSRr;
    Ref<SpriteView> _pillarSRr;
    Ref<SpriteView> _window1SRr;
    Ref<SpriteView> _window2SRr;
    /// The door's spot.
    Ref<SpriteView> _doorSRr;

    void StartStage() override {
        Show(_eggSRr, _gameData->selectedEggColorSprite);
        Show(_pillarSRr, _gameData->selectedPillarSprite);
        Show(_window1SRr, _gameData->selectedWindow1Sprite);
        Show(_window2SRr, _gameData->selectedWindow2Sprite);
        MussaurusGame3_stickerStage::StartStage();
    }
    void EndStage(Action endCallback) override {
        // Stored before the callback, so that whatever the callback starts already finds the door.
        _gameData->selectedDoorSprite = _doorSRr->sprite;
        endCallback();
    }

private:
    void Start() override;

    COMPONENT(MussaurusGame3_stage_door, _eggSRr, _pillarSRr, _window1SRr, _window2SRr, _doorSRr)
};

}  // namespace Tovan::Dino::Mussaurus
