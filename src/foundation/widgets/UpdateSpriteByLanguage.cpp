/*
 * Whenever the language is not Korean, the image gets engSpr.
 */
#include "foundation/widgets/UpdateSpriteByLanguage.h"

#include "foundation/util/Util.h"

using namespace Tovan;

void UpdateSpriteByLanguage::OnEnable() {
    imgage->sprite = Util::instance()->isKorean() ? korSpr : engSpr;
}
