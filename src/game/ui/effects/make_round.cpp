/*
 * Replaces a picture's sprite with a round copy when the component starts, and keeps the old
 * texture.
 */
#include "game/ui/effects/make_round.hpp"

namespace Game {

void MakeRound::OnStart() {
    Sprite sprite = PImage->GetSprite();
    texture = sprite.texture;
    const int height = texture->Height();
    const int width = texture->Width();
    // The division is of integers: a height of 101 gives a radius of 50.
    const auto half = [](int length) { return static_cast<float>(length / 2); };
    sprite.texture = CalculateTexture(height, width, half(height), half(width), half(height), *texture);
    PImage->SetSprite(std::move(sprite));
}

TexturePtr MakeRound::CalculateTexture(int h, int w, float r, float cx, float cy, const Texture& sourceTex) {
    const Image& source = sourceTex.GetImage();
    Image round(w, h);
    for (int row = 0; row < std::min(h, source.Height()); ++row) {
        for (int column = 0; column < std::min(w, source.Width()); ++column) {
            const Vec2 offset = Vec2(column, row) - Vec2(cx, cy);
            if (glm::dot(offset, offset) > r * r) continue;
            // Rows are flipped on both sides, because the loop counts from the bottom and the
            // image from the top. With a height of 100, row 0 is image row 99.
            round.At(column, h - 1 - row) = source.At(column, source.Height() - 1 - row);
        }
    }
    return Texture::FromImage(std::move(round));
}

}  // namespace Game
