#include "islands/stegoceras/wall/StegocerasGame1_bomb.h"

#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "foundation/input/UserInputController.h"
#include "islands/stegoceras/StegocerasConst.h"

namespace Tovan::Dino::Stegoceras {

void StegocerasGame1_bomb::Init() {
    object->SetActive(true);
    UserInputController::Instance()->SortingByOrderLayer();
    _skelAni->SetAnimation(StegocerasConst::GAME1_BOMB_ANI_NAME_IDLE, true);
}

void StegocerasGame1_bomb::Explo(const UserInputEventData& /*touch*/) {
    _isExplo = true;
    Tweens::Kill(object);
    const Ref<TrackEntry> blast = _skelAni->SetAnimation(StegocerasConst::GAME1_BOMB_ANI_NAME_EXPLO, false);
    blast->onComplete.Listen(this, &StegocerasGame1_bomb::EndExplo);
    // A hop that comes while the blast plays replaces it with the idle loop: the blast then never completes, and
    // the bomb must still be ready to be butted again.
    blast->onEnd.Listen(this, [this] { _isExplo = false; });
}

void StegocerasGame1_bomb::EndExplo() {
    object->SetActive(false);
    _isExplo = false;
}

}  // namespace Tovan::Dino::Stegoceras
