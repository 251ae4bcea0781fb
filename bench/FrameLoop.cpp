/*
 * Benchmark loops that paint a player through a FrameRenderer into an ARGB32 premultiplied image
 * of the target size. One advances the same player a tick per iteration and paints. The other
 * loads a fresh player each iteration and paints its first frame.
 */
#include "FrameLoop.h"

#include "viewer/render/FrameRenderer.h"

#include <QImage>
#include <QPainter>

namespace benchframes {

void PlayAndDrawFrames(benchmark::State& state, player::Player& player, const QSize& target) {
    render::FrameRenderer renderer(player);
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        player.Tick();
        // A painter per iteration ends its painting on destruction, before the next tick.
        QPainter painter(&image);
        renderer.Render(painter, QRectF(image.rect()));
    }
    state.SetItemsProcessed(state.iterations());
    // kIsRate divides the iteration count by elapsed seconds, giving frames per second to set
    // beside movie_rate.
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["movie_rate"] = player.FrameRate();
}

void LoadAndDrawFirstFrame(benchmark::State& state,
                           const std::function<std::unique_ptr<player::Player>()>& load,
                           const QSize& target) {
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const std::unique_ptr<player::Player> player = load();
        render::FrameRenderer renderer(*player);
        QPainter painter(&image);
        renderer.Render(painter, QRectF(image.rect()));
    }
}

} // namespace benchframes
