/*
 * Hands its ratio to the main camera's controller when it starts; later changes to the field have
 * no effect.
 */
#include "foundation/camera/CameraAspectSetter.h"

void CameraAspectSetter::Start() {
    Camera::Main()->GetComponent<CameraController>()->SetAspectRatio(aspectRatio);
}
