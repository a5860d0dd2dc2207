#pragma once

#include "engine/graphics/SpriteView.h"
#include "foundation/sound/SoundScData.h"
#include "islands/mussaurus/house/IMussaurusGame3Stage.h"
#include "islands/mussaurus/house/MussaurusGame3Data.h"
#include "kits/sticker/TovanStickerExtension.h"

namespace Tovan::Dino::Mussaurus {

/// What the five sticker stages of the house share: a sticker bar that slides in when the stage starts, its wave as
/// the idle hint, and a narration when the stage's object first becomes active.
class MussaurusGame3_stickerStage : public Component, public IMussaurusGame3Stage {
public:
    Ref<TovanStickerExtension> _stickerGame;
    Asset<MussaurusGame3Data> _gameData;
    Asset<SoundScData> soundScData;

    void StartStage() override { _stickerGame->StartSticker(true); }
    void EndStage(Action endCallback) override { endCallback(); }
    void StartStickerBarWave() override { _stickerGame->StartWaveEffect(WAVE_SCALE, WAVE_TERM); }
    void StopStickerBarWave() override { _stickerGame->StopWaveEffect(); }
    void StartDelayAction() override {}
    void StopDelayAction() override {}
    /// All its stickers are placed.
    virtual void LockTouchStickerBar() { _stickerGame->SetTouchable(false); }

protected:
    /// Shows a choice of an earlier stage on one of this stage's pictures.
    static void Show(const Ref<SpriteView>& view, const Asset<Sprite>& choice) {
        if (choice) view->sprite = choice;
    }

    static constexpr float WAVE_SCALE = 1.2f;
    static constexpr float WAVE_TERM = 0.5f;

    RECORD(MussaurusGame3_stickerStage, _stickerGame, _gameData, soundScData)
};

}  // namespace Tovan::Dino::Mussaurus
