/*
 * Feeds one pointer to each initialised painter in the list and, within the same frame, moves what
 * was drawn from its stroke buffer to its canvas.
 */
#include "kits/paint/ScribbleImage2Controller.h"

#include "engine/input/Input.h"

namespace Tovan {

void ScribbleImage2Controller::ChangeScribbleTexture(Asset<Texture> texture) {
    for (const Ref<Painter>& painter : painterList) {
        if (painter) painter->SetSourceTex(texture);
    }
}

void ScribbleImage2Controller::Update() {
    const bool isHeld = Input::IsPointerHeld();
    for (const Ref<Painter>& painter : painterList) {
        if (!painter || !painter->isInited()) continue;
        if (isHeld) {
            RenderTexture* strokes = painter->renderTexture2().get();
            painter->Drawing(Input::PointerPosition(), {}, strokes);
            painter->DrawRT2OtherRT(strokes, painter->renderTexture().get(), painter->canvasMat2.get());
            // Has to follow the copy: strokes left in the buffer would be laid onto the canvas
            // again in the next held frame.
            painter->ClearCanvas(strokes);
        }
        // Tested apart from the held state, so the stroke also ends in a frame where the pointer
        // no longer counts as held.
        if (Input::PointerWentUp()) painter->EndDraw();
    }
}

}  // namespace Tovan
