/*
 * Builds one volume row out of layout pictures and a label, puts the slider on the track and
 * returns the slider with its percentage text, which stays empty until the caller writes it.
 */
#include "scenes/volume_row.h"

#include <utility>

#include "scenes/ui_builders.h"

namespace sandtown {

VolumeRow AddVolumeRow(engine::Object& panel, const char* name, engine::Vec2 at, const char* icon,
                       std::function<void()> onChange, std::function<void()> onPress) {
    engine::Object& row = panel.AddChild(name);
    row.rect = {at.x, at.y, 820, 130};
    layout::Picture(row, "Icon", {0, 10, 110, 110}, icon);
    engine::Image& track = layout::Picture(row, "Track", {140, 35, 500, 60}, "BarBack");
    // The slider sits on the track, and Picture leaves its images deaf to touches.
    track.raycastTarget = true;
    engine::Image& fill = layout::Picture(track.Owner(), "Fill", {0, 0, 500, 60}, "BarFill");
    fill.fill = engine::Image::Fill::Horizontal;
    auto& slider = track.Owner().AddComponent<engine::Slider>();
    slider.fillRect = &fill;
    // The slider's new value is dropped here, so `onChange` has to read it from the slider itself.
    slider.AddListener([onChange = std::move(onChange)](float) { onChange(); });
    slider.AddPressListener(std::move(onPress));
    engine::Text& percent = layout::Label(row, "Percent", {660, 10, 160, 110}, "", 54, layout::colour::kInk);
    return {slider, percent};
}

}  // namespace sandtown
