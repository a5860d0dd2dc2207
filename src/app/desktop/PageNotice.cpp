/*
 * Shows the notice from its template, or restarts the one on screen; Run then holds it, fades it
 * and destroys its object.
 */
#include "app/desktop/PageNotice.h"

#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "foundation/core/Extensions.h"
#include "foundation/util/Util.h"

using namespace Tovan;

namespace {

constexpr float FADE_SECONDS = 0.4f;

}  // namespace

void PageNotice::Show() {
    if (const Ref<PageNotice> shown = World::FindComponent<PageNotice>()) {
        // The old run must stop first, or it would fade and destroy the object while the new one
        // is still counting its seconds.
        shown->_shown.Stop();
        shown->_shown = shown->StartRoutine(shown->Run());
        return;
    }
    Instantiate(Assets::Load<ObjectTemplate>(TEMPLATE));
}

void PageNotice::Start() {
    message->SetText(Util::instance()->isKorean() ? korean : english);
    _shown = StartRoutine(Run());
}

Routine PageNotice::Run() {
    Extensions::FadeChildren(object, 1, 0);
    // Real seconds: the notice may come up over a paused game.
    co_await RealSeconds(shownFor);
    Extensions::FadeChildren(object, 0, FADE_SECONDS);
    co_await RealSeconds(FADE_SECONDS);
    object->Destroy();
}
