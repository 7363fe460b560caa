/*
 * Runs the credits as a chain of timed calls: ShowPicture opens a page and schedules ClosePicture,
 * which advances the page index and schedules ShowPicture again. The chain stops at the last page,
 * and the caption component follows the same index every frame.
 */
#include "menus/credit_manager.h"

#include <algorithm>

#include "foundation/interface_text_table.h"
#include "foundation/language_manager.h"
#include "foundation/scene_manage.h"

namespace sandtown::assets {
extern const std::string_view kCreditsTexts;
}

namespace sandtown {
namespace {

constexpr float kOpenSeconds = 6.0f;
constexpr float kCloseSeconds = 2.5f;

}  // namespace

void CreditManager::Start() {
    a = 0;
    EndButton->SetActive(false);
    ShowPicture();
}

void CreditManager::ShowPicture() {
    backgroundImage->sprite = backSprites[std::clamp(a, 0, 7)];
    backgroundAnimator->SetTrigger("Open");
    Invoke("ClosePicture", kOpenSeconds, [this] { ClosePicture(); });
}

void CreditManager::ClosePicture() {
    a += 1;
    // After the eighth page the index becomes 8; no "Close" is triggered, so that picture stays up
    // beside the button.
    if (a > 7) {
        EndButton->SetActive(true);
        return;
    }
    backgroundAnimator->SetTrigger("Close");
    Invoke("ShowPicture", kCloseSeconds, [this] { ShowPicture(); });
}

void CreditManager::EndBUttonFonction() {
    backgroundAnimator->SetTrigger("Close");
    // Waits as long as a page change does before leaving the scene.
    Invoke("GoStart", kCloseSeconds, [this] { sceneManage->GoScene(1); });
}

void CreditPageCaption::Update() {
    static const TextTable table = ParseTextTable(assets::kCreditsTexts);
    LanguageManager& texts = LanguageManager::LoadInstance();
    caption->font = texts.FontChangeFonction();
    // The final index 8 is clamped to 7, so the caption stays on page 8.
    caption->text = table.Find("CreditPage", std::clamp(credits->a, 0, 7) + 1, texts.ReturnNowLanguageInt());
}

}  // namespace sandtown
