/*
 * Writes a picture's entrance effect as a run of frames through the writer pool. Run moves the
 * picture to the stage centre first when the effect asks. It then calls Step for each step from 0
 * to kSteps, one frame each. Each Step removes the placement before it and adds a new one with
 * this step's scale, position and turn. Position and ScaleFactor give the values for a step.
 * RestingBounds uses them to give the box the picture fills after the last step, and Shake draws
 * random offsets from the shared RandomSource.
 */
#include "editor/generation/PictureAnimation.h"

#include "editor/generation/Twips.h"

#include "editor/generation/ArgumentConversion.h"
#include "editor/generation/RandomSource.h"
#include "editor/generation/WriterPool.h"

namespace joyvane {

namespace {

// One in the 16.16 fixed-point form the pool's scale and rotate take.
constexpr double kFixedOne = 65536.0;
// The number of frames a run writes, since steps run from 0 through kSteps.
constexpr double kStepCount = PictureAnimation::kSteps + 1;
constexpr double kTurns = 1;
// A shake draws a whole number of pixels below this, times the steps left.
constexpr int kShakeAmplitude = 5;

} // namespace

PictureAnimation::PictureAnimation(WriterPool& pool, RandomSource& random,
                                   const PictureEffect& effect, const PictureGeometry& geometry)
    : m_pool(pool), m_random(random), m_effect(effect), m_geometry(geometry) {}

void PictureAnimation::Run(std::int32_t startFrame) {
    if (m_effect.centreFirst)
        m_pool.Translate(kPictureObject, m_geometry.CentreX() * kTwipsPerPixel,
                         m_geometry.CentreY() * kTwipsPerPixel);
    for (int step = 0; step <= kSteps; ++step)
        Step(startFrame, step);
}

void PictureAnimation::Step(std::int32_t startFrame, int step) {
    // Adding 0.0 makes the sum a double, so a start frame near the 32-bit limit does not overflow
    // int on its way to the pool.
    m_pool.GotoFrame(startFrame + 0.0 + step);
    // Step 0 has nothing of this run to remove yet.
    if (step > 0)
        m_pool.RemoveObject(kPictureObject);
    const double factor = ScaleFactor(step) * kFixedOne;
    switch (m_effect.stretch) {
    case Stretch::None:
        break;
    case Stretch::Both:
        m_pool.Scale(kPictureObject, factor, factor);
        break;
    case Stretch::Width:
        m_pool.Scale(kPictureObject, factor, kFixedOne);
        break;
    case Stretch::Height:
        m_pool.Scale(kPictureObject, kFixedOne, factor);
        break;
    }
    if (m_effect.translateEachStep) {
        const bool shaking = m_effect.modifier == PictureModifier::Shake;
        // The source is reseeded before each step's shake draws.
        if (shaking)
            m_random.Reseed();
        auto [x, y] = StepOffset(step);
        // A centred axis stays still; shaking moves only an axis that travels.
        if (shaking && m_effect.x != AxisMotion::Centred)
            x += Shake(step);
        if (shaking && m_effect.y != AxisMotion::Centred)
            y += Shake(step);
        m_pool.Translate(kPictureObject, x, y);
    }
    if (m_effect.modifier == PictureModifier::Turn)
        m_pool.Rotate(kPictureObject, (step + 1) / kStepCount * kFixedOne * 360 * kTurns);
    m_pool.AddObject(kPictureObject);
}

StageBounds PictureAnimation::RestingBounds(const StageBounds& drawn) const {
    const PictureGeometry& g = m_geometry;
    double x = 0;
    double y = 0;
    if (m_effect.translateEachStep) {
        const auto [xTwips, yTwips] = StepOffset(kSteps);
        // Back from twips to pixels, the unit of `drawn`.
        x = xTwips / kTwipsPerPixel;
        y = yTwips / kTwipsPerPixel;
    } else if (m_effect.centreFirst) {
        x = g.CentreX();
        y = g.CentreY();
    }
    const double factor = m_effect.stretch == Stretch::None ? 1 : ScaleFactor(kSteps);
    const double width = m_effect.stretch == Stretch::Height ? drawn.width : drawn.width * factor;
    const double height = m_effect.stretch == Stretch::Width ? drawn.height : drawn.height * factor;
    // The stretched box keeps the drawn box's centre: a box 100 wide shrunk to factor 0.5 is 50
    // wide and moves 25 to the right.
    return {drawn.x + x + (drawn.width - width) / 2, drawn.y + y + (drawn.height - height) / 2,
            width, height};
}

std::pair<double, double> PictureAnimation::StepOffset(int step) const {
    const PictureGeometry& g = m_geometry;
    // Rounded to whole twips, halves to even, so the placed and the computed resting positions
    // agree.
    return {RoundHalfToEven(Position(m_effect.x, step, g.stageWidth, g.width, g.CentreX())),
            RoundHalfToEven(Position(m_effect.y, step, g.stageHeight, g.height, g.CentreY()))};
}

double PictureAnimation::ScaleFactor(int step) const {
    // Growing gives (step + 1)/kStepCount, full size at the last step; shrinking gives (kSteps -
    // step)/kStepCount, reaching 0 at the last step.
    return m_effect.growing ? (step + 1) / kStepCount : (kSteps - step) / kStepCount;
}

double PictureAnimation::Position(AxisMotion motion, int step, double stage, double size,
                                  double centre) const {
    // How much of the size is gone at this step, which the edge-fixed cases turn into an offset
    // from the centre.
    const double shrunk = 1 - ScaleFactor(step);
    switch (motion) {
    case AxisMotion::Centred:
        return centre * kTwipsPerPixel;
    case AxisMotion::FromFarEdge:
        // Runs from kSteps/kStepCount of the stage at step 0 down to 0 at the last step.
        return stage / kStepCount * (kSteps - step) * kTwipsPerPixel;
    case AxisMotion::TowardsFarEdge:
        return stage / kStepCount * (step + 1) * kTwipsPerPixel;
    case AxisMotion::FromBeforeStage:
        // Starts a whole picture's size before the stage line and ends with the picture's far edge
        // on the stage's far edge.
        return (stage / kStepCount * (step + 1) - size) * kTwipsPerPixel;
    case AxisMotion::LowEdgeFixed:
        return (centre - shrunk * size / 2) * kTwipsPerPixel;
    case AxisMotion::HighEdgeFixed:
        return (centre + shrunk * size / 2) * kTwipsPerPixel;
    }
    return 0;
}

double PictureAnimation::Shake(int step) {
    // The offset is below kShakeAmplitude pixels times the steps left, so the shake dies down and
    // is 0 at the last step.
    return static_cast<double>(m_random.Next(kShakeAmplitude)) * kTwipsPerPixel * (kSteps - step);
}

} // namespace joyvane
