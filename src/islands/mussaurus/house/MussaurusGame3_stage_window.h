/*
 * Shows the egg and chimney kept in the shared data, then lets the sticker base start the bar. On
 * leaving, it writes both window sprites to the same data.
 */
#pragma once

#include "islands/mussaurus/house/MussaurusGame3_stickerStage.h"

namespace Tovan::Dino::Mussaurus {

/// The two windows, on the painted egg under its chimney.
class MussaurusGame3_stage_window : public MussaurusGame3_stickerStage {
public:
    Ref<SpriteView> _eggSRr;
    Ref<SpriteView> _pillarSRr;
    /// The windows' spots.
    Ref<SpriteView> _window1SRr;
    Ref<SpriteView> _window2SRr;

    void StartStage() override {
        // An empty choice leaves the view with the sprite it already has.
        Show(_eggSRr, _gameData->selectedEggColorSprite);
        Show(_pillarSRr, _gameData->selectedPillarSprite);
        MussaurusGame3_stickerStage::StartStage();
    }
    void EndStage(Action endCallback) override {
        _gameData->selectedWindow1Sprite = _window1SRr->sprite;
        _gameData->selectedWindow2Sprite = _window2SRr->sprite;
        // Called last, so that whatever it starts finds both windows stored.
        endCallback();
    }

private:
    void Start() override;

    COMPONENT(MussaurusGame3_stage_window, _eggSRr, _pillarSRr, _window1SRr, _window2SRr)
};

}  // namespace Tovan::Dino::Mussaurus
