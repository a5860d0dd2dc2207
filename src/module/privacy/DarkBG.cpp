/*
 * Builds a translucent black sheet of the design size when the component wakes, and passes taps on
 * it to the listeners of `onClicked`.
 */
#include "module/privacy/DarkBG.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/core/Extensions.h"
#include "foundation/util/Util.h"

using namespace Tovan;

namespace {

constexpr float DIM_ALPHA = 0.6f;

}  // namespace

void DarkBG::Awake() {
    // First among the siblings, so that the object's other children lie over the sheet.
    const Ref<SceneObject> dark = Extensions::SetFirstSibling(SceneObject::Create("dark", object));
    RectTransform::Of(dark)->SetSize(Util::GetDesignSize());
    dark->AddComponent<Image>()->color = Color::BLACK.WithAlpha(DIM_ALPHA);
    dark->AddComponent<Button>()->onClick.Listen(this, [this] { onClicked(); });
}
