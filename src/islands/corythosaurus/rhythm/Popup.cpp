/*
 * Writes a result into the popup: here stars only go from empty to full, and a score of 85 reads
 * 085.
 */
#include "islands/corythosaurus/rhythm/Popup.h"

#include <fmt/format.h>

void Popup::SetStarCount(int count) {
    for (int i = 0; i < count && i < static_cast<int>(_startObjs.size()); ++i) {
        _startObjs[i]->Child(0)->SetActive(false);
        _startObjs[i]->Child(1)->SetActive(true);
    }
}

void Popup::SetScore(int score) {
    _scoreTxt->SetText(fmt::format("{:03}", score));
}

void Popup::SetButtonEvent(Action callback) {
    _confirmBtn->onClick.Listen(std::move(callback));
}
