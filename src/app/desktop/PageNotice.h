#pragma once

#include "engine/graphics/Text.h"
#include "engine/scene/Component.h"

/// Says on screen, in the game's language, that a page could not be opened, as a phone says when no app can show a
/// link, and then fades away. See `shell/startup/page-notice.template.yaml`.
class PageNotice : public Component {
public:
    /// The template, shown by `Show`.
    static constexpr char TEMPLATE[] = "shell/startup/page-notice";

    /// One notice at a time: a second failure while one shows only keeps it longer.
    static void Show();

    /// In seconds, before it fades.
    float shownFor = 3;

private:
    void Start() override;
    Routine Run();

    Ref<Text> message;
    std::string korean;
    std::string english;
    RoutineHandle _shown;

    COMPONENT(PageNotice, shownFor, message, korean, english)
};
