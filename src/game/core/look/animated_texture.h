#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace karn {

class Material;
class Picture;

/// A flip-book: pictures written in turn into one texture of a shared material, in game time.
class FlipBook : public Behaviour {
public:
    using Frames = std::vector<Ref<Picture>>;

    Ref<Material> _material;
    bool loopTime = false;  // otherwise it rests on the last frame
    std::string shaderTextureName = "_ShadowTex";

    int index = 0;
    float time = 0;

    void Describe(Fields& fields) override;
    void DoColor(Color color, float dur, Action onComplete);

protected:
    void Rewind();
    void Show(const Frames& frames);
    /// Shows the frame that is due, and lets this frame's time pass.
    void Advance();
    bool AtLastFrame() const { return index == static_cast<int>(_textures.size()) - 1; }

    Frames _textures;
    float _frameRate = 16;
};

/// One flip-book.
class AnimatedTexture : public FlipBook {
public:
    void Describe(Fields& fields) override;

    const Frames& Textures() const { return _textures; }
    void SetTextures(Frames textures) { _textures = std::move(textures); }

    void StartAnimation() { _shouldAnimate = true; }
    void StopAnimation();
    /// Stops on the first frame.
    void Reset();

private:
    void OnStarted() override;
    void Tick() override;

    bool _shouldAnimate = false;
};

struct TextureAnimation {
    FlipBook::Frames Textures;
    std::string Name;
    float FrameRate = 30;

    void Describe(Fields& fields);
};

/// Several flip-books, one playing at a time. Names are compared without regard to case.
class AnimatedTextureController : public FlipBook {
public:
    std::vector<TextureAnimation> textureAnimations;
    bool repeatable = false;  // the sequence that played last may be started again
    std::string startSequenceName;

    /// Called when a sequence that does not loop has shown its last frame.
    Action OnAnimaionComplete;

    void Describe(Fields& fields) override;

    void StartAnimation(const std::string& name);
    void ForceStartAnimation(const std::string& name);
    void SetTextures(std::string_view name, Frames textures);
    void StopAnimation() { _shouldAnimate.clear(); }
    void Reset();

private:
    void OnStarted() override;
    void Tick() override;
    TextureAnimation* Find(std::string_view name);

    std::string _shouldAnimate;  // the sequence playing
    std::string lastSequenceName;
};

}  // namespace karn
