#pragma once

#include "foundation/widgets/CustomButton.h"

/// The panel that says that there is no connection. Its only button ends the app.
class InternetFailCanvas : public Component {
public:
    void OKButtonDown();

private:
    void Awake() override { OKButton->onRectInTouchClick.Listen(this, &InternetFailCanvas::OKButtonDown); }

    Ref<CustomButton> OKButton;

    COMPONENT(InternetFailCanvas, OKButton, OKButtonDown)
};
