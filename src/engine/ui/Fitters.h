#pragma once

#include "engine/ui/Layout.h"

namespace velmora {

/// Sizes its object to the layout group or the graphic on it; it grows away from its pivot.
class ContentSizeFitter : public LayoutRule {
public:
    enum class Fit { Width, Height, Both };

    explicit ContentSizeFitter(Fit fit = Fit::Both) : fit(fit) {}

    Fit fit;

protected:
    void OnCreate() override;
    void Apply() override;
};

/// Keeps its object's width at a ratio to its height.
class AspectRatioFitter : public LayoutRule {
public:
    enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    explicit AspectRatioFitter(Mode mode = Mode::FitInParent, float ratio = 1) : mode(mode), ratio(ratio) {}

    float Ratio() const { return ratio; }
    void SetRatio(float widthOverHeight);

protected:
    void Apply() override;

private:
    Mode mode;
    float ratio;
};

} // namespace velmora
