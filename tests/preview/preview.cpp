/*
 * Draws a template from several angles and at several times, and pastes the pictures into one
 * sheet. `Preview` builds a scene from stage, optional palette and subject, all through
 * `MakeStill` so that no behaviour runs, and hangs the camera on a pivot at the focus. For each
 * time it poses the subject and runs the shared clock forward with `RunUntil`; for each yaw it
 * turns the pivot, sets the distance and draws. The clock only moves forward, so the times have to
 * rise.
 */
#include "preview.h"

#include <cstring>

#include "engine/animation/animator.h"
#include "engine/content/library.h"
#include "engine/content/template.h"
#include "engine/graphics/atmosphere.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/system/clock.h"
#include "engine/system/storage.h"

namespace karn {
namespace {

constexpr float kGameDistance = 58;
constexpr float kGameFieldOfView = 32;
constexpr float kStep = 1.0f / 30;

// A path without `.json` is loaded from the content. A file is first handed to the library under
// the templates folder and then loaded without its ending: `a/b.json` is provided as
// `templates/a/b.json` and loaded as `a/b`.
const Template& TemplateOf(const std::string& pathOrFile) {
    if (!pathOrFile.ends_with(".json")) return Load<Template>(pathOrFile);
    const std::optional<std::string> text = ReadWholeFile(pathOrFile);
    if (!text) throw ContentError(Format("{}: cannot be read", pathOrFile));
    Service<Library>().Provide("templates/" + pathOrFile, *text);
    return Load<Template>(pathOrFile.substr(0, pathOrFile.rfind('.')));
}

/// Makes a template with its behaviours taken away before any of them has woken.
Object& MakeStill(const std::string& pathOrFile, Ref<Object> parent = nullptr) {
    Object& holder = NewObject("Preview", parent);
    // Under an inactive holder the new objects don't wake, which leaves time to remove their
    // behaviours. `EndFrame` has to run between the removal and the activation below.
    holder.SetActive(false);
    Object& made = Instantiate(TemplateOf(pathOrFile), holder);
    for (const Ref<Behaviour>& behaviour : made.GetAllBelow<Behaviour>(true)) DestroyComponent(behaviour);
    Service<Scene>().EndFrame();
    made.SetActive(true);
    holder.SetActive(true);
    return made;
}

// Joins the bounds of the live renderers. A subject without one gets a default box at its
// position, so there is still something to frame.
Bounds BoundsOf(Object& subject) {
    std::optional<Bounds> all;
    for (const Ref<Renderer>& renderer : subject.GetAllBelow<Renderer>()) {
        if (renderer->IsLive()) all = all ? all->Joined(renderer->bounds()) : renderer->bounds();
    }
    return all.value_or(Bounds{subject.position(), Vec3::All(4)});
}

/// The least distance from `focus` at which the camera sees all of `bounds`.
float FittingDistance(const Camera& camera, const Bounds& bounds, Vec3 focus, float shownWidth) {
    const Quat toCamera = camera.object().rotation().inverse();
    float distance = 2;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 signs{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const Vec3 seen = toCamera * (bounds.center + bounds.extents * signs - focus);
        // A corner at depth `seen.z` past the focus is in view when its sideways offset is at most
        // the slope times (distance + `seen.z`). With an offset of 3, a slope of 0.5 and a depth
        // of -1, that takes a distance of 3 / 0.5 + 1 = 7. The width counts only the columns that
        // `Paste` keeps.
        distance = std::max({distance, std::abs(seen.x) / (camera.slope().x * shownWidth) - seen.z,
                             std::abs(seen.y) / camera.slope().y - seen.z});
    }
    return distance * 1.05f;
}

void RunUntil(double seconds) {
    // Whole steps, so it may stop up to one step late: from 0, a target of 0.05 s takes two steps
    // and ends at about 0.067 s.
    while (Time().now < seconds) {
        Time().now += Time().delta = kStep;
        StepGraphics();
    }
}

void Pose(Object& subject, const std::string& clip, float seconds) {
    bool found = false;
    // Every animator is asked, even after one has the clip; it is an error only when none has.
    for (const Ref<Animator>& animator : subject.GetAllBelow<Animator>())
        found |= animator->Pose(clip, seconds);
    if (!found) throw ContentError(Format("No animator has a clip \"{}\".", clip));
}

/// Copies the middle `width` columns of `shot` to a place on the sheet.
void Paste(const Screenshot& shot, int width, Screenshot& sheet, int left, int top) {
    constexpr size_t kChannels = 4;
    for (int y = 0; y < shot.height; ++y) {
        std::memcpy(&sheet.pixels[kChannels * ((top + y) * sheet.width + left)],
                    &shot.pixels[kChannels * (y * shot.width + (shot.width - width) / 2)], kChannels * width);
    }
}

}  // namespace

Screenshot Preview(const PreviewOptions& options, GlRenderer& renderer) {
    Object& pivot = NewObject("Pivot");
    // The stage hangs on the pivot, so its lights and air turn with the camera while the subject
    // stands still.
    MakeStill(options.stage, pivot);
    if (!options.palette.empty()) {
        Object& lender = MakeStill(options.palette);
        // Only the atmosphere of the palette stays switched on; its models and lights would
        // otherwise be in the picture.
        lender.Walk([](Object& object) {
            for (const auto& part : object.components())
                part->Switch(dynamic_cast<Atmosphere*>(part.get()) != nullptr);
            return true;
        });
    }
    Object& subject = MakeStill(options.subject);
    if (options.playParticles) {
        for (const Ref<ParticleSystem>& system : subject.GetAllBelow<ParticleSystem>()) system->Play();
    }
    Camera& camera = NewObject("Camera", pivot).Add<Camera>();
    camera.fieldOfView = kGameFieldOfView;
    camera.depth = INT16_MAX;
    camera.farClip = 2000;
    // The tilt belongs to the camera and the yaw to the pivot, so turning the pivot keeps the
    // tilt.
    camera.object().SetLocalEuler({options.tilt, 0, 0});

    const Bounds bounds = BoundsOf(subject);
    Vec3 focus = options.gameView ? kZero : bounds.center;
    if (options.focus.size() == 3) focus = {options.focus[0], options.focus[1], options.focus[2]};
    pivot.SetPosition(focus);
    if (const Ref<Atmosphere> air = Atmosphere::Current(); air && !options.gameView) {
        // Sinks the haze by the diagonal of the subject's bounds, so that it doesn't veil a model
        // seen close.
        air->hazeTop = -Length(bounds.size());
        air->hazeBottom = air->hazeTop - 1;
        air->hazeFollows = true;
    }
    if (options.turning) {
        SetGlobalFloat("_Rotating", 1);
        for (const Ref<Light>& light : pivot.GetAllBelow<Light>()) light->intensity = 0;
    }

    // Models stand side by side in narrow frames; whole views go two to a row.
    const int count = static_cast<int>(options.yaws.size() * options.times.size());
    const int columns = std::min(count, options.gameView ? 2 : 4);
    // At 1280 by 720, several models get frames 540 wide, while a single picture keeps the full
    // width.
    const int width =
        options.gameView || count == 1 ? options.width : std::min(options.width, options.height * 3 / 4);
    // Rows are rounded up: five pictures in four columns take two rows.
    Screenshot sheet{width * columns, options.height * ((count + columns - 1) / columns)};
    sheet.pixels.resize(size_t{4} * sheet.width * sheet.height);

    int place = 0;
    // Times are the outer loop because the clock can't go back for the next yaw.
    for (const float time : options.times) {
        if (!options.clip.empty()) Pose(subject, options.clip, time);
        RunUntil(time);
        for (const float yaw : options.yaws) {
            pivot.SetEuler({0, yaw, 0});
            const float shown = static_cast<float>(width) / static_cast<float>(options.width);
            camera.focusDistance =
                (options.gameView ? kGameDistance : FittingDistance(camera, bounds, focus, shown)) /
                options.zoom;
            // Set after the pivot has turned, as the forward direction depends on the new yaw.
            camera.object().SetPosition(focus - camera.object().forward() * camera.focusDistance);
            renderer.DrawOffscreen(options.width, options.height);
            // Places fill row by row: in four columns, place 5 lands in the second column of the
            // second row.
            Paste(renderer.ReadFrame(), width, sheet, place % columns * width,
                  place / columns * options.height);
            ++place;
        }
    }
    return sheet;
}

}  // namespace karn
