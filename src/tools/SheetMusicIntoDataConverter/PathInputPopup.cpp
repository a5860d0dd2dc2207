/*
 * Fills a popup's message and placeholder texts, skipping either one that is not set.
 */
#include "tools/SheetMusicIntoDataConverter/PathInputPopup.h"

void PathInputPopup::InitInfo(const std::string& msg, const std::string& placeHolder, const std::function<void()>&) {
    if (msgText) msgText->SetText(msg);
    if (placeHolderMsgText) placeHolderMsgText->SetText(placeHolder);
}
