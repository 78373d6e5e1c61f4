#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/single.h"

namespace karn {

class ChapterScrollScreen;
class Text;

/// A developer's overlay, shown in the level manager's debug mode: the level, its saved papers, and a line
/// for story scenes. Its button sends "UnlockAllLevels".
class DebugDisplay : public Behaviour, public Single<DebugDisplay> {
public:
    Ref<Object> root;
    Ref<Text> levelInfo;
    Ref<Text> collectableInfo;
    Ref<Text> igcInfo;
    Ref<ChapterScrollScreen> chapterScrollScreen;

    void Describe(Fields& fields) override;
    bool Receive(const Message& message) override;

    void UpdateLevelInfo();
    void UpdateCollectableInfo();
    void UpdateIGCInfo(const std::string& text);
    void UnlockAllLevels();

private:
    void OnCreated() override { RegisterInstance(); }
    void OnEnabled() override;
    void OnStarted() override;
};

}  // namespace karn
