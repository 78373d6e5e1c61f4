/*
 * Loads the content by kind and builds each template it reaches once, collecting the faults as
 * text. `CheckAllContent` first reads the JSON of templates and scenes to learn which templates
 * are nested in others, and only then builds, leaving the nested ones to their users. One set of
 * visited templates is shared by all its passes, while `CheckLevel` starts with its own.
 */
#include "drive/content_check.h"

#include "engine/content/fields.h"
#include "engine/content/library.h"
#include "engine/content/scene_loader.h"
#include "engine/graphics/material.h"
#include "game/core/level/level_data.h"

namespace karn {
namespace {

using Checked = std::set<const Template*>;

// Marked before it is built, so a template that throws isn't built again when something else
// refers to it.
void CheckOnce(const Template& source, Checked& checked) {
    if (checked.insert(&source).second) CheckTemplate(source);
}

void CheckTemplatesIn(const Value& value, Checked& checked) {
    if (const Ref<Template> source = value.entity.As<Template>()) CheckOnce(*source, checked);
    for (const Value& item : value.items) CheckTemplatesIn(item, checked);
}

// A level may write its templates out in place, so they are found through its fields.
void CheckPlacedTemplates(LevelData& level, Checked& checked) {
    CheckTemplatesIn(Fields::Capture([&level](Fields& fields) { level.Describe(fields); }), checked);
}

// Looks at every depth, the root included, so a template named as the base of a whole file counts
// as nested too.
void CollectNested(const Value& value, std::set<std::string>& nested) {
    if (const Value* base = value.Find("template")) nested.insert(base->text);
    for (const Value& item : value.items) CollectNested(item, nested);
}

template <class T, class Check>
void CheckEach(std::set<std::string>& problems, Check check) {
    // The fault is caught inside the loop: it ends the check of that one file, and the next still
    // gets its turn.
    for (const std::string& path : Service<Library>().List(T::kFolder, T::kExtension)) {
        if (std::is_same_v<T, SceneFile> && path == "order") continue;  // the list of the scenes
        try {
            check(Load<T>(path));
        } catch (const Fault& problem) {
            problems.insert(problem.what());
        }
    }
}

}  // namespace

std::set<std::string> CheckAllContent() {
    // A set, because templates and scenes are loaded in two passes and a file that fails the same
    // way in both should be listed once.
    std::set<std::string> problems;
    Checked checked;
    const auto build = [&checked](const Template& source) { CheckOnce(source, checked); };
    CheckEach<Material>(problems, [](const Material&) {});

    // A template that others take in may refer to what lies round it there, so it is built only with them.
    std::set<std::string> nested;
    const auto noteNested = [&nested]<class T>(const T& source) {
        CollectNested(Service<Library>().ReadJson(Format("{}/{}.json", T::kFolder, source.path)), nested);
    };
    // Both passes must finish before the first build, since a template may be nested in one that
    // is listed after it, or in a scene.
    CheckEach<Template>(problems, noteNested);
    CheckEach<SceneFile>(problems, noteNested);

    CheckEach<Template>(problems, [&](const Template& source) {
        if (!nested.contains(source.path)) build(source);
    });
    CheckEach<SceneFile>(problems, build);
    CheckEach<LevelData>(problems, [&checked](LevelData& level) { CheckPlacedTemplates(level, checked); });
    return problems;
}

void CheckLevel(const std::string& file) {
    Checked checked;
    CheckPlacedTemplates(Load<LevelData>(file), checked);
}

}  // namespace karn
