/*
 * Builds the overlay from plain objects and drives it by summed frame time. Open makes the root
 * object, gives the screen its service and builds the children; from then on Update moves the
 * bars, the counter and the progress fill, and tells the service once when the video has run its
 * length. Close removes the root and reports the end of the showing.
 */
#include "engine/rewarded_video_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object.h"
#include "engine/rewarded_video.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr Rect kPicture{90.0f, 460.0f, 900.0f, 900.0f};
constexpr int kBars = 8;
constexpr float kBarGap = 20.0f;

Image& Solid(Object& object, Color color) {
    auto& image = object.AddComponent<Image>();
    image.color = color;
    return image;
}

}  // namespace

RewardedVideoScreen& RewardedVideoScreen::Open(World& world, RewardedVideoService& service) {
    Object& root = world.CreateObject(kObjectName);
    root.rect = kCanvas;
    root.sortingOrder = kSortingOrder;
    world.DontDestroyOnLoad(root);
    auto& screen = root.AddComponent<RewardedVideoScreen>();
    screen.service_ = &service;
    screen.Build();
    return screen;
}

void RewardedVideoScreen::Build() {
    Object& root = Owner();
    // The backdrop catches every tap: the game behind the video cannot be played meanwhile.
    Solid(root, Color::FromBytes(12, 14, 22, 245));

    Object& picture = root.AddChild("Picture");
    picture.rect = kPicture;
    Solid(picture, Color::FromBytes(40, 46, 70));
    // A gap goes on both sides of every bar: (900 - 20 * 9) / 8 gives bars 90 wide, at x 20, 130
    // and so on to 790.
    const float barWidth = (kPicture.w - kBarGap * (kBars + 1)) / kBars;
    for (int i = 0; i < kBars; ++i) {
        Object& bar = picture.AddChild("Bar" + std::to_string(i));
        bar.rect = {kBarGap + i * (barWidth + kBarGap), kPicture.h, barWidth, 0.0f};
        Solid(bar, Color::FromBytes(250 - 18 * i, 170 + 8 * i, 60 + 22 * i)).raycastTarget = false;
        stripes_.push_back(&bar);
    }

    Object& seconds = root.AddChild("SecondsLeft");
    seconds.rect = {60.0f, 50.0f, 400.0f, 110.0f};
    auto& text = seconds.AddComponent<Text>();
    text.fontSize = 64;
    text.alignment = Text::Align::Left;
    text.color = Color::FromBytes(235, 235, 240);
    secondsLeft_ = &text;

    Object& track = root.AddChild("ProgressBack");
    track.rect = {kPicture.x, kPicture.y + kPicture.h + 40.0f, kPicture.w, 30.0f};
    Solid(track, Color::FromBytes(70, 74, 90)).raycastTarget = false;
    Object& bar = track.AddChild("Progress");
    bar.rect = {0.0f, 0.0f, kPicture.w, 30.0f};
    Image& fill = Solid(bar, Color::FromBytes(120, 200, 255));
    fill.raycastTarget = false;
    fill.fill = Image::Fill::Horizontal;
    fill.fillAmount = 0.0f;
    progress_ = &fill;

    Object& close = root.AddChild("Close");
    close.rect = {930.0f, 40.0f, 110.0f, 110.0f};
    Solid(close, Color::FromBytes(90, 94, 110));
    // The handler holds a Ref and tests it, so a tap that arrives after the screen is gone does
    // nothing.
    Ref<RewardedVideoScreen> self = this;
    close.AddComponent<Button>().AddListener([self] {
        if (self) self->Close();
    });
    Object& cross = close.AddChild("Label");
    cross.rect = {0.0f, 0.0f, 110.0f, 110.0f};
    auto& label = cross.AddComponent<Text>();
    label.text = "X";
    label.fontSize = 64;
    label.color = Color::FromBytes(235, 235, 240);
}

void RewardedVideoScreen::Update() {
    const float length = service_->Settings().videoSeconds;
    elapsed_ += GetWorld().DeltaTime();
    if (!paid_ && elapsed_ >= length) {
        paid_ = true;
        service_->VideoPlayedToTheEnd();
        progress_->color = Color::FromBytes(255, 205, 70);
    }
    // A length of 0 counts as finished, which also avoids the division. At 1.25 s of 5 s the bar
    // is 0.25 full and the counter, rounded up, shows 4.
    progress_->fillAmount = length > 0.0f ? std::min(elapsed_ / length, 1.0f) : 1.0f;
    const int left = static_cast<int>(std::ceil(std::max(length - elapsed_, 0.0f)));
    secondsLeft_->text = paid_ ? "" : std::to_string(left);
    for (std::size_t i = 0; i < stripes_.size(); ++i) {
        Object& bar = *stripes_[i];
        // The sine is scaled to 0..1, with a speed and phase of its own for each bar. Heights run
        // from 0.15 to 0.9 of the picture, 135 to 810, and y follows so that the bars stand on its
        // lower edge.
        const float wave = 0.5f + 0.5f * std::sin(elapsed_ * (2.0f + 0.7f * static_cast<float>(i)) + 1.3f * i);
        bar.rect.h = (0.15f + 0.75f * wave) * kPicture.h;
        bar.rect.y = kPicture.h - bar.rect.h;
    }
}

void RewardedVideoScreen::Close() {
    // A second close of the same screen stops here, so the service hears of the closing once.
    if (Owner().IsDestroyed()) return;
    GetWorld().Destroy(Owner());
    service_->VideoClosed();
}

}  // namespace engine
