#pragma once

#include "editor/document/CardDocument.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace benchcards {

// The face of the benchmarks' texts.
inline constexpr const char* kTextFace = "DejaVu Sans";

// Objects the benchmarks add to a card: a text in DejaVu Sans with an effect,
// and a picture whose JPEG is copied beside the card as its media file.
void AddText(joyvane::CardDocument& document, const std::string& content, const char* effect);
void AddPicture(joyvane::CardDocument& document, std::int32_t width, std::int32_t height,
                const std::filesystem::path& jpeg, const char* effect);

// The busy card, a card that uses what the panes allow: on the blank
// template, ten 127-character texts animated character by character (half
// swinging for 241 frames, half coming in) and ten zooming pictures.
void MakeBusyCard(joyvane::CardDocument& document, const std::filesystem::path& templateFolder);

} // namespace benchcards
